// How the list of known wine differences names a format with its
// arguments: the format, with the value that each '*' reads behind it in
// braces (%0*{-5}.*{3}d), since what the directive means depends on it, and
// a NaN that a floating conversion reads behind the type, as its bits in
// hex (%f{7FF0000000000001}), since wine spells some NaNs otherwise.
#ifndef MU_FORMAT_KEY_H
#define MU_FORMAT_KEY_H

#include <stddef.h>
#include <stdint.h>

#include <string>

namespace MuDifferential {

// pSlots: the arguments as the Windows x64 convention passes them, one
// 64-bit slot each. The format is read as the format engine reads it, up to
// its first zero unit and its first invalid directive; the key is escaped
// as the list writes its inputs.
std::string FormatKey(const std::u16string &format, const uint64_t *pSlots, size_t cSlots);

}  // namespace MuDifferential

#endif  // MU_FORMAT_KEY_H
