// Refused: narrow text compared with a string, which would compare
// addresses (the string on the left, or with MU_NARROW_LEFT on the right).
#include <CMuString.h>

bool Refused(CMuString &str) {
#if defined(MU_NARROW_LEFT)
    return "x" != str;
#else
    return str == "x";
#endif
}
