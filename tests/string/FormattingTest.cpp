// Format, FormatV, AppendFormat and AppendFormatV, and the directive
// language of the Windows C runtime that they speak. Every table runs on
// Linux (the library's own engine) and on Windows under wine (the Universal
// C runtime) with one expectation, Windows' answer; under wine, a row that
// wine answers otherwise is wine's where the list of known wine differences
// names its format.
#include <stdarg.h>

#include <string>

#include "FormatKey.h"
#include "FormatTables.h"
#include "MuTestSupport.h"

namespace {

const DWORD kUntouched = 0xC0FFEE;

// One row of the tables of FormatTables.h, through Format into a string
// that held a text: the output and 0, or, for a rejected format, 87 and the
// object exactly as it was. Under wine, a format that the list of known wine
// differences names is not given to wine's runtime where it crashes there,
// and its answer is wine's where it differs.
struct RunRow {
    template <typename... Args>
    void operator()(const char16_t *pszFormat, const char16_t *pszExpected, Args... args) const {
        SCOPED_TRACE(Escape(pszFormat));
        const uint64_t aSlots[] = {MuFormatTables::Slot(args)...};
        const std::string key =
            MuDifferential::FormatKey(pszFormat, aSlots, sizeof aSlots / sizeof aSlots[0]);
        if (MuTestWineCrashes("Format", key)) return;
        Probe str(W(u"old"));
        const DWORD dwCapacity = str.dwCapacity;
        SetLastError(kUntouched);
        const int nResult = str.Format(W(pszFormat), args...);
        const DWORD dwError = GetLastError();
        const std::u16string expected = pszExpected ? pszExpected : u"old";
        const bool bSame =
            nResult == (pszExpected ? 1 : 0) && dwError == (pszExpected ? 0u : 87u) && Text(str) == expected;
        const std::string windowsText = ListForm(pszExpected);
        if (!bSame && MuTestWineDiffers("Format", key, "", &windowsText)) return;
        EXPECT_EQ(nResult, pszExpected ? 1 : 0);
        EXPECT_EQ(dwError, pszExpected ? 0u : 87u);
        EXPECT_EQ(Text(str), expected);
        if (!pszExpected) {
            EXPECT_EQ(str.dwCapacity, dwCapacity);
        }
        EXPECT_TRUE(HoldsInvariants(str));
    }
};

// ---------------------------------------------------------------------------
// The operations

TEST(Format, ReplacesTheTextAndKeepsTheCapacityWhenItFits) {
    Probe str;
    SetLastError(kUntouched);
    EXPECT_EQ(str.Format(W(u"%d"), 123), 1);
    EXPECT_EQ(GetLastError(), 0u);
    EXPECT_EQ(Text(str), u"123");
    EXPECT_EQ(str.dwCapacity, 4u);
    EXPECT_TRUE(HoldsInvariants(str));
}

TEST(Format, GrowsToTheMeasurePlusTheTerminator) {
    struct Case {
        const char16_t *pszBefore;
        int nValue;
        const char16_t *pszAfter;
        DWORD dwCapacity;
    } const cases[] = {
        {u"", 1234, u"1234", 8},     // exactly the capacity: no room for the terminator
        {u"abcdefg", 12, u"12", 8},  // shorter than before: never shrinks
        {u"", 1234567, u"1234567", 8},
        {u"", 12345678, u"12345678", 16},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.nValue);
        Probe str(W(c.pszBefore));
        EXPECT_EQ(str.Format(W(u"%d"), c.nValue), 1);
        EXPECT_EQ(Text(str), c.pszAfter);
        EXPECT_EQ(str.dwCapacity, c.dwCapacity);
        EXPECT_TRUE(HoldsInvariants(str));
    }
}

TEST(Format, EmptyFormatEmptiesTheText) {
    Probe str(W(u"abcdef"));
    SetLastError(kUntouched);
    EXPECT_EQ(str.Format(W(u""), 0), 1);
    EXPECT_EQ(GetLastError(), 0u);
    EXPECT_EQ(Text(str), u"");
    EXPECT_EQ(str.dwCapacity, 8u);
    EXPECT_TRUE(HoldsInvariants(str));
}

TEST(AppendFormat, ExtendsTheTextAndGrowsOnlyWhenNeeded) {
    struct Case {
        int nValue;
        const char16_t *pszAfter;
        DWORD dwCapacity;
    } const cases[] = {
        {5, u"ab5", 4},
        {12, u"ab12", 8},  // the new length equals the old capacity
        {-123456, u"ab-123456", 16},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.nValue);
        Probe str(W(u"ab"));
        SetLastError(kUntouched);
        EXPECT_EQ(str.AppendFormat(W(u"%d"), c.nValue), 1);
        EXPECT_EQ(GetLastError(), 0u);
        EXPECT_EQ(Text(str), c.pszAfter);
        EXPECT_EQ(str.dwCapacity, c.dwCapacity);
        EXPECT_TRUE(HoldsInvariants(str));
    }
}

