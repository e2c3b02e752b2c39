// Exact decimal digits of a double, rounded half to even at any position.
//
// A finite double is m * 2^e exactly, so it has a finite decimal expansion
// (at most 767 significant digits, 1074 places after the point). The digits
// are computed from that exact value: with 128-bit integers when they fit,
// with a small big-integer otherwise, never with floating-point arithmetic.
#ifndef MU_FORMAT_DECIMAL_H
#define MU_FORMAT_DECIMAL_H

#include <stdint.h>

namespace MuFormat {

// D = round(|v| * 10^k), half to even, as decimal digits. D is written as
// its significant digits followed by cZeros zeros (the places beyond the
// exact expansion, or a power of ten); D = 0 has no digits at all.
struct ScaledDigits {
    static const int kMaxDigits = 800;
    char achDigits[kMaxDigits];
    int cDigits = 0;
    int64_t llZeros = 0;

    int64_t Length() const { return cDigits + llZeros; }
    char At(int64_t llIndex) const { return llIndex < cDigits ? achDigits[llIndex] : '0'; }
};

// k may be any value a precision can give (up to 2^31 and beyond).
void ScaleAndRound(double dValue, int64_t llScale, ScaledDigits &digits);

// nSignificant significant digits of |v| (v finite, not zero), rounded half
// to even; returns the decimal exponent of the first one (1.5e+03 => 3)
// after rounding (9.99 to two digits => 1.0e+01).
int RoundToSignificant(double dValue, int64_t llSignificant, ScaledDigits &digits);

}  // namespace MuFormat

#endif  // MU_FORMAT_DECIMAL_H
