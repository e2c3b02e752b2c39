// Case conversion of A-Z and a-z in place, and the substrings Left, Right
// and Mid as new strings. Pieces stop early at a zero stored inside the text.
//   u"abcde": Left(2) => u"ab", Right(2) => u"de", Mid(1, 3) => u"bcd"
#include <string.h>

#include "CMuString.h"
#include "Invariants.h"
#include "StringState.h"
#include "TextScan.h"

// Both conversions stop at the first zero unit, which the terminator at the
// length guarantees; an object without a buffer has nothing to convert.
void CMuString::MakeLower() {
    const MuString::Checked check(*this);
    if (!pszBuffer) return;
    MuText::ToLowerAscii(pszBuffer, dwLength);
}

void CMuString::MakeUpper() {
    const MuString::Checked check(*this);
    if (!pszBuffer) return;
    MuText::ToUpperAscii(pszBuffer, dwLength);
}

CMuString CMuString::Left(DWORD dwCount) const { return Mid(0, dwCount); }

CMuString CMuString::Right(DWORD dwCount) const {
    return Mid(dwCount < dwLength ? dwLength - dwCount : 0, dwCount);
}

CMuString CMuString::Mid(DWORD dwStart) const { return Mid(dwStart, dwLength - dwStart); }

// The piece is built straight into the result, in one block: the capacity
// that copying a string of the piece's length gives (4, doubled until it
// fits). The record tells most pieces free of zeros without reading them.
// No form sets the last-error code: when there is no room for the piece the
// result is empty (capacity 4, or no buffer when even that is refused), and
// so is a start beyond the length.
CMuString CMuString::Mid(DWORD dwStart, DWORD dwCount) const {
    CMuString strPiece{Unallocated{}};
    DWORD dwPiece = 0;
    if (pszBuffer && dwStart <= dwLength) {
        const DWORD dwRest = dwLength - dwStart;
        const DWORD dwWanted = dwCount < dwRest ? dwCount : dwRest;
        dwPiece = recState.Bound() >= dwStart + dwWanted
                      ? dwWanted
                      : static_cast<DWORD>(MuText::FirstZero(pszBuffer + dwStart, dwWanted));
    }
    if (!strPiece.Alloc(dwPiece + 1)) {
        if (!dwPiece || !strPiece.Alloc(1)) return strPiece;
        dwPiece = 0;
    }
    if (dwPiece) MuText::CopyUnits(strPiece.pszBuffer, pszBuffer + dwStart, dwPiece);
    strPiece.pszBuffer[dwPiece] = 0;
    strPiece.dwLength = dwPiece;
    strPiece.recState.dwZeroFree = dwPiece;
    return strPiece;
}
