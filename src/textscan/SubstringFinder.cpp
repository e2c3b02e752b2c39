// The substring search of TextScan.h.
#include <stdint.h>
#include <string.h>

#include "ScanKernels.h"
#include "TextScan.h"

#if MU_SCAN_SSE2
#include "Sse2Blocks.h"
#endif

#if defined(_MSC_VER) && !defined(__clang__)
#include <intrin.h>
#endif

namespace MuText {

namespace {

inline unsigned LowestBit(unsigned nBits) {
#if defined(_MSC_VER) && !defined(__clang__)
    unsigned long nIndex;
    _BitScanForward(&nIndex, nBits);
    return nIndex;
#else
    return static_cast<unsigned>(__builtin_ctz(nBits));
#endif
}

}  // namespace

// ---------------------------------------------------------------------------
// The substring search.

namespace {

// Maximal suffix of the needle under the unit order (or its reverse), with
// the period of that suffix. Returns the position just before the suffix,
// -1 when the suffix is the whole needle.
ptrdiff_t MaximalSuffix(const Unit *x, ptrdiff_t m, bool bReverse, size_t *pPeriod) {
    ptrdiff_t ip = -1, j = 0, k = 1, p = 1;
    while (j + k < m) {
        const Unit a = x[j + k];
        const Unit b = x[ip + k];
        if (bReverse ? a > b : a < b) {
            j += k;
            k = 1;
            p = j - ip;
        } else if (a == b) {
            if (k != p) {
                ++k;
            } else {
                j += p;
                k = 1;
            }
        } else {
            ip = j++;
            k = p = 1;
        }
    }
    *pPeriod = static_cast<size_t>(p);
    return ip;
}

}  // namespace

void SubstringFinder::Factorize() const noexcept {
    m_factored = true;
    if (m_cNeedle < 2) return;
    const Unit *pNeedle = m_pNeedle;
    const ptrdiff_t m = static_cast<ptrdiff_t>(m_cNeedle);
    size_t cPeriod1, cPeriod2;
    const ptrdiff_t i = MaximalSuffix(pNeedle, m, false, &cPeriod1);
    const ptrdiff_t j = MaximalSuffix(pNeedle, m, true, &cPeriod2);
    m_critical = i > j ? i : j;
    m_period = i > j ? cPeriod1 : cPeriod2;
    // The needle is periodic when its left half repeats one period later.
    m_periodic = memcmp(pNeedle, pNeedle + m_period, (m_critical + 1) * sizeof(Unit)) == 0;
    if (!m_periodic) {
        const size_t cLeft = static_cast<size_t>(m_critical + 1);
        const size_t cRight = m_cNeedle - cLeft;
        m_period = (cLeft > cRight ? cLeft : cRight) + 1;
    }
}

namespace {

// The units between a candidate's first and last: a few compared in line,
// more by memcmp.
inline bool SameUnits(const Unit *pLeft, const Unit *pRight, size_t cUnits) {
    if (cUnits > 8) return memcmp(pLeft, pRight, cUnits * sizeof(Unit)) == 0;
    for (size_t i = 0; i < cUnits; ++i)
        if (pLeft[i] != pRight[i]) return false;
    return true;
}

#if MU_SCAN_SSE2
// The candidates among 8 to 16 starts: the block of the first 8 starts and
// the block of the last 8, which may overlap, tested at once, as bit pairs
// of one word (start j at bits 2j and 2j + 1). With bStopAtZero, none from
// the first zero unit among the starts on.
inline uint32_t ShortStarts(const Unit *pHay, size_t cStarts, size_t m, Unit wFirst, Unit wLast,
                            bool bStopAtZero) {
    typedef Sse2Blocks V;
    const V::Block vFirst = V::Splat(wFirst), vLast = V::Splat(wLast);
    const size_t jLast = cStarts - 8;
    const V::Block x = V::Load(pHay), y = V::Load(pHay + jLast);
    const unsigned nLow = V::Mask(V::And(V::Eq(x, vFirst), V::Eq(V::Load(pHay + m - 1), vLast)));
    const unsigned nHigh = V::Mask(V::And(V::Eq(y, vFirst), V::Eq(V::Load(pHay + jLast + m - 1), vLast)));
    uint32_t nBits = nLow | ((uint32_t(nHigh) << (2 * jLast)) & ~0xFFFFu);
    if (bStopAtZero) {
        const uint32_t nZero =
            V::Mask(V::IsZero(x)) | ((uint32_t(V::Mask(V::IsZero(y))) << (2 * jLast)) & ~0xFFFFu);
        if (nZero) nBits &= (1u << LowestBit(nZero)) - 1;
    }
    return nBits;
}
#endif

}  // namespace

// Needle units are never zero, so no occurrence can cover a zero unit of the
// haystack: stopping at the first zero only has to keep the search from
// going on behind it.
template <bool bStopAtZero>
size_t SubstringFinder::Find(const Unit *pHay, size_t cHay) const noexcept {
    const size_t m = m_cNeedle;
    if (m == 0) return 0;
    if (m > cHay) return npos;
#if MU_SCAN_SSE2
    if (m == 1) {
        const size_t nAt =
            bStopAtZero ? FindUnitOrZero(pHay, cHay, m_pNeedle[0]) : FindUnit(pHay, cHay, m_pNeedle[0]);
        return nAt == cHay || !pHay[nAt] ? npos : nAt;
    }
    const Unit wFirst = m_pNeedle[0], wLast = m_pNeedle[m - 1];
    const size_t cStarts = cHay - m + 1;
    if (cStarts < 8) {
        // Fewer starts than a block holds: one at a time, at most 7 checks.
        for (size_t j = 0; j < cStarts; ++j) {
            if (bStopAtZero && !pHay[j]) return npos;
            if (pHay[j] == wFirst && pHay[j + m - 1] == wLast &&
                SameUnits(pHay + j + 1, m_pNeedle + 1, m - 2))
                return j;
        }
        return npos;
    }
    typedef Sse2Blocks V;
    typedef V::Block Block;
    if (cStarts <= 16) {
        for (uint32_t nBits = ShortStarts(pHay, cStarts, m, wFirst, wLast, bStopAtZero); nBits;) {
            const unsigned nBit = LowestBit(nBits);
            const size_t nAt = nBit / 2;
            if (SameUnits(pHay + nAt + 1, m_pNeedle + 1, m - 2)) return nAt;
            nBits &= ~(3u << nBit);
        }
        return npos;
    }
    // Candidates: positions j where hay[j] is the needle's first unit and
    // hay[j + m - 1] its last, 8 positions to a block; the starts that do not
    // fill a block are read with the block that ends at the last start. A
    // block with a zero unit among its starts ends the search there.
    const Block vFirst = V::Splat(wFirst);
    const Block vLast = V::Splat(wLast);
    size_t cChecked = 0;
    size_t j = 0;
    for (;;) {
        // The tight loop leaves only for a block with a candidate or a zero.
        unsigned nBits = 0, nZero = 0;
        for (; j + 8 <= cStarts; j += 8) {
            const Block x = V::Load(pHay + j);
            const Block vHit = V::And(V::Eq(x, vFirst), V::Eq(V::Load(pHay + j + m - 1), vLast));
            const Block vZero = bStopAtZero ? V::IsZero(x) : V::Zero();
            if (V::Mask(V::Or(vHit, vZero))) {
                nBits = V::Mask(vHit);
                nZero = bStopAtZero ? V::Mask(vZero) : 0;
                break;
            }
        }
        const bool bFinal = j + 8 > cStarts;
        if (bFinal) {
            if (j >= cStarts) return npos;
            // Its lanes below j were checked in the block before.
            const unsigned nNew = ~((1u << (2 * (j - (cStarts - 8)))) - 1);
            j = cStarts - 8;
            const Block x = V::Load(pHay + j);
            nBits = V::Mask(V::And(V::Eq(x, vFirst), V::Eq(V::Load(pHay + j + m - 1), vLast))) & nNew;
            nZero = bStopAtZero ? V::Mask(V::IsZero(x)) & nNew : 0;
        }
        if (nZero) nBits &= (1u << LowestBit(nZero)) - 1;
        while (nBits) {
            const unsigned nBit = LowestBit(nBits);
            const size_t nAt = j + nBit / 2;
            if (SameUnits(pHay + nAt + 1, m_pNeedle + 1, m - 2)) return nAt;
            nBits &= ~(3u << nBit);
            // Checking has cost more than the text passed over: the rest
            // goes to the two-way search, which stays linear.
            cChecked += m;
            if (cChecked > 2 * j + 4 * m + 256) return HandOver(pHay, cHay, nAt + 1, bStopAtZero);
        }
        if (nZero || bFinal) return npos;
        j += 8;
    }
#else
    return FindInTwoWay(pHay, bStopAtZero ? Plain::FirstZero(pHay, cHay) : cHay);
#endif
}

size_t SubstringFinder::HandOver(const Unit *pHay, size_t cHay, size_t nFrom,
                                 bool bStopAtZero) const noexcept {
    const size_t cRest = cHay - nFrom;
    const size_t nRest = FindInTwoWay(pHay + nFrom, bStopAtZero ? FirstZero(pHay + nFrom, cRest) : cRest);
    return nRest == npos ? npos : nFrom + nRest;
}

// Not in line in CountIn, whose loop runs slower with the whole search in it.
__attribute__((noinline)) size_t SubstringFinder::FindIn(const Unit *pHay, size_t cHay) const noexcept {
    return Find<false>(pHay, cHay);
}

size_t SubstringFinder::CountIn(const Unit *pHay, size_t cHay) const noexcept {
    const size_t m = m_cNeedle;
    if (m == 0) return 0;
#if MU_SCAN_SSE2
    // A short haystack: its candidates found once, each taken when it lies
    // behind the occurrence before it and matches.
    if (m >= 2 && cHay >= m + 7 && cHay <= m + 15) {
        size_t cFound = 0, nNext = 0;
        for (uint32_t nBits = ShortStarts(pHay, cHay - m + 1, m, m_pNeedle[0], m_pNeedle[m - 1], false);
             nBits;) {
            const unsigned nBit = LowestBit(nBits);
            const size_t nAt = nBit / 2;
            if (nAt >= nNext && SameUnits(pHay + nAt + 1, m_pNeedle + 1, m - 2)) {
                ++cFound;
                nNext = nAt + m;
            }
            nBits &= ~(3u << nBit);
        }
        return cFound;
    }
#endif
    size_t cFound = 0;
    for (size_t nFrom = 0;;) {
        const size_t nAt = FindIn(pHay + nFrom, cHay - nFrom);
        if (nAt == npos) return cFound;
        ++cFound;
        nFrom += nAt + m;
    }
}

size_t SubstringFinder::FindBeforeZero(const Unit *pHay, size_t cHay) const noexcept {
    return Find<true>(pHay, cHay);
}

size_t SubstringFinder::FindInTwoWay(const Unit *y, size_t cHay) const noexcept {
    if (!m_factored) Factorize();
    const Unit *x = m_pNeedle;
    const ptrdiff_t m = static_cast<ptrdiff_t>(m_cNeedle);
    const ptrdiff_t n = static_cast<ptrdiff_t>(cHay);
    if (m == 0) return 0;
    if (m > n) return npos;
    if (m == 1) {
        for (ptrdiff_t j = 0; j < n; ++j)
            if (y[j] == x[0]) return static_cast<size_t>(j);
        return npos;
    }
    const ptrdiff_t ell = m_critical;
    const ptrdiff_t per = static_cast<ptrdiff_t>(m_period);
    ptrdiff_t j = 0;
    if (m_periodic) {
        // Remember how much of the needle's left end matched at the previous
        // shift, so no unit of the haystack is compared twice.
        ptrdiff_t memory = -1;
        while (j <= n - m) {
            ptrdiff_t i = (ell > memory ? ell : memory) + 1;
            while (i < m && x[i] == y[i + j]) ++i;
            if (i >= m) {
                i = ell;
                while (i > memory && x[i] == y[i + j]) --i;
                if (i <= memory) return static_cast<size_t>(j);
                j += per;
                memory = m - per - 1;
            } else {
                j += i - ell;
                memory = -1;
            }
        }
    } else {
        while (j <= n - m) {
            ptrdiff_t i = ell + 1;
            while (i < m && x[i] == y[i + j]) ++i;
            if (i >= m) {
                i = ell;
                while (i >= 0 && x[i] == y[i + j]) --i;
                if (i < 0) return static_cast<size_t>(j);
                j += per;
            } else {
                j += i - ell;
            }
        }
    }
    return npos;
}

}  // namespace MuText
