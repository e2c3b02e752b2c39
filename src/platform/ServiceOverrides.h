// Replacing the system services of MuPlatform.h, one thread at a time.
//
// Each location and name service first asks ServiceReplacement() for its own
// member: a test installs a table whose non-null members stand in for the
// real service on the calling thread, so that failures the system would
// rarely give (a refused name, a location longer than MAX_PATH) are reached
// for real. The shipped library carries the check; only the test build
// exports the switch (MuTestReplaceServices).
#ifndef MU_SERVICE_OVERRIDES_H
#define MU_SERVICE_OVERRIDES_H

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

// The calling thread's table, or null for none. Installing null restores
// the real services. The table must outlive its installation.
const SystemServices *InstalledServices() noexcept;
void InstallServices(const SystemServices *pServices) noexcept;

// The replacement for one service on this thread, or null. Leaves the
// last-error code as it was (on Windows the thread-local look-up may not).
template <typename Fn>
Fn ServiceReplacement(Fn SystemServices::*pMember) noexcept {
    const SystemServices *pServices = InstalledServices();
    return pServices ? pServices->*pMember : nullptr;
}

}  // namespace MuPlatform

#endif  // MU_SERVICE_OVERRIDES_H
