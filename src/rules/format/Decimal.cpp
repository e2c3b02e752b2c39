// D = round(m * 2^e * 10^k), half to even, for the m and e of a double.
//
// Three routes, all exact: 128-bit arithmetic when the operands fit (every
// %f up to 22 places, and %e / %g up to 17 digits of most values); a big
// integer multiplied by 10^k and shifted right by -e, for long fractions;
// and, for the integers above 2^74 scaled down (%e of 1e300), the full
// decimal expansion of the integer, rounded as a digit string.
#include "Decimal.h"

#include <math.h>
#include <string.h>

#include "PowersOfTen.h"

namespace MuFormat {

namespace {

typedef unsigned __int128 U128;

// Keeps the digits the caller asked for from a digit string, in place.
void StoreDigits(ScaledDigits &digits, const char *pDigits, int cDigits) {
    while (cDigits > 0 && *pDigits == '0') ++pDigits, --cDigits;
    memmove(digits.achDigits, pDigits, size_t(cDigits));
    digits.cDigits = cDigits;
}

const char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Digits of a 64-bit value written backwards from pEnd, at least cMinimum
// of them; returns their start.
char *Store64(uint64_t ullValue, char *pEnd, int cMinimum) {
    char *p = pEnd;
    while (ullValue >= 100) {
        const unsigned uPair = static_cast<unsigned>(ullValue % 100) * 2;
        ullValue /= 100;
        *--p = kDigitPairs[uPair + 1];
        *--p = kDigitPairs[uPair];
    }
    while (ullValue) {
        *--p = static_cast<char>('0' + ullValue % 10);
        ullValue /= 10;
    }
    while (pEnd - p < cMinimum) *--p = '0';
    return p;
}

int DigitCount(uint64_t ullValue) {
    int c = 1;
    for (uint64_t ullPower = 10; c < 20 && ullValue >= ullPower; ullPower *= 10) ++c;
    return c;
}

void StoreU128(ScaledDigits &digits, U128 uValue) {
    if (uValue == 0) {
        digits.cDigits = 0;
        return;
    }
    if ((uValue >> 64) == 0) {
        // The usual case: written in place, no copy.
        const uint64_t ullValue = static_cast<uint64_t>(uValue);
        const int cDigits = DigitCount(ullValue);
        Store64(ullValue, digits.achDigits + cDigits, 0);
        digits.cDigits = cDigits;
        return;
    }
    char achBuffer[40];
    char *pEnd = achBuffer + sizeof(achBuffer);
    // Split off 19 digits at a time so that most of the work is 64-bit.
    const uint64_t kTen19 = kPowersOf10[19];
    while (uValue >> 64) {
        pEnd = Store64(static_cast<uint64_t>(uValue % kTen19), pEnd, 19);
        uValue /= kTen19;
    }
    char *p = Store64(static_cast<uint64_t>(uValue), pEnd, 0);
    StoreDigits(digits, p, static_cast<int>(achBuffer + sizeof(achBuffer) - p));
}

U128 Pow10(int n) {
    if (n < 20) return kPowersOf10[n];
    U128 u = kPowersOf10[19];
    for (n -= 19; n; --n) u *= 10;
    return u;
}

// round(uNumerator / uDenominator), half to even; uDenominator <= 2^127.
U128 DivideRounded(U128 uNumerator, U128 uDenominator) {
    U128 uQuotient = uNumerator / uDenominator;
    const U128 uRemainder2 = (uNumerator % uDenominator) * 2;
    if (uRemainder2 > uDenominator || (uRemainder2 == uDenominator && (uQuotient & 1))) ++uQuotient;
    return uQuotient;
}

// A non-negative integer of up to 128 * 32 bits: enough for m * 10^1074.
class BigInteger {
public:
    explicit BigInteger(uint64_t ullValue) : m_cLimbs(0) {
        for (; ullValue; ullValue >>= 32) m_auLimbs[m_cLimbs++] = static_cast<uint32_t>(ullValue);
    }

    void Multiply(uint32_t uFactor) {
        uint64_t ullCarry = 0;
        for (int i = 0; i < m_cLimbs; ++i) {
            const uint64_t ull = uint64_t(m_auLimbs[i]) * uFactor + ullCarry;
            m_auLimbs[i] = static_cast<uint32_t>(ull);
            ullCarry = ull >> 32;
        }
        if (ullCarry) m_auLimbs[m_cLimbs++] = static_cast<uint32_t>(ullCarry);
    }

    void MultiplyPow10(int64_t llPower) {
        for (; llPower >= 9; llPower -= 9) Multiply(1000000000u);
        uint32_t uRest = 1;
        while (llPower-- > 0) uRest *= 10;
        Multiply(uRest);
    }

