// The host the tests run on: wine's ntdll exports wine_get_version, Windows'
// does not; system folders carry the system attribute.
#include "PathTestSupport.h"

bool MuTestRunsUnderWine() {
    const DWORD dwError = GetLastError();
    const HMODULE hNtdll = GetModuleHandleW(L"ntdll.dll");
    const bool bWine = hNtdll && GetProcAddress(hNtdll, "wine_get_version") != nullptr;
    SetLastError(dwError);
    return bWine;
}

bool UsesPosixStandIns() { return false; }

void MarkSystemFolderOnDisk(const std::u16string &nativePath) {
    const wchar_t *pszPath = reinterpret_cast<const wchar_t *>(nativePath.c_str());
    const DWORD dwAttributes = GetFileAttributesW(pszPath);
    if (dwAttributes != INVALID_FILE_ATTRIBUTES)
        SetFileAttributesW(pszPath, dwAttributes | FILE_ATTRIBUTE_SYSTEM);
}
