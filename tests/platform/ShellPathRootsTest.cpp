// Roots and UNC forms: PathIsRootW, PathStripToRootW, PathSkipRootW,
// PathIsUNCW, PathIsUNCServerW, PathIsUNCServerShareW, PathIsRelativeW and
// PathIsSameRootW. Windows (10 and later) decides every row.
#include "MuPlatform.h"
#include "PathTestSupport.h"

namespace {

// Checks how paths are recognised as roots, UNC forms or relative, how they are cut down to their
// root, and where the text after the root begins. Plain yes or no functions share TestCase tables,
// which RUN_TABLE hands to RunTable; functions that edit a buffer, return a pointer or take two
// paths have their own rows and loops. A loop that checks the last error sets it to a marker
// before the call and expects the marker back. Mismatches may be excused by a list of known wine
// differences, looked up by operation name and path, but the tests of PathSkipRootW and
// PathIsSameRootW do not ask it.
const DWORD kUntouched = 0xC0FFEE;

// A null path is a valid row, since several functions define an answer for it; RunTable therefore
// converts the text with Arg, as do the other loops here that have null rows.
struct TestCase {
    const char16_t *pszPath;
    bool bYes;
};

// operation: the function's name in the list of known wine differences.
template <typename Function>
void RunTable(const char *pszOperation, const TestCase *pCases, size_t cCases, Function test) {
    for (size_t i = 0; i < cCases; ++i) {
        const TestCase &c = pCases[i];
        SCOPED_TRACE(Show(c.pszPath));
        // Set after the trace text is built, so that building it cannot disturb the marker.
        SetLastError(kUntouched);
        const bool bYes = test(Arg(c.pszPath)) != 0;
        // Saved straight after the call, before ListForm and the checks run, so that the value
        // compared is the one the tested function left.
        const DWORD dwError = GetLastError();
        // The condition joins the answer and the last error, so a row that differs in either one
        // is looked up in the list.
        MU_SKIP_IF_WINE_DIFFERS(bYes == c.bYes && dwError == kUntouched, pszOperation, ListForm(c.pszPath));
        EXPECT_EQ(bYes, c.bYes);
        EXPECT_EQ(dwError, kUntouched);
    }
}

// Counts the rows with sizeof, so cases must be a true array in scope; a pointer would compile and
// give a wrong count.
#define RUN_TABLE(operation, cases, function) \
    RunTable(operation, cases, sizeof(cases) / sizeof(cases[0]), function)

// Differs from kVolumeRoot by the final backslash alone, and that decides the answer: without it
// PathIsRootW says no, with it yes.
const char16_t kVolume[] = u"\\\\?\\Volume{aaaaaaaa-bbbb-cccc-dddd-ffffffffffff}";
const char16_t kVolumeRoot[] = u"\\\\?\\Volume{aaaaaaaa-bbbb-cccc-dddd-ffffffffffff}\\";

TEST(PathIsRootW, Table) {
    const TestCase cases[] = {
        {nullptr, false},
        {u"", false},
        {u"\\", true},
        {u"\\dir", false},
        {u"C:\\", true},
        {u"c:\\", true},
        {u"C:", false},
        {u"C:\\\\", false},
        {u"C:\\dir", false},
        {u"C:dir", false},
        {u"/", false},
        {u"dir", false},
        {u"..", false},
        {u"\\\\", true},
        {u"\\\\\\", false},  // \\ with an empty server and separator
        {u"\\\\\\\\", false},
        {u"\\\\server", true},
        {u"\\\\server\\", false},
        {u"\\\\server\\share", true},
        {u"\\\\server\\share\\", false},
        {u"\\\\server\\share\\dir", false},
        {u"\\\\?", false},
        {u"\\\\?\\", false},
        {u"\\\\?\\C:", false},
        {u"\\\\?\\C:\\", true},
        {u"\\\\?\\C:\\dir", false},
        {u"\\\\?\\UNC\\", true},
        {u"\\\\?\\UNC\\server", true},
        {u"\\\\?\\UNC\\server\\share", true},
        {u"\\\\?\\UNC\\server\\share\\", false},
        {u"\\\\.\\", false},
        {kVolume, false},
        {kVolumeRoot, true},
        {u"0:\\", false},  // a drive is a letter (as \\?\ and StripToRoot show)
        {u"http://host/x", false},
    };
    RUN_TABLE("IsRoot", cases, MuPlatform::PathIsRootW);
}

// The text left behind is a leading part of the input, or empty where no root is found. It need
// not satisfy PathIsRootW: C:dir leaves C:, which that function rejects. A UNC path is cut after
// the share without a backslash, while a drive keeps the one that follows its colon.
TEST(PathStripToRootW, Table) {
    struct Row {
        const char16_t *pszPath;
        const char16_t *pszRoot;
    };
    const Row cases[] = {
        {u"C:\\dir\\file", u"C:\\"},
        {u"C:\\", u"C:\\"},
        {u"C:\\\\", u"C:\\"},
        {u"C:dir", u"C:"},  // drive-relative: the drive alone
        {u"C:", u"C:"},
        {u"C:/dir/file", u"C:"},
        {u"\\dir\\file", u"\\"},
        {u"dir\\file", u""},
        {u"", u""},
        {u"/", u""},
        {u"\\\\server\\share\\dir", u"\\\\server\\share"},
        {u"\\\\server\\share\\", u"\\\\server\\share"},
        {u"\\\\server\\share", u"\\\\server\\share"},
        {u"\\\\server", u"\\\\server"},
        {u"\\\\server\\", u"\\\\server"},
        {u"\\\\server\\\\share", u"\\\\server"},  // empty share
        {u"\\\\\\", u"\\\\"},
        {u"\\\\?\\C:\\dir", u"\\\\?\\C:\\"},
        {u"\\\\?\\UNC\\", u"\\\\?\\UNC\\"},
        {u"\\\\?\\UNC\\server\\share\\dir", u"\\\\?\\UNC\\server\\share"},
        {u"\\\\?\\unc\\server\\share\\dir", u"\\\\?\\unc\\server\\share"},  // UNC\ in any case
        {u"\\\\?\\", u""},
        {u"\\\\?\\UNC", u""},  // neither UNC\ nor a drive: no root
        {u"\\\\.\\C:\\", u"\\\\.\\C:"},
        {u"\\\\?\\Volume{aaaaaaaa-bbbb-cccc-dddd-ffffffffffff}\\a",
         u"\\\\?\\Volume{aaaaaaaa-bbbb-cccc-dddd-ffffffffffff}\\"},
        {u"0:/test1/test2", u""},
        {u"|:", u""},
        {u"http://host/x", u""},
    };
    for (const Row &c : cases) {
        SCOPED_TRACE(Show(c.pszPath));
        // The function shortens the text in place, so each row works on its own writable copy and
        // the table stays unchanged.
        std::u16string buffer = Padded(c.pszPath);
        SetLastError(kUntouched);
        // The return value is dropped; this test judges the call by the text left in the buffer
        // and by the last error.
        MuPlatform::PathStripToRootW(Buffer(buffer));
        const std::u16string root = UpToZero(Buffer(buffer));
        const DWORD dwError = GetLastError();
        MU_SKIP_IF_WINE_DIFFERS(root == c.pszRoot && dwError == kUntouched, "StripToRoot",
                                ListForm(c.pszPath));
        EXPECT_EQ(root, std::u16string(c.pszRoot));
        EXPECT_EQ(dwError, kUntouched);
    }
}

// The rows of the test of PathIsRootW and PathStripToRootW in wine's
// kernelbase tests (test_path_manipulation), which record Windows 10's
// answers; the list's families on \\ forms and on text with a colon rest on
// the rules giving every one of them.
TEST(PathIsRootAndStripToRootW, WindowsRows) {
    // The two answers are separate. Where bRoot is true, pszRoot repeats the whole path, but the
    // reverse does not hold: Q: strips to itself and yet is no root.
    struct Row {
        const char16_t *pszPath;
        bool bRoot;
        const char16_t *pszRoot;
    };
    // Neighbouring rows differ by one unit to pin down where a root ends. An empty share ends a
    // UNC root at the server, so \\a\\b gives \\a, while a third leading backslash followed by
    // text is kept: \\\a is a root as it stands. A volume name needs valid hex digits, so the one
    // that starts with z yields no root.
    const Row cases[] = {
        {u"Q:\\", true, u"Q:\\"},
        {u"Q:/", false, u"Q:"},
        {u"Q:", false, u"Q:"},
        {u"|:", false, u""},
        {u"Q:\\\\", false, u"Q:\\"},
        {u"Q:\\\\test1", false, u"Q:\\"},
        {u"Q:\\test1\\test2", false, u"Q:\\"},
        {u"Q:\\test1\\\\test2", false, u"Q:\\"},
        {u"Q:\\test1\\\\\\test2", false, u"Q:\\"},
        {u"Q:\\test1\\test2\\", false, u"Q:\\"},
        {u"Q:\\test1\\\\test2\\", false, u"Q:\\"},
        {u"Q:\\test1\\test2\\\\", false, u"Q:\\"},
        {u"Q:/test1/test2", false, u"Q:"},
        {u"Q:/test1\\test2", false, u"Q:"},
        {u"0:/test1/test2", false, u""},
        {u"test", false, u""},
        {u"\\\\?\\Q:\\", true, u"\\\\?\\Q:\\"},
        {u"\\\\?\\Q:\\a", false, u"\\\\?\\Q:\\"},
        {u"\\\\?\\Q:\\\\", false, u"\\\\?\\Q:\\"},
        {u"\\\\?\\Q:", false, u"\\\\?\\Q:"},
        {u"\\\\?\\aa\\", false, u""},
        {u"\\\\?\\aa", false, u""},
        {u"\\\\.\\Q:\\", false, u"\\\\.\\Q:"},
        {u"\\\\.\\Q:", true, u"\\\\.\\Q:"},
        {u"\\\\.\\", false, u"\\\\."},
        {u"\\\\?\\", false, u""},
        {u"\\\\?\\\\", false, u""},
        {u"?", false, u""},
        {u"\\?", false, u"\\"},
        {u"\\\\?", false, u""},
        {u"\\\\*", true, u"\\\\*"},
        {u"\\\\.", true, u"\\\\."},
        {u"\\\\\\.", true, u"\\\\\\."},
        {u"\\\\\\a", true, u"\\\\\\a"},
        {u"\\\\\\\\.", false, u"\\\\"},
        {u"\\\\!", true, u"\\\\!"},
        {u"\\\\|", true, u"\\\\|"},
        {u"\\\\a", true, u"\\\\a"},
        {u"\\\\a\\", false, u"\\\\a"},
        {u"\\\\a\\Q:\\", false, u"\\\\a\\Q:"},
        {u"\\\\a\\Q:", true, u"\\\\a\\Q:"},
        {u"\\\\aa\\Q:\\", false, u"\\\\aa\\Q:"},
        {u"\\\\aa\\Q:", true, u"\\\\aa\\Q:"},
        {u"\\\\aa", true, u"\\\\aa"},
        {u"\\\\aa\\", false, u"\\\\aa"},
        {u"\\\\aa\\b", true, u"\\\\aa\\b"},
        {u"\\\\aa\\|", true, u"\\\\aa\\|"},
        {u"\\\\aa\\b\\c", false, u"\\\\aa\\b"},
        {u"\\\\Q:", true, u"\\\\Q:"},
        {u"\\\\\\Q:", true, u"\\\\\\Q:"},
        {u"\\\\Q:\\", false, u"\\\\Q:"},
        {u"\\\\?Q:\\", false, u""},
        {u"\\??\\Q:\\", false, u"\\"},
        {u"\\??\\", false, u"\\"},
        {u"\\\\o\\Q:\\aaa", false, u"\\\\o\\Q:"},
        {u"||||Q:\\aaa", false, u""},
        {u"\\\\\\\\Q:\\", false, u"\\\\"},
        {u"\\\\\\\\Q:", false, u"\\\\"},
        {u"\\\\", true, u"\\\\"},
        {u"\\\\\\", false, u"\\\\"},
        {u"\\\\\\\\", false, u"\\\\"},
        {u"\\\\\\\\\\", false, u"\\\\"},
        {u"\\\\\\\\\\\\", false, u"\\\\"},
        {u"\\", true, u"\\"},
        {u"\\a", false, u"\\"},
        {u"\\a\\b", false, u"\\"},
        {u"\\\\a\\b", true, u"\\\\a\\b"},
        {u"\\\\a\\\\b", false, u"\\\\a"},
        {u"\\\\a\\b\\", false, u"\\\\a\\b"},
        {u"\\\\a\\b\\c", false, u"\\\\a\\b"},
        {u"\\Q:\\", false, u"\\"},
        {u"\\Q:", false, u"\\"},
        {u"\\\\?\\UNC\\", true, u"\\\\?\\UNC\\"},
        {u"\\\\?\\UNC\\a", true, u"\\\\?\\UNC\\a"},
        {u"\\\\?\\UNC\\a\\", false, u"\\\\?\\UNC\\a"},
        {u"\\\\?\\UNC\\a\\b", true, u"\\\\?\\UNC\\a\\b"},
        {u"\\\\?\\UNC\\a\\b\\c", false, u"\\\\?\\UNC\\a\\b"},
        {u"\\\\?\\Volume{aaaaaaaa-bbbb-cccc-dddd-ffffffffffff}", false,
         u"\\\\?\\Volume{aaaaaaaa-bbbb-cccc-dddd-ffffffffffff}"},
        {u"\\\\?\\Volume{aaaaaaaa-bbbb-cccc-dddd-ffffffffffff}\\", true,
         u"\\\\?\\Volume{aaaaaaaa-bbbb-cccc-dddd-ffffffffffff}\\"},
        {u"\\\\?\\Volume{aaaaaaaa-bbbb-cccc-dddd-ffffffffffff}\\\\", false,
         u"\\\\?\\Volume{aaaaaaaa-bbbb-cccc-dddd-ffffffffffff}\\"},
        {u"\\\\?\\Volume{zaaaaaaa-bbbb-cccc-dddd-ffffffffffff}\\", false, u""},
        {u"\\\\?\\Volume{aaaaaaaa-bbbb-cccc-dddd-ffffffffffff}\\a", false,
         u"\\\\?\\Volume{aaaaaaaa-bbbb-cccc-dddd-ffffffffffff}\\"},
        {u"\\\\?\\TST\\", false, u""},
        {u"\\\\?\\UNC\\Q:\\", false, u"\\\\?\\UNC\\Q:"},
        {u"\\Device\\Harddiskvolume1", false, u"\\"},
        {u"\\Device\\Harddiskvolume1\\", false, u"\\"},
    };
    for (const Row &c : cases) {
        SCOPED_TRACE(Show(c.pszPath));
        const bool bRoot = MuPlatform::PathIsRootW(W(c.pszPath)) != 0;
        // The list is asked only when the answer is wrong, because || stops at a match. Skipping
        // just this check, rather than the row, lets the stripping half below run even where wine
        // is known to differ on the root half.
        if (bRoot == c.bRoot || !MuTestWineDiffers("IsRoot", ListForm(c.pszPath))) {
            EXPECT_EQ(bRoot, c.bRoot);
        }
        std::u16string buffer = Padded(c.pszPath);
        MuPlatform::PathStripToRootW(Buffer(buffer));
        const std::u16string root = UpToZero(Buffer(buffer));
        // Looked up under its own operation name, so a path listed for IsRoot is still checked in
        // full here unless it is listed for StripToRoot as well.
        if (root == c.pszRoot || !MuTestWineDiffers("StripToRoot", ListForm(c.pszPath))) {
            EXPECT_EQ(root, std::u16string(c.pszRoot));
        }
    }
}

// The offset counts the units up to and including the separator that closes the root. For
// \\server\share\dir that is 2 + 6 + 1 + 5 + 1 = 15; with an empty share, \\server\\share, it is 2
// + 6 + 1 + 0 + 1 = 10. Text without that closing separator has no answer, even where PathIsRootW
// accepts it, as with \\server\share.
TEST(PathSkipRootW, Table) {
    struct Row {
        const char16_t *pszPath;
        int nOffset;  // -1: null
    };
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
        // Kept in a variable because the result points into this same text; the subtraction below
        // is valid only within one array.
        const unsigned short *pszPath = Arg(c.pszPath);
        const unsigned short *pAfter = MuPlatform::PathSkipRootW(pszPath);
        // A null result is turned into -1, which no real offset can equal, so that one column can
        // hold both outcomes.
        EXPECT_EQ(pAfter ? int(pAfter - pszPath) : -1, c.nOffset);
        EXPECT_EQ(GetLastError(), kUntouched);
    }
}

