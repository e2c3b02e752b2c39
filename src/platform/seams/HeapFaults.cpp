// The test flavour's heap and narrow buffer: each request first asks the
// fault injector, whose state is per thread, so that the allocations of
// other threads never consume a fault that a test armed for its own call.
// The injector's thread-local look-ups may touch the last-error code
// (Windows' emulated thread-local storage), which the heap must leave as it
// was: each look-up puts it back.
#include <new>

#include "HeapFaults.h"
#include "KeepLastError.h"
#include "SystemServices.h"

namespace MuPlatform {

namespace {

thread_local unsigned long t_ulCountdown = 0;
thread_local unsigned long t_ulRequests = 0;
thread_local long t_lLiveBlocks = 0;

// true when this request must fail; counts the request either way.
bool FaultDue() noexcept {
    KeepLastError keep;
    ++t_ulRequests;
    if (t_ulCountdown == 0) return false;
    return --t_ulCountdown == 0;
}

void CountBlock(long lDelta) noexcept {
    KeepLastError keep;
    t_lLiveBlocks += lDelta;
}

}  // namespace

void HeapFaultArm(unsigned long ulNth) noexcept { t_ulCountdown = ulNth; }

unsigned long HeapRequests() noexcept { return t_ulRequests; }

long HeapLiveBlocks() noexcept { return t_lLiveBlocks; }

void *HeapAllocate(size_t cbSize) noexcept {
    if (FaultDue()) return nullptr;
    void *pBlock = System::HeapAllocate(cbSize);
    if (pBlock) CountBlock(1);
    return pBlock;
}

void *HeapReAllocate(void *pBlock, size_t cbOld, size_t cbSize) noexcept {
    if (FaultDue()) return nullptr;
    return System::HeapReAllocate(pBlock, cbOld, cbSize);
}

void HeapRelease(void *pBlock) noexcept {
    if (!pBlock) return;
    CountBlock(-1);
    System::HeapRelease(pBlock);
}

char *NewNarrowBuffer(size_t cbSize) {
    if (FaultDue()) throw std::bad_alloc();
    char *pszNarrow = new char[cbSize];
    CountBlock(1);
    return pszNarrow;
}

void DeleteNarrowBuffer(char *pszNarrow) noexcept {
    if (!pszNarrow) return;
    CountBlock(-1);
    KeepLastError keep;
    delete[] pszNarrow;
}

}  // namespace MuPlatform
