#include "TextScan.h"

#include <string.h>

namespace MuText {

size_t Length(const Unit *pText) noexcept {
    const Unit *p = pText;
    while (*p) ++p;
    return static_cast<size_t>(p - pText);
}

size_t FirstZero(const Unit *pText, size_t cUnits) noexcept {
    size_t i = 0;
    while (i < cUnits && pText[i]) ++i;
    return i;
}

size_t FindUnitOrZero(const Unit *pText, Unit wChar) noexcept {
    const Unit *p = pText;
    while (*p && *p != wChar) ++p;
    return static_cast<size_t>(p - pText);
}

size_t CountUnit(const Unit *pText, Unit wChar) noexcept {
    size_t cFound = 0;
    for (const Unit *p = pText; *p; ++p) cFound += (*p == wChar);
    return cFound;
}

size_t LengthWithin(const Unit *pText, const Unit *pBuffer, size_t cCapacity) noexcept {
    if (!Inside(pText, pBuffer, cCapacity)) return Length(pText);
    return FirstZero(pText, static_cast<size_t>(pBuffer + cCapacity - pText));
}

int Compare(const Unit *pLeft, const Unit *pRight) noexcept {
    for (;; ++pLeft, ++pRight) {
        if (*pLeft != *pRight) return *pLeft < *pRight ? -1 : 1;
        if (!*pRight) return 0;
    }
}

int CompareNoCase(const Unit *pLeft, const Unit *pRight) noexcept {
    for (;;) {
        const int nLeft = FoldAsciiLower(*pLeft++);
        const int nRight = FoldAsciiLower(*pRight++);
        if (!nLeft || nLeft != nRight) return nLeft - nRight;
    }
}

UnitSet::UnitSet(const Unit *pSet) noexcept : m_low{0, 0, 0, 0}, m_highHint(0), m_pSet(pSet) {
    if (!pSet) return;
    for (const Unit *p = pSet; *p; ++p) {
        if (*p < 256)
            m_low[*p >> 6] |= uint64_t(1) << (*p & 63);
        else
            m_highHint |= uint64_t(1) << (*p & 63);
    }
}

bool UnitSet::ContainsHigh(Unit wChar) const noexcept {
    for (const Unit *p = m_pSet; *p; ++p)
        if (*p == wChar) return true;
    return false;
}

size_t FindInSetOrZero(const Unit *pText, const UnitSet &set) noexcept {
    const Unit *p = pText;
    while (*p && !set.Contains(*p)) ++p;
    return static_cast<size_t>(p - pText);
}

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

size_t SubstringFinder::FindIn(const Unit *y, size_t cHay) const noexcept {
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
