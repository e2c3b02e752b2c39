// A view of any CMuString's fields and text, and of its invariants, that
// needs no test framework: the tests and the fuzz targets both read strings
// through it.
#ifndef MU_STRING_FIELDS_H
#define MU_STRING_FIELDS_H

#include <CMuString.h>

#include <string>

struct Fields {
    const unsigned short *pszBuffer;
    DWORD dwCapacity;
    DWORD dwLength;
    const char *pszNarrow;
};
Fields FieldsOf(const CMuString &str);

// The text up to the stored length, zero units included ("" without a
// buffer).
std::u16string Text(const CMuString &str);
// The text as read up to the first zero unit.
std::u16string TextToZero(const CMuString &str);

// u"a\0b\u00e9" style, so zero and non-ASCII units are visible.
std::string Escape(const std::u16string &text);

// Terminator at the length, length below the capacity, capacity a power of
// two of at least 4, and no zero unit where the string's record says there
// is none (the test build of the library hands the record out); or no
// buffer at all, with capacity and length 0 (a narrow copy may remain: the
// conversion gives one to a string moved from). Says what is broken, or ""
// when all of it holds.
std::string InvariantProblem(const CMuString &str);

#endif  // MU_STRING_FIELDS_H
