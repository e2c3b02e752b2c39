// The POSIX stand-ins' text helpers: UTF-8 decoding, the Windows path form
// and the copy-out protocols of the directory and name services.
#include "MuTestSupport.h"
#include "posix/UnixText.h"

namespace {

// Runs each helper over a table or a list of sizes and compares the complete result. The two
// conversions are judged by the text they return. The two copy-out helpers write into a buffer of
// ten '#' units, larger than any size offered to them, so a unit written where none belongs
// changes the comparison. CopyNameOut also reports through the last-error code, which is therefore
// reset before each case.
TEST(WideFromUtf8, DecodesAndReplacesWhatIsNotUtf8) {
    // In the malformed rows each byte gets its own U+FFFD, so the cut-off E2 9C gives two and F4
    // 90 80 80 gives four. Some literals are split after a hex escape because a following "b" or
    // "e" would be read as another hex digit.
    const struct {
        std::string strBytes;
        std::u16string strWide;
    } cases[] = {
        {"", u""},
        {"plain", u"plain"},
        {"Gr\xC3\xBC\xC3\x9F"
         "e",
         u"Gr\u00fc\u00dfe"},
        {"\xE2\x9C\x93", u"\u2713"},
        {"\xF0\x9D\x84\x9E", u"\U0001D11E"},  // a surrogate pair
        {"a\xFF"
         "b",
         u"a\uFFFD"
         "b"},
        {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // overlong
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // an encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
        {"\xE2\x9C", u"\uFFFD\uFFFD"},                      // cut at the end
        {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(Escape(c.strWide));
        EXPECT_EQ(MuPlatform::WideFromUtf8(c.strBytes), c.strWide);
    }
}

TEST(WindowsPathFromUnix, RootIsDriveZ) {
    // The mapping cannot be undone for every name: "/a\b" and "/a/b" both come out as Z:\a\b.
    const struct {
        const char *pszUnix;
        const char16_t *pszWindows;
    } cases[] = {
        {"/", u"Z:\\"},
        {"/home/ann/notes.txt", u"Z:\\home\\ann\\notes.txt"},
        {"/tmp/d\xC3\xA9j\xC3\xA0", u"Z:\\tmp\\d\u00e9j\u00e0"},
        {"/a\\b", u"Z:\\a\\b"},  // a backslash in a Unix name stays one
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pszUnix);
        EXPECT_EQ(MuPlatform::WindowsPathFromUnix(c.pszUnix), c.pszWindows);
    }
}

TEST(CopyDirectoryOut, TooSmallWritesNothingAndAsksForRoom) {
    // The text has 4 units and needs 5 with its terminator. Offered 4, the call returns 5, the
    // room to ask for; offered 5, it returns 4, the length without the terminator. A result not
    // below the size offered thus means that nothing was copied.
    for (unsigned uSize : {0u, 1u, 3u, 4u, 5u, 9u}) {
        SCOPED_TRACE(uSize);
        std::u16string strBuffer(10, u'#');
        const unsigned uResult =
            MuPlatform::CopyDirectoryOut(u"C:\\x", reinterpret_cast<unsigned short *>(&strBuffer[0]), uSize);
        if (uSize <= 4) {
            EXPECT_EQ(uResult, 5u);
            EXPECT_EQ(strBuffer, std::u16string(10, u'#'));
        } else {
            EXPECT_EQ(uResult, 4u);
            EXPECT_EQ(strBuffer, std::u16string(u"C:\\x\0#####", 10));
        }
    }
}

TEST(CopyNameOut, SizeCountsTheTerminatorOnlyWhereAsked) {
    // "abc" needs 4 units. A refusal sets the size to 4 in either mode; a success sets it to 3, or
    // to 4 when the terminator counts.
    const struct {
        DWORD dwOffered;
        bool bCountTerminator;
        BOOL bResult;
        DWORD dwSize;
    } cases[] = {
        {0, false, 0, 4}, {3, false, 0, 4}, {4, false, 1, 3}, {9, false, 1, 3},
        {3, true, 0, 4},  {4, true, 1, 4},  {9, true, 1, 4},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.dwOffered << (c.bCountTerminator ? " counted" : ""));
        std::u16string strBuffer(10, u'#');
        DWORD dwSize = c.dwOffered;
        SetLastError(0);
        EXPECT_EQ(MuPlatform::CopyNameOut(u"abc", reinterpret_cast<unsigned short *>(&strBuffer[0]), &dwSize,
                                          234, c.bCountTerminator),
                  c.bResult);
        EXPECT_EQ(dwSize, c.dwSize);
        // A success must leave the code at 0, and a refusal must set the code passed in by the
        // caller, here 234.
        EXPECT_EQ(GetLastError(), c.bResult ? 0u : 234u);
        EXPECT_EQ(strBuffer, c.bResult ? std::u16string(u"abc\0######", 10) : std::u16string(10, u'#'));
    }
    // Without a buffer and a size the caller's 234 is not used: the arguments themselves are
    // refused.
    EXPECT_FALSE(MuPlatform::CopyNameOut(u"abc", nullptr, nullptr, 234, false));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
}

}  // namespace
