// The rule of PathIsURLW: a scheme of two or more letters, digits, +, - or
// . followed by a colon; whatever follows is not examined (http:, mailto:a,
// xyz://a are URLs; C:\a, x:a and a_b:x are not). The last-error code is left alone.
#include "ShellPathRules.h"
#include "ShellPathText.h"

using MuShellText::Unit;

namespace MuRules {

namespace {
bool IsSchemeUnit(Unit w) {
    return MuShellText::IsAsciiLetter(w) || (w >= '0' && w <= '9') || w == '+' || w == '-' || w == '.';
}
}  // namespace

BOOL PathIsURLW(const Unit *pszPath) noexcept {
    if (!pszPath) return 0;
    size_t n = 0;
    while (IsSchemeUnit(pszPath[n])) ++n;
    return n >= 2 && pszPath[n] == ':' ? 1 : 0;
}

}  // namespace MuRules
