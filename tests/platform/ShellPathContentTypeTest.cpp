// PathIsContentTypeW: the content type registered for a file's extension
// (on POSIX, the system's MIME type table).
#include "MuPlatform.h"
#include "PathTestSupport.h"

namespace {

// Asks for each path whether its extension is registered with the given content type, comparing
// both without case. The answers come from the system's own type table, so the rows that expect a
// match need these common extensions registered on the machine that runs the test. The error code
// has to stay untouched for matches and mismatches alike.
TEST(PathIsContentTypeW, Table) {
    struct Row {
        const char16_t *pszPath;
        const char16_t *pszType;
        bool bYes;
    };
    // The whole type has to match, so text/htm is not enough for text/html, and an empty or null
    // type matches nothing.
    const Row cases[] = {
        {u"a.html", u"text/html", true},
        {u"a.htm", u"text/html", true},
        {u"A.HTML", u"text/html", true},
        {u"a.html", u"TEXT/HTML", true},  // compared without case
        {u"C:\\dir\\page.html", u"text/html", true},
        {u"a.txt", u"text/plain", true},
        {u"a.css", u"text/css", true},
        {u"a.png", u"image/png", true},
        {u"a.txt", u"text/html", false},
        {u"a.html", u"text/htm", false},
        {u"a.html", u"", false},
        {u"a.html", nullptr, false},
        {u"a", u"text/html", false},
        {u"", u"text/html", false},
        {u"a.html.", u"text/html", false},
        {u"C:\\d.html\\x", u"text/html", false},  // a directory's dot
        {u"a.b html", u"text/html", false},       // a space ends the extension
        {u"a.no-such-extension", u"text/html", false},
    };
    for (const Row &c : cases) {
        SCOPED_TRACE(Show(c.pszPath) + " as " + Show(c.pszType));
        SetLastError(0xC0FFEE);
        const bool bYes = MuPlatform::PathIsContentTypeW(W(c.pszPath), Arg(c.pszType)) != 0;
        // Read right after the call, before other code can change the thread's error code.
        const DWORD dwError = GetLastError();
        // Result and error code are judged together and ahead of the expectations, so that a
        // difference known for wine is considered before anything fails.
        MU_SKIP_IF_WINE_DIFFERS(bYes == c.bYes && dwError == 0xC0FFEE, "IsContentType", ListForm(c.pszPath),
                                ListForm(c.pszType));
        EXPECT_EQ(bYes, c.bYes);
        EXPECT_EQ(dwError, 0xC0FFEEu);
    }
}

}  // namespace
