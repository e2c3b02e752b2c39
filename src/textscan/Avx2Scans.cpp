// The scans at the AVX2 level: 16 units to a block, for processors that
// have AVX2 (with BMI1, BMI2 and POPCNT, which all of them have).
#include "ScanKernels.h"

#if MU_SCAN_AVX

#include "Avx2Blocks.h"

#define MU_SCAN_TARGET MU_AVX2_TARGET
#include "BlockScans.h"

namespace MuText {
namespace Avx2 {
MU_DEFINE_LEVEL_SCANS(Avx2Blocks)
}  // namespace Avx2
}  // namespace MuText

#endif  // MU_SCAN_AVX
