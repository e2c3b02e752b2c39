// The scans of TextScan.h at each instruction-set level, and the table
// through which the public scans reach the level that the process uses.
//
// Each level lives in a namespace of its own (Plain in TextScan.h, Sse2,
// Avx2, Avx512 here) with every scan under the same name and contract; a
// level that the compiler cannot build for this host is left out. A level
// answers exactly as the plain loops do: only the speed differs.
#ifndef MU_SCAN_KERNELS_H
#define MU_SCAN_KERNELS_H

#include "TextScan.h"

#if defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
#define MU_SCAN_SSE2 1
#else
#define MU_SCAN_SSE2 0
#endif

// The wider levels need per-function instruction sets, which GCC and clang
// give (target attributes); other compilers stay at SSE2.
#if MU_SCAN_SSE2 && (defined(__GNUC__) || defined(__clang__))
#define MU_SCAN_AVX 1
#else
#define MU_SCAN_AVX 0
#endif

// The scans that read aligned blocks of an argument whose end they do not
// know (Length and the comparisons): the bytes behind its terminator, up to
// the block's end, are read but never decide a result. That is safe (an
// aligned block lies within one page) but not what AddressSanitizer expects
// of C++ code.
#if defined(__GNUC__) || defined(__clang__)
#define MU_READS_ALIGNED_BLOCKS __attribute__((no_sanitize_address))
#elif defined(_MSC_VER)
#define MU_READS_ALIGNED_BLOCKS __declspec(no_sanitize_address)
#else
#define MU_READS_ALIGNED_BLOCKS
#endif

