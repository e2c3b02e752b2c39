// Windows special folders: SHGetFolderPathW of shell32.
#include "../ServiceOverrides.h"

namespace MuPlatform {

HRESULT SHGetFolderPathW(HWND hwndOwner, int nFolder, void *hToken, DWORD dwFlags,
                         unsigned short *pszPath) noexcept {
    if (auto pfn = ServiceReplacement(&SystemServices::pfnSHGetFolderPathW))
        return pfn(hwndOwner, nFolder, hToken, dwFlags, pszPath);
    return ::SHGetFolderPathW(hwndOwner, nFolder, static_cast<HANDLE>(hToken), dwFlags,
                              reinterpret_cast<wchar_t *>(pszPath));
}

}  // namespace MuPlatform
