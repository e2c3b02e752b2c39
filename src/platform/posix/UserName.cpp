// POSIX user name: the login name of the effective user (getpwuid_r), as
// Windows gives the name of the user the thread runs as. A user without an
// entry in the user database fails with last-error 1332, as an account
// without a name does on Windows.
#include <errno.h>
#include <pwd.h>
#include <unistd.h>

#include <new>
#include <vector>

#include "SystemServices.h"
#include "UnixText.h"

namespace MuPlatform {

namespace {

bool EffectiveUserName(std::string &strName) {
    std::vector<char> buffer(1024);
    for (;;) {
        struct passwd pw, *pResult = nullptr;
        const int nError = getpwuid_r(geteuid(), &pw, buffer.data(), buffer.size(), &pResult);
        if (nError == ERANGE && buffer.size() < (1u << 20)) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        if (nError != 0 || !pResult || !pw.pw_name || !pw.pw_name[0]) return false;
        strName = pw.pw_name;
        return true;
    }
}

}  // namespace

BOOL System::GetUserNameW(unsigned short *pszBuffer, DWORD *pcbBuffer) noexcept {
    try {
        std::string strName;
        if (!EffectiveUserName(strName)) {
            SetLastError(ERROR_NONE_MAPPED);
            return 0;
        }
        return CopyNameOut(WideFromUtf8(strName), pszBuffer, pcbBuffer, ERROR_INSUFFICIENT_BUFFER, true);
    } catch (const std::bad_alloc &) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return 0;
    }
}

}  // namespace MuPlatform
