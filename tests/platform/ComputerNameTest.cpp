// GetComputerNameW and GetComputerNameExW behind the boundary, against the
// real system: the same rows on Linux and under wine. The names themselves
// are the machine's; the rows check their forms and the size protocols.
#include "MuPlatform.h"
#include "MuTestSupport.h"

namespace {

// Asks the real system for its computer names and checks the result, the size argument and the
// last error of each kind of call. No name is written down here: a call with ample room supplies
// it while the test runs, and calls with other sizes or forms are held against that answer. NameEx
// makes the ample call for the extended forms. Where a last error is checked, kUntouched is set
// first, so a code left by an earlier call cannot pass for the expected one.
const DWORD kUntouched = 0xC0FFEE;

// Takes its length from the cch that the call hands back, so a terminator counted by mistake would
// show in the string. A failure gives a visible text and not an empty string, because empty is a
// valid answer for a domain.
std::u16string NameEx(COMPUTER_NAME_FORMAT format) {
    unsigned short sz[512];
    DWORD cch = 512;
    if (!MuPlatform::GetComputerNameExW(format, sz, &cch)) return u"(failed)";
    return std::u16string(reinterpret_cast<const char16_t *>(sz), cch);
}

TEST(GetComputerNameW, NetBiosFormAndSizeProtocol) {
    unsigned short sz[32];
    // The size goes in as room with the terminator and comes back as length without it: 16 offered
    // means at most 15 units of name.
    DWORD cch = 16;
    ASSERT_TRUE(MuPlatform::GetComputerNameW(sz, &cch));
    const std::u16string strName(reinterpret_cast<const char16_t *>(sz), cch);
    ASSERT_GE(cch, 1u);
    EXPECT_LE(cch, 15u);
    EXPECT_EQ(sz[cch], 0);
    for (char16_t c : strName) EXPECT_FALSE(c >= u'a' && c <= u'z') << Escape(strName);
    EXPECT_EQ(strName, NameEx(ComputerNameNetBIOS));

    // For a name of 4 units, offers of 0 and 4 fail and leave 5, while offers of 5 and 16 succeed
    // and leave 4.
    const struct {
        DWORD dwOffered;
        BOOL bResult;
        DWORD dwSizeAfter;
    } cases[] = {
        {0, 0, cch + 1},
        {cch, 0, cch + 1},  // too small: the room needed, terminator included
        {cch + 1, 1, cch},
        {16, 1, cch},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.dwOffered);
        // The filler shows what was written: a refused call must leave all 32 units as they were.
        std::u16string strBuffer(32, u'#');
        DWORD dwSize = c.dwOffered;
        SetLastError(kUntouched);
        EXPECT_EQ(
            MuPlatform::GetComputerNameW(reinterpret_cast<unsigned short *>(&strBuffer[0]), &dwSize) != 0,
            c.bResult != 0);
        EXPECT_EQ(dwSize, c.dwSizeAfter);
        if (c.bResult) {
            // Adding the zero as a real unit makes the comparison cover the terminator too.
            EXPECT_EQ(strBuffer.substr(0, cch + 1), strName + u'\0');
        } else {
            EXPECT_EQ(GetLastError(), DWORD(ERROR_BUFFER_OVERFLOW));
            EXPECT_EQ(strBuffer, std::u16string(32, u'#'));
        }
    }
}

TEST(GetComputerNameExW, SizeProtocolInEveryForm) {
    for (int nFormat = ComputerNameNetBIOS; nFormat < ComputerNameMax; ++nFormat) {
        SCOPED_TRACE(nFormat);
        const COMPUTER_NAME_FORMAT format = COMPUTER_NAME_FORMAT(nFormat);
        DWORD dwSize = 0;
        SetLastError(kUntouched);
        // A null buffer with size 0 asks for the room needed. This call reports it with
        // ERROR_MORE_DATA, where GetComputerNameW uses ERROR_BUFFER_OVERFLOW.
        EXPECT_FALSE(MuPlatform::GetComputerNameExW(format, nullptr, &dwSize));
        EXPECT_EQ(GetLastError(), DWORD(ERROR_MORE_DATA));
        ASSERT_GE(dwSize, 1u);  // an empty domain still needs its terminator
        const DWORD dwNeeded = dwSize;
        std::u16string strBuffer(dwNeeded + 4, u'#');
        unsigned short *pszBuffer = reinterpret_cast<unsigned short *>(&strBuffer[0]);

        dwSize = dwNeeded - 1;
        // An empty domain needs 1 unit, so one less is 0, which the null-buffer call has already
        // covered.
        if (dwSize > 0) {
            SetLastError(kUntouched);
            EXPECT_FALSE(MuPlatform::GetComputerNameExW(format, pszBuffer, &dwSize));
            EXPECT_EQ(GetLastError(), DWORD(ERROR_MORE_DATA));
            EXPECT_EQ(dwSize, dwNeeded);
        }
        dwSize = dwNeeded;
        EXPECT_TRUE(MuPlatform::GetComputerNameExW(format, pszBuffer, &dwSize));
        EXPECT_EQ(dwSize, dwNeeded - 1);
        EXPECT_EQ(strBuffer[dwSize], u'\0');
        EXPECT_EQ(strBuffer.substr(0, dwSize), NameEx(format));
    }
}

TEST(GetComputerNameExW, FormsAgree) {
    const std::u16string strHost = NameEx(ComputerNameDnsHostname);
    const std::u16string strDomain = NameEx(ComputerNameDnsDomain);
    ASSERT_FALSE(strHost.empty());
    EXPECT_EQ(strHost.find(u'.'), std::u16string::npos);
    // The dot belongs to the domain: host box with domain lan gives box.lan, and without a domain
    // just box.
    EXPECT_EQ(NameEx(ComputerNameDnsFullyQualified),
              strDomain.empty() ? strHost : strHost + u"." + strDomain);
    // The NetBIOS name is the host name cut to 15 units with a-z raised to capitals, so
    // build-server-number-7 becomes BUILD-SERVER-NU.
    std::u16string strNetBios = strHost.substr(0, 15);
    for (char16_t &c : strNetBios) {
        if (c >= u'a' && c <= u'z') c = char16_t(c - 32);
    }
    EXPECT_EQ(NameEx(ComputerNameNetBIOS), strNetBios);
    // Not on a cluster: the physical names are the names.
    EXPECT_EQ(NameEx(ComputerNamePhysicalNetBIOS), NameEx(ComputerNameNetBIOS));
    EXPECT_EQ(NameEx(ComputerNamePhysicalDnsHostname), strHost);
    EXPECT_EQ(NameEx(ComputerNamePhysicalDnsDomain), strDomain);
    EXPECT_EQ(NameEx(ComputerNamePhysicalDnsFullyQualified), NameEx(ComputerNameDnsFullyQualified));
}

TEST(GetComputerNameExW, UnknownFormatIsAnInvalidParameter) {
    for (int nFormat : {int(ComputerNameMax), 9, 0xFFFF, -1}) {
        SCOPED_TRACE(nFormat);
        unsigned short sz[64];
        DWORD dwSize = 64;
        SetLastError(kUntouched);
        EXPECT_FALSE(MuPlatform::GetComputerNameExW(COMPUTER_NAME_FORMAT(nFormat), sz, &dwSize));
        EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
        // The size must come back unchanged, since an unknown format has no length to report.
        EXPECT_EQ(dwSize, 64u);
    }
}

}  // namespace
