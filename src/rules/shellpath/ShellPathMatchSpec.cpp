// The rule of PathMatchSpecW: MS-DOS wildcards (* any run, ? one unit),
// without case, against the whole text given; several patterns separated by
// semicolons. The last-error code is left alone.
#include "ShellPathRules.h"
#include "ShellPathText.h"

using MuShellText::Unit;

namespace MuRules {

namespace {

bool EndsPattern(Unit w) { return w == 0 || w == ';'; }

bool EndsExtension(Unit w) { return w == 0 || w == ';' || w == ' '; }

// One space beside the dot of a *. drops out of a pattern when the other
// side has none and an extension follows: "* .ext" and "*. ext" read as
// "*.ext", as Windows reads them, but "* . ext" and "*  .ext" keep their
// spaces, and so does "*. " (spaces that end a pattern stay part of it).
// Elsewhere a space is an ordinary unit.
const Unit *AfterStar(const Unit *pSpec) {
    return pSpec[0] == ' ' && pSpec[1] == '.' && !EndsExtension(pSpec[2]) ? pSpec + 1 : pSpec;
}

const Unit *AfterUnit(const Unit *pPattern, const Unit *pSpec) {
    const bool bDotOfStar = *pSpec == '.' && pSpec > pPattern && pSpec[-1] == '*';
    return bDotOfStar && pSpec[1] == ' ' && !EndsExtension(pSpec[2]) ? pSpec + 2 : pSpec + 1;
}

// One pattern, up to ; or the end, against the whole name. Backtracking to
// the last * only, which gives the answer of trying every split without
// the exponential cost.
bool MatchOne(const Unit *pName, const Unit *pPattern) {
    const Unit *pSpec = pPattern;
    const Unit *pStarSpec = nullptr;
    const Unit *pStarName = nullptr;
    for (;;) {
        if (*pSpec == '*') {
            pStarSpec = AfterStar(pSpec + 1);
            pStarName = pName;
            pSpec = pStarSpec;
            continue;
        }
        if (*pName && !EndsPattern(*pSpec) && (*pSpec == '?' || MuShellText::SameFolded(*pSpec, *pName))) {
            ++pName;
            pSpec = AfterUnit(pPattern, pSpec);
            continue;
        }
        if (!*pName && EndsPattern(*pSpec)) return true;
        if (!pStarSpec || !*pStarName) return false;
        pName = ++pStarName;
        pSpec = pStarSpec;
    }
}

}  // namespace

// a.txt ~ *.TXT, a.txt ~ "*.doc; *.txt" (spaces before a pattern are
// skipped), *.* matches everything, the empty pattern nothing.
BOOL PathMatchSpecW(const Unit *pszName, const Unit *pszSpec) noexcept {
    if (!pszName || !pszSpec) return 0;
    if (pszSpec[0] == '*' && pszSpec[1] == '.' && pszSpec[2] == '*' && pszSpec[3] == 0) return 1;
    const Unit *pSpec = pszSpec;
    while (*pSpec) {
        while (*pSpec == ' ') ++pSpec;
        if (MatchOne(pszName, pSpec)) return 1;
        while (*pSpec && *pSpec != ';') ++pSpec;
        if (*pSpec == ';') ++pSpec;
    }
    return 0;
}

}  // namespace MuRules
