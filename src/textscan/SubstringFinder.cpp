// The substring search of TextScan.h.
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

SubstringFinder::SubstringFinder(const Unit *pNeedle, size_t cNeedle) noexcept
    : m_pNeedle(pNeedle), m_cNeedle(cNeedle), m_critical(-1), m_period(1), m_periodic(false) {
    if (cNeedle < 2) return;
    const ptrdiff_t m = static_cast<ptrdiff_t>(cNeedle);
    size_t cPeriod1, cPeriod2;
    const ptrdiff_t i = MaximalSuffix(pNeedle, m, false, &cPeriod1);
    const ptrdiff_t j = MaximalSuffix(pNeedle, m, true, &cPeriod2);
    m_critical = i > j ? i : j;
    m_period = i > j ? cPeriod1 : cPeriod2;
    // The needle is periodic when its left half repeats one period later.
    m_periodic = memcmp(pNeedle, pNeedle + m_period, (m_critical + 1) * sizeof(Unit)) == 0;
    if (!m_periodic) {
        const size_t cLeft = static_cast<size_t>(m_critical + 1);
        const size_t cRight = cNeedle - cLeft;
        m_period = (cLeft > cRight ? cLeft : cRight) + 1;
    }
}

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
    typedef Sse2Blocks V;
    typedef V::Block Block;
    // Candidates: positions j where hay[j] is the needle's first unit and
    // hay[j + m - 1] its last, 8 positions to a step. The tight loop below
    // leaves only for a block with a candidate or a zero unit.
    const size_t cStarts = cHay - m + 1;
    size_t cChecked = 0;
    size_t j = 0;
    for (;;) {
        const Block vFirst = V::Splat(m_pNeedle[0]);
        const Block vLast = V::Splat(m_pNeedle[m - 1]);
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
        if (j + 8 > cStarts) break;
        if (nZero) {
            // Whatever remains lies before the zero.
            const size_t nZeroAt = j + LowestBit(nZero) / 2;
            const size_t nRest = FindInTwoWay(pHay + j, nZeroAt - j);
            return nRest == npos ? npos : j + nRest;
        }
        while (nBits) {
            const unsigned nBit = LowestBit(nBits);
            const size_t nAt = j + nBit / 2;
            if (memcmp(pHay + nAt + 1, m_pNeedle + 1, (m - 2) * sizeof(Unit)) == 0) return nAt;
            nBits &= ~(3u << nBit);
            // Checking has cost more than the text passed over: the rest
            // goes to the two-way search, which stays linear.
            cChecked += m;
            if (cChecked > 2 * j + 4 * m + 256) {
                const size_t cRest = cHay - nAt - 1;
                const size_t nRest =
                    FindInTwoWay(pHay + nAt + 1, bStopAtZero ? FirstZero(pHay + nAt + 1, cRest) : cRest);
                return nRest == npos ? npos : nAt + 1 + nRest;
            }
        }
        j += 8;
    }
    const size_t cRest = cHay - j;
    const size_t nRest = FindInTwoWay(pHay + j, bStopAtZero ? FirstZero(pHay + j, cRest) : cRest);
    return nRest == npos ? npos : j + nRest;
#else
    return FindInTwoWay(pHay, bStopAtZero ? Plain::FirstZero(pHay, cHay) : cHay);
#endif
}

size_t SubstringFinder::FindIn(const Unit *pHay, size_t cHay) const noexcept {
    return Find<false>(pHay, cHay);
}

size_t SubstringFinder::FindBeforeZero(const Unit *pHay, size_t cHay) const noexcept {
    return Find<true>(pHay, cHay);
}

size_t SubstringFinder::FindInTwoWay(const Unit *y, size_t cHay) const noexcept {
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
