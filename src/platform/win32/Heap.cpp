// Windows heap: the process heap, as the framework's other modules use it.
//
// The string operations promise to leave the last-error code alone on the
// paths that do not report one, but the heap may touch it: each entry point
// puts it back.
#include "KeepLastError.h"
#include "SystemServices.h"

namespace MuPlatform {

void *System::HeapAllocate(size_t cbSize) noexcept {
    KeepLastError keep;
    return ::HeapAlloc(::GetProcessHeap(), 0, cbSize);
}

void *System::HeapReAllocate(void *pBlock, size_t, size_t cbSize) noexcept {
    KeepLastError keep;
    return ::HeapReAlloc(::GetProcessHeap(), 0, pBlock, cbSize);
}

void System::HeapRelease(void *pBlock) noexcept {
    if (!pBlock) return;
    KeepLastError keep;
    ::HeapFree(::GetProcessHeap(), 0, pBlock);
}

}  // namespace MuPlatform
