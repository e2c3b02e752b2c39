// POSIX computer names, from the host name (gethostname) and, for the DNS
// domain of a host name without dots, from /etc/hosts. Nothing here asks a
// name server: the answer never waits on the network.
#include "ComputerName.h"

#include <fcntl.h>
#include <unistd.h>

#include <new>

#include "SystemServices.h"
#include "UnixText.h"

namespace MuPlatform {

namespace {

std::string HostName() {
    // The buffer starts zeroed and its last byte is never offered to gethostname, so the name
    // stays terminated even if it is cut. A failed call or an empty name gives "localhost", so
    // callers never get an empty host name.
    char szName[256] = {};
    if (gethostname(szName, sizeof szName - 1) != 0 || !szName[0]) return "localhost";
    return szName;
}

std::string ReadHostsFile() {
    std::string strText;
    const int fd = open("/etc/hosts", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return strText;
    char buffer[4096];
    ssize_t cb;
    // The size is tested before each append, so the text stays below 1 MiB plus one 4096-byte
    // chunk. A read error ends the loop like the end of the file and keeps what was read.
    while ((cb = read(fd, buffer, sizeof buffer)) > 0 && strText.size() < (1u << 20))
        strText.append(buffer, size_t(cb));
    close(fd);
    return strText;
}

// Folds A-Z only, by hand, so the result does not depend on the process's locale.
bool StartsWithNoCase(const std::string &str, const std::string &strStart) {
    if (str.size() < strStart.size()) return false;
    for (size_t i = 0; i < strStart.size(); ++i) {
        char a = str[i], b = strStart[i];
        if (a >= 'A' && a <= 'Z') a = char(a + 32);
        if (b >= 'A' && b <= 'Z') b = char(b + 32);
        if (a != b) return false;
    }
    return true;
}

std::u16string Ascii(const std::string &str) { return WideFromUtf8(str); }

std::u16string NameOf(COMPUTER_NAME_FORMAT format) {
    const std::string strHost = HostName();
    switch (format) {
        case ComputerNameNetBIOS:
        case ComputerNamePhysicalNetBIOS:
            return NetBiosName(strHost);
        case ComputerNameDnsHostname:
        case ComputerNamePhysicalDnsHostname:
            return Ascii(HostLabel(strHost));
        case ComputerNameDnsDomain:
        case ComputerNamePhysicalDnsDomain:
            return Ascii(DnsDomain(strHost, ReadHostsFile()));
        // The fully qualified forms end here, and so would any unknown value; GetComputerNameExW
        // rejects those first.
        default: {
            const std::string strDomain = DnsDomain(strHost, ReadHostsFile());
            // Without a domain the label stands alone, so that no trailing dot appears.
            return Ascii(strDomain.empty() ? HostLabel(strHost) : HostLabel(strHost) + "." + strDomain);
        }
    }
}

}  // namespace

std::string HostLabel(const std::string &strHostName) { return strHostName.substr(0, strHostName.find('.')); }

std::u16string NetBiosName(const std::string &strHostName) {
    std::u16string strName = WideFromUtf8(HostLabel(strHostName));
    // Cut after the conversion, so the limit counts UTF-16 units and not UTF-8 bytes.
    if (strName.size() > 15) strName.resize(15);
    for (char16_t &c : strName) {
        if (c >= u'a' && c <= u'z') c = char16_t(c - 32);
    }
    return strName;
}

std::string DnsDomain(const std::string &strHostName, const std::string &strHostsText) {
    const size_t iDot = strHostName.find('.');
    if (iDot != std::string::npos) return strHostName.substr(iDot + 1);
    // The dot keeps "build7" from matching "build70.example.org".
    const std::string strPrefix = strHostName + ".";
    size_t iLine = 0;
    while (iLine < strHostsText.size()) {
        size_t iEnd = strHostsText.find('\n', iLine);
        if (iEnd == std::string::npos) iEnd = strHostsText.size();
        std::string strLine = strHostsText.substr(iLine, iEnd - iLine);
        iLine = iEnd + 1;
        strLine = strLine.substr(0, strLine.find('#'));
        // The address, then the names.
        size_t i = strLine.find_first_not_of(" \t\r");
        i = i == std::string::npos ? i : strLine.find_first_of(" \t\r", i);
        while (i != std::string::npos) {
            const size_t iName = strLine.find_first_not_of(" \t\r", i);
            if (iName == std::string::npos) break;
            i = strLine.find_first_of(" \t\r", iName);
            const std::string strName = strLine.substr(iName, i == std::string::npos ? i : i - iName);
            // Strictly longer, so a bare "build7." does not end the search with an empty domain.
            if (strName.size() > strPrefix.size() && StartsWithNoCase(strName, strPrefix))
                return strName.substr(strPrefix.size());
        }
    }
    return std::string();
}

BOOL System::GetComputerNameW(unsigned short *pszBuffer, DWORD *pnSize) noexcept {
    try {
        return CopyNameOut(NameOf(ComputerNameNetBIOS), pszBuffer, pnSize, ERROR_BUFFER_OVERFLOW, false);
    } catch (const std::bad_alloc &) {
        // An exception leaving a noexcept function would end the process, so exhausted memory
        // becomes an error code.
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return 0;
    }
}

BOOL System::GetComputerNameExW(COMPUTER_NAME_FORMAT NameType, unsigned short *pszBuffer,
                                DWORD *pnSize) noexcept {
    // The unsigned cast turns negative values into large ones, so one comparison rejects both
    // ends.
    if (unsigned(NameType) >= unsigned(ComputerNameMax)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    try {
        return CopyNameOut(NameOf(NameType), pszBuffer, pnSize, ERROR_MORE_DATA, false);
    } catch (const std::bad_alloc &) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return 0;
    }
}

}  // namespace MuPlatform
