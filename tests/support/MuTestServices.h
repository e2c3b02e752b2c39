// Replacing the library's system services for one test (SystemServices.h):
// the table's non-null members stand in for the real services on this
// thread until the scope ends.
#ifndef MU_TEST_SERVICES_H
#define MU_TEST_SERVICES_H

#include "SystemServices.h"

extern "C" void MuTestReplaceServices(const MuPlatform::SystemServices *pServices);

// Keeps its own copy of the table, which is installed while it lives.
class ReplacedServices {
public:
    explicit ReplacedServices(const MuPlatform::SystemServices &services) : m_services(services) {
        MuTestReplaceServices(&m_services);
    }
    ~ReplacedServices() { MuTestReplaceServices(nullptr); }
    ReplacedServices(const ReplacedServices &) = delete;
    ReplacedServices &operator=(const ReplacedServices &) = delete;

private:
    MuPlatform::SystemServices m_services;
};

#endif  // MU_TEST_SERVICES_H
