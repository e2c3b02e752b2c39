// Replacing the library's system services for one test (ServiceOverrides.h):
// the table's non-null members stand in for the real services on this
// thread until the scope ends.
#ifndef MU_TEST_SERVICES_H
#define MU_TEST_SERVICES_H

#include "ServiceOverrides.h"

extern "C" void MuTestReplaceServices(const MuPlatform::SystemServices *pServices);

class ReplacedServices {
public:
    explicit ReplacedServices(const MuPlatform::SystemServices &services) { MuTestReplaceServices(&services); }
    ~ReplacedServices() { MuTestReplaceServices(nullptr); }
    ReplacedServices(const ReplacedServices &) = delete;
    ReplacedServices &operator=(const ReplacedServices &) = delete;
};

#endif  // MU_TEST_SERVICES_H
