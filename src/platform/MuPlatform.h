// The boundary between the string classes and the operating system.
//
// Everything the library needs from Windows is declared here, named after
// the Windows service it stands for. src/platform/win32 implements it with
// the real services; src/platform/posix stands in for them on other systems.
// The last-error code is the system's own: GetLastError/SetLastError from
// MuPlatformTypes.h (kernel32 on Windows, exported by this library elsewhere).
#ifndef MU_PLATFORM_H
#define MU_PLATFORM_H

#include <stdarg.h>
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

// The C runtime's wide formatted output, as the Universal C runtime's
// _vscwprintf (measure) and vswprintf_s (write) give it to a program built
// with a current Microsoft compiler: legacy wide specifiers (%s is 16-bit
// text), halves rounded to even, the runtime's current locale.
//
// FormatWide returns the length of the whole output in code units (the
// measure), and writes the output with its terminator into the buffer when
// both fit in cCapacity units; otherwise the buffer holds some terminated
// text (nothing at all when cCapacity is 0). It returns kFormatRejected for
// a format that the runtime rejects (an invalid directive, %n, a null
// format, narrow text that does not convert), leaving an empty text, and
// kFormatTooLong when the output is longer than 2^31 - 1 units. Whether the
// caller's list advances differs between platforms: pass a fresh copy
// (va_copy) for each reading.
const long long kFormatRejected = -1;
const long long kFormatTooLong = -2;
long long FormatWide(unsigned short *pszBuffer, size_t cCapacity, const unsigned short *pszFormat,
                     va_list listArguments) noexcept;

}  // namespace MuPlatform

#endif  // MU_PLATFORM_H
