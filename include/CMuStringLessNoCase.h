// CMuStringLessNoCase: strict weak ordering of CMuString values that ignores
// the case of A-Z only, for std::map, std::set and std::sort.
#ifndef CMU_STRING_LESS_NO_CASE_H
#define CMU_STRING_LESS_NO_CASE_H

#include "CMuString.h"

struct MUSTRING_API CMuStringLessNoCase {
    // true when strLeft.CompareNoCase(strRight) < 0; last-error untouched.
    bool operator()(const CMuString &strLeft, const CMuString &strRight) const;
    // Stateless: copies nothing.
    CMuStringLessNoCase &operator=(const CMuStringLessNoCase &other);
};

#endif  // CMU_STRING_LESS_NO_CASE_H
