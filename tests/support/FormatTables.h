// The tables of the directive language: each row a format, Windows' output
// (kRejected: the format is rejected) and the arguments it is called with.
// FormattingTest runs them through CMuString::Format on every platform; the
// rules check (tests/differential) runs them through the format engine and
// the C runtime side by side. Under wine, the rows whose format the list of
// known wine differences names are left out of the first and compared, with
// the list deciding, in the second.
#ifndef MU_FORMAT_TABLES_H
#define MU_FORMAT_TABLES_H

#include <stdint.h>
#include <string.h>

#include <type_traits>

namespace MuFormatTables {

const char16_t *const kRejected = nullptr;

inline double Bits(uint64_t ullBits) {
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
inline const char kAnsiText[] = "ansi";
inline const char16_t kWideText[] = u"wide";
inline const CountedString kAnsiString = {4, 5, kAnsiText};
inline const CountedString kUnicodeString = {8, 10, kWideText};
inline const CountedString kNoBuffer = {0, 0, nullptr};

// An argument as the Windows x64 convention passes it to a variadic
// function: one 64-bit slot, integers widened as their type says, floating
// point as a double's bits.
template <typename T>
uint64_t Slot(T value) {
    if constexpr (std::is_floating_point_v<T>) {
        const double d = value;
        uint64_t ullBits;
        memcpy(&ullBits, &d, sizeof ullBits);
        return ullBits;
    } else if constexpr (std::is_null_pointer_v<T>) {
        return 0;
    } else if constexpr (std::is_pointer_v<T>) {
        return reinterpret_cast<uintptr_t>(value);
    } else if constexpr (std::is_signed_v<T>) {
        return static_cast<uint64_t>(static_cast<int64_t>(value));
    } else {
        return static_cast<uint64_t>(value);
    }
}

// Each table calls row(format, output, arguments...) once per row.
template <typename Row>
void Parsing(Row &&row) {
    row(u"100%% sure", u"100% sure", 0);
    row(u"[%5d|%-5d|%05d]", u"[   42|42   |00042]", 42, 42, 42);
    row(u"[%*d|%*d]", u"[   7|7   ]", 4, 7, -4, 7);  // a negative '*' width left-aligns
    row(u"[%-*d]", u"[7   ]", -4, 7);
    row(u"[%.*d|%.*d]", u"[007|7]", 3, 7, -1, 7);  // a negative '*' precision is none
    row(u"[%*.*d]", u"[   007]", 6, 3, 7);
    row(u"[%*5d]", u"[7    ]", -3, 7);  // digits after '*' set the width; the sign still left-aligns
    row(u"[%.d]", u"[]", 0);            // a bare '.' is precision 0
    row(u"[%--5d|%0-5d|%-05d]", u"[1    |1    |1    ]", 1, 1, 1);
    row(u"[%+ d|% +d|% d]", u"[+1|+1| 1]", 1, 1, 1);
    row(u"[%00005d]", u"[00007]", 7);
    row(u"%Fd", u"1.500000d", 1.5);  // F is a type, not a size
    row(u"%dF", u"1F", 1);
    // Out of order, unknown or incomplete: the format is rejected.
    row(u"%5-d", kRejected, 1);
    row(u"%.-5d", kRejected, 1);
    row(u"%ll5d", kRejected, 1);
    row(u"%5*d", kRejected, 1, 2);
    row(u"%.*5d", kRejected, 1, 2);
    row(u"%.5.3d", kRejected, 1);
    row(u"%**d", kRejected, 1, 2, 3);
    row(u"%1$d", kRejected, 1);
    row(u"%'d", kRejected, 1);
    row(u"%-%", kRejected, 0);
    row(u"%5%", kRejected, 0);
    row(u"%Nd", kRejected, 1);
    row(u"%qd", kRejected, 1);
    row(u"%I3d", kRejected, 1);
    row(u"%I16d", kRejected, 1);
    row(u"%b", kRejected, 1);
    row(u"%y", kRejected, 1);
    row(u"%D", kRejected, 1);
    row(u"%U", kRejected, 1);
    row(u"%", kRejected, 0);
    row(u"abc%", kRejected, 0);
    row(u"%-", kRejected, 0);
    row(u"%5", kRejected, 0);
    row(u"%.", kRejected, 0);
    row(u"%l", kRejected, 0);
    row(u"%I64", kRejected, 0);
    row(u"%d %q", kRejected, 1);  // rejected whole, not half-written
    // %n is disabled in the current runtime.
    row(u"%n", kRejected, nullptr);
    row(u"%hn", kRejected, nullptr);
    row(u"%lln", kRejected, nullptr);
    // z, t and I only before an integer type; the others anywhere.
    row(u"%zs", kRejected, u"x");
    row(u"%tf", kRejected, 1.0);
    row(u"%Ic", kRejected, 65);
    row(u"%zp", kRejected, nullptr);
    row(u"%zhu", kRejected, 1);
    row(u"%Izu", kRejected, 1);
    // Width or precision beyond 2^31 - 1.
    row(u"%2147483648d", kRejected, 1);
    row(u"%.99999999999d", kRejected, 1);
}

template <typename Row>
void Integers(Row &&row) {
    row(u"%d|%i|%u", u"-2147483648|-1|4294967295", -2147483647 - 1, -1, -1);
    row(u"%o|%x|%X", u"37777777777|abcdef|ABCDEF", -1, 0xABCDEF, 0xABCDEF);
    // Sizes: 32 bits is int, long, L, w and I32; 64 bits is ll, j, z,
    // t, I and I64; LLP64, so %ld reads 32 bits.
    row(u"%hd|%hu|%hx", u"4464|65535|2345", 70000, -1, 0x12345);
    row(u"%ld|%lu|%lx", u"5|5|5", 0xFFFFFFFF00000005ULL, 0xFFFFFFFF00000005ULL, 0xFFFFFFFF00000005ULL);
    row(u"%Ld|%wd|%I32d|%Td", u"5|5|5|5", 0x100000005ULL, 0x100000005ULL, 0x100000005ULL, 0x100000005ULL);
    row(u"%lld|%llu", u"-9223372036854775808|18446744073709551615", -9223372036854775807LL - 1, ~0ULL);
    row(u"%I64d|%jd|%zd|%td|%Id", u"-5|-5|-5|-5|-5", -5LL, -5LL, -5LL, -5LL, -5LL);
    row(u"%I64x|%Iu|%zX|%llo",
        u"ffffffffffffffff|18446744073709551615|FFFFFFFFFFFFFFFF|1777777777777777777777", ~0ULL, ~0ULL, ~0ULL,
        ~0ULL);
    // hh is char-sized in the current runtime.
    row(u"%hhd|%hhu|%hhx|%hhd", u"44|44|ff|-56", 300, 300, 511, 200);
    // Several prefixes: h and l by which comes last, 64 bits for good.
    row(u"%hlu|%lhu|%jhu|%hI64u|%I64I32u",
        u"4294967295|65535|18446744073709551615|18446744073709551615|18446744073709551615", ~0ULL, ~0ULL,
        ~0ULL, ~0ULL, ~0ULL);
    // Precision, sign and prefix.
    row(u"[%.5d|%8.5d|%-8.5d|%+08d|% 08d]", u"[00042|   00042|00042   |+0000042| 0000042]", 42, 42, 42, 42,
        42);
    row(u"[%+d|% d|%+u|%+x|% o]", u"[+0| 0|5|5|5]", 0, 0, 5, 5, 5);
    row(u"[%.0d|%.0x|%+.0d|% .0d|%5.0d]", u"[||+| |     ]", 0, 0, 0, 0, 0);
    row(u"[%#x|%#X|%#o|%#x|%#o]", u"[0xff|0XFF|010|0|0]", 255, 255, 8, 0, 0);
    row(u"[%#08x|%#-8x|%#.5x|%#.4o|%#.0o]", u"[0x0000ff|0xff    |0x000ff|0010|]", 255, 255, 255, 8, 0);
    row(u"[%.30d]", u"[000000000000000000000000000007]", 7);
    // With a precision, '0' is ignored (documented).
    row(u"[%08.3d|%08.3x|%#08.3x|%05.0d]", u"[     005|     0ff|   0x0ff|     ]", 5, 255, 255, 0);
    // %p: 16 upper-case hex digits whatever the precision; '#' gives 0X.
    row(u"[%p|%20p|%-20p]", u"[0000000000001234|    0000000000001234|0000000000001234    ]", (void *)0x1234,
        (void *)0x1234, (void *)0x1234);
    row(u"[%#p|%+p|%020p|%hp]",
        u"[0X0000000000001234|0000000000001234|    0000000000001234|FFFFFFFFFFFFFFFF]", (void *)0x1234,
        (void *)0x1234, (void *)0x1234, (void *)~0ULL);
    row(u"[%.3p|%.0p]", u"[0000000000001234|0000000000000000]", (void *)0x1234, nullptr);
}

template <typename Row>
void TextAndCharacters(Row &&row) {
    // In the wide functions s/c are 16-bit, S/C narrow; h narrows, l, w
    // and T widen, other prefixes leave the type's own width.
    row(u"%s|%ls|%ws|%Ts|%hs|%S|%hS|%lS|%wS", u"s|ls|ws|Ts|hs|S|hS|lS|wS", u"s", u"ls", u"ws", u"Ts", "hs",
        "S", "hS", u"lS", u"wS");
    row(u"%lls|%js|%I64s|%Ls|%llS|%LS", u"a|b|c|d|e|f", u"a", u"b", u"c", u"d", "e", "f");
    row(u"%hls|%lhs|%whs|%Ths", u"wide|narrow|wide|wide", u"wide", "narrow", u"wide", u"wide");
    row(u"%c|%lc|%wc|%hc|%C|%hC|%lC|%TC", u"a|b|c|d|e|f|g|h", u'a', u'b', u'c', 'd', 'e', 'f', u'g', u'h');
    // A 16-bit character is the argument's low 16 bits, a narrow one its
    // low byte; in the "C" locale each byte is the unit of its value.
    row(u"%c|%C|%hc", u"\u2345|\u00e9|A", 0x12345, 0x1E9, 0x141);
    row(u"%S|%hs", u"\u0080\u00e9\u00ff|a\u007f", "\x80\xe9\xff", "a\x7f");
    // Width, '-', and '0' padding strings and characters with zeros.
    row(u"[%5s|%-5s|%05s|%-05s]", u"[   ab|ab   |000ab|ab   ]", u"ab", u"ab", u"ab", u"ab");
    row(u"[%5c|%-5c|%05c|%5C]", u"[    A|A    |0000A|    B]", u'A', u'A', u'A', 'B');
    row(u"[%+s|% s|%#s|%+c]", u"[ab|ab|ab|A]", u"ab", u"ab", u"ab", u'A');
    row(u"[%*s|%-*s|%3s]", u"[ab  |ab  |abcdef]", -4, u"ab", 4, u"ab", u"abcdef");
    // The precision cuts strings, in units; it does nothing to a character.
    row(u"[%.1s|%.0s|%5.1s|%.*s|%.2S]", u"[a||    a|ab|xy]", u"ab", u"ab", u"ab", -1, u"ab", "xyz");
    row(u"[%.0c|%.3c]", u"[A|B]", u'A', u'B');
    // A null string.
    row(u"[%s|%S|%hs|%.3s|%8ls]", u"[(null)|(null)|(null)|(nu|  (null)]", nullptr, nullptr, nullptr, nullptr,
        nullptr);
    // Counted strings: %Z and %hZ an ANSI_STRING, %lZ and %wZ a
    // UNICODE_STRING; the precision does not cut them.
    row(u"[%Z|%hZ|%lZ|%wZ]", u"[ansi|ansi|wide|wide]", &kAnsiString, &kAnsiString, &kUnicodeString,
        &kUnicodeString);
    row(u"[%6Z|%-6wZ|%.2wZ|%Z|%wZ]", u"[  ansi|wide  |wide|(null)|(null)]", &kAnsiString, &kUnicodeString,
        &kUnicodeString, nullptr, &kNoBuffer);
    row(u"%zZ", kRejected, &kAnsiString);
}

template <typename Row>
void FloatingPoint(Row &&row) {
    row(u"%f|%e|%g|%E|%G", u"1.500000|1.500000e+00|1.5|1.500000E+100|1E-05", 1.5, 1.5, 1.5, 1.5e100, 1e-5);
    // l, L and h change nothing: long double is double on Windows.
    row(u"%lf|%Lf|%hf|%Lg", u"0.250000|0.250000|0.250000|0.25", 0.25, 0.25, 0.25, 0.25);
    // Exact ties go to even; everything else by the exact binary value.
    row(u"%.0f|%.0f|%.0f|%.0f|%.0f", u"0|2|2|-0|4", 0.5, 1.5, 2.5, -0.5, 3.5);
    row(u"%.2f|%.1f|%.2f|%.3f|%.1f", u"0.12|0.2|2.67|1.000|0.1", 0.125, 0.25, 2.675, 1.0005, 0.05);
    row(u"%.0e|%.0e|%.2e|%.2e", u"2e+00|4e+00|9.99e+00|1.00e+01", 2.5, 3.5, 9.995, 9.996);
    // Exact decimal expansions, as long as asked.
    row(u"%.20f", u"0.10000000000000000555", 0.1);
    row(u"%.60f", u"0.100000000000000005551115123125782702118158340454101562500000", 0.1);
    row(u"%.30e", u"1.000000000000000055511151231258e-01", 0.1);
    row(u"%.0f|%.17g|%.17g", u"99999999999999991611392|0.10000000000000001|9.9999999999999992e+22", 1e23, 0.1,
        1e23);
    row(u"%f",
        u"10000000000000000525047602552044202487044685811081591549158541155118024579889081957863713750804478"
        u"64043704443"
        u"83288387817694252323536043057564479218478670698284838720092657580373783023379478809005936895323497"
        u"07999450811"
        u"19038967640880074652742780142494579258788820056842838115669472196386865459400540160.000000",
        1e300);
    row(u"%.3f|%.3e|%g", u"0.000|4.941e-324|4.94066e-324", 5e-324, 5e-324, 5e-324);
    row(u"%.40e", u"4.9406564584124654417656879286822137236506e-324", 5e-324);
    // Exponents have at least two digits.
    row(u"%e|%e|%E|%e", u"1.000000e+100|1.500000e-100|1.000000E+308|1.000000e-300", 1e100, 1.5e-100, 1e308,
        1e-300);
    row(u"%.0e|%#.0e|%e|%e", u"0e+00|0.e+00|-0.000000e+00|1.000000e+23", 0.0, 0.0, -0.0,
        9.9999999999999999e22);
    // %g: precision as significant digits, trailing zeros dropped
    // unless '#', %e style below 1e-4 and from 10^precision.
    row(u"%g|%g|%g|%g|%g|%g", u"100000|1e+06|0.0001|1e-05|1.23457e+08|0", 100000.0, 1000000.0, 0.0001,
        0.00001, 123456789.0, 0.0);
    row(u"%#g|%#g|%#.3g|%.0g|%#.0g", u"1.00000|100000.|1.00|2e+01|2.e+01", 1.0, 100000.0, 1.0, 15.0, 15.0);
    row(u"%.3g|%.3g|%.3g|%.10g", u"1e+03|1e+04|0.001|3.141592654", 999.5, 9995.0, 0.00099951,
        3.14159265358979);
    // Flags and padding.
    row(u"[%010.3f|%-10.3f|%+.3f|% .3f|%+010.3f]", u"[000003.142|3.142     |+3.142| 3.142|-00003.142]",
        3.14159, 3.14159, 3.14159, 3.14159, -3.14159);
    row(u"[%10.3e|%010.3e|%-+12.3e]", u"[ 3.142e+04|-3.142e+04|+3.142e+04  ]", 31415.9, -31415.9, 31415.9);
    row(u"[%#.0f|%.0f|%#.0e]", u"[2.|2|2.e+00]", 2.0, 2.0, 2.0);
    row(u"[%5.1f|%-8.2e|%08.2g]", u"[ -0.0|1.00e+00|-001e-10]", -0.0, 1.0, -1e-10);
    // Infinities and NaNs: padded with spaces even with '0'; precision
    // ignored; upper case for E F G A.
    row(u"[%05f|%-05f|%+05f|% f|%05F]", u"[  inf|inf  | +inf| inf| -INF]", Bits(0x7FF0000000000000),
        Bits(0x7FF0000000000000), Bits(0x7FF0000000000000), Bits(0x7FF0000000000000),
        Bits(0xFFF0000000000000));
    row(u"[%e|%G|%.1f|%a|%A]", u"[nan|NAN|-nan(ind)|-nan(ind)|INF]", Bits(0x7FF8000000000000),
        Bits(0x7FF8000000000000), Bits(0xFFF8000000000000), Bits(0xFFF8000000000000),
        Bits(0x7FF0000000000000));
    row(u"[%10.1f|%+f]", u"[ -nan(ind)|+nan]", Bits(0xFFF8000000000000), Bits(0x7FF8000000000000));
    // Signalling NaNs, and the negative NaN with a payload, which is not
    // the indefinite one.
    row(u"[%f|%F|%f|%f]", u"[nan(snan)|NAN(SNAN)|-nan(snan)|-nan]", Bits(0x7FF0000000000001),
        Bits(0x7FF4000000000000), Bits(0xFFF0000000000001), Bits(0xFFF8000000000001));
    // %a: 13 hex digits by default, none dropped; rounding halves to
    // even into the leading digit; subnormals as 0x0.
    row(u"%a|%A|%a|%a",
        u"0x1.0000000000000p+0|-0X1.8000000000000P+0|0x1.999999999999ap-4|0x1.7e43c8800759cp+996", 1.0, -1.5,
        0.1, 1e300);
    row(u"%a|%a|%a|%.3a", u"0x0.0000000000000p+0|-0x0.0000000000000p+0|0x0.fffffffffffffp-1022|0x0.000p-1022",
        0.0, -0.0, Bits(0x000FFFFFFFFFFFFF), 5e-324);
    row(u"%.0a|%.0a|%#.0a|%.1a|%.1a|%.1a|%.2a", u"0x2p+0|0x1p+1|0x2.p+0|0x1.0p+0|0x1.2p+0|0x2.0p+0|0x2.00p+0",
        1.5, 2.5, 1.5, 1.03125, 1.09375, 1.96875, 1.998046875);
    row(u"%.20a|%.1a", u"0x1.80000000000000000000p+0|0x1.0p-1022", 1.5, Bits(0x000FFFFFFFFFFFFF));
    row(u"[%025a|%+025a|%25a|% a|%12.2a]",
        u"[0x000001.8000000000000p+0|-0x00001.8000000000000p+0|    -0x1.8000000000000p+0| "
        u"0x1.8000000000000p+0|   0x1.80p+0]",
        1.5, -1.5, -1.5, 1.5, 1.5);
    row(u"[%-25a|%-12.0a]", u"[0x1.0000000000000p+0     |-0x2p+0     ]", 1.0, -1.5);
    // A negative '*' precision is none, as for the other types.
    row(u"[%.*f|%.*e|%.*g]", u"[2.500000|2.500000e+00|2.5]", -1, 2.5, -2, 2.5, -3, 2.5);
}

template <typename Row>
void AllTables(Row &&row) {
    Parsing(row);
    Integers(row);
    TextAndCharacters(row);
    FloatingPoint(row);
}

}  // namespace MuFormatTables

#endif  // MU_FORMAT_TABLES_H
