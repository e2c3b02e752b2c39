#include <functional>
#include <random>
#include <string>

#include "MuTestSupport.h"

namespace {

const DWORD kUntouched = 0xC0FFEE;

// An edit of one fresh string and everything it must leave behind.
struct EditCase {
    std::u16string before;
    std::u16string after;  // the whole length, zero units included
    DWORD dwCapacity;
    int nResult;
    DWORD dwError;
};

template <class Edit>
void ExpectEdit(const EditCase &c, Edit edit) {
    Probe str(MakeString(c.before));
    SetLastError(kUntouched);
    EXPECT_EQ(edit(str), c.nResult);
    EXPECT_EQ(Escape(Text(str)), Escape(c.after));
    EXPECT_EQ(str.dwCapacity, c.dwCapacity);
    EXPECT_EQ(GetLastError(), c.dwError);
    EXPECT_TRUE(HoldsInvariants(str));
}

TEST(InsertCharacter, Positions) {
    const struct {
        EditCase edit;
        char16_t wChar;
        DWORD dwPosition;
    } cases[] = {
        {{u"bc", u"abc", 4, 1, 0}, u'a', 0},
        {{u"abc", u"abcd", 8, 1, 0}, u'd', 3},  // at the length, into a full buffer
        {{u"ab", u"axb", 4, 1, 0}, u'x', 1},    // room left: no growth
        {{u"", u"a", 4, 1, 0}, u'a', 0},
        {{u"abc", std::u16string(u"a\0bc", 4), 8, 1, 0}, 0, 1},  // zero is stored and counted
        {{std::u16string(u"a\0b", 3), std::u16string(u"a\0bc", 4), 8, 1, 0}, u'c', 3},
        // Positions beyond the length are refused.
        {{u"abc", u"abc", 4, 0, 87}, u'x', 4},
        {{u"abc", u"abc", 4, 0, 87}, u'x', 4294967295u},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(Escape(c.edit.before) + " at " + std::to_string(c.dwPosition));
        ExpectEdit(c.edit, [&c](CMuString &str) { return str.Insert(c.wChar, c.dwPosition); });
    }
}

TEST(InsertText, Positions) {
    const struct {
        EditCase edit;
        const char16_t *pszText;  // null allowed
        DWORD dwPosition;
    } cases[] = {
        {{u"ad", u"abcd", 8, 1, 0}, u"bc", 1},
        {{u"abc", u"abcd", 8, 1, 0}, u"d", 3},  // the new length must stay below the capacity
        {{u"ab", u"xab", 4, 1, 0}, u"x", 0},
        {{u"", u"0123456789abcdef", 32, 1, 0}, u"0123456789abcdef", 0},
        {{u"abc", u"abc", 4, 1, 0}, u"", 1},  // nothing to insert is a success
        {{u"abc", u"abc", 4, 0, 87}, nullptr, 1},
        {{std::u16string(u"a\0b", 3), std::u16string(u"a\0XYb", 5), 8, 1, 0}, u"XY", 2},
        {{u"abc", u"abc", 4, 0, 87}, u"x", 4},
        {{u"abc", u"abc", 4, 0, 87}, u"", 4294967295u},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(Escape(c.edit.before) + " at " + std::to_string(c.dwPosition));
        ExpectEdit(c.edit, [&c](CMuString &str) { return str.Insert(W(c.pszText), c.dwPosition); });
    }
}

// The object's own text, or a part of it, as the inserted text: the text as
// it was at the call goes in, also when the buffer moves to grow.
TEST(InsertText, ItsOwnText) {
    for (const std::u16string text : {u"abc", u"abcdefg", u"abcdefgh"}) {
        for (size_t nFrom = 0; nFrom <= text.size(); ++nFrom) {
            for (DWORD dwAt = 0; dwAt <= text.size(); ++dwAt) {
                SCOPED_TRACE(Escape(text) + " from " + std::to_string(nFrom) + " at " + std::to_string(dwAt));
                CMuString str(W(text.c_str()));
                EXPECT_EQ(str.Insert(static_cast<const unsigned short *>(str) + nFrom, dwAt), 1);
                std::u16string expected = text;
                expected.insert(dwAt, text.substr(nFrom));
                EXPECT_EQ(Text(str), expected);
                EXPECT_TRUE(HoldsInvariants(str));
            }
        }
    }
}

TEST(Insert, ExhaustedHeapLeavesTheObjectUnchanged) {
    const long lLive = MuTestLiveBlocks();
    for (int nForm = 0; nForm < 3; ++nForm) {
        SCOPED_TRACE(nForm);
        Probe str(W(u"abc"));
        const unsigned short *pBefore = str.pszBuffer;
        SetLastError(kUntouched);
        MuTestFailAllocation(1);
        int nResult;
        if (nForm == 0)
            nResult = str.Insert(u'x', 1);
        else if (nForm == 1)
            nResult = str.Insert(W(u"xy"), 1);
        else
            nResult = str.Insert(static_cast<const unsigned short *>(str) + 1, 1);  // the copy fails
        MuTestFailAllocation(0);
        EXPECT_EQ(nResult, 0);
        EXPECT_EQ(GetLastError(), 14u);
        EXPECT_EQ(Text(str), u"abc");
        EXPECT_EQ(str.pszBuffer, pBefore);
        EXPECT_EQ(str.dwCapacity, 4u);
    }
    EXPECT_EQ(MuTestLiveBlocks(), lLive);
}

TEST(ReplaceCharacter, EveryOccurrence) {
    const struct {
        EditCase edit;
        char16_t wOld, wNew;
    } cases[] = {
        {{u"a.b.c", u"a/b/c", 8, 1, 0}, u'.', u'/'},
        {{u"a.b.c", u"a.b.c", 8, 1, 0}, u'x', u'/'},  // none: still 1
        {{u"", u"", 4, 1, 0}, u'x', u'y'},
        {{u"aAa", u"bAb", 4, 1, 0}, u'a', u'b'},                        // exact, no case folding
        {{u"a.b.c", std::u16string(u"a\0b\0c", 5), 8, 1, 0}, u'.', 0},  // the walk covers the old text
        {{std::u16string(u"a\0b", 3), std::u16string(u"a\0b", 3), 4, 1, 0}, 0, u'x'},  // zero never matches
        {{std::u16string(u"a.\0.", 4), std::u16string(u"a/\0.", 4), 8, 1, 0}, u'.', u'/'},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(Escape(c.edit.before));
        ExpectEdit(c.edit, [&c](CMuString &str) { return str.Replace(c.wOld, c.wNew); });
    }
}

TEST(ReplaceText, EveryOccurrence) {
    const struct {
        EditCase edit;
        const char16_t *pszOld, *pszNew;  // null allowed
    } cases[] = {
        {{u"a.b.c", u"a::b::c", 8, 1, 0}, u".", u"::"},
        {{u"a.b.c", u"abc", 8, 1, 0}, u".", u""},
        {{u"a.b.c", u"abc", 8, 1, 0}, u".", nullptr},  // a null new text deletes
        {{u"aaa", u"aaaaaa", 8, 1, 0}, u"a", u"aa"},   // the new text is not searched again
        {{u"aaaa", u"bb", 8, 1, 0}, u"aa", u"b"},
        {{u"aaa", u"ba", 4, 1, 0}, u"aa", u"b"},  // from the left, without overlap
        {{u"abc", u"abc", 4, 1, 0}, u"abc", u"abc"},
        {{u"abc", u"xyz", 4, 1, 0}, u"abc", u"xyz"},
        {{u"abc", u"abbbbbc", 8, 1, 0}, u"b", u"bbbbb"},
        {{u"abc", u"0123456789abcdefghijklmnopqrstuv", 64, 1, 0},
         u"abc",
         u"0123456789abcdefghijklmnopqrstuv"},
        {{u"abc", u"abc", 4, 0, 0}, u"x", u"y"},  // none: 0, but no error
        {{u"abc", u"abc", 4, 0, 0}, u"abcd", u"y"},
        {{u"", u"", 4, 0, 0}, u"a", u"b"},
        {{u"abc", u"abc", 4, 0, 87}, u"", u"y"},
        {{u"abc", u"abc", 4, 0, 87}, nullptr, u"y"},
        // Occurrences end at a zero inside the text; what follows it moves along.
        {{std::u16string(u"a.b\0.c", 6), std::u16string(u"a::b\0.c", 7), 8, 1, 0}, u".", u"::"},
        {{std::u16string(u"a..\0..", 6), std::u16string(u"a\0..", 4), 8, 1, 0}, u".", nullptr},
        {{std::u16string(u"\0ab", 3), std::u16string(u"\0ab", 3), 4, 0, 0}, u"ab", u"x"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(Escape(c.edit.before) + ": " + (c.pszOld ? Escape(c.pszOld) : "null") + " => " +
                     (c.pszNew ? Escape(c.pszNew) : "null"));
        ExpectEdit(c.edit, [&c](CMuString &str) { return str.Replace(W(c.pszOld), W(c.pszNew)); });
    }
}

// What one replacement at a time gives: search from the left, replace, grow
// by doubling when the grown text would not fit, go on behind the new text;
// the growth numbered ulFailingGrowth (1 = the first) fails and ends it.
struct Model {
    std::u16string text;
    size_t cCapacity;
    int nResult;
    DWORD dwError;
};

Model ReplaceOneAtATime(Model m, const std::u16string &old, const std::u16string &with,
                        unsigned long ulFailingGrowth) {
    unsigned long ulGrowths = 0;
    m.nResult = 0;
    m.dwError = 0;
    for (size_t nFrom = 0;;) {
        const std::u16string searched = m.text.substr(0, m.text.find(u'\0'));
        const size_t nAt = searched.find(old, nFrom);
        if (nAt == std::u16string::npos) return m;
        const size_t cNeeded = m.text.size() + with.size() - old.size() + 1;
        if (with.size() > old.size() && cNeeded > m.cCapacity) {
            if (++ulGrowths == ulFailingGrowth) {
                m.nResult = 0;
                m.dwError = 14;
                return m;
            }
            while (m.cCapacity < cNeeded) m.cCapacity *= 2;
        }
        m.text.replace(nAt, old.size(), with);
        nFrom = nAt + with.size();
        m.nResult = 1;
    }
}

// Random texts over a small alphabet (zero units included), patterns that
// overlap themselves, replacements shorter and longer, and a heap that fails
// at one of the growths: the one-pass replacement gives exactly the outcome
// of one replacement at a time.
TEST(ReplaceText, AgreesWithOneReplacementAtATime) {
    std::mt19937 rng(4);
    for (int nRound = 0; nRound < 20000; ++nRound) {
        std::uniform_int_distribution<int> unit(0, 2), length(0, 30), oldLength(1, 3), newLength(0, 6),
            failing(0, 4), extra(0, 40);
        std::u16string text, old, with;
        for (int i = length(rng); i > 0; --i)
            text += (nRound % 4 == 0 && unit(rng) == 0) ? u'\0' : char16_t(u'a' + unit(rng));
        for (int i = oldLength(rng); i > 0; --i) old += char16_t(u'a' + unit(rng));
        for (int i = newLength(rng); i > 0; --i) with += char16_t(u'a' + unit(rng) + 1);
        const unsigned long ulFailing = static_cast<unsigned long>(failing(rng));

        Probe str(MakeString(text));
        ASSERT_EQ(str.Grow(static_cast<DWORD>(text.size() + extra(rng))), 1);
        const Model expected = ReplaceOneAtATime({text, str.dwCapacity, 0, 0}, old, with, ulFailing);
        SetLastError(kUntouched);
        MuTestFailAllocation(ulFailing);
        const int nResult = str.Replace(W(old.c_str()), W(with.c_str()));
        MuTestFailAllocation(0);
        const std::string trace = Escape(text) + ": " + Escape(old) + " => " + Escape(with) +
                                  ", failing growth " + std::to_string(ulFailing);
        ASSERT_EQ(Escape(Text(str)), Escape(expected.text)) << trace;
        ASSERT_EQ(str.dwCapacity, expected.cCapacity) << trace;
        ASSERT_EQ(nResult, expected.nResult) << trace;
        ASSERT_EQ(GetLastError(), expected.dwError) << trace;
        ASSERT_TRUE(HoldsInvariants(str)) << trace;
    }
}

TEST(ReplaceText, ExhaustedHeapKeepsTheEarlierReplacements) {
    // a.b.c.d in 8 units: the first replacement grows to 16, the third to 32.
    const struct {
        unsigned long ulFail;
        EditCase edit;
    } cases[] = {
        {1, {u"a.b.c.d", u"a.b.c.d", 8, 0, 14}},
        {2, {u"a.b.c.d", u"a1234b1234c.d", 16, 0, 14}},
        {3, {u"a.b.c.d", u"a1234b1234c1234d", 32, 1, 0}},
    };
    const long lLive = MuTestLiveBlocks();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ulFail);
        ExpectEdit(c.edit, [&c](CMuString &str) {
            MuTestFailAllocation(c.ulFail);
            const int nResult = str.Replace(W(u"."), W(u"1234"));
            MuTestFailAllocation(0);
            return nResult;
        });
    }
    EXPECT_EQ(MuTestLiveBlocks(), lLive);
}

