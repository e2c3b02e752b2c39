/// @file
/// CMuString: a growable, zero-terminated string of 16-bit code units.
#ifndef CMU_STRING_H
#define CMU_STRING_H

#include <stdarg.h>
#include <stddef.h>
#include <string.h>

#include <functional>
#include <type_traits>

#include "MuPlatformTypes.h"

///@{
/// What lets a compiler that knows it report a misuse at the caller's line.
/// MU_LIFETIMEBOUND: the pointer that a conversion returns lives no longer
/// than the object, so that `const char *p = CMuString(u"tmp");` draws a
/// warning (clang). MU_REFUSED_IF: a call that its condition refuses is an
/// error at the call with the message (clang); elsewhere a static_assert in
/// the template refuses it, below the caller's line.
#if defined(__has_cpp_attribute)
#if __has_cpp_attribute(clang::lifetimebound)
#define MU_LIFETIMEBOUND [[clang::lifetimebound]]
#endif
#endif
#ifndef MU_LIFETIMEBOUND
#define MU_LIFETIMEBOUND
#endif
#if defined(__has_attribute)
#if __has_attribute(diagnose_if)
#define MU_REFUSED_IF(condition, message) __attribute__((diagnose_if(condition, message, "error")))
#define MU_REFUSES_AT_CALL true
// The attribute is no misuse of the caller's: its notice stays here.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wgcc-compat"
#endif
#endif
#ifndef MU_REFUSED_IF
#define MU_REFUSED_IF(condition, message)
#define MU_REFUSES_AT_CALL false
#endif
///@}

///@{
/// The messages of the refusals: each names the fix.
#define MU_FORMAT_REFUSAL                                                                                 \
    "Format takes numbers, characters, pointers and strings (CMuString and its kin pass as their text): " \
    "pass a standard string as s.c_str() (narrow text with %hs), other objects as a number or a text"
#define MU_NARROW_REFUSAL                                                                                  \
    "a CMuString compares with 16-bit text: write u\"...\", not \"...\" (which would compare addresses); " \
    "CMuString(\"...\") converts text of the ANSI code page"
#define MU_PRINT_REFUSAL                                                                            \
    "to print a CMuString, #include <CMuStringStd.h>: it writes the text to char streams in UTF-8 " \
    "(without it the stream would print an address)"
///@}

class CMuString;

