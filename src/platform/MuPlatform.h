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
// heap; malloc/realloc/free elsewhere). HeapReAllocate keeps the block, of
// cbOld bytes, and returns null when it cannot grow it; the new one keeps
// those bytes. The shipped library goes straight to the system's heap
// (System:: in SystemServices.h); in the test flavour every allocation and
// reallocation first asks the fault injector (seams/HeapFaults.h), so tests
// reach the paths of an exhausted heap for real.
void *HeapAllocate(size_t cbSize) noexcept;
void *HeapReAllocate(void *pBlock, size_t cbOld, size_t cbSize) noexcept;
void HeapRelease(void *pBlock) noexcept;

// The narrow buffer of a string: new char[cbSize], or std::bad_alloc (also
// when the test flavour's injector says so); released with delete[]. Both
// leave the last-error code alone.
char *NewNarrowBuffer(size_t cbSize);
void DeleteNarrowBuffer(char *pszNarrow) noexcept;

// Character typing (GetStringTypeW with CT_CTYPE1): true when the system
// classes the code unit as space (C1_SPACE). Answers for every unit as the
// Windows service does; the string core asks only about units from 256 up.
// Leaves the last-error code as it was.
bool IsSpaceUnit(unsigned short wUnit) noexcept;

// Code-page conversion (MultiByteToWideChar, WideCharToMultiByte, GetACP,
// GetCPInfo), with the Windows arguments, results and last-error codes.
// The POSIX stand-in knows the ANSI code pages 874, 1250-1258, 932, 936,
// 949, 950 and 65001 (UTF-8); it never applies best-fit look-alikes, as if
// WC_NO_BEST_FIT_CHARS were always given.
const unsigned kCodePageAnsi = 0;       // CP_ACP
const unsigned kCodePageUtf8 = 65001;   // CP_UTF8
const DWORD kMbPrecomposed = 0x1;       // MB_PRECOMPOSED
const DWORD kMbErrInvalidChars = 0x8;   // MB_ERR_INVALID_CHARS
const DWORD kWcNoBestFitChars = 0x400;  // WC_NO_BEST_FIT_CHARS
const DWORD kWcErrInvalidChars = 0x80;  // WC_ERR_INVALID_CHARS

// The fields of CPINFO that the library reads.
struct CodePageInfo {
    unsigned uMaxCharSize;           // bytes of the longest character
    unsigned char abDefaultChar[2];  // the default character, 0-terminated
    unsigned char abLeadByte[12];    // lead-byte ranges, pairs, 0-terminated
};

unsigned GetACP() noexcept;
// 1, or 0 with last-error 87 for a code page that the system lacks.
int GetCPInfo(unsigned uCodePage, CodePageInfo *pInfo) noexcept;
// cbMultiByte or cchWideChar of -1 reads up to and including the zero; an
// output size of 0 measures. Results count output units, 0 on failure.
int MultiByteToWideChar(unsigned uCodePage, DWORD dwFlags, const char *pszMultiByte, int cbMultiByte,
                        unsigned short *pszWideChar, int cchWideChar) noexcept;
int WideCharToMultiByte(unsigned uCodePage, DWORD dwFlags, const unsigned short *pszWideChar, int cchWideChar,
                        char *pszMultiByte, int cbMultiByte, const char *pszDefaultChar,
                        BOOL *pbUsedDefaultChar) noexcept;

// Modules and resources (GetModuleHandleW, FindResourceW, LoadResource,
// LockResource, SizeofResource). The handles are opaque here: HMODULE,
// HRSRC and HGLOBAL on Windows. Resource names and types are integers made
// with MakeIntResource, as MAKEINTRESOURCEW makes them. On POSIX the only
// resources are the string tables that tools/mustring-rc compiles into an
// executable (cmake/MuStringTable.cmake). GetModuleHandleW is one of the
// system services below.
typedef struct ModuleTag *ModuleHandle;
typedef struct ResourceTag *ResourceHandle;
typedef struct ResourceDataTag *ResourceData;

const unsigned short kResourceTypeString = 6;  // RT_STRING

inline const unsigned short *MakeIntResource(unsigned short wId) noexcept {
    return reinterpret_cast<const unsigned short *>(static_cast<size_t>(wId));
}

// null, with last-error 1812 (no resources at all), 1813 (no resource of
// that type) or 1814 (no resource of that name).
ResourceHandle FindResourceW(ModuleHandle hModule, const unsigned short *pszName,
                             const unsigned short *pszType) noexcept;
ResourceData LoadResource(ModuleHandle hModule, ResourceHandle hResource) noexcept;
const void *LockResource(ResourceData hData) noexcept;
DWORD SizeofResource(ModuleHandle hModule, ResourceHandle hResource) noexcept;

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
// kFormatTooLong when the output is longer than 2^31 - 1 units. It reads
// the arguments through *pArguments, which may advance (it does on POSIX,
// where copying a list that was just started would wait for the stores
// that started it): give each reading a list of its own, from va_start or
// va_copy.
const long long kFormatRejected = -1;
const long long kFormatTooLong = -2;
// Units past the room it was given that FormatWide may store when its write
// rejects a format that its measure took (wine's runtime stores a
// terminator there): a caller that writes in place leaves them free.
extern const size_t kFormatWriteSlack;
long long FormatWide(unsigned short *pszBuffer, size_t cCapacity, const unsigned short *pszFormat,
                     va_list *pArguments) noexcept;
// Whether FormatWide would read memory in [pBegin, pBegin + cbSize): the
// format, or a text or counted string that its directives read. For a
// caller about to write where they may lie. It reads the arguments through
// *pArguments as FormatWide does (give it a list of its own), and answers
// true for a format that FormatWide rejects.
bool FormatReadsWithin(const unsigned short *pszFormat, va_list *pArguments, const void *pBegin,
                       size_t cbSize) noexcept;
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

// The system locations and names, declared once in SystemServiceList.h,
// which says what each answers. Each flavour of the library defines them:
// the shipped one calls this system's implementation, the test flavour asks
// the calling thread's replacements first (SystemServices.h), so that tests
// reach the failure paths for real.
#define MU_SYSTEM_SERVICE(Result, Name, Parameters, Arguments) Result Name Parameters noexcept;
#include "SystemServiceList.h"
#undef MU_SYSTEM_SERVICE

}  // namespace MuPlatform

#endif  // MU_PLATFORM_H
