// Path edits carried out by the shell's path functions in the object's
// buffer. Before a call that can lengthen the text the buffer is grown to
// MAX_PATH units or to the longest result the function can give, so that
// nothing is written past it; afterwards the length is recounted up to the
// first zero unit.
#include <string.h>

#include "CMuPathString.h"
#include "Invariants.h"
#include "MuPlatform.h"
#include "StringState.h"
#include "TextScan.h"

using MuPlatform::kMaxPath;

namespace {

DWORD AtLeastMaxPath(DWORD dwWanted) { return dwWanted > kMaxPath ? dwWanted : kMaxPath; }

}  // namespace

// a b => "a b" (the shell quotes only a text with a space); 1 whatever the
// shell answered, and the last-error code the shell left.
int CMuPathString::QuoteSpaces() {
    const MuString::Checked check(*this);
    if (dwLength >= MuString::kMaxCapacity - 3 || !Grow(dwLength + 3)) {
        SetLastError(ERROR_OUTOFMEMORY);
        return 0;
    }
    MuPlatform::PathQuoteSpacesW(pszBuffer);
    dwLength = static_cast<DWORD>(MuText::Length(pszBuffer));
    return 1;
}

void CMuPathString::UnquoteSpaces() {
    const MuString::Checked check(*this);
    if (!pszBuffer) {
        SetLastError(ERROR_OUTOFMEMORY);
        return;
    }
    MuPlatform::PathUnquoteSpacesW(pszBuffer);
    dwLength = static_cast<DWORD>(MuText::Length(pszBuffer));
}

// The canonical form is written from a copy of the text into the buffer; a
// call that fails leaves the path as it was (the shell may have written a
// partial or empty text). The shell's result is returned unchanged.
int CMuPathString::Canonicalize() {
    const MuString::Checked check(*this);
    if (!EnsureBuffer()) {
        SetLastError(ERROR_OUTOFMEMORY);
        return 0;
    }
    const size_t cText = MuText::Length(pszBuffer);
    unsigned short *pszSource =
        static_cast<unsigned short *>(MuPlatform::HeapAllocate((cText + 1) * sizeof(unsigned short)));
    // The canonical form is at most one unit longer than the text (C: => C:\).
    if (!pszSource || cText >= MuString::kMaxCapacity - 2 ||
        !Grow(AtLeastMaxPath(static_cast<DWORD>(cText) + 2))) {
        MuPlatform::HeapRelease(pszSource);
        SetLastError(ERROR_OUTOFMEMORY);
        return 0;
    }
    memcpy(pszSource, pszBuffer, (cText + 1) * sizeof(unsigned short));
    const int nResult = MuPlatform::PathCanonicalizeW(pszBuffer, pszSource);
    if (!nResult) memcpy(pszBuffer, pszSource, (cText + 1) * sizeof(unsigned short));
    dwLength = static_cast<DWORD>(MuText::Length(pszBuffer));
    // Releasing the copy must not disturb the shell's last-error code.
    const DWORD dwError = GetLastError();
    MuPlatform::HeapRelease(pszSource);
    SetLastError(dwError);
    return nResult;
}

// The compacted form can be longer than a short path (C:\f => ...\f), by
// up to three units.
int CMuPathString::CompactPath(HDC hDC, unsigned int uWidth) {
    const MuString::Checked check(*this);
    if (dwLength >= MuString::kMaxCapacity - 4 || !Grow(AtLeastMaxPath(dwLength + 4))) {
        SetLastError(ERROR_OUTOFMEMORY);
        return 0;
    }
    MuPlatform::PathCompactPathW(hDC, pszBuffer, uWidth);
    dwLength = static_cast<DWORD>(MuText::Length(pszBuffer));
    SetLastError(ERROR_SUCCESS);
    return 1;
}

// At most uMaxChars - 1 units. The shell writes into a working buffer of
// MAX_PATH units, so a maximum above that is refused and the path stays;
// so does it when the shell fails. The result is never longer than the path.
int CMuPathString::CompactPathEx(unsigned int uMaxChars) {
    const MuString::Checked check(*this);
    if (!pszBuffer) {
        SetLastError(ERROR_OUTOFMEMORY);
        return 0;
    }
    if (uMaxChars <= kMaxPath) {
        unsigned short pszTemp[kMaxPath] = {};
        if (MuPlatform::PathCompactPathExW(pszTemp, pszBuffer, uMaxChars, 0)) {
            const size_t cTemp = MuText::FirstZero(pszTemp, kMaxPath);
            if (cTemp < dwCapacity) {
                memcpy(pszBuffer, pszTemp, cTemp * sizeof(unsigned short));
                pszBuffer[cTemp] = 0;
                dwLength = static_cast<DWORD>(cTemp);
            }
        }
    }
    SetLastError(ERROR_SUCCESS);
    return 1;
}

void CMuPathString::MakeShortPath() {
    const MuString::Checked check(*this);
    if (!Grow(AtLeastMaxPath(dwLength + 1))) {
        SetLastError(ERROR_OUTOFMEMORY);
        return;
    }
    MuPlatform::PathGetShortPath(pszBuffer);
    dwLength = static_cast<DWORD>(MuText::Length(pszBuffer));
}

void CMuPathString::StripPath() {
    const MuString::Checked check(*this);
    if (!pszBuffer) {
        SetLastError(ERROR_OUTOFMEMORY);
        return;
    }
    MuPlatform::PathStripPathW(pszBuffer);
    dwLength = static_cast<DWORD>(MuText::Length(pszBuffer));
}

void CMuPathString::StripToRoot() {
    const MuString::Checked check(*this);
    if (!pszBuffer) {
        SetLastError(ERROR_OUTOFMEMORY);
        return;
    }
    MuPlatform::PathStripToRootW(pszBuffer);
    dwLength = static_cast<DWORD>(MuText::Length(pszBuffer));
}
