// Trimming white space, one character or a set of characters from either
// end, in place. Both walks cover the stored length, so a zero stored inside
// the text is looked at like any other unit. Nothing here allocates.
//   TrimLeft()  on u"  \t abc  " => u"abc  "
//   TrimRight() on u"  \t abc  " => u"  \t abc"
#include <string.h>

#include "CMuString.h"
#include "Invariants.h"
#include "MuPlatform.h"
#include "TextScan.h"

namespace {

// Tab to carriage return, space and no-break space, but not next line (133);
// from 256 up, what the system's character typing classes as space, except
// 65535, the end-of-file mark of the wide classification.
bool IsWhiteSpace(unsigned short wUnit) {
    if (wUnit < 256) return (wUnit >= 9 && wUnit <= 13) || wUnit == 32 || wUnit == 160;
    return wUnit != 0xFFFF && MuPlatform::IsSpaceUnit(wUnit);
}

// Cuts the first cCut units with one move of the rest and its terminator;
// returns the new length. A zero inside the text moves with it.
DWORD CutLeading(unsigned short *pszBuffer, DWORD dwLength, size_t cCut, MuStringDetail::StringRecord &rec) {
    if (cCut == 0) return dwLength;
    memmove(pszBuffer, pszBuffer + cCut, (size_t(dwLength) - cCut + 1) * sizeof(unsigned short));
    rec.MovedBack(static_cast<DWORD>(cCut));
    return dwLength - static_cast<DWORD>(cCut);
}

// Keeps the first cKeep units by moving the terminator; returns the new
// length.
DWORD CutTrailing(unsigned short *pszBuffer, DWORD dwLength, size_t cKeep) {
    if (cKeep != dwLength) pszBuffer[cKeep] = 0;
    return static_cast<DWORD>(cKeep);
}

// The runs of white space: the units below 256 are scanned in bulk, and each
// unit from 256 up that stops the scan is asked about on its own.
size_t LeadingWhiteSpace(const unsigned short *pszText, size_t cUnits) {
    size_t i = 0;
    for (;;) {
        i += MuText::SkipAsciiSpace(pszText + i, cUnits - i);
        if (i == cUnits || !IsWhiteSpace(pszText[i])) return i;
        ++i;
    }
}

size_t TextBeforeTrailingWhiteSpace(const unsigned short *pszText, size_t cUnits) {
    size_t i = cUnits;
    for (;;) {
        i = MuText::SkipAsciiSpaceBack(pszText, i);
        if (i == 0 || !IsWhiteSpace(pszText[i - 1])) return i;
        --i;
    }
}

}  // namespace

// An object without a buffer has length 0, so no form below touches it.

void CMuString::TrimLeft() {
    const MuString::Checked check(*this);
    dwLength = CutLeading(pszBuffer, dwLength, LeadingWhiteSpace(pszBuffer, dwLength), recState);
}

void CMuString::TrimRight() {
    const MuString::Checked check(*this);
    dwLength = CutTrailing(pszBuffer, dwLength, TextBeforeTrailingWhiteSpace(pszBuffer, dwLength));
}

void CMuString::TrimLeft(unsigned short wChar) {
    const MuString::Checked check(*this);
    dwLength = CutLeading(pszBuffer, dwLength, MuText::SkipUnit(pszBuffer, dwLength, wChar), recState);
}

void CMuString::TrimRight(unsigned short wChar) {
    const MuString::Checked check(*this);
    dwLength = CutTrailing(pszBuffer, dwLength, MuText::SkipUnitBack(pszBuffer, dwLength, wChar));
}

// The set forms report last-error 0 whenever the text was not empty, even
// when nothing matched; an empty text leaves the caller's code alone.
void CMuString::TrimLeft(const unsigned short *pszSet) {
    const MuString::Checked check(*this);
    if (dwLength == 0) return;
    const MuText::UnitSet set(pszSet);
    dwLength = CutLeading(pszBuffer, dwLength, MuText::SkipSet(pszBuffer, dwLength, set), recState);
    SetLastError(ERROR_SUCCESS);
}

void CMuString::TrimRight(const unsigned short *pszSet) {
    const MuString::Checked check(*this);
    if (dwLength == 0) return;
    const MuText::UnitSet set(pszSet);
    dwLength = CutTrailing(pszBuffer, dwLength, MuText::SkipSetBack(pszBuffer, dwLength, set));
    SetLastError(ERROR_SUCCESS);
}
