// Windows window text: GetWindowTextLengthW and GetWindowTextW of user32.
#include "../ServiceOverrides.h"

namespace MuPlatform {

int GetWindowTextLengthW(HWND hWnd) noexcept {
    if (auto pfn = ServiceReplacement(&SystemServices::pfnGetWindowTextLengthW)) return pfn(hWnd);
    return ::GetWindowTextLengthW(hWnd);
}

int GetWindowTextW(HWND hWnd, unsigned short *pszString, int nMaxCount) noexcept {
    if (auto pfn = ServiceReplacement(&SystemServices::pfnGetWindowTextW))
        return pfn(hWnd, pszString, nMaxCount);
    return ::GetWindowTextW(hWnd, reinterpret_cast<wchar_t *>(pszString), nMaxCount);
}

}  // namespace MuPlatform
