// Format, FormatV, AppendFormat and AppendFormatV, and the directive
// language of the Windows C runtime that they speak. Every table runs on
// Linux (the library's own engine) and on Windows under wine (the Universal
// C runtime) with one expectation; rows marked with a wine difference carry
// the Windows answer and are skipped under wine.
#include <stdarg.h>
#include <string.h>

#include <string>

#include "MuTestSupport.h"

namespace {

const DWORD kUntouched = 0xC0FFEE;

// A row: the format as text, a call that formats with it into a string, the
// text expected (null: the format is rejected) and, where wine's ucrtbase
// is known to answer otherwise, what differs.
typedef int (*FormatCall)(CMuString &str);
struct DirectiveCase {
    const char16_t *pszFormat;
    FormatCall pfnFormat;
    const char16_t *pszExpected;
    const char *pszWineDiffers = nullptr;
};

// FORMAT("%5d", 42) gives the format's text and a call of Format with it.
// Formats without a directive take a dummy argument.
#define FORMAT(fmt, ...) u"" fmt, [](CMuString &str) { return str.Format(W(u"" fmt), __VA_ARGS__); }

const char16_t *const kRejected = nullptr;

double Bits(uint64_t ullBits) {
    double d;
    memcpy(&d, &ullBits, sizeof(d));
    return d;
}

// Windows' counted strings for %Z: lengths in bytes.
struct CountedString {
    unsigned short usLength;
    unsigned short usMaximumLength;
    const void *pBuffer;
};
const char kAnsiText[] = "ansi";
const char16_t kWideText[] = u"wide";
const CountedString kAnsiString = {4, 5, kAnsiText};
const CountedString kUnicodeString = {8, 10, kWideText};
const CountedString kNoBuffer = {0, 0, nullptr};

void RunTable(const DirectiveCase *pCases, size_t cCases) {
    const bool bUnderWine = MuTestRunsUnderWine();
    for (size_t i = 0; i < cCases; ++i) {
        const DirectiveCase &c = pCases[i];
        SCOPED_TRACE(Escape(c.pszFormat));
        if (c.pszWineDiffers && bUnderWine) continue;
        Probe str(W(u"old"));
        const DWORD dwCapacity = str.dwCapacity;
        SetLastError(kUntouched);
        const int nResult = c.pfnFormat(str);
        if (c.pszExpected) {
            EXPECT_EQ(nResult, 1);
            EXPECT_EQ(GetLastError(), 0u);
            EXPECT_EQ(Text(str), c.pszExpected);
        } else {
            // Rejected: 87, and the object exactly as it was.
            EXPECT_EQ(nResult, 0);
            EXPECT_EQ(GetLastError(), 87u);
            EXPECT_EQ(Text(str), u"old");
            EXPECT_EQ(str.dwCapacity, dwCapacity);
        }
        EXPECT_TRUE(HoldsInvariants(str));
    }
}

template <size_t N>
void RunTable(const DirectiveCase (&cases)[N]) {
    RunTable(cases, N);
}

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
// heap is made to refuse here) or go beyond what an int count holds.
TEST(Format, MeasuresAtTheLimitFailCleanly) {
    if (MuTestRunsUnderWine()) GTEST_SKIP() << "wine's ucrtbase overruns its buffers on widths this large";
    Probe str(W(u"abc"));
    MuTestFailAllocation(1);
    SetLastError(kUntouched);
    EXPECT_EQ(str.Format(W(u"%2147483647d"), 1), 0);
    MuTestFailAllocation(0);
    EXPECT_EQ(GetLastError(), 14u);
    EXPECT_EQ(Text(str), u"abc");

    SetLastError(kUntouched);
    EXPECT_EQ(str.Format(W(u"%2147483647d%2147483647d"), 1, 2), 0);
    EXPECT_EQ(GetLastError(), 14u);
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

TEST(FormatDirectives, Parsing) {
    const DirectiveCase cases[] = {
        {FORMAT("100%% sure", 0), u"100% sure"},
        {FORMAT("[%5d|%-5d|%05d]", 42, 42, 42), u"[   42|42   |00042]"},
        {FORMAT("[%*d|%*d]", 4, 7, -4, 7), u"[   7|7   ]"},  // a negative '*' width left-aligns
        {FORMAT("[%-*d]", -4, 7), u"[7   ]"},
        {FORMAT("[%.*d|%.*d]", 3, 7, -1, 7), u"[007|7]"},  // a negative '*' precision is none
        {FORMAT("[%*.*d]", 6, 3, 7), u"[   007]"},
        {FORMAT("[%*5d]", -3, 7), u"[7    ]"},  // digits after '*' set the width; the sign still left-aligns
        {FORMAT("[%.d]", 0), u"[]"},            // a bare '.' is precision 0
        {FORMAT("[%--5d|%0-5d|%-05d]", 1, 1, 1), u"[1    |1    |1    ]"},
        {FORMAT("[%+ d|% +d|% d]", 1, 1, 1), u"[+1|+1| 1]"},
        {FORMAT("[%00005d]", 7), u"[00007]"},
        {FORMAT("%Fd", 1.5), u"1.500000d"},  // F is a type, not a size
        {FORMAT("%dF", 1), u"1F"},
        // Out of order, unknown or incomplete: the format is rejected.
        {FORMAT("%5-d", 1), kRejected},
        {FORMAT("%.-5d", 1), kRejected},
        {FORMAT("%ll5d", 1), kRejected},
        {FORMAT("%5*d", 1, 2), kRejected},
        {FORMAT("%.*5d", 1, 2), kRejected},
        {FORMAT("%.5.3d", 1), kRejected},
        {FORMAT("%**d", 1, 2, 3), kRejected},
        {FORMAT("%1$d", 1), kRejected},
        {FORMAT("%'d", 1), kRejected},
        {FORMAT("%-%", 0), kRejected},
        {FORMAT("%5%", 0), kRejected},
        {FORMAT("%Nd", 1), kRejected},
        {FORMAT("%qd", 1), kRejected},
        {FORMAT("%I3d", 1), kRejected},
        {FORMAT("%I16d", 1), kRejected},
        {FORMAT("%b", 1), kRejected},
        {FORMAT("%y", 1), kRejected},
        {FORMAT("%D", 1), kRejected},
        {FORMAT("%U", 1), kRejected},
        {FORMAT("%", 0), kRejected},
        {FORMAT("abc%", 0), kRejected},
        {FORMAT("%-", 0), kRejected},
        {FORMAT("%5", 0), kRejected},
        {FORMAT("%.", 0), kRejected},
        {FORMAT("%l", 0), kRejected},
        {FORMAT("%I64", 0), kRejected},
        {FORMAT("%d %q", 1), kRejected},  // rejected whole, not half-written
        // %n is disabled in the current runtime.
        {FORMAT("%n", nullptr), kRejected},
        {FORMAT("%hn", nullptr), kRejected},
        {FORMAT("%lln", nullptr), kRejected},
        // z, t and I only before an integer type; the others anywhere.
        {FORMAT("%zs", W(u"x")), kRejected},
        {FORMAT("%tf", 1.0), kRejected},
        {FORMAT("%Ic", 65), kRejected},
        {FORMAT("%zp", nullptr), kRejected},
        {FORMAT("%zhu", 1), kRejected},
        {FORMAT("%Izu", 1), kRejected},
        // Width or precision beyond 2^31 - 1.
        {FORMAT("%2147483648d", 1), kRejected, "wine's ucrtbase accepts it and overruns its buffer"},
        {FORMAT("%.99999999999d", 1), kRejected, "wine's ucrtbase accepts it and overruns its buffer"},
    };
    RunTable(cases);
}

TEST(FormatDirectives, Integers) {
    const DirectiveCase cases[] = {
        {FORMAT("%d|%i|%u", -2147483647 - 1, -1, -1), u"-2147483648|-1|4294967295"},
        {FORMAT("%o|%x|%X", -1, 0xABCDEF, 0xABCDEF), u"37777777777|abcdef|ABCDEF"},
        // Sizes: 32 bits is int, long, L, w and I32; 64 bits is ll, j, z,
        // t, I and I64; LLP64, so %ld reads 32 bits.
        {FORMAT("%hd|%hu|%hx", 70000, -1, 0x12345), u"4464|65535|2345"},
        {FORMAT("%ld|%lu|%lx", 0xFFFFFFFF00000005ULL, 0xFFFFFFFF00000005ULL, 0xFFFFFFFF00000005ULL),
         u"5|5|5"},
        {FORMAT("%Ld|%wd|%I32d|%Td", 0x100000005ULL, 0x100000005ULL, 0x100000005ULL, 0x100000005ULL),
         u"5|5|5|5"},
        {FORMAT("%lld|%llu", -9223372036854775807LL - 1, ~0ULL),
         u"-9223372036854775808|18446744073709551615"},
        {FORMAT("%I64d|%jd|%zd|%td|%Id", -5LL, -5LL, -5LL, -5LL, -5LL), u"-5|-5|-5|-5|-5"},
        {FORMAT("%I64x|%Iu|%zX|%llo", ~0ULL, ~0ULL, ~0ULL, ~0ULL),
         u"ffffffffffffffff|18446744073709551615|FFFFFFFFFFFFFFFF|1777777777777777777777"},
        // hh is char-sized in the current runtime.
        {FORMAT("%hhd|%hhu|%hhx|%hhd", 300, 300, 511, 200), u"44|44|ff|-56", "wine's hh reads a short"},
        // Several prefixes: h and l by which comes last, 64 bits for good.
        {FORMAT("%hlu|%lhu|%jhu|%hI64u|%I64I32u", ~0ULL, ~0ULL, ~0ULL, ~0ULL, ~0ULL),
         u"4294967295|65535|18446744073709551615|18446744073709551615|18446744073709551615"},
        // Precision, sign and prefix.
        {FORMAT("[%.5d|%8.5d|%-8.5d|%+08d|% 08d]", 42, 42, 42, 42, 42),
         u"[00042|   00042|00042   |+0000042| 0000042]"},
        {FORMAT("[%+d|% d|%+u|%+x|% o]", 0, 0, 5, 5, 5), u"[+0| 0|5|5|5]"},
        {FORMAT("[%.0d|%.0x|%+.0d|% .0d|%5.0d]", 0, 0, 0, 0, 0), u"[||+| |     ]"},
        {FORMAT("[%#x|%#X|%#o|%#x|%#o]", 255, 255, 8, 0, 0), u"[0xff|0XFF|010|0|0]"},
        {FORMAT("[%#08x|%#-8x|%#.5x|%#.4o|%#.0o]", 255, 255, 255, 8, 0),
         u"[0x0000ff|0xff    |0x000ff|0010|]"},
        {FORMAT("[%.30d]", 7), u"[000000000000000000000000000007]",
         "wine's ucrtbase crashes on integer precisions near 30"},
        // With a precision, '0' is ignored (documented).
        {FORMAT("[%08.3d|%08.3x|%#08.3x|%05.0d]", 5, 255, 255, 0), u"[     005|     0ff|   0x0ff|     ]",
         "wine zero-pads despite the precision"},
        // %p: 16 upper-case hex digits whatever the precision; '#' gives 0X.
        {FORMAT("[%p|%20p|%-20p]", (void *)0x1234, (void *)0x1234, (void *)0x1234),
         u"[0000000000001234|    0000000000001234|0000000000001234    ]"},
        {FORMAT("[%#p|%+p|%020p|%hp]", (void *)0x1234, (void *)0x1234, (void *)0x1234, (void *)~0ULL),
         u"[0X0000000000001234|0000000000001234|    0000000000001234|FFFFFFFFFFFFFFFF]"},
        {FORMAT("[%.3p|%.0p]", (void *)0x1234, nullptr), u"[0000000000001234|0000000000000000]",
         "wine's %p follows the precision"},
    };
    RunTable(cases);
}

TEST(FormatDirectives, TextAndCharacters) {
    const DirectiveCase cases[] = {
        // In the wide functions s/c are 16-bit, S/C narrow; h narrows, l, w
        // and T widen, other prefixes leave the type's own width.
        {FORMAT("%s|%ls|%ws|%Ts|%hs|%S|%hS|%lS|%wS", W(u"s"), W(u"ls"), W(u"ws"), W(u"Ts"), "hs", "S", "hS",
                W(u"lS"), W(u"wS")),
         u"s|ls|ws|Ts|hs|S|hS|lS|wS"},
        {FORMAT("%lls|%js|%I64s|%Ls|%llS|%LS", W(u"a"), W(u"b"), W(u"c"), W(u"d"), "e", "f"), u"a|b|c|d|e|f"},
        {FORMAT("%hls|%lhs|%whs|%Ths", W(u"wide"), "narrow", W(u"wide"), W(u"wide")),
         u"wide|narrow|wide|wide"},
        {FORMAT("%c|%lc|%wc|%hc|%C|%hC|%lC|%TC", u'a', u'b', u'c', 'd', 'e', 'f', u'g', u'h'),
         u"a|b|c|d|e|f|g|h"},
        // A 16-bit character is the argument's low 16 bits, a narrow one its
        // low byte; in the "C" locale each byte is the unit of its value.
        {FORMAT("%c|%C|%hc", 0x12345, 0x1E9, 0x141), u"\u2345|\u00e9|A"},
        {FORMAT("%S|%hs", "\x80\xe9\xff", "a\x7f"), u"\u0080\u00e9\u00ff|a\u007f"},
        // Width, '-', and '0' padding strings and characters with zeros.
        {FORMAT("[%5s|%-5s|%05s|%-05s]", W(u"ab"), W(u"ab"), W(u"ab"), W(u"ab")),
         u"[   ab|ab   |000ab|ab   ]"},
        {FORMAT("[%5c|%-5c|%05c|%5C]", u'A', u'A', u'A', 'B'), u"[    A|A    |0000A|    B]"},
        {FORMAT("[%+s|% s|%#s|%+c]", W(u"ab"), W(u"ab"), W(u"ab"), u'A'), u"[ab|ab|ab|A]"},
        {FORMAT("[%*s|%-*s|%3s]", -4, W(u"ab"), 4, W(u"ab"), W(u"abcdef")), u"[ab  |ab  |abcdef]"},
        // The precision cuts strings, in units; it does nothing to a character.
        {FORMAT("[%.1s|%.0s|%5.1s|%.*s|%.2S]", W(u"ab"), W(u"ab"), W(u"ab"), -1, W(u"ab"), "xyz"),
         u"[a||    a|ab|xy]"},
        {FORMAT("[%.0c|%.3c]", u'A', u'B'), u"[A|B]", "wine's %.0c writes nothing"},
        // A null string.
        {FORMAT("[%s|%S|%hs|%.3s|%8ls]", nullptr, nullptr, nullptr, nullptr, nullptr),
         u"[(null)|(null)|(null)|(nu|  (null)]"},
        // Counted strings: %Z and %hZ an ANSI_STRING, %lZ and %wZ a
        // UNICODE_STRING; the precision does not cut them.
        {FORMAT("[%Z|%hZ|%lZ|%wZ]", &kAnsiString, &kAnsiString, &kUnicodeString, &kUnicodeString),
         u"[ansi|ansi|wide|wide]", "wine's ucrtbase rejects %Z"},
        {FORMAT("[%6Z|%-6wZ|%.2wZ|%Z|%wZ]", &kAnsiString, &kUnicodeString, &kUnicodeString, nullptr,
                &kNoBuffer),
         u"[  ansi|wide  |wide|(null)|(null)]", "wine's ucrtbase rejects %Z"},
        {FORMAT("%zZ", &kAnsiString), kRejected},
    };
    RunTable(cases);
}

TEST(FormatDirectives, FloatingPoint) {
    const DirectiveCase cases[] = {
        {FORMAT("%f|%e|%g|%E|%G", 1.5, 1.5, 1.5, 1.5e100, 1e-5),
         u"1.500000|1.500000e+00|1.5|1.500000E+100|1E-05"},
        // l, L and h change nothing: long double is double on Windows.
        {FORMAT("%lf|%Lf|%hf|%Lg", 0.25, 0.25, 0.25, 0.25), u"0.250000|0.250000|0.250000|0.25"},
        // Exact ties go to even; everything else by the exact binary value.
        {FORMAT("%.0f|%.0f|%.0f|%.0f|%.0f", 0.5, 1.5, 2.5, -0.5, 3.5), u"0|2|2|-0|4"},
        {FORMAT("%.2f|%.1f|%.2f|%.3f|%.1f", 0.125, 0.25, 2.675, 1.0005, 0.05), u"0.12|0.2|2.67|1.000|0.1"},
        {FORMAT("%.0e|%.0e|%.2e|%.2e", 2.5, 3.5, 9.995, 9.996), u"2e+00|4e+00|9.99e+00|1.00e+01"},
        // Exact decimal expansions, as long as asked.
        {FORMAT("%.20f", 0.1), u"0.10000000000000000555"},
        {FORMAT("%.60f", 0.1), u"0.100000000000000005551115123125782702118158340454101562500000"},
        {FORMAT("%.30e", 0.1), u"1.000000000000000055511151231258e-01"},
        {FORMAT("%.0f|%.17g|%.17g", 1e23, 0.1, 1e23),
         u"99999999999999991611392|0.10000000000000001|9.9999999999999992e+22"},
        {FORMAT("%f", 1e300),
         u"10000000000000000525047602552044202487044685811081591549158541155118024579889081957863713750804478"
         u"64043704443"
         u"83288387817694252323536043057564479218478670698284838720092657580373783023379478809005936895323497"
         u"07999450811"
         u"19038967640880074652742780142494579258788820056842838115669472196386865459400540160.000000"},
        {FORMAT("%.3f|%.3e|%g", 5e-324, 5e-324, 5e-324), u"0.000|4.941e-324|4.94066e-324"},
        {FORMAT("%.40e", 5e-324), u"4.9406564584124654417656879286822137236506e-324"},
        // Exponents have at least two digits.
        {FORMAT("%e|%e|%E|%e", 1e100, 1.5e-100, 1e308, 1e-300),
         u"1.000000e+100|1.500000e-100|1.000000E+308|1.000000e-300"},
        {FORMAT("%.0e|%#.0e|%e|%e", 0.0, 0.0, -0.0, 9.9999999999999999e22),
         u"0e+00|0.e+00|-0.000000e+00|1.000000e+23"},
        // %g: precision as significant digits, trailing zeros dropped
        // unless '#', %e style below 1e-4 and from 10^precision.
        {FORMAT("%g|%g|%g|%g|%g|%g", 100000.0, 1000000.0, 0.0001, 0.00001, 123456789.0, 0.0),
         u"100000|1e+06|0.0001|1e-05|1.23457e+08|0"},
        {FORMAT("%#g|%#g|%#.3g|%.0g|%#.0g", 1.0, 100000.0, 1.0, 15.0, 15.0),
         u"1.00000|100000.|1.00|2e+01|2.e+01"},
        {FORMAT("%.3g|%.3g|%.3g|%.10g", 999.5, 9995.0, 0.00099951, 3.14159265358979),
         u"1e+03|1e+04|0.001|3.141592654"},
        // Flags and padding.
        {FORMAT("[%010.3f|%-10.3f|%+.3f|% .3f|%+010.3f]", 3.14159, 3.14159, 3.14159, 3.14159, -3.14159),
         u"[000003.142|3.142     |+3.142| 3.142|-00003.142]"},
        {FORMAT("[%10.3e|%010.3e|%-+12.3e]", 31415.9, -31415.9, 31415.9),
         u"[ 3.142e+04|-3.142e+04|+3.142e+04  ]"},
        {FORMAT("[%#.0f|%.0f|%#.0e]", 2.0, 2.0, 2.0), u"[2.|2|2.e+00]"},
        {FORMAT("[%5.1f|%-8.2e|%08.2g]", -0.0, 1.0, -1e-10), u"[ -0.0|1.00e+00|-001e-10]"},
        // Infinities and NaNs: padded with spaces even with '0'; precision
        // ignored; upper case for E F G A.
        {FORMAT("[%05f|%-05f|%+05f|% f|%05F]", Bits(0x7FF0000000000000), Bits(0x7FF0000000000000),
                Bits(0x7FF0000000000000), Bits(0x7FF0000000000000), Bits(0xFFF0000000000000)),
         u"[  inf|inf  | +inf| inf| -INF]"},
        {FORMAT("[%e|%G|%.1f|%a|%A]", Bits(0x7FF8000000000000), Bits(0x7FF8000000000000),
                Bits(0xFFF8000000000000), Bits(0xFFF8000000000000), Bits(0x7FF0000000000000)),
         u"[nan|NAN|-nan(ind)|-nan(ind)|INF]"},
        {FORMAT("[%10.1f|%+f]", Bits(0xFFF8000000000000), Bits(0x7FF8000000000000)), u"[ -nan(ind)|+nan]"},
        // Signalling NaNs, and the negative NaN with a payload, which is not
        // the indefinite one.
        {FORMAT("[%f|%F|%f|%f]", Bits(0x7FF0000000000001), Bits(0x7FF4000000000000), Bits(0xFFF0000000000001),
                Bits(0xFFF8000000000001)),
         u"[nan(snan)|NAN(SNAN)|-nan(snan)|-nan]", "wine spells NaNs by their sign only"},
        // %a: 13 hex digits by default, none dropped; rounding halves to
        // even into the leading digit; subnormals as 0x0.
        {FORMAT("%a|%A|%a|%a", 1.0, -1.5, 0.1, 1e300),
         u"0x1.0000000000000p+0|-0X1.8000000000000P+0|0x1.999999999999ap-4|0x1.7e43c8800759cp+996"},
        {FORMAT("%a|%a|%a|%.3a", 0.0, -0.0, Bits(0x000FFFFFFFFFFFFF), 5e-324),
         u"0x0.0000000000000p+0|-0x0.0000000000000p+0|0x0.fffffffffffffp-1022|0x0.000p-1022"},
        {FORMAT("%.0a|%.0a|%#.0a|%.1a|%.1a|%.1a|%.2a", 1.5, 2.5, 1.5, 1.03125, 1.09375, 1.96875, 1.998046875),
         u"0x2p+0|0x1p+1|0x2.p+0|0x1.0p+0|0x1.2p+0|0x2.0p+0|0x2.00p+0"},
        {FORMAT("%.20a|%.1a", 1.5, Bits(0x000FFFFFFFFFFFFF)), u"0x1.80000000000000000000p+0|0x1.0p-1022"},
        {FORMAT("[%025a|%+025a|%25a|% a|%12.2a]", 1.5, -1.5, -1.5, 1.5, 1.5),
         u"[0x000001.8000000000000p+0|-0x00001.8000000000000p+0|    -0x1.8000000000000p+0| "
         u"0x1.8000000000000p+0|   0x1.80p+0]"},
        {FORMAT("[%-25a|%-12.0a]", 1.0, -1.5), u"[0x1.0000000000000p+0     |-0x2p+0     ]",
         "wine pads inside the field, before the exponent"},
        // A negative '*' precision is none, as for the other types.
        {FORMAT("[%.*f|%.*e|%.*g]", -1, 2.5, -2, 2.5, -3, 2.5), u"[2.500000|2.500000e+00|2.5]",
         "wine takes a negative precision for floating point at face value"},
    };
    RunTable(cases);
}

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
