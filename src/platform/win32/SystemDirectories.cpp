// Windows system directories: the kernel32 services themselves.
#include "SystemServices.h"

namespace MuPlatform {

// Forwards the three directory queries to kernel32. The returned count passes through unchanged,
// so callers must tell apart zero for failure, a length that fits, and a required size larger than
// uSize.
unsigned System::GetWindowsDirectoryW(unsigned short *pszBuffer, unsigned uSize) noexcept {
    return ::GetWindowsDirectoryW(reinterpret_cast<wchar_t *>(pszBuffer), uSize);
}

unsigned System::GetSystemDirectoryW(unsigned short *pszBuffer, unsigned uSize) noexcept {
    return ::GetSystemDirectoryW(reinterpret_cast<wchar_t *>(pszBuffer), uSize);
}

unsigned System::GetSystemWow64DirectoryW(unsigned short *pszBuffer, unsigned uSize) noexcept {
    return ::GetSystemWow64DirectoryW(reinterpret_cast<wchar_t *>(pszBuffer), uSize);
}

}  // namespace MuPlatform
