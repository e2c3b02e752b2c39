// The scans written once over a block type V (Sse2Blocks, Avx2Blocks,
// Avx512Blocks), with the contracts of TextScan.h. A level's file defines
// MU_SCAN_TARGET, the instruction set of its level, and then includes
// this: every function here is compiled for that level alone and stays
// internal to that file. MU_DEFINE_LEVEL_SCANS(V) then defines the
// level's scans from them.
//
// A text of fewer than kNarrowBelow units is read in blocks of 8 units
// (SSE2 blocks at every level), the last of them or one shorter than 8
// without reading past its end (Sse2Blocks::LoadShort): short scans answer
// soonest so, and a load wider than the stores that just wrote a text
// (copying one writes 16 or 32 bytes at a time) would wait for them. A
// longer text is read block by block, four at a time while they last, the units that do not fill a
// block by reading the final block again: bounded scans never read outside
// [0, cUnits). Only Length and the comparisons read past a text's end, in
// aligned blocks.
#ifndef MU_BLOCK_SCANS_H
#define MU_BLOCK_SCANS_H

#ifndef MU_SCAN_TARGET
#error "define MU_SCAN_TARGET, the level's instruction set, before including BlockScans.h"
#endif

#include <immintrin.h>

#include <type_traits>

#include "ScanKernels.h"
#include "Sse2Blocks.h"

#if defined(_MSC_VER) && !defined(__clang__)
#include <intrin.h>
#endif

