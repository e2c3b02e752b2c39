// PathMatchSpecW: MS-DOS wildcards, without case, against the whole text;
// several patterns separated by semicolons. Windows decides every row.
#include "MuPlatform.h"
#include "PathTestSupport.h"

namespace {

const DWORD kUntouched = 0xC0FFEE;

TEST(PathMatchSpecW, Table) {
    struct Row {
        const char16_t *pszName;
        const char16_t *pszSpec;
        bool bYes;
    };
    const Row cases[] = {
        {u"a.txt", u"*.txt", true},
        {u"a.txt", u"*.TXT", true},
        {u"A.TXT", u"a.txt", true},
        {u"a.txt", u"*", true},
        {u"a", u"*.*", true},  // *.* matches everything, names without a dot too
        {u"", u"*.*", true},
        {u"", u"*", true},
        {u"", u"", false},
        {u"a.txt", u"", false},
        {u"abc", u"a?c", true},
        {u"ac", u"a?c", false},
        {u"abc", u"*c*", true},
        {u"abc", u"**", true},
        {u"abc", u"*?", true},
        {u"abc", u"*b", false},
        {u"abc", u"a*b*c", true},
        {u"a.b.c", u"*.c", true},
        {u"a.b.c", u"*.b", false},
        {u"abc", u"ab", false},
        {u"ab", u"abc", false},
        {u"abc", u"*.", false},
        {u"abc.", u"*.", true},
        {u"a", u"a.*", false},
        {u"a.txt", u"a.*", true},
        {u"a.txt", u"*.doc;*.txt", true},
        {u"a.txt", u"*.doc; *.txt", true},  // spaces before a pattern are skipped
        {u"a.txt", u"  *.txt", true},
        {u"a.txt", u"*.doc ;*.txt", true},
        {u"a.txt", u"*.txt ", false},  // ... but not after one
        {u"a.txt", u"*.txt  ;  *.doc", false},
        {u"a.txt", u"*.txt;", true},
        {u"a.txt", u";*.txt", true},
        {u"x;y", u"x;y", false},  // ; always separates
        {u"a b.txt", u"a b.txt", true},
        {u"a b.txt", u"a*.txt", true},
        {u"C:\\d\\a.txt", u"*.txt", true},  // the whole path is matched
        {u"C:\\d\\a.txt", u"a.txt", false},
        {u"C:\\d\\a.txt", u"C:\\d\\*.txt", true},
        {u"C:\\x\\y", u"*\\y", true},
        {u"a", u"* ", false},
        {u"filename.ext", u"* .ext", true},  // one space beside the dot of *. drops out
        {u"filename.ext", u"*. ext", true},
        {u"filename.ext", u"* . ext", false},  // ... but not one on each side
        {u"filename.ext", u"*  .ext", false},  // nor two
        {u"filename.ext", u"*.  ext", false},
        {u"a.", u"*. ", false},                // spaces that end a pattern stay in it
        {u"\u00c9.TXT", u"\u00e9.txt", true},  // case beyond ASCII
        {u"\u0416", u"\u0436", true},
    };
    for (const Row &c : cases) {
        SCOPED_TRACE(Show(c.pszName) + " ~ " + Show(c.pszSpec));
        SetLastError(kUntouched);
        const bool bYes = MuPlatform::PathMatchSpecW(W(c.pszName), W(c.pszSpec)) != 0;
        const DWORD dwError = GetLastError();
        MU_SKIP_IF_WINE_DIFFERS(bYes == c.bYes && dwError == kUntouched, "MatchSpec", ListForm(c.pszName),
                                ListForm(c.pszSpec));
        EXPECT_EQ(bYes, c.bYes);
        EXPECT_EQ(dwError, kUntouched);
    }
}

// The rows of wine's shlwapi test of PathMatchSpec, which record Windows'
// answers for one path; wine differs on "* .ext" and "*. ext".
TEST(PathMatchSpecW, OnePathAgainstSpacesAndSeparators) {
    const char16_t kPath[] = u"c:\\foo\\bar\\filename.ext";
    struct Row {
        const char16_t *pszSpec;
        bool bYes;
    };
    const Row cases[] = {
        {u".ext", false},         {u"*.ext", true},
        {u"*.ext ", false},       {u"  *.ext", true},
        {u"* .ext", true},        {u"*. ext", true},
        {u"* . ext", false},      {u"*.e?t", true},
        {u"filename.ext", false}, {u"*bar\\filename.ext", true},
        {u" foo; *.ext", true},   {u"*.ext;*.bar", true},
        {u"*bar*", true},
    };
    for (const Row &c : cases) {
        SCOPED_TRACE(Show(c.pszSpec));
        const bool bYes = MuPlatform::PathMatchSpecW(W(kPath), W(c.pszSpec)) != 0;
        MU_SKIP_IF_WINE_DIFFERS(bYes == c.bYes, "MatchSpec", ListForm(kPath), ListForm(c.pszSpec));
        EXPECT_EQ(bYes, c.bYes);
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