namespace MuStringDetail {

/// The text pointers that plain literals give, which every member taking
/// 16-bit text also accepts: `u"..."` everywhere, `L"..."` where wchar_t
/// has 16 bits (Windows, or -fshort-wchar), and `nullptr`. The members
/// that take them are templates, so that they never compete with the
/// exported members for an `unsigned short` pointer, a character or 0.
template <typename T>
struct IsLiteralText : std::false_type {};
template <>
struct IsLiteralText<const char16_t *> : std::true_type {};
template <>
struct IsLiteralText<char16_t *> : std::true_type {};
template <>
struct IsLiteralText<const wchar_t *> : std::true_type {};
template <>
struct IsLiteralText<wchar_t *> : std::true_type {};
template <>
struct IsLiteralText<std::nullptr_t> : std::true_type {};

/// Any text argument: a literal's, or what converts to a text pointer (a
/// string, through its text).
template <typename T>
struct IsText : std::integral_constant<bool, IsLiteralText<T>::value ||
                                                 std::is_convertible<T, const unsigned short *>::value> {};

/// A hash of a text up to its first zero unit, four units a step; with
/// @p bFoldCase, A-Z count as a-z (and nothing else folds), as
/// CMuString::CompareNoCase() compares.
inline size_t HashText(const unsigned short *pszText, bool bFoldCase) noexcept {
    unsigned long long ullHash = 0x9E3779B97F4A7C15ull;
    for (;;) {
        unsigned long long ullUnits = 0;
        int i = 0;
        for (; i < 4; ++i) {
            unsigned uUnit = pszText[i];
            if (!uUnit) break;
            if (bFoldCase && uUnit - 'A' < 26u) uUnit += 32;
            ullUnits |= static_cast<unsigned long long>(uUnit) << (16 * i);
        }
        ullHash = (ullHash ^ ullUnits) * 0xFF51AFD7ED558CCDull;
        ullHash ^= ullHash >> 32;
        if (i < 4) return static_cast<size_t>(ullHash ^ (ullHash >> 29));
        pszText += 4;
    }
}

/// The capacity that doubling from @p dwFrom (a capacity: 4, 8, 16, ...)
/// gives for @p dwWanted units, or 0 when none does: a request above 2^31
/// units, the largest capacity of the rule.
inline DWORD CapacityFor(DWORD dwFrom, DWORD dwWanted) {
    if (dwWanted > 0x80000000u || !dwFrom) return 0;
    unsigned long long ullCapacity = dwFrom;
    while (ullCapacity < dwWanted) ullCapacity *= 2;
    return static_cast<DWORD>(ullCapacity);
}

/// One text argument that a literal gives.
template <typename T>
using IfLiteral = typename std::enable_if<IsLiteralText<T>::value, int>::type;
/// Two text arguments (taken by reference), at least one a literal's.
template <typename A, typename B, typename DA = typename std::decay<A>::type,
          typename DB = typename std::decay<B>::type>
using IfLiterals = typename std::enable_if<IsText<DA>::value && IsText<DB>::value &&
                                               (IsLiteralText<DA>::value || IsLiteralText<DB>::value),
                                           int>::type;

///@{
/// A text argument as the exported members take it: a literal's pointer
/// (IsLiteralText) or a text pointer already. An `L"..."` compiles only where wchar_t has 16 bits, so
/// that a 32-bit wide literal fails at its use rather than reading garbage.
inline const unsigned short *Text(const unsigned short *pszText) { return pszText; }
inline const unsigned short *Text(const char16_t *pszText) {
    return reinterpret_cast<const unsigned short *>(pszText);
}
inline const unsigned short *Text(std::nullptr_t) { return nullptr; }
template <typename Wide, typename = typename std::enable_if<std::is_same<Wide, wchar_t>::value>::type>
inline const unsigned short *Text(const Wide *pszText) {
    static_assert(
        sizeof(Wide) == 2,
        "CMuString takes 16-bit text, and wchar_t has 32 bits here: write u\"...\" instead of L\"...\"");
    return reinterpret_cast<const unsigned short *>(pszText);
}
///@}

/// Text(), for a string object: its text.
inline const unsigned short *Text(const CMuString &str);

/// A string object: CMuString or a class derived from it.
template <typename T>
struct IsStringObject : std::is_base_of<CMuString, T> {};

/// The plain literals that may stand left of a string in a comparison
/// (`u"x" == str`), and those that may stand left of `+` (not `nullptr`).
template <typename T, typename D = typename std::decay<T>::type>
using IfLiteralLeft = typename std::enable_if<IsLiteralText<D>::value, int>::type;
template <typename T, typename D = typename std::decay<T>::type>
using IfLiteralJoin =
    typename std::enable_if<IsLiteralText<D>::value && !std::is_same<D, std::nullptr_t>::value, int>::type;

/// Narrow text (`"x"`, a `char` pointer), which a comparison with a string
/// would compare as an address.
template <typename T, typename D = typename std::decay<T>::type>
struct IsNarrowText
    : std::integral_constant<bool, std::is_same<D, const char *>::value || std::is_same<D, char *>::value> {};
/// A comparison of a string with narrow text, in either order.
template <typename L, typename R>
using IfNarrowComparison = typename std::enable_if<(IsNarrowText<L>::value && IsStringObject<R>::value) ||
                                                       (IsStringObject<L>::value && IsNarrowText<R>::value),
                                                   int>::type;

///@{
/// The arguments of Format() and its kin: a string object passes as its
/// text; any other object (a class or a union) is refused, since printf-style
/// arguments cannot carry it. Numbers, characters, pointers and arrays
/// (which decay to pointers) pass as they are.
template <typename T>
struct IsRefusedArgument
    : std::integral_constant<bool, (std::is_class<T>::value || std::is_union<T>::value) &&
                                       !IsStringObject<T>::value> {};
template <typename... A>
struct RefusesArguments : std::integral_constant<bool, (IsRefusedArgument<A>::value || ...)> {};
/// The call goes through the template that converts the arguments: its
/// format is not a 16-bit text pointer (a literal, a string), or an
/// argument is an object. A call whose format is a text pointer and whose
/// arguments are all plain values goes to the exported member itself.
template <typename F, typename... A>
using IfFormatForwarded = typename std::enable_if<
    IsText<typename std::decay<F>::type>::value &&
        ((!std::is_same<typename std::decay<F>::type, const unsigned short *>::value &&
          !std::is_same<typename std::decay<F>::type, unsigned short *>::value) ||
         (std::is_class<A>::value || ...) || (std::is_union<A>::value || ...)),
    int>::type;
template <typename T,
          typename std::enable_if<!std::is_class<T>::value && !std::is_union<T>::value, int>::type = 0>
inline const T &FormatArgument(const T &value) {
    return value;
}
template <typename T, typename std::enable_if<IsStringObject<T>::value, int>::type = 0>
inline const unsigned short *FormatArgument(const T &str) {
    return MuStringDetail::Text(str);
}
template <typename T, typename std::enable_if<IsRefusedArgument<T>::value, int>::type = 0>
inline int FormatArgument(const T &) {
    return 0;
}
///@}

/// A text argument of the members that forward (a literal, a text pointer,
/// a string), and that argument as the exported member takes it: a string
/// as itself, any other as its text pointer.
template <typename T>
using IfTextArgument = typename std::enable_if<IsText<typename std::decay<T>::type>::value, int>::type;
template <typename T, typename std::enable_if<IsStringObject<T>::value, int>::type = 0>
inline const CMuString &TextOrString(const T &str) {
    return str;
}
template <typename T, typename std::enable_if<!IsStringObject<T>::value, int>::type = 0>
inline const unsigned short *TextOrString(const T &text) {
    return MuStringDetail::Text(text);
}

/// Always true, for a refusal that must wait for its template's arguments.
template <typename T>
struct Refused : std::true_type {};

///@{
/// Index types beyond DWORD (`unsigned int` or `unsigned long`, whichever
/// DWORD is not, `size_t`, `long`, `long long`): IfOtherIndex for the index
/// pointers of the searches, IfWideIndex for `operator[]`. Types narrower
/// than int promote to int and need neither.
template <typename T>
using IfOtherIndex =
    typename std::enable_if<std::is_integral<T>::value && std::is_unsigned<T>::value &&
                                sizeof(T) >= sizeof(DWORD) && !std::is_same<T, DWORD>::value &&
                                !std::is_same<T, bool>::value,
                            int>::type;
template <typename T>
using IfWideIndex =
    typename std::enable_if<std::is_integral<T>::value && sizeof(T) >= sizeof(int) &&
                                !std::is_same<T, int>::value && !std::is_same<T, DWORD>::value &&
                                !std::is_same<T, bool>::value,
                            int>::type;
/// An index as a DWORD: a value beyond 32 bits, or a negative one, as
/// 0xFFFFFFFF, which lies past every length.
template <typename T>
inline DWORD ToIndex(T nIndex) {
    if constexpr (std::is_signed<T>::value) {
        if (nIndex < 0) return 0xFFFFFFFFu;
    }
    const unsigned long long ullIndex = static_cast<unsigned long long>(nIndex);
    return ullIndex > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<DWORD>(ullIndex);
}
///@}

///@{
/// The standard library's text types, which `<CMuStringStd.h>` names by
/// specializing these: IsStdText for the strings and views that a string
/// takes as text (16-bit units), IsTextView for the view it converts to,
/// PrintsWithStd for the streams it prints to. Elsewhere a string takes
/// none of them and refuses to be printed.
template <typename T>
struct IsStdText : std::false_type {};
template <typename T>
struct IsTextView : std::false_type {};
template <typename Stream, typename = void>
struct PrintsWithStd : std::false_type {};
template <typename T>
using IfStdText = typename std::enable_if<IsStdText<T>::value, int>::type;
template <typename T>
using IfTextView = typename std::enable_if<IsTextView<T>::value, int>::type;
///@}

/// A stream of the standard library's kind (it names its character and
/// traits types), which would print a string as an address.
template <typename Stream, typename = void>
struct IsStream : std::false_type {};
template <typename Stream>
struct IsStream<Stream, std::void_t<typename Stream::char_type, typename Stream::traits_type>>
    : std::true_type {};
template <typename Stream>
using IfStreamWithoutPrinting =
    typename std::enable_if<IsStream<Stream>::value && !PrintsWithStd<Stream>::value, int>::type;

/// The pointer that Win32's `W` functions take, where wchar_t has 16 bits.
template <typename T>
using IfWidePointer =
    typename std::enable_if<std::is_same<T, const wchar_t *>::value && sizeof(wchar_t) == 2, int>::type;

/// The units of a standard string or view up to its first zero, at most
/// @p cUnits: the text it holds, as a string reads text.
template <typename Unit>
inline size_t TextLength(const Unit *pUnits, size_t cUnits) {
    static_assert(sizeof(Unit) == 2,
                  "CMuString takes 16-bit text, and wchar_t has 32 bits here: use std::u16string instead of "
                  "std::wstring");
    size_t i = 0;
    while (i < cUnits && pUnits[i]) ++i;
    return i;
}

/// What a string records beyond its four fields.
///
/// Where its first zero unit can be, so that `+=` finds the end of the text
/// without reading it. Units of the text below #dwZeroFree hold no zero (a
/// bound past the length claims the whole text), except those from
/// #dwRefLow to #dwRefHigh: a reference that the writable `operator[]`
/// handed out since the buffer last moved may store one there (no such
/// reference when #dwRefLow > #dwRefHigh). A bound, not a fact: the append
/// reads from the lowest unit that may hold a zero and records what it
/// found.
///
/// And, for an object without a buffer, whether a move left it so
/// (#bMovedFrom: it takes a buffer when text is written into it) or its
/// construction ran out of memory (it never takes one: its text was lost).
struct StringRecord {
    /// Units below it hold no zero, except those that references reach.
    DWORD dwZeroFree;
    /// The lowest unit a writable reference reached since the buffer moved.
    DWORD dwRefLow;
    /// The highest unit a writable reference reached since the buffer moved.
    DWORD dwRefHigh;
    /// Without a buffer: true after a move, false after running out of memory.
    bool bMovedFrom;

    /// Units from @p dwIndex on may now hold a zero.
    void ChangedFrom(DWORD dwIndex) {
        if (dwZeroFree > dwIndex) dwZeroFree = dwIndex;
    }
    /// A writable reference to unit @p dwIndex left the object.
    void HandedOut(DWORD dwIndex) {
        if (dwRefLow > dwIndex) dwRefLow = dwIndex;
        if (dwRefHigh < dwIndex) dwRefHigh = dwIndex;
    }
    /// The text moved @p dwBy units towards its start, with any zero that a
    /// reference stored in it.
    void MovedBack(DWORD dwBy) {
        const DWORD dwBound = Bound();
        dwZeroFree = dwBound > dwBy ? dwBound - dwBy : 0;
    }
    /// The bound with the units that references reach: below it, no unit
    /// holds a zero.
    DWORD Bound() const { return dwRefLow <= dwRefHigh && dwRefLow < dwZeroFree ? dwRefLow : dwZeroFree; }
    /// The buffer moved: the references handed out no longer reach it, but
    /// what they stored stays.
    void BufferMoved() {
        dwZeroFree = Bound();
        dwRefLow = 0xFFFFFFFFu;
        dwRefHigh = 0;
    }
};

}  // namespace MuStringDetail

