// The switch of the test flavour's replacements for the system services
// (SystemServices.h), which TestHooks.cpp exports.
#ifndef MU_SERVICE_OVERRIDES_H
#define MU_SERVICE_OVERRIDES_H

#include "SystemServices.h"

namespace MuPlatform {

// Installs the calling thread's replacements; null restores the real
// services. The table must outlive its installation.
void InstallServices(const SystemServices *pServices) noexcept;

}  // namespace MuPlatform

#endif  // MU_SERVICE_OVERRIDES_H
