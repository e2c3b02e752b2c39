// The widest scan level that this processor runs, asked of the processor
// itself. __builtin_cpu_supports also checks that the system saves the
// wider registers (XGETBV); under valgrind the processor it describes is
// the one that valgrind emulates, so no level beyond that is chosen there.
#include "ScanKernels.h"

#if MU_SCAN_AVX && defined(_MSC_VER)
#include <intrin.h>
#endif

namespace MuText {

#if MU_SCAN_AVX && defined(_MSC_VER)

// The Microsoft ABI has no compiler run-time behind __builtin_cpu_supports:
// the processor is asked directly, with the same tests (CPUID for the
// instructions, XGETBV for the registers that the system saves).
ScanLevel BestScanLevel() noexcept {
    int anLeaf1[4], anLeaf7[4];
    __cpuid(anLeaf1, 0);
    const bool bHasLeaf7 = anLeaf1[0] >= 7;
    __cpuid(anLeaf1, 1);
    if (bHasLeaf7)
        __cpuidex(anLeaf7, 7, 0);
    else
        anLeaf7[0] = anLeaf7[1] = anLeaf7[2] = anLeaf7[3] = 0;
    const unsigned uEcx1 = static_cast<unsigned>(anLeaf1[2]), uEbx7 = static_cast<unsigned>(anLeaf7[1]);
    const auto Has = [](unsigned uBits, int nBit) { return ((uBits >> nBit) & 1) != 0; };
    unsigned long long ullSaved = 0;
    if (Has(uEcx1, 27)) {  // OSXSAVE: XGETBV tells which registers the system saves
        unsigned uLow, uHigh;
        __asm__("xgetbv" : "=a"(uLow), "=d"(uHigh) : "c"(0));
        ullSaved = (static_cast<unsigned long long>(uHigh) << 32) | uLow;
    }
    const bool bAvxState = (ullSaved & 0x6) == 0x6;                                   // SSE and AVX registers
    const bool bAvx512State = (ullSaved & 0xE6) == 0xE6;                              // and the AVX-512 ones
    const bool bBits = Has(uEbx7, 3) && Has(uEbx7, 8) && Has(uEcx1, 23);              // BMI1, BMI2, POPCNT
    if (bBits && bAvx512State && Has(uEbx7, 16) && Has(uEbx7, 30) && Has(uEbx7, 31))  // F, BW, VL
        return ScanLevel::Avx512;
    if (bBits && bAvxState && Has(uEcx1, 28) && Has(uEbx7, 5)) return ScanLevel::Avx2;  // AVX, AVX2
    return ScanLevel::Sse2;
}

#else

ScanLevel BestScanLevel() noexcept {
#if MU_SCAN_AVX
    __builtin_cpu_init();  // the library may scan before the runtime's own constructors ran
    const bool bBits =
        __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("popcnt");
    if (bBits && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
        __builtin_cpu_supports("avx512vl"))
        return ScanLevel::Avx512;
    if (bBits && __builtin_cpu_supports("avx2")) return ScanLevel::Avx2;
    return ScanLevel::Sse2;
#elif MU_SCAN_SSE2
    return ScanLevel::Sse2;
#else
    return ScanLevel::Plain;
#endif
}

#endif

}  // namespace MuText