TEST(AppendFormat, EmptyFormatLeavesTheText) {
    Probe str(W(u"ab"));
    SetLastError(kUntouched);
    EXPECT_EQ(str.AppendFormat(W(u""), 0), 1);
    EXPECT_EQ(GetLastError(), 0u);
    EXPECT_EQ(Text(str), u"ab");
    EXPECT_EQ(str.dwCapacity, 4u);
}

TEST(AppendFormat, GoesAtTheLengthBehindAStoredZero) {
    Probe str(W(u"abc"));
    str.SetAt(0, 1);
    EXPECT_EQ(str.AppendFormat(W(u"%s"), W(u"xy")), 1);
    EXPECT_EQ(Text(str), std::u16string(u"a\0cxy", 5));
    EXPECT_TRUE(HoldsInvariants(str));
}

int CallFormatV(CMuString &str, const unsigned short *pszFormat, ...) {
    va_list listArguments;
    va_start(listArguments, pszFormat);
    const int nResult = str.FormatV(pszFormat, listArguments);
    va_end(listArguments);
    return nResult;
}

int CallAppendFormatV(CMuString &str, const unsigned short *pszFormat, ...) {
    va_list listArguments;
    va_start(listArguments, pszFormat);
    const int nResult = str.AppendFormatV(pszFormat, listArguments);
    va_end(listArguments);
    return nResult;
}

TEST(FormatV, SameTextAsFormatOverTheSameValues) {
    Probe strDirect, strList;
    EXPECT_EQ(strDirect.Format(W(u"%s=%d (%.2f) %c"), W(u"x"), -7, 2.5, u'!'), 1);
    EXPECT_EQ(CallFormatV(strList, W(u"%s=%d (%.2f) %c"), W(u"x"), -7, 2.5, u'!'), 1);
    EXPECT_EQ(Text(strDirect), u"x=-7 (2.50) !");
    EXPECT_EQ(Text(strList), Text(strDirect));
    EXPECT_EQ(strList.dwCapacity, strDirect.dwCapacity);
}

// Outputs longer than any first attempt read the list twice: each reading
// must start at the list's own beginning.
TEST(FormatV, LongOutputReadsEveryValueTwiceFromTheStart) {
    const std::u16string strLong(600, u'w');
    std::u16string strExpected = u"1:" + strLong + u":2.5:" + strLong + u":-3";
    for (bool bAppend : {false, true}) {
        SCOPED_TRACE(bAppend ? "AppendFormatV" : "FormatV");
        Probe str(W(u"ab"));
        const unsigned short *pszFormat = W(u"%d:%s:%g:%s:%lld");
        const int nResult =
            bAppend ? CallAppendFormatV(str, pszFormat, 1, W(strLong.c_str()), 2.5, W(strLong.c_str()), -3LL)
                    : CallFormatV(str, pszFormat, 1, W(strLong.c_str()), 2.5, W(strLong.c_str()), -3LL);
        EXPECT_EQ(nResult, 1);
        EXPECT_EQ(Text(str), (bAppend ? u"ab" : u"") + strExpected);
        EXPECT_EQ(str.dwCapacity, 2048u);
        EXPECT_TRUE(HoldsInvariants(str));
    }
}

TEST(Format, ExhaustedHeapLeavesTheObjectUnchanged) {
    const std::u16string strLong(300, u'z');
    for (int nVariant = 0; nVariant < 4; ++nVariant) {
        SCOPED_TRACE(nVariant);
        Probe str(W(u"abc"));
        const unsigned short *pBefore = str.pszBuffer;
        MuTestFailAllocation(1);
        SetLastError(kUntouched);
        int nResult;
        switch (nVariant) {
            case 0:
                nResult = str.Format(W(u"%d"), 12345);
                break;
            case 1:
                nResult = str.AppendFormat(W(u"%d"), 12);
                break;
            case 2:
                nResult = str.Format(W(u"%s"), W(strLong.c_str()));
                break;
            default:
                nResult = str.AppendFormat(W(u"%s"), W(strLong.c_str()));
                break;
        }
        MuTestFailAllocation(0);
        EXPECT_EQ(nResult, 0);
        EXPECT_EQ(GetLastError(), 14u);
        EXPECT_EQ(Text(str), u"abc");
        EXPECT_EQ(str.dwCapacity, 4u);
        EXPECT_EQ(str.pszBuffer, pBefore);
    }
}

TEST(Format, ObjectWithoutBufferFailsAsExhaustedHeap) {
    MuTestFailAllocation(1);
    Probe str;
    MuTestFailAllocation(0);
    ASSERT_EQ(str.pszBuffer, nullptr);
    EXPECT_EQ(str.Format(W(u"%d"), 1), 0);
    EXPECT_EQ(GetLastError(), 14u);
    EXPECT_EQ(str.AppendFormat(W(u""), 0), 0);
    EXPECT_EQ(GetLastError(), 14u);
    EXPECT_EQ(str.pszBuffer, nullptr);
    EXPECT_EQ(str.GetLength(), 0u);
}

