// The plain loops: the definitions of the scans, which every other level
// must answer exactly as, and the level of hosts without SSE2.
#include "ScanKernels.h"

namespace MuText {

namespace Plain {

// The text must be non-null and end in a zero unit, since nothing else stops the walk.
size_t Length(const Unit *pText) noexcept {
    const Unit *p = pText;
    while (*p) ++p;
    return static_cast<size_t>(p - pText);
}

// The bound is tested before the unit is read, so pText[cUnits] is never touched; without a zero
// the result is cUnits.
size_t FirstZero(const Unit *pText, size_t cUnits) noexcept {
    size_t i = 0;
    while (i < cUnits && pText[i]) ++i;
    return i;
}

// The index alone does not tell what stopped the walk: a caller compares it with cUnits first and
// only then reads the unit there, as CutToken does.
size_t FindUnitOrZero(const Unit *pText, size_t cUnits, Unit wChar) noexcept {
    size_t i = 0;
    while (i < cUnits && pText[i] && pText[i] != wChar) ++i;
    return i;
}

// Zero units are passed like others here, and a miss is cUnits, where FindLastUnit answers npos.
size_t FindUnit(const Unit *pText, size_t cUnits, Unit wChar) noexcept {
    size_t i = 0;
    while (i < cUnits && pText[i] != wChar) ++i;
    return i;
}

size_t FindLastUnit(const Unit *pText, size_t cUnits, Unit wChar) noexcept {
    // i stays one past the unit tested, so the unsigned index ends at 0 instead of wrapping; an
    // empty text gives npos.
    for (size_t i = cUnits; i > 0; --i)
        if (pText[i - 1] == wChar) return i - 1;
    return npos;
}

size_t SkipUnit(const Unit *pText, size_t cUnits, Unit wChar) noexcept {
    size_t i = 0;
    while (i < cUnits && pText[i] == wChar) ++i;
    return i;
}

// The result is the length left without the trailing run: "abxx" without x gives 2, "xx" gives 0.
size_t SkipUnitBack(const Unit *pText, size_t cUnits, Unit wChar) noexcept {
    size_t i = cUnits;
    while (i > 0 && pText[i - 1] == wChar) --i;
    return i;
}

// The count ends at the first zero unit, so counting zeros gives 0.
size_t CountUnit(const Unit *pText, size_t cUnits, Unit wChar) noexcept {
    size_t cFound = 0;
    for (size_t i = 0; i < cUnits && pText[i]; ++i) cFound += (pText[i] == wChar);
    return cFound;
}

void ReplaceUnit(Unit *pText, size_t cUnits, Unit wOld, Unit wNew) noexcept {
    // The length is fixed before any write, so a wNew of zero does not shorten the walk; a wOld of
    // zero changes nothing.
    const size_t cWalk = FirstZero(pText, cUnits);
    for (size_t i = 0; i < cWalk; ++i)
        if (pText[i] == wOld) pText[i] = wNew;
}

void ToLowerAscii(Unit *pText, size_t cUnits) noexcept {
    for (size_t i = 0; i < cUnits && pText[i]; ++i) pText[i] = FoldAsciiLower(pText[i]);
}

void ToUpperAscii(Unit *pText, size_t cUnits) noexcept {
    for (size_t i = 0; i < cUnits && pText[i]; ++i) pText[i] = FoldAsciiUpper(pText[i]);
}

namespace {
// Tab to carriage return, space, and the no-break space 160, which lies outside ASCII. Zero is no
// space, so the skips stop at it.
bool IsAsciiSpace(Unit wChar) { return (wChar >= 9 && wChar <= 13) || wChar == 32 || wChar == 160; }
}  // namespace

size_t SkipAsciiSpace(const Unit *pText, size_t cUnits) noexcept {
    size_t i = 0;
    while (i < cUnits && IsAsciiSpace(pText[i])) ++i;
    return i;
}

// For a text of spaces alone this gives 0 while SkipAsciiSpace gives cUnits, so end minus start
// would wrap.
size_t SkipAsciiSpaceBack(const Unit *pText, size_t cUnits) noexcept {
    size_t i = cUnits;
    while (i > 0 && IsAsciiSpace(pText[i - 1])) --i;
    return i;
}

int Compare(const Unit *pLeft, const Unit *pRight) noexcept {
    for (;; ++pLeft, ++pRight) {
        // When one text ends first, its zero differs from the other's unit, so neither walk passes
        // its terminator.
        if (*pLeft != *pRight) return *pLeft < *pRight ? -1 : 1;
        if (!*pRight) return 0;
    }
}

// The result is the difference of the folded units, not -1 or 1 as in Compare: "a" against "C"
// gives 97 - 99 = -2. Only the sign carries the order.
int CompareNoCase(const Unit *pLeft, const Unit *pRight) noexcept {
    for (;;) {
        const int nLeft = FoldAsciiLower(*pLeft++);
        const int nRight = FoldAsciiLower(*pRight++);
        // Testing the left unit for zero is enough: if only the right text ended, the units
        // differ.
        if (!nLeft || nLeft != nRight) return nLeft - nRight;
    }
}

size_t FindInSetOrZero(const Unit *pText, size_t cUnits, const UnitSet &set) noexcept {
    size_t i = 0;
    while (i < cUnits && pText[i] && !set.Contains(pText[i])) ++i;
    return i;
}

size_t FindLastInSet(const Unit *pText, size_t cUnits, const UnitSet &set) noexcept {
    for (size_t i = cUnits; i > 0; --i)
        if (set.Contains(pText[i - 1])) return i - 1;
    return npos;
}

size_t SkipSet(const Unit *pText, size_t cUnits, const UnitSet &set) noexcept {
    size_t i = 0;
    while (i < cUnits && set.Contains(pText[i])) ++i;
    return i;
}

size_t SkipSetBack(const Unit *pText, size_t cUnits, const UnitSet &set) noexcept {
    size_t i = cUnits;
    while (i > 0 && set.Contains(pText[i - 1])) --i;
    return i;
}

// Returns the token's length and sets *pcNext behind the whole run of separators: "a,,b" cut at
// "," returns 1 and sets 3. A leading separator gives an empty token.
size_t CutToken(const Unit *pText, size_t cUnits, const Unit *pszSet, size_t *pcNext) noexcept {
    const UnitSet set(pszSet);
    const size_t nEnd = Plain::FindInSetOrZero(pText, cUnits, set);
    // A stop at a zero unit is no separator: *pcNext becomes cUnits, so nothing behind the zero is
    // offered as a next token.
    const bool bMember = nEnd < cUnits && pText[nEnd];
    *pcNext = bMember ? nEnd + 1 + Plain::SkipSet(pText + nEnd + 1, cUnits - nEnd - 1, set) : cUnits;
    return nEnd;
}

size_t FindInShortSetOrZero(const Unit *pText, size_t cUnits, const Unit *pszSet) noexcept {
    return Plain::FindInSetOrZero(pText, cUnits, UnitSet(pszSet));
}

namespace {
// The left length is dropped; the parameter only fits the signature that the table needs.
int CompareBounded(const Unit *pLeft, size_t, const Unit *pRight) noexcept { return Compare(pLeft, pRight); }
int CompareNoCaseBounded(const Unit *pLeft, size_t, const Unit *pRight) noexcept {
    return CompareNoCase(pLeft, pRight);
}
}  // namespace

// The comparisons here need no bound: they read both texts unit by unit.
const ScanKernels kKernels = {Length,
                              FirstZero,
                              FindUnit,
                              FindUnitOrZero,
                              FindLastUnit,
                              SkipUnit,
                              SkipUnitBack,
                              CountUnit,
                              ReplaceUnit,
                              ToLowerAscii,
                              ToUpperAscii,
                              SkipAsciiSpace,
                              SkipAsciiSpaceBack,
                              CompareBounded,
                              CompareNoCaseBounded,
                              FindInSetOrZero,
                              FindLastInSet,
                              SkipSet,
                              SkipSetBack,
                              CutToken,
                              FindInShortSetOrZero};

}  // namespace Plain

}  // namespace MuText
