// The scans of TextScan.h, each handed to the instruction-set level that
// the process uses (ScanKernels.h), and the set of characters.
#include "TextScan.h"

#include <atomic>

#include "ScanKernels.h"

namespace MuText {

// ---------------------------------------------------------------------------
// The level in use: its table of scans, chosen at the first scan, once for
// the process (BestScanLevel()). Every thread that finds none chooses the
// same one and the first to store it wins, so no lock is needed, and each
// scan costs one load and an indirect call.

namespace {

// Every scan here goes through one shared pointer to a table of functions, and the set that some
// scans take is built once per object from zero-terminated text. The pointer starts null:
// Kernels() loads it, and ChooseKernels() fills it when it is still null. UseScanLevel() may store
// another table at any time; a call already under way keeps the table it loaded, and the next call
// sees the new one.
std::atomic<const ScanKernels *> g_pKernels{nullptr};

// A level whose kernels are not built in has no case here and yields null through the default, so
// callers can tell it from a usable one.
const ScanKernels *KernelsOf(ScanLevel level) {
    switch (level) {
#if MU_SCAN_AVX
        case ScanLevel::Avx512:
            return &Avx512::kKernels;
        case ScanLevel::Avx2:
            return &Avx2::kKernels;
#endif
#if MU_SCAN_SSE2
        case ScanLevel::Sse2:
            return &Sse2::kKernels;
#endif
        case ScanLevel::Plain:
            return &Plain::kKernels;
        default:
            return nullptr;
    }
}

const ScanKernels &ChooseKernels() noexcept {
    // BestScanLevel() must name a level that is built in, because the result is dereferenced below
    // without a check for null.
    const ScanKernels *pChosen = KernelsOf(BestScanLevel());
    const ScanKernels *pExpected = nullptr;
    // When the exchange fails it writes the stored table into pExpected, and that one is used. So
    // a level that UseScanLevel() set after this thread saw null is kept and not overwritten.
    if (!g_pKernels.compare_exchange_strong(pExpected, pChosen, std::memory_order_acq_rel))
        pChosen = pExpected;
    return *pChosen;
}

inline const ScanKernels &Kernels() noexcept {
    // The acquire pairs with the release of the store in UseScanLevel() and of the exchange in
    // ChooseKernels().
    const ScanKernels *pKernels = g_pKernels.load(std::memory_order_acquire);
    return pKernels ? *pKernels : ChooseKernels();
}

}  // namespace

bool UseScanLevel(ScanLevel level) noexcept {
    const ScanKernels *pKernels = KernelsOf(level);
    // Null rejects a level that is not built in, the comparison one above the best; the latter
    // relies on the enumerators rising with the instruction set. On false the table in use stays
    // as it was.
    if (!pKernels || level > BestScanLevel()) return false;
    g_pKernels.store(pKernels, std::memory_order_release);
    return true;
}

size_t Length(const Unit *pText) noexcept { return Kernels().Length(pText); }
size_t FirstZero(const Unit *pText, size_t cUnits) noexcept { return Kernels().FirstZero(pText, cUnits); }
size_t FindUnit(const Unit *pText, size_t cUnits, Unit wChar) noexcept {
    return Kernels().FindUnit(pText, cUnits, wChar);
}
size_t FindUnitOrZero(const Unit *pText, size_t cUnits, Unit wChar) noexcept {
    return Kernels().FindUnitOrZero(pText, cUnits, wChar);
}
size_t FindLastUnit(const Unit *pText, size_t cUnits, Unit wChar) noexcept {
    return Kernels().FindLastUnit(pText, cUnits, wChar);
}
size_t SkipUnit(const Unit *pText, size_t cUnits, Unit wChar) noexcept {
    return Kernels().SkipUnit(pText, cUnits, wChar);
}
size_t SkipUnitBack(const Unit *pText, size_t cUnits, Unit wChar) noexcept {
    return Kernels().SkipUnitBack(pText, cUnits, wChar);
}
size_t CountUnit(const Unit *pText, size_t cUnits, Unit wChar) noexcept {
    return Kernels().CountUnit(pText, cUnits, wChar);
}
void ReplaceUnit(Unit *pText, size_t cUnits, Unit wOld, Unit wNew) noexcept {
    Kernels().ReplaceUnit(pText, cUnits, wOld, wNew);
}
void ToLowerAscii(Unit *pText, size_t cUnits) noexcept { Kernels().ToLowerAscii(pText, cUnits); }
void ToUpperAscii(Unit *pText, size_t cUnits) noexcept { Kernels().ToUpperAscii(pText, cUnits); }
size_t SkipAsciiSpace(const Unit *pText, size_t cUnits) noexcept {
    return Kernels().SkipAsciiSpace(pText, cUnits);
}
size_t SkipAsciiSpaceBack(const Unit *pText, size_t cUnits) noexcept {
    return Kernels().SkipAsciiSpaceBack(pText, cUnits);
}
int Compare(const Unit *pLeft, size_t cLeft, const Unit *pRight) noexcept {
    return Kernels().Compare(pLeft, cLeft, pRight);
}
int CompareNoCase(const Unit *pLeft, size_t cLeft, const Unit *pRight) noexcept {
    return Kernels().CompareNoCase(pLeft, cLeft, pRight);
}
size_t FindInSetOrZero(const Unit *pText, size_t cUnits, const UnitSet &set) noexcept {
    return Kernels().FindInSetOrZero(pText, cUnits, set);
}
size_t FindLastInSet(const Unit *pText, size_t cUnits, const UnitSet &set) noexcept {
    return Kernels().FindLastInSet(pText, cUnits, set);
}
size_t SkipSet(const Unit *pText, size_t cUnits, const UnitSet &set) noexcept {
    return Kernels().SkipSet(pText, cUnits, set);
}
size_t SkipSetBack(const Unit *pText, size_t cUnits, const UnitSet &set) noexcept {
    return Kernels().SkipSetBack(pText, cUnits, set);
}
size_t CutToken(const Unit *pText, size_t cUnits, const Unit *pszSet, size_t *pcNext) noexcept {
    return Kernels().CutToken(pText, cUnits, pszSet, pcNext);
}
size_t FindInShortSetOrZero(const Unit *pText, size_t cUnits, const Unit *pszSet) noexcept {
    return Kernels().FindInShortSetOrZero(pText, cUnits, pszSet);
}

size_t LengthWithin(const Unit *pText, const Unit *pBuffer, size_t cCapacity) noexcept {
    // A text outside the buffer, a null buffer included, must end in a zero unit, as Length() has
    // no bound.
    if (!Inside(pText, pBuffer, cCapacity)) return Length(pText);
    // For a text 3 units into a buffer of 10, at most 7 units are read, and 7 is the result when
    // none of them is zero.
    return FirstZero(pText, static_cast<size_t>(pBuffer + cCapacity - pText));
}

// ---------------------------------------------------------------------------
// The set.

// The bitmap is built in registers and stored once: a set is built for
// each call that takes one, often to scan a few units.
UnitSet::UnitSet(const Unit *pSet) noexcept
    : m_highHint(0), m_pSet(pSet), m_cListed(0), m_listed{}, m_wLowestHigh(0xFFFF), m_wHighestHigh(0) {
    // m_low has no value until the loop is done, so nothing in the loop may read it or call
    // Contains().
    uint64_t nLow0 = 0, nLow1 = 0, nLow2 = 0, nLow3 = 0;
    size_t cListed = 0;
    for (const Unit *p = pSet; p && *p; ++p) {
        const Unit wChar = *p;
        // The low six bits pick the bit in both bitmaps: 'a' is 97, so it takes bit 33 of word 1,
        // while 0x263A takes bit 58 of the hint.
        const uint64_t nBit = uint64_t(1) << (wChar & 63);
        bool bSeen;
        if (wChar < 256) {
            const unsigned nWord = wChar >> 6;
            // Look before the bit is set below, or each unit would count as a repeat.
            bSeen = ((nWord == 0 ? nLow0 : nWord == 1 ? nLow1 : nWord == 2 ? nLow2 : nLow3) & nBit) != 0;
            nLow0 |= nWord == 0 ? nBit : 0;
            nLow1 |= nWord == 1 ? nBit : 0;
            nLow2 |= nWord == 2 ? nBit : 0;
            nLow3 |= nWord == 3 ? nBit : 0;
        } else {
            bSeen = false;
            // The hint cannot show a repeat, as 0x263A and 0x267A share bit 58, so the list itself
            // is searched. The bound on kMaxListed matters because cListed can reach 9, one past
            // the array.
            for (size_t i = 0; i < cListed && i < kMaxListed; ++i) bSeen = bSeen || m_listed[i] == wChar;
            // The hint and the two bounds must also take in units that no longer fit the list, so
            // they are updated ahead of the continue below.
            m_highHint |= nBit;
            if (wChar < m_wLowestHigh) m_wLowestHigh = wChar;
            if (wChar > m_wHighestHigh) m_wHighestHigh = wChar;
        }
        // Past kMaxListed the count only says "too many to list".
        if (bSeen || cListed > kMaxListed) continue;
        // A ninth distinct unit is not stored but still raises the count to 9, which makes
        // Listed() false.
        if (cListed < kMaxListed) m_listed[cListed] = wChar;
        ++cListed;
    }
    m_low[0] = nLow0;
    m_low[1] = nLow1;
    m_low[2] = nLow2;
    m_low[3] = nLow3;
    m_cListed = cListed;
}

bool UnitSet::ContainsHigh(Unit wChar) const noexcept {
    // m_pSet may be null, but Contains() comes here only when a hint bit is set, which takes a set
    // with a high unit. The caller's text is read again here, so it must outlive the set
    // unchanged.
    for (const Unit *p = m_pSet; *p; ++p)
        if (*p == wChar) return true;
    return false;
}

}  // namespace MuText
