// Exported by the test build of the library only: a string's record, which
// the tests' own checker holds against the text, so that a fault in how
// the library keeps it shows there as well as in a later append.
#include "CMuString.h"
#include "Invariants.h"

namespace MuString {

void Invariants::ReadRecord(const CMuString &str, DWORD *pdwZeroFree, DWORD *pdwRefLow,
                            DWORD *pdwRefHigh) noexcept {
    *pdwZeroFree = str.recState.dwZeroFree;
    *pdwRefLow = str.recState.dwRefLow;
    *pdwRefHigh = str.recState.dwRefHigh;
}

}  // namespace MuString

extern "C" MUSTRING_API void MuTestStringRecord(const CMuString *pStr, DWORD *pdwZeroFree, DWORD *pdwRefLow,
                                                DWORD *pdwRefHigh) {
    MuString::Invariants::ReadRecord(*pStr, pdwZeroFree, pdwRefLow, pdwRefHigh);
}
