// Windows window text: GetWindowTextLengthW and GetWindowTextW of user32.
#include "SystemServices.h"

namespace MuPlatform {

int System::GetWindowTextLengthW(HWND hWnd) noexcept { return ::GetWindowTextLengthW(hWnd); }

int System::GetWindowTextW(HWND hWnd, unsigned short *pszString, int nMaxCount) noexcept {
    return ::GetWindowTextW(hWnd, reinterpret_cast<wchar_t *>(pszString), nMaxCount);
}

}  // namespace MuPlatform
