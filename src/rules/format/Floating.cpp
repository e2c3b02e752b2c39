// Floating point: f F e E g G a A, with the runtime's exact digits.
//
//   %.0f of 2.5 => 2 (halves to even)   %e of 1e100 => 1.000000e+100
//   %g of 1e-5 => 1e-05                 %a of 1.0 => 0x1.0000000000000p+0
//   %05f of inf => "  inf" (no zeros)   -NaN without payload => -nan(ind)
// The decimal point is the locale's; long double is double, as on Windows.
#include <string.h>

#include "Conversions.h"
#include "Decimal.h"

namespace MuFormat {

namespace {

struct Sign {
    char ch = 0;
    int Length() const { return ch ? 1 : 0; }
};

Sign SignOf(bool bNegative, const Field &field) {
    Sign sign;
    if (bNegative)
        sign.ch = '-';
    else if (field.Has(kPlus))
        sign.ch = '+';
    else if (field.Has(kSpace))
        sign.ch = ' ';
    return sign;
}

void PutSign(Output &out, const Sign &sign) {
    if (sign.ch) out.Put(static_cast<Unit>(sign.ch));
}

// Digits [llFrom, llTo) of D, its implied zeros included.
void PutDigits(Output &out, const ScaledDigits &digits, int64_t llFrom, int64_t llTo) {
    if (llFrom >= llTo) return;
    if (llFrom < digits.cDigits) {
        const int64_t llStop = llTo < digits.cDigits ? llTo : digits.cDigits;
        out.PutBytes(digits.achDigits + llFrom, static_cast<size_t>(llStop - llFrom));
        llFrom = llStop;
    }
    out.Repeat(u'0', static_cast<uint64_t>(llTo - llFrom));
}

// Zeros at the end of D's logical digits, counted no further than llLimit.
int64_t TrailingZeros(const ScaledDigits &digits, int64_t llLimit) {
    int64_t llZeros = digits.llZeros;
    for (int i = digits.cDigits - 1; i >= 0 && digits.achDigits[i] == '0'; --i) ++llZeros;
    if (digits.cDigits == 0) llZeros = llLimit;  // D = 0: all zeros
    return llZeros < llLimit ? llZeros : llLimit;
}

// The whole field around a body of ullBody units: spaces, or zeros after
// the sign with '0'; the body is written by writeBody.
template <typename WriteBody>
void PutNumber(Output &out, const Field &field, const Sign &sign, const char *pszPrefix, uint64_t ullBody,
               WriteBody writeBody) {
    const size_t cPrefix = strlen(pszPrefix);
    const uint64_t ullLength = sign.Length() + cPrefix + ullBody;
    const bool bZeroPad = field.Has(kZeroPad) && !field.Has(kLeft);
    if (!bZeroPad) PadBefore(out, field, ullLength);
    PutSign(out, sign);
    out.PutBytes(pszPrefix, cPrefix);
    if (bZeroPad) out.Repeat(u'0', PaddingOf(field, ullLength));
    writeBody();
    PadAfter(out, field, ullLength);
}

// |v| * 10^p as D, written with p places after the point, of which only
// the first llShown are kept (%g drops trailing zeros).
void PutFixed(Output &out, const Field &field, const Sign &sign, const ScaledDigits &digits, int64_t llPlaces,
              int64_t llShown, Unit wPoint) {
    const int64_t llLength = digits.Length();
    const int64_t llInteger = llLength > llPlaces ? llLength - llPlaces : 0;
    const bool bPoint = llShown > 0 || field.Has(kAlternate);
    const uint64_t ullBody = uint64_t(llInteger ? llInteger : 1) + (bPoint ? 1 : 0) + uint64_t(llShown);
    PutNumber(out, field, sign, "", ullBody, [&] {
        if (llInteger)
            PutDigits(out, digits, 0, llInteger);
        else
            out.Put(u'0');
        if (bPoint) out.Put(wPoint);
        // Places before D's first digit are zeros (0.000123).
        const int64_t llLeading = llPlaces - (llLength - llInteger);
        const int64_t llLeadingShown = llLeading < llShown ? llLeading : llShown;
        out.Repeat(u'0', uint64_t(llLeadingShown));
        PutDigits(out, digits, llInteger, llInteger + (llShown - llLeadingShown));
    });
}

// D's first digit, the point, llShown more digits, and the exponent.
void PutScientific(Output &out, const Field &field, const Sign &sign, const ScaledDigits &digits,
                   int nExponent, int64_t llShown, bool bUpper, Unit wPoint) {
    char szExponent[8];
    char *p = szExponent + sizeof(szExponent);
    unsigned uMagnitude = nExponent < 0 ? unsigned(-nExponent) : unsigned(nExponent);
    int cExponentDigits = 0;
    do {
        *--p = static_cast<char>('0' + uMagnitude % 10);
        uMagnitude /= 10;
        ++cExponentDigits;
    } while (uMagnitude);
    if (cExponentDigits < 2) *--p = '0';  // at least two digits: e+05
    *--p = nExponent < 0 ? '-' : '+';
    *--p = bUpper ? 'E' : 'e';
    const size_t cExponent = static_cast<size_t>(szExponent + sizeof(szExponent) - p);

    const bool bPoint = llShown > 0 || field.Has(kAlternate);
    const uint64_t ullBody = 1 + (bPoint ? 1 : 0) + uint64_t(llShown) + cExponent;
    PutNumber(out, field, sign, "", ullBody, [&] {
        out.Put(static_cast<Unit>(digits.At(0)));
        if (bPoint) out.Put(wPoint);
        PutDigits(out, digits, 1, 1 + llShown);
        out.PutBytes(p, cExponent);
    });
}

void PutSpecial(Output &out, const Field &field, const Sign &sign, const char *pszText, bool bUpper) {
    char szText[12];
    size_t cText = strlen(pszText);
    for (size_t i = 0; i < cText; ++i)
        szText[i] = bUpper && pszText[i] >= 'a' ? char(pszText[i] - 32) : pszText[i];
    const uint64_t ullLength = sign.Length() + cText;
    // Infinities and NaNs are padded with spaces even with '0'.
    PadBefore(out, field, ullLength);
    PutSign(out, sign);
    out.PutBytes(szText, cText);
    PadAfter(out, field, ullLength);
}

void PutHexadecimal(Output &out, const Field &field, const Sign &sign, uint64_t ullBits, bool bUpper,
                    Unit wPoint) {
    const int nBiased = static_cast<int>((ullBits >> 52) & 0x7FF);
    uint64_t ullFraction = ullBits & ((uint64_t(1) << 52) - 1);
    unsigned uLead = nBiased ? 1 : 0;
    const int nExponent = nBiased ? nBiased - 1023 : (ullFraction ? -1022 : 0);
    const int64_t llPlaces = field.nPrecision < 0 ? 13 : field.nPrecision;
    int cFractionDigits = 13;
    if (llPlaces < 13) {
        // Halves to even; a carry goes into the leading digit, which may
        // become 2 (0x1.f8 to one place => 0x2.0).
        const int nDrop = 52 - 4 * static_cast<int>(llPlaces);
        const uint64_t ullHalf = uint64_t(1) << (nDrop - 1);
        const uint64_t ullRest = ullFraction & ((uint64_t(1) << nDrop) - 1);
        ullFraction >>= nDrop;
        // The last digit kept is the leading one when no place is kept.
        const bool bOdd = llPlaces ? (ullFraction & 1) != 0 : (uLead & 1) != 0;
        if (ullRest > ullHalf || (ullRest == ullHalf && bOdd)) ++ullFraction;
        cFractionDigits = static_cast<int>(llPlaces);
        if (ullFraction >> (4 * cFractionDigits)) {
            ullFraction = 0;
            ++uLead;
        }
    }
    const char *pszDigits = bUpper ? "0123456789ABCDEF" : "0123456789abcdef";
    char szFraction[13];
    for (int i = cFractionDigits - 1; i >= 0; --i, ullFraction >>= 4)
        szFraction[i] = pszDigits[ullFraction & 15];

    char szExponent[8];
    char *p = szExponent + sizeof(szExponent);
    unsigned uMagnitude = nExponent < 0 ? unsigned(-nExponent) : unsigned(nExponent);
    do {
        *--p = static_cast<char>('0' + uMagnitude % 10);
        uMagnitude /= 10;
    } while (uMagnitude);
    *--p = nExponent < 0 ? '-' : '+';
    *--p = bUpper ? 'P' : 'p';
    const size_t cExponent = static_cast<size_t>(szExponent + sizeof(szExponent) - p);

    const bool bPoint = llPlaces > 0 || field.Has(kAlternate);
    const uint64_t ullBody = 1 + (bPoint ? 1 : 0) + uint64_t(llPlaces) + cExponent;
    // With '0' the zeros go between 0x and the digits: 0x0001.8p+0.
    PutNumber(out, field, sign, bUpper ? "0X" : "0x", ullBody, [&] {
        out.Put(static_cast<Unit>(pszDigits[uLead]));
        if (bPoint) out.Put(wPoint);
        out.PutBytes(szFraction, size_t(cFractionDigits));
        out.Repeat(u'0', uint64_t(llPlaces - cFractionDigits));
        out.PutBytes(p, cExponent);
    });
}

}  // namespace

void PutFloating(Output &out, const Field &field, Unit wType, double dValue, Unit wDecimalPoint) {
    uint64_t ullBits;
    memcpy(&ullBits, &dValue, sizeof(ullBits));
    const bool bNegative = (ullBits >> 63) != 0;
    const bool bUpper = wType == u'E' || wType == u'F' || wType == u'G' || wType == u'A';
    const Sign sign = SignOf(bNegative, field);
    const Unit wPoint = wDecimalPoint;

    if (((ullBits >> 52) & 0x7FF) == 0x7FF) {
        const uint64_t ullFraction = ullBits & ((uint64_t(1) << 52) - 1);
        const uint64_t kQuiet = uint64_t(1) << 51;
        const char *pszText = "inf";
        if (ullFraction && !(ullFraction & kQuiet)) pszText = "nan(snan)";
        // The indefinite NaN of x86 arithmetic (0/0): negative, no payload.
        else if (ullFraction == kQuiet && bNegative)
            pszText = "nan(ind)";
        else if (ullFraction)
            pszText = "nan";
        PutSpecial(out, field, sign, pszText, bUpper);
        return;
    }

    ScaledDigits digits;
    const int64_t llPrecision = field.nPrecision < 0 ? 6 : field.nPrecision;
    switch (wType) {
        case u'f':
        case u'F':
            ScaleAndRound(dValue, llPrecision, digits);
            PutFixed(out, field, sign, digits, llPrecision, llPrecision, wPoint);
            return;
        case u'e':
        case u'E': {
            const int nExponent = dValue == 0 ? 0 : RoundToSignificant(dValue, llPrecision + 1, digits);
            PutScientific(out, field, sign, digits, nExponent, llPrecision, bUpper, wPoint);
            return;
        }
        case u'g':
        case u'G': {
            const int64_t llSignificant = llPrecision ? llPrecision : 1;
            const int nExponent = dValue == 0 ? 0 : RoundToSignificant(dValue, llSignificant, digits);
            const bool bKeepZeros = field.Has(kAlternate);
            if (nExponent >= -4 && nExponent < llSignificant) {
                const int64_t llPlaces = llSignificant - 1 - nExponent;
                const int64_t llShown = bKeepZeros ? llPlaces : llPlaces - TrailingZeros(digits, llPlaces);
                PutFixed(out, field, sign, digits, llPlaces, llShown, wPoint);
            } else {
                const int64_t llPlaces = llSignificant - 1;
                const int64_t llShown = bKeepZeros ? llPlaces : llPlaces - TrailingZeros(digits, llPlaces);
                PutScientific(out, field, sign, digits, nExponent, llShown, bUpper, wPoint);
            }
            return;
        }
        default:
            PutHexadecimal(out, field, sign, ullBits, bUpper, wPoint);
            return;
    }
}

}  // namespace MuFormat
