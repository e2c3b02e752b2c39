// The transcript's pseudo-random sequence: splitmix64, which gives the same
// values from a seed on every compiler and ABI. Draw one value per
// statement: compilers evaluate a call's arguments in different orders, so
// two draws in one expression would make the builds disagree.
#ifndef TRANSCRIPT_RANDOM_H
#define TRANSCRIPT_RANDOM_H

#include <stdint.h>

class Random {
public:
    explicit Random(uint64_t ullSeed) : m_ullState(ullSeed) {}

    uint64_t Next() {
        uint64_t z = (m_ullState += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    /// 0 to n - 1.
    uint32_t Below(uint32_t n) { return static_cast<uint32_t>(Next() % n); }
    /// lo to hi, both included.
    int Between(int lo, int hi) { return lo + static_cast<int>(Below(static_cast<uint32_t>(hi - lo + 1))); }
    bool OneIn(uint32_t n) { return Below(n) == 0; }
    template <typename T, unsigned N>
    const T &Pick(const T (&aItems)[N]) {
        return aItems[Below(N)];
    }

private:
    uint64_t m_ullState;
};

#endif  // TRANSCRIPT_RANDOM_H
