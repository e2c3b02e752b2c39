// Fault injection for the heap, shared by both platform implementations.
//
// A test arms the injector with k: the k-th next allocation or reallocation
// made by the calling thread fails, once. The shipped library carries the
// check but no way to arm it; only the test build exports the switch.
#ifndef MU_HEAP_FAULTS_H
#define MU_HEAP_FAULTS_H

#include <stddef.h>

namespace MuPlatform {

// true when this request must fail; counts the request either way.
bool HeapFaultDue() noexcept;
void HeapFaultArm(unsigned long ulNth) noexcept;
// Blocks handed out and not yet released, by this thread's calls.
long HeapLiveBlocks() noexcept;
void HeapCountBlock(long lDelta) noexcept;

}  // namespace MuPlatform

#endif  // MU_HEAP_FAULTS_H
