/// @file
/// CMuStringStd.h: the string classes with the standard library's strings,
/// views and streams, and UTF-8 in and out.
///
/// The other headers name no standard string or stream type, so that a
/// program that includes only them needs none; this one names them and lets
/// the classes take and give them:
///
///     #include <CMuStringStd.h>
///     std::u16string u16 = u"report";
///     CMuString str(u16);                      // and str = u16, str += u16
///     std::u16string_view view(str);           // the units below the length
///     if (str == u16) std::cout << str << '\n'; // report, in UTF-8
///     std::string utf8 = MuStringToUtf8(str);  // whatever the ANSI code page
///     CMuString strName = MuStringFromUtf8("\xC3\xA9t\xC3\xA9");  // été
///
/// Where wchar_t has 16 bits (Windows), `std::wstring` and `std::wstring_view`
/// go in as `std::u16string` does, and `std::wcout << str` prints the units.
/// The functions here may throw `std::bad_alloc` where a standard string
/// cannot grow; they set no last-error code, except where a member of the
/// classes that they call sets one, as its comment says.
#ifndef CMU_STRING_STD_H
#define CMU_STRING_STD_H

#include <ostream>
#include <string>
#include <string_view>

#include "CMuString.h"

/// @cond MU_STD_TRAITS
namespace MuStringDetail {

// The strings and views that the classes take as text, the view they
// convert to and the streams they print to (CMuString.h asks these).
template <typename Traits, typename Allocator>
struct IsStdText<std::basic_string<char16_t, Traits, Allocator>> : std::true_type {};
template <typename Traits>
struct IsStdText<std::basic_string_view<char16_t, Traits>> : std::true_type {};
// 16-bit text only where wchar_t has 16 bits: elsewhere a static_assert
// says so at the use.
template <typename Traits, typename Allocator>
struct IsStdText<std::basic_string<wchar_t, Traits, Allocator>> : std::true_type {};
template <typename Traits>
struct IsStdText<std::basic_string_view<wchar_t, Traits>> : std::true_type {};
template <>
struct IsTextView<std::u16string_view> : std::true_type {};
template <typename Stream>
struct PrintsWithStd<Stream, typename std::enable_if<std::is_base_of<std::ostream, Stream>::value ||
                                                     (sizeof(wchar_t) == 2 &&
                                                      std::is_base_of<std::wostream, Stream>::value)>::type>
    : std::true_type {};

// -1, 0 or 1, as CMuString::Compare() orders: units compared unsigned, each
// text read up to its first zero (or the end of the standard one).
template <typename T>
inline int CompareText(const CMuString &str, const T &text) {
    const unsigned short *pszLeft = MuStringDetail::Text(str);
    const size_t cRight = TextLength(text.data(), text.size());
    for (size_t i = 0;; ++i) {
        const unsigned uLeft = pszLeft[i];
        const unsigned uRight = i < cRight ? static_cast<unsigned short>(text.data()[i]) : 0u;
        if (uLeft != uRight) return uLeft < uRight ? -1 : 1;
        if (!uLeft) return 0;
    }
}
template <typename T>
using IfStdComparison = typename std::enable_if<IsStdText<T>::value, int>::type;

// UTF-8 of 16-bit units: a surrogate pair as one character, a lone
// surrogate as U+FFFD, as Windows' conversion writes them.
inline std::string EncodeUtf8(const unsigned short *pUnits, size_t cUnits) {
    std::string strOut;
    strOut.reserve(cUnits);
    for (size_t i = 0; i < cUnits; ++i) {
        unsigned long ulChar = pUnits[i];
        if (ulChar >= 0xD800 && ulChar <= 0xDFFF) {
            const bool bPair =
                ulChar < 0xDC00 && i + 1 < cUnits && pUnits[i + 1] >= 0xDC00 && pUnits[i + 1] <= 0xDFFF;
            ulChar = bPair ? 0x10000 + ((ulChar - 0xD800) << 10) + (pUnits[++i] - 0xDC00u) : 0xFFFD;
        }
        if (ulChar < 0x80) {
            strOut += static_cast<char>(ulChar);
        } else if (ulChar < 0x800) {
            strOut += static_cast<char>(0xC0 | (ulChar >> 6));
            strOut += static_cast<char>(0x80 | (ulChar & 0x3F));
        } else if (ulChar < 0x10000) {
            strOut += static_cast<char>(0xE0 | (ulChar >> 12));
            strOut += static_cast<char>(0x80 | ((ulChar >> 6) & 0x3F));
            strOut += static_cast<char>(0x80 | (ulChar & 0x3F));
        } else {
            strOut += static_cast<char>(0xF0 | (ulChar >> 18));
            strOut += static_cast<char>(0x80 | ((ulChar >> 12) & 0x3F));
            strOut += static_cast<char>(0x80 | ((ulChar >> 6) & 0x3F));
            strOut += static_cast<char>(0x80 | (ulChar & 0x3F));
        }
    }
    return strOut;
}

// 16-bit units of UTF-8, up to the first zero byte: each maximal ill-formed
// part (a byte that starts no character, or a start that its bytes do not
// complete) reads as one U+FFFD, as Windows' conversion reads them.
inline std::u16string DecodeUtf8(std::string_view utf8) {
    std::u16string strOut;
    strOut.reserve(utf8.size());
    const size_t cBytes = utf8.size();
    size_t i = 0;
    while (i < cBytes && utf8[i]) {
        const unsigned char bLead = static_cast<unsigned char>(utf8[i]);
        if (bLead < 0x80) {
            strOut += static_cast<char16_t>(bLead);
            ++i;
            continue;
        }
        // The length of the character, and the range of its second byte,
        // which rules out overlong forms, surrogates and values past
        // U+10FFFF.
        size_t cLength = 0;
        unsigned char bLow = 0x80, bHigh = 0xBF;
        if (bLead >= 0xC2 && bLead <= 0xDF) {
            cLength = 2;
        } else if (bLead >= 0xE0 && bLead <= 0xEF) {
            cLength = 3;
            if (bLead == 0xE0) bLow = 0xA0;
            if (bLead == 0xED) bHigh = 0x9F;
        } else if (bLead >= 0xF0 && bLead <= 0xF4) {
            cLength = 4;
            if (bLead == 0xF0) bLow = 0x90;
            if (bLead == 0xF4) bHigh = 0x8F;
        }
        unsigned long ulChar = bLead & (0x7Fu >> cLength);
        size_t cRead = 1;
        while (cLength && cRead < cLength && i + cRead < cBytes) {
            const unsigned char bNext = static_cast<unsigned char>(utf8[i + cRead]);
            if (bNext < bLow || bNext > bHigh) break;
            ulChar = (ulChar << 6) | (bNext & 0x3Fu);
            bLow = 0x80;
            bHigh = 0xBF;
            ++cRead;
        }
        i += cRead;
        if (!cLength || cRead < cLength) {
            strOut += u'\uFFFD';
        } else if (ulChar < 0x10000) {
            strOut += static_cast<char16_t>(ulChar);
        } else {
            strOut += static_cast<char16_t>(0xD800 + ((ulChar - 0x10000) >> 10));
            strOut += static_cast<char16_t>(0xDC00 + ((ulChar - 0x10000) & 0x3FF));
        }
    }
    return strOut;
}

}  // namespace MuStringDetail
/// @endcond

