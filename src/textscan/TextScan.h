// Scanning primitives over 16-bit text, shared by the CMuString members.
//
// Free noexcept functions over (pointer, count) so that the members stay thin
// and the algorithms can be tested and tuned in one place. None allocates.
//
// Every scan that the members run over their own text is bounded by a count:
// the object's terminator at its length guarantees a zero unit within reach,
// so nothing is read past the length. Only Length and the two comparisons
// read a zero-terminated argument of unknown length; they read it in aligned
// blocks (16, 32 or 64 bytes), which never cross into another page.
//
// On x86-64 (and any x86 with SSE2) the scans test 8, 16 or 32 units at a
// time, by the widest instruction set that the processor offers (SSE2,
// AVX2, AVX-512), chosen once for the process (ScanKernels.h); every
// other host runs the plain loops of namespace MuText::Plain, which define
// the results and against which the fast forms are tested.
#ifndef MU_TEXT_SCAN_H
#define MU_TEXT_SCAN_H

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include "TextUnit.h"

namespace MuText {

const size_t npos = static_cast<size_t>(-1);

// Code units before the first zero unit.
size_t Length(const Unit *pText) noexcept;
// Position of the first zero unit in [0, cUnits), or cUnits when none.
size_t FirstZero(const Unit *pText, size_t cUnits) noexcept;

// Position of the first unit in [0, cUnits) equal to wChar, or cUnits when
// none: zero units are passed over like any other.
size_t FindUnit(const Unit *pText, size_t cUnits, Unit wChar) noexcept;
// Position of the first unit in [0, cUnits) equal to wChar or zero, or
// cUnits when none.
size_t FindUnitOrZero(const Unit *pText, size_t cUnits, Unit wChar) noexcept;
// Position of the last unit in [0, cUnits) equal to wChar, or npos.
size_t FindLastUnit(const Unit *pText, size_t cUnits, Unit wChar) noexcept;
// Number of leading units of [0, cUnits) equal to wChar.
size_t SkipUnit(const Unit *pText, size_t cUnits, Unit wChar) noexcept;
// Units left of [0, cUnits) once the trailing units equal to wChar are cut.
size_t SkipUnitBack(const Unit *pText, size_t cUnits, Unit wChar) noexcept;
// Units equal to wChar before the first zero unit of [0, cUnits).
size_t CountUnit(const Unit *pText, size_t cUnits, Unit wChar) noexcept;
// Every unit equal to wOld before the first zero unit of [0, cUnits)
// becomes wNew (wNew may be zero: the walk still covers the units that came
// before the first zero as the text was at the call).
void ReplaceUnit(Unit *pText, size_t cUnits, Unit wOld, Unit wNew) noexcept;

// A-Z to a-z (ToLowerAscii) or a-z to A-Z (ToUpperAscii) before the first
// zero unit of [0, cUnits); no other unit changes.
void ToLowerAscii(Unit *pText, size_t cUnits) noexcept;
void ToUpperAscii(Unit *pText, size_t cUnits) noexcept;

// White space below 256 (tab to carriage return, space, no-break space):
// the number of leading units of [0, cUnits) that are such white space, and
// the units left once the trailing ones are cut. Units from 256 up are not
// counted as white space here; the caller asks the system about them.
size_t SkipAsciiSpace(const Unit *pText, size_t cUnits) noexcept;
size_t SkipAsciiSpaceBack(const Unit *pText, size_t cUnits) noexcept;

// Copies cUnits units between ranges that do not overlap. Up to 8 units,
// a word or a token, take two overlapping moves instead of a call.
inline void CopyUnits(Unit *pTo, const Unit *pFrom, size_t cUnits) noexcept {
    if (cUnits > 8) {
        memcpy(pTo, pFrom, cUnits * sizeof(Unit));
    } else if (cUnits >= 4) {
        uint64_t nHead, nTail;
        memcpy(&nHead, pFrom, sizeof(nHead));
        memcpy(&nTail, pFrom + cUnits - 4, sizeof(nTail));
        memcpy(pTo, &nHead, sizeof(nHead));
        memcpy(pTo + cUnits - 4, &nTail, sizeof(nTail));
    } else if (cUnits >= 2) {
        uint32_t nHead, nTail;
        memcpy(&nHead, pFrom, sizeof(nHead));
        memcpy(&nTail, pFrom + cUnits - 2, sizeof(nTail));
        memcpy(pTo, &nHead, sizeof(nHead));
        memcpy(pTo + cUnits - 2, &nTail, sizeof(nTail));
    } else if (cUnits) {
        pTo[0] = pFrom[0];
    }
}

// Length of a text that may lie inside [pBuffer, pBuffer + cCapacity): such
// a text is counted no further than the buffer's end.
size_t LengthWithin(const Unit *pText, const Unit *pBuffer, size_t cCapacity) noexcept;
inline bool Inside(const Unit *pText, const Unit *pBuffer, size_t cCapacity) noexcept {
    return pBuffer && pText >= pBuffer && pText < pBuffer + cCapacity;
}

// Exact comparison of zero-terminated texts: -1, 0 or 1. pLeft holds a zero
// unit at or before position cLeft, which bounds the scan; pRight is read in
// aligned blocks (see above).
int Compare(const Unit *pLeft, size_t cLeft, const Unit *pRight) noexcept;
// Comparison folding A-Z to a-z only: difference of the first unequal
// folded units, or 0. Bounded as Compare.
int CompareNoCase(const Unit *pLeft, size_t cLeft, const Unit *pRight) noexcept;

inline Unit FoldAsciiLower(Unit wChar) noexcept {
    return static_cast<Unit>(unsigned(wChar) - unsigned('A') < 26u ? wChar + 32 : wChar);
}
inline Unit FoldAsciiUpper(Unit wChar) noexcept {
    return static_cast<Unit>(unsigned(wChar) - unsigned('a') < 26u ? wChar - 32 : wChar);
}

// Membership in a set of characters given as zero-terminated text, without
// copying the set: a bitmap for units below 256 and a scan of the set for
// the rest. A null or empty set is empty; zero is never a member. A set of
// few distinct units is also kept as a list, which the fast scans compare
// whole blocks against.
class UnitSet {
public:
    explicit UnitSet(const Unit *pSet) noexcept;
    bool Contains(Unit wChar) const noexcept {
        if (wChar < 256) return (m_low[wChar >> 6] >> (wChar & 63)) & 1;
        return ((m_highHint >> (wChar & 63)) & 1) && ContainsHigh(wChar);
    }

