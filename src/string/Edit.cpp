#include "Edit.h"

namespace MuString {

// Records what it read: the next append starts where this one found the zero.
DWORD Edit::AppendPoint(CMuString &str) noexcept {
    MuStringDetail::StringRecord &rec = str.recState;
    const DWORD dwLength = str.dwLength;
    if (rec.Bound() >= dwLength) return dwLength;
    const DWORD dwFrom = rec.dwZeroFree < dwLength ? rec.dwZeroFree : dwLength;
    DWORD dwZero = dwFrom + static_cast<DWORD>(MuText::FirstZero(str.pszBuffer + dwFrom, dwLength - dwFrom));
    rec.dwZeroFree = dwZero;
    // The units that references handed out may have changed since.
    if (rec.dwRefLow < dwZero && rec.dwRefLow <= rec.dwRefHigh) {
        const DWORD dwEnd = rec.dwRefHigh < dwZero ? rec.dwRefHigh + 1 : dwZero;
        const size_t nAt = MuText::FirstZero(str.pszBuffer + rec.dwRefLow, dwEnd - rec.dwRefLow);
        if (nAt < dwEnd - rec.dwRefLow) dwZero = rec.dwRefLow + static_cast<DWORD>(nAt);
    }
    return dwZero;
}

}  // namespace MuString