    void ShiftLeft(int nBits) {
        const int nLimbs = nBits / 32, nRest = nBits % 32;
        if (m_cLimbs == 0) return;
        m_auLimbs[m_cLimbs] = 0;
        for (int i = m_cLimbs; i >= 0; --i) {
            uint32_t u = m_auLimbs[i] << nRest;
            if (nRest && i > 0) u |= m_auLimbs[i - 1] >> (32 - nRest);
            m_auLimbs[i + nLimbs] = u;
        }
        for (int i = 0; i < nLimbs; ++i) m_auLimbs[i] = 0;
        m_cLimbs += nLimbs + 1;
        Trim();
    }

    // this = round(this / 2^nBits), half to even.
    void ShiftRightRounded(int64_t llBits) {
        if (llBits <= 0) return;
        const int64_t llTotal = int64_t(m_cLimbs) * 32;
        if (llBits > llTotal) {
            m_cLimbs = 0;  // below one half
            return;
        }
        const int64_t llHalf = llBits - 1;
        const bool bHalfBit = Bit(llHalf);
        bool bBelowHalf = false;
        const int64_t llHalfLimb = llHalf / 32;
        for (int64_t i = 0; i < llHalfLimb && !bBelowHalf; ++i) bBelowHalf = m_auLimbs[i] != 0;
        if (!bBelowHalf && llHalf % 32)
            bBelowHalf = (m_auLimbs[llHalfLimb] & ((uint32_t(1) << (llHalf % 32)) - 1)) != 0;
        const int nLimbs = static_cast<int>(llBits / 32), nRest = static_cast<int>(llBits % 32);
        for (int i = 0; i + nLimbs < m_cLimbs; ++i) {
            uint32_t u = m_auLimbs[i + nLimbs] >> nRest;
            if (nRest && i + nLimbs + 1 < m_cLimbs) u |= m_auLimbs[i + nLimbs + 1] << (32 - nRest);
            m_auLimbs[i] = u;
        }
        m_cLimbs -= nLimbs;
        Trim();
        if (bHalfBit && (bBelowHalf || (m_cLimbs && (m_auLimbs[0] & 1)))) Increment();
    }

    // The decimal digits, most significant first, into pOut (room for
    // 10 * limbs); returns their count. Consumes the value.
    int ToDecimal(char *pOut) {
        char achChunks[128 * 10 + 10];
        char *pEnd = achChunks + sizeof(achChunks);
        char *p = pEnd;
        while (m_cLimbs) {
            uint32_t uChunk = DivideBy(1000000000u);
            for (int i = 0; i < 9; ++i, uChunk /= 10) *--p = static_cast<char>('0' + uChunk % 10);
        }
        while (p < pEnd && *p == '0') ++p;
        memcpy(pOut, p, size_t(pEnd - p));
        return static_cast<int>(pEnd - p);
    }

private:
    bool Bit(int64_t llIndex) const { return (m_auLimbs[llIndex / 32] >> (llIndex % 32)) & 1; }

    void Trim() {
        while (m_cLimbs && m_auLimbs[m_cLimbs - 1] == 0) --m_cLimbs;
    }

    void Increment() {
        for (int i = 0; i < m_cLimbs; ++i)
            if (++m_auLimbs[i] != 0) return;
        m_auLimbs[m_cLimbs++] = 1;
    }

    uint32_t DivideBy(uint32_t uDivisor) {
        uint64_t ullRemainder = 0;
        for (int i = m_cLimbs - 1; i >= 0; --i) {
            const uint64_t ull = (ullRemainder << 32) | m_auLimbs[i];
            m_auLimbs[i] = static_cast<uint32_t>(ull / uDivisor);
            ullRemainder = ull % uDivisor;
        }
        Trim();
        return static_cast<uint32_t>(ullRemainder);
    }

