// Trimming white space, one character or a set of characters from either
// end, in place. Both walks cover the stored length, so a zero stored inside
// the text is looked at like any other unit. Nothing here allocates.
//   TrimLeft()  on u"  \t abc  " => u"abc  "
//   TrimRight() on u"  \t abc  " => u"  \t abc"
#include <string.h>

#include "CMuString.h"
#include "TextScan.h"
#include "platform/MuPlatform.h"

namespace {

// Tab to carriage return, space and no-break space, but not next line (133);
// from 256 up, what the system's character typing classes as space, except
// 65535, the end-of-file mark of the wide classification.
bool IsWhiteSpace(unsigned short wUnit) {
    if (wUnit < 256) return (wUnit >= 9 && wUnit <= 13) || wUnit == 32 || wUnit == 160;
    return wUnit != 0xFFFF && MuPlatform::IsSpaceUnit(wUnit);
}

// Removes the leading units that match, with one move of the rest and its
// terminator; returns the new length.
template <class Match>
DWORD CutLeading(unsigned short *pszBuffer, DWORD dwLength, Match matches) {
    DWORD dwCut = 0;
    while (dwCut < dwLength && matches(pszBuffer[dwCut])) ++dwCut;
    if (dwCut == 0) return dwLength;
    memmove(pszBuffer, pszBuffer + dwCut, (size_t(dwLength - dwCut) + 1) * sizeof(unsigned short));
    return dwLength - dwCut;
}

// Removes the trailing units that match by moving the terminator; returns
// the new length.
template <class Match>
DWORD CutTrailing(unsigned short *pszBuffer, DWORD dwLength, Match matches) {
    DWORD dwKeep = dwLength;
    while (dwKeep > 0 && matches(pszBuffer[dwKeep - 1])) --dwKeep;
    if (dwKeep != dwLength) pszBuffer[dwKeep] = 0;
    return dwKeep;
}

}  // namespace

// An object without a buffer has length 0, so no form below touches it.

void CMuString::TrimLeft() { dwLength = CutLeading(pszBuffer, dwLength, IsWhiteSpace); }

void CMuString::TrimRight() { dwLength = CutTrailing(pszBuffer, dwLength, IsWhiteSpace); }

void CMuString::TrimLeft(unsigned short wChar) {
    dwLength = CutLeading(pszBuffer, dwLength, [wChar](unsigned short wUnit) { return wUnit == wChar; });
}

void CMuString::TrimRight(unsigned short wChar) {
    dwLength = CutTrailing(pszBuffer, dwLength, [wChar](unsigned short wUnit) { return wUnit == wChar; });
}

// The set forms report last-error 0 whenever the text was not empty, even
// when nothing matched; an empty text leaves the caller's code alone.
void CMuString::TrimLeft(const unsigned short *pszSet) {
    if (dwLength == 0) return;
    const MuText::UnitSet set(pszSet);
    dwLength = CutLeading(pszBuffer, dwLength, [&set](unsigned short wUnit) { return set.Contains(wUnit); });
    SetLastError(ERROR_SUCCESS);
}

void CMuString::TrimRight(const unsigned short *pszSet) {
    if (dwLength == 0) return;
    const MuText::UnitSet set(pszSet);
    dwLength = CutTrailing(pszBuffer, dwLength, [&set](unsigned short wUnit) { return set.Contains(wUnit); });
    SetLastError(ERROR_SUCCESS);
}
