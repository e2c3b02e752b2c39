// The members that the headers define inline, for speed in the caller's
// code, stay in the library's export table: a program that calls them
// out of line still finds them here.
#include "CMuString.h"
#include "CMuStringLessNoCase.h"

namespace {

__attribute__((used)) const unsigned short *(CMuString::*const kText)() const = &CMuString::operator const
                                                                                unsigned short *;
__attribute__((used)) DWORD (CMuString::*const kLength)() const = &CMuString::GetLength;
__attribute__((used)) CMuString &(CMuString::*const kAppendUnit)(unsigned short) = &CMuString::operator+=;
__attribute__((used))
CMuString &(CMuString::*const kAppendText)(const unsigned short *) = &CMuString::operator+=;
__attribute__((used)) bool (CMuStringLessNoCase::*const kLessNoCase)(
    const CMuString &, const CMuString &) const = &CMuStringLessNoCase::operator();

}  // namespace