namespace MuString {
// The library's own edit step and debug checks, which keep the record.
struct Edit;
struct Invariants;
}  // namespace MuString

/// A growable, zero-terminated string of 16-bit code units (UTF-16, one unit
/// a character: no surrogate or normalisation logic).
///
/// Results and failures follow one convention: an operation returns its
/// result and, where noted, sets the calling thread's last-error code
/// (GetLastError()); an operation whose comment names no code leaves it as
/// it was. Nothing throws, except `operator const char *` when the heap is
/// exhausted. A failed operation leaves the object as it was, unless its
/// comment says otherwise.
///
/// Common failures:
/// - 14 (`ERROR_OUTOFMEMORY`): the buffer cannot grow, or a request beyond
///   2^31 code units. An object whose construction ran out of memory holds
///   no buffer: it reads as the empty text, and every operation on it, or
///   with it as an argument, fails with 14 (its text was lost). A string
///   moved from holds no buffer either and reads as the empty text; an
///   operation that writes text into it (assigning, appending, formatting,
///   inserting, loading, the path edits that lengthen, the system queries)
///   first takes a buffer, as growing does, and then works as on any empty
///   string; until then, the others report 14 as above.
/// - 87 (`ERROR_INVALID_PARAMETER`): a null pointer where one is needed.
///
/// Every member that takes 16-bit text (`const unsigned short *`) also takes
/// a plain literal, with the same results: `u"..."` everywhere, `L"..."`
/// where wchar_t has 16 bits (Windows, or -fshort-wchar), and `nullptr`.
/// The searches and tokenizing also take an index of any unsigned type of
/// 32 bits or more (`unsigned long`, `size_t`), and `operator[]` any integer,
/// so that the same lines compile on every platform.
///
/// A text argument may point anywhere into this string's own buffer (`s +=
/// s`, `s.Insert(s + 2, 0)`, `s.AppendFormat(u"%s", s)`): it is read as it
/// was at the call, also when growing moves the buffer. Lengths, indexes and
/// counts are code units, in 32-bit unsigned arithmetic.
///
///     CMuString str(u"report.txt");
///     DWORD dwDot = 0;
///     if (str.ReverseFind(u'.', &dwDot)) str = str.Left(dwDot);   // report
///     str += u"-2026";                                            // report-2026
///     str.Format(u"%s: %d files", str, 12);                       // report-2026: 12 files
class MUSTRING_API CMuString {
public:
    /// Empty string, capacity 4. Sets no last-error code. If the heap is
    /// exhausted the object holds no buffer; every later operation on it
    /// then fails with last-error 14.
    CMuString();
    /// Copy of the other string's text and length; the capacity fits the
    /// length, and the narrow text is not copied. A copy of an object
    /// without buffer has none either. Sets no last-error code.
    CMuString(const CMuString &strOther);
    /// Copy of zero-terminated text; null gives the empty string. Out of
    /// memory: no buffer, as the default constructor. Sets no last-error code.
    CMuString(const unsigned short *pszText);
    /// Narrow text in the ANSI code page (`CP_ACP`), converted; null gives
    /// the empty string, text that does not convert an empty one. Out of
    /// memory: no buffer. Sets no last-error code.
    CMuString(const char *pszNarrowText);
    /// Releases the buffer and the narrow text. Not virtual.
    ~CMuString();

    ///@{
    /// Moves: the text, length and last-error code of a copy, without
    /// copying: the other's buffer is taken over with its capacity, so they
    /// never allocate. The other is then an empty string that works like
    /// any other: without a buffer after a construction (it takes one when
    /// text is written into it), or holding this object's old buffer after
    /// an assignment. A string moved from moves and copies as the empty
    /// text. An object whose construction ran out of memory moves as it
    /// copies: the result has no buffer (construction) or stays as it was
    /// with last-error 14 (assignment), and an object without a buffer that
    /// is assigned to keeps failing. Nothing throws; the constructor sets no
    /// last-error code, the assignment 0 or 14 as the copying assignment.
    CMuString(CMuString &&strOther) noexcept;
    CMuString &operator=(CMuString &&strOther) noexcept;
    /// Exchanges the two strings' buffers, texts, capacities and narrow
    /// texts. Never fails; no last-error code.
    void swap(CMuString &strOther) noexcept {
        Exchange(pszBuffer, strOther.pszBuffer);
        Exchange(dwCapacity, strOther.dwCapacity);
        Exchange(dwLength, strOther.dwLength);
        Exchange(pszNarrow, strOther.pszNarrow);
        Exchange(recState, strOther.recState);
    }
    ///@}

    ///@{
    /// Assignment: last-error 0, or 14 with the object unchanged when the
    /// buffer cannot grow. A null text empties the string (last-error 0).
    /// Assigning a string to itself changes nothing. The buffer never shrinks.
    CMuString &operator=(const CMuString &strOther);
    CMuString &operator=(const unsigned short *pszText);
    CMuString &operator=(unsigned short wChar);
    ///@}

    /// The zero-terminated text, never null (an object without buffer
    /// gives an empty text). Valid until the buffer grows or the object is
    /// destroyed. Sets no last-error code.
    operator const unsigned short *() const MU_LIFETIMEBOUND;
    /// The text converted to the ANSI code page (`CP_ACP`, characters the
    /// page lacks as its default character `?`), zero-terminated and kept in
    /// the object until the next conversion or its destruction; a text that
    /// does not convert gives an empty one. The one operation that can
    /// throw: `std::bad_alloc` when the heap is exhausted (the object then
    /// has no narrow text; its text is unchanged). Sets no last-error code.
    operator const char *() MU_LIFETIMEBOUND;

    /// Loads string @p nID from the string table of the process's
    /// executable (not of the library). 1 on success, last-error untouched.
    /// 0 with the object unchanged when there is none: last-error 1168 (no
    /// such string in its block, or an empty one), 1814 (no such block),
    /// 1812 or 1813 (the program has no string tables), or 14 (no room).
    int LoadStringW(int nID);

    ///@{
    /// Formatted output in the wide printf language of the Universal C
    /// runtime: `%s` and `%c` are 16-bit text, `%S`, `%hs` and `%C` narrow;
    /// `%ld` reads 32 bits; halves round to even. Format() and FormatV()
    /// replace the text, AppendFormat() and AppendFormatV() append to it.
    /// 1 and last-error 0; 0 with the object unchanged and last-error 87
    /// (an invalid directive, `%n`, a null format, narrow text that does
    /// not convert) or 14 (no room, or an output of 2^31 units or more).
    int Format(const unsigned short *pszFormat, ...);
    int FormatV(const unsigned short *pszFormat, va_list listArguments);
    int AppendFormat(const unsigned short *pszFormat, ...);
    int AppendFormatV(const unsigned short *pszFormat, va_list listArguments);
    ///@}
    ///@{
    /// Format() and AppendFormat() with a string among the arguments, or
    /// with a format that is a literal or a string: each string (a CMuString
    /// or a class derived from it) passes as its text, so that
    /// `str.Format(u"hello %s", strName)` prints the name, also when the
    /// argument is this string itself; numbers, characters and pointers
    /// pass as they are. The results and codes of the members above. Any
    /// other object (a standard string, a structure) is refused at compile
    /// time, since printf-style arguments cannot carry it.
    template <typename F, typename... Arguments, MuStringDetail::IfFormatForwarded<F, Arguments...> = 0>
    int Format(const F &pszFormat, const Arguments &...arguments)
        MU_REFUSED_IF(MuStringDetail::RefusesArguments<Arguments...>::value, MU_FORMAT_REFUSAL) {
        static_assert(!MuStringDetail::RefusesArguments<Arguments...>::value || MU_REFUSES_AT_CALL,
                      MU_FORMAT_REFUSAL);
        return Format(MuStringDetail::Text(pszFormat), MuStringDetail::FormatArgument(arguments)...);
    }
    template <typename F, typename... Arguments, MuStringDetail::IfFormatForwarded<F, Arguments...> = 0>
    int AppendFormat(const F &pszFormat, const Arguments &...arguments)
        MU_REFUSED_IF(MuStringDetail::RefusesArguments<Arguments...>::value, MU_FORMAT_REFUSAL) {
        static_assert(!MuStringDetail::RefusesArguments<Arguments...>::value || MU_REFUSES_AT_CALL,
                      MU_FORMAT_REFUSAL);
        return AppendFormat(MuStringDetail::Text(pszFormat), MuStringDetail::FormatArgument(arguments)...);
    }
    ///@}

