// Exported by the test build of the library only (MuString64dTesting): the
// switch of the heap fault injector, the count of requests and of live
// blocks, the ANSI code page in use, and the switch that replaces the system
// services of this thread (ServiceOverrides.h). The heap's hooks do not
// disturb the calling thread's last-error code, which a test reads around
// them.
#include "HeapFaults.h"
#include "KeepLastError.h"
#include "MuPlatform.h"
#include "ServiceOverrides.h"

using MuPlatform::KeepLastError;

extern "C" {

MUSTRING_API void MuTestFailAllocation(unsigned long ulNth) {
    KeepLastError keep;
    MuPlatform::HeapFaultArm(ulNth);
}

MUSTRING_API unsigned long MuTestAllocationRequests(void) {
    KeepLastError keep;
    return MuPlatform::HeapRequests();
}

MUSTRING_API long MuTestLiveBlocks(void) {
    KeepLastError keep;
    return MuPlatform::HeapLiveBlocks();
}

MUSTRING_API unsigned MuTestAnsiCodePage(void) { return MuPlatform::GetACP(); }

MUSTRING_API void MuTestReplaceServices(const MuPlatform::SystemServices *pServices) {
    MuPlatform::InstallServices(pServices);
}

}
