// Exported by the test build of the library only (MuString64dTesting): the
// switch of the heap fault injector and the live-block count.
#include "HeapFaults.h"
#include "MuPlatformTypes.h"

extern "C" {

MUSTRING_API void MuTestFailAllocation(unsigned long ulNth) {
    MuPlatform::HeapFaultArm(ulNth);
}

MUSTRING_API long MuTestLiveBlocks(void) { return MuPlatform::HeapLiveBlocks(); }

}
