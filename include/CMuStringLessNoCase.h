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

inline bool CMuStringLessNoCase::operator()(const CMuString &strLeft, const CMuString &strRight) const {
    // Sorting and searching compare mostly texts that differ in their
    // first units: those are compared here, without a call.
    const unsigned short *pszLeft = strLeft;
    const unsigned short *pszRight = strRight;
    for (int i = 0; i < 4; ++i) {
        unsigned uLeft = pszLeft[i], uRight = pszRight[i];
        if (uLeft - 'A' < 26u) uLeft += 32;
        if (uRight - 'A' < 26u) uRight += 32;
        if (uLeft != uRight) return uLeft < uRight;
        if (!uLeft) return false;
    }
    return strLeft.CompareNoCase(strRight) < 0;
}

/// The hash and the equality that agree with CMuStringLessNoCase, for
/// unordered containers that ignore the case of A-Z:
/// `std::unordered_map<CMuString, int, CMuStringHashNoCase, CMuStringEqualNoCase>`.
/// Strings that neither orders before the other are equal and hash alike.
/// Header only. The hash sets no last-error code; the equality sets what
/// CMuString::CompareNoCase() sets (14 for a string without a buffer, which
/// both read as the empty text).
struct CMuStringHashNoCase {
    /// The hash of @p str's text, A-Z counted as a-z.
    size_t operator()(const CMuString &str) const noexcept { return MuStringDetail::HashText(str, true); }
};
/// The equality that goes with CMuStringHashNoCase: equal when
/// CMuString::CompareNoCase() finds no difference.
struct CMuStringEqualNoCase {
    /// true when `strLeft.CompareNoCase(strRight) == 0`.
    bool operator()(const CMuString &strLeft, const CMuString &strRight) const {
        return strLeft.CompareNoCase(strRight) == 0;
    }
};

#endif  // CMU_STRING_LESS_NO_CASE_H
