// Refused everywhere: 32-bit text is no 16-bit text.
#include <CMuString.h>

void Refused(CMuString &str) { str += U"abc"; }
