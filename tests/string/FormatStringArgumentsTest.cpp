// Strings among Format's arguments, and formats that are strings: each
// string passes as its text, whatever form the format takes, with the
// results and codes of the same call given the text pointers. (Any other
// object is refused at compile time: tests/compile.)
#include <CMuPathString.h>

#include "MuTestSupport.h"

namespace {

// Set as the last-error code before a call, so that a code read afterwards must come from the
// call: a success has to write 0 itself, not merely leave an old 0 standing.
const DWORD kUntouched = 0xC0FFEE;

// The result of one call, made after SetLastError(kUntouched).
void ExpectFormatted(int nResult, const CMuString &str, const std::u16string &expected) {
    // str comes by reference, so its text is read here, after the call that gave nResult has
    // finished.
    EXPECT_EQ(nResult, 1);
    EXPECT_EQ(GetLastError(), 0u);
    EXPECT_EQ(Text(str), expected);
    EXPECT_TRUE(HoldsInvariants(str));
}

TEST(FormatStringArguments, EachStringPassesAsItsTextWhateverTheFormat) {
    const CMuString strName(u"Ann");
    CMuPathString path(u"C:\\a\\b.txt");
    const CMuString strFormat(u"%s in %s");
    const unsigned short *pszFormat = strFormat;
    CMuString str(u"old");
    SetLastError(kUntouched);
    ExpectFormatted(str.Format(u"%s in %s", strName, path), str, u"Ann in C:\\a\\b.txt");
    SetLastError(kUntouched);
    ExpectFormatted(str.Format(pszFormat, strName, path), str, u"Ann in C:\\a\\b.txt");
    SetLastError(kUntouched);
    ExpectFormatted(str.Format(strFormat, strName, path), str, u"Ann in C:\\a\\b.txt");
    SetLastError(kUntouched);
    // Results of other calls go straight in as arguments: "An" is cut from "Ann". A temporary
    // lives until the full expression ends, long enough for its text to be read.
    ExpectFormatted(str.Format(strFormat, strName.Left(2), path.FindFileName()), str, u"An in b.txt");
    SetLastError(kUntouched);
    // Builds on the text of the call before: "An in b.txt" stays and "x in C:\a\b.txt" follows it.
    ExpectFormatted(str.AppendFormat(strFormat, u"x", path), str, u"An in b.txtx in C:\\a\\b.txt");
}

TEST(FormatStringArguments, NumbersAndPointersBesideThemPassAsTheyAre) {
    const CMuString strName(u"n");
    const char16_t szText[] = u"arr";
    CMuString str;
    // %.1f reads a double, so the float must arrive promoted; %hs takes the narrow text, %s the
    // 16-bit array.
    ASSERT_EQ(str.Format(u"%s=%d %.1f %c %s %hs %x", strName, 42, 2.5f, u'Z', szText, "nar", 255u), 1);
    EXPECT_EQ(Text(str), u"n=42 2.5 Z arr nar ff");
    // 2^40 needs more than 32 bits; cut to 32 it would print 0.
    ASSERT_EQ(str.AppendFormat(u"|%s|%lld", strName, 1ll << 40), 1);
    EXPECT_EQ(Text(str), u"n=42 2.5 Z arr nar ff|n|1099511627776");
}

TEST(FormatStringArguments, ThisStringItselfIsReadAsItWas) {
    CMuString str(u"abc");
    // The target is also the source of both %s, so its old text must survive until the second one
    // is read.
    ASSERT_EQ(str.Format(u"<%s|%s>", str, str), 1);
    EXPECT_EQ(Text(str), u"<abc|abc>");
    ASSERT_EQ(str.AppendFormat(u"%s", str), 1);
    EXPECT_EQ(Text(str), u"<abc|abc><abc|abc>");
    EXPECT_TRUE(HoldsInvariants(str));
}

TEST(FormatStringArguments, AStringWithoutBufferIsTheEmptyText) {
    CMuString strMoved(u"gone");
    // The move leaves strMoved without a buffer and strTaker with "gone".
    const CMuString strTaker(static_cast<CMuString &&>(strMoved));
    CMuString str;
    // A null pointer under %s would print "(null)" in the Windows C runtime; the empty brackets
    // show that an empty text was passed.
    ASSERT_EQ(str.Format(u"[%s]%s", strMoved, strTaker), 1);
    EXPECT_EQ(Text(str), u"[]gone");
}

TEST(FormatStringArguments, FailuresAreTheExportedMembers) {
    const CMuString strName(u"x");
    CMuString str(u"kept");
    SetLastError(kUntouched);
    // %n is refused, and the valid %s before it leaves no partial output: the old text stays.
    EXPECT_EQ(str.Format(u"%s%n", strName, nullptr), 0);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(Text(str), u"kept");
    EXPECT_EQ(str.AppendFormat(nullptr, strName), 0);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(Text(str), u"kept");
}

}  // namespace
