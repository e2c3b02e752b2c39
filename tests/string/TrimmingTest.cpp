/*
 * Checks the three forms of TrimLeft and TrimRight (white space, one unit, a set of units) against
 * expected results. Table rows go through ExpectTrims, which tries each end on its own, to
 * ExpectTrim, which checks the text, the last-error code, the capacity and the buffer pointer.
 * Other tests walk the 16-bit units one by one, take the set from the string being trimmed, and
 * arm an allocation fault to show that trims ask for no memory.
 */
#include <set>
#include <string>

#include "MuTestSupport.h"

namespace {

// Put into the last-error code before a trim; finding it there afterwards means that the trim set
// no code of its own.
const DWORD kUntouched = 0xC0FFEE;

// One text and what each end's trim leaves of it.
struct TrimCase {
    std::u16string text;
    std::u16string left;
    std::u16string right;
};

// Runs a trim on a fresh copy of the text: the result, the last-error code,
// and a capacity and buffer that a trim never changes.
template <class Trim>
void ExpectTrim(const std::u16string &text, Trim trim, const std::u16string &after, DWORD dwError) {
    Probe str(MakeString(text));
    const Fields before = FieldsOf(str);
    // Set after the string is built, so that a code left by the construction cannot pass for one
    // from the trim.
    SetLastError(kUntouched);
    trim(str);
    EXPECT_EQ(Escape(Text(str)), Escape(after));
    EXPECT_EQ(GetLastError(), dwError);
    EXPECT_EQ(str.dwCapacity, before.dwCapacity);
    EXPECT_EQ(str.pszBuffer, before.pszBuffer);
    EXPECT_TRUE(HoldsInvariants(str));
}

// Both results start from the whole text: c.right is not what a right trim leaves after a left
// one.
template <class TrimLeft, class TrimRight>
void ExpectTrims(const TrimCase &c, TrimLeft trimLeft, TrimRight trimRight, DWORD dwError) {
    SCOPED_TRACE(Escape(c.text));
    {
        SCOPED_TRACE("left");
        ExpectTrim(c.text, trimLeft, c.left, dwError);
    }
    {
        SCOPED_TRACE("right");
        ExpectTrim(c.text, trimRight, c.right, dwError);
    }
}

TEST(TrimWhiteSpace, BothEnds) {
    // The last row needs explicit lengths because its text holds zeros. Its 6 units lose one space
    // at either end and the trim stops at the zero behind it, leaving 5: a zero is not white
    // space.
    const TrimCase cases[] = {
        {u"  \t abc  ", u"abc  ", u"  \t abc"},
        {u"", u"", u""},
        {u" \t\n\v\f\r ", u"", u""},
        {u" a b ", u"a b ", u" a b"},
        {u"\u00a0x\u00a0", u"x\u00a0", u"\u00a0x"},              // no-break space
        {u"\u0085x\u0085", u"\u0085x\u0085", u"\u0085x\u0085"},  // next line is not
        {u"\u3000\u2028x\u205f\u1680", u"x\u205f\u1680", u"\u3000\u2028x"},
        {u"\u200bx\u200b", u"\u200bx\u200b", u"\u200bx\u200b"},  // zero width space is not
        {u"\uffff \uffff", u"\uffff \uffff", u"\uffff \uffff"},  // nor 65535
        {std::u16string(u" \0 a\0 ", 6), std::u16string(u"\0 a\0 ", 5), std::u16string(u" \0 a\0", 5)},
    };
    for (const auto &c : cases)
        ExpectTrims(
            c, [](CMuString &str) { str.TrimLeft(); }, [](CMuString &str) { str.TrimRight(); }, kUntouched);
}

// White space is tab to carriage return, space, no-break space and, from
// 256 up, what Windows classes as space.
TEST(TrimWhiteSpace, EveryUnit) {
    std::set<unsigned> space = {9, 10, 11, 12, 13, 32, 160, 0x1680, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000};
    for (unsigned u = 0x2000; u <= 0x200A; ++u) space.insert(u);
    // The count starts at 1 because a zero unit would end the text passed to the constructor. It
    // is wider than 16 bits, so it can pass 0xFFFF and end the loop.
    for (unsigned u = 1; u <= 0xFFFF; ++u) {
        const char16_t c = static_cast<char16_t>(u);
        const std::u16string text = {c, u'x', c};
        CMuString strLeft(W(text.c_str())), strRight(W(text.c_str()));
        strLeft.TrimLeft();
        strRight.TrimRight();
        // One unit goes from the trimmed end if it is space: 0x200A leaves 2 of the 3 units,
        // 0x200B leaves all 3.
        const DWORD dwExpected = space.count(u) ? 2 : 3;
        ASSERT_EQ(strLeft.GetLength(), dwExpected) << "unit " << std::hex << u;
        ASSERT_EQ(strRight.GetLength(), dwExpected) << "unit " << std::hex << u;
    }
}

TEST(TrimCharacter, BothEnds) {
    const struct {
        TrimCase trim;
        char16_t wChar;
    } cases[] = {
        {{u"xxabcxx", u"abcxx", u"xxabc"}, u'x'},
        {{u"xxxx", u"", u""}, u'x'},
        {{u"", u"", u""}, u'x'},
        {{u"XxaxX", u"XxaxX", u"XxaxX"}, u'x'},  // no case folding
        {{std::u16string(u"\0\0a\0", 4), std::u16string(u"a\0", 2), std::u16string(u"\0\0a", 3)}, 0},
        {{u"\u4e2d\u4e2dab\u4e2d", u"ab\u4e2d", u"\u4e2d\u4e2dab"}, u'\u4e2d'},
    };
    for (const auto &c : cases) {
        // As an unsigned short, the zero of the fifth row is a unit to trim and not a null set
        // pointer: the left trim takes two zeros off the 4 units and leaves 2.
        const unsigned short wChar = c.wChar;
        ExpectTrims(
            c.trim, [wChar](CMuString &str) { str.TrimLeft(wChar); },
            [wChar](CMuString &str) { str.TrimRight(wChar); }, kUntouched);
    }
}

// With a set, a text that has units ends with last error 0 even if nothing was trimmed, while an
// empty text leaves the code alone. Order and repeats in the set do not matter. A zero ends the
// set and so cannot be a member, which is why the zeros of the last row stay.
TEST(TrimSet, BothEnds) {
    const struct {
        TrimCase trim;
        const char16_t *pszSet;  // null allowed
        DWORD dwError;
    } cases[] = {
        {{u",; a,b ;", u"a,b ;", u",; a,b"}, u" ,;", 0},
        {{u",; a,b ;", u",; a,b ;", u",; a,b ;"}, nullptr, 0},  // the empty set, still 0
        {{u",; a,b ;", u",; a,b ;", u",; a,b ;"}, u"", 0},
        {{u",; a,b ;", u"", u""}, u";;, ab,", 0},
        {{u"", u"", u""}, u" ", kUntouched},  // an empty text sets nothing
        {{u"", u"", u""}, nullptr, kUntouched},
        {{u"\u4e2d\u0100a\u0140", u"a\u0140", u"\u4e2d\u0100a\u0140"}, u"\u0100\u4e2d", 0},
        {{std::u16string(u"\0a\0", 3), std::u16string(u"\0a\0", 3), std::u16string(u"\0a\0", 3)}, u"a", 0},
    };
    for (const auto &c : cases) {
        // Escape takes a std::u16string, which must not be built from a null pointer.
        SCOPED_TRACE(c.pszSet ? Escape(c.pszSet) : "null set");
        const unsigned short *pszSet = W(c.pszSet);
        ExpectTrims(
            c.trim, [pszSet](CMuString &str) { str.TrimLeft(pszSet); },
            [pszSet](CMuString &str) { str.TrimRight(pszSet); }, c.dwError);
    }
}

TEST(TrimSet, ItsOwnTextAsTheSet) {
    CMuString str(W(u"abcab"));
    str.TrimLeft(static_cast<const unsigned short *>(str));
    EXPECT_EQ(Text(str), u"");
    CMuString strRight(W(u"xyzzy"));
    // The set lies in the text that is being shortened. A trim that wrote a terminator after each
    // unit dropped would cut the set from "zy" to "z" and then to nothing, and stop at "xyz".
    strRight.TrimRight(static_cast<const unsigned short *>(strRight) + 3);  // the set "zy"
    EXPECT_EQ(Text(strRight), u"x");
    EXPECT_TRUE(HoldsInvariants(strRight));
}

// The armed fault is still pending after every trim: none called the heap.
TEST(Trim, CallsNoHeap) {
    CMuString str(W(u" ,x\u3000 abc \u3000x, "));
    // Armed only now, because building str needs an allocation that must succeed.
    MuTestFailAllocation(1);
    str.TrimLeft();
    str.TrimRight();
    str.TrimLeft(u',');
    str.TrimRight(u',');
    str.TrimLeft(W(u"x\u3000 "));
    str.TrimRight(W(u"x\u3000 "));
    // This construction takes the pending fault, so its missing buffer proves that no trim used
    // the fault up.
    const CMuString strNext;
    EXPECT_EQ(FieldsOf(strNext).pszBuffer, nullptr);
    EXPECT_EQ(Text(str), u"abc");
}

TEST(Trim, ObjectWithoutBufferStaysEmpty) {
    MuTestFailAllocation(1);
    CMuString str;
    // Comes after the construction whose allocation fails, so that only the trims are measured.
    SetLastError(kUntouched);
    str.TrimLeft();
    str.TrimRight();
    str.TrimLeft(u'x');
    str.TrimRight(u'x');
    str.TrimLeft(W(u"x"));
    str.TrimRight(W(u"x"));
    EXPECT_EQ(GetLastError(), kUntouched);
    EXPECT_TRUE(HoldsInvariants(str));
}

}  // namespace
