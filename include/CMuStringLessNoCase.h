/// @file
/// CMuStringLessNoCase: orders CMuString values ignoring the case of A-Z.
#ifndef CMU_STRING_LESS_NO_CASE_H
#define CMU_STRING_LESS_NO_CASE_H

#include "CMuString.h"

/// Strict weak ordering of CMuString values that ignores the case of A-Z
/// only, for `std::map`, `std::set` and `std::sort`:
/// `std::map<CMuString, int, CMuStringLessNoCase>`.
struct MUSTRING_API CMuStringLessNoCase {
    /// true when `strLeft.CompareNoCase(strRight) < 0`; last-error untouched.
    bool operator()(const CMuString &strLeft, const CMuString &strRight) const;
    /// Stateless: copies nothing and returns this object.
    CMuStringLessNoCase &operator=(const CMuStringLessNoCase &other);
};

#endif  // CMU_STRING_LESS_NO_CASE_H
