// Roots and UNC forms: PathIsRootW, PathStripToRootW, PathSkipRootW,
// PathIsUNCW, PathIsUNCServerW, PathIsUNCServerShareW, PathIsRelativeW and
// PathIsSameRootW. Windows (10 and later) decides every row.
#include "PathTestSupport.h"
#include "platform/MuPlatform.h"

namespace {

// Fixes what counts as the root of a path, function by function, because the functions do not
// agree with one another. The yes-or-no questions about a single path share one table type and one
// runner; the functions that cut a text, return a pointer or compare two paths have row types and
// loops of their own. Every loop plants this marker before the call and expects it back, since
// these functions work on the text alone and must leave the last error as it was.
const DWORD kUntouched = 0xC0FFEE;

// One row for any question that takes a path and answers yes or no. A null path is a legal row, so
// the path must be passed on without being read first.
struct TestCase {
    const char16_t *pszPath;
    bool bYes;
    bool bWineDiffers;  // wine 8 answers the opposite
};

// The function comes in as a template argument, so each test hands over the function itself and
// needs no wrapper, as long as it takes one path and its result compares with 0.
template <typename Function>
void RunTable(const TestCase *pCases, size_t cCases, Function test) {
    for (size_t i = 0; i < cCases; ++i) {
        const TestCase &c = pCases[i];
        SCOPED_TRACE(Show(c.pszPath));
        MU_SKIP_IF_WINE_DIFFERS(c.bWineDiffers);
        SetLastError(kUntouched);
        // Only zero or non-zero is compared, so a function may use any non-zero value for yes.
        EXPECT_EQ(test(Arg(c.pszPath)) != 0, c.bYes);
        EXPECT_EQ(GetLastError(), kUntouched);
    }
}

// A macro, because sizeof must see the array itself; inside a function taking a pointer the row
// count would be lost. For the same reason the first argument has to be an array and not a
// pointer.
#define RUN_TABLE(cases, function) RunTable(cases, sizeof(cases) / sizeof(cases[0]), function)

// The two names differ only in the final backslash, and that alone makes the second one a root:
// without it the text names the volume, with it the volume's top directory.
const char16_t kVolume[] = u"\\\\?\\Volume{aaaaaaaa-bbbb-cccc-dddd-ffffffffffff}";
const char16_t kVolumeRoot[] = u"\\\\?\\Volume{aaaaaaaa-bbbb-cccc-dddd-ffffffffffff}\\";

TEST(PathIsRootW, Table) {
    const TestCase cases[] = {
        {nullptr, false, false},
        {u"", false, false},
        {u"\\", true, false},
        {u"\\dir", false, false},
        {u"C:\\", true, false},
        {u"c:\\", true, false},
        {u"C:", false, false},
        {u"C:\\\\", false, false},
        {u"C:\\dir", false, false},
        {u"C:dir", false, false},
        {u"/", false, false},
        {u"dir", false, false},
        {u"..", false, false},
        {u"\\\\", true, false},
        {u"\\\\\\", false, true},  // \\ with an empty server and separator
        {u"\\\\\\\\", false, false},
        {u"\\\\server", true, false},
        {u"\\\\server\\", false, true},
        {u"\\\\server\\share", true, false},
        {u"\\\\server\\share\\", false, false},
        {u"\\\\server\\share\\dir", false, false},
        {u"\\\\?", false, true},
        {u"\\\\?\\", false, true},
        {u"\\\\?\\C:", false, true},
        {u"\\\\?\\C:\\", true, true},
        {u"\\\\?\\C:\\dir", false, false},
        {u"\\\\?\\UNC\\", true, true},
        {u"\\\\?\\UNC\\server", true, true},
        {u"\\\\?\\UNC\\server\\share", true, true},
        {u"\\\\?\\UNC\\server\\share\\", false, false},
        {u"\\\\.\\", false, true},
        {kVolume, false, true},
        {kVolumeRoot, true, true},
        {u"0:\\", false, true},  // a drive is a letter (as \\?\ and StripToRoot show)
        {u"http://host/x", false, false},
    };
    RUN_TABLE(cases, MuPlatform::PathIsRootW);
}

TEST(PathStripToRootW, Table) {
    struct Row {
        const char16_t *pszPath;
        const char16_t *pszRoot;
        bool bWineDiffers;
    };
    // The root keeps its backslash after a drive or a volume but loses it after a share:
    // C:\dir\file leaves C:\, and \\server\share\dir leaves \\server\share. An empty share is
    // dropped with its separator, which leaves the server. Where there is no root the text becomes
    // empty.
    const Row cases[] = {
        {u"C:\\dir\\file", u"C:\\", false},
        {u"C:\\", u"C:\\", false},
        {u"C:\\\\", u"C:\\", false},
        {u"C:dir", u"C:", false},  // drive-relative: the drive alone
        {u"C:", u"C:", false},
        {u"C:/dir/file", u"C:", false},
        {u"\\dir\\file", u"\\", false},
        {u"dir\\file", u"", false},
        {u"", u"", false},
        {u"/", u"", false},
        {u"\\\\server\\share\\dir", u"\\\\server\\share", false},
        {u"\\\\server\\share\\", u"\\\\server\\share", false},
        {u"\\\\server\\share", u"\\\\server\\share", false},
        {u"\\\\server", u"\\\\server", false},
        {u"\\\\server\\", u"\\\\server", true},
        {u"\\\\server\\\\share", u"\\\\server", true},  // empty share
        {u"\\\\\\", u"\\\\", true},
        {u"\\\\?\\C:\\dir", u"\\\\?\\C:\\", false},
        {u"\\\\?\\UNC\\", u"\\\\?\\UNC\\", true},
        {u"\\\\?\\UNC\\server\\share\\dir", u"\\\\?\\UNC\\server\\share", true},
        {u"\\\\?\\unc\\server\\share\\dir", u"\\\\?\\unc\\server\\share", true},  // UNC\ in any case
        {u"\\\\?\\", u"", true},
        {u"\\\\?\\UNC", u"", true},  // neither UNC\ nor a drive: no root
        {u"\\\\.\\C:\\", u"\\\\.\\C:", true},
        {u"\\\\?\\Volume{aaaaaaaa-bbbb-cccc-dddd-ffffffffffff}\\a",
         u"\\\\?\\Volume{aaaaaaaa-bbbb-cccc-dddd-ffffffffffff}\\", true},
        {u"0:/test1/test2", u"", true},
        {u"|:", u"", true},
        {u"http://host/x", u"", true},
    };
    for (const Row &c : cases) {
        SCOPED_TRACE(Show(c.pszPath));
        MU_SKIP_IF_WINE_DIFFERS(c.bWineDiffers);
        // The function cuts the path in place, so each row works on a writable copy and never on
        // the literal in the table.
        std::u16string buffer = Padded(c.pszPath);
        SetLastError(kUntouched);
        MuPlatform::PathStripToRootW(Buffer(buffer));
        // The text left behind is what is checked; the call's own result is not looked at, so rows
        // without a root are told apart by their empty text.
        EXPECT_EQ(UpToZero(Buffer(buffer)), std::u16string(c.pszRoot));
        EXPECT_EQ(GetLastError(), kUntouched);
    }
}

TEST(PathSkipRootW, Table) {
    // The answer is a pointer into the path, which a table cannot hold, so the row keeps its
    // distance from the start in units.
    struct Row {
        const char16_t *pszPath;
        int nOffset;  // -1: null
    };
    // For \\server\share\dir the offset is 2 + 6 + 1 + 5 + 1 = 15, just past the separator after
    // the share. An empty share still counts: 2 + 6 + 1 + 0 + 1 = 10. In \\?\UNC\server\share\dir
    // the ? and UNC fill the places of server and share, which gives 2 + 1 + 1 + 3 + 1 = 8.
    const Row cases[] = {
        {nullptr, -1},
        {u"", -1},
        {u"C:\\dir\\file", 3},
        {u"C:\\", 3},
        {u"C:", -1},
        {u"C:dir", -1},
        {u"C:/dir", -1},
        {u"0:\\x", 3},  // any unit before the colon
        {u"\\dir", -1},
        {u"dir", -1},
        {u"\\\\server\\share\\dir", 15},
        {u"\\\\server\\share\\", 15},
        {u"\\\\server\\share", -1},  // no separator after the share: no answer
        {u"\\\\server\\\\share", 10},
        {u"\\\\server", -1},
        {u"\\\\?\\C:\\dir", 7},
        {u"\\\\?\\UNC\\server\\share\\dir", 8},  // ? is taken for the server
    };
    for (const Row &c : cases) {
        SCOPED_TRACE(Show(c.pszPath));
        SetLastError(kUntouched);
        // The pointer is kept so that the subtraction below has both ends in the same text.
        const unsigned short *pszPath = Arg(c.pszPath);
        const unsigned short *pAfter = MuPlatform::PathSkipRootW(pszPath);
        // Null has to be sorted out before the subtraction. A result of 0 would mean the start of
        // the path and so differs from -1, no root at all.
        EXPECT_EQ(pAfter ? int(pAfter - pszPath) : -1, c.nOffset);
        EXPECT_EQ(GetLastError(), kUntouched);
    }
}

TEST(PathIsUNCW, Table) {
    const TestCase cases[] = {
        {nullptr, false, false},
        {u"", false, false},
        {u"\\\\server\\share", true, false},
        {u"\\\\server", true, false},
        {u"\\\\", true, false},
        {u"\\\\?", true, false},
        {u"\\\\.\\C:\\", true, false},
        {u"\\\\?\\UNC\\server\\share", true, false},
        {u"\\\\?\\unc\\server\\share", true, false},
        {u"\\\\?\\uNc\\server", true, false},
        {u"\\\\?\\C:\\path1", false, true},
        {u"\\\\?\\", false, true},
        {u"C:\\", false, false},
        {u"\\dir", false, false},
        {u"//server/share", false, false},
    };
    RUN_TABLE(cases, MuPlatform::PathIsUNCW);
}

TEST(PathIsUNCServerW, Table) {
    const TestCase cases[] = {
        {nullptr, false, false},
        {u"", false, false},
        {u"\\\\server", true, false},
        {u"\\\\", true, false},
        {u"\\\\?", false, true},
        {u"\\\\server\\", false, false},
        {u"\\\\server\\share", false, false},
        {u"\\\\\\", false, false},
        {u"C:\\", false, false},
        {u"\\server", false, false},
    };
    RUN_TABLE(cases, MuPlatform::PathIsUNCServerW);
}

TEST(PathIsUNCServerShareW, Table) {
    const TestCase cases[] = {
        {nullptr, false, false},
        {u"", false, false},
        {u"\\\\server\\share", true, false},
        {u"\\\\server\\", true, false},  // one separator after the server is enough
        {u"\\\\\\", true, false},
        {u"\\\\?\\C:", true, false},
        {u"\\\\server", false, false},
        {u"\\\\server\\share\\", false, false},
        {u"\\\\server\\share\\dir", false, false},
        {u"\\\\\\\\", false, false},
        {u"\\\\?\\UNC\\server\\share", false, false},
        {u"C:\\", false, false},
    };
    RUN_TABLE(cases, MuPlatform::PathIsUNCServerShareW);
}

TEST(PathIsRelativeW, Table) {
    const TestCase cases[] = {
        {nullptr, true, false},    {u"", true, false},
        {u"dir", true, false},     {u"dir\\file", true, false},
        {u".\\file", true, false}, {u"..\\file", true, false},
        {u"/dir", true, false},  // a forward slash does not root a path
        {u"ab:\\x", true, false},  {u"http://host/x", true, false},
        {u"\\dir", false, false},  {u"\\\\server", false, false},
        {u"C:dir", false, false},  {u"C:\\", false, false},
        {u"0:\\", false, false},
    };
    RUN_TABLE(cases, MuPlatform::PathIsRelativeW);
}

TEST(PathIsSameRootW, Table) {
    // The order of the two paths matters, as the table shows with the same pair given both ways
    // round.
    struct Row {
        const char16_t *pszPath1;
        const char16_t *pszPath2;
        bool bYes;
    };
    // The first path must have a root that PathSkipRootW can pass, and the second must share it.
    // C:\a has one at offset 3, and C: is accepted as its partner; the other way round C: has no
    // such root and the answer is no. \\s\h\a and \\s\h behave alike, and two equal paths without
    // a root, such as a and a, also fail.
    const Row cases[] = {
        {u"C:\\a", u"C:\\b", true},
        {u"C:\\a", u"c:\\b", true},
        {u"C:\\", u"C:\\", true},
        {u"C:\\a", u"C:", true},
        {u"C:", u"C:\\a", false},  // the first path needs a root of its own
        {u"C:\\a", u"D:\\a", false},
        {u"C:a", u"C:b", false},
        {u"\\\\s\\h\\a", u"\\\\s\\h\\b", true},
        {u"\\\\s\\h\\a", u"\\\\S\\H\\b", true},
        {u"\\\\s\\h\\a", u"\\\\s\\h", true},
        {u"\\\\s\\h", u"\\\\s\\h\\a", false},  // server and share only
        {u"\\\\s\\h\\a", u"\\\\s\\g\\b", false},
        {u"\\\\?\\C:\\a", u"\\\\?\\C:\\b", true},
        {u"\\\\?\\C:\\a", u"C:\\b", false},
        {u"\\\\?\\unc\\s\\h\\a", u"\\\\?\\UNC\\s\\h\\b", true},  // UNC\ in any case
        {u"\\\\?\\UNC\\s\\h\\a", u"\\\\?\\Unc\\s\\h", true},
        {u"\\a", u"\\b", false},
        {u"a", u"a", false},
        {u"", u"", false},
        {u"C:\\a", nullptr, false},
        {nullptr, u"C:\\a", false},
    };
    for (const Row &c : cases) {
        SCOPED_TRACE(Show(c.pszPath1) + " / " + Show(c.pszPath2));
        SetLastError(kUntouched);
        // Each side is null in one row, and the answer is then no, with the last error still
        // untouched.
        EXPECT_EQ(MuPlatform::PathIsSameRootW(Arg(c.pszPath1), Arg(c.pszPath2)) != 0, c.bYes);
        EXPECT_EQ(GetLastError(), kUntouched);
    }
}

}  // namespace