TEST(PathIsUNCW, Table) {
    const TestCase cases[] = {
        {nullptr, false},
        {u"", false},
        {u"\\\\server\\share", true},
        {u"\\\\server", true},
        {u"\\\\", true},
        {u"\\\\?", false},  // no server: \\? starts no UNC path (see PathIsUNCServerW)
        {u"\\\\.\\", true},
        {u"\\\\.\\C:\\", true},
        {u"\\\\?\\UNC\\server\\share", true},
        {u"\\\\?\\unc\\server\\share", true},
        {u"\\\\?\\uNc\\server", true},
        {u"\\\\?\\C:\\path1", false},
        {u"\\\\?\\C:", false},
        {u"\\\\?\\", false},
        {u"\\\\?\\UNC", false},  // UNC\ with its backslash
        {u"\\\\?\\Volume{aaaaaaaa-bbbb-cccc-dddd-ffffffffffff}\\", false},
        {u"C:\\", false},
        {u"\\dir", false},
        {u"//server/share", false},
    };
    RUN_TABLE("IsUNC", cases, MuPlatform::PathIsUNCW);
}

TEST(PathIsUNCServerW, Table) {
    const TestCase cases[] = {
        {nullptr, false},
        {u"", false},
        {u"\\\\server", true},
        {u"\\\\", true},
        {u"\\\\?", false},
        {u"\\\\server\\", false},
        {u"\\\\server\\share", false},
        {u"\\\\\\", false},
        {u"C:\\", false},
        {u"\\server", false},
    };
    RUN_TABLE("IsUNCServer", cases, MuPlatform::PathIsUNCServerW);
}

