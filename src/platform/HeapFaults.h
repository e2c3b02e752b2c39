// Fault injection for the heap, shared by both platform implementations.
//
// A test arms the injector with k: the k-th next allocation or reallocation
// made by the calling thread fails, once. The shipped library carries the
// check but no way to arm it; only the test build exports the switch. The
// narrow buffer of a string, which the language's allocation operator gives,
// is asked for here too, so that every allocation of the library can fail
// on request and be counted.
#ifndef MU_HEAP_FAULTS_H
#define MU_HEAP_FAULTS_H

#include <stddef.h>

namespace MuPlatform {

// true when this request must fail; counts the request either way.
bool HeapFaultDue() noexcept;
void HeapFaultArm(unsigned long ulNth) noexcept;
// Requests (allocations and reallocations) made by this thread so far.
unsigned long HeapRequests() noexcept;
// Blocks handed out and not yet released, by this thread's calls.
long HeapLiveBlocks() noexcept;
void HeapCountBlock(long lDelta) noexcept;

// The narrow buffer: new char[cbSize], or std::bad_alloc, also when a fault
// is due; released with delete[]. Both leave the last-error code alone.
char *NewNarrowBuffer(size_t cbSize);
void DeleteNarrowBuffer(char *pszNarrow) noexcept;

}  // namespace MuPlatform

#endif  // MU_HEAP_FAULTS_H
