// Windows special folders: SHGetFolderPathW of shell32.
#include "SystemServices.h"

namespace MuPlatform {

// Forwards the folder query to shell32, with the opaque token cast back to a HANDLE and the
// HRESULT returned unchanged.
HRESULT System::SHGetFolderPathW(HWND hwndOwner, int nFolder, void *hToken, DWORD dwFlags,
                                 unsigned short *pszPath) noexcept {
    return ::SHGetFolderPathW(hwndOwner, nFolder, static_cast<HANDLE>(hToken), dwFlags,
                              reinterpret_cast<wchar_t *>(pszPath));
}

}  // namespace MuPlatform