    /// The length in code units (the terminator's index). No last-error code.
    DWORD GetLength() const;
    /// 1 when the length is 0, else 0 (a zero stored inside the text does
    /// not count). No last-error code.
    int IsEmpty() const;
    /// Length 0; the buffer, its capacity and the narrow text are kept. No
    /// last-error code.
    void Empty();

    ///@{
    /// Unchecked element access: the index must not exceed the length for
    /// reading (the length reads the terminator), and be below it for
    /// writing; a write changes that unit only, never the length. No
    /// last-error code. GetAt() and SetAt() are the checked forms.
    unsigned short operator[](int nIndex) const;
    unsigned short &operator[](int nIndex);
    unsigned short operator[](DWORD dwIndex) const;
    unsigned short &operator[](DWORD dwIndex);
    ///@}

    ///@{
    /// Checked element access: last-error 0, or 1413 (`ERROR_INVALID_INDEX`)
    /// for an index not below the length: GetAt() then returns 0, SetAt()
    /// writes nothing and returns 0. SetAt() stores any unit, zero included,
    /// and returns 1.
    unsigned short GetAt(DWORD dwIndex) const;
    int SetAt(unsigned short wChar, DWORD dwIndex);
    ///@}

    ///@{
    /// Forward searches from @p dwStart (0 when not given) to the first zero
    /// code unit.
    /// - Find(char), FindOneOf(): found: 1, `*pdwIndex` = its position; not
    ///   found: 0, `*pdwIndex` = the stop position - 1 (length - 1 when no
    ///   zero is stored inside the text). Last-error 0. A null or empty set
    ///   finds nothing.
    /// - Find(text): found: 1, `*pdwIndex` = its position, last-error 0; not
    ///   found: 0, `*pdwIndex` = 0xFFFFFFFF, last-error untouched; null
    ///   text: 0 with 87, `*pdwIndex` not written.
    ///
    /// A null @p pdwIndex or a start beyond the length: 0 with last-error
    /// 87, nothing written.
    int Find(unsigned short wChar, DWORD *pdwIndex, DWORD dwStart = 0) const;
    int Find(const unsigned short *pszText, DWORD *pdwIndex, DWORD dwStart = 0) const;
    int FindOneOf(const unsigned short *pszSet, DWORD *pdwIndex, DWORD dwStart = 0) const;
    ///@}
    ///@{
    /// Backward searches over the whole length: found: 1 and the position
    /// of the last match; not found: 0 and `*pdwIndex` = 0. Last-error 0. A
    /// null @p pdwIndex: 0 with 87. A null or empty set finds nothing.
    int ReverseFind(unsigned short wChar, DWORD *pdwIndex) const;
    int ReverseFindOneOf(const unsigned short *pszSet, DWORD *pdwIndex) const;
    ///@}
    ///@{
    /// The number of occurrences, up to the first zero code unit. Text
    /// matches do not overlap (`aa` occurs twice in `aaaaa`). Last-error
    /// untouched; a null or empty text counts 0 with last-error 87.
    DWORD GetNbOccurrences(unsigned short wChar) const;
    DWORD GetNbOccurrences(const unsigned short *pszText) const;
    ///@}

    ///@{
    /// Tokenizing with a set of delimiter characters (null or empty: none,
    /// the whole text is one token). Tokens are the runs of non-delimiters;
    /// a leading delimiter first gives one empty token in ExtractToken()
    /// and the walk, never by number.
    /// - ExtractToken(): moves the first token out of this string, with the
    ///   delimiters behind it, into @p strToken. 1, or 0 when the string is
    ///   empty. Last-error 0.
    /// - GetToken(..., pdwPosition): the token at `*pdwPosition`, which
    ///   moves past it and its delimiters; 0 once the position is not below
    ///   the length. Last-error 0.
    /// - GetToken(..., dwTokenNumber): token n (1 = the first; 0 gives an
    ///   empty token); 0 with 87 on an empty string, with 1168 past the last
    ///   token.
    ///
    /// On failure the token, the position and the string are unchanged. A
    /// null position, or this string as its own token: 0 with 87; no room
    /// for the token: 0 with 14.
    int ExtractToken(const unsigned short *pszDelimiters, CMuString &strToken);
    int GetToken(const unsigned short *pszDelimiters, CMuString &strToken, DWORD *pdwPosition);
    int GetToken(const CMuString &strDelimiters, CMuString &strToken, DWORD *pdwPosition);
    int GetToken(const unsigned short *pszDelimiters, CMuString &strToken, DWORD dwTokenNumber);
    int GetToken(const CMuString &strDelimiters, CMuString &strToken, DWORD dwTokenNumber);
    ///@}

    ///@{
    /// Trimming in place, at the start (TrimLeft) or the end (TrimRight):
    /// white space (9-13, 32, 160 and the units from 256 up that Windows
    /// classes as space), one character, or a set of characters (null or
    /// empty: nothing goes). Never fails. Only the set forms set last-error:
    /// 0, unless the string was empty.
    void TrimLeft();
    void TrimLeft(unsigned short wChar);
    void TrimLeft(const unsigned short *pszSet);
    void TrimRight();
    void TrimRight(unsigned short wChar);
    void TrimRight(const unsigned short *pszSet);
    ///@}

    ///@{
    /// Substrings, as new strings; this one is unchanged. Left(n): the first
    /// n units; Right(n): the last n; Mid(start, n): n from start; Mid(start):
    /// from start to the end. A count beyond the text gives what there is;
    /// pieces end at a zero stored inside the text. A start beyond the
    /// length, or no room for the piece, gives an empty string.
    /// Last-error untouched.
    CMuString Left(DWORD dwCount) const;
    CMuString Right(DWORD dwCount) const;
    CMuString Mid(DWORD dwStart, DWORD dwCount) const;
    CMuString Mid(DWORD dwStart) const;
    ///@}

    ///@{
    /// Case conversion in place of A-Z / a-z only, whatever the language,
    /// up to the first zero unit. Never fails; no last-error code.
    void MakeLower();
    void MakeUpper();
    ///@}

    ///@{
    /// Insertion in front of @p dwPosition (the length appends): 1 and
    /// last-error 0; 0 with 87 for a null text or a position beyond the
    /// length, 0 with 14 when the buffer cannot grow; the string unchanged
    /// on failure.
    ///
    /// Replace(char): every occurrence up to the first zero unit; always 1,
    /// last-error 0. Replace(text): every occurrence from the left, without
    /// overlap; 1 when one was replaced, else 0 with last-error 0; 0 with 87
    /// for a null or empty old text (a null new text removes); 0 with 14
    /// when the buffer cannot grow, the earlier occurrences replaced and the
    /// length right.
    ///
    /// Both accept a text that lies inside this string, as every member does.
    int Insert(unsigned short wChar, DWORD dwPosition);
    int Insert(const unsigned short *pszText, DWORD dwPosition);
    int Replace(unsigned short wOld, unsigned short wNew);
    int Replace(const unsigned short *pszOld, const unsigned short *pszNew);
    ///@}

