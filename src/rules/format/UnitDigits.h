// Decimal digits written straight as 16-bit units, two at a time from a
// table of pairs, for conversions that know their length before their
// digits.
#ifndef MU_FORMAT_UNIT_DIGITS_H
#define MU_FORMAT_UNIT_DIGITS_H

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include "FormatEngine.h"
#include "PowersOfTen.h"

namespace MuFormat {

namespace UnitDigits {

// "00" to "99", each as two units, so that a pair of digits is one copy.
struct Pairs {
    Unit awUnits[200];
    constexpr Pairs() : awUnits() {
        for (int i = 0; i < 100; ++i) {
            awUnits[2 * i] = static_cast<Unit>('0' + i / 10);
            awUnits[2 * i + 1] = static_cast<Unit>('0' + i % 10);
        }
    }
};
inline constexpr Pairs kPairs;

inline void PutPair(Unit *p, uint32_t uValue) { memcpy(p, kPairs.awUnits + 2 * uValue, 2 * sizeof(Unit)); }

// Four digits of a value below 10^4 at p: two pairs that do not wait on
// each other.
inline void PutFour(Unit *p, uint32_t uValue) {
    const uint32_t uHigh = (uValue * 5243) >> 19;  // uValue / 100, for any uValue below 43699
    PutPair(p, uHigh);
    PutPair(p + 2, uValue - uHigh * 100);
}

}  // namespace UnitDigits

// Decimal digits of ullValue (1 for 0): the bit length gives the count or
// one less, and one comparison settles which.
inline size_t DecimalLength(uint64_t ullValue) {
    const int nBits = 64 - __builtin_clzll(ullValue | 1);
    const int nGuess = (nBits * 1233) >> 12;
    return static_cast<size_t>(nGuess) + (ullValue >= kPowersOf10[nGuess] ? 1 : 0) + (ullValue ? 0 : 1);
}

// The digits of a value below 10^cDigits, exactly cDigits of them (leading
// zeros included), ending at pEnd: four at a time from the right, then the
// one to four that lead.
template <typename TValue>
inline void PutDecimal(Unit *pEnd, TValue value, size_t cDigits) {
    for (; cDigits > 4; cDigits -= 4) {
        const TValue quotient = value / 10000;
        pEnd -= 4;
        UnitDigits::PutFour(pEnd, static_cast<uint32_t>(value - quotient * 10000));
        value = quotient;
    }
    const uint32_t uLead = static_cast<uint32_t>(value);
    switch (cDigits) {
        case 4:
            UnitDigits::PutFour(pEnd - 4, uLead);
            return;
        case 3: {
            const uint32_t uHigh = (uLead * 5243) >> 19;
            pEnd[-3] = static_cast<Unit>('0' + uHigh);
            UnitDigits::PutPair(pEnd - 2, uLead - uHigh * 100);
            return;
        }
        case 2:
            UnitDigits::PutPair(pEnd - 2, uLead);
            return;
        default:
            pEnd[-1] = static_cast<Unit>('0' + uLead);
            return;
    }
}

}  // namespace MuFormat

#endif  // MU_FORMAT_UNIT_DIGITS_H
