// The widest scan level that this processor runs, asked of the processor
// itself. __builtin_cpu_supports also checks that the system saves the
// wider registers (XGETBV); under valgrind the processor it describes is
// the one that valgrind emulates, so no level beyond that is chosen there.
#include "ScanKernels.h"

namespace MuText {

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

}  // namespace MuText
