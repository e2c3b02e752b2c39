// The shipped library's side of the seams (SystemServices.h): the heap, the
// narrow buffer and every system service go straight to this system's.
// The test flavour links its own forms instead (HeapFaults.cpp,
// ServiceOverrides.cpp).
#include "KeepLastError.h"
#include "SystemServices.h"

namespace MuPlatform {

void *HeapAllocate(size_t cbSize) noexcept { return System::HeapAllocate(cbSize); }

void *HeapReAllocate(void *pBlock, size_t cbOld, size_t cbSize) noexcept {
    return System::HeapReAllocate(pBlock, cbOld, cbSize);
}

void HeapRelease(void *pBlock) noexcept { System::HeapRelease(pBlock); }

char *NewNarrowBuffer(size_t cbSize) { return new char[cbSize]; }

void DeleteNarrowBuffer(char *pszNarrow) noexcept {
    if (!pszNarrow) return;
    KeepLastError keep;
    delete[] pszNarrow;
}

#define MU_SYSTEM_SERVICE(Result, Name, Parameters, Arguments) \
    Result Name Parameters noexcept { return System::Name Arguments; }
#include "SystemServiceList.h"
#undef MU_SYSTEM_SERVICE

}  // namespace MuPlatform
