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
// executable (cmake/MuStringTable.cmake). GetModuleHandleW is declared
// with the module services below.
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

// The system locations and names below behave as the Windows services of
// the same names: arguments, results, what is written into the buffer and
// the last-error code. Each first asks the calling thread's replacements
// (ServiceOverrides.h), so tests reach their failure paths for real. On
// POSIX, README.md says what stands in for each location.

// Modules (GetModuleHandleW, GetModuleFileNameW). A handle names a module
// already loaded in the process, without keeping it loaded; the null name
// and the null handle are the program's executable. Not loaded: null with
// last-error 126. On POSIX a handle is the module's dlopen handle (its
// link map), so the resource functions above take the executable's.
ModuleHandle GetModuleHandleW(const unsigned short *pszModuleName) noexcept;
// The module's full file name, terminated: its length; too small a buffer
// gets nSize - 1 units and the terminator, result nSize, last-error 122.
DWORD GetModuleFileNameW(ModuleHandle hModule, unsigned short *pszFileName, DWORD nSize) noexcept;

// The Windows, system and 32-bit system directories: the length written
// with its terminator, or, when uSize is too small, the size needed
// (terminator included) with nothing written.
unsigned GetWindowsDirectoryW(unsigned short *pszBuffer, unsigned uSize) noexcept;
unsigned GetSystemDirectoryW(unsigned short *pszBuffer, unsigned uSize) noexcept;
unsigned GetSystemWow64DirectoryW(unsigned short *pszBuffer, unsigned uSize) noexcept;

// A special folder (CSIDL_* with CSIDL_FLAG_* bits; SHGFP_TYPE_* flags)
// into a buffer of MAX_PATH units. S_OK, or a failure code: E_INVALIDARG
// for an identifier or flags the shell does not know,
// HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND) for a folder that does not
// exist and is not to be created. The access token is not used on POSIX.
HRESULT SHGetFolderPathW(HWND hwndOwner, int nFolder, void *hToken, DWORD dwFlags,
                         unsigned short *pszPath) noexcept;

// Names, with *pnSize the room offered on entry. On success the size is the
// name's length, terminator excluded, except for GetUserNameW, where it is
// included. Too little room: FALSE, *pnSize = room needed (terminator
// included), last-error 111 (GetComputerNameW), 234 (GetComputerNameExW)
// or 122 (GetUserNameW). An unknown name format: FALSE with 87.
BOOL GetComputerNameW(unsigned short *pszBuffer, DWORD *pnSize) noexcept;
BOOL GetComputerNameExW(COMPUTER_NAME_FORMAT NameType, unsigned short *pszBuffer, DWORD *pnSize) noexcept;
BOOL GetUserNameW(unsigned short *pszBuffer, DWORD *pcbBuffer) noexcept;

// Window text: its length, and a copy of at most nMaxCount - 1 units and a
// terminator, returning the units copied. An invalid window (or, on POSIX,
// no X display): 0 with last-error 1400.
int GetWindowTextLengthW(HWND hWnd) noexcept;
int GetWindowTextW(HWND hWnd, unsigned short *pszString, int nMaxCount) noexcept;

}  // namespace MuPlatform

#endif  // MU_PLATFORM_H
