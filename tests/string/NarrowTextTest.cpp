// Narrow text in the ANSI code page: the constructor from narrow text and
// operator const char *. CTest runs this program once per code page, with
// the environment that selects it on Linux (MUSTRING_ACP or the locale) and
// under wine (the locale), and MUSTRING_TEST_ACP naming the page expected;
// the rows of the other pages are skipped.
#include <stdlib.h>
#include <string.h>

#include <new>
#include <string>

#include "MuTestSupport.h"

namespace {

const DWORD kUntouched = 0xC0FFEE;

unsigned ExpectedPage() {
    const char *psz = getenv("MUSTRING_TEST_ACP");
    return psz ? static_cast<unsigned>(strtoul(psz, nullptr, 10)) : 1252;
}

std::string Hex(const char *psz) {
    std::string s;
    char sz[4];
    for (; *psz; ++psz) {
        snprintf(sz, sizeof sz, "%02X ", static_cast<unsigned char>(*psz));
        s += sz;
    }
    return s;
}

TEST(AnsiCodePage, IsTheOneThisRunSelects) { EXPECT_EQ(MuTestAnsiCodePage(), ExpectedPage()); }

struct NarrowCase {
    unsigned uCodePage;  // 0: every page
    const char *pszNarrow;
    std::u16string wide;
    DWORD dwCapacity;
};

TEST(ConstructNarrow, ConvertsFromTheAnsiCodePage) {
    const NarrowCase cases[] = {
        {0, "", u"", 4},
        {0, "abc", u"abc", 4},  // 3 bytes + terminator fit in 4
        {0, "abcd", u"abcd", 8},
        {1252, "\x80\x81 caf\xE9", u"\u20ac\u0081 caf\u00e9", 8},  // 0x81 is undefined
        {1251, "\xCF\xF0\xE8", u"\u041f\u0440\u0438", 4},
        {65001, "caf\xC3\xA9", u"caf\u00e9", 8},  // room for 5 units, 4 used
        {65001, "\xF0\x9F\x98\x80", u"\U0001F600", 8},
        {65001, "a\xC3", u"a\ufffd", 4},                    // cut in the last character
        {65001, "\xE0\x80\xAF", u"\ufffd\ufffd\ufffd", 4},  // wine reads two
        {932, "\x82\xA0\x82\xA2", u"\u3042\u3044", 8},      // 4 bytes, 2 characters
        {932, "\xB1\x82", u"\uff71\u30fb", 4},              // lead byte before the end
        {936, "\xC4\xE3\xBA\xC3", u"\u4f60\u597d", 8},
        {949, "\xC7\xD1", u"\ud55c", 4},
        {950, "\xA4\xA4", u"\u4e2d", 4},
    };
    for (const auto &c : cases) {
        if (c.uCodePage && c.uCodePage != ExpectedPage()) continue;
        SCOPED_TRACE(Hex(c.pszNarrow));
        SetLastError(kUntouched);
        const Probe str(c.pszNarrow);
        // Where the list names the bytes, wine's reading of them (and the
        // capacity that it asks for) is wine's.
        if (Text(str) != c.wide &&
            MuTestWineDiffers(std::to_string(ExpectedPage()) + " to wide", ListBytes(c.pszNarrow)))
            continue;
        EXPECT_EQ(Escape(Text(str)), Escape(c.wide));
        EXPECT_EQ(str.dwCapacity, c.dwCapacity);
        EXPECT_EQ(str.pszNarrow, nullptr);
        EXPECT_TRUE(HoldsInvariants(str));
        EXPECT_EQ(GetLastError(), kUntouched);
    }
}

TEST(ConstructNarrow, NullIsTheEmptyString) {
    const Probe str(static_cast<const char *>(nullptr));
    EXPECT_EQ(str.GetLength(), 0u);
    EXPECT_EQ(str.dwCapacity, 4u);
    EXPECT_EQ(str.pszNarrow, nullptr);
    EXPECT_TRUE(HoldsInvariants(str));
}

TEST(ConstructNarrow, ExhaustedHeapLeavesNoBuffer) {
    MuTestFailAllocation(1);
    const Probe str("abc");
    MuTestFailAllocation(0);
    EXPECT_EQ(str.pszBuffer, nullptr);
    EXPECT_EQ(str.dwCapacity, 0u);
    EXPECT_TRUE(HoldsInvariants(str));
}

struct WideCase {
    unsigned uCodePage;
    std::u16string wide;
    const char *pszNarrow;
};

TEST(ToNarrow, ConvertsToTheAnsiCodePage) {
    const WideCase cases[] = {
        {0, u"", ""},
        {0, u"abc", "abc"},
        {0, u"ab\u0000cd", "ab"},  // stops at a zero stored inside the text
        {1252, u"\u20ac caf\u00e9", "\x80 caf\xE9"},
        {1252, u"\u0100\uff21\u3042x", "???x"},  // never a look-alike (A for U+0100)
        {1251, u"\u0416\u00e9", "\xC6?"},
        // Longer characters: the buffer is measured, nothing is cut.
        {65001, u"\u00e9\u00e9", "\xC3\xA9\xC3\xA9"},
        {65001, u"\U0001F600!", "\xF0\x9F\x98\x80!"},
        {65001, u"\xd800", "\xEF\xBF\xBD"},  // a lone surrogate
        {932, u"\u3042\u3044x", "\x82\xA0\x82\xA2x"},
        {932, u"\u00e9", "?"},
        {936, u"\u4f60\u597d", "\xC4\xE3\xBA\xC3"},
        {949, u"\ud55c", "\xC7\xD1"},
        {950, u"\u4e2d", "\xA4\xA4"},
    };
    for (const auto &c : cases) {
        if (c.uCodePage && c.uCodePage != ExpectedPage()) continue;
        SCOPED_TRACE(Escape(c.wide));
        Probe str;
        for (char16_t ch : c.wide) str += static_cast<unsigned short>(ch);
        const Fields before = FieldsOf(str);
        SetLastError(kUntouched);
        const char *pszNarrow = str;
        EXPECT_EQ(Hex(pszNarrow), Hex(c.pszNarrow));
        EXPECT_EQ(pszNarrow, str.pszNarrow);
        EXPECT_EQ(GetLastError(), kUntouched);
        EXPECT_EQ(Text(str), c.wide);
        EXPECT_EQ(str.pszBuffer, before.pszBuffer);
    }
}

TEST(ToNarrow, EachCallReplacesTheNarrowBuffer) {
    Probe str(W(u"abc"));
    EXPECT_EQ(str.pszNarrow, nullptr);  // never converted, never allocated
    const char *pszFirst = str;
    EXPECT_STREQ(pszFirst, "abc");
    str = W(u"xy");
    const char *pszSecond = str;
    EXPECT_STREQ(pszSecond, "xy");
    EXPECT_EQ(str.pszNarrow, pszSecond);
    // A copy takes the text only.
    const Probe strCopy(str);
    EXPECT_EQ(strCopy.pszNarrow, nullptr);
}

TEST(ToNarrow, ObjectWithoutBufferGivesTheEmptyText) {
    MuTestFailAllocation(1);
    Probe str(W(u"abc"));
    MuTestFailAllocation(0);
    ASSERT_EQ(str.pszBuffer, nullptr);
    const char *pszNarrow = str;
    EXPECT_STREQ(pszNarrow, "");
}

}  // namespace