    uint32_t m_auLimbs[130];
    int m_cLimbs;
};

// Keeps the first cKeep digits of an exact digit string, rounded half to
// even by the ones dropped; cKeep may be 0 or less (then D is 0 or 1).
void RoundDigitString(ScaledDigits &digits, char *pDigits, int cDigits, int cKeep) {
    if (cKeep >= cDigits) {
        StoreDigits(digits, pDigits, cDigits);
        return;
    }
    if (cKeep < 0) {
        digits.cDigits = 0;
        return;
    }
    const char chFirstDropped = pDigits[cKeep];
    bool bBeyond = false;
    for (int i = cKeep + 1; i < cDigits && !bBeyond; ++i) bBeyond = pDigits[i] != '0';
    const bool bOdd = cKeep > 0 && ((pDigits[cKeep - 1] - '0') & 1);
    const bool bUp = chFirstDropped > '5' || (chFirstDropped == '5' && (bBeyond || bOdd));
    if (bUp) {
        int i = cKeep - 1;
        for (; i >= 0 && pDigits[i] == '9'; --i) pDigits[i] = '0';
        if (i >= 0) {
            ++pDigits[i];
        } else {
            // 999 => 1000: one more digit.
            memmove(pDigits + 1, pDigits, size_t(cKeep));
            pDigits[0] = '1';
            ++cKeep;
        }
    }
    StoreDigits(digits, pDigits, cKeep);
}

}  // namespace

void ScaleAndRound(double dValue, int64_t llScale, ScaledDigits &digits) {
    uint64_t ullBits;
    memcpy(&ullBits, &dValue, sizeof(ullBits));
    const int nBiased = static_cast<int>((ullBits >> 52) & 0x7FF);
    uint64_t ullMantissa = ullBits & ((uint64_t(1) << 52) - 1);
    int nExponent2 = nBiased ? nBiased - 1075 : -1074;
    if (nBiased) ullMantissa |= uint64_t(1) << 52;

    digits.cDigits = 0;
    digits.llZeros = 0;
    if (ullMantissa == 0) return;
    const int nTrailing = __builtin_ctzll(ullMantissa);
    ullMantissa >>= nTrailing;
    nExponent2 += nTrailing;

    // Places below 2^-s are zero in decimal too, beyond 10^-s.
    const int64_t llFraction = nExponent2 < 0 ? -nExponent2 : 0;
    if (llScale > llFraction) {
        digits.llZeros = llScale - llFraction;
        llScale = llFraction;
    }

    if (llScale >= 0 && nExponent2 >= 0) {
        // An integer (and then no scale): its digits as they are.
        if (nExponent2 <= 74) {
            StoreU128(digits, U128(ullMantissa) << nExponent2);
        } else {
            BigInteger big(ullMantissa);
            big.ShiftLeft(nExponent2);
            digits.cDigits = big.ToDecimal(digits.achDigits);
        }
        return;
    }
    if (llScale >= 0) {
        // m * 10^k / 2^s, with 0 <= k <= s.
        const int64_t llShift = -nExponent2;
        if (llScale <= 22) {
            const U128 uScaled = U128(ullMantissa) * Pow10(static_cast<int>(llScale));
            if (llShift >= 128) return;  // below one half
            U128 uQuotient = uScaled >> llShift;
            const U128 uRest = uScaled & ((U128(1) << llShift) - 1);
            const U128 uHalf = U128(1) << (llShift - 1);
            if (uRest > uHalf || (uRest == uHalf && (uQuotient & 1))) ++uQuotient;
            StoreU128(digits, uQuotient);
            return;
        }
        BigInteger big(ullMantissa);
        big.MultiplyPow10(llScale);
        big.ShiftRightRounded(llShift);
        digits.cDigits = big.ToDecimal(digits.achDigits);
        return;
    }

    // Scaled down by 10^j: only %e and %g of values of j + 1 or more digits.
    const int64_t llDown = -llScale;
    if (nExponent2 < 0) {
        // v < 2^53 / 2^s: the denominator 10^j * 2^s fits 128 bits, or the
        // quotient is below one half.
        const int64_t llShift = -nExponent2;
        if (llDown > 38) return;
        const U128 uPow = Pow10(static_cast<int>(llDown));
        if (llShift >= 127 || (uPow >> (127 - llShift)) != 0) return;
        StoreU128(digits, DivideRounded(ullMantissa, uPow << llShift));
        return;
    }
    if (nExponent2 <= 74) {
        if (llDown > 38) return;
        StoreU128(digits, DivideRounded(U128(ullMantissa) << nExponent2, Pow10(static_cast<int>(llDown))));
        return;
    }
    BigInteger big(ullMantissa);
    big.ShiftLeft(nExponent2);
    char achExact[ScaledDigits::kMaxDigits];
    const int cExact = big.ToDecimal(achExact);
    RoundDigitString(digits, achExact, cExact, static_cast<int>(cExact - llDown));
}

int RoundToSignificant(double dValue, int64_t llSignificant, ScaledDigits &digits) {
    // floor(log10 |v|) is E0 or E0 + 1 for E0 = floor(floor(log2 |v|) *
    // log10 2); starting low, the exponent only ever moves up, by one when
    // the guess was low and by one when rounding carries (9.99 => 10.0).
    int nBinary;
    frexp(dValue, &nBinary);
    int nExponent = static_cast<int>(floor((nBinary - 1) * 0.30102999566398120));
    // Powers of ten up to 10^22 are exact doubles: one comparison settles
    // the guess for most values.
    static const double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                     1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (nExponent >= -1 && nExponent < 22 && fabs(dValue) >= kPowers[nExponent + 1]) ++nExponent;
    for (;;) {
        ScaleAndRound(dValue, llSignificant - 1 - nExponent, digits);
        if (digits.Length() <= llSignificant) return nExponent;
        ++nExponent;
    }
}

}  // namespace MuFormat
