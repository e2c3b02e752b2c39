// Blocks of 32 units in AVX-512 registers, for BlockScans.h. Tests yield
// mask registers, one bit per unit; the ends of a comparison are read with
// masked loads, which never touch the units they leave out.
#ifndef MU_AVX512_BLOCKS_H
#define MU_AVX512_BLOCKS_H

#include <immintrin.h>

#include "Avx2Blocks.h"
#include "ScanKernels.h"

// Supplies the vector steps that the templates in BlockScans.h build their scans from: load a
// block, test its units, turn the hits into bits. A test already yields a __mmask32, so Mask
// passes it through and hits combine with plain integer operators. The constants pick the
// templates' paths at compile time, and the target attribute lets these functions use AVX-512
// intrinsics without building the whole program for them.
#define MU_AVX512_TARGET __attribute__((target("avx512f,avx512bw,avx512vl,bmi,bmi2,popcnt")))

namespace MuText {

struct Avx512Blocks {
    typedef __m512i Block;
    typedef __mmask32 Hits;
    typedef unsigned Bits;
    // CompareTexts checks for void and compiles no half-block step; masked loads take the ends
    // instead.
    typedef void Half;
    static const size_t kUnits = 32;
    static const unsigned kBitsPerUnit = 1;
    static const Bits kAllBits = 0xFFFFFFFFu;
    static const bool kZeroLanes = true;
    static const bool kMasked = true;

    MU_AVX512_TARGET static Block Load(const Unit *p) { return _mm512_loadu_si512(p); }
    MU_READS_ALIGNED_BLOCKS MU_AVX512_TARGET static Block LoadAligned(const Unit *p) {
        return _mm512_load_si512(p);
    }
    // The units of the lanes in nLanes; the others read as zero.
    MU_AVX512_TARGET static Block LoadMasked(Bits nLanes, const Unit *p) {
        // Lanes left out cannot fault, so CompareTexts may pass pLeft - nInto, an address before
        // the text.
        return _mm512_maskz_loadu_epi16(nLanes, p);
    }
    MU_AVX512_TARGET static void Store(Unit *p, Block x) { _mm512_storeu_si512(p, x); }
    MU_AVX512_TARGET static Block Splat(Unit wChar) { return _mm512_set1_epi16(static_cast<short>(wChar)); }
    MU_AVX512_TARGET static Block Zero() { return _mm512_setzero_si512(); }

    MU_AVX512_TARGET static Hits Eq(Block a, Block b) { return _mm512_cmpeq_epi16_mask(a, b); }
    MU_AVX512_TARGET static Hits IsZero(Block x) { return _mm512_testn_epi16_mask(x, x); }
    MU_AVX512_TARGET static Hits Or(Hits a, Hits b) { return a | b; }
    MU_AVX512_TARGET static Hits And(Hits a, Hits b) { return a & b; }
    MU_AVX512_TARGET static Bits Mask(Hits h) { return h; }
    MU_AVX512_TARGET static Block Xor(Block a, Block b) { return _mm512_xor_si512(a, b); }
    MU_AVX512_TARGET static Block Min(Block a, Block b) { return _mm512_min_epu16(a, b); }
    MU_AVX512_TARGET static Hits InRange(Block x, Block vFirst, Block vSpan) {
        // The subtraction wraps, so one unsigned compare checks both ends: with first 'A' and span
        // 25, '@' gives 0xFFFF and fails.
        return _mm512_cmple_epu16_mask(_mm512_sub_epi16(x, vFirst), vSpan);
    }
    MU_AVX512_TARGET static Hits Stops(Block vLeft, Block vRight) {
        // Only the left zero is tested; a right zero against a nonzero left unit already differs.
        return _mm512_cmpneq_epi16_mask(vLeft, vRight) | _mm512_testn_epi16_mask(vLeft, vLeft);
    }

    MU_AVX512_TARGET static Block AddWhere(Hits h, Block x, Block v) {
        return _mm512_mask_add_epi16(x, h, x, v);
    }
    MU_AVX512_TARGET static Block SubWhere(Hits h, Block x, Block v) {
        return _mm512_mask_sub_epi16(x, h, x, v);
    }
    MU_AVX512_TARGET static Block Select(Hits h, Block vIf, Block vElse) {
        return _mm512_mask_blend_epi16(h, vElse, vIf);
    }

    MU_AVX512_TARGET static Block CountIn(Block vCounts, Hits h) {
        // Subtracting -1 adds one in the hit lanes; the others keep their count.
        return _mm512_mask_sub_epi16(vCounts, h, vCounts, _mm512_set1_epi16(-1));
    }
    MU_AVX512_TARGET static size_t SumCounts(Block vCounts) {
        int32_t nSums[16];
        // madd reads lanes as signed, so no count may pass 0x7FFF; CountUnitIn sums before that.
        _mm512_storeu_si512(nSums, _mm512_madd_epi16(vCounts, _mm512_set1_epi16(1)));
        size_t cSum = 0;
        for (int32_t nSum : nSums) cSum += size_t(nSum);
        return cSum;
    }

    MU_AVX512_TARGET static Bits Lanes(size_t nFirst, size_t nEnd) {
        // Lanes(3, 10) is 0x3FF & ~0x7 = 0x3F8. An nEnd of 32 keeps all bits, where a shift by 32
        // would be undefined.
        return _bzhi_u32(kAllBits, unsigned(nEnd)) & ~_bzhi_u32(kAllBits, unsigned(nFirst));
    }

    // As the AVX2 level's: a short text's two blocks of 8 in one register.
    static MU_AVX512_TARGET unsigned ShortSetBits(__m128i a, __m128i b, const Unit *pszSet) {
        // The result has two bits per unit, not this level's kBitsPerUnit; FindInShortSetOf
        // decodes it with Sse2Blocks.
        return Avx2Blocks::ShortSetBits(a, b, pszSet);
    }
};

}  // namespace MuText

#endif  // MU_AVX512_BLOCKS_H
