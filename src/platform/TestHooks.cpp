// Exported by the test build of the library only (MuString64dTesting): the
// switch of the heap fault injector, the live-block count and the ANSI code
// page in use.
#include "HeapFaults.h"
#include "MuPlatform.h"

extern "C" {

MUSTRING_API void MuTestFailAllocation(unsigned long ulNth) {
    MuPlatform::HeapFaultArm(ulNth);
}

MUSTRING_API long MuTestLiveBlocks(void) { return MuPlatform::HeapLiveBlocks(); }

MUSTRING_API unsigned MuTestAnsiCodePage(void) { return MuPlatform::GetACP(); }

}
