// POSIX resources: the string tables that the executable exports
// (StringTableImage.h, written by tools/mustring-rc), found and read as
// Windows' functions do, with 1812/1813/1814 when there is no such block.
#include <dlfcn.h>
#include <link.h>

#include "MuPlatform.h"
#include "resources/StringTableImage.h"

namespace MuPlatform {

namespace {

struct Image {
    void *hMain;                   // dlopen's handle of the executable
    const unsigned short *pImage;  // null when it has no valid string tables
    unsigned cBlocks;
};

// The executable's image, if it exports one itself (a shared library that
// happens to export the symbol is not the executable), and if its header
// and directory agree with its size: each block lies inside the image.
Image FindImage() {
    Image image = {dlopen(nullptr, RTLD_LAZY), nullptr, 0};
    if (!image.hMain) return image;
    const unsigned short *p = static_cast<const unsigned short *>(dlsym(image.hMain, MuStringTable::kSymbol));
    struct link_map *pMainMap = nullptr, *pSymbolMap = nullptr;
    Dl_info info;
    if (!p || dlinfo(image.hMain, RTLD_DI_LINKMAP, &pMainMap) != 0 ||
        !dladdr1(p, &info, reinterpret_cast<void **>(&pSymbolMap), RTLD_DL_LINKMAP) || pSymbolMap != pMainMap)
        return image;
    if (p[0] != MuStringTable::kMagic0 || p[1] != MuStringTable::kMagic1 || p[2] != MuStringTable::kVersion)
        return image;
    const unsigned long cBlocks = p[3];
    const unsigned long cUnits = p[4] | (static_cast<unsigned long>(p[5]) << 16);
    const unsigned long cHead = MuStringTable::kHeaderUnits + MuStringTable::kEntryUnits * cBlocks;
    if (cUnits < cHead) return image;
    for (unsigned long i = 0; i < cBlocks; ++i) {
        const unsigned short *pEntry = p + MuStringTable::kHeaderUnits + MuStringTable::kEntryUnits * i;
        const unsigned long ulOffset = pEntry[2] | (static_cast<unsigned long>(pEntry[3]) << 16);
        const unsigned long ulSize = pEntry[4] | (static_cast<unsigned long>(pEntry[5]) << 16);
        if (ulOffset < cHead || ulOffset > cUnits || ulSize > cUnits - ulOffset) return image;
    }
    image.pImage = p;
    image.cBlocks = static_cast<unsigned>(cBlocks);
    return image;
}

const Image &TheImage() {
    static const Image s_image = FindImage();
    return s_image;
}

bool IsIntResource(const unsigned short *psz) { return reinterpret_cast<size_t>(psz) <= 0xFFFF; }

const unsigned short *EntryOf(ResourceHandle hResource) {
    return reinterpret_cast<const unsigned short *>(hResource);
}

}  // namespace

ResourceHandle FindResourceW(ModuleHandle hModule, const unsigned short *pszName,
                             const unsigned short *pszType) noexcept {
    const Image &image = TheImage();
    if ((hModule && hModule != static_cast<ModuleHandle>(image.hMain)) || !image.pImage) {
        SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
        return nullptr;
    }
    if (!IsIntResource(pszType) || reinterpret_cast<size_t>(pszType) != kResourceTypeString) {
        SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
        return nullptr;
    }
    const size_t block = reinterpret_cast<size_t>(pszName);
    if (IsIntResource(pszName)) {
        for (unsigned i = 0; i < image.cBlocks; ++i) {
            const unsigned short *pEntry =
                image.pImage + MuStringTable::kHeaderUnits + MuStringTable::kEntryUnits * i;
            if (pEntry[0] == block)
                return reinterpret_cast<ResourceHandle>(const_cast<unsigned short *>(pEntry));
        }
    }
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
}

ResourceData LoadResource(ModuleHandle, ResourceHandle hResource) noexcept {
    if (!hResource) return nullptr;
    const unsigned short *pEntry = EntryOf(hResource);
    const unsigned long ulOffset = pEntry[2] | (static_cast<unsigned long>(pEntry[3]) << 16);
    return reinterpret_cast<ResourceData>(const_cast<unsigned short *>(TheImage().pImage + ulOffset));
}

const void *LockResource(ResourceData hData) noexcept { return hData; }

DWORD SizeofResource(ModuleHandle, ResourceHandle hResource) noexcept {
    if (!hResource) return 0;
    const unsigned short *pEntry = EntryOf(hResource);
    return static_cast<DWORD>((pEntry[4] | (static_cast<unsigned long>(pEntry[5]) << 16)) * 2);
}

}  // namespace MuPlatform
