// Windows code pages: the kernel32 conversions themselves, with the 16-bit
// units passed as wchar_t. Results and last-error codes are Windows' own.
#include <string.h>

#include "MuPlatform.h"

namespace MuPlatform {

// Hands each code page request to the kernel32 function of the same name and returns its answer,
// casting 16-bit text to wchar_t, which has the same width on Windows. The leading :: matters:
// without it GetACP would call itself.
unsigned GetACP() noexcept { return ::GetACP(); }

int GetCPInfo(unsigned uCodePage, CodePageInfo *pInfo) noexcept {
    CPINFO info;
    if (!pInfo || !::GetCPInfo(uCodePage, &info)) {
        // A null pInfo never reaches kernel32, so its error code is set here; when the service
        // itself fails, the code it set stays.
        if (!pInfo) ::SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    pInfo->uMaxCharSize = info.MaxCharSize;
    // The sizes are those of the destination arrays, so a copy cannot overrun pInfo.
    memcpy(pInfo->abDefaultChar, info.DefaultChar, sizeof pInfo->abDefaultChar);
    memcpy(pInfo->abLeadByte, info.LeadByte, sizeof pInfo->abLeadByte);
    return 1;
}

int MultiByteToWideChar(unsigned uCodePage, DWORD dwFlags, const char *pszMultiByte, int cbMultiByte,
                        unsigned short *pszWideChar, int cchWideChar) noexcept {
    return ::MultiByteToWideChar(uCodePage, dwFlags, pszMultiByte, cbMultiByte,
                                 reinterpret_cast<wchar_t *>(pszWideChar), cchWideChar);
}

int WideCharToMultiByte(unsigned uCodePage, DWORD dwFlags, const unsigned short *pszWideChar, int cchWideChar,
                        char *pszMultiByte, int cbMultiByte, const char *pszDefaultChar,
                        BOOL *pbUsedDefaultChar) noexcept {
    return ::WideCharToMultiByte(uCodePage, dwFlags, reinterpret_cast<const wchar_t *>(pszWideChar),
                                 cchWideChar, pszMultiByte, cbMultiByte, pszDefaultChar, pbUsedDefaultChar);
}

}  // namespace MuPlatform
