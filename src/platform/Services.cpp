// The boundary's system locations and names, each a call through the table
// of services (SystemServices.h). Compiled for each build of the library:
// only the test build's asks for replacements.
#include "SystemServices.h"

namespace MuPlatform {

// Service() gives back a function pointer that is called at once, so arguments, result and the
// last-error code set by the service reach the caller unchanged. The table's entries are the
// System:: functions, not these namesakes, hence no recursion.
ModuleHandle GetModuleHandleW(const unsigned short *pszModuleName) noexcept {
    return Service(&SystemServices::pfnGetModuleHandleW)(pszModuleName);
}

// The slot is looked up anew on each call, so in the test build a table installed between two
// calls counts from the second.
DWORD GetModuleFileNameW(ModuleHandle hModule, unsigned short *pszFileName, DWORD nSize) noexcept {
    return Service(&SystemServices::pfnGetModuleFileNameW)(hModule, pszFileName, nSize);
}

unsigned GetWindowsDirectoryW(unsigned short *pszBuffer, unsigned uSize) noexcept {
    return Service(&SystemServices::pfnGetWindowsDirectoryW)(pszBuffer, uSize);
}

unsigned GetSystemDirectoryW(unsigned short *pszBuffer, unsigned uSize) noexcept {
    return Service(&SystemServices::pfnGetSystemDirectoryW)(pszBuffer, uSize);
}

unsigned GetSystemWow64DirectoryW(unsigned short *pszBuffer, unsigned uSize) noexcept {
    return Service(&SystemServices::pfnGetSystemWow64DirectoryW)(pszBuffer, uSize);
}

// The table's pointer types are not noexcept but this function is: a replacement that throws ends
// the program through std::terminate.
HRESULT SHGetFolderPathW(HWND hwndOwner, int nFolder, void *hToken, DWORD dwFlags,
                         unsigned short *pszPath) noexcept {
    return Service(&SystemServices::pfnSHGetFolderPathW)(hwndOwner, nFolder, hToken, dwFlags, pszPath);
}

BOOL GetComputerNameW(unsigned short *pszBuffer, DWORD *pnSize) noexcept {
    return Service(&SystemServices::pfnGetComputerNameW)(pszBuffer, pnSize);
}

BOOL GetComputerNameExW(COMPUTER_NAME_FORMAT NameType, unsigned short *pszBuffer, DWORD *pnSize) noexcept {
    return Service(&SystemServices::pfnGetComputerNameExW)(NameType, pszBuffer, pnSize);
}

BOOL GetUserNameW(unsigned short *pszBuffer, DWORD *pcbBuffer) noexcept {
    return Service(&SystemServices::pfnGetUserNameW)(pszBuffer, pcbBuffer);
}

int GetWindowTextLengthW(HWND hWnd) noexcept {
    return Service(&SystemServices::pfnGetWindowTextLengthW)(hWnd);
}

// Length and text are separate slots. A table that replaces one of them leaves the other real, and
// the two may then disagree.
int GetWindowTextW(HWND hWnd, unsigned short *pszString, int nMaxCount) noexcept {
    return Service(&SystemServices::pfnGetWindowTextW)(hWnd, pszString, nMaxCount);
}

}  // namespace MuPlatform
