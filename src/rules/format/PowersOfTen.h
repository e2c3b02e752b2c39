// 10^0 to 10^19, every power of ten that 64 bits hold: the integer
// conversions count digits with it, the decimal digits of a double scale by
// it.
#ifndef MU_FORMAT_POWERS_OF_TEN_H
#define MU_FORMAT_POWERS_OF_TEN_H

#include <stdint.h>

namespace MuFormat {

// The index is the exponent, so order and the absence of gaps matter: DecimalLength turns a bit
// length into an index and compares the value with that entry to settle the digit count. Both 999
// and 1000 have 10 bits, giving index 3; 999 is below 1000 and has 3 digits, 1000 is not and has
// 4. A 64-bit value gives index 19, the last entry, which only an unsigned type can hold.
inline constexpr uint64_t kPowersOf10[20] = {1ull,
                                             10ull,
                                             100ull,
                                             1000ull,
                                             10000ull,
                                             100000ull,
                                             1000000ull,
                                             10000000ull,
                                             100000000ull,
                                             1000000000ull,
                                             10000000000ull,
                                             100000000000ull,
                                             1000000000000ull,
                                             10000000000000ull,
                                             100000000000000ull,
                                             1000000000000000ull,
                                             10000000000000000ull,
                                             100000000000000000ull,
                                             1000000000000000000ull,
                                             10000000000000000000ull};

}  // namespace MuFormat

#endif  // MU_FORMAT_POWERS_OF_TEN_H
