// POSIX system directories: the ones a 64-bit Windows reports, on its
// usual drive C:, so that programs that build paths from them see the same
// text everywhere. Nothing on the Unix side corresponds to them.
#include "SystemServices.h"
#include "UnixText.h"

namespace MuPlatform {

unsigned System::GetWindowsDirectoryW(unsigned short *pszBuffer, unsigned uSize) noexcept {
    return CopyDirectoryOut(u"C:\\Windows", pszBuffer, uSize);
}

unsigned System::GetSystemDirectoryW(unsigned short *pszBuffer, unsigned uSize) noexcept {
    return CopyDirectoryOut(u"C:\\Windows\\system32", pszBuffer, uSize);
}

unsigned System::GetSystemWow64DirectoryW(unsigned short *pszBuffer, unsigned uSize) noexcept {
    return CopyDirectoryOut(u"C:\\Windows\\SysWOW64", pszBuffer, uSize);
}

}  // namespace MuPlatform