namespace MuText {
namespace {

MU_SCAN_TARGET inline unsigned LowestBit(unsigned nBits) {
#if defined(_MSC_VER) && !defined(__clang__)
    unsigned long nIndex;
    _BitScanForward(&nIndex, nBits);
    return nIndex;
#else
    return static_cast<unsigned>(__builtin_ctz(nBits));
#endif
}

MU_SCAN_TARGET inline unsigned HighestBit(unsigned nBits) {
#if defined(_MSC_VER) && !defined(__clang__)
    unsigned long nIndex;
    _BitScanReverse(&nIndex, nBits);
    return nIndex;
#else
    return 31u - static_cast<unsigned>(__builtin_clz(nBits));
#endif
}

const size_t kNarrowBelow = 32;

inline bool IsUnitAligned(const Unit *p) { return (reinterpret_cast<uintptr_t>(p) & 1) == 0; }

// Units between the start of the aligned block that holds p and p.
template <class V>
inline size_t UnitsIntoBlock(const Unit *p) {
    return (reinterpret_cast<uintptr_t>(p) & (V::kUnits * sizeof(Unit) - 1)) / sizeof(Unit);
}

template <class V>
MU_SCAN_TARGET inline size_t FirstLane(typename V::Bits nBits) {
    return LowestBit(nBits) / V::kBitsPerUnit;
}
template <class V>
MU_SCAN_TARGET inline size_t LastLane(typename V::Bits nBits) {
    return HighestBit(nBits) / V::kBitsPerUnit;
}
// The bits of the lanes above nLane.
template <class V>
inline typename V::Bits LanesAbove(size_t nLane) {
    return static_cast<typename V::Bits>(~uint64_t(0) << ((nLane + 1) * V::kBitsPerUnit)) & V::kAllBits;
}

template <class V>
MU_SCAN_TARGET inline unsigned CountLanes(typename V::Bits nBits) {
    return static_cast<unsigned>(__builtin_popcount(nBits)) / V::kBitsPerUnit;
}

// ---------------------------------------------------------------------------
// The tests of units. Test gives the lanes that pass; where kZeroLanes is
// set, ZeroLanes gives a block that is zero in exactly those lanes, so that
// levels with an unsigned minimum (V::kZeroLanes) combine four blocks with
// three minimums instead of four tests.

// Each test also gives its form over SSE2 blocks (Narrow), for short texts.

template <class V>
struct IsZero {
    typedef typename V::Block Block;
    static const bool kZeroLanes = true;
    MU_SCAN_TARGET IsZero() {}
    MU_SCAN_TARGET IsZero<Sse2Blocks> Narrow() const { return IsZero<Sse2Blocks>(); }
    MU_SCAN_TARGET typename V::Hits Test(Block x) const { return V::IsZero(x); }
    MU_SCAN_TARGET Block ZeroLanes(Block x) const { return x; }
};

template <class V>
struct IsUnit {
    typedef typename V::Block Block;
    static const bool kZeroLanes = true;
    MU_SCAN_TARGET explicit IsUnit(Unit w) : wChar(w), vChar(V::Splat(w)) {}
    MU_SCAN_TARGET IsUnit<Sse2Blocks> Narrow() const { return IsUnit<Sse2Blocks>(wChar); }
    MU_SCAN_TARGET typename V::Hits Test(Block x) const { return V::Eq(x, vChar); }
    MU_SCAN_TARGET Block ZeroLanes(Block x) const { return V::Xor(x, vChar); }
    Unit wChar;
    Block vChar;
};

template <class V>
struct IsUnitOrZero {
    typedef typename V::Block Block;
    static const bool kZeroLanes = true;
    MU_SCAN_TARGET explicit IsUnitOrZero(Unit w) : wChar(w), vChar(V::Splat(w)) {}
    MU_SCAN_TARGET IsUnitOrZero<Sse2Blocks> Narrow() const { return IsUnitOrZero<Sse2Blocks>(wChar); }
    MU_SCAN_TARGET typename V::Hits Test(Block x) const { return V::Or(V::Eq(x, vChar), V::IsZero(x)); }
    // x ^ wChar is zero where x is wChar, x where x is zero.
    MU_SCAN_TARGET Block ZeroLanes(Block x) const { return V::Min(V::Xor(x, vChar), x); }
    Unit wChar;
    Block vChar;
};

// Tab to carriage return, space and no-break space.
template <class V>
struct IsAsciiSpace {
    typedef typename V::Block Block;
    static const bool kZeroLanes = false;
    MU_SCAN_TARGET IsAsciiSpace()
        : vTab(V::Splat(9)), vFour(V::Splat(4)), vSpace(V::Splat(32)), vNoBreak(V::Splat(160)) {}
    MU_SCAN_TARGET IsAsciiSpace<Sse2Blocks> Narrow() const { return IsAsciiSpace<Sse2Blocks>(); }
    MU_SCAN_TARGET typename V::Hits Test(Block x) const {
        return V::Or(V::InRange(x, vTab, vFour), V::Or(V::Eq(x, vSpace), V::Eq(x, vNoBreak)));
    }
    Block vTab, vFour, vSpace, vNoBreak;
};

// Membership in a list of at most K members (fewer repeat the first), and
// with bZero a zero unit too.
template <class V, size_t K, bool bZero>
struct IsListed {
    typedef typename V::Block Block;
    static const bool kZeroLanes = false;
    MU_SCAN_TARGET IsListed(const Unit *pList, size_t cList) : pMembers(pList), cMembers(cList) {
        for (size_t i = 0; i < K; ++i) vMembers[i] = V::Splat(pList[i < cList ? i : 0]);
    }
    MU_SCAN_TARGET explicit IsListed(const UnitSet &set) : IsListed(set.ListedUnits(), set.ListedCount()) {}
    MU_SCAN_TARGET IsListed<Sse2Blocks, K, bZero> Narrow() const {
        return IsListed<Sse2Blocks, K, bZero>(pMembers, cMembers);
    }
    MU_SCAN_TARGET typename V::Hits Test(Block x) const {
        typename V::Hits h = bZero ? V::IsZero(x) : V::Eq(x, vMembers[0]);
        for (size_t i = bZero ? 0 : 1; i < K; ++i) h = V::Or(h, V::Eq(x, vMembers[i]));
        return h;
    }
    const Unit *pMembers;
    size_t cMembers;
    Block vMembers[K];
};

// ---------------------------------------------------------------------------
// The two walks.

// First position in [0, cUnits) whose unit passes the test (with bFail:
// fails it), or cUnits when none.
template <class V, bool bFail, class Test>
MU_SCAN_TARGET size_t ScanForward(const Unit *pText, size_t cUnits, const Test &test) {
    typedef typename V::Block Block;
    typedef typename V::Hits Hits;
    typedef typename V::Bits Bits;
    const size_t k = V::kUnits;
    const Bits nFlip = bFail ? V::kAllBits : 0;
    if constexpr (!std::is_same<V, Sse2Blocks>::value) {
        if (cUnits < kNarrowBelow) return ScanForward<Sse2Blocks, bFail>(pText, cUnits, test.Narrow());
    } else if (cUnits < k) {
        if (cUnits == 0) return 0;
        const typename V::Short s = V::LoadShort(pText, cUnits);
        const Bits nBits = (V::Mask(test.Test(s.x)) ^ nFlip) & s.nValid;
        return nBits ? s.Position(FirstLane<V>(nBits)) : cUnits;
    }
    Bits nBits = V::Mask(test.Test(V::Load(pText))) ^ nFlip;
    if (nBits) return FirstLane<V>(nBits);
    // A long text goes on in aligned blocks: an unaligned block that
    // straddles two cache lines costs two loads.
    size_t i = k;
    if (cUnits >= 8 * k && IsUnitAligned(pText)) i = k - UnitsIntoBlock<V>(pText);
    for (; i + 4 * k <= cUnits; i += 4 * k) {
        const Unit *p = pText + i;
        if constexpr (!bFail && V::kZeroLanes && Test::kZeroLanes) {
            const Block a = test.ZeroLanes(V::Load(p));
            const Block b = test.ZeroLanes(V::Load(p + k));
            const Block c = test.ZeroLanes(V::Load(p + 2 * k));
            const Block d = test.ZeroLanes(V::Load(p + 3 * k));
            if (!V::Mask(V::IsZero(V::Min(V::Min(a, b), V::Min(c, d))))) continue;
            if ((nBits = V::Mask(V::IsZero(a))) != 0) return i + FirstLane<V>(nBits);
            if ((nBits = V::Mask(V::IsZero(b))) != 0) return i + k + FirstLane<V>(nBits);
            if ((nBits = V::Mask(V::IsZero(c))) != 0) return i + 2 * k + FirstLane<V>(nBits);
            return i + 3 * k + FirstLane<V>(V::Mask(V::IsZero(d)));
        } else {
            const Hits a = test.Test(V::Load(p));
            const Hits b = test.Test(V::Load(p + k));
            const Hits c = test.Test(V::Load(p + 2 * k));
            const Hits d = test.Test(V::Load(p + 3 * k));
            const Hits vAny = bFail ? V::And(V::And(a, b), V::And(c, d)) : V::Or(V::Or(a, b), V::Or(c, d));
            if ((V::Mask(vAny) ^ nFlip) == 0) continue;
            if ((nBits = V::Mask(a) ^ nFlip) != 0) return i + FirstLane<V>(nBits);
            if ((nBits = V::Mask(b) ^ nFlip) != 0) return i + k + FirstLane<V>(nBits);
            if ((nBits = V::Mask(c) ^ nFlip) != 0) return i + 2 * k + FirstLane<V>(nBits);
            return i + 3 * k + FirstLane<V>(V::Mask(d) ^ nFlip);
        }
    }
    for (; i + k <= cUnits; i += k)
        if ((nBits = V::Mask(test.Test(V::Load(pText + i))) ^ nFlip) != 0) return i + FirstLane<V>(nBits);
    // Units before i are known not to qualify, so any hit lies at i or on.
    if (i < cUnits && (nBits = V::Mask(test.Test(V::Load(pText + cUnits - k))) ^ nFlip) != 0)
        return cUnits - k + FirstLane<V>(nBits);
    return cUnits;
}

// Last position in [0, cUnits) whose unit passes the test (or fails it),
// or npos.
template <class V, bool bFail, class Test>
MU_SCAN_TARGET size_t ScanBackward(const Unit *pText, size_t cUnits, const Test &test) {
    typedef typename V::Hits Hits;
    typedef typename V::Bits Bits;
    const size_t k = V::kUnits;
    const Bits nFlip = bFail ? V::kAllBits : 0;
    if constexpr (!std::is_same<V, Sse2Blocks>::value) {
        if (cUnits < kNarrowBelow) return ScanBackward<Sse2Blocks, bFail>(pText, cUnits, test.Narrow());
    } else if (cUnits < k) {
        if (cUnits == 0) return npos;
        const typename V::Short s = V::LoadShort(pText, cUnits);
        const Bits nBits = (V::Mask(test.Test(s.x)) ^ nFlip) & s.nValid;
        return nBits ? s.Position(LastLane<V>(nBits)) : npos;
    }
    Bits nBits;
    size_t i = cUnits;
    for (; i >= 4 * k; i -= 4 * k) {
        const Unit *p = pText + i - 4 * k;
        const Hits a = test.Test(V::Load(p));
        const Hits b = test.Test(V::Load(p + k));
        const Hits c = test.Test(V::Load(p + 2 * k));
        const Hits d = test.Test(V::Load(p + 3 * k));
        const Hits vAny = bFail ? V::And(V::And(a, b), V::And(c, d)) : V::Or(V::Or(a, b), V::Or(c, d));
        if ((V::Mask(vAny) ^ nFlip) == 0) continue;
        if ((nBits = V::Mask(d) ^ nFlip) != 0) return i - k + LastLane<V>(nBits);
        if ((nBits = V::Mask(c) ^ nFlip) != 0) return i - 2 * k + LastLane<V>(nBits);
        if ((nBits = V::Mask(b) ^ nFlip) != 0) return i - 3 * k + LastLane<V>(nBits);
        return i - 4 * k + LastLane<V>(V::Mask(a) ^ nFlip);
    }
    for (; i >= k; i -= k)
        if ((nBits = V::Mask(test.Test(V::Load(pText + i - k))) ^ nFlip) != 0)
            return i - k + LastLane<V>(nBits);
    // Units from i on are known not to qualify.
    if (i > 0 && (nBits = V::Mask(test.Test(V::Load(pText))) ^ nFlip) != 0) return LastLane<V>(nBits);
    return npos;
}

template <class V, bool bFail, bool bBackward, class Test>
MU_SCAN_TARGET size_t Scan(const Unit *pText, size_t cUnits, const Test &test) {
    if constexpr (bBackward)
        return ScanBackward<V, bFail>(pText, cUnits, test);
    else
        return ScanForward<V, bFail>(pText, cUnits, test);
}

// A listed set's scan, its test unrolled for the number of members.
template <class V, bool bFail, bool bZero, bool bBackward>
MU_SCAN_TARGET size_t ScanListed(const Unit *pText, size_t cUnits, const UnitSet &set) {
    switch (set.ListedCount()) {
        case 1:
            return Scan<V, bFail, bBackward>(pText, cUnits, IsListed<V, 1, bZero>(set));
        case 2:
            return Scan<V, bFail, bBackward>(pText, cUnits, IsListed<V, 2, bZero>(set));
        case 3:
        case 4:
            return Scan<V, bFail, bBackward>(pText, cUnits, IsListed<V, 4, bZero>(set));
        default:
            return Scan<V, bFail, bBackward>(pText, cUnits, IsListed<V, UnitSet::kMaxListed, bZero>(set));
    }
}

// ---------------------------------------------------------------------------
// Counting.

template <class V>
MU_SCAN_TARGET size_t CountUnitIn(const Unit *pText, size_t cUnits, Unit wChar) {
    typedef typename V::Block Block;
    const size_t k = V::kUnits;
    const Block vChar = V::Splat(wChar);
    size_t cFound = 0;
    size_t i = 0;
    // Stops the whole blocks: a zero, or a text left to the narrow blocks.
    bool bStop = !std::is_same<V, Sse2Blocks>::value && cUnits < kNarrowBelow;
    while (!bStop && i + k <= cUnits) {
        // Each lane counts up to 0x7FFF hits before the lanes are summed.
        Block vCounts = V::Zero();
        const size_t iEnd = cUnits - i > k * size_t(0x7FFF) ? i + k * size_t(0x7FFF) : cUnits;
        for (; i + k <= iEnd; i += k) {
            const Block x = V::Load(pText + i);
            if (V::Mask(V::IsZero(x))) {
                bStop = true;
                break;
            }
            vCounts = V::CountIn(vCounts, V::Eq(x, vChar));
        }
        cFound += V::SumCounts(vCounts);
    }
    if (i == cUnits) return cFound;
    if constexpr (std::is_same<V, Sse2Blocks>::value) {
        // Without a population count, the few units left go one by one.
        return cFound + Plain::CountUnit(pText + i, cUnits - i, wChar);
    } else {
        // The units left, in blocks of 8: those of the block that holds the
        // first zero, or fewer than a block. The hits before the first zero
        // count.
        typedef Sse2Blocks H;
        const H::Block vNarrowChar = H::Splat(wChar);
        for (; i < cUnits; i += H::kUnits) {
            const H::Short s =
                cUnits - i >= H::kUnits ? H::Whole(H::Load(pText + i)) : H::LoadShort(pText + i, cUnits - i);
            const unsigned nZeros = H::Mask(H::IsZero(s.x)) & s.nValid;
            const unsigned nBefore = nZeros ? (1u << LowestBit(nZeros)) - 1 : H::kAllBits;
            cFound += CountLanes<H>(H::Mask(H::Eq(s.x, vNarrowChar)) & s.nValid & nBefore);
            if (nZeros) break;
        }
        return cFound;
    }
}

// ---------------------------------------------------------------------------
// Rewriting each unit before the first zero, a block at a time, then in
// blocks of 8 and unit by unit. Masked stores would take the units that do
// not fill a block at once, but a load of what a masked store wrote waits
// for the store to complete, and a string is often read right after it is
// rewritten.

template <class V>
struct LowerCase {
    typedef typename V::Block Block;
    MU_SCAN_TARGET LowerCase() : vA(V::Splat('A')), vSpan(V::Splat(25)), vCase(V::Splat(32)) {}
    MU_SCAN_TARGET void Rewrite(Unit *p, Block x) const {
        const typename V::Hits vUpper = V::InRange(x, vA, vSpan);
        if (V::Mask(vUpper)) V::Store(p, V::AddWhere(vUpper, x, vCase));
    }
    static Unit Rewrite(Unit w) { return FoldAsciiLower(w); }
    Block vA, vSpan, vCase;
};

template <class V>
struct UpperCase {
    typedef typename V::Block Block;
    MU_SCAN_TARGET UpperCase() : va(V::Splat('a')), vSpan(V::Splat(25)), vCase(V::Splat(32)) {}
    MU_SCAN_TARGET void Rewrite(Unit *p, Block x) const {
        const typename V::Hits vLower = V::InRange(x, va, vSpan);
        if (V::Mask(vLower)) V::Store(p, V::SubWhere(vLower, x, vCase));
    }
    static Unit Rewrite(Unit w) { return FoldAsciiUpper(w); }
    Block va, vSpan, vCase;
};

template <class V>
struct Substitute {
    typedef typename V::Block Block;
    MU_SCAN_TARGET Substitute(Unit wFrom, Unit wTo)
        : wOld(wFrom), wNew(wTo), vOld(V::Splat(wFrom)), vNew(V::Splat(wTo)) {}
    MU_SCAN_TARGET void Rewrite(Unit *p, Block x) const {
        const typename V::Hits vHit = V::Eq(x, vOld);
        if (V::Mask(vHit)) V::Store(p, V::Select(vHit, vNew, x));
    }
    Unit Rewrite(Unit w) const { return w == wOld ? wNew : w; }
    Unit wOld, wNew;
    Block vOld, vNew;
};

// Whole blocks from i while they hold no zero; returns where they end. A
// block is tested for a zero before it is rewritten, so a zero that the
// rewriting writes never shortens the walk.
template <class V, class Convert>
MU_SCAN_TARGET size_t RewriteBlocks(Unit *pText, size_t i, size_t cUnits, const Convert &convert) {
    for (; i + V::kUnits <= cUnits; i += V::kUnits) {
        const typename V::Block x = V::Load(pText + i);
        if (V::Mask(V::IsZero(x))) break;
        convert.Rewrite(pText + i, x);
    }
    return i;
}

template <class V, template <class> class Convert, class... Args>
MU_SCAN_TARGET void RewriteToZero(Unit *pText, size_t cUnits, Args... args) {
    const bool bNarrow = !std::is_same<V, Sse2Blocks>::value && cUnits < kNarrowBelow;
    size_t i = bNarrow ? 0 : RewriteBlocks<V>(pText, 0, cUnits, Convert<V>(args...));
    // The rest in blocks of 8: a wider load of units that were just
    // written by narrower stores waits for them to complete.
    const Convert<Sse2Blocks> convert(args...);
    if constexpr (!std::is_same<V, Sse2Blocks>::value)
        i = RewriteBlocks<Sse2Blocks>(pText, i, cUnits, convert);
    for (; i < cUnits && pText[i]; ++i) pText[i] = convert.Rewrite(pText[i]);
}

// ---------------------------------------------------------------------------
// Comparison. The right text is read in aligned blocks; the left one only
// while the whole block lies within [0, cLeft]. A zero unit of the left
// text stops them; the right one's terminator, where it comes first,
// differs from the left unit, which stops them as well.

template <class V>
struct Exact {
    typedef typename V::Block Block;
    MU_SCAN_TARGET Exact() {}
    MU_SCAN_TARGET Block Prepare(Block x) const { return x; }
    static bool Stops(Unit wLeft, Unit wRight) { return wLeft != wRight || !wLeft; }
    static int Result(Unit wLeft, Unit wRight) { return wLeft == wRight ? 0 : wLeft < wRight ? -1 : 1; }
    static int Rest(const Unit *pLeft, const Unit *pRight) { return Plain::Compare(pLeft, pRight); }
};

template <class V>
struct NoCase {
    typedef typename V::Block Block;
    MU_SCAN_TARGET NoCase() : vA(V::Splat('A')), vSpan(V::Splat(25)), vCase(V::Splat(32)) {}
    MU_SCAN_TARGET Block Prepare(Block x) const { return V::AddWhere(V::InRange(x, vA, vSpan), x, vCase); }
    static bool Stops(Unit wLeft, Unit wRight) {
        return FoldAsciiLower(wLeft) != FoldAsciiLower(wRight) || !wLeft;
    }
    static int Result(Unit wLeft, Unit wRight) {
        return int(FoldAsciiLower(wLeft)) - int(FoldAsciiLower(wRight));
    }
    static int Rest(const Unit *pLeft, const Unit *pRight) { return Plain::CompareNoCase(pLeft, pRight); }
    Block vA, vSpan, vCase;
};

// The lanes of the blocks at pLeft and pRight (aligned) where the
// comparison stops.
template <class V, class Rule>
MU_READS_ALIGNED_BLOCKS MU_SCAN_TARGET typename V::Bits CompareStops(const Unit *pLeft, const Unit *pRight,
                                                                     const Rule &rule) {
    return V::Mask(V::Stops(rule.Prepare(V::Load(pLeft)), rule.Prepare(V::LoadAligned(pRight))));
}

template <class V, template <class> class Rule>
MU_READS_ALIGNED_BLOCKS MU_SCAN_TARGET int CompareTexts(const Unit *pLeft, size_t cLeft, const Unit *pRight) {
    typedef typename V::Bits Bits;
    typedef Rule<V> R;
    const size_t k = V::kUnits;
    if (!IsUnitAligned(pRight)) return R::Rest(pLeft, pRight);
    const R rule;
    Bits nStops;
    size_t i = 0;
    if constexpr (V::kMasked) {
        // The aligned block that holds the right text's first unit, from
        // that unit on, against as many units of the left text.
        const size_t nInto = UnitsIntoBlock<V>(pRight);
        const Bits nLanes = V::Lanes(nInto, cLeft + 1 < k - nInto ? nInto + cLeft + 1 : k);
        nStops = V::Mask(V::Stops(rule.Prepare(V::LoadMasked(nLanes, pLeft - nInto)),
                                  rule.Prepare(V::LoadAligned(pRight - nInto)))) &
                 nLanes;
        if (nStops) {
            const size_t j = FirstLane<V>(nStops) - nInto;
            return R::Result(pLeft[j], pRight[j]);
        }
        i = k - nInto;
    } else {
        for (; reinterpret_cast<uintptr_t>(pRight + i) & 15; ++i)
            if (R::Stops(pLeft[i], pRight[i])) return R::Result(pLeft[i], pRight[i]);
        if constexpr (!std::is_void<typename V::Half>::value) {
            // Half a block, to the alignment of a whole one.
            typedef typename V::Half H;
            if (UnitsIntoBlock<V>(pRight + i) && i + H::kUnits <= cLeft + 1) {
                if ((nStops = CompareStops<H>(pLeft + i, pRight + i, Rule<H>())) != 0) {
                    const size_t j = i + FirstLane<H>(nStops);
                    return R::Result(pLeft[j], pRight[j]);
                }
                i += H::kUnits;
            }
        }
    }
    // Each block is tested before the next one is read: the right text may
    // end in this one, and the next may lie in a page of its own.
    for (; i + k <= cLeft + 1; i += k)
        if ((nStops = CompareStops<V>(pLeft + i, pRight + i, rule)) != 0) {
            const size_t j = i + FirstLane<V>(nStops);
            return R::Result(pLeft[j], pRight[j]);
        }
    if constexpr (V::kMasked) {
        // The left text's zero lies in the last block, within [i, cLeft].
        if (i <= cLeft) {
            const Bits nLanes = V::Lanes(0, cLeft + 1 - i);
            nStops = V::Mask(V::Stops(rule.Prepare(V::LoadMasked(nLanes, pLeft + i)),
                                      rule.Prepare(V::LoadAligned(pRight + i)))) &
                     nLanes;
            if (nStops) {
                const size_t j = i + FirstLane<V>(nStops);
                return R::Result(pLeft[j], pRight[j]);
            }
        }
    } else if constexpr (!std::is_void<typename V::Half>::value) {
        typedef typename V::Half H;
        if (i + H::kUnits <= cLeft + 1) {
            if ((nStops = CompareStops<H>(pLeft + i, pRight + i, Rule<H>())) != 0) {
                const size_t j = i + FirstLane<H>(nStops);
                return R::Result(pLeft[j], pRight[j]);
            }
            i += H::kUnits;
        }
    }
    return R::Rest(pLeft + i, pRight + i);
}

// ---------------------------------------------------------------------------
// The length of a text of unknown length: aligned blocks, the first from
// the block that holds the text's start (its lanes before the start are
// dropped).

template <class V>
MU_READS_ALIGNED_BLOCKS MU_SCAN_TARGET size_t LengthOf(const Unit *pText) {
    typedef Sse2Blocks N;
    if (!IsUnitAligned(pText)) return Plain::Length(pText);
    // The first blocks are narrow (16 bytes) up to the alignment of a wide
    // one: a short text is measured soonest so, and its first block reaches
    // no further than the 16 bytes around its start, which a heap block of
    // its own holds. A wide block there would also cover the neighbouring
    // blocks' headers, which the heap has just written, and wait for those
    // stores.
    const size_t nInto = UnitsIntoBlock<N>(pText);
    const Unit *p = pText - nInto;
    unsigned nNarrow = N::Mask(N::IsZero(N::LoadAligned(p))) >> (nInto * N::kBitsPerUnit);
    if (nNarrow) return FirstLane<N>(nNarrow);
    for (p += N::kUnits; UnitsIntoBlock<V>(p) != 0; p += N::kUnits) {
        nNarrow = N::Mask(N::IsZero(N::LoadAligned(p)));
        if (nNarrow) return static_cast<size_t>(p - pText) + FirstLane<N>(nNarrow);
    }
    // One block at a time: a block behind the one that holds the
    // terminator would lie wholly outside the text's allocation, which a
    // memory checker rightly reports even though the page is readable.
    for (;; p += V::kUnits) {
        const typename V::Bits nBits = V::Mask(V::IsZero(V::LoadAligned(p)));
        if (nBits) return static_cast<size_t>(p - pText) + FirstLane<V>(nBits);
    }
}

// ---------------------------------------------------------------------------
// Sets of many members are screened by the widest runs of units that are
// not members (for a set of punctuation: the letters, the digits, the
// units from 128 up): a block whose units all lie in those runs holds no
// member and no zero; any other unit is looked up in the set itself. Zero
// lies in no run, so it is always looked up.

template <class V>
struct OutsideSet {
    typedef typename V::Block Block;
    static const size_t kRuns = 5;
    MU_SCAN_TARGET explicit OutsideSet(const UnitSet &set) : cRuns(0) {
        unsigned nRunStart = 1;
        for (unsigned w = 1; w < 256; ++w)
            if (set.Contains(static_cast<Unit>(w))) {
                if (w > nRunStart) AddRun(nRunStart, w - 1);
                nRunStart = w + 1;
            }
        // From 256 up, everything between the lowest and the highest member
        // counts as a member here.
        if (set.HighestHigh() < set.LowestHigh()) {
            AddRun(nRunStart, 0xFFFF);
        } else {
            if (set.LowestHigh() > nRunStart) AddRun(nRunStart, set.LowestHigh() - 1u);
            if (set.HighestHigh() < 0xFFFF) AddRun(set.HighestHigh() + 1u, 0xFFFF);
        }
        // Fewer runs repeat the widest, so that the test is of fixed size;
        // the last slot is kept for Cover (i < kRuns tells the compiler
        // what AddRun keeps: no more than kRuns runs).
        for (size_t i = 0; i <= kRuns; ++i) {
            const size_t j = i < cRuns && i < kRuns ? i : 0;
            vFirst[i] = V::Splat(static_cast<Unit>(nFirst[j]));
            vSpan[i] = V::Splat(static_cast<Unit>(nLast[j] - nFirst[j]));
        }
    }
    // A unit below 256 that is no member but lies in none of the runs (the
    // comma of a text searched for other punctuation) comes back often:
    // the run around it takes the spare slot.
    MU_SCAN_TARGET void Cover(const UnitSet &set, Unit w) {
        if (w == 0 || w >= 256) return;
        unsigned nRunFirst = w, nRunLast = w;
        while (nRunFirst > 1 && !set.Contains(static_cast<Unit>(nRunFirst - 1))) --nRunFirst;
        while (nRunLast < 255 && !set.Contains(static_cast<Unit>(nRunLast + 1))) ++nRunLast;
        vFirst[kRuns] = V::Splat(static_cast<Unit>(nRunFirst));
        vSpan[kRuns] = V::Splat(static_cast<Unit>(nRunLast - nRunFirst));
    }
    // Keeps the kRuns widest runs.
    void AddRun(unsigned nRunFirst, unsigned nRunLast) {
        size_t i = cRuns < kRuns ? cRuns++ : kRuns;
        for (; i > 0 && nLast[i - 1] - nFirst[i - 1] < nRunLast - nRunFirst; --i)
            if (i < kRuns) nFirst[i] = nFirst[i - 1], nLast[i] = nLast[i - 1];
        if (i < kRuns) nFirst[i] = nRunFirst, nLast[i] = nRunLast;
    }
    // The lanes outside every run; written out, so that the constants stay
    // in registers.
    MU_SCAN_TARGET typename V::Bits Others(Block x) const {
        static_assert(kRuns == 5, "the test below names each run");
        const typename V::Hits vIn =
            V::Or(V::Or(V::Or(V::InRange(x, vFirst[0], vSpan[0]), V::InRange(x, vFirst[1], vSpan[1])),
                        V::Or(V::InRange(x, vFirst[2], vSpan[2]), V::InRange(x, vFirst[3], vSpan[3]))),
                  V::Or(V::InRange(x, vFirst[4], vSpan[4]), V::InRange(x, vFirst[5], vSpan[5])));
        return V::Mask(vIn) ^ V::kAllBits;
    }
    size_t cRuns;
    unsigned nFirst[kRuns], nLast[kRuns];
    Block vFirst[kRuns + 1], vSpan[kRuns + 1];
};

// Below this many units a large set is looked up unit by unit: screening
// first costs a walk over the set's low units.
const size_t kScreenFrom = 128;

template <class V>
MU_SCAN_TARGET size_t FindInSetOrZeroOf(const Unit *pText, size_t cUnits, const UnitSet &set) {
    typedef typename V::Bits Bits;
    if (set.ListedCount() == 0) return ScanForward<V, false>(pText, cUnits, IsZero<V>());
    if (set.Listed()) return ScanListed<V, false, true, false>(pText, cUnits, set);
    if (cUnits < kScreenFrom) return Plain::FindInSetOrZero(pText, cUnits, set);
    OutsideSet<V> outside(set);
    if (outside.cRuns == 0) return Plain::FindInSetOrZero(pText, cUnits, set);
    // A unit outside the runs that is no member either (a comma in a text
    // searched for punctuation that excludes it) is passed over in place.
    size_t i = 0;
    for (; i + V::kUnits <= cUnits; i += V::kUnits) {
        Bits nBits = outside.Others(V::Load(pText + i));
        while (nBits) {
            const size_t nLane = FirstLane<V>(nBits);
            const Unit w = pText[i + nLane];
            if (!w || set.Contains(w)) return i + nLane;
            outside.Cover(set, w);
            nBits &= ~(Bits((1u << V::kBitsPerUnit) - 1) << (nLane * V::kBitsPerUnit));
        }
    }
    return i + Plain::FindInSetOrZero(pText + i, cUnits - i, set);
}

template <class V>
MU_SCAN_TARGET size_t FindLastInSetOf(const Unit *pText, size_t cUnits, const UnitSet &set) {
    typedef typename V::Bits Bits;
    if (set.ListedCount() == 0) return npos;
    if (set.Listed()) return ScanListed<V, false, false, true>(pText, cUnits, set);
    if (cUnits < kScreenFrom) return Plain::FindLastInSet(pText, cUnits, set);
    OutsideSet<V> outside(set);
    if (outside.cRuns == 0) return Plain::FindLastInSet(pText, cUnits, set);
    size_t i = cUnits;
    for (; i >= V::kUnits; i -= V::kUnits) {
        Bits nBits = outside.Others(V::Load(pText + i - V::kUnits));
        while (nBits) {
            const size_t nLane = LastLane<V>(nBits);
            const Unit w = pText[i - V::kUnits + nLane];
            if (set.Contains(w)) return i - V::kUnits + nLane;
            outside.Cover(set, w);
            nBits &= ~(Bits((1u << V::kBitsPerUnit) - 1) << (nLane * V::kBitsPerUnit));
        }
    }
    return Plain::FindLastInSet(pText, i, set);
}

template <class V>
MU_SCAN_TARGET size_t SkipSetOf(const Unit *pText, size_t cUnits, const UnitSet &set) {
    if (set.ListedCount() == 0) return 0;
    if (!set.Listed()) return Plain::SkipSet(pText, cUnits, set);
    return ScanListed<V, true, false, false>(pText, cUnits, set);
}

template <class V>
MU_SCAN_TARGET size_t SkipSetBackOf(const Unit *pText, size_t cUnits, const UnitSet &set) {
    if (set.ListedCount() == 0) return cUnits;
    if (!set.Listed()) return Plain::SkipSetBack(pText, cUnits, set);
    return ScanListed<V, true, false, true>(pText, cUnits, set) + 1;  // npos + 1 == 0
}

// ---------------------------------------------------------------------------
// A token and the delimiters behind it. Tokens are short, so the first
// block usually holds the token's end and the run of delimiters after it:
// both come from its one test. What goes on past that block is kept out of
// line, so that the common case keeps the members in registers.

#if defined(__GNUC__) || defined(__clang__)
#define MU_SCAN_OUT_OF_LINE __attribute__((noinline))
#else
#define MU_SCAN_OUT_OF_LINE
#endif

// i plus the members of the list from i on.
template <class V, size_t K>
MU_SCAN_TARGET MU_SCAN_OUT_OF_LINE size_t SkipListedFrom(const Unit *pText, size_t i, size_t cUnits,
                                                         const Unit *pMembers, size_t cMembers) {
    return i + ScanForward<V, true>(pText + i, cUnits - i, IsListed<V, K, false>(pMembers, cMembers));
}

// The token's end from i on, and the run of members behind it.
template <class V, size_t K>
MU_SCAN_TARGET MU_SCAN_OUT_OF_LINE size_t CutListedFrom(const Unit *pText, size_t i, size_t cUnits,
                                                        const Unit *pMembers, size_t cMembers,
                                                        size_t *pcNext) {
    const size_t nEnd =
        i + ScanForward<V, false>(pText + i, cUnits - i, IsListed<V, K, true>(pMembers, cMembers));
    *pcNext = nEnd == cUnits || !pText[nEnd]
                  ? cUnits
                  : SkipListedFrom<V, K>(pText, nEnd + 1, cUnits, pMembers, cMembers);
    return nEnd;
}

// The first 8 units are tested as one SSE2 block at every level: they
// usually hold the token's end and the delimiters behind it, and the
// narrow block answers soonest (no mask to load through).
template <class V, size_t K>
MU_SCAN_TARGET size_t CutListed(const Unit *pText, size_t cUnits, const Unit *pMembers, size_t cMembers,
                                size_t *pcNext) {
    typedef Sse2Blocks H;
    typedef typename H::Bits Bits;
    const size_t k = H::kUnits;
    if (cUnits == 0) {
        *pcNext = 0;
        return 0;
    }
    // bWhole: the block holds every unit of the text.
    const bool bWhole = cUnits <= k;
    const H::Short s = cUnits < k ? H::LoadShort(pText, cUnits) : H::Whole(H::Load(pText));
    const Bits nMembers = H::Mask(IsListed<H, K, false>(pMembers, cMembers).Test(s.x)) & s.nValid;
    const Bits nStops = (nMembers | H::Mask(H::IsZero(s.x))) & s.nValid;
    if (!nStops) {
        if (!bWhole) return CutListedFrom<V, K>(pText, k, cUnits, pMembers, cMembers, pcNext);
        *pcNext = cUnits;
        return cUnits;
    }
    const size_t nLane = FirstLane<H>(nStops);
    if (!(nMembers & (Bits(1) << (nLane * H::kBitsPerUnit)))) {
        *pcNext = cUnits;  // a zero unit ends the text
        return s.Position(nLane);
    }
    const Bits nOthers = ~nMembers & s.nValid & LanesAbove<H>(nLane);
    if (nOthers)
        *pcNext = s.Position(FirstLane<H>(nOthers));
    else
        *pcNext = bWhole ? cUnits : SkipListedFrom<V, K>(pText, k, cUnits, pMembers, cMembers);
    return s.Position(nLane);
}

// Lists of more members keep their constants out of the common case's
// frame.
template <class V, size_t K>
MU_SCAN_TARGET MU_SCAN_OUT_OF_LINE size_t CutLongerListed(const Unit *pText, size_t cUnits,
                                                          const Unit *pMembers, size_t cMembers,
                                                          size_t *pcNext) {
    return CutListed<V, K>(pText, cUnits, pMembers, cMembers, pcNext);
}

// An empty set, or one of more units than a list holds.
template <class V>
MU_SCAN_TARGET MU_SCAN_OUT_OF_LINE size_t CutUnlisted(const Unit *pText, size_t cUnits, const Unit *pszSet,
                                                      size_t *pcNext) {
    const UnitSet set(pszSet);
    const size_t nEnd = FindInSetOrZeroOf<V>(pText, cUnits, set);
    *pcNext = nEnd == cUnits || !pText[nEnd]
                  ? cUnits
                  : nEnd + 1 + SkipSetOf<V>(pText + nEnd + 1, cUnits - nEnd - 1, set);
    return nEnd;
}

// A set of at most kMaxListed units is compared against as it is written,
// repeats and all, without building a UnitSet: tokenizing builds no set.
template <class V>
MU_SCAN_TARGET size_t CutTokenOf(const Unit *pText, size_t cUnits, const Unit *pszSet, size_t *pcNext) {
    size_t cMembers = 0;
    if (pszSet)
        while (cMembers <= UnitSet::kMaxListed && pszSet[cMembers]) ++cMembers;
    switch (cMembers) {
        case 1:
            return CutListed<V, 1>(pText, cUnits, pszSet, cMembers, pcNext);
        case 2:
            return CutListed<V, 2>(pText, cUnits, pszSet, cMembers, pcNext);
        case 3:
        case 4:
            return CutLongerListed<V, 4>(pText, cUnits, pszSet, cMembers, pcNext);
        case 5:
        case 6:
        case 7:
        case UnitSet::kMaxListed:
            return CutLongerListed<V, UnitSet::kMaxListed>(pText, cUnits, pszSet, cMembers, pcNext);
        default:
            return CutUnlisted<V>(pText, cUnits, pszSet, pcNext);
    }
}

// ---------------------------------------------------------------------------
// A text of up to kShortSetText units searched for the members of a set
// read from its text: the text is one block, or two that overlap (its first
// 8 units and its last 8), and each member costs one comparison with it,
// where building a UnitSet costs several steps per member. From AVX2 on,
// the two halves share one register, so a member costs one comparison.

template <class V>
MU_SCAN_TARGET size_t FindInShortSetOf(const Unit *pText, size_t cUnits, const Unit *pszSet) {
    typedef Sse2Blocks N;
    if (cUnits == 0) return 0;
    if (cUnits < N::kUnits) {
        const N::Short s = N::LoadShort(pText, cUnits);
        N::Hits h = N::IsZero(s.x);
        for (const Unit *p = pszSet; p && *p; ++p) h = N::Or(h, N::Eq(s.x, N::Splat(*p)));
        const unsigned nBits = N::Mask(h) & s.nValid;
        return nBits ? s.Position(FirstLane<N>(nBits)) : cUnits;
    }
    const N::Block a = N::Load(pText);
    const N::Block b = N::Load(pText + cUnits - N::kUnits);
    unsigned nFirst, nLast;
    if constexpr (std::is_same<V, Sse2Blocks>::value) {
        N::Hits hA = N::IsZero(a), hB = N::IsZero(b);
        for (const Unit *p = pszSet; p && *p; ++p) {
            const N::Block vMember = N::Splat(*p);
            hA = N::Or(hA, N::Eq(a, vMember));
            hB = N::Or(hB, N::Eq(b, vMember));
        }
        nFirst = N::Mask(hA);
        nLast = N::Mask(hB);
    } else {
        const unsigned nBits = V::ShortSetBits(a, b, pszSet ? pszSet : N::kNoUnits);
        nFirst = nBits & 0xFFFFu;
        nLast = nBits >> 16;
    }
    if (nFirst) return FirstLane<N>(nFirst);
    return nLast ? cUnits - N::kUnits + FirstLane<N>(nLast) : cUnits;
}

}  // namespace
}  // namespace MuText