    ///@{
    /// Compare(): exact comparison, -1, 0 or 1 (code units compared
    /// unsigned, up to the first zero). CompareNoCase(): folding only A-Z,
    /// the difference of the first unequal folded code units. Last-error
    /// untouched; a null text gives -1 with last-error 87.
    int Compare(const unsigned short *pszText) const;
    int CompareNoCase(const unsigned short *pszText) const;
    ///@}
    ///@{
    /// Relational operators: Compare() against 0. A null text orders after
    /// every string (`<`, `<=` and `!=` are true) with last-error 87.
    bool operator<(const unsigned short *pszText) const;
    bool operator<=(const unsigned short *pszText) const;
    bool operator>(const unsigned short *pszText) const;
    bool operator>=(const unsigned short *pszText) const;
    bool operator==(const unsigned short *pszText) const;
    bool operator!=(const unsigned short *pszText) const;
    ///@}

    ///@{
    /// Appends: last-error 0, or 14 with the object unchanged. A null text
    /// is ignored and leaves the last-error code as it was.
    CMuString &operator+=(const unsigned short *pszText);
    CMuString &operator+=(unsigned short wChar);
    /// Another string's text, as read up to its first zero unit: the same
    /// as appending its text pointer, without measuring it again.
    CMuString &operator+=(const CMuString &strText);
    ///@}
    ///@{
    /// A new string: this text followed by the argument; this one is
    /// unchanged. Last-error 0, or 14 when there is no room (the result then
    /// lacks the argument, or is empty); a null text gives a copy and sets
    /// none, unless there is no room for the copy (14, empty). The text may
    /// lie inside this string.
    CMuString operator+(const unsigned short *pszText) const;
    CMuString operator+(unsigned short wChar) const;
    ///@}

    /// @cond MU_LITERAL_FORMS
    // The members above that take 16-bit text, for u"...", L"..." (where
    // wchar_t has 16 bits) and nullptr: the same calls, with the same
    // results (the class comment says so; the reference leaves them out).
    template <typename T, MuStringDetail::IfLiteral<T> = 0>
    CMuString(T pszText) : CMuString(MuStringDetail::Text(pszText)) {}
    template <typename T, MuStringDetail::IfLiteral<T> = 0>
    CMuString &operator=(T pszText) {
        return *this = MuStringDetail::Text(pszText);
    }
    template <typename T, MuStringDetail::IfLiteral<T> = 0>
    int FormatV(T pszFormat, va_list listArguments) {
        return FormatV(MuStringDetail::Text(pszFormat), listArguments);
    }
    template <typename T, MuStringDetail::IfLiteral<T> = 0>
    int AppendFormatV(T pszFormat, va_list listArguments) {
        return AppendFormatV(MuStringDetail::Text(pszFormat), listArguments);
    }
    template <typename T, MuStringDetail::IfLiteral<T> = 0>
    int Find(T pszText, DWORD *pdwIndex, DWORD dwStart = 0) const {
        return Find(MuStringDetail::Text(pszText), pdwIndex, dwStart);
    }
    template <typename T, MuStringDetail::IfLiteral<T> = 0>
    int FindOneOf(T pszSet, DWORD *pdwIndex, DWORD dwStart = 0) const {
        return FindOneOf(MuStringDetail::Text(pszSet), pdwIndex, dwStart);
    }
    template <typename T, MuStringDetail::IfLiteral<T> = 0>
    int ReverseFindOneOf(T pszSet, DWORD *pdwIndex) const {
        return ReverseFindOneOf(MuStringDetail::Text(pszSet), pdwIndex);
    }
    template <typename T, MuStringDetail::IfLiteral<T> = 0>
    DWORD GetNbOccurrences(T pszText) const {
        return GetNbOccurrences(MuStringDetail::Text(pszText));
    }
    template <typename T, MuStringDetail::IfLiteral<T> = 0>
    int ExtractToken(T pszDelimiters, CMuString &strToken) {
        return ExtractToken(MuStringDetail::Text(pszDelimiters), strToken);
    }
    template <typename T, MuStringDetail::IfLiteral<T> = 0>
    int GetToken(T pszDelimiters, CMuString &strToken, DWORD *pdwPosition) {
        return GetToken(MuStringDetail::Text(pszDelimiters), strToken, pdwPosition);
    }
    template <typename T, MuStringDetail::IfLiteral<T> = 0>
    int GetToken(T pszDelimiters, CMuString &strToken, DWORD dwTokenNumber) {
        return GetToken(MuStringDetail::Text(pszDelimiters), strToken, dwTokenNumber);
    }
    template <typename T, MuStringDetail::IfLiteral<T> = 0>
    void TrimLeft(T pszSet) {
        TrimLeft(MuStringDetail::Text(pszSet));
    }
    template <typename T, MuStringDetail::IfLiteral<T> = 0>
    void TrimRight(T pszSet) {
        TrimRight(MuStringDetail::Text(pszSet));
    }
    template <typename T, MuStringDetail::IfLiteral<T> = 0>
    int Insert(T pszText, DWORD dwPosition) {
        return Insert(MuStringDetail::Text(pszText), dwPosition);
    }
    template <typename A, typename B, MuStringDetail::IfLiterals<A, B> = 0>
    int Replace(const A &pszOld, const B &pszNew) {
        return Replace(MuStringDetail::Text(pszOld), MuStringDetail::Text(pszNew));
    }
    template <typename T, MuStringDetail::IfLiteral<T> = 0>
    int Compare(T pszText) const {
        return Compare(MuStringDetail::Text(pszText));
    }
    template <typename T, MuStringDetail::IfLiteral<T> = 0>
    int CompareNoCase(T pszText) const {
        return CompareNoCase(MuStringDetail::Text(pszText));
    }
    template <typename T, MuStringDetail::IfLiteral<T> = 0>
    bool operator<(T pszText) const {
        return *this < MuStringDetail::Text(pszText);
    }
    template <typename T, MuStringDetail::IfLiteral<T> = 0>
    bool operator<=(T pszText) const {
        return *this <= MuStringDetail::Text(pszText);
    }
    template <typename T, MuStringDetail::IfLiteral<T> = 0>
    bool operator>(T pszText) const {
        return *this > MuStringDetail::Text(pszText);
    }
    template <typename T, MuStringDetail::IfLiteral<T> = 0>
    bool operator>=(T pszText) const {
        return *this >= MuStringDetail::Text(pszText);
    }
    template <typename T, MuStringDetail::IfLiteral<T> = 0>
    bool operator==(T pszText) const {
        return *this == MuStringDetail::Text(pszText);
    }
    template <typename T, MuStringDetail::IfLiteral<T> = 0>
    bool operator!=(T pszText) const {
        return *this != MuStringDetail::Text(pszText);
    }
    template <typename T, MuStringDetail::IfLiteral<T> = 0>
    CMuString &operator+=(T pszText) {
        return *this += MuStringDetail::Text(pszText);
    }
    template <typename T, MuStringDetail::IfLiteral<T> = 0>
    CMuString operator+(T pszText) const {
        return *this + MuStringDetail::Text(pszText);
    }
    /// @endcond

    ///@{
    /// Standard names, for generic code and range-for (`for (unsigned short
    /// wChar : str)`): data() is the text (never null, as the conversion to
    /// a text pointer gives it), size() its length (GetLength()), empty()
    /// whether that is 0; begin() and end() run over the units below the
    /// length, read-only. No last-error code. (Templates only so that they
    /// add nothing to the library's export table.)
    template <int = 0>
    const unsigned short *data() const {
        return MuStringDetail::Text(*this);
    }
    template <int = 0>
    size_t size() const {
        return dwLength;
    }
    template <int = 0>
    bool empty() const {
        return dwLength == 0;
    }
    template <int = 0>
    const unsigned short *begin() const {
        return MuStringDetail::Text(*this);
    }
    template <int = 0>
    const unsigned short *end() const {
        return MuStringDetail::Text(*this) + dwLength;
    }
    ///@}

