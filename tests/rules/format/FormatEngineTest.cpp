// The POSIX format engine on its own: what only it decides (locale facts,
// arguments replayed from 64-bit slots, a buffer too small), and its
// decimal digits against the C library, whose printf is exact as well.
#include "format/FormatEngine.h"

#include <gtest/gtest.h>
#include <locale.h>
#include <stdio.h>
#include <string.h>

#include <random>
#include <string>

namespace {

using MuFormat::Unit;

const Unit *W(const char16_t *psz) { return reinterpret_cast<const Unit *>(psz); }

struct Result {
    long long llMeasure;
    std::u16string strText;
};

unsigned short Point() { return u'.'; }
unsigned short Comma() { return u','; }
bool ByteUnits() { return true; }
bool Multibyte() { return false; }
const MuFormat::Locale CLocale = {Point, ByteUnits};
const MuFormat::Locale CommaLocale = {Comma, ByteUnits};
const MuFormat::Locale Utf8Locale = {Point, Multibyte};

Result FormatSlots(const char16_t *pszFormat, std::initializer_list<uint64_t> slots,
                   const MuFormat::Locale &locale = CLocale, size_t cCapacity = 512) {
    std::u16string strBuffer(cCapacity, u'#');
    MuFormat::Arguments args(slots.begin(), slots.size());
    const long long llMeasure =
        MuFormat::Format(reinterpret_cast<Unit *>(&strBuffer[0]), cCapacity, W(pszFormat), args, locale);
    return {llMeasure, std::u16string(strBuffer.c_str())};
}

uint64_t BitsOf(double d) {
    uint64_t ull;
    memcpy(&ull, &d, sizeof(ull));
    return ull;
}

TEST(FormatEngine, ReadsSlotsAsTheWindowsStackLaysThemOut) {
    // %d reads the low half of its slot; %lld all of it; %f the bits.
    const Result result = FormatSlots(u"%d|%lld|%.1f|%hd",
                                      {0xFFFFFFFF00000007ull, 0xFFFFFFFF00000007ull, BitsOf(2.25), 0x12345});
    EXPECT_EQ(result.llMeasure, 22);
    EXPECT_EQ(result.strText, u"7|-4294967289|2.2|9029");
}

TEST(FormatEngine, MissingSlotsReadAsZero) {
    const Result result = FormatSlots(u"%d %s", {});
    EXPECT_EQ(result.strText, u"0 (null)");
}

TEST(FormatEngine, SmallBufferGetsWhatFitsAndTheWholeMeasure) {
    struct Case {
        size_t cCapacity;
        const char16_t *pszText;
    } const cases[] = {
        {1, u""},
        {4, u"abc"},
        {8, u"abc 123"},
        {16, u"abc 12345"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.cCapacity);
        const Result result = FormatSlots(u"abc %d", {12345}, CLocale, c.cCapacity);
        EXPECT_EQ(result.llMeasure, 9);
        EXPECT_EQ(result.strText, c.pszText);
    }
    MuFormat::Arguments args(nullptr, 0);
    EXPECT_EQ(MuFormat::Format(nullptr, 0, W(u"%5d"), args, CLocale), 5);
}

TEST(FormatEngine, RejectionLeavesAnEmptyText) {
    EXPECT_EQ(FormatSlots(u"abc %d %q", {1}).llMeasure, MuFormat::kRejected);
    EXPECT_EQ(FormatSlots(u"abc %d %q", {1}).strText, u"");
    MuFormat::Arguments args(nullptr, 0);
    EXPECT_EQ(MuFormat::Format(nullptr, 0, nullptr, args, CLocale), MuFormat::kRejected);
}

TEST(FormatEngine, MeasureBeyondAnIntIsTooLong) {
    EXPECT_EQ(FormatSlots(u"%2147483647d", {1}).llMeasure, 2147483647);
    EXPECT_EQ(FormatSlots(u"x%2147483647d", {1}).llMeasure, MuFormat::kTooLong);
    // A '*' width of INT_MIN is 2^31 units, left-aligned.
    EXPECT_EQ(FormatSlots(u"%*d", {0x80000000u, 1}).llMeasure, MuFormat::kTooLong);
    EXPECT_EQ(FormatSlots(u"%.2147483647f", {BitsOf(1.0)}).llMeasure, MuFormat::kTooLong);
}

TEST(FormatEngine, DecimalPointOfTheLocale) {
    const Result result =
        FormatSlots(u"%.2f|%e|%g|%.1a|%#.0f|%d",
                    {BitsOf(2.5), BitsOf(2.5), BitsOf(2.5), BitsOf(1.5), BitsOf(2.0), 1000}, CommaLocale);
    EXPECT_EQ(result.strText, u"2,50|2,500000e+00|2,5|0x1,8p+0|2,|1000");
}

TEST(FormatEngine, NarrowTextOfAMultibyteLocale) {
    if (!setlocale(LC_CTYPE, "C.UTF-8")) GTEST_SKIP() << "no UTF-8 locale";
    const char *pszText = "\xc3\xa9t\xc3\xa9 \xf0\x9f\x98\x80";
    const Result result = FormatSlots(
        u"[%S|%6hs|%C]", {reinterpret_cast<uintptr_t>(pszText), reinterpret_cast<uintptr_t>("\xc3\xa9"), 'x'},
        Utf8Locale);
    EXPECT_EQ(result.strText, u"[\u00e9t\u00e9 \U0001F600|     \u00e9|x]");
    // Bytes that are no character of the locale fail the conversion.
    EXPECT_EQ(FormatSlots(u"%S", {reinterpret_cast<uintptr_t>("a\xff")}, Utf8Locale).llMeasure,
              MuFormat::kRejected);
    EXPECT_EQ(FormatSlots(u"%C", {0xE9}, Utf8Locale).llMeasure, MuFormat::kRejected);
    setlocale(LC_CTYPE, "C");
}

// glibc's printf gives exact, correctly rounded digits too (ties to even in
// the default rounding mode): the two must agree on every value, including
// the long expansions that the 128-bit route cannot take.
TEST(FormatEngine, DecimalDigitsAgreeWithTheCLibrary) {
    std::mt19937_64 random(20240611);
    const char *const apszFormats[] = {"%.0f",  "%f",    "%.3f", "%.17f", "%.25f", "%.40f", "%e",    "%.0e",
                                       "%.16e", "%.30e", "%g",   "%.17g", "%.1g",  "%#.8g", "%.300f"};
    char szExpected[2048];
    for (int i = 0; i < 6000; ++i) {
        uint64_t ullBits = random();
        // Small exponents as often as large ones, and round decimals.
        if (i % 3 == 1)
            ullBits = (ullBits & 0x800FFFFFFFFFFFFFull) | (uint64_t(1023 + int(random() % 120) - 60) << 52);
        double dValue;
        memcpy(&dValue, &ullBits, sizeof(dValue));
        if (i % 3 == 2)
            dValue = double(int64_t(random() % 2000000) - 1000000) / double(1 + random() % 100000);
        if (dValue != dValue || dValue - dValue != 0) continue;  // NaN and infinity are spelt differently
        for (const char *pszFormat : apszFormats) {
            snprintf(szExpected, sizeof(szExpected), pszFormat, dValue);
            std::u16string strFormat(pszFormat, pszFormat + strlen(pszFormat));
            const Result result = FormatSlots(strFormat.c_str(), {BitsOf(dValue)}, CLocale, 2048);
            const std::u16string strExpected(szExpected, szExpected + strlen(szExpected));
            if (result.strText != strExpected) {
                ADD_FAILURE() << pszFormat << " of " << std::hexfloat << dValue << ": expected "
                              << szExpected;
                return;
            }
        }
    }
}

}  // namespace
