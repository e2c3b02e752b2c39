// Fault injection for the heap, in the test build of the library only.
//
// A test arms the injector with k: the k-th next allocation or reallocation
// made by the calling thread fails, once. The heap (posix/Heap.cpp,
// win32/Heap.cpp) and the narrow buffer (NarrowBuffer.cpp) are compiled a
// second time for the test build, with MUSTRING_TEST_BUILD, to ask it and
// to count the blocks; in the shipped library the hooks below are empty and
// vanish.
#ifndef MU_HEAP_FAULTS_H
#define MU_HEAP_FAULTS_H

#include <stddef.h>

namespace MuPlatform {

#if defined(MUSTRING_TEST_BUILD)
// true when this request must fail; counts the request either way.
bool HeapFaultDue() noexcept;
void HeapCountBlock(long lDelta) noexcept;
void HeapFaultArm(unsigned long ulNth) noexcept;
// Requests (allocations and reallocations) made by this thread so far.
unsigned long HeapRequests() noexcept;
// Blocks handed out and not yet released, by this thread's calls.
long HeapLiveBlocks() noexcept;
#else
inline bool HeapFaultDue() noexcept { return false; }
inline void HeapCountBlock(long) noexcept {}
#endif

}  // namespace MuPlatform

#endif  // MU_HEAP_FAULTS_H
