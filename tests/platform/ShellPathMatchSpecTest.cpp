// PathMatchSpecW: MS-DOS wildcards, without case, against the whole text;
// several patterns separated by semicolons. Windows decides every row.
#include "PathTestSupport.h"
#include "platform/MuPlatform.h"

namespace {

const DWORD kUntouched = 0xC0FFEE;

TEST(PathMatchSpecW, Table) {
    struct Row {
        const char16_t *pszName;
        const char16_t *pszSpec;
        bool bYes;
        bool bWineDiffers;
    };
    const Row cases[] = {
        {u"a.txt", u"*.txt", true, false},
        {u"a.txt", u"*.TXT", true, false},
        {u"A.TXT", u"a.txt", true, false},
        {u"a.txt", u"*", true, false},
        {u"a", u"*.*", true, false},  // *.* matches everything, names without a dot too
        {u"", u"*.*", true, false},
        {u"", u"*", true, false},
        {u"", u"", false, false},
        {u"a.txt", u"", false, false},
        {u"abc", u"a?c", true, false},
        {u"ac", u"a?c", false, false},
        {u"abc", u"*c*", true, false},
        {u"abc", u"**", true, false},
        {u"abc", u"*?", true, false},
        {u"abc", u"*b", false, false},
        {u"abc", u"a*b*c", true, false},
        {u"a.b.c", u"*.c", true, false},
        {u"a.b.c", u"*.b", false, false},
        {u"abc", u"ab", false, false},
        {u"ab", u"abc", false, false},
        {u"abc", u"*.", false, false},
        {u"abc.", u"*.", true, false},
        {u"a", u"a.*", false, false},
        {u"a.txt", u"a.*", true, false},
        {u"a.txt", u"*.doc;*.txt", true, false},
        {u"a.txt", u"*.doc; *.txt", true, false},  // spaces before a pattern are skipped
        {u"a.txt", u"  *.txt", true, false},
        {u"a.txt", u"*.doc ;*.txt", true, false},
        {u"a.txt", u"*.txt ", false, false},  // ... but not after one
        {u"a.txt", u"*.txt  ;  *.doc", false, false},
        {u"a.txt", u"*.txt;", true, false},
        {u"a.txt", u";*.txt", true, false},
        {u"x;y", u"x;y", false, false},  // ; always separates
        {u"a b.txt", u"a b.txt", true, false},
        {u"a b.txt", u"a*.txt", true, false},
        {u"C:\\d\\a.txt", u"*.txt", true, false},  // the whole path is matched
        {u"C:\\d\\a.txt", u"a.txt", false, false},
        {u"C:\\d\\a.txt", u"C:\\d\\*.txt", true, false},
        {u"C:\\x\\y", u"*\\y", true, false},
        {u"a", u"* ", false, false},
        {u"filename.ext", u"* .ext", true, true},
        {u"filename.ext", u"*. ext", true, true},
        {u"a.", u"*. ", false, false},                // spaces that end a pattern stay in it
        {u"\u00c9.TXT", u"\u00e9.txt", true, false},  // case beyond ASCII
        {u"\u0416", u"\u0436", true, false},
    };
    for (const Row &c : cases) {
        SCOPED_TRACE(Show(c.pszName) + " ~ " + Show(c.pszSpec));
        MU_SKIP_IF_WINE_DIFFERS(c.bWineDiffers);
        SetLastError(kUntouched);
        EXPECT_EQ(MuPlatform::PathMatchSpecW(W(c.pszName), W(c.pszSpec)) != 0, c.bYes);
        EXPECT_EQ(GetLastError(), kUntouched);
    }
}

TEST(PathMatchSpecW, ManyStarsStayCheap) {
    // Trying every split of every * would take ages here.
    const std::u16string name(4000, u'a');
    const std::u16string pattern = u"*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*b";
    if (!UsesPosixStandIns()) GTEST_SKIP() << "the system's own function";
    EXPECT_EQ(MuPlatform::PathMatchSpecW(W(name.c_str()), W(pattern.c_str())), 0);
}

}  // namespace
