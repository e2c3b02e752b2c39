// Blocks of 8 units in SSE2 registers: the operations that BlockScans.h
// builds the scans from. A test of a block yields a lane of all ones for
// each unit that passes; Mask turns that into two bits per unit.
#ifndef MU_SSE2_BLOCKS_H
#define MU_SSE2_BLOCKS_H

#include <emmintrin.h>
#include <string.h>

#include "ScanKernels.h"

namespace MuText {

struct Sse2Blocks {
    typedef __m128i Block;
    typedef __m128i Hits;
    typedef unsigned Bits;
    typedef void Half;
    static const size_t kUnits = 8;
    static const unsigned kBitsPerUnit = 2;
    static const Bits kAllBits = 0xFFFFu;
    static const bool kMasked = false;
    // SSE2 has no unsigned minimum of 16-bit lanes (see BlockScans.h).
    static const bool kZeroLanes = false;
    // The empty text, for a null one.
    static constexpr Unit kNoUnits[1] = {0};

    static Block Load(const Unit *p) { return _mm_loadu_si128(reinterpret_cast<const Block *>(p)); }
    // p is aligned to a block: the block may reach past the text.
    MU_READS_ALIGNED_BLOCKS static Block LoadAligned(const Unit *p) {
        return _mm_load_si128(reinterpret_cast<const Block *>(p));
    }
    static void Store(Unit *p, Block x) { _mm_storeu_si128(reinterpret_cast<Block *>(p), x); }
    static Block Splat(Unit wChar) { return _mm_set1_epi16(static_cast<short>(wChar)); }
    static Block Zero() { return _mm_setzero_si128(); }

    static Hits Eq(Block a, Block b) { return _mm_cmpeq_epi16(a, b); }
    static Hits IsZero(Block x) { return _mm_cmpeq_epi16(x, _mm_setzero_si128()); }
    static Hits Or(Hits a, Hits b) { return _mm_or_si128(a, b); }
    static Hits And(Hits a, Hits b) { return _mm_and_si128(a, b); }
    static Bits Mask(Hits h) { return static_cast<Bits>(_mm_movemask_epi8(h)); }
    // Lanes where x - vFirst <= vSpan as unsigned 16-bit numbers.
    static Hits InRange(Block x, Block vFirst, Block vSpan) {
        return _mm_cmpeq_epi16(_mm_subs_epu16(_mm_sub_epi16(x, vFirst), vSpan), _mm_setzero_si128());
    }
    // Lanes where a comparison stops: the units differ, or the left one is
    // zero. Equal units keep their value, unequal ones become zero.
    static Hits Stops(Block vLeft, Block vRight) {
        return IsZero(_mm_and_si128(_mm_cmpeq_epi16(vLeft, vRight), vLeft));
    }

    static Block AddWhere(Hits h, Block x, Block v) { return _mm_add_epi16(x, _mm_and_si128(h, v)); }
    static Block SubWhere(Hits h, Block x, Block v) { return _mm_sub_epi16(x, _mm_and_si128(h, v)); }
    static Block Select(Hits h, Block vIf, Block vElse) {
        return _mm_or_si128(_mm_and_si128(h, vIf), _mm_andnot_si128(h, vElse));
    }

    // Per-lane counts of hits, up to 0x7FFF in each lane.
    static Block CountIn(Block vCounts, Hits h) { return _mm_sub_epi16(vCounts, h); }
    static size_t SumCounts(Block vCounts) {
        const Block vSums = _mm_madd_epi16(vCounts, _mm_set1_epi16(1));
        int32_t nSums[4];
        _mm_storeu_si128(reinterpret_cast<Block *>(nSums), vSums);
        return size_t(nSums[0]) + size_t(nSums[1]) + size_t(nSums[2]) + size_t(nSums[3]);
    }

    // Up to 8 units, in lanes 0 and up.
    static Block LoadFew(const Unit *p, size_t cUnits) {
        if (cUnits == 8) return Load(p);
        if (cUnits == 4) return _mm_loadl_epi64(reinterpret_cast<const Block *>(p));
        if (cUnits == 2) {
            int nPair;
            memcpy(&nPair, p, sizeof(nPair));
            return _mm_cvtsi32_si128(nPair);
        }
        return _mm_cvtsi32_si128(p[0]);
    }
    // Two blocks of h units each, side by side in one block.
    static Block Join(Block vLow, Block vHigh, size_t h) {
        if (h == 4) return _mm_unpacklo_epi64(vLow, vHigh);
        if (h == 2) return _mm_unpacklo_epi32(vLow, vHigh);
        return _mm_unpacklo_epi16(vLow, vHigh);
    }

    // A text of fewer units than a block, 1 to 7, in one block without
    // reading past it: its first h units in lanes [0, h) and its last h in
    // lanes [h, 2h), so that the two overlap. The lanes of nValid hold each
    // unit once, in the text's order.
    struct Short {
        Block x;
        Bits nValid;
        size_t h;
        ptrdiff_t nBack;  // a lane from h up holds the unit at lane + nBack
        size_t Position(size_t nLane) const { return nLane < h ? nLane : size_t(ptrdiff_t(nLane) + nBack); }
    };
    static Bits Lanes(size_t nFirst, size_t nEnd) {
        return static_cast<Bits>(((uint64_t(1) << (2 * nEnd)) - 1) & ~((uint64_t(1) << (2 * nFirst)) - 1));
    }
    static Short LoadShort(const Unit *p, size_t cUnits) {
        const size_t h = cUnits >= 4 ? 4 : cUnits >= 2 ? 2 : 1;
        const Short s = {Join(LoadFew(p, h), LoadFew(p + cUnits - h, h), h),
                         Lanes(0, h) | Lanes(3 * h - cUnits, 2 * h), h, ptrdiff_t(cUnits) - ptrdiff_t(2 * h)};
        return s;
    }
    // A whole block as a Short: every lane valid, each at its own position.
    static Short Whole(Block x) {
        const Short s = {x, kAllBits, kUnits, 0};
        return s;
    }
};

}  // namespace MuText

#endif  // MU_SSE2_BLOCKS_H
