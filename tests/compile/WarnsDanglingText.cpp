// A warning where the compiler can give one: the narrow text of a
// temporary string dies with it.
#include <CMuString.h>

const char *Dangling() {
    const char *pszText = CMuString(u"tmp");
    return pszText;
}
