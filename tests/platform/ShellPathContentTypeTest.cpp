// PathIsContentTypeW: the content type registered for a file's extension
// (on POSIX, the system's MIME type table).
#include "PathTestSupport.h"
#include "platform/MuPlatform.h"

namespace {

TEST(PathIsContentTypeW, Table) {
    struct Row {
        const char16_t *pszPath;
        const char16_t *pszType;
        bool bYes;
        bool bWineDiffers;  // wine 8's prefix registers no content types
    };
    const Row cases[] = {
        {u"a.html", u"text/html", true, true},
        {u"a.htm", u"text/html", true, true},
        {u"A.HTML", u"text/html", true, true},
        {u"a.html", u"TEXT/HTML", true, true},  // compared without case
        {u"C:\\dir\\page.html", u"text/html", true, true},
        {u"a.txt", u"text/plain", true, true},
        {u"a.css", u"text/css", true, true},
        {u"a.png", u"image/png", true, true},
        {u"a.txt", u"text/html", false, false},
        {u"a.html", u"text/htm", false, false},
        {u"a.html", u"", false, false},
        {u"a.html", nullptr, false, false},
        {u"a", u"text/html", false, false},
        {u"", u"text/html", false, false},
        {u"a.html.", u"text/html", false, false},
        {u"C:\\d.html\\x", u"text/html", false, false},  // a directory's dot
        {u"a.b html", u"text/html", false, false},       // a space ends the extension
        {u"a.no-such-extension", u"text/html", false, false},
    };
    for (const Row &c : cases) {
        SCOPED_TRACE(Show(c.pszPath) + " as " + Show(c.pszType));
        MU_SKIP_IF_WINE_DIFFERS(c.bWineDiffers);
        SetLastError(0xC0FFEE);
        EXPECT_EQ(MuPlatform::PathIsContentTypeW(W(c.pszPath), Arg(c.pszType)) != 0, c.bYes);
        EXPECT_EQ(GetLastError(), 0xC0FFEEu);
    }
}

}  // namespace
