// Windows user name: GetUserNameW of advapi32.
#include "SystemServices.h"

namespace MuPlatform {

BOOL System::GetUserNameW(unsigned short *pszBuffer, DWORD *pcbBuffer) noexcept {
    return ::GetUserNameW(reinterpret_cast<wchar_t *>(pszBuffer), pcbBuffer);
}

}  // namespace MuPlatform
