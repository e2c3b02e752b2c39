// Appending in place (+=) and joining into a new string (+).
#include <string.h>

#include "CMuString.h"
#include "Edit.h"

// cKnown: the text's length when the caller has measured it (a view, which
// may lie in this string's buffer), else kUnmeasured.
CMuString &CMuString::AppendText(const unsigned short *pszText, DWORD cKnown) {
    const MuString::Checked check(*this);
    if (!pszText) return *this;
    const bool bAppended =
        cKnown != kUnmeasured
            ? MuString::Edit::Append(*this, MuString::TextArgument(pszText, cKnown, pszBuffer, dwCapacity))
            : MuString::Edit::Append(*this, MuString::TextArgument(pszText, pszBuffer, dwCapacity));
    if (bAppended) MuStoreLastError(ERROR_SUCCESS);
    return *this;
}

CMuString &CMuString::AppendUnit(unsigned short wChar) {
    const MuString::Checked check(*this);
    // Stored as given, a zero included: it goes at the length, not behind
    // the first zero.
    if (MuString::Edit::Splice(*this, dwLength, 0, MuString::TextArgument(&wChar, 1), wChar != 0))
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
