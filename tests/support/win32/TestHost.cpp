// The host the tests run on: wine shows itself by an export of its ntdll.
#include "MuTestSupport.h"

bool MuTestRunsUnderWine() {
    const HMODULE hNtdll = ::GetModuleHandleW(L"ntdll.dll");
    return hNtdll && ::GetProcAddress(hNtdll, "wine_get_version") != nullptr;
}