    ///@{
    /// A standard string or view of 16-bit units, once `<CMuStringStd.h>` is
    /// included: `std::u16string`, `std::u16string_view` and, where wchar_t
    /// has 16 bits, `std::wstring` and `std::wstring_view`. It is read as a
    /// text: its units up to its first zero or its end. The constructor gives
    /// what the one from a text pointer gives (out of memory: no buffer; no
    /// last-error code), the assignment what assigning that text gives and
    /// `+=` what appending it gives (last-error 0, or 14 with the object
    /// unchanged). A view of this string's own text is read as it was.
    template <typename T, MuStringDetail::IfStdText<T> = 0>
    CMuString(const T &text) : pszBuffer(nullptr), dwCapacity(0), dwLength(0), pszNarrow(nullptr) {
        const size_t cText = MuStringDetail::TextLength(text.data(), text.size());
        if (cText >= 0x80000000u || !Alloc(static_cast<DWORD>(cText) + 1)) return;
        PutText(text.data(), cText);
    }
    template <typename T, MuStringDetail::IfStdText<T> = 0>
    CMuString &operator=(const T &text) {
        const size_t cText = MuStringDetail::TextLength(text.data(), text.size());
        // A view of this string's own text is shorter than the capacity, so
        // it never makes the buffer move; the forward copy reads each unit
        // before it writes there.
        if (cText >= 0x80000000u || (dwCapacity <= cText && !Grow(static_cast<DWORD>(cText) + 1))) {
            MuStoreLastError(ERROR_OUTOFMEMORY);
            return *this;
        }
        PutText(text.data(), cText);
        MuStoreLastError(ERROR_SUCCESS);
        return *this;
    }
    template <typename T, MuStringDetail::IfStdText<T> = 0>
    CMuString &operator+=(const T &text) {
        const size_t cText = MuStringDetail::TextLength(text.data(), text.size());
        const unsigned short *pszText =
            cText ? reinterpret_cast<const unsigned short *>(text.data()) : MuStringDetail::Text(u"");
        // A view of this string's own text is read as it was, as any text
        // argument is.
        if (cText >= 0x80000000u) {
            MuStoreLastError(ERROR_OUTOFMEMORY);
            return *this;
        }
        return AppendText(pszText, static_cast<DWORD>(cText));
    }
    ///@}

    ///@{
    /// Conversions for other interfaces, read-only and valid as long as the
    /// text pointer is: a view of the units below the length, once
    /// `<CMuStringStd.h>` is included (`std::u16string_view v(str)`, and so
    /// `std::u16string s(str)`); and, where wchar_t has 16 bits (Windows),
    /// the `const wchar_t *` that Win32's `W` functions take:
    /// `SetWindowTextW(hWnd, str)`. No last-error code.
    template <typename View, MuStringDetail::IfTextView<View> = 0>
    operator View() const MU_LIFETIMEBOUND {
        return View(reinterpret_cast<const typename View::value_type *>(MuStringDetail::Text(*this)),
                    dwLength);
    }
    template <typename Pointer, MuStringDetail::IfWidePointer<Pointer> = 0>
    operator Pointer() const MU_LIFETIMEBOUND {
        return reinterpret_cast<const wchar_t *>(MuStringDetail::Text(*this));
    }
    ///@}

    /// @cond MU_INDEX_FORMS
    // The searches, tokenizing and element access with an index of another
    // type than DWORD (unsigned int where DWORD is unsigned long, unsigned
    // long and size_t where it is unsigned int), so that the same lines
    // compile on every platform. The DWORD member runs; its index goes into
    // the caller's exactly when the DWORD member writes one (widened: a text
    // not found is 4294967295 in a 64-bit index too). A position read is
    // taken as a DWORD, a value beyond 32 bits as 0xFFFFFFFF, past every
    // length.
    template <typename Index, MuStringDetail::IfWideIndex<Index> = 0>
    unsigned short operator[](Index nIndex) const {
        return (*this)[MuStringDetail::ToIndex(nIndex)];
    }
    template <typename Index, MuStringDetail::IfWideIndex<Index> = 0>
    unsigned short &operator[](Index nIndex) {
        return (*this)[MuStringDetail::ToIndex(nIndex)];
    }
    template <typename Index, MuStringDetail::IfOtherIndex<Index> = 0>
    int Find(unsigned short wChar, Index *pIndex, DWORD dwStart = 0) const {
        DWORD dwIndex = 0;
        const int bFound = Find(wChar, pIndex ? &dwIndex : nullptr, dwStart);
        StoreIndex(pIndex, dwIndex, bFound || (pszBuffer && dwStart <= dwLength));
        return bFound;
    }
    template <typename T, typename Index, MuStringDetail::IfTextArgument<T> = 0,
              MuStringDetail::IfOtherIndex<Index> = 0>
    int Find(const T &text, Index *pIndex, DWORD dwStart = 0) const {
        const unsigned short *pszText = MuStringDetail::Text(text);
        DWORD dwIndex = 0;
        const int bFound = Find(pszText, pIndex ? &dwIndex : nullptr, dwStart);
        StoreIndex(pIndex, dwIndex, bFound || (pszText && pszBuffer && dwStart <= dwLength));
        return bFound;
    }
    template <typename T, typename Index, MuStringDetail::IfTextArgument<T> = 0,
              MuStringDetail::IfOtherIndex<Index> = 0>
    int FindOneOf(const T &set, Index *pIndex, DWORD dwStart = 0) const {
        DWORD dwIndex = 0;
        const int bFound = FindOneOf(MuStringDetail::Text(set), pIndex ? &dwIndex : nullptr, dwStart);
        StoreIndex(pIndex, dwIndex, bFound || (pszBuffer && dwStart <= dwLength));
        return bFound;
    }
    template <typename Index, MuStringDetail::IfOtherIndex<Index> = 0>
    int ReverseFind(unsigned short wChar, Index *pIndex) const {
        DWORD dwIndex = 0;
        const int bFound = ReverseFind(wChar, pIndex ? &dwIndex : nullptr);
        StoreIndex(pIndex, dwIndex, pszBuffer != nullptr);
        return bFound;
    }
    template <typename T, typename Index, MuStringDetail::IfTextArgument<T> = 0,
              MuStringDetail::IfOtherIndex<Index> = 0>
    int ReverseFindOneOf(const T &set, Index *pIndex) const {
        DWORD dwIndex = 0;
        const int bFound = ReverseFindOneOf(MuStringDetail::Text(set), pIndex ? &dwIndex : nullptr);
        StoreIndex(pIndex, dwIndex, pszBuffer != nullptr);
        return bFound;
    }
    template <typename T, typename Index, MuStringDetail::IfTextArgument<T> = 0,
              MuStringDetail::IfOtherIndex<Index> = 0>
    int GetToken(const T &delimiters, CMuString &strToken, Index *pPosition) {
        const DWORD dwGiven = pPosition ? MuStringDetail::ToIndex(*pPosition) : 0;
        DWORD dwPosition = dwGiven;
        const int bGot =
            GetToken(MuStringDetail::TextOrString(delimiters), strToken, pPosition ? &dwPosition : nullptr);
        // A position that did not move stays as the caller wrote it.
        if (pPosition && dwPosition != dwGiven) *pPosition = dwPosition;
        return bGot;
    }
    /// @endcond

protected:
    /// First buffer for a constructor: capacity 4, doubled until it holds
    /// @p dwWanted code units. 0 when the heap is exhausted or the request
    /// exceeds 2^31 units (no buffer then). Sets no last-error code.
    int Alloc(DWORD dwWanted);
    /// Room for @p dwWanted code units, terminator included, by doubling the
    /// capacity. Returns 1 at once when it already fits; 0 (heap exhausted,
    /// or more than 2^31 units) leaves the buffer, text and capacity as they
    /// were. The buffer may move. A string moved from gets its first buffer
    /// here, as Alloc() gives it; an object whose construction ran out of
    /// memory gets none (0). Sets no last-error code: the caller sets 14.
    int Grow(DWORD dwWanted);
    /// For an operation about to write into the buffer: a string moved from
    /// takes a buffer (capacity 4, empty text), as Grow() gives it. 0 when
    /// there is none (a construction that ran out of memory, or a heap that
    /// cannot give one); sets no last-error code.
    int EnsureBuffer() { return pszBuffer ? 1 : Grow(1); }

