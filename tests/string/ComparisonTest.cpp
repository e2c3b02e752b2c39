/*
 * Checks how CMuString orders itself against raw text, and how CMuStringLessNoCase orders two
 * strings for containers and sorting. The exact comparison and the six operators must agree on one
 * sign, while the comparison without case returns a difference of folded units and can even have
 * the opposite sign. Null text and an object without a buffer still get a defined answer, and both
 * are reported through the last error.
 */
#include <CMuStringLessNoCase.h>

#include <algorithm>
#include <map>
#include <vector>

#include "MuTestSupport.h"

namespace {

const DWORD kUntouched = 0xC0FFEE;

// Compare yields just -1, 0 or 1, but CompareNoCase yields the first differing units subtracted
// after folding to lower case. "Z" against "[" is -1 exactly (90 before 91), yet 122 - 91 = 31
// without case.
struct CompareCase {
    const char16_t *pszObject;
    const char16_t *pszArg;
    int nCompare;
    int nCompareNoCase;
};

TEST(Compare, ExactAndNoCaseTogether) {
    const CompareCase cases[] = {
        {u"abc", u"abc", 0, 0},
        {u"abc", u"abd", -1, -1},
        {u"abc", u"ab", 1, 99},  // the argument's terminator is smaller
        {u"", u"", 0, 0},
        {u"", u"a", -1, -97},
        {u"", u"B", -1, -98},
        {u"a", u"", 1, 97},
        {u"Hello", u"hELLO", -1, 0},
        {u"ABC", u"abd", -1, -1},         // 99 - 100
        {u"_", u"A", 1, -2},              // 95 against folded 97
        {u"\u00e9", u"z", 1, 233 - 122},  // units compare unsigned
        {u"\uffff", u"\ufffe", 1, 1},
        {u"\u00c9", u"\u00e9", -1, -32},  // nothing outside A-Z folds
        {u"[", u"a", -1, -6},
        {u"Z", u"[", -1, 31},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(Escape(c.pszObject) + " vs " + Escape(c.pszArg));
        const CMuString str(W(c.pszObject));
        // Set after str is built, so its constructor cannot affect the checks below.
        SetLastError(kUntouched);
        EXPECT_EQ(str.Compare(W(c.pszArg)), c.nCompare);
        EXPECT_EQ(str.CompareNoCase(W(c.pszArg)), c.nCompareNoCase);
        EXPECT_EQ(GetLastError(), kUntouched);
        EXPECT_EQ(str < W(c.pszArg), c.nCompare < 0);
        EXPECT_EQ(str <= W(c.pszArg), c.nCompare <= 0);
        EXPECT_EQ(str > W(c.pszArg), c.nCompare > 0);
        EXPECT_EQ(str >= W(c.pszArg), c.nCompare >= 0);
        EXPECT_EQ(str == W(c.pszArg), c.nCompare == 0);
        EXPECT_EQ(str != W(c.pszArg), c.nCompare != 0);
        EXPECT_EQ(GetLastError(), kUntouched);
    }
}

TEST(Compare, StopsAtAZeroStoredInsideTheText) {
    CMuString str(W(u"abcd"));
    // The unit comes first and the index second: this overwrites the c, and both comparisons then
    // see only "ab".
    str.SetAt(0, 2);
    EXPECT_EQ(str.Compare(W(u"ab")), 0);
    EXPECT_EQ(str.CompareNoCase(W(u"AB")), 0);
}

// Every form must give the answer that fits "object before null", so both comparisons return a
// plain -1 and no unit difference. The error is reset in each round, so each form has to report
// 87, the invalid parameter code, by itself.
TEST(Compare, NullTextOrdersAfterTheObject) {
    const CMuString str(W(u"abc"));
    for (int nForm = 0; nForm < 8; ++nForm) {
        SetLastError(kUntouched);
        switch (nForm) {
            case 0:
                EXPECT_EQ(str.Compare(nullptr), -1);
                break;
            case 1:
                EXPECT_EQ(str.CompareNoCase(nullptr), -1);
                break;
            case 2:
                EXPECT_TRUE(str < nullptr);
                break;
            case 3:
                EXPECT_TRUE(str <= nullptr);
                break;
            case 4:
                EXPECT_FALSE(str > nullptr);
                break;
            case 5:
                EXPECT_FALSE(str >= nullptr);
                break;
            case 6:
                EXPECT_FALSE(str == nullptr);
                break;
            case 7:
                EXPECT_TRUE(str != nullptr);
                break;
        }
        EXPECT_EQ(GetLastError(), 87u) << nForm;
    }
}

TEST(Compare, ObjectWithoutBufferComparesAsEmptyAndSaysSo) {
    // The failure is used up by the constructor of str, which is left without a buffer.
    MuTestFailAllocation(1);
    const CMuString str;
    SetLastError(0);
    EXPECT_EQ(str.Compare(W(u"")), 0);
    EXPECT_EQ(GetLastError(), 14u);
    // Reset so that the second comparison must report 14, out of memory, itself. Its result is the
    // terminator minus the folded letter, 0 - 97.
    SetLastError(0);
    EXPECT_EQ(str.CompareNoCase(W(u"a")), -97);
    EXPECT_EQ(GetLastError(), 14u);
}

TEST(LessNoCase, OrdersIgnoringTheCaseOfAToZ) {
    const CMuStringLessNoCase less;
    const CMuString abc(W(u"abc")), ABD(W(u"ABD")), ABC(W(u"ABC")), empty(W(u""));
    SetLastError(kUntouched);
    // An exact comparison would put "ABD" first, since A is 65 and a is 97.
    EXPECT_TRUE(less(abc, ABD));
    EXPECT_FALSE(less(ABD, abc));
    // False in both directions makes the two spellings equivalent, which is what lets a sorted
    // container treat them as one key.
    EXPECT_FALSE(less(abc, ABC));
    EXPECT_FALSE(less(ABC, abc));
    EXPECT_TRUE(less(empty, abc));
    EXPECT_FALSE(less(abc, empty));
    EXPECT_EQ(GetLastError(), kUntouched);
    CMuStringLessNoCase other;
    EXPECT_EQ(&(other = less), &other);
}

TEST(LessNoCase, ServesSortedContainersAndSort) {
    std::map<CMuString, int, CMuStringLessNoCase> counts;
    for (const char16_t *psz : {u"Apple", u"apple", u"APPLE", u"banana", u"Cherry", u"_x"})
        ++counts[CMuString(W(psz))];
    // Three spellings of apple share one entry, which keeps the first one inserted as its key. The
    // assertion ends the test on a wrong size, before the iterator is dereferenced and advanced.
    ASSERT_EQ(counts.size(), 4u);
    auto it = counts.begin();
    EXPECT_EQ(Text(it->first), u"_x");  // 95 orders before every folded letter
    EXPECT_EQ(Text((++it)->first), u"Apple");
    EXPECT_EQ(it->second, 3);

    std::vector<CMuString> names;
    for (const char16_t *psz : {u"delta", u"Alpha", u"charlie", u"Bravo", u"alpha"})
        names.emplace_back(W(psz));
    // "Alpha" and "alpha" are equivalent here, so only a stable sort guarantees that they keep
    // their input order, as the expected list requires.
    std::stable_sort(names.begin(), names.end(), CMuStringLessNoCase());
    std::vector<std::u16string> sorted;
    for (const CMuString &str : names) sorted.push_back(Text(str));
    EXPECT_EQ(sorted, (std::vector<std::u16string>{u"Alpha", u"alpha", u"Bravo", u"charlie", u"delta"}));
}

}  // namespace
