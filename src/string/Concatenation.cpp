// Appending in place (+=) and joining into a new string (+).
#include <string.h>

#include "CMuString.h"
#include "StringState.h"
#include "TextScan.h"

namespace {

// The first zero unit of the text, where += puts its text: read from the
// lowest unit that may hold one, so a run of appends reads nothing it has
// not written itself. Records what it read.
DWORD AppendPoint(const unsigned short *pszBuffer, DWORD dwLength, MuStringDetail::StringRecord &rec) {
    if (rec.Bound() >= dwLength) return dwLength;
    const DWORD dwFrom = rec.dwZeroFree < dwLength ? rec.dwZeroFree : dwLength;
    DWORD dwZero = dwFrom + static_cast<DWORD>(MuText::FirstZero(pszBuffer + dwFrom, dwLength - dwFrom));
    rec.dwZeroFree = dwZero;
    // The units that references handed out may have changed since.
    if (rec.dwRefLow < dwZero && rec.dwRefLow <= rec.dwRefHigh) {
        const DWORD dwEnd = rec.dwRefHigh < dwZero ? rec.dwRefHigh + 1 : dwZero;
        const size_t nAt = MuText::FirstZero(pszBuffer + rec.dwRefLow, dwEnd - rec.dwRefLow);
        if (nAt < dwEnd - rec.dwRefLow) dwZero = rec.dwRefLow + static_cast<DWORD>(nAt);
    }
    return dwZero;
}

}  // namespace

// cKnown: the text's length when the caller has measured it (a text outside
// this string), else kUnmeasured.
CMuString &CMuString::AppendText(const unsigned short *pszText, DWORD cKnown) {
    if (!pszText) return *this;
    // A text inside our own buffer (s += s) is found again by its offset
    // once Grow has moved the buffer.
    const bool bOwn = MuText::Inside(pszText, pszBuffer, dwCapacity);
    const size_t nOwnOffset = bOwn ? static_cast<size_t>(pszText - pszBuffer) : 0;
    const size_t cText =
        cKnown != kUnmeasured ? cKnown : MuText::LengthWithin(pszText, pszBuffer, dwCapacity);
    if (dwLength >= MuString::kMaxCapacity || cText >= MuString::kMaxCapacity - dwLength) {
        SetLastError(ERROR_OUTOFMEMORY);
        return *this;
    }
    const DWORD dwNew = dwLength + static_cast<DWORD>(cText);
    // The text goes behind the first zero unit, which is the terminator
    // unless a zero was stored inside the text.
    const DWORD dwEnd = AppendPoint(pszBuffer, dwLength, recState);
    if (dwCapacity <= dwNew && !Grow(dwNew + 1)) {
        SetLastError(ERROR_OUTOFMEMORY);
        return *this;
    }
    if (bOwn) {
        pszText = pszBuffer + nOwnOffset;
        memmove(pszBuffer + dwEnd, pszText, cText * sizeof(unsigned short));
    } else {
        MuText::CopyUnits(pszBuffer + dwEnd, pszText, cText);
    }
    pszBuffer[dwEnd + cText] = 0;
    pszBuffer[dwNew] = 0;
    // Behind a zero inside the text, the terminator just written is the
    // first zero now.
    recState.dwZeroFree = dwEnd == dwLength ? dwNew : dwEnd + static_cast<DWORD>(cText);
    dwLength = dwNew;
    MuStoreLastError(ERROR_SUCCESS);
    return *this;
}

CMuString &CMuString::AppendUnit(unsigned short wChar) {
    if (dwLength >= MuString::kMaxCapacity - 1 || (dwCapacity <= dwLength + 1 && !Grow(dwLength + 2))) {
        SetLastError(ERROR_OUTOFMEMORY);
        return *this;
    }
    pszBuffer[dwLength] = wChar;
    pszBuffer[dwLength + 1] = 0;
    if (!wChar)
        recState.ChangedFrom(dwLength);
    else if (recState.dwZeroFree >= dwLength)
        recState.dwZeroFree = dwLength + 1;
    ++dwLength;
    MuStoreLastError(ERROR_SUCCESS);
    return *this;
}

// Both forms append to a working copy and return a copy of that, so the
// argument may be this string's own text. A result that the heap could not
// give a buffer reads as the empty text: it reports 14, whatever the append
// left (0 when only the last copy failed).
CMuString CMuString::operator+(const unsigned short *pszText) const {
    CMuString strWork(*this);
    strWork += pszText;
    CMuString strResult(strWork);
    if (!strResult.pszBuffer) SetLastError(ERROR_OUTOFMEMORY);
    return strResult;
}

CMuString CMuString::operator+(unsigned short wChar) const {
    CMuString strWork(*this);
    strWork += wChar;
    CMuString strResult(strWork);
    if (!strResult.pszBuffer) SetLastError(ERROR_OUTOFMEMORY);
    return strResult;
}
