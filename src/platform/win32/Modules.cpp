// Windows modules: GetModuleHandleW and GetModuleFileNameW of kernel32, the
// handle carried as the boundary's opaque ModuleHandle.
#include "../ServiceOverrides.h"

namespace MuPlatform {

ModuleHandle GetModuleHandleW(const unsigned short *pszModuleName) noexcept {
    if (auto pfn = ServiceReplacement(&SystemServices::pfnGetModuleHandleW)) return pfn(pszModuleName);
    return reinterpret_cast<ModuleHandle>(
        ::GetModuleHandleW(reinterpret_cast<const wchar_t *>(pszModuleName)));
}

DWORD GetModuleFileNameW(ModuleHandle hModule, unsigned short *pszFileName, DWORD nSize) noexcept {
    if (auto pfn = ServiceReplacement(&SystemServices::pfnGetModuleFileNameW))
        return pfn(hModule, pszFileName, nSize);
    return ::GetModuleFileNameW(reinterpret_cast<HMODULE>(hModule), reinterpret_cast<wchar_t *>(pszFileName),
                                nSize);
}

}  // namespace MuPlatform
