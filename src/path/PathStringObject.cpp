// The path string object: construction and assignment, all forwarded to
// CMuString (the class adds no data).
#include "CMuPathString.h"
#include "Invariants.h"

CMuPathString::CMuPathString() : CMuString() {}

CMuPathString::CMuPathString(const CMuPathString &strOther) : CMuString(strOther) {}

CMuPathString::CMuPathString(const CMuString &strOther) : CMuString(strOther) {}

CMuPathString::CMuPathString(const unsigned short *pszText) : CMuString(pszText) {}

CMuPathString::CMuPathString(const char *pszNarrowText) : CMuString(pszNarrowText) {}

CMuPathString::~CMuPathString() {}

CMuPathString &CMuPathString::operator=(const CMuPathString &strOther) {
    const MuString::Checked check(*this);
    CMuString::operator=(strOther);
    return *this;
}
