// One directive of the format: % [flags] [width] [.precision] [size] type.
#ifndef MU_FORMAT_DIRECTIVE_H
#define MU_FORMAT_DIRECTIVE_H

#include "FormatEngine.h"

namespace MuFormat {

enum Flag : unsigned {
    kLeft = 1,       // '-'
    kPlus = 2,       // '+'
    kSpace = 4,      // ' '
    kAlternate = 8,  // '#'
    kZeroPad = 16,   // '0'
};

// What the size prefixes ask of a character or string type.
enum class TextWidth { Default, Narrow, Wide };

struct Directive {
    unsigned uFlags = 0;
    // Width: digits, or '*' (an int argument read first), or '*' followed by
    // digits, which then set the width while the argument is still consumed
    // and its sign still left-aligns.
    bool bWidthArgument = false;
    bool bWidthDigits = false;
    int nWidth = 0;
    // Precision: absent, digits (possibly none: ".d" is 0), or '*'.
    bool bPrecision = false;
    bool bPrecisionArgument = false;
    int nPrecision = 0;
    // Integer size in bits: 8 (hh), 16 (h), 32 (none, l, L, w, T, I32) or
    // 64 (ll, j, z, t, I, I64, which win over the others).
    int nIntegerBits = 32;
    TextWidth textWidth = TextWidth::Default;
    Unit wType = 0;

    bool Has(unsigned uFlag) const { return (uFlags & uFlag) != 0; }
};

// Parses the directive that starts after a '%' at pText. Returns the
// position behind its type, or null when the directive is invalid or
// incomplete. "%%" is not a directive: the caller handles it.
const Unit *ParseDirective(const Unit *pText, Directive &directive) noexcept;

// d i o u x X (the conversions that z, t and I may precede), and
// e E f F g G a A.
bool IsIntegerType(Unit wUnit) noexcept;
bool IsFloatingType(Unit wUnit) noexcept;

// Whether a character or string directive (c C s S Z) reads 16-bit text:
// h makes it narrow, l and w wide; without them c and s are wide, C, S and
// Z narrow (the wide functions with legacy wide specifiers).
bool IsWideText(const Directive &directive) noexcept;

// The counted strings of %Z, as Windows lays them out: lengths in bytes.
struct CountedString {
    unsigned short usLength;
    unsigned short usMaximumLength;
    const void *pBuffer;
};

}  // namespace MuFormat

#endif  // MU_FORMAT_DIRECTIVE_H
