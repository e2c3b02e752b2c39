// Blocks of 16 units in AVX2 registers, for BlockScans.h; as Sse2Blocks,
// with two bits of Mask per unit. Compiled for AVX2 function by function,
// so the rest of the library keeps running on any x86-64 processor.
#ifndef MU_AVX2_BLOCKS_H
#define MU_AVX2_BLOCKS_H

#include <immintrin.h>

#include "Sse2Blocks.h"

#define MU_AVX2_TARGET __attribute__((target("avx2,bmi,bmi2,popcnt")))

namespace MuText {

struct Avx2Blocks {
    typedef __m256i Block;
    typedef __m256i Hits;
    typedef unsigned Bits;
    // Steps of half a block, where a whole one would be too much.
    typedef Sse2Blocks Half;
    static const size_t kUnits = 16;
    static const unsigned kBitsPerUnit = 2;
    static const Bits kAllBits = 0xFFFFFFFFu;
    // Four blocks are combined by their tests, not by their minimum: a room
    // past a text's terminator may hold units never written, and valgrind,
    // which runs this level, sees a minimum with such a unit as undefined
    // even where the other unit is a zero (Or keeps a defined hit defined).
    static const bool kZeroLanes = false;
    static const bool kMasked = false;

    MU_AVX2_TARGET static Block Load(const Unit *p) {
        return _mm256_loadu_si256(reinterpret_cast<const Block *>(p));
    }
    MU_READS_ALIGNED_BLOCKS MU_AVX2_TARGET static Block LoadAligned(const Unit *p) {
        return _mm256_load_si256(reinterpret_cast<const Block *>(p));
    }
    MU_AVX2_TARGET static void Store(Unit *p, Block x) {
        _mm256_storeu_si256(reinterpret_cast<Block *>(p), x);
    }
    MU_AVX2_TARGET static Block Splat(Unit wChar) { return _mm256_set1_epi16(static_cast<short>(wChar)); }
    MU_AVX2_TARGET static Block Zero() { return _mm256_setzero_si256(); }

    MU_AVX2_TARGET static Hits Eq(Block a, Block b) { return _mm256_cmpeq_epi16(a, b); }
    MU_AVX2_TARGET static Hits IsZero(Block x) { return _mm256_cmpeq_epi16(x, _mm256_setzero_si256()); }
    MU_AVX2_TARGET static Hits Or(Hits a, Hits b) { return _mm256_or_si256(a, b); }
    MU_AVX2_TARGET static Hits And(Hits a, Hits b) { return _mm256_and_si256(a, b); }
    MU_AVX2_TARGET static Bits Mask(Hits h) { return static_cast<Bits>(_mm256_movemask_epi8(h)); }
    MU_AVX2_TARGET static Hits InRange(Block x, Block vFirst, Block vSpan) {
        const Block vOffset = _mm256_sub_epi16(x, vFirst);
        return _mm256_cmpeq_epi16(_mm256_min_epu16(vOffset, vSpan), vOffset);
    }
    MU_AVX2_TARGET static Hits Stops(Block vLeft, Block vRight) {
        return IsZero(_mm256_and_si256(_mm256_cmpeq_epi16(vLeft, vRight), vLeft));
    }

    MU_AVX2_TARGET static Block AddWhere(Hits h, Block x, Block v) {
        return _mm256_add_epi16(x, _mm256_and_si256(h, v));
    }
    MU_AVX2_TARGET static Block SubWhere(Hits h, Block x, Block v) {
        return _mm256_sub_epi16(x, _mm256_and_si256(h, v));
    }
    MU_AVX2_TARGET static Block Select(Hits h, Block vIf, Block vElse) {
        return _mm256_blendv_epi8(vElse, vIf, h);
    }

    MU_AVX2_TARGET static Block CountIn(Block vCounts, Hits h) { return _mm256_sub_epi16(vCounts, h); }
    MU_AVX2_TARGET static size_t SumCounts(Block vCounts) {
        const Block vSums = _mm256_madd_epi16(vCounts, _mm256_set1_epi16(1));
        const __m128i vHalf =
            _mm_add_epi32(_mm256_castsi256_si128(vSums), _mm256_extracti128_si256(vSums, 1));
        const __m128i vPair = _mm_add_epi32(vHalf, _mm_shuffle_epi32(vHalf, 0x4E));
        return size_t(uint32_t(_mm_cvtsi128_si32(_mm_add_epi32(vPair, _mm_shuffle_epi32(vPair, 0xB1)))));
    }

    // As Sse2Blocks::Short: the first h units of a text shorter than a
    // block in lanes [0, h), its last h in lanes [h, 2h).
    struct Short {
        Block x;
        Bits nValid;
        size_t h;
        ptrdiff_t nBack;
        size_t Position(size_t nLane) const { return nLane < h ? nLane : size_t(ptrdiff_t(nLane) + nBack); }
    };
    static Bits Lanes(size_t nFirst, size_t nEnd) {
        return static_cast<Bits>(((uint64_t(1) << (2 * nEnd)) - 1) & ~((uint64_t(1) << (2 * nFirst)) - 1));
    }
    MU_AVX2_TARGET static Short LoadShort(const Unit *p, size_t cUnits) {
        if (cUnits >= 8) {
            const Short s = {_mm256_set_m128i(Half::Load(p + cUnits - 8), Half::Load(p)),
                             Lanes(0, 8) | Lanes(24 - cUnits, 16), 8, ptrdiff_t(cUnits) - 16};
            return s;
        }
        const Half::Short half = Half::LoadShort(p, cUnits);
        const Short s = {_mm256_zextsi128_si256(half.x), half.nValid, half.h, half.nBack};
        return s;
    }
    // A whole block as a Short: every lane valid, each at its own position.
    MU_AVX2_TARGET static Short Whole(Block x) {
        const Short s = {x, kAllBits, kUnits, 0};
        return s;
    }
};

}  // namespace MuText

#endif  // MU_AVX2_BLOCKS_H
