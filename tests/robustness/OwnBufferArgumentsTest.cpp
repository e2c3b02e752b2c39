// Every member that takes a text, given one that lies in the object's own
// buffer: from its start, its middle, its end, and where the edit makes the
// buffer move to grow. The outcome must be the one that a copy of that text
// gives: result, text, length, capacity, last-error code. Run under
// valgrind and ASan, a read of the old buffer shows there too.
#include <CMuPathString.h>

#include <stdarg.h>

#include <functional>
#include <string>
#include <vector>

#include "MuTestSupport.h"

namespace {

// Put in place as the last error before a call, so a member that leaves the code alone shows this
// value, distinct from one that sets 0 or 14.
const DWORD kUntouched = 0xC0FFEE;

// All that can be seen of one call. Two runs agree only if each field does, so a differing
// capacity or error code fails a case even where the texts match.
struct Outcome {
    long long llResult;
    std::u16string text;
    DWORD dwLength;
    DWORD dwCapacity;
    DWORD dwError;
    // What the member hands back besides: an index, a token, a new string.
    std::u16string extra;
};

bool operator==(const Outcome &a, const Outcome &b) {
    return a.llResult == b.llResult && a.text == b.text && a.dwLength == b.dwLength &&
           a.dwCapacity == b.dwCapacity && a.dwError == b.dwError && a.extra == b.extra;
}

// GoogleTest uses this to print both sides when ASSERT_EQ fails. Escape keeps units that do not
// print readable.
std::ostream &operator<<(std::ostream &os, const Outcome &o) {
    return os << o.llResult << " " << Escape(o.text) << " length " << o.dwLength << " capacity "
              << o.dwCapacity << " error " << o.dwError << " extra " << Escape(o.extra);
}

// One call on the string with the argument under test. The number returned is the member's result,
// or 0 where it has none to give; the last parameter receives further output and stays empty
// otherwise.
typedef std::function<long long(CMuPathString &, const unsigned short *, std::u16string &)> Member;

struct Case {
    const char *pszName;
    Member member;
};

// Decimal digits are ASCII, so widening each char to one UTF-16 unit is enough.
std::u16string Number(unsigned long long ull) {
    const std::string s = std::to_string(ull);
    return std::u16string(s.begin(), s.end());
}

// Builds the va_list that FormatV and AppendFormatV take, which a lambda in the table cannot do
// for itself. The list serves exactly one call and is ended here, because its state after that
// call is not to be relied on.
int FormatThrough(CMuString &str, bool bAppend, const unsigned short *pszFormat, ...) {
    va_list list;
    va_start(list, pszFormat);
    const int nResult = bAppend ? str.AppendFormatV(pszFormat, list) : str.FormatV(pszFormat, list);
    va_end(list);
    return nResult;
}

// The table is built on the first call and shared afterwards. Its lambdas capture nothing, so no
// state passes from one run to the next. The comparison entry packs two answers into one number: 2
// for equal, 1 for less, 0 for neither.
const std::vector<Case> &Members() {
    static const std::vector<Case> s_cases = {
        {"operator=", [](CMuPathString &s, const unsigned short *p, std::u16string &) { return (s = p), 0; }},
        {"operator+=", [](CMuPathString &s, const unsigned short *p, std::u16string &) { return (s += p), 0; }},
        {"Insert at 0", [](CMuPathString &s, const unsigned short *p, std::u16string &) { return s.Insert(p, 0); }},
        {"Insert in the middle",
         [](CMuPathString &s, const unsigned short *p, std::u16string &) { return s.Insert(p, s.GetLength() / 2); }},
        {"Insert at the end",
         [](CMuPathString &s, const unsigned short *p, std::u16string &) { return s.Insert(p, s.GetLength()); }},
        {"Replace the text",
         [](CMuPathString &s, const unsigned short *p, std::u16string &) { return s.Replace(p, W(u"#")); }},
        {"Replace with the text",
         [](CMuPathString &s, const unsigned short *p, std::u16string &) { return s.Replace(W(u"a"), p); }},
        {"Format %s", [](CMuPathString &s, const unsigned short *p, std::u16string &) { return s.Format(W(u"%s"), p); }},
        {"Format <%s|%s>",
         [](CMuPathString &s, const unsigned short *p, std::u16string &) { return s.Format(W(u"<%s|%s>"), p, p); }},
        {"Format the text", [](CMuPathString &s, const unsigned short *p, std::u16string &) { return s.Format(p); }},
        {"AppendFormat %s",
         [](CMuPathString &s, const unsigned short *p, std::u16string &) { return s.AppendFormat(W(u"%s"), p); }},
        {"AppendFormat %.3s%d%s",
         [](CMuPathString &s, const unsigned short *p, std::u16string &) {
             // Reads the argument twice with a number between, so the second read comes after
             // output has been produced. From the start of "x.abcdefghijklm" it appends
             // "x.a42x.abcdefghijklm".
             return s.AppendFormat(W(u"%.3s%d%s"), p, 42, p);
         }},
        {"AppendFormat the text",
         [](CMuPathString &s, const unsigned short *p, std::u16string &) { return s.AppendFormat(p); }},
        {"FormatV %s", [](CMuPathString &s, const unsigned short *p,
                          std::u16string &) { return FormatThrough(s, false, W(u"%s"), p); }},
        {"AppendFormatV %s%s", [](CMuPathString &s, const unsigned short *p,
                                  std::u16string &) { return FormatThrough(s, true, W(u"%s%s"), p, p); }},
        {"Find",
         [](CMuPathString &s, const unsigned short *p, std::u16string &extra) {
             // Starts from a fixed value, so that both runs report the same index even if the call
             // does not write one.
             DWORD dw = 0;
             const int n = s.Find(p, &dw, 0);
             extra = Number(dw);
             return n;
         }},
        {"FindOneOf",
         [](CMuPathString &s, const unsigned short *p, std::u16string &extra) {
             DWORD dw = 0;
             const int n = s.FindOneOf(p, &dw, 1);
             extra = Number(dw);
             return n;
         }},
        {"ReverseFindOneOf",
         [](CMuPathString &s, const unsigned short *p, std::u16string &extra) {
             DWORD dw = 0;
             const int n = s.ReverseFindOneOf(p, &dw);
             extra = Number(dw);
             return n;
         }},
        {"GetNbOccurrences",
         [](CMuPathString &s, const unsigned short *p, std::u16string &) { return s.GetNbOccurrences(p); }},
        {"ExtractToken",
         [](CMuPathString &s, const unsigned short *p, std::u16string &extra) {
             CMuString strToken;
             const int n = s.ExtractToken(p, strToken);
             extra = Text(strToken);
             return n;
         }},
        {"GetToken by position",
         [](CMuPathString &s, const unsigned short *p, std::u16string &extra) {
             CMuString strToken;
             DWORD dwPosition = 1;
             const int n = s.GetToken(p, strToken, &dwPosition);
             // The "@" keeps token and position apart: "a1" at 2 gives "a1@2", "a" at 12 gives
             // "a@12", where plain joining would give "a12" for both.
             extra = Text(strToken) + u"@" + Number(dwPosition);
             return n;
         }},
        {"GetToken by number",
         [](CMuPathString &s, const unsigned short *p, std::u16string &extra) {
             CMuString strToken;
             // The type of the third argument picks the overload: a DWORD value here, the address
             // of one in the case above.
             const int n = s.GetToken(p, strToken, DWORD(1));
             extra = Text(strToken);
             return n;
         }},
        {"TrimLeft", [](CMuPathString &s, const unsigned short *p, std::u16string &) { return s.TrimLeft(p), 0; }},
        {"TrimRight", [](CMuPathString &s, const unsigned short *p, std::u16string &) { return s.TrimRight(p), 0; }},
        {"Compare", [](CMuPathString &s, const unsigned short *p, std::u16string &) { return s.Compare(p); }},
        {"CompareNoCase",
         [](CMuPathString &s, const unsigned short *p, std::u16string &) { return s.CompareNoCase(p); }},
        {"operator== and <",
         [](CMuPathString &s, const unsigned short *p, std::u16string &) { return (s == p) * 2 + (s < p); }},
        {"operator+",
         [](CMuPathString &s, const unsigned short *p, std::u16string &extra) {
             extra = Text(s + p);
             return 0;
         }},
        {"AddExtension", [](CMuPathString &s, const unsigned short *p, std::u16string &) { return s.AddExtension(p); }},
        {"RenameExtension",
         [](CMuPathString &s, const unsigned short *p, std::u16string &) { return s.RenameExtension(p); }},
        {"Append", [](CMuPathString &s, const unsigned short *p, std::u16string &) { return s.Append(p); }},
        {"RelativePathTo",
         [](CMuPathString &s, const unsigned short *p, std::u16string &extra) {
             // The object is also passed as the third argument, so in the own-buffer run both
             // paths lie in the same buffer.
             extra = Text(s.RelativePathTo(p, 0, s, 1));
             return 0;
         }},
        {"IsPrefix", [](CMuPathString &s, const unsigned short *p, std::u16string &) { return s.IsPrefix(p); }},
        {"IsSameRoot", [](CMuPathString &s, const unsigned short *p, std::u16string &) { return s.IsSameRoot(p); }},
        {"MatchSpec", [](CMuPathString &s, const unsigned short *p, std::u16string &) { return s.MatchSpec(p); }},
    };
    return s_cases;
}

Outcome Run(const Case &c, CMuPathString &str, const unsigned short *pszArgument) {
    Outcome o;
    SetLastError(kUntouched);
    o.llResult = c.member(str, pszArgument, o.extra);
    // Read straight after the member, before the calls below get a chance to change the code.
    o.dwError = GetLastError();
    o.text = Text(str);
    o.dwLength = str.GetLength();
    o.dwCapacity = FieldsOf(str).dwCapacity;
    return o;
}

// Texts with no '%' (each also serves as a format), with room to spare and
// without: 15 units fill a capacity of 16, so that any lengthening moves
// the buffer; 300 units take formats past their short path.
std::vector<std::u16string> Texts() {
    // Lengths are 2, 15, 14 and 3 + 280 + 8 = 291 units. With the offset at the end counted, that
    // makes 3 + 16 + 15 + 292 = 326 offsets for each member, each run twice.
    return {u"ab", u"x.abcdefghijklm", u"C:\\dir one\\a.b",
            u"C:\\" + std::u16string(280, u'a') + u"\\b c.txt"};
}

// Runs one member on two equal strings, once with a pointer into the string and once with a
// separate copy of the same units. A failed ASSERT leaves only this function, so the caller goes
// on with the next member.
void ExpectOwnEqualsCopy(const std::u16string &text, const Case &c) {
    // The bound is inclusive: the last offset points at the terminator, an empty argument that
    // still lies in the buffer.
    for (size_t nOffset = 0; nOffset <= text.size(); ++nOffset) {
        SCOPED_TRACE(std::string(c.pszName) + " on " + Escape(text.substr(0, 40)) + " from " +
                     std::to_string(nOffset));
        CMuPathString own(W(text.c_str()));
        // The pointer is taken from a fresh object, since the previous offset may have edited or
        // moved the last one. It may dangle once the member returns, and Run does not use it after
        // that.
        const Outcome ownOutcome = Run(c, own, static_cast<const unsigned short *>(own) + nOffset);
        const std::u16string copyOfArgument = text.substr(nOffset);
        // Built the same way as the first object, so both start from the same capacity and the
        // capacities afterwards can be compared.
        CMuPathString other(W(text.c_str()));
        const Outcome copyOutcome = Run(c, other, W(copyOfArgument.c_str()));
        ASSERT_EQ(ownOutcome, copyOutcome);
        ASSERT_TRUE(HoldsInvariants(own));
    }
}

TEST(OwnBufferArguments, GiveWhatACopyGives) {
    for (const std::u16string &text : Texts())
        for (const Case &c : Members()) ExpectOwnEqualsCopy(text, c);
}

// The text of the issue that showed it: the path edits and a long format
// whose argument is the whole string, read after the buffer grew.
TEST(OwnBufferArguments, GrowingEdits) {
    CMuPathString s(W(u"x.abcdefghijklm"));
    // The 13 units after the dot give way to the whole old text: 2 + 15 = 17 units, too many for a
    // capacity of 16.
    EXPECT_EQ(s.RenameExtension(s), 1);
    EXPECT_EQ(Text(s), u"x.x.abcdefghijklm");
    CMuPathString t(W(u"abcdefghijklmno"));
    // The argument is the last 12 of 15 units, joined without a dot, giving 27.
    EXPECT_EQ(t.AddExtension(static_cast<const unsigned short *>(t) + 3), 1);
    EXPECT_EQ(Text(t), u"abcdefghijklmnodefghijklmno");
    // Works on the 17 units left by the rename above; with the separator the result is 17 + 1 + 17
    // = 35.
    EXPECT_EQ(s.Append(s), 1);
    EXPECT_EQ(Text(s), u"x.x.abcdefghijklm\\x.x.abcdefghijklm");
    CMuString a;
    for (int i = 0; i < 300; ++i) a += u'a';
    // The first unit appended lands on the terminator that ends the argument, so %s must not read
    // on into its own output. Exactly 600 units show that it stopped at the old end.
    EXPECT_EQ(a.AppendFormat(W(u"%s"), static_cast<const unsigned short *>(a)), 1);
    EXPECT_EQ(Text(a), std::u16string(600, u'a'));
    EXPECT_TRUE(HoldsInvariants(a));
}

// A long format that fits the capacity writes in place, unless it reads
// the string's own text: then it goes through a block of its own, which a
// full heap refuses as it refuses growth (14, the string unchanged).
TEST(OwnBufferArguments, LongFormatOfItsOwnTextWithoutRoom) {
    CMuString str(W(std::u16string(300, u'b').c_str()));
    // The test rests on this: 300 units, the "!" and the terminator need 302, so the refusal below
    // cannot come from growth.
    ASSERT_EQ(FieldsOf(str).dwCapacity, 512u);
    MuTestFailAllocation(1);
    SetLastError(kUntouched);
    EXPECT_EQ(str.Format(W(u"%s!"), static_cast<const unsigned short *>(str)), 0);
    MuTestFailAllocation(0);
    // Read after the allocation failure is switched off, so MuTestFailAllocation has to leave the
    // last error as it is.
    EXPECT_EQ(GetLastError(), 14u);
    EXPECT_EQ(Text(str), std::u16string(300, u'b'));
    // An argument from elsewhere needs no block.
    const std::u16string other(300, u'c');
    MuTestFailAllocation(1);
    // Success while allocation is still set to fail shows that the text was written in place.
    EXPECT_EQ(str.Format(W(u"%s!"), W(other.c_str())), 1);
    MuTestFailAllocation(0);
    EXPECT_EQ(Text(str), other + u"!");
}

}  // namespace
