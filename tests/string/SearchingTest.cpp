/*
 * Checks the forward and reverse searches and the occurrence counts of CMuString through tables of
 * text, argument and start, with the expected result, index and last-error code. Before a table
 * call the index and the code are set to marker values, so a row can also demand that they stay
 * untouched. The members differ in what a miss leaves behind and in whether a zero stored in the
 * text ends the search, and the tables pin down those differences. A randomised comparison with
 * std::u16string backs up the text search, and the last tests cover rejected arguments and a
 * string without a buffer.
 */
#include <random>
#include <string>

#include "MuTestSupport.h"

namespace {

const DWORD kUntouched = 0xC0FFEE;
// The text search stores this as its index on a miss. The character and set searches reach the
// same value only for an empty text, where length - 1 wraps around from 0.
const DWORD kNone = 0xFFFFFFFF;
// Still in the index variable after a call, it shows that the search wrote nothing there.
const DWORD kNotWritten = 0xABCD;

struct SearchCase {
    std::u16string text;
    // The character tests pass only the first unit, so u"\0" stands for a search for the zero
    // unit.
    const char16_t *pszArg;  // character (first unit), text or set; null allowed
    // The reverse searches take no start; their rows have 0 here.
    DWORD dwStart;
    int nResult;
    DWORD dwIndex;
    DWORD dwError;  // kUntouched: left as it was
};

std::string Trace(const SearchCase &c) {
    return Escape(c.text) + " / " + (c.pszArg ? Escape(c.pszArg) : "null") + " from " +
           std::to_string(c.dwStart);
}

// A miss stores the place where the scan stopped minus 1 and still sets the code to 0. In "abcabc"
// a match for 'c' and a miss for 'x' both give 5, so only the return value tells them apart. With
// a zero stored at 2 a scan from 0 stops there and gives 1, while a scan from 3 starts behind it
// and finds 'c'.
TEST(Find, Character) {
    const SearchCase cases[] = {
        {u"", u"a", 0, 0, kNone, 0},
        {u"abcabc", u"a", 0, 1, 0, 0},
        {u"abcabc", u"a", 1, 1, 3, 0},
        {u"abcabc", u"c", 3, 1, 5, 0},                     // at length - 1
        {u"abcabc", u"x", 0, 0, 5, 0},                     // not found: length - 1 as well
        {u"abcabc", u"a", 6, 0, 5, 0},                     // start at the length
        {u"abcabc", u"\0", 0, 0, 5, 0},                    // zero is never found
        {std::u16string(u"ab\0cd", 5), u"c", 0, 0, 1, 0},  // stops at the stored zero
        {std::u16string(u"ab\0cd", 5), u"c", 3, 1, 3, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(Trace(c));
        const CMuString str = MakeString(c.text);
        DWORD dwIndex = kNotWritten;
        SetLastError(kUntouched);
        EXPECT_EQ(str.Find(static_cast<unsigned short>(c.pszArg[0]), &dwIndex, c.dwStart), c.nResult);
        EXPECT_EQ(dwIndex, c.dwIndex);
        EXPECT_EQ(GetLastError(), c.dwError);
    }
}

// Here a miss stores kNone and leaves the code alone, while a match sets it to 0. Null text is
// rejected with 87 before the index is written. In "aaaaaaaaab" the 'b' is at 9, so "aaab" matches
// at 6, after several partial matches that a search must not skip past.
TEST(Find, Text) {
    const SearchCase cases[] = {
        {u"", u"a", 0, 0, kNone, kUntouched},
        {u"", u"", 0, 1, 0, 0},
        {u"abcabc", u"", 6, 1, 6, 0},  // empty text matches at the start
        {u"abcabc", u"bc", 0, 1, 1, 0},
        {u"abcabc", u"bc", 2, 1, 4, 0},  // absolute position
        {u"abcabc", u"abcabcd", 0, 0, kNone, kUntouched},
        {u"abcabc", u"abc", 4, 0, kNone, kUntouched},
        {u"abcabc", u"a", 6, 0, kNone, kUntouched},
        {u"aaaaaaaaab", u"aaab", 0, 1, 6, 0},
        {std::u16string(u"ab\0ab", 5), u"ab", 1, 0, kNone, kUntouched},
        {u"abcabc", nullptr, 0, 0, kNotWritten, 87},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(Trace(c));
        const CMuString str = MakeString(c.text);
        DWORD dwIndex = kNotWritten;
        SetLastError(kUntouched);
        EXPECT_EQ(str.Find(W(c.pszArg), &dwIndex, c.dwStart), c.nResult);
        EXPECT_EQ(dwIndex, c.dwIndex);
        EXPECT_EQ(GetLastError(), c.dwError);
    }
}

// Differential check of the linear-time text search against the obvious
// one, on small alphabets where periodic needles and near-misses abound.
TEST(Find, TextAgreesWithNaiveSearch) {
    // The fixed seed makes the same rounds come up in each run, so a failure can be repeated.
    std::mt19937 rng(20261214);
    for (int nRound = 0; nRound < 20000; ++nRound) {
        // The alphabet goes through one, two and three letters. With one letter the text is a run
        // of 'a', where the needle matches wherever it fits.
        const int nAlphabet = 1 + nRound % 3;
        std::uniform_int_distribution<int> unit(0, nAlphabet - 1), hayLen(0, 40), needleLen(1, 8);
        std::u16string hay, needle;
        for (int i = hayLen(rng); i > 0; --i) hay += char16_t(u'a' + unit(rng));
        for (int i = needleLen(rng); i > 0; --i) needle += char16_t(u'a' + unit(rng));
        // The range includes the length itself, a valid start at which nothing is left to match.
        // Larger starts are rejected, so they have no counterpart here.
        const DWORD dwStart = hay.empty() ? 0 : DWORD(rng() % (hay.size() + 1));
        const size_t nExpected = hay.find(needle, dwStart);
        // The text holds letters only, so passing it as zero-terminated text loses nothing.
        const CMuString str(W(hay.c_str()));
        DWORD dwIndex = 0;
        const int nFound = str.Find(W(needle.c_str()), &dwIndex, dwStart);
        ASSERT_EQ(nFound, nExpected != std::u16string::npos ? 1 : 0) << Escape(hay) << " " << Escape(needle);
        if (nFound) {
            ASSERT_EQ(dwIndex, nExpected) << Escape(hay) << " " << Escape(needle);
        }
    }
}

// A miss follows the character search, with length - 1 and code 0, not the text search. A null set
// is no error either, whereas null text is one for Find. The units 0x0100 and 0x0140 agree in
// their low six bits, so a lookup by low bits alone would take one for the other; the row expects
// a miss.
TEST(FindOneOf, Set) {
    const SearchCase cases[] = {
        {u"", u"ab", 0, 0, kNone, 0},
        {u"hello.txt", u".\\", 0, 1, 5, 0},
        {u"hello.txt", u"xyz", 6, 1, 7, 0},
        {u"hello.txt", u"xyz", 7, 1, 7, 0},
        {u"hello.txt", u"t", 7, 1, 8, 0},  // at length - 1
        {u"hello.txt", u"qw", 0, 0, 8, 0},
        {u"hello.txt", u"", 0, 0, 8, 0},
        {u"hello.txt", nullptr, 0, 0, 8, 0},  // null set is empty
        {u"hello.txt", u"o", 9, 0, 8, 0},
        {u"\u4e2d\u6587\u0100z", u"\u0100", 0, 1, 2, 0},  // units above 255
        {u"\u4e2d\u6587\u0140z", u"\u0100", 0, 0, 3, 0},  // same low bits, other unit
        {std::u16string(u"ab\0cd", 5), u"d", 0, 0, 1, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(Trace(c));
        const CMuString str = MakeString(c.text);
        DWORD dwIndex = kNotWritten;
        SetLastError(kUntouched);
        EXPECT_EQ(str.FindOneOf(W(c.pszArg), &dwIndex, c.dwStart), c.nResult);
        EXPECT_EQ(dwIndex, c.dwIndex);
        EXPECT_EQ(GetLastError(), c.dwError);
    }
}

// A miss gives index 0, the same as a match on the first unit, so callers have to look at the
// return value. The scan covers the stored length: it finds a zero inside the text at 2, but not
// the terminator.
TEST(ReverseFind, Character) {
    const SearchCase cases[] = {
        {u"", u"a", 0, 0, 0, 0},
        {u"abcabc", u"a", 0, 1, 3, 0},
        {u"abcd", u"a", 0, 1, 0, 0},
        {u"abcd", u"x", 0, 0, 0, 0},
        {u"abcd", u"\0", 0, 0, 0, 0},
        {std::u16string(u"ab\0cd", 5), u"\0", 0, 1, 2, 0},  // sees the whole length
        {std::u16string(u"ab\0cd", 5), u"d", 0, 1, 4, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(Trace(c));
        const CMuString str = MakeString(c.text);
        DWORD dwIndex = kNotWritten;
        SetLastError(kUntouched);
        EXPECT_EQ(str.ReverseFind(static_cast<unsigned short>(c.pszArg[0]), &dwIndex), c.nResult);
        EXPECT_EQ(dwIndex, c.dwIndex);
        EXPECT_EQ(GetLastError(), c.dwError);
    }
}

// The last unit that belongs to the set wins, whatever the order within the set: in "report" the
// set "pe" gives 2, the 'p', not 1. Null and empty sets both count as a miss with index 0 and code
// 0.
TEST(ReverseFindOneOf, Set) {
    const SearchCase cases[] = {
        {u"", u".\\", 0, 0, 0, 0},
        {u"C:\\dir\\report.txt", u".\\", 0, 1, 13, 0},
        {u"C:\\dir.d\\report", u".\\", 0, 1, 8, 0},
        {u"report", u".\\", 0, 0, 0, 0},
        {u"report", nullptr, 0, 0, 0, 0},
        {u"report", u"", 0, 0, 0, 0},
        {u"report", u"r", 0, 1, 4, 0},
        {u"report", u"pe", 0, 1, 2, 0},
        {std::u16string(u"ab\0cd", 5), u"a", 0, 1, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(Trace(c));
        const CMuString str = MakeString(c.text);
        DWORD dwIndex = kNotWritten;
        SetLastError(kUntouched);
        EXPECT_EQ(str.ReverseFindOneOf(W(c.pszArg), &dwIndex), c.nResult);
        EXPECT_EQ(dwIndex, c.dwIndex);
        EXPECT_EQ(GetLastError(), c.dwError);
    }
}

struct CountCase {
    std::u16string text;
    const char16_t *pszArg;
    // The return value itself is the count, so 0 can mean no match or a failed call; the error
    // code separates the two.
    DWORD dwCount;
    DWORD dwError;
};

TEST(GetNbOccurrences, Character) {
    const CountCase cases[] = {
        {u"", u"a", 0, kUntouched},
        {u"banana", u"a", 3, kUntouched},
        {u"banana", u"x", 0, kUntouched},
        {u"banana", u"\0", 0, kUntouched},
        {std::u16string(u"aa\0aa", 5), u"a", 2, kUntouched},  // up to the first zero
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(Escape(c.text));
        const CMuString str = MakeString(c.text);
        SetLastError(kUntouched);
        EXPECT_EQ(str.GetNbOccurrences(static_cast<unsigned short>(c.pszArg[0])), c.dwCount);
        EXPECT_EQ(GetLastError(), c.dwError);
    }
}

// After a match the count goes on behind it: "aaaaa" holds "aa" at 0 and 2, and the single unit
// left is too short. An empty text would match without ever advancing, so it is refused with 87,
// as null is. An ordinary count, even 0, leaves the code alone.
TEST(GetNbOccurrences, Text) {
    const CountCase cases[] = {
        {u"aaaaa", u"aa", 2, kUntouched},  // no overlap
        {u"banana", u"ana", 1, kUntouched},
        {u"abcabcab", u"abc", 2, kUntouched},
        {u"banana", u"x", 0, kUntouched},
        {u"", u"a", 0, kUntouched},
        {u"banana", u"", 0, 87},
        {u"banana", nullptr, 0, 87},
        {std::u16string(u"ab\0ab", 5), u"ab", 1, kUntouched},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(Escape(c.text) + " / " + (c.pszArg ? Escape(c.pszArg) : "null"));
        const CMuString str = MakeString(c.text);
        SetLastError(kUntouched);
        EXPECT_EQ(str.GetNbOccurrences(W(c.pszArg)), c.dwCount);
        EXPECT_EQ(GetLastError(), c.dwError);
    }
}

TEST(Searches, RejectAStartPastTheLengthOrANullIndex) {
    const CMuString str(W(u"abc"));
    DWORD dwIndex = kNotWritten;
    // The search runs while the argument is evaluated, before this body, so the code and the index
    // seen here are those the call left.
    const auto expectRejected = [&](int nResult) {
        EXPECT_EQ(nResult, 0);
        EXPECT_EQ(GetLastError(), 87u);
        EXPECT_EQ(dwIndex, kNotWritten);
    };
    // The length is 3, so 4 is the first start refused; 3 itself is allowed.
    expectRejected(str.Find(u'a', &dwIndex, 4));
    expectRejected(str.Find(W(u"a"), &dwIndex, 4));
    expectRejected(str.Find(W(u""), &dwIndex, 0xFFFFFFFF));
    expectRejected(str.FindOneOf(W(u"a"), &dwIndex, 4));
    expectRejected(str.Find(u'a', nullptr, 0));
    expectRejected(str.Find(W(u"a"), nullptr, 0));
    expectRejected(str.FindOneOf(W(u"a"), nullptr, 0));
    expectRejected(str.ReverseFind(u'a', nullptr));
    expectRejected(str.ReverseFindOneOf(W(u"a"), nullptr));
}

// Start 0 is valid for length 0 and the index pointer is not null, so what remains to report is
// the absent buffer, with 14 instead of 87.
TEST(Searches, OnAnObjectWithoutBufferFailAsExhaustedHeap) {
    MuTestFailAllocation(1);
    const CMuString str;
    DWORD dwIndex = kNotWritten;
    for (int nResult :
         {str.Find(u'a', &dwIndex, 0), str.Find(W(u"a"), &dwIndex, 0), str.FindOneOf(W(u"a"), &dwIndex, 0),
          str.ReverseFind(u'a', &dwIndex), str.ReverseFindOneOf(W(u"a"), &dwIndex)})
        EXPECT_EQ(nResult, 0);
    EXPECT_EQ(GetLastError(), 14u);
    EXPECT_EQ(dwIndex, kNotWritten);
    // Clears the 14 left by the searches, so the code checked last comes from the count itself.
    SetLastError(0);
    EXPECT_EQ(str.GetNbOccurrences(u'a'), 0u);
    EXPECT_EQ(GetLastError(), 14u);
}

}  // namespace
