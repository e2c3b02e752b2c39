// PathCanonicalizeW: . and .. resolved in the text, as Windows (10 and
// later) resolves them, quirks included.
#include "MuPlatform.h"
#include "PathTestSupport.h"

namespace {

// Runs PathCanonicalizeW over tables of sources and compares the result, the text written and the
// thread's error code. Check does this for one Row, and both tables go through it. The sources
// cover dots, roots and server names, then lengths around MAX_PATH, and last a null source, which
// is called directly because a Row always holds a string.
const DWORD kUntouched = 0xC0FFEE;

struct Row {
    std::u16string source;
    int nResult;
    const char16_t *pszCanonical;  // null: not looked at (the call failed)
};

// Source and destination are separate buffers here. The destination starts full of # marks, so
// text in it can only come from the call.
void Check(const Row &c) {
    SCOPED_TRACE(Escape(c.source));
    std::u16string source = Padded(c.source);
    std::u16string dest(1024, u'#');
    SetLastError(kUntouched);
    const bool bOk = MuPlatform::PathCanonicalizeW(Buffer(dest), Buffer(source)) != 0;
    const std::u16string canonical = UpToZero(Buffer(dest));
    const DWORD dwError = GetLastError();
    // All three outcomes are folded into one flag first, so that a difference listed for wine can
    // return before any expectation fails. A mismatch that is not listed goes on to the single
    // expectations below, which show what differs.
    const bool bSame =
        bOk == (c.nResult != 0) && (!c.pszCanonical || canonical == c.pszCanonical) && dwError == kUntouched;
    if (!bSame && MuTestWineDiffers("Canonicalize", ListForm(c.source))) return;
    EXPECT_EQ(bOk, c.nResult != 0);
    if (c.pszCanonical) {
        EXPECT_EQ(canonical, std::u16string(c.pszCanonical));
    }
    // This holds for refused sources as well: a caller learns of a path that is too long from the
    // result alone, not from the error code.
    EXPECT_EQ(dwError, kUntouched);
}

TEST(PathCanonicalizeW, DotsAndRoots) {
    // A .. takes away the segment before it together with the backslash in front of that segment,
    // while a single . inside the path just disappears. So C:\a\b\.\.\.. first becomes C:\a\b\..
    // and then C:\a.
    const Row cases[] = {
        {u"", 1, u"\\"},
        {u"C:", 1, u"C:\\"},
        {u"|:", 1, u"|:\\"},  // any unit before the colon gets the backslash
        {u"C:\\", 1, u"C:\\"},
        {u"C:\\\\", 1, u"C:\\\\"},
        {u"c:\\dir", 1, u"c:\\dir"},
        {u"C:dir", 1, u"C:dir"},
        {u"C:\\dir\\", 1, u"C:\\dir\\"},
        {u"\\", 1, u"\\"},
        {u"\\\\", 1, u"\\\\"},
        {u"a\\.\\b", 1, u"a\\b"},
        {u".\\file", 1, u"file"},
        {u"..\\file", 1, u"..\\file"},
        {u"..", 1, u".."},
        {u"..\\..", 1, u"\\"},
        {u"a\\..\\b", 1, u"\\b"},  // backing up over everything leaves a backslash
        {u"x\\..\\..\\y", 1, u"\\y"},
        {u"C:\\a\\..", 1, u"C:\\"},
        {u"C:\\..", 1, u"C:\\"},
        {u"C:\\..\\..\\x", 1, u"C:\\x"},  // never above the root
        {u"C:\\a\\..\\..\\x", 1, u"C:\\x"},
        {u"C:\\a\\b\\.\\.\\..", 1, u"C:\\a"},
        {u"C:\\a\\.\\", 1, u"C:\\a\\"},
        {u"C:\\.", 1, u"C:\\."},  // a final . stays
        {u"C:..", 1, u"C:.."},
        {u"\\..\\x", 1, u"\\x"},
        {u"\\\\server\\share\\..", 1, u"\\\\server"},
        {u"\\\\server\\..", 1, u"\\\\server"},  // never over the server
        {u"\\\\server\\share\\..\\..\\x", 1, u"\\\\server\\x"},
        {u"\\\\.\\C:\\", 1, u"\\\\C:\\"},
        {u"\\\\?\\C:\\a\\..", 1, u"\\\\?\\C:"},
        {u"\\\\a\\b\\c\\.", 1, u"\\\\a\\b\\c\\."},
        {u"a\\b\\...", 1, u"a."},  // ... is .. and a dot
        {u"a\\...\\b", 1, u"\\\\b"},
        {u"a.\\b", 1, u"a.\\b"},
        {u"a\\b.", 1, u"a\\b."},
        {u"a/../b", 1, u"a/../b"},  // forward slashes separate nothing here
        {u"C:\\one/.\\two\\..", 1, u"C:\\one/"},
    };
    for (const Row &c : cases) Check(c);
}

TEST(PathCanonicalizeW, LongSources) {
    // The limit is 259 units, which with the terminator fill the 260 of MAX_PATH. A drive prefix
    // counts: 3 + 256 units pass, 3 + 257 are refused.
    const Row cases[] = {
        {std::u16string(258, u'a'), 1, nullptr},           {std::u16string(259, u'a'), 1, nullptr},
        {std::u16string(260, u'a'), 0, nullptr},  // MAX_PATH units: refused
        {std::u16string(261, u'a'), 0, nullptr},           {u"C:\\" + std::u16string(256, u'a'), 1, nullptr},
        {u"C:\\" + std::u16string(257, u'a'), 0, nullptr},
    };
    for (const Row &c : cases) Check(c);
    // The rows above check only whether the call succeeds; this one checks that the longest
    // accepted source also arrives uncut.
    std::u16string source = Padded(std::u16string(259, u'a'));
    std::u16string dest(1024, u'#');
    MuPlatform::PathCanonicalizeW(Buffer(dest), Buffer(source));
    EXPECT_EQ(UpToZero(Buffer(dest)), std::u16string(259, u'a'));
}

// Unlike a source that is too long, a null source does set an error code.
TEST(PathCanonicalizeW, NullSource) {
    std::u16string dest(16, u'#');
    SetLastError(kUntouched);
    EXPECT_EQ(MuPlatform::PathCanonicalizeW(Buffer(dest), nullptr), 0);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
}

}  // namespace
