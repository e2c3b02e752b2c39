/*
 * Checks the text scanning helpers against simple reference answers: std::u16string's find for
 * SubstringFinder, and a direct rule for each 16-bit value for UnitSet and FoldAsciiLower.
 * Substring cases go through Find, which adapts strings and results so that both searches compare
 * directly.
 */
#include "TextScan.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

using MuText::Unit;

// The pointer borrows the string's storage, so the string must outlive its use.
const Unit *U(const std::u16string &s) { return reinterpret_cast<const Unit *>(s.data()); }

size_t Find(const std::u16string &hay, const std::u16string &needle) {
    const MuText::SubstringFinder finder(U(needle), needle.size());
    const size_t n = finder.FindIn(U(hay), hay.size());
    return n == MuText::npos ? std::u16string::npos : n;
}

TEST(SubstringFinder, AgreesWithStdFindOnAllSmallCases) {
    // Every needle of up to 5 units and haystack of up to 9 units over {a,b}:
    // covers the periodic and non-periodic factorisations exhaustively.
    for (int nNeedleLen = 0; nNeedleLen <= 5; ++nNeedleLen)
        for (int nNeedle = 0; nNeedle < (1 << nNeedleLen); ++nNeedle) {
            std::u16string needle;
            // Bit i of the counter picks unit i, so length 2 with value 2 gives "ab".
            for (int i = 0; i < nNeedleLen; ++i) needle += char16_t(u'a' + ((nNeedle >> i) & 1));
            for (int nHayLen = 0; nHayLen <= 9; ++nHayLen)
                for (int nHay = 0; nHay < (1 << nHayLen); ++nHay) {
                    std::u16string hay;
                    for (int i = 0; i < nHayLen; ++i) hay += char16_t(u'a' + ((nHay >> i) & 1));
                    ASSERT_EQ(Find(hay, needle), hay.find(needle))
                        << std::string(hay.begin(), hay.end()) << " / " << std::string(needle.begin(), needle.end());
                }
        }
}

TEST(SubstringFinder, LongRandomNeedles) {
    std::mt19937 rng(7);
    for (int nRound = 0; nRound < 2000; ++nRound) {
        std::u16string hay, needle;
        const int nAlphabet = 2 + nRound % 3;
        for (int i = 0; i < 300; ++i) hay += char16_t(0xFF00 + rng() % nAlphabet);
        const size_t nFrom = rng() % 250;
        // At most 249 + 40 units are reached, within the 300. Cut from the haystack, the needle
        // must be found; flipping its last unit in odd rounds makes near misses.
        needle = hay.substr(nFrom, 1 + rng() % 40);
        if (nRound % 2) needle.back() = char16_t(needle.back() ^ 1);
        ASSERT_EQ(Find(hay, needle), hay.find(needle));
    }
}

TEST(UnitSet, MembershipIsExact) {
    const std::u16string set = u"a.\\\u0100\uffff";
    const MuText::UnitSet units(U(set));
    for (unsigned u = 0; u < 0x10000; ++u) {
        // Zero ends the set's text, so it is not a member.
        const bool bExpected = u != 0 && set.find(char16_t(u)) != std::u16string::npos;
        ASSERT_EQ(units.Contains(Unit(u)), bExpected) << u;
    }
    const MuText::UnitSet none(nullptr);
    EXPECT_FALSE(none.Contains(0));
    EXPECT_FALSE(none.Contains(u'a'));
}

// Covers neighbours such as '@' and '[', which must stay unchanged.
TEST(FoldAsciiLower, OnlyAToZ) {
    for (unsigned u = 0; u < 0x10000; ++u) {
        const Unit expected = Unit((u >= 'A' && u <= 'Z') ? u + 32 : u);
        ASSERT_EQ(MuText::FoldAsciiLower(Unit(u)), expected) << u;
    }
}

}  // namespace
