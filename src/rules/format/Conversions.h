// The conversions of the language, one family per file, and the field
// padding that they share.
#ifndef MU_FORMAT_CONVERSIONS_H
#define MU_FORMAT_CONVERSIONS_H

#include <stdint.h>

#include "Directive.h"
#include "Output.h"

namespace MuFormat {

// The width and precision of a directive once its '*' arguments are read.
struct Field {
    unsigned uFlags;
    uint64_t ullWidth;  // up to 2^31 (a '*' width of INT_MIN)
    int nPrecision;     // -1: none given
    bool Has(unsigned uFlag) const { return (uFlags & uFlag) != 0; }
};

// A field of cLength units: the spaces before it (right-aligned, or
// zero-padded where the caller writes the zeros itself) and after it
// (left-aligned).
inline uint64_t PaddingOf(const Field &field, uint64_t ullLength) {
    return field.ullWidth > ullLength ? field.ullWidth - ullLength : 0;
}
inline void PadBefore(Output &out, const Field &field, uint64_t ullLength) {
    if (!field.Has(kLeft)) out.Repeat(u' ', PaddingOf(field, ullLength));
}
inline void PadAfter(Output &out, const Field &field, uint64_t ullLength) {
    if (field.Has(kLeft)) out.Repeat(u' ', PaddingOf(field, ullLength));
}

// d i u o x X p: the value's bits as the directive's size gives them
// (sign-extended for d and i).
void PutInteger(Output &out, const Field &field, Unit wType, uint64_t ullValue);

// e E f F g G a A.
void PutFloating(Output &out, const Field &field, Unit wType, double dValue, Unit wDecimalPoint);

// c C s S Z. Narrow text is widened byte by byte when bBytesAreUnits, by
// the C library's multibyte functions otherwise; false when they cannot
// convert it.
void PutWideText(Output &out, const Field &field, const Unit *pText, uint64_t ullLength);
bool PutNarrowText(Output &out, const Field &field, const char *pText, uint64_t ullLength,
                   bool bBytesAreUnits);
void PutWideCharacter(Output &out, const Field &field, Unit wChar);
bool PutNarrowCharacter(Output &out, const Field &field, char chChar, bool bBytesAreUnits);

}  // namespace MuFormat

#endif  // MU_FORMAT_CONVERSIONS_H
