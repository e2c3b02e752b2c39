// Windows resources: kernel32's module and resource functions, with the
// opaque handles of MuPlatform.h standing for HMODULE, HRSRC and HGLOBAL.
#include "MuPlatform.h"

namespace MuPlatform {

// Finds, loads, locks and measures module resources by direct kernel32 calls. A handle from
// FindResourceW feeds LoadResource and SizeofResource, and LoadResource's result feeds
// LockResource; the casts change only the handle types.
ResourceHandle FindResourceW(ModuleHandle hModule, const unsigned short *pszName,
                             const unsigned short *pszType) noexcept {
    // A name or type may be an integer identifier carried in the pointer, so neither is read here;
    // the casts keep its value.
    return reinterpret_cast<ResourceHandle>(::FindResourceW(reinterpret_cast<HMODULE>(hModule),
                                                            reinterpret_cast<const wchar_t *>(pszName),
                                                            reinterpret_cast<const wchar_t *>(pszType)));
}

ResourceData LoadResource(ModuleHandle hModule, ResourceHandle hResource) noexcept {
    return reinterpret_cast<ResourceData>(
        ::LoadResource(reinterpret_cast<HMODULE>(hModule), reinterpret_cast<HRSRC>(hResource)));
}

const void *LockResource(ResourceData hData) noexcept {
    return ::LockResource(reinterpret_cast<HGLOBAL>(hData));
}

DWORD SizeofResource(ModuleHandle hModule, ResourceHandle hResource) noexcept {
    return ::SizeofResource(reinterpret_cast<HMODULE>(hModule), reinterpret_cast<HRSRC>(hResource));
}

}  // namespace MuPlatform
