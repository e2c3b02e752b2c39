// The driver: copies the text between directives, reads each directive's
// arguments in order and hands them to its conversion.
#include "FormatEngine.h"

#include <string.h>

#include "Conversions.h"
#include "LazyLocale.h"
#include "PlainDirectives.h"
#include "TextScan.h"

namespace MuFormat {

// In slot mode the slot holds the double's bit pattern, so memcpy reinterprets it without
// converting: a slot of 0x3FF0000000000000 reads as 1.0. Past the last slot the result is 0.0.
double Arguments::NextDouble() {
    if (m_pList) return va_arg(*m_pList, double);
    const uint64_t ullBits = NextSlot();
    double dValue;
    memcpy(&dValue, &ullBits, sizeof(dValue));
    return dValue;
}

namespace {

const char kNull[] = "(null)";

// A precision bounds the text: no unit behind it is read, as the text
// need not be terminated there. Without one, whole aligned blocks are
// read (the library's text scans explain why that is safe).
size_t LengthWithin(const Unit *pText, int nPrecision) {
    if (nPrecision < 0) return MuText::Length(pText);
    // The bound must be tested before the unit: with a precision of 3 over three unterminated
    // units, pText[3] is never touched.
    size_t c = 0;
    while (c < size_t(nPrecision) && pText[c]) ++c;
    return c;
}

// Here the precision counts bytes, in the wide overload 16-bit units.
size_t LengthWithin(const char *pText, int nPrecision) {
    return nPrecision < 0 ? strlen(pText) : strnlen(pText, size_t(nPrecision));
}

// Reads the '*' arguments; a negative width left-aligns, a negative
// precision counts as none.
Field FieldOf(const Directive &directive, Arguments &args) {
    // The width argument has to be read before the precision argument, and both before the value,
    // since each read moves args forward.
    Field field;
    field.uFlags = directive.uFlags;
    field.ullWidth = 0;
    if (directive.bWidthArgument) {
        const int32_t nWidth = static_cast<int32_t>(args.NextInt32());
        if (nWidth < 0) field.uFlags |= kLeft;
        // Widening to 64 bits before negating keeps the smallest int valid: -2147483648 becomes a
        // width of 2147483648, which an int could not hold.
        field.ullWidth = nWidth < 0 ? uint64_t(0) - uint64_t(int64_t(nWidth)) : uint64_t(nWidth);
    }
    // This must follow the '*' step to override its width but keep its flag: "%*8d" with -3 gives
    // width 8, left-aligned.
    if (directive.bWidthDigits) field.ullWidth = uint64_t(directive.nWidth);
    // -1 stands for no precision and must stay distinct from 0: "%.0d" of 0 writes no digit, "%d"
    // writes one.
    field.nPrecision = -1;
    if (directive.bPrecisionArgument) {
        const int32_t nPrecision = static_cast<int32_t>(args.NextInt32());
        field.nPrecision = nPrecision < 0 ? -1 : nPrecision;
    } else if (directive.bPrecision) {
        field.nPrecision = directive.nPrecision;
    }
    return field;
}

// Returns the value extended to 64 bits, as PutInteger takes the sign of d and i from the top bit.
// An argument of 0xFF under hh becomes -1 for d but 255 for u. Sizes below 32 bits still consume a
// whole 32-bit argument, because varargs promote them to int.
uint64_t IntegerArgument(const Directive &directive, Arguments &args) {
    const bool bSigned = directive.wType == u'd' || directive.wType == u'i';
    if (directive.nIntegerBits == 64) return args.NextInt64();
    const uint32_t uValue = args.NextInt32();
    switch (directive.nIntegerBits) {
        case 8:
            return bSigned ? uint64_t(int64_t(int8_t(uValue))) : uint8_t(uValue);
        case 16:
            return bSigned ? uint64_t(int64_t(int16_t(uValue))) : uint16_t(uValue);
        default:
            return bSigned ? uint64_t(int64_t(int32_t(uValue))) : uValue;
    }
}

// One directive; false when it rejects the format.
bool Convert(Output &out, const Directive &directive, Arguments &args, LazyLocale &locale) {
    // Has to come before any case reads its value, as the '*' arguments precede it in the list.
    const Field field = FieldOf(directive, args);
    switch (directive.wType) {
        case u'd':
        case u'i':
        case u'o':
        case u'u':
        case u'x':
        case u'X':
            PutInteger(out, field, directive.wType, IntegerArgument(directive, args));
            return true;
        case u'p':
            PutInteger(out, field, u'p', reinterpret_cast<uintptr_t>(args.NextPointer()));
            return true;
        case u'e':
        case u'E':
        case u'f':
        case u'F':
        case u'g':
        case u'G':
        case u'a':
        case u'A':
            PutFloating(out, field, directive.wType, args.NextDouble(), locale.DecimalPoint());
            return true;
        case u'c':
        case u'C': {
            // Characters arrive promoted to int; the casts below keep the low 16 or 8 bits.
            const uint32_t uChar = args.NextInt32();
            // The precision does nothing to a character.
            if (IsWideText(directive)) {
                PutWideCharacter(out, field, static_cast<Unit>(uChar));
                return true;
            }
            return PutNarrowCharacter(out, field, static_cast<char>(uChar), locale.BytesAreUnits());
        }
        case u's':
        case u'S': {
            const void *pText = args.NextPointer();
            if (!pText) {
                // The precision cuts the replacement too: "%.3s" of null writes "(nu". Passing
                // true treats its bytes as units, so the locale is not asked.
                return PutNarrowText(out, field, kNull, LengthWithin(kNull, field.nPrecision), true);
            }
            if (IsWideText(directive)) {
                const Unit *pWide = static_cast<const Unit *>(pText);
                PutWideText(out, field, pWide, LengthWithin(pWide, field.nPrecision));
                return true;
            }
            const char *pNarrow = static_cast<const char *>(pText);
            return PutNarrowText(out, field, pNarrow, LengthWithin(pNarrow, field.nPrecision),
                                 locale.BytesAreUnits());
        }
        case u'Z': {
            // A counted string is written whole: the precision does not cut it.
            const CountedString *pCounted = static_cast<const CountedString *>(args.NextPointer());
            if (!pCounted || !pCounted->pBuffer) {
                return PutNarrowText(out, field, kNull, sizeof(kNull) - 1, true);
            }
            if (IsWideText(directive)) {
                // usLength is in bytes, so 6 gives three units and an odd last byte is dropped.
                // The length alone bounds the text; no terminator is looked for.
                PutWideText(out, field, static_cast<const Unit *>(pCounted->pBuffer), pCounted->usLength / 2);
                return true;
            }
            return PutNarrowText(out, field, static_cast<const char *>(pCounted->pBuffer), pCounted->usLength,
                                 locale.BytesAreUnits());
        }
        default:
            return false;
    }
}

// The engine, with or without the shortcuts for plain directives; inlined
// into each entry point, so that the arguments of a va_list stay local.
template <bool bShortcuts>
inline __attribute__((always_inline)) long long Run(Unit *pBuffer, size_t cCapacity, const Unit *pFormat,
                                                    Arguments &args, const Locale &locale) {
    Output out(pBuffer, cCapacity);
    LazyLocale lazyLocale(locale);
    // A null format reads no argument, and the terminator is written only if the buffer has room
    // for one.
    if (!pFormat) {
        if (cCapacity) pBuffer[0] = 0;
        return kRejected;
    }
    const Unit *p = pFormat;
    for (;;) {
        const Unit *pLiteral = p;
        while (*p && *p != u'%') ++p;
        if (p != pLiteral) out.Put(pLiteral, static_cast<size_t>(p - pLiteral));
        if (!*p) break;
        ++p;
        // Only a '%' directly behind the first is a literal; "%5%" goes to ParseDirective, which
        // rejects '%' as a type.
        if (*p == u'%') {
            out.Put(u'%');
            ++p;
            continue;
        }
        // When this returns false the general path starts again at the same unit, so a shortcut
        // that declines must have written nothing and read no argument.
        if (bShortcuts && PutPlainDirective(out, *p, args, lazyLocale)) {
            ++p;
            continue;
        }
        // A fresh Directive is needed each time, because ParseDirective only adds to the defaults
        // and would otherwise inherit earlier flags.
        Directive directive;
        const Unit *pNext = ParseDirective(p, directive);
        // A directive that fails to parse reads no arguments, but those of earlier directives stay
        // consumed.
        if (!pNext || !Convert(out, directive, args, lazyLocale)) {
            // Nothing half-written is left readable.
            if (cCapacity) pBuffer[0] = 0;
            return kRejected;
        }
        p = pNext;
    }
    out.Finish();
    // The count is compared as 64 bits before the cast: 2147483647 is returned, 2147483648 gives
    // kTooLong. Unlike a rejection, this does not empty the buffer.
    return out.Count() > uint64_t(kMaxMeasure) ? kTooLong : static_cast<long long>(out.Count());
}

}  // namespace

// Leaves args behind the last value read, so measuring first and writing second takes a new
// Arguments for the second pass.
long long Format(Unit *pBuffer, size_t cCapacity, const Unit *pFormat, Arguments &args,
                 const Locale &locale) noexcept {
    return Run<true>(pBuffer, cCapacity, pFormat, args, locale);
}

long long Format(Unit *pBuffer, size_t cCapacity, const Unit *pFormat, va_list *pList,
                 const Locale &locale) noexcept {
    Arguments args(pList);
    return Run<true>(pBuffer, cCapacity, pFormat, args, locale);
}

long long FormatGeneral(Unit *pBuffer, size_t cCapacity, const Unit *pFormat, Arguments &args,
                        const Locale &locale) noexcept {
    return Run<false>(pBuffer, cCapacity, pFormat, args, locale);
}

}  // namespace MuFormat
