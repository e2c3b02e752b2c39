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

// The shell's light-weight path functions (shlwapi, and the short-path
// conversion that shell32 exports by ordinal 92), on zero-terminated 16-bit
// text, with the Windows results: nonzero for yes or success, 0 for no or
// failure. Buffers written in place must hold MAX_PATH (260) units, or the
// longest result the function can produce. None of them allocates.
const DWORD kMaxPath = 260;

BOOL PathQuoteSpacesW(unsigned short *pszPath) noexcept;
void PathUnquoteSpacesW(unsigned short *pszPath) noexcept;
BOOL PathCanonicalizeW(unsigned short *pszDest, const unsigned short *pszSource) noexcept;
BOOL PathCompactPathW(HDC hDC, unsigned short *pszPath, unsigned int uWidth) noexcept;
BOOL PathCompactPathExW(unsigned short *pszOut, const unsigned short *pszSource, unsigned int cchMax,
                        DWORD dwFlags) noexcept;
void PathGetShortPath(unsigned short *pszPath) noexcept;
void PathStripPathW(unsigned short *pszPath) noexcept;
BOOL PathStripToRootW(unsigned short *pszPath) noexcept;
const unsigned short *PathSkipRootW(const unsigned short *pszPath) noexcept;
BOOL PathFindOnPathW(unsigned short *pszFile, const unsigned short **ppszOtherDirs) noexcept;
BOOL PathRelativePathToW(unsigned short *pszPath, const unsigned short *pszFrom, DWORD dwAttrFrom,
                         const unsigned short *pszTo, DWORD dwAttrTo) noexcept;

BOOL PathFileExistsW(const unsigned short *pszPath) noexcept;
BOOL PathIsContentTypeW(const unsigned short *pszPath, const unsigned short *pszContentType) noexcept;
BOOL PathIsDirectoryW(const unsigned short *pszPath) noexcept;
BOOL PathIsDirectoryEmptyW(const unsigned short *pszPath) noexcept;
BOOL PathIsFileSpecW(const unsigned short *pszPath) noexcept;
BOOL PathIsLFNFileSpecW(const unsigned short *pszName) noexcept;
BOOL PathIsNetworkPathW(const unsigned short *pszPath) noexcept;
BOOL PathIsPrefixW(const unsigned short *pszPrefix, const unsigned short *pszPath) noexcept;
BOOL PathIsRelativeW(const unsigned short *pszPath) noexcept;
BOOL PathIsRootW(const unsigned short *pszPath) noexcept;
BOOL PathIsSameRootW(const unsigned short *pszPath1, const unsigned short *pszPath2) noexcept;
BOOL PathIsSystemFolderW(const unsigned short *pszPath, DWORD dwAttributes) noexcept;
BOOL PathIsUNCW(const unsigned short *pszPath) noexcept;
BOOL PathIsUNCServerW(const unsigned short *pszPath) noexcept;
BOOL PathIsUNCServerShareW(const unsigned short *pszPath) noexcept;
BOOL PathIsURLW(const unsigned short *pszPath) noexcept;
BOOL PathMatchSpecW(const unsigned short *pszName, const unsigned short *pszSpec) noexcept;

}  // namespace MuPlatform

#endif  // MU_PLATFORM_H
