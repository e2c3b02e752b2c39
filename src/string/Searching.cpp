// Searching and counting. Forward scans stop at the first zero unit (the
// terminator, unless a zero was stored inside the text); backward scans
// cover the whole length.
#include "CMuString.h"
#include "StringState.h"
#include "TextScan.h"

namespace {

// Outside the contract: no index to write to, a start past the length, or
// an object that has no buffer. Nothing is read or written.
bool RejectSearch(const unsigned short *pszBuffer, const DWORD *pdwIndex, DWORD dwStart, DWORD dwLength) {
    if (!pdwIndex || dwStart > dwLength) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return true;
    }
    if (!pszBuffer) {
        SetLastError(ERROR_OUTOFMEMORY);
        return true;
    }
    return false;
}

// Found at dwStop, or not found with the scan stopped at the zero unit at
// dwStop: the index is then dwStop - 1 (length - 1 for an ordinary text).
int ReportForward(const unsigned short *pszBuffer, DWORD dwStop, DWORD *pdwIndex) {
    const int bFound = pszBuffer[dwStop] != 0;
    *pdwIndex = bFound ? dwStop : dwStop - 1;
    MuStoreLastError(ERROR_SUCCESS);
    return bFound;
}

// Found at nAt, or not found (npos): the index is then 0.
int ReportBackward(size_t nAt, DWORD *pdwIndex) {
    const int bFound = nAt != MuText::npos;
    *pdwIndex = bFound ? static_cast<DWORD>(nAt) : 0;
    MuStoreLastError(ERROR_SUCCESS);
    return bFound;
}

}  // namespace

int CMuString::Find(unsigned short wChar, DWORD *pdwIndex, DWORD dwStart) const {
    if (RejectSearch(pszBuffer, pdwIndex, dwStart, dwLength)) return 0;
    // Searching for zero stops at the first zero and so never finds it.
    const DWORD dwStop =
        dwStart + static_cast<DWORD>(MuText::FindUnitOrZero(pszBuffer + dwStart, dwLength - dwStart, wChar));
    return ReportForward(pszBuffer, dwStop, pdwIndex);
}

int CMuString::FindOneOf(const unsigned short *pszSet, DWORD *pdwIndex, DWORD dwStart) const {
    if (RejectSearch(pszBuffer, pdwIndex, dwStart, dwLength)) return 0;
    const DWORD dwRest = dwLength - dwStart;
    // A short rest is compared with each member; a longer one pays for a
    // set that tests each unit at once.
    const size_t nAt = dwRest <= MuText::kShortSetText
                           ? MuText::FindInShortSetOrZero(pszBuffer + dwStart, dwRest, pszSet)
                           : MuText::FindInSetOrZero(pszBuffer + dwStart, dwRest, MuText::UnitSet(pszSet));
    return ReportForward(pszBuffer, dwStart + static_cast<DWORD>(nAt), pdwIndex);
}

int CMuString::Find(const unsigned short *pszText, DWORD *pdwIndex, DWORD dwStart) const {
    if (RejectSearch(pszBuffer, pdwIndex, dwStart, dwLength)) return 0;
    if (!pszText) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const MuText::SubstringFinder finder(pszText, MuText::Length(pszText));
    // Where the record rules out a zero before the length, nothing stops
    // the search short of it.
    const size_t nAt = recState.Bound() >= dwLength
                           ? finder.FindIn(pszBuffer + dwStart, dwLength - dwStart)
                           : finder.FindBeforeZero(pszBuffer + dwStart, dwLength - dwStart);
    if (nAt == MuText::npos) {
        // Not finding a text leaves the caller's last-error code alone.
        *pdwIndex = 0xFFFFFFFFu;
        return 0;
    }
    *pdwIndex = dwStart + static_cast<DWORD>(nAt);
    MuStoreLastError(ERROR_SUCCESS);
    return 1;
}

int CMuString::ReverseFind(unsigned short wChar, DWORD *pdwIndex) const {
    if (RejectSearch(pszBuffer, pdwIndex, 0, dwLength)) return 0;
    return ReportBackward(MuText::FindLastUnit(pszBuffer, dwLength, wChar), pdwIndex);
}

int CMuString::ReverseFindOneOf(const unsigned short *pszSet, DWORD *pdwIndex) const {
    if (RejectSearch(pszBuffer, pdwIndex, 0, dwLength)) return 0;
    const MuText::UnitSet set(pszSet);
    return ReportBackward(MuText::FindLastInSet(pszBuffer, dwLength, set), pdwIndex);
}

DWORD CMuString::GetNbOccurrences(unsigned short wChar) const {
    if (!pszBuffer) {
        SetLastError(ERROR_OUTOFMEMORY);
        return 0;
    }
    return static_cast<DWORD>(MuText::CountUnit(pszBuffer, dwLength, wChar));
}

DWORD CMuString::GetNbOccurrences(const unsigned short *pszText) const {
    if (!pszText || !*pszText) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (!pszBuffer) {
        SetLastError(ERROR_OUTOFMEMORY);
        return 0;
    }
    const size_t cText = MuText::Length(pszText);
    const size_t cHay = recState.Bound() >= dwLength ? dwLength : MuText::FirstZero(pszBuffer, dwLength);
    const MuText::SubstringFinder finder(pszText, cText);
    return static_cast<DWORD>(finder.CountIn(pszBuffer, cHay));
}
