// POSIX heap: the C heap, so that callers and tools (valgrind, ASan) see
// the character buffers as ordinary malloc blocks.
#include <stdlib.h>

#include "../HeapFaults.h"
#include "../MuPlatform.h"

namespace MuPlatform {

void *HeapAllocate(size_t cbSize) noexcept {
    if (HeapFaultDue()) return nullptr;
    void *pBlock = malloc(cbSize ? cbSize : 1);
    if (pBlock) HeapCountBlock(1);
    return pBlock;
}

void *HeapReAllocate(void *pBlock, size_t cbSize) noexcept {
    if (HeapFaultDue()) return nullptr;
    return realloc(pBlock, cbSize ? cbSize : 1);
}

void HeapRelease(void *pBlock) noexcept {
    if (!pBlock) return;
    HeapCountBlock(-1);
    free(pBlock);
}

}  // namespace MuPlatform
