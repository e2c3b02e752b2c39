// POSIX system directories: the ones a 64-bit Windows reports, on its
// usual drive C:, so that programs that build paths from them see the same
// text everywhere. Nothing on the Unix side corresponds to them.
#include "../ServiceOverrides.h"
#include "UnixText.h"

namespace MuPlatform {

unsigned GetWindowsDirectoryW(unsigned short *pszBuffer, unsigned uSize) noexcept {
    if (auto pfn = ServiceReplacement(&SystemServices::pfnGetWindowsDirectoryW)) return pfn(pszBuffer, uSize);
    return CopyDirectoryOut(u"C:\\Windows", pszBuffer, uSize);
}

unsigned GetSystemDirectoryW(unsigned short *pszBuffer, unsigned uSize) noexcept {
    if (auto pfn = ServiceReplacement(&SystemServices::pfnGetSystemDirectoryW)) return pfn(pszBuffer, uSize);
    return CopyDirectoryOut(u"C:\\Windows\\system32", pszBuffer, uSize);
}

unsigned GetSystemWow64DirectoryW(unsigned short *pszBuffer, unsigned uSize) noexcept {
    if (auto pfn = ServiceReplacement(&SystemServices::pfnGetSystemWow64DirectoryW))
        return pfn(pszBuffer, uSize);
    return CopyDirectoryOut(u"C:\\Windows\\SysWOW64", pszBuffer, uSize);
}

}  // namespace MuPlatform