    /// For a derived class that writes into #pszBuffer itself: `+=` puts
    /// its text behind the first zero unit, which it finds from a record
    /// that every operation of the library keeps, without reading the
    /// text. After writing units from @p dwIndex on, call
    /// TextChangedFrom(dwIndex) before the next append (0 after replacing
    /// the whole text), unless the new #dwLength is the count of the units
    /// before the first zero (the length of the text as written). Calling
    /// it when it was not needed costs one read of the text from that unit
    /// at the next append. Sets no last-error code.
    void TextChangedFrom(DWORD dwIndex) { recState.ChangedFrom(dwIndex); }

    /// The text, terminated at index #dwLength; null after a failed
    /// construction.
    unsigned short *pszBuffer;
    /// Code units that #pszBuffer holds, terminator included: 4, 8, 16, ...
    DWORD dwCapacity;
    /// Code units of the text, below #dwCapacity.
    DWORD dwLength;
    /// The last narrow conversion (`operator const char *`), or null.
    char *pszNarrow;

private:
    friend struct MuString::Edit;
    friend struct MuString::Invariants;

    // No buffer yet, as a constructor starts: for a member that builds a
    // new string's text straight into the first buffer it gives it (Alloc).
    struct Unallocated {};
    explicit CMuString(Unallocated) noexcept
        : pszBuffer(nullptr), dwCapacity(0), dwLength(0), pszNarrow(nullptr) {}

    // The state of a string moved from: no buffer, nothing owned.
    void Release() noexcept {
        pszBuffer = nullptr;
        dwCapacity = dwLength = 0;
        pszNarrow = nullptr;
        recState = MuStringDetail::StringRecord{0, 0xFFFFFFFFu, 0, true};
    }
    // The text from a standard string or view, into a buffer that holds
    // it: forwards, so that a view of this string's own text may overlap.
    template <typename Unit>
    void PutText(const Unit *pUnits, size_t cText) {
        for (size_t i = 0; i < cText; ++i) pszBuffer[i] = static_cast<unsigned short>(pUnits[i]);
        pszBuffer[cText] = 0;
        dwLength = static_cast<DWORD>(cText);
        recState.dwZeroFree = dwLength;
    }
    // An index for a caller's index of another type (the index forms above).
    template <typename Index>
    static void StoreIndex(Index *pIndex, DWORD dwIndex, bool bWritten) {
        if (pIndex && bWritten) *pIndex = dwIndex;
    }
    template <typename T>
    static void Exchange(T &a, T &b) noexcept {
        T t = a;
        a = b;
        b = t;
    }

    // The appends once the inline paths below find no room, a zero to go
    // behind, a text of this string's own or a long one.
    static const DWORD kUnmeasured = 0xFFFFFFFFu;
    CMuString &AppendText(const unsigned short *pszText, DWORD cKnown = kUnmeasured);
    CMuString &AppendUnit(unsigned short wChar);

    /// The one field beyond the four above (see StringRecord and
    /// TextChangedFrom()). A string starts with a zero bound (the next
    /// append reads the text once) and no reference handed out.
    MuStringDetail::StringRecord recState = {0, 0xFFFFFFFFu, 0, false};
};

// The everyday appends and reads run in the caller's code: a run of `+=`
// costs a few instructions a call. Each gives exactly the result of the
// library's general path, which it hands over to whenever it is not sure.

inline CMuString::operator const unsigned short *() const {
    return pszBuffer ? pszBuffer : reinterpret_cast<const unsigned short *>(u"");
}

inline DWORD CMuString::GetLength() const { return dwLength; }

inline const unsigned short *MuStringDetail::Text(const CMuString &str) { return str; }

inline CMuString &CMuString::operator+=(unsigned short wChar) {
    // In 64 bits: a length that a derived class set wrongly takes the
    // library's checked path, never a write out of the buffer; so does an
    // object without a buffer (capacity 0).
    if (static_cast<unsigned long long>(dwLength) + 1 >= dwCapacity) return AppendUnit(wChar);
    pszBuffer[dwLength] = wChar;
    pszBuffer[dwLength + 1] = 0;
    // A bound past the length claims the whole text, as long as it grows
    // unit by unit: a run of appends stores nothing more in the record.
    if (!wChar)
        recState.ChangedFrom(dwLength);
    else if (recState.dwZeroFree == dwLength)
        recState.dwZeroFree = 0xFFFFFFFFu;
    ++dwLength;
    MuStoreLastError(ERROR_SUCCESS);
    return *this;
}

inline CMuString &CMuString::operator+=(const unsigned short *pszText) {
    // A short text, outside this string, going behind a text that holds no
    // zero: copied as it is measured, in one pass, while the buffer has room.
    // One that needs the buffer to grow goes to the library with its length;
    // a long one goes there unmeasured, to be measured in blocks.
    const DWORD kShort = 32;
    // A length that a derived class set wrongly takes the library's checked
    // path, never a write out of the buffer; so does an object without a
    // buffer (capacity 0).
    if (!pszText || recState.Bound() < dwLength || dwLength >= dwCapacity ||
        (pszText >= pszBuffer && pszText < pszBuffer + dwCapacity))
        return AppendText(pszText);
    const DWORD dwRoom = dwCapacity - dwLength - 1;
    const DWORD cMost = dwRoom < kShort ? dwRoom : kShort;
    unsigned short *pszEnd = pszBuffer + dwLength;
    DWORD cText = 0;
    // Two units a step, each stored once it is known not to end the text.
    for (; cText + 2 <= cMost; cText += 2) {
        const unsigned short w0 = pszText[cText];
        if (!w0) break;
        pszEnd[cText] = w0;
        const unsigned short w1 = pszText[cText + 1];
        if (!w1) {
            ++cText;
            break;
        }
        pszEnd[cText + 1] = w1;
    }
    if (cText < cMost && pszText[cText]) {
        pszEnd[cText] = pszText[cText];
        ++cText;
    }
    if (pszText[cText]) {
        if (cText) pszEnd[0] = 0;
        while (cText < kShort && pszText[cText]) ++cText;
        return AppendText(pszText, pszText[cText] ? kUnmeasured : cText);
    }
    pszEnd[cText] = 0;
    dwLength += cText;
    recState.dwZeroFree = dwLength;
    MuStoreLastError(ERROR_SUCCESS);
    return *this;
}

inline CMuString &CMuString::operator+=(const CMuString &strText) {
    // Its length is its text's when its record rules out a zero below it.
    if (&strText == this || !strText.pszBuffer || strText.recState.Bound() < strText.dwLength)
        return *this += strText.pszBuffer ? strText.pszBuffer : reinterpret_cast<const unsigned short *>(u"");
    const DWORD cText = strText.dwLength;
    if (recState.Bound() < dwLength || static_cast<unsigned long long>(dwLength) + cText >= dwCapacity)
        return AppendText(strText.pszBuffer, cText);
    memcpy(pszBuffer + dwLength, strText.pszBuffer, size_t(cText) * sizeof(unsigned short));
    dwLength += cText;
    pszBuffer[dwLength] = 0;
    recState.dwZeroFree = dwLength;
    MuStoreLastError(ERROR_SUCCESS);
    return *this;
}

