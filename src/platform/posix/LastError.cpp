// The last-error code where Windows does not provide it: one value per
// thread, exported under the Windows names so that callers port unchanged.
#include "MuPlatformTypes.h"

namespace {
thread_local DWORD t_dwLastError = 0;
}

extern "C" {

MUSTRING_API DWORD GetLastError(void) { return t_dwLastError; }

MUSTRING_API void SetLastError(DWORD dwErrorCode) { t_dwLastError = dwErrorCode; }

}
