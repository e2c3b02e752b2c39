// Windows: the test modules are DLLs beside the test programs, and windows
// are "STATIC" controls.
#include <cstring>

#include "../MuTestPlatform.h"

namespace {
// Widens char by char without a code page, which is enough for ASCII module names.
std::wstring DllName(const char *pszName) {
    std::wstring strName(pszName, pszName + strlen(pszName));
    return strName + L".dll";
}
}  // namespace

bool MuTestLoadModule(const char *pszName) { return LoadLibraryW(DllName(pszName).c_str()) != nullptr; }

// GetModuleHandleW adds no reference, so the single FreeLibrary drops the one that
// MuTestLoadModule took. The POSIX version needs two closes.
void MuTestUnloadModule(const char *pszName) {
    if (HMODULE hModule = GetModuleHandleW(DllName(pszName).c_str())) FreeLibrary(hModule);
}

std::u16string MuTestModuleFileName(const char *pszName) {
    std::u16string strName(pszName, pszName + strlen(pszName));
    return strName + u".dll";
}

HWND MuTestCreateWindow(const char16_t *pszTitle) {
    // The cast holds because wchar_t is a 16-bit unit on Windows.
    return CreateWindowExW(0, L"STATIC", reinterpret_cast<const wchar_t *>(pszTitle), 0, 0, 0, 100, 20,
                           nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
}

void MuTestDestroyWindow(HWND hWnd) { DestroyWindow(hWnd); }
