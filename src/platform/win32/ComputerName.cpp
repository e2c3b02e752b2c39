// Windows computer names: GetComputerNameW and GetComputerNameExW of
// kernel32.
#include "SystemServices.h"

namespace MuPlatform {

// Forwards both name queries to kernel32, which fills the caller's buffer and updates the caller's
// size in place; result and last-error code pass through untouched.
BOOL System::GetComputerNameW(unsigned short *pszBuffer, DWORD *pnSize) noexcept {
    return ::GetComputerNameW(reinterpret_cast<wchar_t *>(pszBuffer), pnSize);
}

BOOL System::GetComputerNameExW(COMPUTER_NAME_FORMAT NameType, unsigned short *pszBuffer,
                                DWORD *pnSize) noexcept {
    return ::GetComputerNameExW(NameType, reinterpret_cast<wchar_t *>(pszBuffer), pnSize);
}

}  // namespace MuPlatform
