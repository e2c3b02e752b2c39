// Exported by the test build of the library only (MuString64dTesting): the
// switch of the heap fault injector, the live-block count, the ANSI code
// page in use, and the switch that replaces the system services of this
// thread (ServiceOverrides.h).
#include "HeapFaults.h"
#include "MuPlatform.h"
#include "ServiceOverrides.h"

extern "C" {

MUSTRING_API void MuTestFailAllocation(unsigned long ulNth) {
    MuPlatform::HeapFaultArm(ulNth);
}

MUSTRING_API long MuTestLiveBlocks(void) { return MuPlatform::HeapLiveBlocks(); }

MUSTRING_API unsigned MuTestAnsiCodePage(void) { return MuPlatform::GetACP(); }

MUSTRING_API void MuTestReplaceServices(const MuPlatform::SystemServices *pServices) {
    MuPlatform::InstallServices(pServices);
}

}