    static const size_t kMaxListed = 8;
    // The distinct members when there are at most kMaxListed of them.
    bool Listed() const noexcept { return m_cListed <= kMaxListed; }
    size_t ListedCount() const noexcept { return m_cListed; }
    const Unit *ListedUnits() const noexcept { return m_listed; }
    // The smallest and the largest member from 256 up (0xFFFF and 0 when
    // there is none).
    Unit LowestHigh() const noexcept { return m_wLowestHigh; }
    Unit HighestHigh() const noexcept { return m_wHighestHigh; }

private:
    bool ContainsHigh(Unit wChar) const noexcept;
    uint64_t m_low[4];
    uint64_t m_highHint;
    const Unit *m_pSet;
    size_t m_cListed;
    Unit m_listed[kMaxListed];
    Unit m_wLowestHigh, m_wHighestHigh;
};

// Position of the first unit in [0, cUnits) that is in the set or zero, or
// cUnits when none.
size_t FindInSetOrZero(const Unit *pText, size_t cUnits, const UnitSet &set) noexcept;
// FindInSetOrZero for a text of at most kShortSetText units, with the set
// given as its text (null: empty), which it reads in place: no UnitSet is
// built, each member costs a comparison with the whole text.
const size_t kShortSetText = 16;
size_t FindInShortSetOrZero(const Unit *pText, size_t cUnits, const Unit *pszSet) noexcept;
// Position of the last unit in [0, cUnits) that is in the set, or npos.
size_t FindLastInSet(const Unit *pText, size_t cUnits, const UnitSet &set) noexcept;
// Number of leading units of [0, cUnits) in the set, and the units left once
// the trailing members are cut.
size_t SkipSet(const Unit *pText, size_t cUnits, const UnitSet &set) noexcept;
size_t SkipSetBack(const Unit *pText, size_t cUnits, const UnitSet &set) noexcept;
// The token at the start of [0, cUnits), cut by the set of delimiters that
// pszSet holds as zero-terminated text (null: none), which is read in place
// (as UnitSet reads it) before the call returns. Returns the token's
// length, the units before the first delimiter or zero unit (cUnits when
// none), and sets *pcNext to where the next token starts: past the run of
// delimiters that ends the token, or cUnits when a zero unit or the count
// ended it.
size_t CutToken(const Unit *pText, size_t cUnits, const Unit *pszSet, size_t *pcNext) noexcept;

// Linear-time substring search (Crochemore-Perrin two-way): O(n + m) time
// and constant space on every input, so "aaa...ab" in "aaa...a" stays cheap.
// The fast form first looks for places where the needle's first and last
// units both occur and checks those; when checking costs more than the text
// it has passed over, it hands the rest to the two-way search, so the bound
// holds there too. The needle is analysed once, at the first two-way search,
// and can then be searched for repeatedly; one finder serves one thread.
class SubstringFinder {
public:
    // The factorisation waits for the first two-way search: most searches
    // never need one, and for a needle of a few units it costs more than the
    // search.
    SubstringFinder(const Unit *pNeedle, size_t cNeedle) noexcept
        : m_pNeedle(pNeedle),
          m_cNeedle(cNeedle),
          m_critical(-1),
          m_period(1),
          m_periodic(false),
          m_factored(false) {}
    // Position of the first occurrence in [pHay, pHay + cHay), or npos.
    size_t FindIn(const Unit *pHay, size_t cHay) const noexcept;
    // Position of the first occurrence that lies before the first zero unit
    // of [pHay, pHay + cHay), or npos: the search of a zero-terminated text.
    size_t FindBeforeZero(const Unit *pHay, size_t cHay) const noexcept;
    // The number of occurrences in [pHay, pHay + cHay), taken from the left
    // without overlap (0 for an empty needle).
    size_t CountIn(const Unit *pHay, size_t cHay) const noexcept;
    // The same as FindIn, by the two-way search alone.
    size_t FindInTwoWay(const Unit *pHay, size_t cHay) const noexcept;

private:
    template <bool bStopAtZero>
    size_t Find(const Unit *pHay, size_t cHay) const noexcept;
    // The critical factorisation, made at the first two-way search.
    void Factorize() const noexcept;
    // The two-way search of the rest of the haystack from nFrom on.
#if defined(__GNUC__) || defined(__clang__)
    __attribute__((noinline))
#endif
    size_t
    HandOver(const Unit *pHay, size_t cHay, size_t nFrom, bool bStopAtZero) const noexcept;

