// Fault injection for the heap, in the test flavour of the library only.
//
// A test arms the injector with k: the k-th next allocation or reallocation
// made by the calling thread fails, once. The test flavour's heap and
// narrow buffer (HeapFaults.cpp) ask it before they go to the system's,
// and count the blocks; the shipped library's (Shipped.cpp) never do.
#ifndef MU_HEAP_FAULTS_H
#define MU_HEAP_FAULTS_H

namespace MuPlatform {

void HeapFaultArm(unsigned long ulNth) noexcept;
// Requests (allocations and reallocations) made by this thread so far.
unsigned long HeapRequests() noexcept;
// Blocks handed out and not yet released, by this thread's calls.
long HeapLiveBlocks() noexcept;

}  // namespace MuPlatform

#endif  // MU_HEAP_FAULTS_H
