// The path queries: the program's and the framework module's files, the
// system directories and the special folders. Each makes room for MAX_PATH
// units, lets the system write there, and recounts the length:
//   GetWindowsDirectoryW => C:\Windows (length 10), 1.
#include "CMuSysPathString.h"
#include "Invariants.h"
#include "MuPlatform.h"
#include "SysPathFill.h"
#include "TextScan.h"

using MuSysPath::kPathRoom;

namespace MuSysPath {

int TakeLocation(unsigned short *pszBuffer, DWORD &dwLength, DWORD dwWritten) {
    if (dwWritten == 0) return Emptied(pszBuffer, dwLength);
    const size_t cchLocation = dwWritten < kPathRoom ? MuText::FirstZero(pszBuffer, kPathRoom) : kPathRoom;
    if (cchLocation >= kPathRoom) {
        // GetModuleFileNameW returns the room when it had to cut the name,
        // the directory services the room they would need.
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return Emptied(pszBuffer, dwLength);
    }
    dwLength = DWORD(cchLocation);
    return 1;
}

int TakeNameLength(unsigned short *pszBuffer, DWORD dwCapacity, DWORD &dwLength, DWORD dwNameLength) {
    if (dwNameLength >= dwCapacity) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    pszBuffer[dwNameLength] = 0;
    dwLength = dwNameLength;
    return 1;
}

}  // namespace MuSysPath

namespace {
// Probed in this order, and only under these names.
const char16_t kFrameworkModule[] = u"MuString.dll";
const char16_t kCoreModule[] = u"PMuCore.dll";

const unsigned short *Wide(const char16_t *psz) { return reinterpret_cast<const unsigned short *>(psz); }
}  // namespace

int CMuSysPathString::GetCurrentApplicationName() {
    const MuString::Checked check(*this);
    if (!EnsureBuffer()) return MuSysPath::NoBuffer();
    if (!Grow(kPathRoom)) return 0;
    return MuSysPath::TakeLocation(pszBuffer, dwLength,
                                   MuPlatform::GetModuleFileNameW(nullptr, pszBuffer, kPathRoom));
}

int CMuSysPathString::GetCurrentModuleName() {
    const MuString::Checked check(*this);
    if (!EnsureBuffer()) return MuSysPath::NoBuffer();
    if (!Grow(kPathRoom)) return 0;
    MuPlatform::ModuleHandle hModule = MuPlatform::GetModuleHandleW(Wide(kFrameworkModule));
    if (!hModule) hModule = MuPlatform::GetModuleHandleW(Wide(kCoreModule));
    if (!hModule) return MuSysPath::Emptied(pszBuffer, dwLength);
    return MuSysPath::TakeLocation(pszBuffer, dwLength,
                                   MuPlatform::GetModuleFileNameW(hModule, pszBuffer, kPathRoom));
}

int CMuSysPathString::GetWindowsDirectoryW() {
    const MuString::Checked check(*this);
    if (!EnsureBuffer()) return MuSysPath::NoBuffer();
    if (!Grow(kPathRoom)) return 0;
    return MuSysPath::TakeLocation(pszBuffer, dwLength,
                                   MuPlatform::GetWindowsDirectoryW(pszBuffer, kPathRoom));
}

int CMuSysPathString::GetSystemDirectoryW() {
    const MuString::Checked check(*this);
    if (!EnsureBuffer()) return MuSysPath::NoBuffer();
    if (!Grow(kPathRoom)) return 0;
    return MuSysPath::TakeLocation(pszBuffer, dwLength,
                                   MuPlatform::GetSystemDirectoryW(pszBuffer, kPathRoom));
}

int CMuSysPathString::GetSystemWow64DirectoryW() {
    const MuString::Checked check(*this);
    if (!EnsureBuffer()) return MuSysPath::NoBuffer();
    if (!Grow(kPathRoom)) return 0;
    return MuSysPath::TakeLocation(pszBuffer, dwLength,
                                   MuPlatform::GetSystemWow64DirectoryW(pszBuffer, kPathRoom));
}

int CMuSysPathString::GetSpecialFolderPath(int nFolder, DWORD dwFlags) {
    const MuString::Checked check(*this);
    if (!EnsureBuffer()) return MuSysPath::NoBuffer();
    if (!Grow(kPathRoom)) return 0;
    const HRESULT hr = MuPlatform::SHGetFolderPathW(nullptr, nFolder, nullptr, dwFlags, pszBuffer);
    if (hr != S_OK) {
        // The shell's code, bit for bit (a failure keeps its high bit).
        SetLastError(DWORD(hr));
        return MuSysPath::Emptied(pszBuffer, dwLength);
    }
    // The shell reports no length: any count below the room lets the
    // recount find the terminator, and none is read past the room.
    return MuSysPath::TakeLocation(pszBuffer, dwLength, 1);
}
