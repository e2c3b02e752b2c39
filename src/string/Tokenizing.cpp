// Tokens: the maximal runs of units that are not delimiters. Three forms:
// ExtractToken consumes the object, GetToken with a position walks it, and
// GetToken with a number counts from the beginning at every call. With the
// delimiter set u" ," on u", ab ,c ":
//   walk from 0:    u"" (position 2), u"ab" (6), u"c" (8), then 0
//   consuming:      u"" (object u"ab ,c "), u"ab" (u"c "), u"c" (u""), then 0
//   by number:      0 => u"", 1 => u"ab", 2 => u"c", 3 => 0 with 1168
// The set is read in place and never copied; every form reads it to the end
// before it writes the token or the object, so the set may be either one's
// text. Only the token allocates.
#include <string.h>

#include "CMuString.h"
#include "Invariants.h"
#include "TextScan.h"

namespace {

int Fail(DWORD dwError) {
    SetLastError(dwError);
    return 0;
}

}  // namespace

int CMuString::GetToken(const unsigned short *pszDelimiters, CMuString &strToken, DWORD *pdwPosition) {
    const MuString::Checked checkToken(strToken);
    if (!pdwPosition || &strToken == this) return Fail(ERROR_INVALID_PARAMETER);
    if (!pszBuffer) return Fail(ERROR_OUTOFMEMORY);
    const DWORD dwFirst = *pdwPosition;
    if (dwFirst >= dwLength) return Fail(ERROR_SUCCESS);
    // The token ends at the next delimiter or the first zero unit; the next
    // one starts past the run of delimiters, or at the length when a zero
    // unit or the length ended the token.
    size_t cNext;
    const DWORD dwToken =
        static_cast<DWORD>(MuText::CutToken(pszBuffer + dwFirst, dwLength - dwFirst, pszDelimiters, &cNext));
    const DWORD dwNext = dwFirst + static_cast<DWORD>(cNext);
    if (strToken.dwCapacity <= dwToken && !strToken.Grow(dwToken + 1)) return Fail(ERROR_OUTOFMEMORY);
    MuText::CopyUnits(strToken.pszBuffer, pszBuffer + dwFirst, dwToken);
    strToken.pszBuffer[dwToken] = 0;
    strToken.dwLength = dwToken;
    strToken.recState.dwZeroFree = dwToken;
    *pdwPosition = dwNext;
    SetLastError(ERROR_SUCCESS);
    return 1;
}

int CMuString::GetToken(const CMuString &strDelimiters, CMuString &strToken, DWORD *pdwPosition) {
    if (!strDelimiters.pszBuffer) return Fail(ERROR_OUTOFMEMORY);
    return GetToken(strDelimiters.pszBuffer, strToken, pdwPosition);
}

// Leading delimiters are skipped, so token 1 is the first non-empty one;
// token 0 is the empty token of any non-empty text.
int CMuString::GetToken(const unsigned short *pszDelimiters, CMuString &strToken, DWORD dwTokenNumber) {
    const MuString::Checked checkToken(strToken);
    if (&strToken == this) return Fail(ERROR_INVALID_PARAMETER);
    if (!pszBuffer) return Fail(ERROR_OUTOFMEMORY);
    if (dwLength == 0) return Fail(ERROR_INVALID_PARAMETER);
    if (dwTokenNumber == 0) {
        if (!strToken.pszBuffer) return Fail(ERROR_OUTOFMEMORY);
        strToken.Empty();
        SetLastError(ERROR_SUCCESS);
        return 1;
    }
    const MuText::UnitSet set(pszDelimiters);
    DWORD dwBegin = 0, dwEnd = 0, dwFound = 0;
    while (dwFound < dwTokenNumber) {
        dwBegin = dwEnd;
        dwBegin += static_cast<DWORD>(MuText::SkipSet(pszBuffer + dwBegin, dwLength - dwBegin, set));
        if (dwBegin == dwLength) return Fail(ERROR_NOT_FOUND);
        dwEnd = dwBegin +
                static_cast<DWORD>(MuText::FindInSetOrZero(pszBuffer + dwBegin, dwLength - dwBegin, set));
        if (!pszBuffer[dwEnd]) dwEnd = dwLength;
        ++dwFound;
    }
    // The walk from the token's first unit cuts the same token.
    return GetToken(pszDelimiters, strToken, &dwBegin);
}

int CMuString::GetToken(const CMuString &strDelimiters, CMuString &strToken, DWORD dwTokenNumber) {
    if (!strDelimiters.pszBuffer) return Fail(ERROR_OUTOFMEMORY);
    return GetToken(strDelimiters.pszBuffer, strToken, dwTokenNumber);
}

// The first token, then the delimiters behind it, leave the object; the
// capacity stays.
int CMuString::ExtractToken(const unsigned short *pszDelimiters, CMuString &strToken) {
    const MuString::Checked check(*this);
    const MuString::Checked checkToken(strToken);
    if (&strToken == this) return Fail(ERROR_INVALID_PARAMETER);
    if (!pszBuffer) return Fail(ERROR_OUTOFMEMORY);
    if (dwLength == 0) return Fail(ERROR_SUCCESS);
    const MuText::UnitSet set(pszDelimiters);
    if (!pszBuffer[MuText::FindInSetOrZero(pszBuffer, dwLength, set)]) {
        // No delimiter before the first zero unit: the token is the whole
        // text, copied as a string is (length included).
        strToken = *this;
        if (GetLastError() != ERROR_SUCCESS) return 0;
        Empty();
        return 1;
    }
    DWORD dwRest = 0;
    if (!GetToken(pszDelimiters, strToken, &dwRest)) return 0;
    memmove(pszBuffer, pszBuffer + dwRest, (size_t(dwLength - dwRest) + 1) * sizeof(unsigned short));
    dwLength -= dwRest;
    recState.MovedBack(dwRest);
    return 1;
}
