#include "DerivedPath.h"

int CTranscriptPath::Fill(unsigned short wUnit, DWORD cUnits) {
    if (!Grow(cUnits + 1)) return 0;
    for (DWORD i = 0; i < cUnits; ++i) pszBuffer[i] = wUnit;
    pszBuffer[cUnits] = 0;
    dwLength = cUnits;
    // A zero unit written as text: the next append must look for it.
    TextChangedFrom(0);
    return 1;
}

int CTranscriptPath::Rebuild(const unsigned short *pszText) {
    DWORD cText = 0;
    while (pszText[cText]) ++cText;
    // The text may lie in the buffer that moves out: it stays alive in old
    // until the copy below is done.
    CMuString old(static_cast<CMuString &&>(*this));
    if (!Alloc(cText + 1)) return 0;
    for (DWORD i = 0; i < cText; ++i) pszBuffer[i] = pszText[i];
    pszBuffer[cText] = 0;
    dwLength = cText;
    TextChangedFrom(0);
    return 1;
}

int CTranscriptPath::WriteUnit(DWORD dwIndex, unsigned short wUnit) {
    if (dwIndex >= dwLength) return 0;
    if (!EnsureBuffer()) return 0;
    pszBuffer[dwIndex] = wUnit;
    TextChangedFrom(dwIndex);
    return 1;
}

DWORD CTranscriptPath::CapacityOf(const CMuString &str) {
    // A pointer to the member, formed in this class as the protected rule
    // allows, reaches the field of any CMuString.
    const DWORD CMuString::*pCapacity = &CTranscriptPath::dwCapacity;
    return str.*pCapacity;
}
