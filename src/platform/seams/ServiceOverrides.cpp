// The test flavour's side of the seams for the system services
// (SystemServices.h): each service first asks the calling thread's
// replacements, and the system's answers where the thread has none.
#include "ServiceOverrides.h"
#include "KeepLastError.h"

namespace MuPlatform {

namespace {

// Per thread, so that a test's replacements never reach another thread.
thread_local const SystemServices *t_pServices = nullptr;

// The calling thread's replacement for one service, or null. With mingw's
// emulated thread-local storage the look-up may reset the last-error code,
// which the services must report as they leave it.
template <typename Fn>
Fn Replacement(Fn SystemServices::*pMember) noexcept {
    KeepLastError keep;
    const SystemServices *pServices = t_pServices;
    return pServices ? pServices->*pMember : nullptr;
}

}  // namespace

void InstallServices(const SystemServices *pServices) noexcept { t_pServices = pServices; }

#define MU_SYSTEM_SERVICE(Result, Name, Parameters, Arguments)                     \
    Result Name Parameters noexcept {                                              \
        if (const auto pfnReplacement = Replacement(&SystemServices::pfn##Name)) { \
            return pfnReplacement Arguments;                                       \
        }                                                                          \
        return System::Name Arguments;                                             \
    }
#include "SystemServiceList.h"
#undef MU_SYSTEM_SERVICE

}  // namespace MuPlatform
