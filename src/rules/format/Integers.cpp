// Integers: d i u o x X, and p (a 64-bit address, 16 upper-case hex digits).
//
//   %+.3d of 5 => +005      %#x of 255 => 0xff    %#o of 8 => 010
//   %.0d of 0  => (nothing) %08.3d of 5 => "     005" (a precision turns
//   zero padding into spaces)
#include "Conversions.h"

namespace MuFormat {

namespace {

const char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Digits of ullValue written backwards from pEnd; returns their start.
char *Decimal(uint64_t ullValue, char *pEnd) {
    while (ullValue >= 100) {
        const unsigned uPair = static_cast<unsigned>(ullValue % 100) * 2;
        ullValue /= 100;
        *--pEnd = kDigitPairs[uPair + 1];
        *--pEnd = kDigitPairs[uPair];
    }
    if (ullValue >= 10) {
        const unsigned uPair = static_cast<unsigned>(ullValue) * 2;
        *--pEnd = kDigitPairs[uPair + 1];
        *--pEnd = kDigitPairs[uPair];
    } else {
        *--pEnd = static_cast<char>('0' + ullValue);
    }
    return pEnd;
}

char *Power2(uint64_t ullValue, unsigned uShift, const char *pszDigits, char *pEnd) {
    const uint64_t ullMask = (uint64_t(1) << uShift) - 1;
    do {
        *--pEnd = pszDigits[ullValue & ullMask];
        ullValue >>= uShift;
    } while (ullValue);
    return pEnd;
}

}  // namespace

void PutInteger(Output &out, const Field &field, Unit wType, uint64_t ullValue) {
    char szDigits[24];
    char *const pEnd = szDigits + sizeof(szDigits);
    int nPrecision = field.nPrecision;
    bool bZeroPad = field.Has(kZeroPad) && !field.Has(kLeft) && nPrecision < 0;
    char szPrefix[2];
    size_t cPrefix = 0;
    const char *pDigits;

    switch (wType) {
        case u'd':
        case u'i': {
            const bool bNegative = static_cast<int64_t>(ullValue) < 0;
            if (bNegative) ullValue = 0 - ullValue;
            if (bNegative)
                szPrefix[cPrefix++] = '-';
            else if (field.Has(kPlus))
                szPrefix[cPrefix++] = '+';
            else if (field.Has(kSpace))
                szPrefix[cPrefix++] = ' ';
            pDigits = Decimal(ullValue, pEnd);
            break;
        }
        case u'u':
            pDigits = Decimal(ullValue, pEnd);
            break;
        case u'o':
            pDigits = Power2(ullValue, 3, "01234567", pEnd);
            break;
        case u'x':
        case u'X':
        case u'p': {
            const bool bUpper = wType != u'x';
            pDigits = Power2(ullValue, 4, bUpper ? "0123456789ABCDEF" : "0123456789abcdef", pEnd);
            if (field.Has(kAlternate) && ullValue != 0) {
                szPrefix[cPrefix++] = '0';
                szPrefix[cPrefix++] = bUpper ? 'X' : 'x';
            }
            if (wType == u'p') {
                // Always the full width of an address, whatever the precision.
                nPrecision = 16;
                bZeroPad = false;
            }
            break;
        }
        default:
            return;
    }

    size_t cDigits = static_cast<size_t>(pEnd - pDigits);
    // A precision of 0 writes no digit for the value 0.
    if (ullValue == 0 && nPrecision == 0) cDigits = 0;
    uint64_t ullZeros = nPrecision > 0 && uint64_t(nPrecision) > cDigits ? uint64_t(nPrecision) - cDigits : 0;
    // '#' gives octal a leading zero, unless there is one already or no
    // digit at all.
    if (wType == u'o' && field.Has(kAlternate) && ullValue != 0 && ullZeros == 0) ullZeros = 1;

    uint64_t ullLength = cPrefix + ullZeros + cDigits;
    if (bZeroPad) {
        ullZeros += PaddingOf(field, ullLength);
        ullLength = cPrefix + ullZeros + cDigits;
    }
    PadBefore(out, field, ullLength);
    out.PutBytes(szPrefix, cPrefix);
    out.Repeat(u'0', ullZeros);
    out.PutBytes(pEnd - cDigits, cDigits);
    PadAfter(out, field, ullLength);
}

}  // namespace MuFormat