namespace MuText {

// Each level includes the ones before it.
enum class ScanLevel { Plain, Sse2, Avx2, Avx512 };

struct ScanKernels {
    size_t (*Length)(const Unit *pText) noexcept;
    size_t (*FirstZero)(const Unit *pText, size_t cUnits) noexcept;
    size_t (*FindUnit)(const Unit *pText, size_t cUnits, Unit wChar) noexcept;
    size_t (*FindUnitOrZero)(const Unit *pText, size_t cUnits, Unit wChar) noexcept;
    size_t (*FindLastUnit)(const Unit *pText, size_t cUnits, Unit wChar) noexcept;
    size_t (*SkipUnit)(const Unit *pText, size_t cUnits, Unit wChar) noexcept;
    size_t (*SkipUnitBack)(const Unit *pText, size_t cUnits, Unit wChar) noexcept;
    size_t (*CountUnit)(const Unit *pText, size_t cUnits, Unit wChar) noexcept;
    void (*ReplaceUnit)(Unit *pText, size_t cUnits, Unit wOld, Unit wNew) noexcept;
    void (*ToLowerAscii)(Unit *pText, size_t cUnits) noexcept;
    void (*ToUpperAscii)(Unit *pText, size_t cUnits) noexcept;
    size_t (*SkipAsciiSpace)(const Unit *pText, size_t cUnits) noexcept;
    size_t (*SkipAsciiSpaceBack)(const Unit *pText, size_t cUnits) noexcept;
    int (*Compare)(const Unit *pLeft, size_t cLeft, const Unit *pRight) noexcept;
    int (*CompareNoCase)(const Unit *pLeft, size_t cLeft, const Unit *pRight) noexcept;
    size_t (*FindInSetOrZero)(const Unit *pText, size_t cUnits, const UnitSet &set) noexcept;
    size_t (*FindLastInSet)(const Unit *pText, size_t cUnits, const UnitSet &set) noexcept;
    size_t (*SkipSet)(const Unit *pText, size_t cUnits, const UnitSet &set) noexcept;
    size_t (*SkipSetBack)(const Unit *pText, size_t cUnits, const UnitSet &set) noexcept;
    size_t (*CutToken)(const Unit *pText, size_t cUnits, const Unit *pszSet, size_t *pcNext) noexcept;
    size_t (*FindInShortSetOrZero)(const Unit *pText, size_t cUnits, const Unit *pszSet) noexcept;
};

// Every scan of a level, declared once for each level's namespace.
#define MU_DECLARE_LEVEL_SCANS                                                                      \
    size_t Length(const Unit *pText) noexcept;                                                      \
    size_t FirstZero(const Unit *pText, size_t cUnits) noexcept;                                    \
    size_t FindUnit(const Unit *pText, size_t cUnits, Unit wChar) noexcept;                         \
    size_t FindUnitOrZero(const Unit *pText, size_t cUnits, Unit wChar) noexcept;                   \
    size_t FindLastUnit(const Unit *pText, size_t cUnits, Unit wChar) noexcept;                     \
    size_t SkipUnit(const Unit *pText, size_t cUnits, Unit wChar) noexcept;                         \
    size_t SkipUnitBack(const Unit *pText, size_t cUnits, Unit wChar) noexcept;                     \
    size_t CountUnit(const Unit *pText, size_t cUnits, Unit wChar) noexcept;                        \
    void ReplaceUnit(Unit *pText, size_t cUnits, Unit wOld, Unit wNew) noexcept;                    \
    void ToLowerAscii(Unit *pText, size_t cUnits) noexcept;                                         \
    void ToUpperAscii(Unit *pText, size_t cUnits) noexcept;                                         \
    size_t SkipAsciiSpace(const Unit *pText, size_t cUnits) noexcept;                               \
    size_t SkipAsciiSpaceBack(const Unit *pText, size_t cUnits) noexcept;                           \
    int Compare(const Unit *pLeft, size_t cLeft, const Unit *pRight) noexcept;                      \
    int CompareNoCase(const Unit *pLeft, size_t cLeft, const Unit *pRight) noexcept;                \
    size_t FindInSetOrZero(const Unit *pText, size_t cUnits, const UnitSet &set) noexcept;          \
    size_t FindLastInSet(const Unit *pText, size_t cUnits, const UnitSet &set) noexcept;            \
    size_t SkipSet(const Unit *pText, size_t cUnits, const UnitSet &set) noexcept;                  \
    size_t SkipSetBack(const Unit *pText, size_t cUnits, const UnitSet &set) noexcept;              \
    size_t CutToken(const Unit *pText, size_t cUnits, const Unit *pszSet, size_t *pcNext) noexcept; \
    size_t FindInShortSetOrZero(const Unit *pText, size_t cUnits, const Unit *pszSet) noexcept;     \
    extern const ScanKernels kKernels;

// The table of a level's namespace, in the order of ScanKernels.
#define MU_LEVEL_SCAN_TABLE                                                                           \
    {                                                                                                 \
        Length, FirstZero, FindUnit, FindUnitOrZero, FindLastUnit, SkipUnit, SkipUnitBack, CountUnit, \
            ReplaceUnit, ToLowerAscii, ToUpperAscii, SkipAsciiSpace, SkipAsciiSpaceBack, Compare,     \
            CompareNoCase, FindInSetOrZero, FindLastInSet, SkipSet, SkipSetBack, CutToken,            \
            FindInShortSetOrZero                                                                      \
    }

namespace Plain {
extern const ScanKernels kKernels;
}
#if MU_SCAN_SSE2
namespace Sse2 {
MU_DECLARE_LEVEL_SCANS
}
#endif
#if MU_SCAN_AVX
namespace Avx2 {
MU_DECLARE_LEVEL_SCANS
}
namespace Avx512 {
MU_DECLARE_LEVEL_SCANS
}
#endif

// The widest level that this processor and its system support (the
// system must save the wider registers): asked of the processor at each
// call.
ScanLevel BestScanLevel() noexcept;

// For the tests: the scans use the given level from now on. False, and
// nothing changes, when the processor lacks it or this build has none.
bool UseScanLevel(ScanLevel level) noexcept;

}  // namespace MuText

#endif  // MU_SCAN_KERNELS_H
