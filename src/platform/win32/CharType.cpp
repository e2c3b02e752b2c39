// Character typing on Windows: IsSpaceUnit asks GetStringTypeW (CT_CTYPE1)
// for the C1_SPACE flag of one code unit. Callers rely on the last-error
// code being left as it was, which the service does not promise.
#include "MuPlatform.h"

namespace MuPlatform {

bool IsSpaceUnit(unsigned short wUnit) noexcept {
    const DWORD dwSaved = ::GetLastError();
    const wchar_t wcUnit = static_cast<wchar_t>(wUnit);
    WORD wType = 0;
    const BOOL bTyped = ::GetStringTypeW(CT_CTYPE1, &wcUnit, 1, &wType);
    ::SetLastError(dwSaved);
    return bTyped && (wType & C1_SPACE) != 0;
}

}  // namespace MuPlatform
