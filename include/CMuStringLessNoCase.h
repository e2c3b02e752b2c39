/// @file
/// CMuStringLessNoCase: orders CMuString values ignoring the case of A-Z.
#ifndef CMU_STRING_LESS_NO_CASE_H
#define CMU_STRING_LESS_NO_CASE_H

#include "CMuString.h"

/// Strict weak ordering of CMuString values that ignores the case of A-Z
/// only, for `std::map`, `std::set` and `std::sort`:
///
///     std::map<CMuString, int, CMuStringLessNoCase> counts;  // Alpha and ALPHA: one key
///     ++counts[CMuString(u"Alpha")];
///     std::sort(names.begin(), names.end(), CMuStringLessNoCase());
///
/// A lookup with a literal makes a string of it first; CMuTextLessNoCase,
/// the same ordering made transparent, makes none.
struct MUSTRING_API CMuStringLessNoCase {
    ///@{
    /// Stateless: nothing to build or copy. Declared, since the assignment
    /// below is the library's own: a copy made without a declared copy
    /// constructor would be deprecated.
    CMuStringLessNoCase() = default;
    CMuStringLessNoCase(const CMuStringLessNoCase &) = default;
    ///@}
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

namespace MuStringDetail {
/// CMuString::CompareNoCase() over two texts, null as the empty text: the
/// difference of the first unequal units, A-Z folded to a-z.
inline int CompareNoCase(const unsigned short *pszLeft, const unsigned short *pszRight) noexcept {
    if (!pszLeft) pszLeft = MuStringDetail::Text(u"");
    if (!pszRight) pszRight = MuStringDetail::Text(u"");
    for (;; ++pszLeft, ++pszRight) {
        int nLeft = *pszLeft, nRight = *pszRight;
        if (nLeft - 'A' >= 0 && nLeft - 'A' < 26) nLeft += 32;
        if (nRight - 'A' >= 0 && nRight - 'A' < 26) nRight += 32;
        if (nLeft != nRight || !nLeft) return nLeft - nRight;
    }
}
}  // namespace MuStringDetail

/// The ordering of CMuStringLessNoCase for strings and plain texts alike
/// (`u"..."`, text pointers; null reads as the empty text), transparent:
/// `std::map<CMuString, int, CMuTextLessNoCase>` finds `map.find(u"alpha")`
/// without making a string, so a lookup with a literal allocates nothing.
/// Header only; sets no last-error code.
struct CMuTextLessNoCase {
    /// Lets the ordered containers look up any text without a conversion.
    typedef void is_transparent;
    /// true when @p left orders before @p right, ignoring the case of A-Z.
    template <typename L, typename R, MuStringDetail::IfTextArgument<L> = 0,
              MuStringDetail::IfTextArgument<R> = 0>
    bool operator()(const L &left, const R &right) const {
        return MuStringDetail::CompareNoCase(MuStringDetail::Text(left), MuStringDetail::Text(right)) < 0;
    }
};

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
