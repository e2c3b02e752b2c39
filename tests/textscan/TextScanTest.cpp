#include "TextScan.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "GuardedPages.h"
#include "ScanKernels.h"

namespace {

using MuText::Unit;

const Unit *U(const std::u16string &s) { return reinterpret_cast<const Unit *>(s.data()); }

size_t Find(const std::u16string &hay, const std::u16string &needle) {
    const MuText::SubstringFinder finder(U(needle), needle.size());
    const size_t n = finder.FindIn(U(hay), hay.size());
    return n == MuText::npos ? std::u16string::npos : n;
}

// Places text (without a terminator) in guarded memory: at the start of
// the readable page, or ending at its end.
Unit *AtPageStart(const GuardedPages &pages, const std::u16string &text) {
    std::copy(text.begin(), text.end(), pages.Begin());
    return pages.Begin();
}
Unit *AtPageEnd(const GuardedPages &pages, const std::u16string &text) {
    Unit *p = pages.End() - text.size();
    std::copy(text.begin(), text.end(), p);
    return p;
}

TEST(SubstringFinder, AgreesWithStdFindOnAllSmallCases) {
    // Every needle of up to 5 units and haystack of up to 9 units over {a,b}:
    // covers the periodic and non-periodic factorisations exhaustively.
    for (int nNeedleLen = 0; nNeedleLen <= 5; ++nNeedleLen)
        for (int nNeedle = 0; nNeedle < (1 << nNeedleLen); ++nNeedle) {
            std::u16string needle;
            for (int i = 0; i < nNeedleLen; ++i) needle += char16_t(u'a' + ((nNeedle >> i) & 1));
            for (int nHayLen = 0; nHayLen <= 9; ++nHayLen)
                for (int nHay = 0; nHay < (1 << nHayLen); ++nHay) {
                    std::u16string hay;
                    for (int i = 0; i < nHayLen; ++i) hay += char16_t(u'a' + ((nHay >> i) & 1));
                    ASSERT_EQ(Find(hay, needle), hay.find(needle))
                        << std::string(hay.begin(), hay.end()) << " / "
                        << std::string(needle.begin(), needle.end());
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
        needle = hay.substr(nFrom, 1 + rng() % 40);
        if (nRound % 2) needle.back() = char16_t(needle.back() ^ 1);
        ASSERT_EQ(Find(hay, needle), hay.find(needle));
        const MuText::SubstringFinder finder(U(needle), needle.size());
        const size_t nTwoWay = finder.FindInTwoWay(U(hay), hay.size());
        ASSERT_EQ(nTwoWay == MuText::npos ? std::u16string::npos : nTwoWay, hay.find(needle));
    }
}

// The search of a zero-terminated text: no occurrence behind the first zero,
// and none covering it.
TEST(SubstringFinder, FindBeforeZeroStopsAtTheFirstZero) {
    std::mt19937 rng(8);
    for (int nRound = 0; nRound < 3000; ++nRound) {
        std::u16string hay;
        const size_t cHay = rng() % 200;
        for (size_t i = 0; i < cHay; ++i) hay += char16_t(rng() % 23 ? u'a' + rng() % 2 : 0);
        std::u16string needle;
        const size_t cNeedle = rng() % 6;
        for (size_t i = 0; i < cNeedle; ++i) needle += char16_t(u'a' + rng() % 2);
        const size_t nZero = hay.find(u'\0');
        const size_t nExpected = hay.substr(0, nZero).find(needle);
        const MuText::SubstringFinder finder(U(needle), needle.size());
        const size_t nAt = finder.FindBeforeZero(U(hay), hay.size());
        ASSERT_EQ(nAt == MuText::npos ? std::u16string::npos : nAt, nExpected) << nRound;
    }
}

// Needles whose first and last units occur everywhere: every position is a
// candidate, checking them would be quadratic, and the search hands over to
// the two-way search. The answers stay those of std::u16string::find.
TEST(SubstringFinder, CandidatesEverywhere) {
    struct Case {
        std::u16string hay, needle;
    } cases[] = {
        {std::u16string(5000, u'a'), std::u16string(300, u'a') + u"b" + std::u16string(300, u'a')},
        {std::u16string(5000, u'a') + u"b" + std::u16string(300, u'a'),
         std::u16string(300, u'a') + u"b" + std::u16string(300, u'a')},
        {std::u16string(4000, u'a') + u"ab", u"aab"},
        {std::u16string(4000, u'a'), u"aba"},  // first and last match, middle never
        {std::u16string(4000, u'a') + u"aba", u"aba"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.hay.size());
        EXPECT_EQ(Find(c.hay, c.needle), c.hay.find(c.needle));
    }
}

// Short haystacks take their starts one by one (fewer than 8), in two
// blocks that may overlap (up to 16), or end with a block that overlaps the
// one before: at the edges of guarded pages, every length and needle
// position, with the needle present, absent by its last unit, and cut off
// by a zero; counted without overlap too (texts of a, b and c repeat).
TEST(SubstringFinder, ShortHaystacksAtPageEdges) {
    const GuardedPages pages;
    ASSERT_TRUE(pages.Ready());
    std::mt19937 rng(9);
    for (size_t cHay = 0; cHay <= 48; ++cHay)
        for (size_t cNeedle = 1; cNeedle <= 20 && cNeedle <= cHay + 1; ++cNeedle)
            for (int nRound = 0; nRound < 6; ++nRound) {
                std::u16string hay;
                for (size_t i = 0; i < cHay; ++i) hay += char16_t(u'a' + rng() % 3);
                const size_t nFrom = cHay >= cNeedle ? rng() % (cHay - cNeedle + 1) : 0;
                std::u16string needle =
                    cHay >= cNeedle ? hay.substr(nFrom, cNeedle) : std::u16string(cNeedle, u'a');
                if (nRound % 3 == 1) needle.back() = u'd';
                if (nRound % 3 == 2 && cHay) hay[rng() % cHay] = 0;
                const size_t nZero = hay.find(u'\0');
                const MuText::SubstringFinder finder(U(needle), needle.size());
                SCOPED_TRACE(testing::Message()
                             << "hay " << cHay << " needle " << cNeedle << " round " << nRound);
                for (const Unit *p : {AtPageStart(pages, hay), AtPageEnd(pages, hay)}) {
                    const size_t nAt = finder.FindIn(p, cHay);
                    ASSERT_EQ(nAt == MuText::npos ? std::u16string::npos : nAt, hay.find(needle));
                    size_t cExpected = 0;
                    for (size_t n = hay.find(needle); n != std::u16string::npos;
                         n = hay.find(needle, n + cNeedle))
                        ++cExpected;
                    ASSERT_EQ(finder.CountIn(p, cHay), cExpected);
                    const size_t nBefore = finder.FindBeforeZero(p, cHay);
                    ASSERT_EQ(nBefore == MuText::npos ? std::u16string::npos : nBefore,
                              hay.substr(0, nZero).find(needle));
                }
            }
}

TEST(UnitSet, MembershipIsExact) {
    const std::u16string set = u"a.\\\u0100\uffff";
    const MuText::UnitSet units(U(set));
    for (unsigned u = 0; u < 0x10000; ++u) {
        const bool bExpected = u != 0 && set.find(char16_t(u)) != std::u16string::npos;
        ASSERT_EQ(units.Contains(Unit(u)), bExpected) << u;
    }
    const MuText::UnitSet none(nullptr);
    EXPECT_FALSE(none.Contains(0));
    EXPECT_FALSE(none.Contains(u'a'));
}

TEST(FoldAsciiLower, OnlyAToZ) {
    for (unsigned u = 0; u < 0x10000; ++u) {
        const Unit expected = Unit((u >= 'A' && u <= 'Z') ? u + 32 : u);
        ASSERT_EQ(MuText::FoldAsciiLower(Unit(u)), expected) << u;
    }
}

// ---------------------------------------------------------------------------
// The fast scans against the plain loops that define them, at every level
// that this processor runs (the others are skipped). Texts are drawn from
// units at the edges of every range a scan tests (letters, white space, the
// sign bit of a 16-bit lane) and zero, at every offset into the widest
// block (64 bytes), at the start of a page that follows an inaccessible one
// and at the end of a page that precedes one. Their lengths reach past
// four of the widest blocks, where the long walks start, and past eight,
// where they go on in aligned blocks.

using MuText::ScanLevel;

const char *NameOf(ScanLevel level) {
    switch (level) {
        case ScanLevel::Plain:
            return "Plain";
        case ScanLevel::Sse2:
            return "Sse2";
        case ScanLevel::Avx2:
            return "Avx2";
        case ScanLevel::Avx512:
            return "Avx512";
    }
    return "?";
}

class FastScans : public testing::TestWithParam<ScanLevel> {
protected:
    void SetUp() override {
        if (!MuText::UseScanLevel(GetParam()))
            GTEST_SKIP() << "this processor or build has no " << NameOf(GetParam()) << " level";
    }
    void TearDown() override { MuText::UseScanLevel(MuText::BestScanLevel()); }
};

const Unit kEdges[] = {0,   1,    8,      9,      13,     14,     31,     32,     33,     64,    65,
                       90,  91,   96,     97,     122,    123,    159,    160,    161,    255,   256,
                       '.', '\\', 0x3000, 0x7FFF, 0x8000, 0x8041, 0xFF41, 0xFFDF, 0xFFFE, 0xFFFF};

class Texts {
public:
    explicit Texts(unsigned nSeed) : m_rng(nSeed) {}
    // cUnits units; zeros only when bZeros, and then rarely.
    std::u16string Make(size_t cUnits, bool bZeros) {
        std::u16string text;
        const Unit wRun = Pick();
        for (size_t i = 0; i < cUnits; ++i) {
            Unit w = m_rng() % 3 ? wRun : Pick();
            if (w == 0 && (!bZeros || m_rng() % 4)) w = u'x';
            text += char16_t(w);
        }
        return text;
    }
    Unit Pick() { return kEdges[m_rng() % (sizeof(kEdges) / sizeof(kEdges[0]))]; }
    size_t Below(size_t n) { return n ? m_rng() % n : 0; }

private:
    std::mt19937 m_rng;
};

// Every bounded scan on one placed text of cUnits units.
void CheckBoundedScans(const Unit *p, size_t cUnits, Unit wChar, const std::u16string &setText) {
    using namespace MuText;
    const UnitSet set(U(setText));
    ASSERT_EQ(FirstZero(p, cUnits), Plain::FirstZero(p, cUnits));
    ASSERT_EQ(FindUnit(p, cUnits, wChar), Plain::FindUnit(p, cUnits, wChar));
    ASSERT_EQ(FindUnitOrZero(p, cUnits, wChar), Plain::FindUnitOrZero(p, cUnits, wChar));
    ASSERT_EQ(FindLastUnit(p, cUnits, wChar), Plain::FindLastUnit(p, cUnits, wChar));
    ASSERT_EQ(SkipUnit(p, cUnits, wChar), Plain::SkipUnit(p, cUnits, wChar));
    ASSERT_EQ(SkipUnitBack(p, cUnits, wChar), Plain::SkipUnitBack(p, cUnits, wChar));
    ASSERT_EQ(CountUnit(p, cUnits, wChar), Plain::CountUnit(p, cUnits, wChar));
    ASSERT_EQ(SkipAsciiSpace(p, cUnits), Plain::SkipAsciiSpace(p, cUnits));
    ASSERT_EQ(SkipAsciiSpaceBack(p, cUnits), Plain::SkipAsciiSpaceBack(p, cUnits));
    ASSERT_EQ(FindInSetOrZero(p, cUnits, set), Plain::FindInSetOrZero(p, cUnits, set));
    if (cUnits <= kShortSetText) {
        ASSERT_EQ(FindInShortSetOrZero(p, cUnits, U(setText)), Plain::FindInSetOrZero(p, cUnits, set));
    }
    ASSERT_EQ(FindLastInSet(p, cUnits, set), Plain::FindLastInSet(p, cUnits, set));
    ASSERT_EQ(SkipSet(p, cUnits, set), Plain::SkipSet(p, cUnits, set));
    ASSERT_EQ(SkipSetBack(p, cUnits, set), Plain::SkipSetBack(p, cUnits, set));
    size_t cNext = 0, cPlainNext = 0;
    ASSERT_EQ(CutToken(p, cUnits, U(setText), &cNext), Plain::CutToken(p, cUnits, U(setText), &cPlainNext));
    ASSERT_EQ(cNext, cPlainNext);
    ASSERT_EQ(CutToken(p, cUnits, nullptr, &cNext), Plain::CutToken(p, cUnits, nullptr, &cPlainNext));
    ASSERT_EQ(cNext, cPlainNext);
}

// The rewriting scans on a copy each; the units past cUnits must stay.
void CheckRewrites(Unit *p, size_t cUnits, size_t cAfter, Unit wOld, Unit wNew) {
    const std::vector<Unit> original(p, p + cUnits + cAfter);
    std::vector<Unit> expected;
    const auto check = [&](void (*fast)(Unit *, size_t), void (*plain)(Unit *, size_t)) {
        expected = original;
        plain(expected.data(), cUnits);
        std::copy(original.begin(), original.end(), p);
        fast(p, cUnits);
        ASSERT_EQ(std::vector<Unit>(p, p + cUnits + cAfter), expected);
    };
    check(MuText::ToLowerAscii, MuText::Plain::ToLowerAscii);
    check(MuText::ToUpperAscii, MuText::Plain::ToUpperAscii);
    expected = original;
    MuText::Plain::ReplaceUnit(expected.data(), cUnits, wOld, wNew);
    std::copy(original.begin(), original.end(), p);
    MuText::ReplaceUnit(p, cUnits, wOld, wNew);
    ASSERT_EQ(std::vector<Unit>(p, p + cUnits + cAfter), expected);
    std::copy(original.begin(), original.end(), p);
}

std::u16string RandomSet(Texts &texts, size_t cMembers) {
    std::u16string set;
    for (size_t i = 0; i < cMembers; ++i) {
        const Unit w = texts.Pick();
        if (w) set += char16_t(w);  // repeats are allowed
    }
    return set;
}

TEST_P(FastScans, SameAsPlainAtEveryOffset) {
    Texts texts(11);
    // Up to 300 units: sets of many members are screened from 128 on.
    alignas(64) Unit buffer[344];
    for (int nRound = 0; nRound < 6000; ++nRound) {
        const size_t cUnits = texts.Below(nRound % 2 ? 120 : 300);
        const size_t nOffset = texts.Below(32);
        const std::u16string text = texts.Make(cUnits, true);
        std::fill(buffer, buffer + 344, Unit(0xABCD));
        std::copy(text.begin(), text.end(), buffer + nOffset);
        // Up to 16 distinct members: listed sets and the larger ones.
        const std::u16string set = RandomSet(texts, texts.Below(24));
        const Unit wChar =
            nRound % 5 ? text.empty() ? Unit('a') : Unit(text[texts.Below(text.size())]) : texts.Pick();
        SCOPED_TRACE(testing::Message()
                     << "units " << cUnits << " offset " << nOffset << " round " << nRound);
        CheckBoundedScans(buffer + nOffset, cUnits, wChar, set);
        CheckRewrites(buffer + nOffset, cUnits, 8, wChar, texts.Pick());
    }
}

TEST_P(FastScans, SameAsPlainAtPageEdges) {
    const GuardedPages pages;
    ASSERT_TRUE(pages.Ready());
    Texts texts(12);
    std::vector<size_t> lengths;
    for (size_t cUnits = 0; cUnits <= 80; ++cUnits) lengths.push_back(cUnits);
    for (size_t cUnits : {127, 128, 129, 135, 159, 160, 161, 200, 255, 256, 257, 300, 333})
        lengths.push_back(cUnits);
    for (size_t cUnits : lengths)
        for (int nRound = 0; nRound < 24; ++nRound) {
            const std::u16string text = texts.Make(cUnits, nRound % 2 == 1);
            const std::u16string set = RandomSet(texts, nRound);
            const Unit wChar = texts.Pick();
            SCOPED_TRACE(testing::Message() << "units " << cUnits << " round " << nRound);
            CheckBoundedScans(AtPageStart(pages, text), cUnits, wChar, set);
            CheckRewrites(AtPageStart(pages, text), cUnits, 0, wChar, texts.Pick());
            CheckBoundedScans(AtPageEnd(pages, text), cUnits, wChar, set);
            CheckRewrites(AtPageEnd(pages, text), cUnits, 0, wChar, texts.Pick());
        }
}

// Length reads whole aligned blocks of a text whose end it does not know:
// a terminator in the last unit of a page must not make it touch the next.
TEST_P(FastScans, LengthAtPageEnd) {
    const GuardedPages pages;
    ASSERT_TRUE(pages.Ready());
    Texts texts(13);
    for (size_t cUnits = 0; cUnits <= 100; ++cUnits) {
        const std::u16string text = texts.Make(cUnits, false) + u'\0';
        ASSERT_EQ(MuText::Length(AtPageEnd(pages, text)), cUnits);
        ASSERT_EQ(MuText::Length(AtPageStart(pages, text)), cUnits);
    }
    alignas(64) Unit buffer[200];
    for (size_t nOffset = 0; nOffset < 64; ++nOffset)
        for (size_t cUnits = 0; cUnits < 100; ++cUnits) {
            std::fill(buffer, buffer + 200, Unit('x'));
            buffer[nOffset + cUnits] = 0;
            ASSERT_EQ(MuText::Length(buffer + nOffset), cUnits) << nOffset;
        }
}

// The comparisons: the left text bounded by its stored length (a zero at
// cLeft, perhaps an earlier one too), at the start of a page or at any
// offset; the right one of unknown length read in aligned blocks, at the
// end of a page or at any offset. Texts share long prefixes and differ in
// case, so that every exit is taken.
TEST_P(FastScans, ComparisonsSameAsPlain) {
    const GuardedPages pages, leftPages;
    ASSERT_TRUE(pages.Ready() && leftPages.Ready());
    Texts texts(14);
    alignas(64) Unit left[256];
    alignas(64) Unit right[256];
    for (int nRound = 0; nRound < 8000; ++nRound) {
        const size_t cLeft = texts.Below(nRound % 2 ? 40 : 150);
        std::u16string leftText = texts.Make(cLeft, nRound % 7 == 0);
        std::u16string rightText = leftText.substr(0, texts.Below(cLeft + 1));
        for (char16_t &c : rightText)
            if (texts.Below(8) == 0) c = char16_t(MuText::FoldAsciiUpper(MuText::FoldAsciiLower(c)) ^ 32);
        if (texts.Below(3) == 0) rightText.resize(rightText.size() + texts.Below(20), u'a');
        if (texts.Below(4) == 0 && !rightText.empty())
            rightText[texts.Below(rightText.size())] = char16_t(texts.Pick());
        const size_t nZero = rightText.find(u'\0');
        if (nZero != std::u16string::npos) rightText.resize(nZero);
        rightText += u'\0';
        const size_t nLeftOffset = texts.Below(32);
        std::copy(leftText.begin(), leftText.end(), left + nLeftOffset);
        left[nLeftOffset + cLeft] = 0;
        const Unit *pLeft = nRound % 3 ? left + nLeftOffset : AtPageStart(leftPages, leftText + u'\0');
        const Unit *pRights[2] = {AtPageEnd(pages, rightText), right + texts.Below(32)};
        std::copy(rightText.begin(), rightText.end(), const_cast<Unit *>(pRights[1]));
        for (const Unit *pRight : pRights) {
            SCOPED_TRACE(testing::Message() << "round " << nRound << " left " << cLeft);
            ASSERT_EQ(MuText::Compare(pLeft, cLeft, pRight), MuText::Plain::Compare(pLeft, pRight));
            ASSERT_EQ(MuText::CompareNoCase(pLeft, cLeft, pRight),
                      MuText::Plain::CompareNoCase(pLeft, pRight));
            // Swapped: the page-end text is now the bounded one.
            const size_t cRight = rightText.size() - 1;
            ASSERT_EQ(MuText::Compare(pRight, cRight, pLeft), MuText::Plain::Compare(pRight, pLeft));
            ASSERT_EQ(MuText::CompareNoCase(pRight, cRight, pLeft),
                      MuText::Plain::CompareNoCase(pRight, pLeft));
        }
    }
}

std::string LevelName(const testing::TestParamInfo<ScanLevel> &level) { return NameOf(level.param); }

// The short-text search for a set's members, read from the set's text,
// against the plain search with a UnitSet, at each level: every length up to the limit, at
// every offset of a block and at the edges of guarded pages, with zeros in
// the text, members below and above 256, repeats, and null and empty sets.
TEST_P(FastScans, ShortSetSameAsPlainAtEveryOffsetAndPageEdge) {
    const GuardedPages pages;
    ASSERT_TRUE(pages.Ready());
    std::mt19937 rng(10);
    const char16_t kUnits[] = {u'a', u'b', u',', u' ', 0x00FF, 0x0100, 0x8000, 0xFFFF, 0};
    const auto pick = [&] { return kUnits[rng() % 9]; };
    alignas(64) Unit buffer[64];
    for (size_t cUnits = 0; cUnits <= MuText::kShortSetText; ++cUnits)
        for (int nRound = 0; nRound < 200; ++nRound) {
            std::u16string text, set;
            for (size_t i = 0; i < cUnits; ++i) text += nRound % 4 ? pick() : char16_t(u'a');
            for (size_t i = rng() % 24; i > 0; --i)
                if (const char16_t w = pick()) set += w;
            const Unit *pszSet = nRound % 17 == 0 ? nullptr : U(set);
            const size_t nExpected = MuText::Plain::FindInSetOrZero(U(text), cUnits, MuText::UnitSet(pszSet));
            SCOPED_TRACE(testing::Message() << "units " << cUnits << " round " << nRound);
            const size_t nOffset = rng() % 32;
            std::copy(text.begin(), text.end(), buffer + nOffset);
            ASSERT_EQ(MuText::FindInShortSetOrZero(buffer + nOffset, cUnits, pszSet), nExpected);
            ASSERT_EQ(MuText::FindInShortSetOrZero(AtPageStart(pages, text), cUnits, pszSet), nExpected);
            ASSERT_EQ(MuText::FindInShortSetOrZero(AtPageEnd(pages, text), cUnits, pszSet), nExpected);
        }
}

INSTANTIATE_TEST_SUITE_P(Levels, FastScans,
                         testing::Values(ScanLevel::Sse2, ScanLevel::Avx2, ScanLevel::Avx512), LevelName);

}  // namespace
