// Windows user name: GetUserNameW of advapi32.
#include "../ServiceOverrides.h"

namespace MuPlatform {

BOOL GetUserNameW(unsigned short *pszBuffer, DWORD *pcbBuffer) noexcept {
    if (auto pfn = ServiceReplacement(&SystemServices::pfnGetUserNameW)) return pfn(pszBuffer, pcbBuffer);
    return ::GetUserNameW(reinterpret_cast<wchar_t *>(pszBuffer), pcbBuffer);
}

}  // namespace MuPlatform
