// Refused everywhere, as before plain literals: 0 is a character and a null
// text alike.
#include <CMuString.h>

void Refused(CMuString &str) { str += 0; }
