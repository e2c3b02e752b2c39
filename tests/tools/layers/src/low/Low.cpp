// The lower layer reaching up by a relative path: refused too.
#include "../high/High.h"
