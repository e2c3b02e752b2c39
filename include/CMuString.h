// CMuString: a growable, zero-terminated string of 16-bit code units.
//
// Results and failures follow one convention: an operation returns its result
// and, where noted, sets the calling thread's last-error code (GetLastError).
// Nothing throws. A failed operation leaves the object as it was.
#ifndef CMU_STRING_H
#define CMU_STRING_H

#include <stdarg.h>

#include "MuPlatformTypes.h"

class MUSTRING_API CMuString {
public:
    // Empty string, capacity 4. If the heap is exhausted the object holds no
    // buffer; every later operation on it then fails with last-error 14.
    CMuString();
    // Copy of the other string's text; the capacity fits the length.
    CMuString(const CMuString &strOther);
    // Copy of zero-terminated text; null gives the empty string.
    CMuString(const unsigned short *pszText);
    // Narrow text in the ANSI code page, converted; null gives the empty string.
    CMuString(const char *pszNarrowText);
    ~CMuString();

    // Assignments. Last-error 0, or 14 with the object unchanged when the
    // buffer cannot grow. A null text empties the string.
    CMuString &operator=(const CMuString &strOther);
    CMuString &operator=(const unsigned short *pszText);
    CMuString &operator=(unsigned short wChar);

    // The zero-terminated text; valid until the buffer grows.
    operator const unsigned short *() const;
    // The text converted to the ANSI code page, kept in the object until the
    // next conversion or its destruction. The one operation that can throw:
    // std::bad_alloc when the heap is exhausted.
    operator const char *();

    // Loads string nID from the executable's string table. 1 on success
    // (last-error untouched); 0 with 1168 (no such string) or 14.
    int LoadStringW(int nID);

    // Formatted output in the wide printf language of the Windows C runtime.
    // 1 and last-error 0; 0 with 87 (bad format) or 14, the object unchanged.
    int Format(const unsigned short *pszFormat, ...);
    int FormatV(const unsigned short *pszFormat, va_list listArguments);
    int AppendFormat(const unsigned short *pszFormat, ...);
    int AppendFormatV(const unsigned short *pszFormat, va_list listArguments);

    DWORD GetLength() const;
    // 1 when the length is 0 (a zero stored inside the text does not count).
    int IsEmpty() const;
    // Length 0; the buffer and its capacity are kept.
    void Empty();

    // Unchecked element access: the index must not exceed the length for
    // reading (the length reads the terminator), and be below it for writing.
    unsigned short operator[](int nIndex) const;
    unsigned short &operator[](int nIndex);
    unsigned short operator[](DWORD dwIndex) const;
    unsigned short &operator[](DWORD dwIndex);

    // Checked element access: last-error 0, or 1413 for an index not below
    // the length (GetAt then returns 0, SetAt writes nothing and returns 0).
    unsigned short GetAt(DWORD dwIndex) const;
    int SetAt(unsigned short wChar, DWORD dwIndex);

    // Forward searches from dwStart to the first zero code unit.
    //   Find(char)/FindOneOf: found -> 1, *pdwIndex = position; not found ->
    //   0, *pdwIndex = stop position - 1 (length - 1). Last-error 0.
    //   Find(text): found -> 1, absolute position, last-error 0; not found ->
    //   0, *pdwIndex = 0xFFFFFFFF, last-error untouched; null text -> 0, 87.
    // A null pdwIndex or a start beyond the length: 0, last-error 87.
    int Find(unsigned short wChar, DWORD *pdwIndex, DWORD dwStart) const;
    int Find(const unsigned short *pszText, DWORD *pdwIndex, DWORD dwStart) const;
    int FindOneOf(const unsigned short *pszSet, DWORD *pdwIndex, DWORD dwStart) const;
    // Backward searches over the whole length: found -> 1 and the position of
    // the last match; not found -> 0 and *pdwIndex = 0. Last-error 0.
    int ReverseFind(unsigned short wChar, DWORD *pdwIndex) const;
    int ReverseFindOneOf(const unsigned short *pszSet, DWORD *pdwIndex) const;
    // Counts, up to the first zero code unit. Text matches do not overlap;
    // a null or empty text counts 0 with last-error 87.
    DWORD GetNbOccurrences(unsigned short wChar) const;
    DWORD GetNbOccurrences(const unsigned short *pszText) const;

