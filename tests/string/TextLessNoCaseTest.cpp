// CMuTextLessNoCase: the ordering of CMuStringLessNoCase for strings and
// plain texts alike, transparent, so that an ordered container finds a
// literal without making a string of it.
#include <CMuPathString.h>
#include <CMuStringLessNoCase.h>

#include <map>
#include <set>
#include <string>

#include "MuTestSupport.h"

namespace {

// The expected value comes from CMuStringLessNoCase itself, so this proves agreement between the
// two orderings, not that either order is right.
TEST(TextLessNoCase, OrdersAsCMuStringLessNoCase) {
    const CMuStringLessNoCase less;
    const CMuTextLessNoCase textLess;
    // '[' and '_' lie between 'Z' and 'a', so folding to upper case would order them differently
    // against letters than folding to lower case. The accented pair does the same job for letters
    // outside ASCII.
    const char16_t *texts[] = {u"abc", u"ABC", u"abd", u"ab",     u"",       u"[",      u"{",
                               u"_a",  u"_A",  u"Z",   u"\u00c9", u"\u00e9", u"\uffff", u"aBcDeFgH"};
    for (const char16_t *pszLeft : texts)
        for (const char16_t *pszRight : texts) {
            SCOPED_TRACE(Escape(pszLeft) + " and " + Escape(pszRight));
            const CMuString strLeft(pszLeft), strRight(pszRight);
            const bool bLess = less(strLeft, strRight);
            EXPECT_EQ(textLess(strLeft, strRight), bLess);
            EXPECT_EQ(textLess(pszLeft, strRight), bLess);
            EXPECT_EQ(textLess(strLeft, pszRight), bLess);
            EXPECT_EQ(textLess(static_cast<const unsigned short *>(strLeft), pszRight), bLess);
        }
    const char16_t *pszNull = nullptr;
    EXPECT_FALSE(textLess(pszNull, u""));  // null reads as the empty text
    EXPECT_TRUE(textLess(pszNull, CMuString(u"a")));
}

TEST(TextLessNoCase, LookupsWithALiteralAllocateNothing) {
    std::map<CMuString, int, CMuTextLessNoCase> counts;
    for (const char16_t *psz : {u"Alpha", u"beta", u"Gamma", u"delta"}) counts[CMuString(psz)] = 1;
    std::set<CMuPathString, CMuTextLessNoCase> paths = {CMuPathString(u"C:\\Windows")};
    // Taken after both containers are filled, so the difference covers just the lookups.
    const unsigned long ulBefore = MuTestAllocationRequests();
    int nFound = 0;
    for (int i = 0; i < 1000; ++i) {
        // Each of the four lines adds 1 per round, the "epsilon" line because the key is absent,
        // which makes 4000 after 1000 rounds.
        nFound += counts.find(u"ALPHA") != counts.end();
        nFound += static_cast<int>(counts.count(u"Beta"));
        nFound += counts.find(u"epsilon") == counts.end();
        nFound += static_cast<int>(paths.count(u"c:\\windows"));
    }
    EXPECT_EQ(MuTestAllocationRequests() - ulBefore, 0u);
    EXPECT_EQ(nFound, 4000);
    // The ordering without transparency makes a string for each lookup.
    const std::map<CMuString, int, CMuStringLessNoCase> plain(counts.begin(), counts.end());
    const unsigned long ulPlain = MuTestAllocationRequests();
    // find takes a CMuString here, so the literal is converted to a temporary, which costs the one
    // allocation counted below.
    EXPECT_NE(plain.find(u"ALPHA"), plain.end());
    EXPECT_EQ(MuTestAllocationRequests() - ulPlain, 1u);
}

}  // namespace
