// Exact and A-Z case-insensitive comparison, the relational operators and
// CMuStringLessNoCase. A null argument orders after the object (-1, 87).
#include "CMuString.h"
#include "CMuStringLessNoCase.h"
#include "StringState.h"
#include "TextScan.h"

namespace {

// An object without a buffer compares as the empty text, but says so.
// Either way the text holds a zero at its length, which bounds the scan.
const unsigned short *ComparedText(const unsigned short *pszBuffer) {
    if (!pszBuffer) SetLastError(ERROR_OUTOFMEMORY);
    return MuString::TextOf(pszBuffer);
}

}  // namespace

int CMuString::Compare(const unsigned short *pszText) const {
    if (!pszText) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return -1;
    }
    return MuText::Compare(ComparedText(pszBuffer), dwLength, pszText);
}

int CMuString::CompareNoCase(const unsigned short *pszText) const {
    if (!pszText) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return -1;
    }
    return MuText::CompareNoCase(ComparedText(pszBuffer), dwLength, pszText);
}

bool CMuString::operator<(const unsigned short *pszText) const { return Compare(pszText) < 0; }
bool CMuString::operator<=(const unsigned short *pszText) const { return Compare(pszText) <= 0; }
bool CMuString::operator>(const unsigned short *pszText) const { return Compare(pszText) > 0; }
bool CMuString::operator>=(const unsigned short *pszText) const { return Compare(pszText) >= 0; }
bool CMuString::operator==(const unsigned short *pszText) const { return Compare(pszText) == 0; }
bool CMuString::operator!=(const unsigned short *pszText) const { return Compare(pszText) != 0; }

CMuStringLessNoCase &CMuStringLessNoCase::operator=(const CMuStringLessNoCase &) { return *this; }
