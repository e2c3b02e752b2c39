// Seeded random path texts from pieces that hit the shell's rules: the
// separators, drive letters, dots, wildcards, quotes, spaces, the \\?\ and
// UNC forms, URL prefixes, and lengths around the 260-unit limit.
#ifndef MU_PATH_INPUTS_H
#define MU_PATH_INPUTS_H

#include <stdint.h>

#include <string>
#include <vector>

namespace MuDifferential {

// splitmix64: the same sequence on every host for a seed.
class Random {
public:
    explicit Random(uint64_t ullSeed) : m_ullState(ullSeed) {}
    uint64_t Next();
    // A number below n (n > 0).
    uint32_t Below(uint32_t n) { return static_cast<uint32_t>(Next() % n); }

private:
    uint64_t m_ullState;
};

std::u16string RandomPath(Random &random);
// A wildcard pattern for PathMatchSpecW: names, *, ?, ; and spaces.
std::u16string RandomPattern(Random &random);
// Every wide literal (u"...") of a test source: the path tables' rows, as
// inputs beside the random ones. Fails the program when the file cannot be
// read.
std::vector<std::u16string> TableLiterals(const std::string &file);

}  // namespace MuDifferential

#endif  // MU_PATH_INPUTS_H