///@{
/// UTF-8, independent of the ANSI code page (`operator const char *` and
/// the narrow constructor use that page): a surrogate pair is one character
/// and a lone surrogate U+FFFD, as Windows' UTF-8 conversion writes them.
/// MuStringToUtf8(str) converts a string's text up to its first zero unit,
/// as the narrow conversion reads it; MuStringToUtf8(view) every unit of the
/// view. No last-error code.
inline std::string MuStringToUtf8(std::u16string_view text) {
    return MuStringDetail::EncodeUtf8(reinterpret_cast<const unsigned short *>(text.data()), text.size());
}
template <typename S, typename std::enable_if<std::is_base_of<CMuString, S>::value, int>::type = 0>
std::string MuStringToUtf8(const S &str) {
    const unsigned short *pszText = str;
    return MuStringDetail::EncodeUtf8(pszText, MuStringDetail::TextLength(pszText, str.GetLength()));
}
///@}
/// A string from UTF-8, up to the first zero byte or the end: each maximal
/// ill-formed part (a byte that starts no character, or a start that its
/// bytes do not complete) reads as one U+FFFD, as Windows' UTF-8 conversion
/// reads it: `MuStringFromUtf8("caf\xC3\xA9")` => `café`. Out of memory: the
/// string of a failed construction (no buffer). No last-error code.
inline CMuString MuStringFromUtf8(std::string_view utf8) {
    return CMuString(MuStringDetail::DecodeUtf8(utf8));
}

