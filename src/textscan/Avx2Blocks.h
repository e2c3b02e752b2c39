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
    // The comparisons step half a block to a whole block's alignment, and
    // half a block at their end.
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

    // A short text's first and last blocks of 8 against a set, in one
    // register: the zeros and the members' units, the first block's in bits
    // 0-15 and the last one's in bits 16-31. Members are compared four a
    // step while there are four (each is read only behind a member).
    static MU_AVX2_TARGET unsigned ShortSetBits(__m128i a, __m128i b, const Unit *pszSet) {
        const __m256i x = _mm256_inserti128_si256(_mm256_castsi128_si256(a), b, 1);
        __m256i h = _mm256_cmpeq_epi16(x, _mm256_setzero_si256());
#define MU_IS_MEMBER(w) _mm256_cmpeq_epi16(x, _mm256_set1_epi16(static_cast<short>(w)))
        const Unit *p = pszSet;
        for (; p[0] && p[1] && p[2] && p[3]; p += 4)
            h = _mm256_or_si256(h, _mm256_or_si256(_mm256_or_si256(MU_IS_MEMBER(p[0]), MU_IS_MEMBER(p[1])),
                                                   _mm256_or_si256(MU_IS_MEMBER(p[2]), MU_IS_MEMBER(p[3]))));
        for (; p[0]; ++p) h = _mm256_or_si256(h, MU_IS_MEMBER(p[0]));
#undef MU_IS_MEMBER
        return static_cast<unsigned>(_mm256_movemask_epi8(h));
    }
};

}  // namespace MuText

#endif  // MU_AVX2_BLOCKS_H
