// The POSIX computer names: the NetBIOS form and the DNS domain.
#include "MuTestSupport.h"
#include "posix/ComputerName.h"

namespace {

// Checks how a computer's NetBIOS name and DNS domain are derived from a host name, with the hosts
// file passed in as text. For the NetBIOS name the first label is taken, cut and upper-cased:
// "Build-Server-Primary" has 20 units and keeps 15, "BUILD-SERVER-PR".
TEST(NetBiosName, UpperCaseLabelOfAtMostFifteenUnits) {
    const struct {
        const char *pszHost;
        const char16_t *pszNetBios;
    } cases[] = {
        {"vm", u"VM"},
        {"build7.example.org", u"BUILD7"},
        {"Build-Server-Primary.example.org", u"BUILD-SERVER-PR"},
        {"exactly15unitsx", u"EXACTLY15UNITSX"},
        {"sixteen-units-xy", u"SIXTEEN-UNITS-X"},
        {"caf\xC3\xA9", u"CAF\u00e9"},  // only A-Z change case
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pszHost);
        EXPECT_EQ(MuPlatform::NetBiosName(c.pszHost), c.pszNetBios);
    }
}

TEST(DnsDomain, FromTheHostNameElseFromTheHostsFile) {
    // For "build7" the commented line is skipped and "build7x" is a different label. The fourth
    // line matches despite its case, and the domain keeps the spelling of the file; the last line
    // comes too late.
    const std::string strHosts =
        "127.0.0.1\tlocalhost\n"
        "# 10.0.0.1 build7.commented.example\n"
        "127.0.1.1 build7x.wrong.example\n"
        "127.0.1.1  BUILD7.Example.Org build7 # the host\n"
        "10.0.0.2 build7.second.example\n";
    const struct {
        const char *pszHost;
        // Null selects strHosts above, while "" is a hosts file without lines.
        const char *pszHosts;
        const char *pszDomain;
    } cases[] = {
        {"build7.example.org", "", "example.org"},
        {"build7.example.org", nullptr, "example.org"},  // the host name decides
        {"build7", nullptr, "Example.Org"},              // the first matching line
        {"other", nullptr, ""},
        {"build7", "", ""},
        {"build7", "127.0.1.1 build7.", ""},  // nothing after the dot
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pszHost);
        EXPECT_EQ(MuPlatform::DnsDomain(c.pszHost, c.pszHosts ? c.pszHosts : strHosts), c.pszDomain);
    }
}

}  // namespace
