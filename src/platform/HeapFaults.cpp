// The heap fault injector's state: per thread, so that the allocations of
// other threads never consume a fault that a test armed for its own call.
#include "HeapFaults.h"

namespace MuPlatform {

namespace {
thread_local unsigned long t_ulCountdown = 0;
thread_local unsigned long t_ulRequests = 0;
thread_local long t_lLiveBlocks = 0;
}  // namespace

bool HeapFaultDue() noexcept {
    ++t_ulRequests;
    if (t_ulCountdown == 0) return false;
    return --t_ulCountdown == 0;
}

void HeapFaultArm(unsigned long ulNth) noexcept { t_ulCountdown = ulNth; }

unsigned long HeapRequests() noexcept { return t_ulRequests; }

long HeapLiveBlocks() noexcept { return t_lLiveBlocks; }

void HeapCountBlock(long lDelta) noexcept { t_lLiveBlocks += lDelta; }

}  // namespace MuPlatform
