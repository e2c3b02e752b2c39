// What stands behind the boundary's seams: this system's implementations of
// the services that the two flavours of the library reach differently, and
// the table in which a test names its replacements for them.
//
// posix/ and win32/ define the System:: functions. The boundary's functions
// of the same names (MuPlatform.h) are the seams: in the shipped library
// (seams/Shipped.cpp) each calls its System:: function and nothing else; in
// the test flavour the heap first asks the fault injector
// (seams/HeapFaults.cpp) and each system service first asks the calling
// thread's replacements (seams/ServiceOverrides.cpp): a table whose
// non-null members stand in for the real services, installed with
// MuTestReplaceServices, so that failures the system would rarely give (a
// refused name, a location longer than MAX_PATH) are reached for real.
#ifndef MU_SYSTEM_SERVICES_H
#define MU_SYSTEM_SERVICES_H

#include "MuPlatform.h"

namespace MuPlatform {

// A table of replacements: one member for each service of
// SystemServiceList.h, null where the system's service is to answer.
struct SystemServices {
#define MU_SYSTEM_SERVICE(Result, Name, Parameters, Arguments) Result(*pfn##Name) Parameters;
#include "SystemServiceList.h"
#undef MU_SYSTEM_SERVICE
};

// This system's implementations, as MuPlatform.h and SystemServiceList.h
// describe each.
namespace System {

void *HeapAllocate(size_t cbSize) noexcept;
void *HeapReAllocate(void *pBlock, size_t cbOld, size_t cbSize) noexcept;
void HeapRelease(void *pBlock) noexcept;

#define MU_SYSTEM_SERVICE(Result, Name, Parameters, Arguments) Result Name Parameters noexcept;
#include "SystemServiceList.h"
#undef MU_SYSTEM_SERVICE

}  // namespace System

}  // namespace MuPlatform

#endif  // MU_SYSTEM_SERVICES_H
