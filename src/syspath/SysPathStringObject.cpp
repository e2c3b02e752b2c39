// The system path string object: construction and assignment, forwarded to
// CMuPathString (the class adds no data).
#include "CMuSysPathString.h"

CMuSysPathString::CMuSysPathString() : CMuPathString() {}

CMuSysPathString::CMuSysPathString(const CMuSysPathString &strOther) : CMuPathString(strOther) {}

CMuSysPathString::~CMuSysPathString() {}

CMuSysPathString &CMuSysPathString::operator=(const CMuSysPathString &strOther) {
    CMuPathString::operator=(strOther);
    return *this;
}