    const Unit *m_pNeedle;
    size_t m_cNeedle;
    mutable ptrdiff_t m_critical;  // last position of the left half of the factorisation
    mutable size_t m_period;
    mutable bool m_periodic;
    mutable bool m_factored;
};

// The plain loops that define each scan above (same contracts), kept as the
// reference of the tests and the form that hosts without SSE2 run.
namespace Plain {
size_t Length(const Unit *pText) noexcept;
size_t FirstZero(const Unit *pText, size_t cUnits) noexcept;
size_t FindUnit(const Unit *pText, size_t cUnits, Unit wChar) noexcept;
size_t FindUnitOrZero(const Unit *pText, size_t cUnits, Unit wChar) noexcept;
size_t FindLastUnit(const Unit *pText, size_t cUnits, Unit wChar) noexcept;
size_t SkipUnit(const Unit *pText, size_t cUnits, Unit wChar) noexcept;
size_t SkipUnitBack(const Unit *pText, size_t cUnits, Unit wChar) noexcept;
size_t CountUnit(const Unit *pText, size_t cUnits, Unit wChar) noexcept;
void ReplaceUnit(Unit *pText, size_t cUnits, Unit wOld, Unit wNew) noexcept;
void ToLowerAscii(Unit *pText, size_t cUnits) noexcept;
void ToUpperAscii(Unit *pText, size_t cUnits) noexcept;
size_t SkipAsciiSpace(const Unit *pText, size_t cUnits) noexcept;
size_t SkipAsciiSpaceBack(const Unit *pText, size_t cUnits) noexcept;
int Compare(const Unit *pLeft, const Unit *pRight) noexcept;
int CompareNoCase(const Unit *pLeft, const Unit *pRight) noexcept;
size_t FindInSetOrZero(const Unit *pText, size_t cUnits, const UnitSet &set) noexcept;
size_t FindLastInSet(const Unit *pText, size_t cUnits, const UnitSet &set) noexcept;
size_t SkipSet(const Unit *pText, size_t cUnits, const UnitSet &set) noexcept;
size_t SkipSetBack(const Unit *pText, size_t cUnits, const UnitSet &set) noexcept;
size_t CutToken(const Unit *pText, size_t cUnits, const Unit *pszSet, size_t *pcNext) noexcept;
size_t FindInShortSetOrZero(const Unit *pText, size_t cUnits, const Unit *pszSet) noexcept;
}  // namespace Plain

}  // namespace MuText

#endif  // MU_TEXT_SCAN_H
