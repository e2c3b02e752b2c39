// Windows build: wine's ntdll exports wine_get_version, Windows' does not.
#include "PathTestSupport.h"

bool RunsUnderWine() {
    const DWORD dwError = GetLastError();
    HMODULE hNtdll = GetModuleHandleW(L"ntdll.dll");
    const bool bWine = hNtdll && GetProcAddress(hNtdll, "wine_get_version") != nullptr;
    SetLastError(dwError);
    return bWine;
}

bool UsesPosixStandIns() { return false; }
