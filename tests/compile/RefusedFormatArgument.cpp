// Refused: an object that is no string among Format's arguments, which
// printf-style arguments cannot carry (a standard string by default, a
// structure with MU_REFUSE_STRUCTURE).
#include <CMuString.h>

#include <string>

struct Point {
    int x, y;
};

void Refused(CMuString &str) {
#if defined(MU_REFUSE_STRUCTURE)
    const Point point = {1, 2};
    str.AppendFormat(u"%d", point);
#else
    const std::u16string name = u"name";
    str.Format(u"hello %s", name);
#endif
}
