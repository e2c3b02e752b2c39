// The scans at the AVX-512 level: 32 units to a block, for processors with
// AVX-512 F, BW and VL. Texts shorter than a block and the ends of
// comparisons and rewrites take masked loads and stores.
#include "ScanKernels.h"

#if MU_SCAN_AVX

#include "Avx512Blocks.h"

#define MU_SCAN_TARGET MU_AVX512_TARGET
#include "BlockScans.h"

namespace MuText {
namespace Avx512 {
MU_DEFINE_LEVEL_SCANS(Avx512Blocks)
}  // namespace Avx512
}  // namespace MuText

#endif  // MU_SCAN_AVX
