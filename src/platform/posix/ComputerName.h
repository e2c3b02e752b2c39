// The naming rules of the POSIX computer names, apart so that they are
// tested on their own.
#ifndef MU_POSIX_COMPUTER_NAME_H
#define MU_POSIX_COMPUTER_NAME_H

#include <string>

namespace MuPlatform {

// The host's own label: "build7.example.org" => "build7".
std::string HostLabel(const std::string &strHostName);
// The NetBIOS form Windows gives: the label in upper case (A-Z), cut to 15
// units. "build-server-primary.example.org" => "BUILD-SERVER-PR".
std::u16string NetBiosName(const std::string &strHostName);
// The DNS domain: what follows the first dot of the host name, or else of
// the first name in a hosts file text that is the label followed by a dot.
// "" when neither gives one.
std::string DnsDomain(const std::string &strHostName, const std::string &strHostsText);

}  // namespace MuPlatform

#endif  // MU_POSIX_COMPUTER_NAME_H
