// Exported by the test flavour of the library only (MuString64dTesting):
// the switch of the heap fault injector, the count of requests and of live
// blocks, the ANSI code page in use, and the switch that replaces the system
// services of this thread (SystemServices.h). The heap's hooks do not
// disturb the calling thread's last-error code, which a test reads around
// them. The test flavour also takes its level of scans from the environment.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "HeapFaults.h"
#include "KeepLastError.h"
#include "MuPlatform.h"
#include "ScanKernels.h"
#include "ServiceOverrides.h"

using MuPlatform::KeepLastError;

namespace {

// MUSTRING_TEST_SCAN_LEVEL (plain, sse2, avx2 or avx512) makes a program
// that uses the test flavour scan at that level instead of the processor's
// widest, so that a suite runs at each level. A level that the processor
// lacks leaves the widest in use and says so on standard error, which CTest
// reads as a skip.
struct ScanLevelFromEnvironment {
    ScanLevelFromEnvironment() {
        const char *pszLevel = getenv("MUSTRING_TEST_SCAN_LEVEL");
        if (!pszLevel || !*pszLevel) return;
        const struct {
            const char *pszName;
            MuText::ScanLevel level;
        } levels[] = {{"plain", MuText::ScanLevel::Plain},
                      {"sse2", MuText::ScanLevel::Sse2},
                      {"avx2", MuText::ScanLevel::Avx2},
                      {"avx512", MuText::ScanLevel::Avx512}};
        for (const auto &known : levels)
            if (strcmp(pszLevel, known.pszName) == 0 && MuText::UseScanLevel(known.level)) return;
        fprintf(stderr, "MuString: scan level %s not available here\n", pszLevel);
    }
} g_scanLevelFromEnvironment;

}  // namespace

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
