// Windows: the test modules are DLLs beside the test programs, windows are
// "STATIC" controls, and wine shows itself through ntdll's wine_get_version.
#include <cstring>

#include "../MuTestPlatform.h"

namespace {
std::wstring DllName(const char *pszName) {
    std::wstring strName(pszName, pszName + strlen(pszName));
    return strName + L".dll";
}
}  // namespace

bool MuTestLoadModule(const char *pszName) { return LoadLibraryW(DllName(pszName).c_str()) != nullptr; }

void MuTestUnloadModule(const char *pszName) {
    if (HMODULE hModule = GetModuleHandleW(DllName(pszName).c_str())) FreeLibrary(hModule);
}

std::u16string MuTestModuleFileName(const char *pszName) {
    std::u16string strName(pszName, pszName + strlen(pszName));
    return strName + u".dll";
}

bool MuTestUnderWine() {
    HMODULE hNtdll = GetModuleHandleW(L"ntdll.dll");
    return hNtdll && GetProcAddress(hNtdll, "wine_get_version") != nullptr;
}

HWND MuTestCreateWindow(const char16_t *pszTitle) {
    return CreateWindowExW(0, L"STATIC", reinterpret_cast<const wchar_t *>(pszTitle), 0, 0, 0, 100, 20, nullptr,
                           nullptr, GetModuleHandleW(nullptr), nullptr);
}

void MuTestDestroyWindow(HWND hWnd) { DestroyWindow(hWnd); }