TEST(Format, NullFormatIsRejected) {
    for (bool bAppend : {false, true}) {
        Probe str(W(u"abc"));
        SetLastError(kUntouched);
        const unsigned short *pszNull = nullptr;
        EXPECT_EQ(bAppend ? str.AppendFormat(pszNull, 1) : str.Format(pszNull, 1), 0);
        EXPECT_EQ(GetLastError(), 87u);
        EXPECT_EQ(Text(str), u"abc");
        EXPECT_EQ(str.dwCapacity, 4u);
    }
}

TEST(AppendFormat, RejectedFormatLeavesTheText) {
    Probe str(W(u"abc"));
    SetLastError(kUntouched);
    EXPECT_EQ(str.AppendFormat(W(u"%d %q"), 1), 0);
    EXPECT_EQ(GetLastError(), 87u);
    EXPECT_EQ(Text(str), u"abc");
    EXPECT_TRUE(HoldsInvariants(str));
}

// A length near the 32-bit limit, forged through the protected field: the
// sum of length and measure must be refused before anything is written.
TEST(AppendFormat, LengthPlusMeasureBeyondTheLimitFailsAsExhaustedHeap) {
    Probe str(W(u"abc"));
    const DWORD dwLengths[] = {0x7FFFFFFE, 0x7FFFFFFF, 0xFFFFFFFE};
    for (DWORD dwLength : dwLengths) {
        SCOPED_TRACE(dwLength);
        str.dwLength = dwLength;
        SetLastError(kUntouched);
        EXPECT_EQ(str.AppendFormat(W(u"%d"), 12), 0);
        EXPECT_EQ(GetLastError(), 14u);
        EXPECT_EQ(str.dwLength, dwLength);
        EXPECT_EQ(str.dwCapacity, 4u);
    }
    str.dwLength = 3;
    EXPECT_EQ(Text(str), u"abc");
}

// Widths this large make the measure reach 2^31 - 1 units (a request the
// heap is made to refuse here) or go beyond what an int count holds. Under
// wine, where the list of known wine differences names the format, the
// measure refuses it (87) instead.
TEST(Format, MeasuresAtTheLimitFailCleanly) {
    Probe str(W(u"abc"));
    MuTestFailAllocation(1);
    SetLastError(kUntouched);
    EXPECT_EQ(str.Format(W(u"%2147483647d"), 1), 0);
    MuTestFailAllocation(0);
    if (GetLastError() != 14u && !MuTestWineDiffers("Format", "%2147483647d")) {
        ADD_FAILURE() << "last-error " << GetLastError();
    }
    EXPECT_EQ(Text(str), u"abc");

    SetLastError(kUntouched);
    EXPECT_EQ(str.Format(W(u"%2147483647d%2147483647d"), 1, 2), 0);
    if (GetLastError() != 14u && !MuTestWineDiffers("Format", "%2147483647d%2147483647d")) {
        ADD_FAILURE() << "last-error " << GetLastError();
    }
    EXPECT_EQ(str.AppendFormat(W(u"%*s"), 0x7FFFFFFF, W(u"x")), 0);
    EXPECT_EQ(GetLastError(), 14u);
    EXPECT_EQ(Text(str), u"abc");
    EXPECT_EQ(str.dwCapacity, 4u);
}

TEST(Format, CountsEveryDirectiveIn16BitUnits) {
    // A surrogate pair is two units, a zero character one.
    Probe str;
    EXPECT_EQ(str.Format(W(u"%s|%c|%C"), W(u"\U0001F600"), 0, 'x'), 1);
    EXPECT_EQ(Text(str), std::u16string(u"\U0001F600|\0|x", 6));
    EXPECT_EQ(str.GetLength(), 6u);
    EXPECT_TRUE(HoldsInvariants(str));
}

// ---------------------------------------------------------------------------
// The directive language

TEST(FormatDirectives, Parsing) { MuFormatTables::Parsing(RunRow()); }

TEST(FormatDirectives, Integers) { MuFormatTables::Integers(RunRow()); }

TEST(FormatDirectives, TextAndCharacters) { MuFormatTables::TextAndCharacters(RunRow()); }

TEST(FormatDirectives, FloatingPoint) { MuFormatTables::FloatingPoint(RunRow()); }

TEST(FormatDirectives, AppendFormatSpeaksTheSameLanguage) {
    Probe str(W(u"x="));
    EXPECT_EQ(str.AppendFormat(W(u"%+.2e;%-4s;%#x;%C"), 12345.678, W(u"ab"), 255u, 'z'), 1);
    EXPECT_EQ(Text(str), u"x=+1.23e+04;ab  ;0xff;z");
    EXPECT_EQ(str.AppendFormat(W(u"%q"), 1), 0);
    EXPECT_EQ(GetLastError(), 87u);
    EXPECT_EQ(Text(str), u"x=+1.23e+04;ab  ;0xff;z");
    EXPECT_TRUE(HoldsInvariants(str));
}

}  // namespace