// A move takes the other's buffer over, so that containers never allocate
// to move their strings.
inline CMuString::CMuString(CMuString &&strOther) noexcept
    : pszBuffer(nullptr), dwCapacity(0), dwLength(0), pszNarrow(nullptr) {
    // One whose construction ran out of memory leaves this one as a copy
    // of it would be: without a buffer, never to take one.
    if (strOther.pszBuffer || strOther.recState.bMovedFrom) {
        swap(strOther);
        strOther.Release();
    }
}

inline CMuString &CMuString::operator=(CMuString &&strOther) noexcept {
    if (&strOther == this || !strOther.pszBuffer || !(pszBuffer || recState.bMovedFrom)) {
        // Itself, a string without a buffer, or into an object whose
        // construction ran out of memory: what the copying assignment does.
        return *this = static_cast<const CMuString &>(strOther);
    }
    // The narrow texts stay where they are, as a copy leaves them.
    Exchange(pszBuffer, strOther.pszBuffer);
    Exchange(dwCapacity, strOther.dwCapacity);
    Exchange(dwLength, strOther.dwLength);
    Exchange(recState, strOther.recState);
    if (strOther.pszBuffer) {
        strOther.pszBuffer[0] = 0;
        strOther.dwLength = 0;
        strOther.recState.dwZeroFree = 0;
    } else {
        // This object was moved from, and the other is now; a narrow text
        // left without its buffer comes here, where it may be owned. The
        // other keeps this object's own narrow text, which a conversion made
        // while it was moved from: Release() would lose it.
        Exchange(pszNarrow, strOther.pszNarrow);
        strOther.recState = MuStringDetail::StringRecord{0, 0xFFFFFFFFu, 0, true};
    }
    MuStoreLastError(ERROR_SUCCESS);
    return *this;
}

///@{
/// A plain literal left of a string: `u"x" == str` compares as `str ==
/// u"x"` does, `u"a" < str` as `str > u"a"`, with the same results and
/// codes (C++20 finds the reversed forms itself; C++17 needs these).
template <typename T, MuStringDetail::IfLiteralLeft<T> = 0>
inline bool operator==(const T &pszLeft, const CMuString &strRight) {
    return strRight == MuStringDetail::Text(pszLeft);
}
template <typename T, MuStringDetail::IfLiteralLeft<T> = 0>
inline bool operator!=(const T &pszLeft, const CMuString &strRight) {
    return strRight != MuStringDetail::Text(pszLeft);
}
template <typename T, MuStringDetail::IfLiteralLeft<T> = 0>
inline bool operator<(const T &pszLeft, const CMuString &strRight) {
    return strRight > MuStringDetail::Text(pszLeft);
}
template <typename T, MuStringDetail::IfLiteralLeft<T> = 0>
inline bool operator<=(const T &pszLeft, const CMuString &strRight) {
    return strRight >= MuStringDetail::Text(pszLeft);
}
template <typename T, MuStringDetail::IfLiteralLeft<T> = 0>
inline bool operator>(const T &pszLeft, const CMuString &strRight) {
    return strRight < MuStringDetail::Text(pszLeft);
}
template <typename T, MuStringDetail::IfLiteralLeft<T> = 0>
inline bool operator>=(const T &pszLeft, const CMuString &strRight) {
    return strRight <= MuStringDetail::Text(pszLeft);
}
///@}

/// A new string: the literal's text followed by the string's, as
/// `CMuString(u"pre-") += str` gives it: last-error 0, or 14 when there is
/// no room (the result then lacks the string's text, or is empty).
template <typename T, MuStringDetail::IfLiteralJoin<T> = 0>
inline CMuString operator+(const T &pszLeft, const CMuString &strRight) {
    CMuString strResult(MuStringDetail::Text(pszLeft));
    strResult += strRight;
    return strResult;
}

/// @cond MU_REFUSALS
// Narrow text compared with a string would compare addresses (through
// operator const char *): refused, in either order.
template <typename L, typename R, MuStringDetail::IfNarrowComparison<L, R> = 0>
bool operator==(const L &, const R &) MU_REFUSED_IF(MuStringDetail::Refused<L>::value, MU_NARROW_REFUSAL) {
    static_assert(!MuStringDetail::Refused<L>::value || MU_REFUSES_AT_CALL, MU_NARROW_REFUSAL);
    return false;
}
template <typename L, typename R, MuStringDetail::IfNarrowComparison<L, R> = 0>
bool operator!=(const L &, const R &) MU_REFUSED_IF(MuStringDetail::Refused<L>::value, MU_NARROW_REFUSAL) {
    static_assert(!MuStringDetail::Refused<L>::value || MU_REFUSES_AT_CALL, MU_NARROW_REFUSAL);
    return false;
}
template <typename L, typename R, MuStringDetail::IfNarrowComparison<L, R> = 0>
bool operator<(const L &, const R &) MU_REFUSED_IF(MuStringDetail::Refused<L>::value, MU_NARROW_REFUSAL) {
    static_assert(!MuStringDetail::Refused<L>::value || MU_REFUSES_AT_CALL, MU_NARROW_REFUSAL);
    return false;
}
template <typename L, typename R, MuStringDetail::IfNarrowComparison<L, R> = 0>
bool operator<=(const L &, const R &) MU_REFUSED_IF(MuStringDetail::Refused<L>::value, MU_NARROW_REFUSAL) {
    static_assert(!MuStringDetail::Refused<L>::value || MU_REFUSES_AT_CALL, MU_NARROW_REFUSAL);
    return false;
}
template <typename L, typename R, MuStringDetail::IfNarrowComparison<L, R> = 0>
bool operator>(const L &, const R &) MU_REFUSED_IF(MuStringDetail::Refused<L>::value, MU_NARROW_REFUSAL) {
    static_assert(!MuStringDetail::Refused<L>::value || MU_REFUSES_AT_CALL, MU_NARROW_REFUSAL);
    return false;
}
template <typename L, typename R, MuStringDetail::IfNarrowComparison<L, R> = 0>
bool operator>=(const L &, const R &) MU_REFUSED_IF(MuStringDetail::Refused<L>::value, MU_NARROW_REFUSAL) {
    static_assert(!MuStringDetail::Refused<L>::value || MU_REFUSES_AT_CALL, MU_NARROW_REFUSAL);
    return false;
}

// A stream would print a string as an address (through operator const
// unsigned short *): refused until <CMuStringStd.h> gives it an operator<<.
template <typename Stream, MuStringDetail::IfStreamWithoutPrinting<Stream> = 0>
Stream &operator<<(Stream &stream, const CMuString &)
    MU_REFUSED_IF(MuStringDetail::Refused<Stream>::value, MU_PRINT_REFUSAL) {
    static_assert(!MuStringDetail::Refused<Stream>::value || MU_REFUSES_AT_CALL, MU_PRINT_REFUSAL);
    return stream;
}
/// @endcond

namespace std {
/// Hashes for `std::unordered_map<CMuString, T>` and its kin: strings equal
/// under `==` (their texts up to the first zero unit) hash alike.
template <>
struct hash<CMuString> {
    /// The hash of @p str's text up to its first zero unit, A-Z and a-z apart;
    /// sets no last-error code.
    size_t operator()(const CMuString &str) const noexcept { return MuStringDetail::HashText(str, false); }
};
}  // namespace std

/// Exchanges two strings (CMuString::swap()), for `std::swap` and the
/// algorithms that find `swap` by argument.
inline void swap(CMuString &strLeft, CMuString &strRight) noexcept { strLeft.swap(strRight); }

#if MU_REFUSES_AT_CALL
#pragma clang diagnostic pop
#endif

#endif  // CMU_STRING_H
