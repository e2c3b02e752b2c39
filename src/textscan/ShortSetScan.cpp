// The search of a short text for the members of a set given as text, without
// building the set: each member is compared with the whole text at once.
#include "ScanKernels.h"
#include "TextScan.h"

#if MU_SCAN_SSE2
#include "Sse2Blocks.h"
#endif

namespace MuText {

#if MU_SCAN_SSE2

namespace {

inline size_t FirstLaneOf(unsigned nBits) { return static_cast<size_t>(__builtin_ctz(nBits)) / 2; }

}  // namespace

// A text of up to 16 units is one block, or two that overlap: its first 8
// units and its last 8. Each member then costs a comparison of each block,
// where a set of units costs a few steps per member to build.
size_t FindInShortSetOrZero(const Unit *pText, size_t cUnits, const Unit *pszSet) noexcept {
    typedef Sse2Blocks V;
    if (cUnits == 0) return 0;
    if (cUnits < V::kUnits) {
        const V::Short s = V::LoadShort(pText, cUnits);
        V::Hits h = V::IsZero(s.x);
        for (const Unit *p = pszSet; p && *p; ++p) h = V::Or(h, V::Eq(s.x, V::Splat(*p)));
        const unsigned nBits = V::Mask(h) & s.nValid;
        return nBits ? s.Position(FirstLaneOf(nBits)) : cUnits;
    }
    const V::Block a = V::Load(pText);
    const V::Block b = V::Load(pText + cUnits - V::kUnits);
    V::Hits hA = V::IsZero(a), hB = V::IsZero(b);
    for (const Unit *p = pszSet; p && *p; ++p) {
        const V::Block vMember = V::Splat(*p);
        hA = V::Or(hA, V::Eq(a, vMember));
        hB = V::Or(hB, V::Eq(b, vMember));
    }
    if (const unsigned nBits = V::Mask(hA)) return FirstLaneOf(nBits);
    const unsigned nBits = V::Mask(hB);
    return nBits ? cUnits - V::kUnits + FirstLaneOf(nBits) : cUnits;
}

#else

size_t FindInShortSetOrZero(const Unit *pText, size_t cUnits, const Unit *pszSet) noexcept {
    return Plain::FindInSetOrZero(pText, cUnits, UnitSet(pszSet));
}

#endif

}  // namespace MuText
