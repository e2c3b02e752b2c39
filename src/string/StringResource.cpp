// Loading a string from the executable's string table (RT_STRING blocks of
// 16 counted strings; string id lies in block id / 16 + 1, entry id % 16).
#include <string.h>

#include "CMuString.h"
#include "Invariants.h"
#include "MuPlatform.h"
#include "StringState.h"

int CMuString::LoadStringW(int nID) {
    const MuString::Checked check(*this);
    if (!EnsureBuffer()) {
        SetLastError(ERROR_OUTOFMEMORY);
        return 0;
    }
    // Success leaves the caller's last-error code, whatever the resource
    // functions did with it; their failures leave theirs.
    const DWORD dwCallerError = GetLastError();
    MuPlatform::ModuleHandle hModule = MuPlatform::GetModuleHandleW(nullptr);
    if (!hModule) return 0;
    // id >> 4 shifts the sign in: -1 asks for block 0, which never exists.
    const unsigned short wBlock = static_cast<unsigned short>((nID >> 4) + 1);
    MuPlatform::ResourceHandle hResource =
        MuPlatform::FindResourceW(hModule, MuPlatform::MakeIntResource(wBlock),
                                  MuPlatform::MakeIntResource(MuPlatform::kResourceTypeString));
    if (!hResource) return 0;
    MuPlatform::ResourceData hData = MuPlatform::LoadResource(hModule, hResource);
    if (!hData) return 0;
    const unsigned short *pEntry = static_cast<const unsigned short *>(MuPlatform::LockResource(hData));
    if (!pEntry) return 0;
    const unsigned short *const pEnd = pEntry + MuPlatform::SizeofResource(hModule, hResource) / 2;

    // Every count is checked against the end of the block before it is
    // trusted, the wanted entry's text included: a block cut short reads as
    // one without the string.
    for (int k = nID & 15; k > 0 && pEntry < pEnd; --k) {
        if (*pEntry >= pEnd - pEntry)
            pEntry = pEnd;
        else
            pEntry += 1 + *pEntry;
    }
    if (pEntry >= pEnd || *pEntry == 0 || *pEntry >= pEnd - pEntry) {
        SetLastError(ERROR_NOT_FOUND);
        return 0;
    }
    const DWORD cchEntry = *pEntry;
    if (!Grow(cchEntry + 1)) {
        SetLastError(ERROR_OUTOFMEMORY);
        return 0;
    }
    memcpy(pszBuffer, pEntry + 1, cchEntry * sizeof(unsigned short));
    pszBuffer[cchEntry] = 0;
    dwLength = cchEntry;
    // An entry may hold zero units.
    TextChangedFrom(0);
    SetLastError(dwCallerError);
    return 1;
}
