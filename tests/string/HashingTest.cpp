// Hashes agree with the equalities they serve: == for std::hash, and the
// ordering of CMuStringLessNoCase (A-Z folded, nothing else) for the
// case-insensitive pair.
#include <CMuStringLessNoCase.h>

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "MuTestSupport.h"

namespace {

TEST(Hash, EqualStringsHashAlike) {
    const std::hash<CMuString> hash;
    // Texts equal up to the first zero unit, whatever follows it.
    const CMuString strPlain(W(u"abc")), strStored = MakeString(std::u16string(u"abc\0de", 6));
    // The two strings are built from three and six units, so the hash check below means something
    // only once they are known to compare equal.
    ASSERT_TRUE(strPlain == static_cast<const unsigned short *>(strStored));
    EXPECT_EQ(hash(strPlain), hash(strStored));
    // Lengths around the four-unit steps, and units that differ in one bit.
    std::unordered_set<size_t> seen;
    const std::u16string texts[] = {
        u"",          u"a", u"ab", u"abc",    u"abcd",   u"abcde",         u"abcdefgh",
        u"abcdefghi", u"b", u"A",  u"\u00e9", u"\uffff", u"abcdefgh\u0001"};
    for (const std::u16string &text : texts) {
        SCOPED_TRACE(Escape(text));
        // None of the texts holds a zero unit, so building from a terminated pointer and from a
        // counted string must give the same hash.
        EXPECT_EQ(hash(CMuString(W(text.c_str()))), hash(MakeString(text)));
        // insert reports false for a value already in the set, so a collision between any two of
        // these texts fails here.
        EXPECT_TRUE(seen.insert(hash(CMuString(W(text.c_str())))).second);
    }
}

TEST(HashNoCase, StringsTheOrderingCallsEquivalentHashAlike) {
    const CMuStringLessNoCase less;
    const CMuStringHashNoCase hash;
    const CMuStringEqualNoCase equal;
    const std::u16string texts[] = {u"abc", u"ABC", u"aBc",        u"abd",       u"ab",     u"",
                                    u"[",   u"{",   u"\u00c9",     u"\u00e9",    u"Report", u"REPORT",
                                    u"_a_", u"_A_", u"abcdEFGHij", u"ABCDefghIJ"};
    for (const std::u16string &left : texts)
        for (const std::u16string &right : texts) {
            SCOPED_TRACE(Escape(left) + " and " + Escape(right));
            const CMuString strLeft(W(left.c_str())), strRight(W(right.c_str()));
            // Neither string sorts before the other. "[" and "{" differ by 0x20, just as "A" and
            // "a" do, so folding by that bit alone would wrongly join them.
            const bool bEquivalent = !less(strLeft, strRight) && !less(strRight, strLeft);
            EXPECT_EQ(equal(strLeft, strRight), bEquivalent);
            // Strings that are not equivalent may still share a hash, so nothing is asserted for
            // them.
            if (bEquivalent) {
                EXPECT_EQ(hash(strLeft), hash(strRight));
            }
            EXPECT_EQ(EqualNoCase(left, right), bEquivalent);  // A-Z only
        }
}

TEST(UnorderedContainers, KeysAsTheReadmeShows) {
    std::unordered_map<CMuString, int> counts;
    for (const char16_t *psz : {u"alpha", u"beta", u"alpha"}) ++counts[CMuString(psz)];
    // The size is checked before the lookups, because operator[] would add a missing key.
    EXPECT_EQ(counts.size(), 2u);
    EXPECT_EQ(counts[CMuString(u"alpha")], 2);
    std::unordered_map<CMuString, int, CMuStringHashNoCase, CMuStringEqualNoCase> folded;
    for (const char16_t *psz : {u"Alpha", u"ALPHA", u"alpha", u"Beta"}) ++folded[CMuString(psz)];
    EXPECT_EQ(folded.size(), 2u);
    // This spelling was never inserted; the three spellings of alpha share one entry, counted up
    // from zero.
    EXPECT_EQ(folded[CMuString(u"aLpHa")], 3);
}

}  // namespace
