// Puts the calling thread's last-error code back when it goes out of scope.
// For code that promises to leave the code alone although what it calls may
// set it: the services behind the boundary, and on Windows any thread-local
// look-up (emutls goes through TlsGetValue, which clears the code).
#ifndef MU_KEEP_LAST_ERROR_H
#define MU_KEEP_LAST_ERROR_H

#include "MuPlatformTypes.h"

namespace MuPlatform {

class KeepLastError {
public:
    KeepLastError() : m_dwSaved(GetLastError()) {}
    ~KeepLastError() { SetLastError(m_dwSaved); }
    KeepLastError(const KeepLastError &) = delete;
    KeepLastError &operator=(const KeepLastError &) = delete;

private:
    DWORD m_dwSaved;
};

}  // namespace MuPlatform

#endif  // MU_KEEP_LAST_ERROR_H
