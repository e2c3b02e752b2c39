#include "TextScan.h"

#include <string.h>

#if defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
#define MU_TEXT_SSE2 1
#include <emmintrin.h>
#else
#define MU_TEXT_SSE2 0
#endif

#if defined(_MSC_VER) && !defined(__clang__)
#include <intrin.h>
#endif

// Length and the comparisons read whole aligned blocks of an argument whose
// end they do not know: the bytes behind its terminator, up to the block's
// end, are read but never decide a result. That is safe (an aligned block
// lies within one page) but not what AddressSanitizer expects of C++ code.
#if defined(__GNUC__) || defined(__clang__)
#define MU_READS_ALIGNED_BLOCKS __attribute__((no_sanitize_address))
#elif defined(_MSC_VER)
#define MU_READS_ALIGNED_BLOCKS __declspec(no_sanitize_address)
#else
#define MU_READS_ALIGNED_BLOCKS
#endif

namespace MuText {

// ---------------------------------------------------------------------------
// The plain loops: the definitions.

namespace Plain {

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

size_t FindUnitOrZero(const Unit *pText, size_t cUnits, Unit wChar) noexcept {
    size_t i = 0;
    while (i < cUnits && pText[i] && pText[i] != wChar) ++i;
    return i;
}

size_t FindLastUnit(const Unit *pText, size_t cUnits, Unit wChar) noexcept {
    for (size_t i = cUnits; i > 0; --i)
        if (pText[i - 1] == wChar) return i - 1;
    return npos;
}

size_t SkipUnit(const Unit *pText, size_t cUnits, Unit wChar) noexcept {
    size_t i = 0;
    while (i < cUnits && pText[i] == wChar) ++i;
    return i;
}

size_t SkipUnitBack(const Unit *pText, size_t cUnits, Unit wChar) noexcept {
    size_t i = cUnits;
    while (i > 0 && pText[i - 1] == wChar) --i;
    return i;
}

size_t CountUnit(const Unit *pText, size_t cUnits, Unit wChar) noexcept {
    size_t cFound = 0;
    for (size_t i = 0; i < cUnits && pText[i]; ++i) cFound += (pText[i] == wChar);
    return cFound;
}

void ReplaceUnit(Unit *pText, size_t cUnits, Unit wOld, Unit wNew) noexcept {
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
bool IsAsciiSpace(Unit wChar) { return (wChar >= 9 && wChar <= 13) || wChar == 32 || wChar == 160; }
}  // namespace

size_t SkipAsciiSpace(const Unit *pText, size_t cUnits) noexcept {
    size_t i = 0;
    while (i < cUnits && IsAsciiSpace(pText[i])) ++i;
    return i;
}

size_t SkipAsciiSpaceBack(const Unit *pText, size_t cUnits) noexcept {
    size_t i = cUnits;
    while (i > 0 && IsAsciiSpace(pText[i - 1])) --i;
    return i;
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

}  // namespace Plain

// ---------------------------------------------------------------------------
// The set.

UnitSet::UnitSet(const Unit *pSet) noexcept
    : m_low{0, 0, 0, 0},
      m_highHint(0),
      m_pSet(pSet),
      m_cListed(0),
      m_listed{},
      m_wLowestHigh(0xFFFF),
      m_wHighestHigh(0) {
    if (!pSet) return;
    for (const Unit *p = pSet; *p; ++p) {
        const Unit wChar = *p;
        bool bSeen;
        if (wChar < 256) {
            bSeen = Contains(wChar);
            m_low[wChar >> 6] |= uint64_t(1) << (wChar & 63);
        } else {
            bSeen = false;
            for (size_t i = 0; i < m_cListed && i < kMaxListed; ++i) bSeen = bSeen || m_listed[i] == wChar;
            m_highHint |= uint64_t(1) << (wChar & 63);
            if (wChar < m_wLowestHigh) m_wLowestHigh = wChar;
            if (wChar > m_wHighestHigh) m_wHighestHigh = wChar;
        }
        // Past kMaxListed the count only says "too many to list".
        if (bSeen || m_cListed > kMaxListed) continue;
        if (m_cListed < kMaxListed) m_listed[m_cListed] = wChar;
        ++m_cListed;
    }
}

bool UnitSet::ContainsHigh(Unit wChar) const noexcept {
    for (const Unit *p = m_pSet; *p; ++p)
        if (*p == wChar) return true;
    return false;
}

#if MU_TEXT_SSE2

// ---------------------------------------------------------------------------
// The SSE2 forms: 8 units to a 16-byte block. A test of a block yields a
// lane of all ones for each unit that matches; _mm_movemask_epi8 turns that
// into two bits per unit, so the unit's position is the bit's index / 2.

namespace {

typedef __m128i Block;

inline Block Load(const Unit *p) { return _mm_loadu_si128(reinterpret_cast<const Block *>(p)); }
// May read past the end of the text, within the aligned block.
MU_READS_ALIGNED_BLOCKS inline Block LoadAligned(const Unit *p) {
    return _mm_load_si128(reinterpret_cast<const Block *>(p));
}
inline void Store(Unit *p, Block x) { _mm_storeu_si128(reinterpret_cast<Block *>(p), x); }
inline Block Splat(Unit wChar) { return _mm_set1_epi16(static_cast<short>(wChar)); }
inline unsigned Bits(Block x) { return static_cast<unsigned>(_mm_movemask_epi8(x)); }
// Lanes where x <= nMax as unsigned 16-bit numbers (saturating subtraction).
inline Block AtMost(Block x, Unit nMax) {
    return _mm_cmpeq_epi16(_mm_subs_epu16(x, Splat(nMax)), _mm_setzero_si128());
}

inline unsigned LowestBit(unsigned nBits) {
#if defined(_MSC_VER) && !defined(__clang__)
    unsigned long nIndex;
    _BitScanForward(&nIndex, nBits);
    return nIndex;
#else
    return static_cast<unsigned>(__builtin_ctz(nBits));
#endif
}

inline unsigned HighestBit(unsigned nBits) {
#if defined(_MSC_VER) && !defined(__clang__)
    unsigned long nIndex;
    _BitScanReverse(&nIndex, nBits);
    return nIndex;
#else
    return 31u - static_cast<unsigned>(__builtin_clz(nBits));
#endif
}

inline bool IsUnitAligned(const Unit *p) { return (reinterpret_cast<uintptr_t>(p) & 1) == 0; }
inline size_t BytesIntoBlock(const Unit *p) { return reinterpret_cast<uintptr_t>(p) & 15; }

// The tests of single units, each with its plain form for the units that do
// not fill a block.
struct IsZero {
    Block Test(Block x) const { return _mm_cmpeq_epi16(x, _mm_setzero_si128()); }
    bool Test(Unit w) const { return w == 0; }
};

struct IsUnit {
    explicit IsUnit(Unit w) : wChar(w), vChar(Splat(w)) {}
    Block Test(Block x) const { return _mm_cmpeq_epi16(x, vChar); }
    bool Test(Unit w) const { return w == wChar; }
    Unit wChar;
    Block vChar;
};

struct IsUnitOrZero {
    explicit IsUnitOrZero(Unit w) : wChar(w), vChar(Splat(w)) {}
    Block Test(Block x) const {
        return _mm_or_si128(_mm_cmpeq_epi16(x, vChar), _mm_cmpeq_epi16(x, _mm_setzero_si128()));
    }
    bool Test(Unit w) const { return w == wChar || w == 0; }
    Unit wChar;
    Block vChar;
};

struct IsAsciiSpace {
    Block Test(Block x) const {
        const Block vControl = AtMost(_mm_sub_epi16(x, Splat(9)), 4);  // 9 to 13
        return _mm_or_si128(vControl,
                            _mm_or_si128(_mm_cmpeq_epi16(x, Splat(32)), _mm_cmpeq_epi16(x, Splat(160))));
    }
    bool Test(Unit w) const { return (w >= 9 && w <= 13) || w == 32 || w == 160; }
};

// Membership in a listed set, optionally with zero as a stop.
struct IsListed {
    IsListed(const UnitSet &set, bool bZeroToo) : pSet(&set), cListed(set.ListedCount()), bZero(bZeroToo) {
        for (size_t i = 0; i < cListed; ++i) vMembers[i] = Splat(set.ListedUnits()[i]);
    }
    Block Test(Block x) const {
        Block vHit = bZero ? _mm_cmpeq_epi16(x, _mm_setzero_si128()) : _mm_setzero_si128();
        for (size_t i = 0; i < cListed; ++i) vHit = _mm_or_si128(vHit, _mm_cmpeq_epi16(x, vMembers[i]));
        return vHit;
    }
    bool Test(Unit w) const { return (bZero && w == 0) || pSet->Contains(w); }
    const UnitSet *pSet;
    size_t cListed;
    bool bZero;
    Block vMembers[UnitSet::kMaxListed];
};

// First position in [0, cUnits) whose unit passes the test (or, with
// bFail, fails it); cUnits when none. The last partial block is tested by
// reading the final 8 units again, which stays within the count.
template <bool bFail, class Test>
size_t ScanForward(const Unit *pText, size_t cUnits, const Test &test) {
    const unsigned nFlip = bFail ? 0xFFFFu : 0u;
    if (cUnits < 8) {
        for (size_t i = 0; i < cUnits; ++i)
            if (test.Test(pText[i]) != bFail) return i;
        return cUnits;
    }
    size_t i = 0;
    for (; i + 32 <= cUnits; i += 32) {
        const Block a = test.Test(Load(pText + i));
        const Block b = test.Test(Load(pText + i + 8));
        const Block c = test.Test(Load(pText + i + 16));
        const Block d = test.Test(Load(pText + i + 24));
        const Block vAny = bFail ? _mm_and_si128(_mm_and_si128(a, b), _mm_and_si128(c, d))
                                 : _mm_or_si128(_mm_or_si128(a, b), _mm_or_si128(c, d));
        if ((Bits(vAny) ^ nFlip) == 0) continue;
        unsigned nBits;
        if ((nBits = Bits(a) ^ nFlip) != 0) return i + LowestBit(nBits) / 2;
        if ((nBits = Bits(b) ^ nFlip) != 0) return i + 8 + LowestBit(nBits) / 2;
        if ((nBits = Bits(c) ^ nFlip) != 0) return i + 16 + LowestBit(nBits) / 2;
        return i + 24 + LowestBit(Bits(d) ^ nFlip) / 2;
    }
    for (; i + 8 <= cUnits; i += 8) {
        const unsigned nBits = Bits(test.Test(Load(pText + i))) ^ nFlip;
        if (nBits) return i + LowestBit(nBits) / 2;
    }
    if (i < cUnits) {
        // Units before i are known not to qualify, so any hit lies at i or on.
        const unsigned nBits = Bits(test.Test(Load(pText + cUnits - 8))) ^ nFlip;
        if (nBits) return cUnits - 8 + LowestBit(nBits) / 2;
    }
    return cUnits;
}

// Last position in [0, cUnits) whose unit passes the test (or fails it),
// or npos.
template <bool bFail, class Test>
size_t ScanBackward(const Unit *pText, size_t cUnits, const Test &test) {
    const unsigned nFlip = bFail ? 0xFFFFu : 0u;
    if (cUnits < 8) {
        for (size_t i = cUnits; i > 0; --i)
            if (test.Test(pText[i - 1]) != bFail) return i - 1;
        return npos;
    }
    size_t i = cUnits;
    for (; i >= 32; i -= 32) {
        const Block a = test.Test(Load(pText + i - 32));
        const Block b = test.Test(Load(pText + i - 24));
        const Block c = test.Test(Load(pText + i - 16));
        const Block d = test.Test(Load(pText + i - 8));
        const Block vAny = bFail ? _mm_and_si128(_mm_and_si128(a, b), _mm_and_si128(c, d))
                                 : _mm_or_si128(_mm_or_si128(a, b), _mm_or_si128(c, d));
        if ((Bits(vAny) ^ nFlip) == 0) continue;
        unsigned nBits;
        if ((nBits = Bits(d) ^ nFlip) != 0) return i - 8 + HighestBit(nBits) / 2;
        if ((nBits = Bits(c) ^ nFlip) != 0) return i - 16 + HighestBit(nBits) / 2;
        if ((nBits = Bits(b) ^ nFlip) != 0) return i - 24 + HighestBit(nBits) / 2;
        return i - 32 + HighestBit(Bits(a) ^ nFlip) / 2;
    }
    for (; i >= 8; i -= 8) {
        const unsigned nBits = Bits(test.Test(Load(pText + i - 8))) ^ nFlip;
        if (nBits) return i - 8 + HighestBit(nBits) / 2;
    }
    if (i > 0) {
        // Units from i on are known not to qualify.
        const unsigned nBits = Bits(test.Test(Load(pText))) ^ nFlip;
        if (nBits) return HighestBit(nBits) / 2;
    }
    return npos;
}

// Rewrites each unit before the first zero with Convert, 8 at a time; a
// block that holds a zero, and the units that do not fill one, go unit by
// unit.
template <class Convert>
void RewriteToZero(Unit *pText, size_t cUnits, const Convert &convert) {
    size_t i = 0;
    for (; i + 8 <= cUnits; i += 8) {
        const Block x = Load(pText + i);
        if (Bits(_mm_cmpeq_epi16(x, _mm_setzero_si128()))) break;
        convert.Rewrite(pText + i, x);
    }
    for (; i < cUnits && pText[i]; ++i) pText[i] = convert.Rewrite(pText[i]);
}

struct LowerCase {
    void Rewrite(Unit *p, Block x) const {
        const Block vUpper = AtMost(_mm_sub_epi16(x, Splat('A')), 25);
        if (Bits(vUpper)) Store(p, _mm_add_epi16(x, _mm_and_si128(vUpper, Splat(32))));
    }
    Unit Rewrite(Unit w) const { return FoldAsciiLower(w); }
};

struct UpperCase {
    void Rewrite(Unit *p, Block x) const {
        const Block vLower = AtMost(_mm_sub_epi16(x, Splat('a')), 25);
        if (Bits(vLower)) Store(p, _mm_sub_epi16(x, _mm_and_si128(vLower, Splat(32))));
    }
    Unit Rewrite(Unit w) const { return FoldAsciiUpper(w); }
};

struct Substitute {
    Substitute(Unit wFrom, Unit wTo) : wOld(wFrom), wNew(wTo), vOld(Splat(wFrom)), vNew(Splat(wTo)) {}
    void Rewrite(Unit *p, Block x) const {
        const Block vHit = _mm_cmpeq_epi16(x, vOld);
        if (Bits(vHit)) Store(p, _mm_or_si128(_mm_andnot_si128(vHit, x), _mm_and_si128(vHit, vNew)));
    }
    Unit Rewrite(Unit w) const { return w == wOld ? wNew : w; }
    Unit wOld, wNew;
    Block vOld, vNew;
};

// A set of many members is screened by the widest runs of units that are
// not members (for a set of punctuation: the letters, the digits, the
// units from 128 up): a block whose units all lie in those runs holds no
// member and no zero; any other unit is looked up in the set itself. Zero
// lies in no run, so it is always looked up.
struct OutsideSet {
    static const size_t kRuns = 5;
    explicit OutsideSet(const UnitSet &set) : cRuns(0) {
        unsigned nRunStart = 1;
        for (unsigned w = 1; w < 256; ++w)
            if (set.Contains(static_cast<Unit>(w))) {
                if (w > nRunStart) AddRun(nRunStart, w - 1);
                nRunStart = w + 1;
            }
        // From 256 up, everything between the lowest and the highest member
        // counts as a member here.
        if (set.HighestHigh() < set.LowestHigh()) {
            AddRun(nRunStart, 0xFFFF);
        } else {
            if (set.LowestHigh() > nRunStart) AddRun(nRunStart, set.LowestHigh() - 1u);
            if (set.HighestHigh() < 0xFFFF) AddRun(set.HighestHigh() + 1u, 0xFFFF);
        }
        // Fewer runs repeat the widest, so that the test is of fixed size;
        // the last slot is kept for Cover.
        for (size_t i = 0; i <= kRuns; ++i) {
            const size_t k = i < cRuns ? i : 0;
            vFirst[i] = Splat(static_cast<Unit>(nFirst[k]));
            vSpan[i] = Splat(static_cast<Unit>(nLast[k] - nFirst[k]));
        }
    }
    // A unit below 256 that is no member but lies in none of the runs (the
    // comma of a text searched for other punctuation) comes back often:
    // the run around it takes the spare slot.
    void Cover(const UnitSet &set, Unit w) {
        if (w == 0 || w >= 256) return;
        unsigned nRunFirst = w, nRunLast = w;
        while (nRunFirst > 1 && !set.Contains(static_cast<Unit>(nRunFirst - 1))) --nRunFirst;
        while (nRunLast < 255 && !set.Contains(static_cast<Unit>(nRunLast + 1))) ++nRunLast;
        vFirst[kRuns] = Splat(static_cast<Unit>(nRunFirst));
        vSpan[kRuns] = Splat(static_cast<Unit>(nRunLast - nRunFirst));
    }
    // Keeps the kRuns widest runs.
    void AddRun(unsigned nRunFirst, unsigned nRunLast) {
        size_t i = cRuns < kRuns ? cRuns++ : kRuns;
        for (; i > 0 && nLast[i - 1] - nFirst[i - 1] < nRunLast - nRunFirst; --i)
            if (i < kRuns) nFirst[i] = nFirst[i - 1], nLast[i] = nLast[i - 1];
        if (i < kRuns) nFirst[i] = nRunFirst, nLast[i] = nRunLast;
    }
    static Block In(Block x, Block vRunFirst, Block vRunSpan) {
        return _mm_cmpeq_epi16(_mm_subs_epu16(_mm_sub_epi16(x, vRunFirst), vRunSpan), _mm_setzero_si128());
    }
    // Written out, so that the ten constants stay in registers.
    Block Test(Block x) const {
        static_assert(kRuns == 5, "the test below names each run");
        return _mm_or_si128(
            _mm_or_si128(_mm_or_si128(In(x, vFirst[0], vSpan[0]), In(x, vFirst[1], vSpan[1])),
                         _mm_or_si128(In(x, vFirst[2], vSpan[2]), In(x, vFirst[3], vSpan[3]))),
            _mm_or_si128(In(x, vFirst[4], vSpan[4]), In(x, vFirst[5], vSpan[5])));
    }
    bool Test(Unit w) const {
        for (size_t i = 0; i < cRuns; ++i)
            if (unsigned(w) - nFirst[i] <= nLast[i] - nFirst[i]) return true;
        return false;
    }
    size_t cRuns;
    unsigned nFirst[kRuns], nLast[kRuns];
    Block vFirst[kRuns + 1], vSpan[kRuns + 1];
};

// Below this many units a large set is looked up unit by unit: screening
// first costs a walk over the set's low units.
const size_t kScreenFrom = 128;

inline Block FoldBlock(Block x) {
    const Block vUpper = AtMost(_mm_sub_epi16(x, Splat('A')), 25);
    return _mm_add_epi16(x, _mm_and_si128(vUpper, Splat(32)));
}

}  // namespace

MU_READS_ALIGNED_BLOCKS size_t Length(const Unit *pText) noexcept {
    if (!IsUnitAligned(pText)) return Plain::Length(pText);
    const Unit *p = pText;
    for (; BytesIntoBlock(p); ++p)
        if (!*p) return static_cast<size_t>(p - pText);
    // One block at a time: a block behind the one that holds the
    // terminator would lie wholly outside the text's allocation, which a
    // memory checker rightly reports even though the page is readable.
    for (;; p += 8) {
        const unsigned nBits = Bits(_mm_cmpeq_epi16(LoadAligned(p), _mm_setzero_si128()));
        if (nBits) return static_cast<size_t>(p - pText) + LowestBit(nBits) / 2;
    }
}

size_t FirstZero(const Unit *pText, size_t cUnits) noexcept {
    return ScanForward<false>(pText, cUnits, IsZero());
}

size_t FindUnitOrZero(const Unit *pText, size_t cUnits, Unit wChar) noexcept {
    return ScanForward<false>(pText, cUnits, IsUnitOrZero(wChar));
}

size_t FindLastUnit(const Unit *pText, size_t cUnits, Unit wChar) noexcept {
    return ScanBackward<false>(pText, cUnits, IsUnit(wChar));
}

size_t SkipUnit(const Unit *pText, size_t cUnits, Unit wChar) noexcept {
    return ScanForward<true>(pText, cUnits, IsUnit(wChar));
}

size_t SkipUnitBack(const Unit *pText, size_t cUnits, Unit wChar) noexcept {
    return ScanBackward<true>(pText, cUnits, IsUnit(wChar)) + 1;  // npos + 1 == 0
}

size_t CountUnit(const Unit *pText, size_t cUnits, Unit wChar) noexcept {
    const Block vChar = Splat(wChar);
    const Block vZero = _mm_setzero_si128();
    size_t cFound = 0;
    size_t i = 0;
    while (i + 8 <= cUnits) {
        // Each lane counts up to 0x7FFF hits, which _mm_madd_epi16 then
        // sums as signed 16-bit numbers.
        Block vCounts = vZero;
        const size_t iEnd = i + 8 * size_t(0x7FFF) < cUnits ? i + 8 * size_t(0x7FFF) : cUnits;
        bool bZero = false;
        for (; i + 8 <= iEnd; i += 8) {
            const Block x = Load(pText + i);
            if (Bits(_mm_cmpeq_epi16(x, vZero))) {
                bZero = true;
                break;
            }
            vCounts = _mm_sub_epi16(vCounts, _mm_cmpeq_epi16(x, vChar));
        }
        const Block vSums = _mm_madd_epi16(vCounts, _mm_set1_epi16(1));
        int32_t nSums[4];
        _mm_storeu_si128(reinterpret_cast<Block *>(nSums), vSums);
        cFound += size_t(nSums[0]) + size_t(nSums[1]) + size_t(nSums[2]) + size_t(nSums[3]);
        if (bZero) break;
    }
    return cFound + Plain::CountUnit(pText + i, cUnits - i, wChar);
}

void ReplaceUnit(Unit *pText, size_t cUnits, Unit wOld, Unit wNew) noexcept {
    RewriteToZero(pText, cUnits, Substitute(wOld, wNew));
}

void ToLowerAscii(Unit *pText, size_t cUnits) noexcept { RewriteToZero(pText, cUnits, LowerCase()); }

void ToUpperAscii(Unit *pText, size_t cUnits) noexcept { RewriteToZero(pText, cUnits, UpperCase()); }

size_t SkipAsciiSpace(const Unit *pText, size_t cUnits) noexcept {
    return ScanForward<true>(pText, cUnits, IsAsciiSpace());
}

size_t SkipAsciiSpaceBack(const Unit *pText, size_t cUnits) noexcept {
    return ScanBackward<true>(pText, cUnits, IsAsciiSpace()) + 1;
}

inline int Sign(Unit wLeft, Unit wRight) { return wLeft == wRight ? 0 : wLeft < wRight ? -1 : 1; }

// Units of the block at pLeft and the aligned one at pRight that are equal
// and not zero before the first that is not, or 8.
MU_READS_ALIGNED_BLOCKS inline unsigned ComparedUnits(const Unit *pLeft, const Unit *pRight) {
    // Equal units keep their value, unequal ones become zero: a zero lane
    // is a difference or the end of both texts.
    const Block vLeft = Load(pLeft);
    const Block vKept = _mm_and_si128(_mm_cmpeq_epi16(vLeft, LoadAligned(pRight)), vLeft);
    const unsigned nStop = Bits(_mm_cmpeq_epi16(vKept, _mm_setzero_si128()));
    return nStop ? LowestBit(nStop) / 2 : 8;
}

// Both comparisons: the right text is read in aligned blocks; the left one
// unaligned, only while the whole block lies within [0, cLeft]. A zero unit
// of the left text stops them; the right one's terminator, where it comes
// first, differs from the left unit, which stops them as well.
MU_READS_ALIGNED_BLOCKS int Compare(const Unit *pLeft, size_t cLeft, const Unit *pRight) noexcept {
    if (!IsUnitAligned(pRight)) return Plain::Compare(pLeft, pRight);
    size_t i = 0;
    for (; BytesIntoBlock(pRight + i); ++i) {
        if (pLeft[i] != pRight[i]) return pLeft[i] < pRight[i] ? -1 : 1;
        if (!pRight[i]) return 0;
    }
    // A block goes on while every unit is equal and not zero; both
    // blocks of a step are tested before the next step's loads.
    size_t k = 0;
    for (; i + 32 <= cLeft + 1; i += 32) {
        if ((k = ComparedUnits(pLeft + i, pRight + i)) < 8) return Sign(pLeft[i + k], pRight[i + k]);
        if ((k = ComparedUnits(pLeft + i + 8, pRight + i + 8)) < 8)
            return Sign(pLeft[i + 8 + k], pRight[i + 8 + k]);
        if ((k = ComparedUnits(pLeft + i + 16, pRight + i + 16)) < 8)
            return Sign(pLeft[i + 16 + k], pRight[i + 16 + k]);
        if ((k = ComparedUnits(pLeft + i + 24, pRight + i + 24)) < 8)
            return Sign(pLeft[i + 24 + k], pRight[i + 24 + k]);
    }
    for (; i + 8 <= cLeft + 1; i += 8)
        if ((k = ComparedUnits(pLeft + i, pRight + i)) < 8) return Sign(pLeft[i + k], pRight[i + k]);
    return Plain::Compare(pLeft + i, pRight + i);
}

MU_READS_ALIGNED_BLOCKS int CompareNoCase(const Unit *pLeft, size_t cLeft, const Unit *pRight) noexcept {
    if (!IsUnitAligned(pRight)) return Plain::CompareNoCase(pLeft, pRight);
    size_t i = 0;
    for (; BytesIntoBlock(pRight + i); ++i) {
        const int nLeft = FoldAsciiLower(pLeft[i]);
        const int nRight = FoldAsciiLower(pRight[i]);
        if (!nLeft || nLeft != nRight) return nLeft - nRight;
    }
    const Block vZero = _mm_setzero_si128();
    for (; i + 8 <= cLeft + 1; i += 8) {
        const Block vLeft = FoldBlock(Load(pLeft + i));
        const unsigned nStop = (Bits(_mm_cmpeq_epi16(vLeft, FoldBlock(LoadAligned(pRight + i)))) ^ 0xFFFFu) |
                               Bits(_mm_cmpeq_epi16(vLeft, vZero));
        if (nStop) {
            const size_t k = i + LowestBit(nStop) / 2;
            return int(FoldAsciiLower(pLeft[k])) - int(FoldAsciiLower(pRight[k]));
        }
    }
    return Plain::CompareNoCase(pLeft + i, pRight + i);
}

size_t FindInSetOrZero(const Unit *pText, size_t cUnits, const UnitSet &set) noexcept {
    if (set.ListedCount() == 0) return FirstZero(pText, cUnits);
    if (set.Listed()) return ScanForward<false>(pText, cUnits, IsListed(set, true));
    if (cUnits < kScreenFrom) return Plain::FindInSetOrZero(pText, cUnits, set);
    OutsideSet outside(set);
    if (outside.cRuns == 0) return Plain::FindInSetOrZero(pText, cUnits, set);
    // A unit outside the runs that is no member either (a comma in a text
    // searched for punctuation that excludes it) is passed over in place.
    size_t i = 0;
    for (; i + 8 <= cUnits; i += 8) {
        unsigned nBits = Bits(outside.Test(Load(pText + i))) ^ 0xFFFFu;
        while (nBits) {
            const unsigned nBit = LowestBit(nBits);
            const Unit w = pText[i + nBit / 2];
            if (!w || set.Contains(w)) return i + nBit / 2;
            outside.Cover(set, w);
            nBits &= ~(3u << nBit);
        }
    }
    return i + Plain::FindInSetOrZero(pText + i, cUnits - i, set);
}

size_t FindLastInSet(const Unit *pText, size_t cUnits, const UnitSet &set) noexcept {
    if (set.ListedCount() == 0) return npos;
    if (set.Listed()) return ScanBackward<false>(pText, cUnits, IsListed(set, false));
    if (cUnits < kScreenFrom) return Plain::FindLastInSet(pText, cUnits, set);
    OutsideSet outside(set);
    if (outside.cRuns == 0) return Plain::FindLastInSet(pText, cUnits, set);
    size_t i = cUnits;
    for (; i >= 8; i -= 8) {
        unsigned nBits = Bits(outside.Test(Load(pText + i - 8))) ^ 0xFFFFu;
        while (nBits) {
            const unsigned nBit = HighestBit(nBits);
            const Unit w = pText[i - 8 + nBit / 2];
            if (set.Contains(w)) return i - 8 + nBit / 2;
            outside.Cover(set, w);
            nBits &= ~(3u << (nBit - 1));
        }
    }
    return Plain::FindLastInSet(pText, i, set);
}

size_t SkipSet(const Unit *pText, size_t cUnits, const UnitSet &set) noexcept {
    if (set.ListedCount() == 0) return 0;
    if (!set.Listed()) return Plain::SkipSet(pText, cUnits, set);
    return ScanForward<true>(pText, cUnits, IsListed(set, false));
}

size_t SkipSetBack(const Unit *pText, size_t cUnits, const UnitSet &set) noexcept {
    if (set.ListedCount() == 0) return cUnits;
    if (!set.Listed()) return Plain::SkipSetBack(pText, cUnits, set);
    return ScanBackward<true>(pText, cUnits, IsListed(set, false)) + 1;
}

#else  // !MU_TEXT_SSE2

size_t Length(const Unit *pText) noexcept { return Plain::Length(pText); }
size_t FirstZero(const Unit *pText, size_t cUnits) noexcept { return Plain::FirstZero(pText, cUnits); }
size_t FindUnitOrZero(const Unit *pText, size_t cUnits, Unit wChar) noexcept {
    return Plain::FindUnitOrZero(pText, cUnits, wChar);
}
size_t FindLastUnit(const Unit *pText, size_t cUnits, Unit wChar) noexcept {
    return Plain::FindLastUnit(pText, cUnits, wChar);
}
size_t SkipUnit(const Unit *pText, size_t cUnits, Unit wChar) noexcept {
    return Plain::SkipUnit(pText, cUnits, wChar);
}
size_t SkipUnitBack(const Unit *pText, size_t cUnits, Unit wChar) noexcept {
    return Plain::SkipUnitBack(pText, cUnits, wChar);
}
size_t CountUnit(const Unit *pText, size_t cUnits, Unit wChar) noexcept {
    return Plain::CountUnit(pText, cUnits, wChar);
}
void ReplaceUnit(Unit *pText, size_t cUnits, Unit wOld, Unit wNew) noexcept {
    Plain::ReplaceUnit(pText, cUnits, wOld, wNew);
}
void ToLowerAscii(Unit *pText, size_t cUnits) noexcept { Plain::ToLowerAscii(pText, cUnits); }
void ToUpperAscii(Unit *pText, size_t cUnits) noexcept { Plain::ToUpperAscii(pText, cUnits); }
size_t SkipAsciiSpace(const Unit *pText, size_t cUnits) noexcept {
    return Plain::SkipAsciiSpace(pText, cUnits);
}
size_t SkipAsciiSpaceBack(const Unit *pText, size_t cUnits) noexcept {
    return Plain::SkipAsciiSpaceBack(pText, cUnits);
}
int Compare(const Unit *pLeft, size_t, const Unit *pRight) noexcept { return Plain::Compare(pLeft, pRight); }
int CompareNoCase(const Unit *pLeft, size_t, const Unit *pRight) noexcept {
    return Plain::CompareNoCase(pLeft, pRight);
}
size_t FindInSetOrZero(const Unit *pText, size_t cUnits, const UnitSet &set) noexcept {
    return Plain::FindInSetOrZero(pText, cUnits, set);
}
size_t FindLastInSet(const Unit *pText, size_t cUnits, const UnitSet &set) noexcept {
    return Plain::FindLastInSet(pText, cUnits, set);
}
size_t SkipSet(const Unit *pText, size_t cUnits, const UnitSet &set) noexcept {
    return Plain::SkipSet(pText, cUnits, set);
}
size_t SkipSetBack(const Unit *pText, size_t cUnits, const UnitSet &set) noexcept {
    return Plain::SkipSetBack(pText, cUnits, set);
}

#endif  // MU_TEXT_SSE2

// A text starting at unit 3 of a 10-unit buffer is searched for 7 units at most, and gives 7 if
// none is zero. A text outside the buffer, or a null buffer, goes to Length(), which needs a
// terminator.
size_t LengthWithin(const Unit *pText, const Unit *pBuffer, size_t cCapacity) noexcept {
    if (!Inside(pText, pBuffer, cCapacity)) return Length(pText);
    return FirstZero(pText, static_cast<size_t>(pBuffer + cCapacity - pText));
}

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
#if MU_TEXT_SSE2
    if (m == 1) {
        const size_t nAt = bStopAtZero ? FindUnitOrZero(pHay, cHay, m_pNeedle[0])
                                       : ScanForward<false>(pHay, cHay, IsUnit(m_pNeedle[0]));
        return nAt == cHay || !pHay[nAt] ? npos : nAt;
    }
    // Candidates: positions j where hay[j] is the needle's first unit and
    // hay[j + m - 1] its last, 8 positions to a step. The tight loop below
    // leaves only for a block with a candidate or a zero unit.
    const size_t cStarts = cHay - m + 1;
    size_t cChecked = 0;
    size_t j = 0;
    for (;;) {
        const Block vFirst = Splat(m_pNeedle[0]);
        const Block vLast = Splat(m_pNeedle[m - 1]);
        unsigned nBits = 0, nZero = 0;
        for (; j + 8 <= cStarts; j += 8) {
            const Block x = Load(pHay + j);
            const Block vHit =
                _mm_and_si128(_mm_cmpeq_epi16(x, vFirst), _mm_cmpeq_epi16(Load(pHay + j + m - 1), vLast));
            const Block vZero = bStopAtZero ? _mm_cmpeq_epi16(x, _mm_setzero_si128()) : _mm_setzero_si128();
            if (Bits(_mm_or_si128(vHit, vZero))) {
                nBits = Bits(vHit);
                nZero = bStopAtZero ? Bits(vZero) : 0;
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
