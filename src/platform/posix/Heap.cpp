// POSIX heap: the C heap, so that callers and tools (valgrind, ASan) see
// the character buffers as ordinary malloc blocks.
#include <stdlib.h>
#include <string.h>

#include "SystemServices.h"

namespace MuPlatform {

void *System::HeapAllocate(size_t cbSize) noexcept { return malloc(cbSize ? cbSize : 1); }

// Up to this size, glibc hands out and takes back blocks from a per-thread
// cache, while realloc goes to the main allocator every time: a new block
// and a copy cost less than growing in place. Larger blocks may grow in
// place, or be remapped, which realloc does best.
const size_t kCachedBlock = 1024;

void *System::HeapReAllocate(void *pBlock, size_t cbOld, size_t cbSize) noexcept {
    if (cbSize <= kCachedBlock && cbOld < cbSize) {
        void *pNew = malloc(cbSize);
        if (!pNew) return nullptr;
        memcpy(pNew, pBlock, cbOld);
        free(pBlock);
        return pNew;
    }
    return realloc(pBlock, cbSize ? cbSize : 1);
}

void System::HeapRelease(void *pBlock) noexcept { free(pBlock); }

}  // namespace MuPlatform