// The object's own text as the old or the new text is read as it was at
// the call, although the replacements rewrite and move the buffer.
TEST(ReplaceText, ItsOwnText) {
    CMuString str(W(u"aba"));
    EXPECT_EQ(str.Replace(W(u"a"), str), 1);
    EXPECT_EQ(Text(str), u"abababa");
    EXPECT_EQ(str.Replace(str, W(u"x")), 1);
    EXPECT_EQ(Text(str), u"x");

    CMuString strTail(W(u"abcbc"));
    EXPECT_EQ(strTail.Replace(static_cast<const unsigned short *>(strTail) + 3, strTail),
              1);  // "bc" => "abcbc"
    EXPECT_EQ(Text(strTail), u"aabcbcabcbc");
    EXPECT_TRUE(HoldsInvariants(strTail));

    MuTestFailAllocation(1);  // no room for the copy of the text
    SetLastError(kUntouched);
    EXPECT_EQ(strTail.Replace(W(u"a"), strTail), 0);
    MuTestFailAllocation(0);
    EXPECT_EQ(GetLastError(), 14u);
    EXPECT_EQ(Text(strTail), u"aabcbcabcbc");
}

TEST(Edits, ObjectWithoutBufferFailAsExhaustedHeap) {
    MuTestFailAllocation(1);
    CMuString str;
    const std::function<int()> edits[] = {
        [&str] { return str.Insert(u'a', 0); },
        [&str] { return str.Insert(W(u"a"), 0); },
        [&str] { return str.Replace(u'a', u'b'); },
        [&str] { return str.Replace(W(u"a"), W(u"b")); },
    };
    for (const auto &edit : edits) {
        SetLastError(kUntouched);
        EXPECT_EQ(edit(), 0);
        EXPECT_EQ(GetLastError(), 14u);
    }
    EXPECT_TRUE(HoldsInvariants(str));
}

}  // namespace
