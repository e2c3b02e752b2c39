// Most directives are a type right behind the '%' (%d, %s, %f), with no
// flag, width, precision or size: these are written here in place, without
// the parse and the field logic that the general conversions go through.
// Their output must be the general engine's unit for unit (FormatGeneral
// is the reference, and PlainDirectivesTest compares the two).
//
// The integers are inlined into the engine's loop: a call for each would
// cost about as much as writing their digits.
#ifndef MU_FORMAT_PLAIN_DIRECTIVES_H
#define MU_FORMAT_PLAIN_DIRECTIVES_H

#include "LazyLocale.h"
#include "Output.h"
#include "UnitDigits.h"

#define MU_FORMAT_INLINE inline __attribute__((always_inline))

namespace MuFormat {

namespace Plain {

// The longest plain directive that is written in place: %f of a value
// below 2^63 / 10^6, a sign, 13 digits, the point and 6 places.
const size_t kLongest = 21;

// Writes cUnits units with write(p): in place when they fit, otherwise
// staged and handed to the output, which keeps what fits and counts the
// rest.
template <typename Write>
MU_FORMAT_INLINE void PutField(Output &out, size_t cUnits, Write write) {
    if (out.Fits(cUnits)) {
        write(out.Next());
        out.Advance(cUnits);
        return;
    }
    Unit awStaged[kLongest];
    write(awStaged);
    out.Put(awStaged, cUnits);
}

MU_FORMAT_INLINE void PutSigned(Output &out, int32_t nValue) {
    const bool bNegative = nValue < 0;
    const uint32_t uMagnitude =
        bNegative ? 0u - static_cast<uint32_t>(nValue) : static_cast<uint32_t>(nValue);
    const size_t cDigits = DecimalLength(uMagnitude);
    const size_t cSign = bNegative ? 1 : 0;
    PutField(out, cSign + cDigits, [&](Unit *p) {
        p[0] = u'-';  // overwritten by the first digit when there is no sign
        PutDecimal(p + cSign + cDigits, uMagnitude, cDigits);
    });
}

MU_FORMAT_INLINE void PutUnsigned(Output &out, uint32_t uValue) {
    const size_t cDigits = DecimalLength(uValue);
    PutField(out, cDigits, [&](Unit *p) { PutDecimal(p + cDigits, uValue, cDigits); });
}

MU_FORMAT_INLINE void PutHexadecimal(Output &out, uint32_t uValue, const char *pszDigits) {
    const size_t cDigits = static_cast<size_t>((32 - __builtin_clz(uValue | 1) + 3) / 4);
    PutField(out, cDigits, [&](Unit *p) {
        uint32_t u = uValue;
        for (size_t i = cDigits; i > 0; --i, u >>= 4)
            p[i - 1] = static_cast<unsigned char>(pszDigits[u & 15]);
    });
}

// Text and %f, which are longer, stay out of line.
void PutText(Output &out, const Unit *pText);
void PutFixed(Output &out, double dValue, LazyLocale &locale);

}  // namespace Plain

// %d %i %u %x %X %c %s %f: writes the directive whose type is wType and
// returns true; any other unit returns false, with nothing read or written.
MU_FORMAT_INLINE bool PutPlainDirective(Output &out, Unit wType, Arguments &args, LazyLocale &locale) {
    switch (wType) {
        case u'd':
        case u'i':
            Plain::PutSigned(out, static_cast<int32_t>(args.NextInt32()));
            return true;
        case u'u':
            Plain::PutUnsigned(out, args.NextInt32());
            return true;
        case u'x':
            Plain::PutHexadecimal(out, args.NextInt32(), "0123456789abcdef");
            return true;
        case u'X':
            Plain::PutHexadecimal(out, args.NextInt32(), "0123456789ABCDEF");
            return true;
        case u'c':
            out.Put(static_cast<Unit>(args.NextInt32()));
            return true;
        case u's':
            Plain::PutText(out, static_cast<const Unit *>(args.NextPointer()));
            return true;
        case u'f':
            Plain::PutFixed(out, args.NextDouble(), locale);
            return true;
        default:
            return false;
    }
}

}  // namespace MuFormat

#endif  // MU_FORMAT_PLAIN_DIRECTIVES_H
