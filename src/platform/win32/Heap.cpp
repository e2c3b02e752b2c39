// Windows heap: the process heap, as the framework's other modules use it.
//
// The string operations promise to leave the last-error code alone on the
// paths that do not report one, but the thread-local fault counter (TLS
// look-ups) and the heap may touch it: each entry point puts it back.
#include "../HeapFaults.h"
#include "../KeepLastError.h"
#include "../MuPlatform.h"

namespace MuPlatform {

void *HeapAllocate(size_t cbSize) noexcept {
    KeepLastError keep;
    if (HeapFaultDue()) return nullptr;
    void *pBlock = ::HeapAlloc(::GetProcessHeap(), 0, cbSize);
    if (pBlock) HeapCountBlock(1);
    return pBlock;
}

void *HeapReAllocate(void *pBlock, size_t, size_t cbSize) noexcept {
    KeepLastError keep;
    if (HeapFaultDue()) return nullptr;
    return ::HeapReAlloc(::GetProcessHeap(), 0, pBlock, cbSize);
}

void HeapRelease(void *pBlock) noexcept {
    if (!pBlock) return;
    KeepLastError keep;
    HeapCountBlock(-1);
    ::HeapFree(::GetProcessHeap(), 0, pBlock);
}

}  // namespace MuPlatform
