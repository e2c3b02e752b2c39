// format FMT ARG...: every argument converted to what its directive reads,
// and what cannot be converted, or cannot come from a command line, refused.
#include "MupathRun.h"

namespace {

// call: the format as the list of known wine differences names it, where
// the list has it.
MupathCase Formats(std::vector<std::u16string> arguments, const char16_t *pszOut, ListedCall call = {}) {
    // The vector is taken by value, so the insertion leaves the caller's list alone: {"%u", "-1"}
    // becomes {"format", "%u", "-1"}.
    arguments.insert(arguments.begin(), u"format");
    // The newline is added here, so pszOut leaves it out; the empty format, with pszOut empty,
    // therefore expects a lone newline.
    return {arguments, u"", std::u16string(pszOut) + u"\n", u"", 0, call};
}

// A refusal expects no output at all and the code 2, even where an earlier directive had a usable
// value, as in "%d %d" with the single argument 1. pszWhy may be just a fragment of the message.
MupathCase Refuses(std::vector<std::u16string> arguments, const char16_t *pszWhy) {
    arguments.insert(arguments.begin(), u"format");
    return {arguments, u"", u"", pszWhy, 2};
}

// A value is accepted if it fits the directive's width as either signed or unsigned, then read by
// its bits: for 32 bits that is -2147483648 to 4294967295, and %d turns the latter into -1.
// Likewise %hhd shows 200 as 200 - 256 = -56. In %05d the sign counts towards the width, giving
// -0042.
TEST(Format, Integers) {
    ExpectRuns({
        Formats({u"%d|%i|%u", u"42", u"-7", u"+9"}, u"42|-7|9"),
        Formats({u"%x|%#X|%o", u"0xff", u"255", u"8"}, u"ff|0XFF|10"),
        Formats({u"%u", u"-1"}, u"4294967295"),  // a negative number's bit pattern
        Formats({u"%d|%d", u"-2147483648", u"4294967295"}, u"-2147483648|-1"),
        Formats({u"%lld|%I64u", u"-9223372036854775808", u"18446744073709551615"},
                u"-9223372036854775808|18446744073709551615"),
        Formats({u"%zx|%jd", u"0x123456789", u"-1"}, u"123456789|-1"),
        Formats({u"%hd|%hu", u"65535", u"-1"}, u"-1|65535"),
        Formats({u"%hhd|%hhu", u"200", u"-1"}, u"-56|255", {"Format", "%hhd|%hhu", ""}),
        Formats({u"[%5d|%-5d|%05d]", u"42", u"42", u"-42"}, u"[   42|42   |-0042]"),
        Formats({u"%010d", u"010"}, u"0000000010"),  // a leading zero is not octal
    });
}

// l is 32 bits, as on Windows, which Linux code does not expect: a warning,
// once, and the same output.
TEST(Format, LongIs32BitsWithAWarning) {
    const char16_t *pszWarning = u"mupath format: warning: %ld reads 32 bits, as a long has on Windows";
    // 4294967296 is 2^32, one past the largest value 32 bits can hold. It is refused with an error
    // instead of being cut to 0.
    ExpectRuns({
        {{u"format", u"%ld", u"2147483647"}, u"", u"2147483647\n", pszWarning, 0},
        {{u"format", u"%lx|%-3lu|%ld", u"255", u"7", u"-1"}, u"", u"ff|7  |-1\n", u"%lx reads 32 bits", 0},
        {{u"format", u"%ld", u"4294967296"}, u"", u"", u"%ld: '4294967296' is no integer of 32 bits", 2},
    });
    // "mupath format: " takes 15 characters, so the first "warning" starts at index 15. Searching
    // from 20 passes over it and could find only a second one.
    EXPECT_EQ(RunMupath({u"format", u"%ld|%ld", u"1", u"2"}).strErr.find(u"warning", 20),
              std::u16string::npos);
    // Neither form depends on the size of a long: ll is 64 bits, and the l in %ls selects wide
    // text.
    EXPECT_EQ(RunMupath({u"format", u"%lld|%ls", u"1", u"x"}).strErr, u"");
}

// 0.35 has no exact binary form and is stored slightly below, hence 0.3, while 0.25 is a true tie.
// Each * takes an argument ahead of the value, width before precision: %*.*s with 5, 2, abc pads
// "ab" to five. A negative width means left alignment, so -4 gives "7   ".
TEST(Format, FloatingCharactersAndText) {
    ExpectRuns({
        Formats({u"%.2f|%e|%g", u"3.14159", u"-1e-3", u"1e100"}, u"3.14|-1.000000e-03|1e+100"),
        Formats({u"%.1f|%.1f", u"0.25", u"0.35"}, u"0.2|0.3"),  // exact halves to even
        Formats({u"%f|%f|%a", u"inf", u"-nan", u"0x1.8p1"}, u"inf|-nan(ind)|0x1.8000000000000p+1"),
        Formats({u"%Lf", u"2.5"}, u"2.500000"),  // L reads a double
        Formats({u"%c%c|%C|%hc|%lc", u"o", u"\u00e9", u"x", u"y", u"\u65e5"}, u"o\u00e9|x|y|\u65e5"),
        Formats({u"<%s>|<%-6s>|<%.2s>", u"\u00e9t\u00e9", u"ab", u"abc"}, u"<\u00e9t\u00e9>|<ab    >|<ab>"),
        Formats({u"%S|%hs|%ls|%ws", u"narrow", u"text", u"\u00e9", u"w"}, u"narrow|text|\u00e9|w"),
        Formats({u"[%*d|%-*d|%.*f]", u"4", u"7", u"-4", u"7", u"2", u"3.14159"}, u"[   7|7   |3.14]"),
        Formats({u"%*.*s|", u"5", u"2", u"abc"}, u"   ab|"), Formats({u"100%% of %s", u"it"}, u"100% of it"),
        Formats({u"plain text"}, u"plain text"), Formats({u""}, u""),
        Formats({u"%s", u"%d %n %p"}, u"%d %n %p"),  // an argument is text, never a format
    });
}

// Arguments are numbered from 1 after the format, and a * uses one up: in %*d the 5 is the width,
// so the value would be argument 2. Flags, widths and size prefixes don't hide a refused
// conversion, as %5hn shows.
TEST(Format, RefusesWhatTheArgumentsCannotGive) {
    ExpectRuns({
        Refuses({u"%n", u"1"}, u"%n writes through a pointer"),
        Refuses({u"%5hn", u"1"}, u"%5hn writes through a pointer"),
        Refuses({u"%p", u"1"}, u"%p reads a pointer or a structure"),
        Refuses({u"%Z", u"1"}, u"%Z reads a pointer or a structure"),
        Refuses({u"%y", u"1"}, u"'%y' is no valid directive"),
        Refuses({u"50%"}, u"'%' is no valid directive"),
        Refuses({u"%lz", u"1"}, u"'%lz' is no valid directive"),
        Refuses({u"%d %d", u"1"}, u"%d needs a value, argument 2 is missing"),
        Refuses({u"%*d", u"5"}, u"%*d needs a value, argument 2 is missing"),
        Refuses({u"%d", u"1", u"2"}, u"1 argument(s) left over: the format takes 1"),
        Refuses({u"plain", u"1"}, u"1 argument(s) left over: the format takes 0"),
    });
}

// The numeric limits are probed one step outside: -2147483649 and 4294967296 for 32 bits, 256 for
// 8, 2^64 for 64. A width or precision has a tighter limit than a %d value: 2147483648 is refused
// there. The whole argument must convert, so a valid start such as 1.5 in "1.5x" is not enough.
TEST(Format, RefusesArgumentsThatDoNotConvert) {
    ExpectRuns({
        Refuses({u"%d", u"abc"}, u"%d: 'abc' is no integer of 32 bits"),
        Refuses({u"%d", u"1.5"}, u"'1.5' is no integer of 32 bits"),
        Refuses({u"%d", u""}, u"'' is no integer of 32 bits"),
        Refuses({u"%d", u"4294967296"}, u"'4294967296' is no integer of 32 bits"),
        Refuses({u"%d", u"-2147483649"}, u"'-2147483649' is no integer of 32 bits"),
        Refuses({u"%hhd", u"256"}, u"'256' is no integer of 8 bits"),
        Refuses({u"%lld", u"18446744073709551616"}, u"is no integer of 64 bits"),
        Refuses({u"%d", u"0x"}, u"'0x' is no integer"),
        Refuses({u"%d", u"-+5"}, u"'-+5' is no integer"),
        Refuses({u"%f", u"pi"}, u"%f: 'pi' is no floating-point number"),
        Refuses({u"%f", u"1.5x"}, u"'1.5x' is no floating-point number"),
        Refuses({u"%f", u"+-1"}, u"'+-1' is no floating-point number"),
        Refuses({u"%c", u"ab"}, u"%c: 'ab' is not one character"),
        Refuses({u"%c", u""}, u"'' is not one character"),
        Refuses({u"%C", u"\u00e9"}, u"is not one ASCII character"),
        Refuses({u"%S", u"\u00e9t\u00e9"}, u"is not ASCII (narrow text is ASCII here; %s takes any text)"),
        Refuses({u"%*d", u"wide", u"1"}, u"'wide' is no width or precision"),
        Refuses({u"%.*f", u"2147483648", u"1"}, u"'2147483648' is no width or precision"),
        Refuses({}, u"no FMT given"),
    });
}

}  // namespace
