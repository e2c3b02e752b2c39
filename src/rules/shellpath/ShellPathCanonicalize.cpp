// The rule of PathCanonicalizeW: removes the . and .. components of a path
// the way the shell does, text only (nothing is looked up on a disk). The
// last-error code is set only for a null argument (87).
#include "ShellPathRules.h"
#include "ShellPathText.h"

using MuShellText::Unit;

namespace MuRules {

namespace {

// A .. component met with the output ending in a separator: the
// output backs up over its last component, but never over a drive's root or
// a UNC server; backing up over everything leaves a single backslash.
// Returns the new write position; *pbAteSeparator tells that the separator
// following the .. in the source has been used up.
Unit *BackUp(Unit *pszDest, Unit *pWrite, bool *pbAteSeparator) {
    *pbAteSeparator = false;
    *pWrite = 0;
    if (pWrite > pszDest + 1 && pWrite[-1] == '\\' && (pWrite[-2] != '\\' || pWrite > pszDest + 2)) {
        // (A unit before the destination, which Windows may read here, counts
        // as no colon.)
        if (pWrite[-2] == ':' && (pWrite > pszDest + 3 || (pWrite == pszDest + 3 && pWrite[-3] == ':'))) {
            pWrite -= 2;
            while (pWrite > pszDest && *pWrite != '\\') --pWrite;
            if (*pWrite == '\\')
                ++pWrite;
            else
                pWrite = pszDest;
        } else if (pWrite[-2] != ':' && !PathIsUNCServerShareW(pszDest)) {
            pWrite -= 2;
        }
    }
    while (pWrite > pszDest && *pWrite != '\\') --pWrite;
    if (pWrite == pszDest) {
        *pWrite++ = '\\';
        *pbAteSeparator = true;
    }
    return pWrite;
}

}  // namespace

// a\.\b => a\b, C:\a\..\b => C:\b, C:\..\.. => C:\, C: => C:\, "" => \,
// a\..\b => \b. A source of MAX_PATH units or more fails (0) with an empty
// destination, as on current Windows.
BOOL PathCanonicalizeW(Unit *pszDest, const Unit *pszSource) noexcept {
    if (!pszDest || !pszSource) {
        if (pszDest) *pszDest = 0;
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (MuShellText::Length(pszSource) >= kMaxPath) {
        *pszDest = 0;
        return 0;
    }
    if (!*pszSource) {
        pszDest[0] = '\\';
        pszDest[1] = 0;
        return 1;
    }
    const Unit *pRead = pszSource;
    Unit *pWrite = pszDest;
    if (*pRead == '\\') {
        *pWrite++ = *pRead++;
    } else if (pRead[0] && pRead[1] == ':') {
        *pWrite++ = *pRead++;
        *pWrite++ = *pRead++;
        if (*pRead == '\\') *pWrite++ = *pRead++;
    }
    bool bEndedBackingUp = false;
    while (*pRead) {
        bEndedBackingUp = false;
        if (*pRead != '.') {
            *pWrite++ = *pRead++;
            continue;
        }
        const bool bAtComponentStart = pRead == pszSource || pRead[-1] == '\\' || pRead[-1] == ':';
        if (pRead[1] == '\\' && bAtComponentStart) {
            pRead += 2;  // .\ goes
        } else if (pRead[1] == '.' && pWrite != pszDest && pWrite[-1] == '\\') {
            bool bAteSeparator = false;
            pWrite = BackUp(pszDest, pWrite, &bAteSeparator);
            pRead += 2;
            if (bAteSeparator && *pRead) ++pRead;
            bEndedBackingUp = true;
        } else {
            *pWrite++ = *pRead++;
        }
    }
    if (pWrite - pszDest == 2 && pWrite[-1] == ':') *pWrite++ = '\\';
    // Current Windows drops the dot of a /. component that a final .. has
    // made the last one: C:\one/.\two\.. => C:\one/
    if (bEndedBackingUp && pWrite - pszDest >= 2 && pWrite[-1] == '.' && pWrite[-2] == '/') --pWrite;
    *pWrite = 0;
    return 1;
}

}  // namespace MuRules
