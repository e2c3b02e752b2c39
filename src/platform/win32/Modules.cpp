// Windows modules: GetModuleHandleW and GetModuleFileNameW of kernel32, the
// handle carried as the boundary's opaque ModuleHandle.
#include "SystemServices.h"

namespace MuPlatform {

ModuleHandle System::GetModuleHandleW(const unsigned short *pszModuleName) noexcept {
    return reinterpret_cast<ModuleHandle>(
        ::GetModuleHandleW(reinterpret_cast<const wchar_t *>(pszModuleName)));
}

DWORD System::GetModuleFileNameW(ModuleHandle hModule, unsigned short *pszFileName, DWORD nSize) noexcept {
    return ::GetModuleFileNameW(reinterpret_cast<HMODULE>(hModule), reinterpret_cast<wchar_t *>(pszFileName),
                                nSize);
}

}  // namespace MuPlatform