TEST(PathIsUNCServerShareW, Table) {
    const TestCase cases[] = {
        {nullptr, false},
        {u"", false},
        {u"\\\\server\\share", true},
        {u"\\\\server\\", true},  // one separator after the server is enough
        {u"\\\\\\", true},
        {u"\\\\?\\C:", true},
        {u"\\\\server", false},
        {u"\\\\server\\share\\", false},
        {u"\\\\server\\share\\dir", false},
        {u"\\\\\\\\", false},
        {u"\\\\?\\UNC\\server\\share", false},
        {u"C:\\", false},
    };
    RUN_TABLE("IsUNCServerShare", cases, MuPlatform::PathIsUNCServerShareW);
}

TEST(PathIsRelativeW, Table) {
    const TestCase cases[] = {
        {nullptr, true},    {u"", true},
        {u"dir", true},     {u"dir\\file", true},
        {u".\\file", true}, {u"..\\file", true},
        {u"/dir", true},  // a forward slash does not root a path
        {u"ab:\\x", true},  {u"http://host/x", true},
        {u"\\dir", false},  {u"\\\\server", false},
        {u"C:dir", false},  {u"C:\\", false},
        {u"0:\\", false},
    };
    RUN_TABLE("IsRelative", cases, MuPlatform::PathIsRelativeW);
}

// The order of the arguments matters: C:\a with C: is true, C: with C:\a is false. The first path
// must have a root that PathSkipRootW would find, which rules out C:a, \a and \\s\h without a
// separator after the share. The second may stop just short of that closing backslash.
TEST(PathIsSameRootW, Table) {
    struct Row {
        const char16_t *pszPath1;
        const char16_t *pszPath2;
        bool bYes;
    };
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
        EXPECT_EQ(MuPlatform::PathIsSameRootW(Arg(c.pszPath1), Arg(c.pszPath2)) != 0, c.bYes);
        EXPECT_EQ(GetLastError(), kUntouched);
    }
}

}  // namespace
