// The replaceable operator new and delete of the module, over the C heap of
// the Universal C run-time, as the Microsoft tool chain gives every module
// its own: blocks that this module allocates, it releases. A failed
// allocation throws std::bad_alloc (the nothrow forms return null).
#include <stdlib.h>

#include <new>

namespace {

void *Allocate(size_t cbSize) noexcept { return malloc(cbSize ? cbSize : 1); }

}  // namespace

const std::nothrow_t std::nothrow{};

void *operator new(size_t cbSize) {
    void *pBlock = Allocate(cbSize);
    if (!pBlock) throw std::bad_alloc();
    return pBlock;
}

void *operator new[](size_t cbSize) { return operator new(cbSize); }
void *operator new(size_t cbSize, const std::nothrow_t &) noexcept { return Allocate(cbSize); }
void *operator new[](size_t cbSize, const std::nothrow_t &) noexcept { return Allocate(cbSize); }
void operator delete(void *pBlock) noexcept { free(pBlock); }
void operator delete[](void *pBlock) noexcept { free(pBlock); }
void operator delete(void *pBlock, size_t) noexcept { free(pBlock); }
void operator delete[](void *pBlock, size_t) noexcept { free(pBlock); }
void operator delete(void *pBlock, const std::nothrow_t &) noexcept { free(pBlock); }
void operator delete[](void *pBlock, const std::nothrow_t &) noexcept { free(pBlock); }
