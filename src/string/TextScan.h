// Scanning primitives over 16-bit text, shared by the CMuString members.
//
// Free noexcept functions over (pointer, count) so that the members stay thin
// and the algorithms can be tested and tuned in one place. None allocates.
#ifndef MU_TEXT_SCAN_H
#define MU_TEXT_SCAN_H

#include <stddef.h>
#include <stdint.h>

namespace MuText {

typedef unsigned short Unit;

const size_t npos = static_cast<size_t>(-1);

// Code units before the first zero unit.
size_t Length(const Unit *pText) noexcept;
// Position of the first zero unit in [0, cUnits), or cUnits when none.
size_t FirstZero(const Unit *pText, size_t cUnits) noexcept;
// Position of the first unit equal to wChar or zero, scanning from pText;
// the caller guarantees a zero unit ahead.
size_t FindUnitOrZero(const Unit *pText, Unit wChar) noexcept;
// Units equal to wChar before the first zero unit.
size_t CountUnit(const Unit *pText, Unit wChar) noexcept;

// Length of a text that may lie inside [pBuffer, pBuffer + cCapacity): such
// a text is counted no further than the buffer's end.
size_t LengthWithin(const Unit *pText, const Unit *pBuffer, size_t cCapacity) noexcept;
inline bool Inside(const Unit *pText, const Unit *pBuffer, size_t cCapacity) noexcept {
    return pBuffer && pText >= pBuffer && pText < pBuffer + cCapacity;
}

// Exact comparison of zero-terminated texts: -1, 0 or 1.
int Compare(const Unit *pLeft, const Unit *pRight) noexcept;
// Comparison folding A-Z to a-z only: difference of the first unequal
// folded units, or 0.
int CompareNoCase(const Unit *pLeft, const Unit *pRight) noexcept;

inline Unit FoldAsciiLower(Unit wChar) noexcept {
    return static_cast<Unit>(unsigned(wChar) - unsigned('A') < 26u ? wChar + 32 : wChar);
}

// Membership in a set of characters given as zero-terminated text, without
// copying the set: a bitmap for units below 256 and a scan of the set for
// the rest. A null or empty set is empty; zero is never a member.
class UnitSet {
public:
    explicit UnitSet(const Unit *pSet) noexcept;
    bool Contains(Unit wChar) const noexcept {
        if (wChar < 256) return (m_low[wChar >> 6] >> (wChar & 63)) & 1;
        return ((m_highHint >> (wChar & 63)) & 1) && ContainsHigh(wChar);
    }

private:
    bool ContainsHigh(Unit wChar) const noexcept;
    uint64_t m_low[4];
    uint64_t m_highHint;
    const Unit *m_pSet;
};

// Position of the first unit that is in the set or zero, scanning from
// pText; the caller guarantees a zero unit ahead.
size_t FindInSetOrZero(const Unit *pText, const UnitSet &set) noexcept;

// Linear-time substring search (Crochemore-Perrin two-way): O(n + m) time
// and constant space on every input, so "aaa...ab" in "aaa...a" stays cheap.
// The needle is analysed once and can then be searched for repeatedly.
class SubstringFinder {
public:
    SubstringFinder(const Unit *pNeedle, size_t cNeedle) noexcept;
    // Position of the first occurrence in [pHay, pHay + cHay), or npos.
    size_t FindIn(const Unit *pHay, size_t cHay) const noexcept;

private:
    const Unit *m_pNeedle;
    size_t m_cNeedle;
    ptrdiff_t m_critical;  // last position of the left half of the factorisation
    size_t m_period;
    bool m_periodic;
};

}  // namespace MuText

#endif  // MU_TEXT_SCAN_H
