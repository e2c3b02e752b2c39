// The plain directives that stay out of line: %s and %f.
#include "PlainDirectives.h"

#include "Conversions.h"
#include "TextScan.h"

namespace MuFormat {

namespace Plain {

namespace {

typedef unsigned __int128 U128;

// %f with six places: D = round(|v| * 10^6), half to even, from the exact
// m * 2^e of the double in 128-bit arithmetic, as long as D < 2^63; the
// integer digits are D / 10^6 and the places D % 10^6. False for what the
// general conversion must take: infinities, NaNs and larger values.
bool PutSixPlaces(Output &out, double dValue, Unit wPoint) {
    uint64_t ullBits;
    memcpy(&ullBits, &dValue, sizeof(ullBits));
    const int nBiased = static_cast<int>((ullBits >> 52) & 0x7FF);
    uint64_t ullMantissa = ullBits & ((uint64_t(1) << 52) - 1);
    if (nBiased) ullMantissa |= uint64_t(1) << 52;
    const int nExponent2 = nBiased ? nBiased - 1075 : -1074;
    // From 2^53 up a double is an integer far beyond 2^63 / 10^6.
    if (nExponent2 >= 0) return false;
    uint64_t ullScaled = 0;
    // Below 2^-74, m * 10^6 < 2^73 is less than half of 2^-e: D = 0.
    if (nExponent2 >= -74) {
        const int nShift = -nExponent2;
        const U128 uProduct = U128(ullMantissa) * 1000000u;
        const U128 uQuotient = uProduct >> nShift;
        // Below 2^63, rounding up cannot overflow.
        if (uQuotient >> 63) return false;
        ullScaled = static_cast<uint64_t>(uQuotient);
        const U128 uRest = uProduct & ((U128(1) << nShift) - 1);
        const U128 uHalf = U128(1) << (nShift - 1);
        if (uRest > uHalf || (uRest == uHalf && (ullScaled & 1))) ++ullScaled;
    }
    const uint64_t ullInteger = ullScaled / 1000000;
    const uint32_t uPlaces = static_cast<uint32_t>(ullScaled % 1000000);
    const size_t cSign = ullBits >> 63 ? 1 : 0;
    const size_t cInteger = DecimalLength(ullInteger);
    PutField(out, cSign + cInteger + 7, [&](Unit *p) {
        p[0] = u'-';  // overwritten by the first digit when there is no sign
        Unit *const pPoint = p + cSign + cInteger;
        PutDecimal(pPoint, ullInteger, cInteger);
        *pPoint = wPoint;
        PutDecimal(pPoint + 7, uPlaces, 6);
    });
    return true;
}

}  // namespace

void PutText(Output &out, const Unit *pText) {
    if (!pText) {
        static const Unit kNull[] = {u'(', u'n', u'u', u'l', u'l', u')'};
        out.Put(kNull, 6);
        return;
    }
    out.Put(pText, MuText::Length(pText));
}

void PutFixed(Output &out, double dValue, LazyLocale &locale) {
    const Unit wPoint = locale.DecimalPoint();
    if (PutSixPlaces(out, dValue, wPoint)) return;
    const Field field = {0, 0, -1};
    PutFloating(out, field, u'f', dValue, wPoint);
}

}  // namespace Plain

}  // namespace MuFormat
