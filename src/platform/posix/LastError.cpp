// The last-error code where Windows does not provide it: one value per
// thread, exported under the Windows names so that callers port unchanged,
// and as the variable MuLastError for the inline members of the headers.
#include "MuPlatformTypes.h"

extern "C" {

// Nearly every operation sets the code, so it lives in the static TLS block
// (a fixed offset from the thread pointer) rather than behind the dynamic
// TLS lookup that a shared library gets by default. Four bytes fit easily in
// the room that the loader keeps for libraries opened later with dlopen.
__attribute__((tls_model("initial-exec"))) __thread MuLastErrorSlot MuLastError = {0};

MUSTRING_API DWORD GetLastError(void) { return MuLastError.dwCode; }

MUSTRING_API void SetLastError(DWORD dwErrorCode) { MuLastError.dwCode = dwErrorCode; }
}
