// Appending in place (+=) and joining into a new string (+).
#include <string.h>

#include "CMuString.h"
#include "StringState.h"
#include "TextScan.h"

CMuString &CMuString::operator+=(const unsigned short *pszText) {
    if (!pszText) return *this;
    // A text inside our own buffer (s += s) is found again by its offset
    // once Grow has moved the buffer.
    const bool bOwn = MuText::Inside(pszText, pszBuffer, dwCapacity);
    const size_t nOwnOffset = bOwn ? static_cast<size_t>(pszText - pszBuffer) : 0;
    const size_t cText = MuText::LengthWithin(pszText, pszBuffer, dwCapacity);
    if (dwLength >= MuString::kMaxCapacity || cText >= MuString::kMaxCapacity - dwLength) {
        SetLastError(ERROR_OUTOFMEMORY);
        return *this;
    }
    const DWORD dwNew = dwLength + static_cast<DWORD>(cText);
    if (dwCapacity <= dwNew && !Grow(dwNew + 1)) {
        SetLastError(ERROR_OUTOFMEMORY);
        return *this;
    }
    if (bOwn) pszText = pszBuffer + nOwnOffset;
    // The text goes behind the first zero unit, which is the terminator
    // unless a zero was stored inside the text.
    const size_t nEnd = MuText::FirstZero(pszBuffer, dwLength);
    memmove(pszBuffer + nEnd, pszText, cText * sizeof(unsigned short));
    pszBuffer[nEnd + cText] = 0;
    pszBuffer[dwNew] = 0;
    dwLength = dwNew;
    SetLastError(ERROR_SUCCESS);
    return *this;
}

CMuString &CMuString::operator+=(unsigned short wChar) {
    if (dwLength >= MuString::kMaxCapacity - 1 ||
        (dwCapacity <= dwLength + 1 && !Grow(dwLength + 2))) {
        SetLastError(ERROR_OUTOFMEMORY);
        return *this;
    }
    pszBuffer[dwLength] = wChar;
    pszBuffer[dwLength + 1] = 0;
    ++dwLength;
    SetLastError(ERROR_SUCCESS);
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
