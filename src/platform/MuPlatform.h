// The boundary between the string classes and the operating system.
//
// Everything the library needs from Windows is declared here, named after
// the Windows service it stands for. src/platform/win32 implements it with
// the real services; src/platform/posix stands in for them on other systems.
// The last-error code is the system's own: GetLastError/SetLastError from
// MuPlatformTypes.h (kernel32 on Windows, exported by this library elsewhere).
#ifndef MU_PLATFORM_H
#define MU_PLATFORM_H

#include <stddef.h>

#include "MuPlatformTypes.h"

namespace MuPlatform {

// The general-purpose heap (HeapAlloc/HeapReAlloc/HeapFree on the process
// heap; malloc/realloc/free elsewhere). HeapReAllocate keeps the block and
// returns null when it cannot grow it. Every allocation and reallocation
// first asks the fault injector (HeapFaults.h), so tests reach the paths
// of an exhausted heap for real.
void *HeapAllocate(size_t cbSize) noexcept;
void *HeapReAllocate(void *pBlock, size_t cbSize) noexcept;
void HeapRelease(void *pBlock) noexcept;

// Character typing (GetStringTypeW with CT_CTYPE1): true when the system
// classes the code unit as space (C1_SPACE). Answers for every unit as the
// Windows service does; the string core asks only about units from 256 up.
// Leaves the last-error code as it was.
bool IsSpaceUnit(unsigned short wUnit) noexcept;

}  // namespace MuPlatform

#endif  // MU_PLATFORM_H
