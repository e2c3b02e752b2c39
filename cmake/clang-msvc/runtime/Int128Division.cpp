// __udivti3, the unsigned 128-bit division that the compiler's code calls
// (the library formats doubles in 128-bit arithmetic), which clang's
// builtins library gives elsewhere. In the Microsoft x64 convention the
// operands come by address and the quotient returns in XMM0, which is how
// this compiler passes and returns unsigned __int128 itself.
typedef unsigned __int128 U128;
typedef unsigned long long U64;

namespace {

// (uHigh:uLow) / uDivisor for uHigh < uDivisor: the processor's division.
U64 Divide(U64 uHigh, U64 uLow, U64 uDivisor) {
    U64 uQuotient, uRemainder;
    __asm__("divq %[d]" : "=a"(uQuotient), "=d"(uRemainder) : [d] "r"(uDivisor), "a"(uLow), "d"(uHigh));
    (void)uRemainder;
    return uQuotient;
}

}  // namespace

extern "C" U128 __udivti3(U128 uNumerator, U128 uDenominator) {
    const U64 uNumHigh = static_cast<U64>(uNumerator >> 64), uNumLow = static_cast<U64>(uNumerator);
    const U64 uDenHigh = static_cast<U64>(uDenominator >> 64), uDenLow = static_cast<U64>(uDenominator);
    if (uDenHigh == 0) {
        // Two steps of 128 by 64 bits, each with a high part below the divisor.
        const U64 uQuotientHigh = uNumHigh / uDenLow;
        const U64 uQuotientLow = Divide(uNumHigh % uDenLow, uNumLow, uDenLow);
        return (static_cast<U128>(uQuotientHigh) << 64) | uQuotientLow;
    }
    // The quotient fits 64 bits. Dividing the numerator, halved, by the
    // divisor's top 64 bits after normalising it gives the quotient or one
    // above it (after the shift back, and one less); one comparison settles it.
    const int nShift = __builtin_clzll(uDenHigh);
    const U64 uTop = static_cast<U64>((uDenominator << nShift) >> 64);
    const U128 uHalf = uNumerator >> 1;
    U64 uQuotient = Divide(static_cast<U64>(uHalf >> 64), static_cast<U64>(uHalf), uTop);
    uQuotient = static_cast<U64>((static_cast<U128>(uQuotient) << nShift) >> 63);
    if (uQuotient != 0) --uQuotient;
    if (uNumerator - static_cast<U128>(uQuotient) * uDenominator >= uDenominator) ++uQuotient;
    return uQuotient;
}