///@{
/// Prints the text up to its first zero unit: in UTF-8 to a `char` stream,
/// the stream's width, fill and adjustment applied to the bytes; as its units
/// to a `wchar_t` stream where wchar_t has 16 bits. For const and non-const
/// strings alike (without this header, a stream would print an address and
/// CMuString.h refuses it).
inline std::ostream &operator<<(std::ostream &stream, const CMuString &str) {
    return stream << MuStringToUtf8(str);
}
template <typename Stream,
          typename std::enable_if<std::is_base_of<std::wostream, Stream>::value && sizeof(wchar_t) == 2,
                                  int>::type = 0>
std::wostream &operator<<(Stream &stream, const CMuString &str) {
    const unsigned short *pszText = str;
    return stream << reinterpret_cast<const wchar_t *>(pszText);
}
///@}

///@{
/// Comparisons with a standard string or view, in either order: the order
/// of CMuString::Compare() (units compared unsigned, each text up to its
/// first zero, or the end of the standard one). No last-error code.
template <typename T, MuStringDetail::IfStdComparison<T> = 0>
bool operator==(const CMuString &strLeft, const T &right) {
    return MuStringDetail::CompareText(strLeft, right) == 0;
}
template <typename T, MuStringDetail::IfStdComparison<T> = 0>
bool operator!=(const CMuString &strLeft, const T &right) {
    return MuStringDetail::CompareText(strLeft, right) != 0;
}
template <typename T, MuStringDetail::IfStdComparison<T> = 0>
bool operator<(const CMuString &strLeft, const T &right) {
    return MuStringDetail::CompareText(strLeft, right) < 0;
}
template <typename T, MuStringDetail::IfStdComparison<T> = 0>
bool operator<=(const CMuString &strLeft, const T &right) {
    return MuStringDetail::CompareText(strLeft, right) <= 0;
}
template <typename T, MuStringDetail::IfStdComparison<T> = 0>
bool operator>(const CMuString &strLeft, const T &right) {
    return MuStringDetail::CompareText(strLeft, right) > 0;
}
template <typename T, MuStringDetail::IfStdComparison<T> = 0>
bool operator>=(const CMuString &strLeft, const T &right) {
    return MuStringDetail::CompareText(strLeft, right) >= 0;
}
template <typename T, MuStringDetail::IfStdComparison<T> = 0>
bool operator==(const T &left, const CMuString &strRight) {
    return MuStringDetail::CompareText(strRight, left) == 0;
}
template <typename T, MuStringDetail::IfStdComparison<T> = 0>
bool operator!=(const T &left, const CMuString &strRight) {
    return MuStringDetail::CompareText(strRight, left) != 0;
}
template <typename T, MuStringDetail::IfStdComparison<T> = 0>
bool operator<(const T &left, const CMuString &strRight) {
    return MuStringDetail::CompareText(strRight, left) > 0;
}
template <typename T, MuStringDetail::IfStdComparison<T> = 0>
bool operator<=(const T &left, const CMuString &strRight) {
    return MuStringDetail::CompareText(strRight, left) >= 0;
}
template <typename T, MuStringDetail::IfStdComparison<T> = 0>
bool operator>(const T &left, const CMuString &strRight) {
    return MuStringDetail::CompareText(strRight, left) < 0;
}
template <typename T, MuStringDetail::IfStdComparison<T> = 0>
bool operator>=(const T &left, const CMuString &strRight) {
    return MuStringDetail::CompareText(strRight, left) <= 0;
}
///@}

#endif  // CMU_STRING_STD_H
