// The system locations and names behind the boundary, called through one
// table of services.
//
// Each system's implementations (posix/, win32/) are the System:: functions
// below, and kSystemServices lists them. The boundary's functions of the
// same names (Services.cpp) call through Service(): in the shipped library
// that is the system's table and nothing else; the test build, compiled
// with MUSTRING_TEST_BUILD, first asks the calling thread's replacements
// (a table whose non-null members stand in for the real services, installed
// with MuTestReplaceServices), so that failures the system would rarely
// give (a refused name, a location longer than MAX_PATH) are reached for
// real.
#ifndef MU_SYSTEM_SERVICES_H
#define MU_SYSTEM_SERVICES_H

#include "MuPlatform.h"

namespace MuPlatform {

struct SystemServices {
    ModuleHandle (*pfnGetModuleHandleW)(const unsigned short *pszModuleName);
    DWORD (*pfnGetModuleFileNameW)(ModuleHandle hModule, unsigned short *pszFileName, DWORD nSize);
    unsigned (*pfnGetWindowsDirectoryW)(unsigned short *pszBuffer, unsigned uSize);
    unsigned (*pfnGetSystemDirectoryW)(unsigned short *pszBuffer, unsigned uSize);
    unsigned (*pfnGetSystemWow64DirectoryW)(unsigned short *pszBuffer, unsigned uSize);
    HRESULT(*pfnSHGetFolderPathW)
    (HWND hwndOwner, int nFolder, void *hToken, DWORD dwFlags, unsigned short *pszPath);
    BOOL (*pfnGetComputerNameW)(unsigned short *pszBuffer, DWORD *pnSize);
    BOOL (*pfnGetComputerNameExW)(COMPUTER_NAME_FORMAT NameType, unsigned short *pszBuffer, DWORD *pnSize);
    BOOL (*pfnGetUserNameW)(unsigned short *pszBuffer, DWORD *pcbBuffer);
    int (*pfnGetWindowTextLengthW)(HWND hWnd);
    int (*pfnGetWindowTextW)(HWND hWnd, unsigned short *pszString, int nMaxCount);
};

// This system's implementations, as MuPlatform.h describes each.
namespace System {
ModuleHandle GetModuleHandleW(const unsigned short *pszModuleName) noexcept;
DWORD GetModuleFileNameW(ModuleHandle hModule, unsigned short *pszFileName, DWORD nSize) noexcept;
unsigned GetWindowsDirectoryW(unsigned short *pszBuffer, unsigned uSize) noexcept;
unsigned GetSystemDirectoryW(unsigned short *pszBuffer, unsigned uSize) noexcept;
unsigned GetSystemWow64DirectoryW(unsigned short *pszBuffer, unsigned uSize) noexcept;
HRESULT SHGetFolderPathW(HWND hwndOwner, int nFolder, void *hToken, DWORD dwFlags,
                         unsigned short *pszPath) noexcept;
BOOL GetComputerNameW(unsigned short *pszBuffer, DWORD *pnSize) noexcept;
BOOL GetComputerNameExW(COMPUTER_NAME_FORMAT NameType, unsigned short *pszBuffer, DWORD *pnSize) noexcept;
BOOL GetUserNameW(unsigned short *pszBuffer, DWORD *pcbBuffer) noexcept;
int GetWindowTextLengthW(HWND hWnd) noexcept;
int GetWindowTextW(HWND hWnd, unsigned short *pszString, int nMaxCount) noexcept;
}  // namespace System

extern const SystemServices kSystemServices;

#if defined(MUSTRING_TEST_BUILD)
// The calling thread's replacements, or null for none (ServiceOverrides.cpp).
// Installing null restores the real services; the table must outlive its
// installation. The look-up leaves the last-error code as it was.
const SystemServices *InstalledServices() noexcept;
void InstallServices(const SystemServices *pServices) noexcept;
#endif

// The service that the boundary calls.
template <typename Fn>
Fn Service(Fn SystemServices::*pMember) noexcept {
#if defined(MUSTRING_TEST_BUILD)
    if (const SystemServices *pInstalled = InstalledServices())
        if (Fn pfn = pInstalled->*pMember) return pfn;
#endif
    return kSystemServices.*pMember;
}

}  // namespace MuPlatform

#endif  // MU_SYSTEM_SERVICES_H
