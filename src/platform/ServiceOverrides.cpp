// The calling thread's replacements of the system services, for the test
// build of the library only (SystemServices.h).
#include "SystemServices.h"

namespace MuPlatform {

namespace {
// Per thread, so that a test's replacements never reach another thread.
thread_local const SystemServices *t_pServices = nullptr;
}  // namespace

const SystemServices *InstalledServices() noexcept {
    // With mingw's emulated thread-local storage the look-up may reset the
    // last-error code, which the services below must report unchanged.
    const DWORD dwSaved = GetLastError();
    const SystemServices *pServices = t_pServices;
    SetLastError(dwSaved);
    return pServices;
}

void InstallServices(const SystemServices *pServices) noexcept { t_pServices = pServices; }

}  // namespace MuPlatform
