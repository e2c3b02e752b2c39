// PathCanonicalizeW: . and .. resolved in the text, as Windows (10 and
// later) resolves them, quirks included.
#include "PathTestSupport.h"
#include "platform/MuPlatform.h"

namespace {

// Runs source paths through PathCanonicalizeW and compares the result, the text and the last
// error. Table rows go through Check, which builds fresh buffers for each, after the wine flag has
// been consulted. Rows refused for their length must leave the last error alone, just like those
// that succeed. The null source is tested apart, because it does set a code.
const DWORD kUntouched = 0xC0FFEE;

// One source with what must come of it; nResult counts only as zero or nonzero.
struct Row {
    std::u16string source;
    int nResult;
    const char16_t *pszCanonical;  // null: not looked at (the call failed)
    bool bWineDiffers;
};

void Check(const Row &c) {
    SCOPED_TRACE(Escape(c.source));
    std::u16string source = Padded(c.source);
    // The destination is far larger than any row needs, and the text is compared up to its first
    // zero, so the filler behind it does not matter.
    std::u16string dest(1024, u'#');
    SetLastError(kUntouched);
    EXPECT_EQ(MuPlatform::PathCanonicalizeW(Buffer(dest), Buffer(source)) != 0, c.nResult != 0);
    // A std::u16string cannot be built from a null pointer, so rows without an expected text must
    // skip this.
    if (c.pszCanonical) {
        EXPECT_EQ(UpToZero(Buffer(dest)), std::u16string(c.pszCanonical));
    }
    EXPECT_EQ(GetLastError(), kUntouched);
}

TEST(PathCanonicalizeW, DotsAndRoots) {
    // In C:\a\..\..\x the first .. removes a, the second finds only the root and removes nothing,
    // and x follows: C:\x. In a\b\... the first two dots remove b with its backslash and the third
    // is kept, giving a. with its dot. A leading .. stays when a name follows, but in ..\.. the
    // second removes the first like any other segment.
    const Row cases[] = {
        {u"", 1, u"\\", false},
        {u"C:", 1, u"C:\\", false},
        {u"|:", 1, u"|:\\", false},  // any unit before the colon gets the backslash
        {u"C:\\", 1, u"C:\\", false},
        {u"C:\\\\", 1, u"C:\\\\", false},
        {u"c:\\dir", 1, u"c:\\dir", false},
        {u"C:dir", 1, u"C:dir", false},
        {u"C:\\dir\\", 1, u"C:\\dir\\", false},
        {u"\\", 1, u"\\", false},
        {u"\\\\", 1, u"\\\\", false},
        {u"a\\.\\b", 1, u"a\\b", false},
        {u".\\file", 1, u"file", false},
        {u"..\\file", 1, u"..\\file", false},
        {u"..", 1, u"..", false},
        {u"..\\..", 1, u"\\", false},
        {u"a\\..\\b", 1, u"\\b", false},  // backing up over everything leaves a backslash
        {u"x\\..\\..\\y", 1, u"\\y", false},
        {u"C:\\a\\..", 1, u"C:\\", false},
        {u"C:\\..", 1, u"C:\\", false},
        {u"C:\\..\\..\\x", 1, u"C:\\x", false},  // never above the root
        {u"C:\\a\\..\\..\\x", 1, u"C:\\x", false},
        {u"C:\\a\\b\\.\\.\\..", 1, u"C:\\a", false},
        {u"C:\\a\\.\\", 1, u"C:\\a\\", false},
        {u"C:\\.", 1, u"C:\\.", false},  // a final . stays
        {u"C:..", 1, u"C:..", false},
        {u"\\..\\x", 1, u"\\x", false},
        {u"\\\\server\\share\\..", 1, u"\\\\server", false},
        {u"\\\\server\\..", 1, u"\\\\server", false},  // never over the server
        {u"\\\\server\\share\\..\\..\\x", 1, u"\\\\server\\x", false},
        {u"\\\\.\\C:\\", 1, u"\\\\C:\\", false},
        {u"\\\\?\\C:\\a\\..", 1, u"\\\\?\\C:", false},
        {u"\\\\a\\b\\c\\.", 1, u"\\\\a\\b\\c\\.", false},
        {u"a\\b\\...", 1, u"a.", false},  // ... is .. and a dot
        {u"a\\...\\b", 1, u"\\\\b", false},
        {u"a.\\b", 1, u"a.\\b", false},
        {u"a\\b.", 1, u"a\\b.", false},
        {u"a/../b", 1, u"a/../b", false},  // forward slashes separate nothing here
        {u"C:\\one/.\\two\\..", 1, u"C:\\one/", true},
    };
    for (const Row &c : cases) {
        MU_SKIP_IF_WINE_DIFFERS(c.bWineDiffers);
        Check(c);
    }
}

TEST(PathCanonicalizeW, LongSources) {
    const Row cases[] = {
        {std::u16string(258, u'a'), 1, nullptr, false},
        {std::u16string(259, u'a'), 1, nullptr, false},
        {std::u16string(260, u'a'), 0, nullptr, true},  // MAX_PATH units: refused
        {std::u16string(261, u'a'), 0, nullptr, true},
        {u"C:\\" + std::u16string(256, u'a'), 1, nullptr, false},
        {u"C:\\" + std::u16string(257, u'a'), 0, nullptr, true},
    };
    for (const Row &c : cases) {
        MU_SKIP_IF_WINE_DIFFERS(c.bWineDiffers);
        Check(c);
    }
    // The rows above check only the result, so the longest accepted path is run once more to see
    // that its text arrives whole.
    std::u16string source = Padded(std::u16string(259, u'a'));
    std::u16string dest(1024, u'#');
    MuPlatform::PathCanonicalizeW(Buffer(dest), Buffer(source));
    EXPECT_EQ(UpToZero(Buffer(dest)), std::u16string(259, u'a'));
}

TEST(PathCanonicalizeW, NullSource) {
    std::u16string dest(16, u'#');
    SetLastError(kUntouched);
    EXPECT_EQ(MuPlatform::PathCanonicalizeW(Buffer(dest), nullptr), 0);
    // Unlike a source that is too long, a null source must leave an error code.
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
}

}  // namespace
