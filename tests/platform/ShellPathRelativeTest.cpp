// PathRelativePathToW and PathIsPrefixW: paths compared component by
// component without case. Windows decides every row.
#include "MuPlatform.h"
#include "PathTestSupport.h"

namespace {

// Checks the text and success of relative paths built between two locations, and the yes or no of
// a component-wise prefix test. Most tests walk a local table of rows: a trace names the row, the
// last error is set to a marker, the function runs, and its result is compared as zero or nonzero.
// Where the marker is read back afterwards, the call must have left the last error alone, on
// failure as well as on success. The UNC prefix rows are the ones that consult the list of known
// wine differences.
const DWORD kUntouched = 0xC0FFEE;
const DWORD kDirectory = 0x10;

// The result climbs with one .. for each component of the source below the common part, then
// appends the rest of the target. From directory C:\a\b to C:\a\c the common part is C:\a, so b
// gives .. and the text is ..\c. A source without the directory bit first loses its last
// component, which leaves nothing to climb and gives .\c.
TEST(PathRelativePathToW, Table) {
    struct Row {
        const char16_t *pszFrom;
        DWORD dwAttrFrom;
        const char16_t *pszTo;
        DWORD dwAttrTo;
        int nResult;
        const char16_t *pszRelative;
    };
    const Row cases[] = {
        {u"C:\\a\\b", kDirectory, u"C:\\a\\c", 0, 1, u"..\\c"},
        {u"C:\\a\\b", 0, u"C:\\a\\c", 0, 1, u".\\c"},  // from a file: its directory
        {u"C:\\a\\b", kDirectory, u"C:\\a\\b\\c", 0, 1, u".\\c"},
        {u"C:\\a\\b", 0, u"C:\\a\\b\\c", 0, 1, u".\\b\\c"},
        {u"C:\\a\\b", kDirectory, u"C:\\x\\y", kDirectory, 1, u"..\\..\\x\\y"},
        {u"C:\\a\\b\\c\\d", kDirectory, u"C:\\a", kDirectory, 1, u"..\\..\\.."},
        {u"C:\\", kDirectory, u"C:\\a", 0, 1, u".\\a"},
        {u"C:\\a", kDirectory, u"C:\\", kDirectory, 1, u".."},
        {u"C:\\a", kDirectory, u"C:\\a", kDirectory, 1, u"."},
        {u"c:\\A", kDirectory, u"C:\\a\\b", 0, 1, u".\\b"},
        {u"C:\\a\\b", kDirectory, u"c:\\A\\B\\C", 0, 1, u".\\C"},  // the target's own case
        {u"C:\\ab", kDirectory, u"C:\\abc", 0, 1, u"..\\abc"},
        {u"C:\\a\\", kDirectory, u"C:\\a\\b", 0, 1, u"\\b"},
        {u"C:\\a\\b\\", kDirectory, u"C:\\a\\c\\", kDirectory, 1, u"..\\c\\"},
        {u"C:\\a", 0x20, u"C:\\a\\b", 0, 1, u".\\a\\b"},  // only the directory bit counts
        {u"C:\\a", 0x11, u"C:\\a\\b", 0, 1, u".\\b"},
        {u"\\\\s\\h\\a", kDirectory, u"\\\\s\\h\\b", 0, 1, u"..\\b"},
        {u"\\\\s\\h", kDirectory, u"\\\\s\\h\\b", 0, 1, u".\\b"},
        {u"a\\b", kDirectory, u"a\\c", 0, 1, u"..\\c"},
        {u"\\a\\b", kDirectory, u"\\a\\c", 0, 1, u"..\\c"},
        {u"C:\\a", kDirectory, u"D:\\a", 0, 0, u""},
        {u"\\\\s\\h\\a", kDirectory, u"\\\\t\\h\\b", 0, 0, u""},
        {u"C:/a/b", kDirectory, u"C:/a/c", 0, 0, u""},
        {u"", kDirectory, u"C:\\a", 0, 0, u""},
        {u"C:\\a", kDirectory, u"", 0, 0, u""},
        // \\?\ and \\?\C:\ are no UNC paths: they compare as text.
        {u"\\\\?\\", 0, u"\\\\?\\C:\\.", 0, 1, u".\\C:\\."},
        {u"\\\\?\\C:\\a", kDirectory, u"\\\\?\\C:\\b", 0, 1, u"..\\b"},
        {u"\\\\?\\C:\\a", kDirectory, u"\\\\server\\a", 0, 0, u""},
    };
    for (const Row &c : cases) {
        SCOPED_TRACE(Show(c.pszFrom) + " -> " + Show(c.pszTo));
        // The # filling shows that failing rows also write: with two non-null paths that share no
        // root, the buffer must come back as an empty string, so a terminator has to replace the
        // first #.
        std::u16string dest(1024, u'#');
        SetLastError(kUntouched);
        EXPECT_EQ(MuPlatform::PathRelativePathToW(Buffer(dest), Arg(c.pszFrom), c.dwAttrFrom, Arg(c.pszTo),
                                                  c.dwAttrTo) != 0,
                  c.nResult != 0);
        EXPECT_EQ(UpToZero(Buffer(dest)), std::u16string(c.pszRelative));
        EXPECT_EQ(GetLastError(), kUntouched);
    }
}

// Compares the whole buffer rather than the text up to a zero, so even a lone terminator written
// for a null path would fail here.
TEST(PathRelativePathToW, NullPathsFailWithoutWriting) {
    std::u16string dest(16, u'#');
    EXPECT_EQ(MuPlatform::PathRelativePathToW(Buffer(dest), nullptr, kDirectory, W(u"C:\\a"), 0), 0);
    EXPECT_EQ(MuPlatform::PathRelativePathToW(Buffer(dest), W(u"C:\\a"), kDirectory, nullptr, 0), 0);
    EXPECT_EQ(dest, std::u16string(16, u'#'));
}

TEST(PathIsPrefixW, Table) {
    struct Row {
        const char16_t *pszPrefix;
        const char16_t *pszPath;
        bool bYes;
    };
    const Row cases[] = {
        {u"C:\\a", u"C:\\a\\b", true},
        {u"c:\\A", u"C:\\a\\b", true},
        {u"C:\\a\\b", u"C:\\a\\b", true},
        {u"C:\\", u"C:\\a", true},
        {u"", u"C:\\a", true},  // the empty text prefixes everything
        {u"a", u"a\\b", true},
        {u"a\\b", u"a\\b\\c", true},
        {u"\\\\s\\h", u"\\\\s\\h\\x", true},
        {u"\\\\s", u"\\\\s\\h", true},
        {u"C:\\a", u"C:\\ab", false},  // whole components only
        {u"C:\\a\\", u"C:\\a\\b", false},
        {u"C:\\a\\", u"C:\\a", false},
        {u"C:", u"C:\\a", false},
        {u"C:\\a\\b", u"C:\\a", false},
        {u"\\", u"\\a", false},
        {u"\\a", u"\\a\\b", false},  // a common part of two units counts as three
        {u"a", u"ab", false},
        {u"C:\\a", u"C:/a/b", false},
        {nullptr, u"C:\\a", false},
        {u"C:\\a", nullptr, false},
    };
    for (const Row &c : cases) {
        SCOPED_TRACE(Show(c.pszPrefix) + " of " + Show(c.pszPath));
        SetLastError(kUntouched);
        EXPECT_EQ(MuPlatform::PathIsPrefixW(Arg(c.pszPrefix), Arg(c.pszPath)) != 0, c.bYes);
        EXPECT_EQ(GetLastError(), kUntouched);
    }
}

// A prefix and a path match only when both are UNC forms or neither is, as
// PathIsUNCW tells them: \\? and \\?\ are no UNC paths, so they compare as
// text.
TEST(PathIsPrefixW, UncFormsOnlyMatchUncForms) {
    struct Row {
        const char16_t *pszPrefix;
        const char16_t *pszPath;
        bool bYes;
    };
    const Row cases[] = {
        {u"\\\\?", u"\\\\?\\", true},
        {u"\\\\?", u"\\\\server", false},
        {u"\\\\", u"\\\\?\\UNC\\s", false},
        {u"\\\\?\\UNC\\s", u"\\\\?\\UNC\\s\\h", true},
        {u"\\\\?\\unc\\s", u"\\\\?\\UNC\\s\\h", true},  // UNC\ in any case
        {u"\\\\?\\C:\\a", u"\\\\?\\C:\\a\\b", true},
    };
    for (const Row &c : cases) {
        SCOPED_TRACE(Show(c.pszPrefix) + " of " + Show(c.pszPath));
        const bool bYes = MuPlatform::PathIsPrefixW(Arg(c.pszPrefix), Arg(c.pszPath)) != 0;
        // The list is asked with the path first and the prefix second, the reverse of the order in
        // the call; an entry for this operation has to follow that order.
        MU_SKIP_IF_WINE_DIFFERS(bYes == c.bYes, "IsPrefix", ListForm(c.pszPath), ListForm(c.pszPrefix));
        EXPECT_EQ(bYes, c.bYes);
    }
}

}  // namespace
