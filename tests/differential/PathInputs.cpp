/*
 * Produces the texts that the path checks run on, either drawn from a seeded generator or
 * collected from the source of a table test. A random path is a start, then up to eight pieces,
 * and sometimes a filler that brings it near the length limit. All draws come from the one
 * generator passed in, so an added, removed or reordered draw changes every later input of the
 * same seed.
 */
#include "PathInputs.h"

#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <fstream>
#include <sstream>

namespace MuDifferential {

// The state moves on by a fixed odd step and only the returned copy is mixed. Unsigned arithmetic
// wraps, which the algorithm relies on.
uint64_t Random::Next() {
    uint64_t z = (m_ullState += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

namespace {

// The empty start lets a path begin with any piece, and gives an empty path when no pieces follow.
const char16_t *const kStarts[] = {
    u"",
    u"C:",
    u"c:",
    u"C:\\",
    u"\\",
    u"\\\\",
    u"\\\\server",
    u"\\\\server\\share",
    u"\\\\?\\",
    u"\\\\?\\C:\\",
    u"\\\\?\\UNC\\",
    u"\\\\?\\unc\\",
    u"\\\\?\\UnC\\",
    u"\\\\.\\",
    u"\\\\?\\Volume{aaaaaaaa-bbbb-cccc-dddd-ffffffffffff}",
    u"http://",
    u"file://",
    u"file:///C:/",
    u"/",
    u"//",
    u"..",
    u".",
    u"0:",
    u"\\\\\\",
};

// An entry's share of the table is its weight: the single backslash fills three of the 30 entries,
// so one piece in ten is a separator.
const char16_t *const kPieces[] = {
    u"\\",  u"\\", u"\\",   u"/",   u":",        u".",      u"..",  u"*",   u"?",      u" ",
    u"\"",  u"a",  u"b",    u"dir", u"file.txt", u"x.y.z",  u"UNC", u"C:",  u"server", u"share",
    u"ext", u";",  u"\\\\", u"...", u"é",        u"\u00A0", u"~1",  u"a b", u".\\",    u"..\\",
};

}  // namespace

std::u16string RandomPath(Random &random) {
    std::u16string path = kStarts[random.Below(sizeof kStarts / sizeof kStarts[0])];
    const uint32_t cPieces = random.Below(9);
    for (uint32_t i = 0; i < cPieces; ++i) path += kPieces[random.Below(sizeof kPieces / sizeof kPieces[0])];
    // One in eight reaches the limit: a long component brings it to 250-270
    // units.
    if (random.Below(8) == 0) {
        // Gives 250 to 270. The filler goes into the middle, so the beginning and the end of the
        // path survive: a path of 10 units with 260 wanted gets 250 times n after its fifth unit.
        // A longer path is left as it is.
        const size_t cWanted = 250 + random.Below(21);
        if (path.size() < cWanted) path.insert(path.size() / 2, std::u16string(cWanted - path.size(), u'n'));
    }
    return path;
}

// Joins zero to five pieces, so an empty pattern is among the results.
std::u16string RandomPattern(Random &random) {
    static const char16_t *const kPatternPieces[] = {u"*", u"?",   u".",    u"ext", u"a",   u";",
                                                     u" ", u"*.*", u"file", u"\\",  u"txt", u"*.txt"};
    std::u16string pattern;
    const uint32_t cPieces = random.Below(6);
    for (uint32_t i = 0; i < cPieces; ++i)
        pattern += kPatternPieces[random.Below(sizeof kPatternPieces / sizeof kPatternPieces[0])];
    return pattern;
}

// Scans the raw bytes for u" and does not parse C++, so a literal inside a comment is collected
// too. Order and duplicates are kept.
std::vector<std::u16string> TableLiterals(const std::string &file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        fprintf(stderr, "cannot read the test table %s\n", file.c_str());
        exit(2);
    }
    std::stringstream content;
    content << in.rdbuf();
    const std::string source = content.str();
    std::vector<std::u16string> literals;
    for (size_t i = source.find("u\""); i != std::string::npos; i = source.find("u\"", i)) {
        // u8"..." and names ending in u are not wide literals.
        const bool bWide =
            i == 0 || !(isalnum(static_cast<unsigned char>(source[i - 1])) || source[i - 1] == '_');
        i += 2;
        std::u16string literal;
        while (i < source.size() && source[i] != '"') {
            char c = source[i++];
            if (c != '\\' || i >= source.size()) {
                literal += char16_t(static_cast<unsigned char>(c));
                continue;
            }
            c = source[i++];
            if (c == 'u' || c == 'x') {
                // \uXXXX, or \x and its hex digits.
                const size_t cDigits =
                    c == 'u' ? 4 : source.find_first_not_of("0123456789abcdefABCDEF", i) - i;
                literal += char16_t(strtoul(source.substr(i, cDigits).c_str(), nullptr, 16));
                i += cDigits;
            } else {
                // The two strings are parallel. The 0 sits at index 3, where kTo has its
                // terminating zero, so \0 gives a zero unit. Characters not listed, such as a
                // quote or a backslash, stand for themselves.
                static const char kFrom[] = "ntr0", kTo[] = "\n\t\r";
                const char *pFound = strchr(kFrom, c);
                literal += pFound ? char16_t(kTo[pFound - kFrom]) : char16_t(static_cast<unsigned char>(c));
            }
        }
        ++i;
        // A literal that is not wide is still read to its closing quote, so the next search starts
        // behind it and not inside it.
        if (bWide) literals.push_back(literal);
    }
    return literals;
}

}  // namespace MuDifferential
