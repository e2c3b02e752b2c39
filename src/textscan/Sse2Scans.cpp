// The scans at the SSE2 level: 8 units to a block, on every x86-64
// processor.
#include "ScanKernels.h"

#if MU_SCAN_SSE2

#include "Sse2Blocks.h"

#define MU_SCAN_TARGET
#include "BlockScans.h"

namespace MuText {
namespace Sse2 {
MU_DEFINE_LEVEL_SCANS(Sse2Blocks)
}  // namespace Sse2
}  // namespace MuText

#endif  // MU_SCAN_SSE2