// The scans of one level, in the level's namespace, from the block type V.
#define MU_DEFINE_LEVEL_SCANS(V)                                                                           \
    MU_SCAN_TARGET size_t Length(const Unit *pText) noexcept { return LengthOf<V>(pText); }                \
    MU_SCAN_TARGET size_t FirstZero(const Unit *pText, size_t cUnits) noexcept {                           \
        return ScanForward<V, false>(pText, cUnits, IsZero<V>());                                          \
    }                                                                                                      \
    MU_SCAN_TARGET size_t FindUnit(const Unit *pText, size_t cUnits, Unit wChar) noexcept {                \
        return ScanForward<V, false>(pText, cUnits, IsUnit<V>(wChar));                                     \
    }                                                                                                      \
    MU_SCAN_TARGET size_t FindUnitOrZero(const Unit *pText, size_t cUnits, Unit wChar) noexcept {          \
        return ScanForward<V, false>(pText, cUnits, IsUnitOrZero<V>(wChar));                               \
    }                                                                                                      \
    MU_SCAN_TARGET size_t FindLastUnit(const Unit *pText, size_t cUnits, Unit wChar) noexcept {            \
        return ScanBackward<V, false>(pText, cUnits, IsUnit<V>(wChar));                                    \
    }                                                                                                      \
    MU_SCAN_TARGET size_t SkipUnit(const Unit *pText, size_t cUnits, Unit wChar) noexcept {                \
        return ScanForward<V, true>(pText, cUnits, IsUnit<V>(wChar));                                      \
    }                                                                                                      \
    MU_SCAN_TARGET size_t SkipUnitBack(const Unit *pText, size_t cUnits, Unit wChar) noexcept {            \
        return ScanBackward<V, true>(pText, cUnits, IsUnit<V>(wChar)) + 1; /* npos + 1 == 0 */             \
    }                                                                                                      \
    MU_SCAN_TARGET size_t CountUnit(const Unit *pText, size_t cUnits, Unit wChar) noexcept {               \
        return CountUnitIn<V>(pText, cUnits, wChar);                                                       \
    }                                                                                                      \
    MU_SCAN_TARGET void ReplaceUnit(Unit *pText, size_t cUnits, Unit wOld, Unit wNew) noexcept {           \
        RewriteToZero<V, Substitute>(pText, cUnits, wOld, wNew);                                           \
    }                                                                                                      \
    MU_SCAN_TARGET void ToLowerAscii(Unit *pText, size_t cUnits) noexcept {                                \
        RewriteToZero<V, LowerCase>(pText, cUnits);                                                        \
    }                                                                                                      \
    MU_SCAN_TARGET void ToUpperAscii(Unit *pText, size_t cUnits) noexcept {                                \
        RewriteToZero<V, UpperCase>(pText, cUnits);                                                        \
    }                                                                                                      \
    MU_SCAN_TARGET size_t SkipAsciiSpace(const Unit *pText, size_t cUnits) noexcept {                      \
        return ScanForward<V, true>(pText, cUnits, IsAsciiSpace<V>());                                     \
    }                                                                                                      \
    MU_SCAN_TARGET size_t SkipAsciiSpaceBack(const Unit *pText, size_t cUnits) noexcept {                  \
        return ScanBackward<V, true>(pText, cUnits, IsAsciiSpace<V>()) + 1;                                \
    }                                                                                                      \
    MU_SCAN_TARGET int Compare(const Unit *pLeft, size_t cLeft, const Unit *pRight) noexcept {             \
        return CompareTexts<V, Exact>(pLeft, cLeft, pRight);                                               \
    }                                                                                                      \
    MU_SCAN_TARGET int CompareNoCase(const Unit *pLeft, size_t cLeft, const Unit *pRight) noexcept {       \
        return CompareTexts<V, NoCase>(pLeft, cLeft, pRight);                                              \
    }                                                                                                      \
    MU_SCAN_TARGET size_t FindInSetOrZero(const Unit *pText, size_t cUnits, const UnitSet &set) noexcept { \
        return FindInSetOrZeroOf<V>(pText, cUnits, set);                                                   \
    }                                                                                                      \
    MU_SCAN_TARGET size_t FindLastInSet(const Unit *pText, size_t cUnits, const UnitSet &set) noexcept {   \
        return FindLastInSetOf<V>(pText, cUnits, set);                                                     \
    }                                                                                                      \
    MU_SCAN_TARGET size_t SkipSet(const Unit *pText, size_t cUnits, const UnitSet &set) noexcept {         \
        return SkipSetOf<V>(pText, cUnits, set);                                                           \
    }                                                                                                      \
    MU_SCAN_TARGET size_t SkipSetBack(const Unit *pText, size_t cUnits, const UnitSet &set) noexcept {     \
        return SkipSetBackOf<V>(pText, cUnits, set);                                                       \
    }                                                                                                      \
    MU_SCAN_TARGET size_t CutToken(const Unit *pText, size_t cUnits, const Unit *pszSet,                   \
                                   size_t *pcNext) noexcept {                                              \
        return CutTokenOf<V>(pText, cUnits, pszSet, pcNext);                                               \
    }                                                                                                      \
    MU_SCAN_TARGET size_t FindInShortSetOrZero(const Unit *pText, size_t cUnits,                           \
                                               const Unit *pszSet) noexcept {                              \
        return FindInShortSetOf<V>(pText, cUnits, pszSet);                                                 \
    }                                                                                                      \
    const ScanKernels kKernels = MU_LEVEL_SCAN_TABLE;

#endif  // MU_BLOCK_SCANS_H
