// Format's arguments as a Microsoft-built caller passes them (the x64
// convention: the first four slots in registers, doubles in both an integer
// and a vector register, the rest on the stack, each in 64 bits): integers
// of every size that the directives read, doubles, 16-bit and narrow text,
// and characters, alone, mixed at every position, and through a va_list
// that the caller starts.
#include <CMuString.h>
#include <limits.h>
#include <stdarg.h>

#include "Check.h"

namespace {

struct Case {
    const char *pszWhat;
    int (*pfnFormat)(CMuString &str);
    const char16_t *pszExpected;
};

const Case kCases[] = {
    // Integers of each size, at their limits and wrapped as the size says.
    {"%hd %hu", [](CMuString &s) { return s.Format(u"%hd %hu", 70000, short(-1)); }, u"4464 65535"},
    {"%d %i", [](CMuString &s) { return s.Format(u"%d %i", INT_MIN, INT_MAX); }, u"-2147483648 2147483647"},
    {"%u %x %X %o", [](CMuString &s) { return s.Format(u"%u %x %X %o", 4294967295u, 0xBEEFu, 0xBEEFu, 8u); },
     u"4294967295 beef BEEF 10"},
    {"%ld %lu", [](CMuString &s) { return s.Format(u"%ld %lu", long(-1), 0xFFFFFFFFul); }, u"-1 4294967295"},
    {"%lld %llu", [](CMuString &s) { return s.Format(u"%lld %llu", LLONG_MIN, ULLONG_MAX); },
     u"-9223372036854775808 18446744073709551615"},
    {"%I64d %I64x %I32d",
     [](CMuString &s) { return s.Format(u"%I64d %I64x %I32d", -5LL, 0x123456789ABCDEF0ull, -7); },
     u"-5 123456789abcdef0 -7"},
    {"%zu %Id %td %jd",
     [](CMuString &s) { return s.Format(u"%zu %Id %td %jd", size_t(-1), ptrdiff_t(-2), ptrdiff_t(3), -4LL); },
     u"18446744073709551615 -2 3 -4"},
    // Doubles: in the first slots, which go in registers, and beyond.
    {"%f", [](CMuString &s) { return s.Format(u"%f", 3.25); }, u"3.250000"},
    {"%.1f %.0f", [](CMuString &s) { return s.Format(u"%.1f %.0f", 3.25, 2.5); }, u"3.2 2"},
    {"%e %g %E", [](CMuString &s) { return s.Format(u"%e %g %E", 1e300, 0.0001, -1.5e-10); },
     u"1.000000e+300 0.0001 -1.500000E-10"},
    {"%.20f", [](CMuString &s) { return s.Format(u"%.20f", 0.1); }, u"0.10000000000000000555"},
    {"%Lf %lf", [](CMuString &s) { return s.Format(u"%Lf %lf", 0.25, 0.5); }, u"0.250000 0.500000"},
    // Text, 16-bit and narrow, and characters.
    {"%s %ls %ws", [](CMuString &s) { return s.Format(u"%s %ls %ws", u"wide", u"l", u"w"); }, u"wide l w"},
    {"%S %hs", [](CMuString &s) { return s.Format(u"%S %hs", "narrow", "h"); }, u"narrow h"},
    {"%c %lc %C %hc", [](CMuString &s) { return s.Format(u"%c %lc %C %hc", u'\u00e9', u'z', 'N', 'h'); },
     u"\u00e9 z N h"},
    {"%c of a unit above 255", [](CMuString &s) { return s.Format(u"%c", 0x263A); }, u"\u263A"},
    {"%-6s|%6.2s", [](CMuString &s) { return s.Format(u"%-6s|%6.2s", u"ab", u"xyz"); }, u"ab    |    xy"},
    // Every kind at once, so that each lands in another slot.
    {"mixed",
     [](CMuString &s) {
         return s.Format(u"%d %s %f %c %lld %S %hd %g %u %x %.2f %s", 1, u"two", 3.5, u'4', 5LL, "six",
                         short(7), 8.25, 9u, 10u, 11.125, u"twelve");
     },
     u"1 two 3.500000 4 5 six 7 8.25 9 a 11.12 twelve"},
    {"doubles in all the first slots",
     [](CMuString &s) { return s.Format(u"%g %g %g %g %g %g", 1.5, 2.5, 3.5, 4.5, 5.5, 6.5); },
     u"1.5 2.5 3.5 4.5 5.5 6.5"},
    {"a 64-bit integer behind a double",
     [](CMuString &s) { return s.Format(u"%f|%lld|%f", 0.5, -1LL, 0.75); }, u"0.500000|-1|0.750000"},
    // Wide literals: wchar_t has 16 bits here.
    {"L\"...\" format", [](CMuString &s) { return s.Format(L"%s=%d", L"n", 42); }, u"n=42"},
    {"AppendFormat", [](CMuString &s) { return s.AppendFormat(u"+%d%s", 5, u"!"); }, u"old+5!"},
};

// FormatV and AppendFormatV with an argument list that this caller starts.
int FormatThroughList(CMuString &str, bool bAppend, const char16_t *pszFormat, ...) {
    va_list list;
    va_start(list, pszFormat);
    const int nResult = bAppend ? str.AppendFormatV(pszFormat, list) : str.FormatV(pszFormat, list);
    va_end(list);
    return nResult;
}

}  // namespace

int main() {
    for (const Case &c : kCases) {
        CMuString str(u"old");
        SetLastError(0xC0FFEE);
        printf("-- %s\n", c.pszWhat);
        MU_CHECK_EQUAL(c.pfnFormat(str), 1);
        MU_CHECK_EQUAL(GetLastError(), 0);
        MU_CHECK_TEXT(str, c.pszExpected);
    }

    CMuString str(u"old");
    MU_CHECK_EQUAL(FormatThroughList(str, false, u"%s %d %f %lld %c", u"list", 1, 2.5, -3LL, u'x'), 1);
    MU_CHECK_TEXT(str, u"list 1 2.500000 -3 x");
    MU_CHECK_EQUAL(FormatThroughList(str, true, u"|%S|%hd|%e", "n", short(-4), 0.5), 1);
    MU_CHECK_TEXT(str, u"list 1 2.500000 -3 x|n|-4|5.000000e-01");

    // A rejected format leaves the object and says 87, as everywhere.
    SetLastError(0);
    int n = 0;
    MU_CHECK_EQUAL(str.Format(u"%d%n", 5, &n), 0);
    MU_CHECK_EQUAL(GetLastError(), ERROR_INVALID_PARAMETER);
    MU_CHECK_TEXT(str, u"list 1 2.500000 -3 x|n|-4|5.000000e-01");
    return MuCheck::Summary();
}