    // Tokenizing with a set of delimiter characters (null or empty: none).
    // Tokens are the runs of non-delimiters; a leading delimiter first gives
    // one empty token in ExtractToken and the walk, never by number.
    //   ExtractToken: moves the first token out of this string, with the
    //     delimiters behind it; 0 when the string is empty. Last-error 0.
    //   GetToken(..., &dwPosition): the token at *pdwPosition, which moves
    //     past it and its delimiters; 0 once it is not below the length.
    //     Last-error 0.
    //   GetToken(..., dwTokenNumber): token n (1 = first; 0 gives an empty
    //     token); 0 with 87 on an empty string, 1168 past the last token.
    // On failure the token, the position and the string are unchanged; a
    // null position or this string as its own token: 0 with 87; no room
    // for the token: 0 with 14.
    int ExtractToken(const unsigned short *pszDelimiters, CMuString &strToken);
    int GetToken(const unsigned short *pszDelimiters, CMuString &strToken, DWORD *pdwPosition);
    int GetToken(const CMuString &strDelimiters, CMuString &strToken, DWORD *pdwPosition);
    int GetToken(const unsigned short *pszDelimiters, CMuString &strToken, DWORD dwTokenNumber);
    int GetToken(const CMuString &strDelimiters, CMuString &strToken, DWORD dwTokenNumber);

    // Trimming in place: white space (9-13, 32, 160 and the units from 256 up
    // that Windows classes as space), one character, or a set of characters.
    // Only the set forms set last-error: 0, unless the string was empty.
    void TrimLeft();
    void TrimLeft(unsigned short wChar);
    void TrimLeft(const unsigned short *pszSet);
    void TrimRight();
    void TrimRight(unsigned short wChar);
    void TrimRight(const unsigned short *pszSet);

    // Substrings, as new strings; this one is unchanged. Pieces end at a
    // zero stored inside the text. A start beyond the length, or no room for
    // the piece, gives an empty string. Last-error untouched.
    CMuString Left(DWORD dwCount) const;
    CMuString Right(DWORD dwCount) const;
    CMuString Mid(DWORD dwStart, DWORD dwCount) const;
    CMuString Mid(DWORD dwStart) const;

    // Case conversion of A-Z / a-z only, up to the first zero unit.
    void MakeLower();
    void MakeUpper();

    // Insertion in front of dwPosition (the length appends): 1 and last-error
    // 0; 0 with 87 for a null text or a position beyond the length, 0 with
    // 14 when the buffer cannot grow (the string unchanged).
    // Replace(char): always 1, last-error 0. Replace(text): every occurrence
    // from the left, without overlap; 1 when one was replaced, else 0 (with
    // last-error 0); 0 with 87 for a null or empty old text; 0 with 14 when
    // the buffer cannot grow, the earlier occurrences replaced.
    // Both accept a text that lies inside this string.
    int Insert(unsigned short wChar, DWORD dwPosition);
    int Insert(const unsigned short *pszText, DWORD dwPosition);
    int Replace(unsigned short wOld, unsigned short wNew);
    int Replace(const unsigned short *pszOld, const unsigned short *pszNew);

    // Exact comparison: -1, 0 or 1 (code units compared unsigned).
    // Case-insensitive comparison, folding only A-Z: the difference of the
    // first unequal folded code units. Null text: -1 with last-error 87.
    int Compare(const unsigned short *pszText) const;
    int CompareNoCase(const unsigned short *pszText) const;
    bool operator<(const unsigned short *pszText) const;
    bool operator<=(const unsigned short *pszText) const;
    bool operator>(const unsigned short *pszText) const;
    bool operator>=(const unsigned short *pszText) const;
    bool operator==(const unsigned short *pszText) const;
    bool operator!=(const unsigned short *pszText) const;

    // Appends: last-error 0, or 14 with the object unchanged. A null text
    // is ignored and leaves the last-error code as it was.
    CMuString &operator+=(const unsigned short *pszText);
    CMuString &operator+=(unsigned short wChar);
    // A new string: this text followed by the argument; this one is unchanged.
    CMuString operator+(const unsigned short *pszText) const;
    CMuString operator+(unsigned short wChar) const;

protected:
    // First buffer for a constructor: capacity 4, doubled until it holds
    // dwWanted code units. 0 when the heap is exhausted (no buffer then).
    int Alloc(DWORD dwWanted);
    // Room for dwWanted code units, terminator included, by doubling the
    // capacity. Returns 1 at once when it already fits; 0 leaves the buffer,
    // text and capacity as they were. The buffer may move.
    int Grow(DWORD dwWanted);

    unsigned short *pszBuffer;
    DWORD dwCapacity;
    DWORD dwLength;
    char *pszNarrow;
};

#endif  // CMU_STRING_H
