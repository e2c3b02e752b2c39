// The system path string object: construction and assignment, forwarded to
// CMuPathString (the class adds no data).
#include "CMuSysPathString.h"
#include "Invariants.h"

CMuSysPathString::CMuSysPathString() : CMuPathString() {}

CMuSysPathString::CMuSysPathString(const CMuSysPathString &strOther) : CMuPathString(strOther) {}

CMuSysPathString::~CMuSysPathString() {}

CMuSysPathString &CMuSysPathString::operator=(const CMuSysPathString &strOther) {
    const MuString::Checked check(*this);
    CMuPathString::operator=(strOther);
    return *this;
}
