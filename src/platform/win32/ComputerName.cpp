// Windows computer names: GetComputerNameW and GetComputerNameExW of
// kernel32.
#include "../ServiceOverrides.h"

namespace MuPlatform {

BOOL GetComputerNameW(unsigned short *pszBuffer, DWORD *pnSize) noexcept {
    if (auto pfn = ServiceReplacement(&SystemServices::pfnGetComputerNameW)) return pfn(pszBuffer, pnSize);
    return ::GetComputerNameW(reinterpret_cast<wchar_t *>(pszBuffer), pnSize);
}

BOOL GetComputerNameExW(COMPUTER_NAME_FORMAT NameType, unsigned short *pszBuffer, DWORD *pnSize) noexcept {
    if (auto pfn = ServiceReplacement(&SystemServices::pfnGetComputerNameExW))
        return pfn(NameType, pszBuffer, pnSize);
    return ::GetComputerNameExW(NameType, reinterpret_cast<wchar_t *>(pszBuffer), pnSize);
}

}  // namespace MuPlatform
