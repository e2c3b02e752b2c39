// Windows system directories: the kernel32 services themselves.
#include "../ServiceOverrides.h"

namespace MuPlatform {

unsigned GetWindowsDirectoryW(unsigned short *pszBuffer, unsigned uSize) noexcept {
    if (auto pfn = ServiceReplacement(&SystemServices::pfnGetWindowsDirectoryW)) return pfn(pszBuffer, uSize);
    return ::GetWindowsDirectoryW(reinterpret_cast<wchar_t *>(pszBuffer), uSize);
}

unsigned GetSystemDirectoryW(unsigned short *pszBuffer, unsigned uSize) noexcept {
    if (auto pfn = ServiceReplacement(&SystemServices::pfnGetSystemDirectoryW)) return pfn(pszBuffer, uSize);
    return ::GetSystemDirectoryW(reinterpret_cast<wchar_t *>(pszBuffer), uSize);
}

unsigned GetSystemWow64DirectoryW(unsigned short *pszBuffer, unsigned uSize) noexcept {
    if (auto pfn = ServiceReplacement(&SystemServices::pfnGetSystemWow64DirectoryW))
        return pfn(pszBuffer, uSize);
    return ::GetSystemWow64DirectoryW(reinterpret_cast<wchar_t *>(pszBuffer), uSize);
}

}  // namespace MuPlatform
