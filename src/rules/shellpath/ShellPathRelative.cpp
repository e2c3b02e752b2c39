// The rules of PathRelativePathToW and PathIsPrefixW: paths compared as
// text, component by component, without case. The last-error code is left alone.
#include <string.h>

#include "ShellPathRules.h"
#include "ShellPathText.h"

using MuShellText::Unit;

namespace MuRules {

namespace {

void CopyBounded(Unit *pszDest, const Unit *pszSource, size_t cchDest) {
    size_t n = 0;
    while (n + 1 < cchDest && pszSource[n]) {
        pszDest[n] = pszSource[n];
        ++n;
    }
    pszDest[n] = 0;
}

void AppendText(Unit *pszDest, const char *pszAscii) {
    Unit *p = pszDest + MuShellText::Length(pszDest);
    while (*pszAscii) *p++ = Unit(*pszAscii++);
    *p = 0;
}

}  // namespace

// From C:\a\b (directory) to C:\a\c => ..\c; from the file C:\a\b to
// C:\a\b\c => .\b\c (the target's part past the common prefix is taken from
// the target as given); different roots => 0. The destination holds MAX_PATH.
BOOL PathRelativePathToW(Unit *pszPath, const Unit *pszFrom, DWORD dwAttrFrom, const Unit *pszTo,
                         DWORD dwAttrTo) noexcept {
    if (!pszPath || !pszFrom || !pszTo) return 0;
    *pszPath = 0;
    Unit szFrom[kMaxPath + 1] = {};
    Unit szTo[kMaxPath + 1] = {};
    CopyBounded(szFrom, pszFrom, kMaxPath);
    CopyBounded(szTo, pszTo, kMaxPath);
    const DWORD kDirectory = 0x10;
    if (!(dwAttrFrom & kDirectory)) MuShellText::RemoveFileSpec(szFrom);
    if (!(dwAttrTo & kDirectory)) MuShellText::RemoveFileSpec(szTo);

    const size_t nCommon = MuShellText::CommonPrefix(szFrom, szTo);
    if (!nCommon) return 0;

    // One .. for each component of the start left past the common part. A
    // common part of 3 (C: against C:\) can end past the start's terminator:
    // what the start's text held there before its file name was cut counts.
    const Unit *pFrom = szFrom + nCommon;
    if (!*pFrom) AppendText(pszPath, ".");
    if (*pFrom == '\\') ++pFrom;
    while (pFrom && *pFrom) {
        pFrom = MuShellText::FindNextComponent(pFrom);
        AppendText(pszPath, pFrom && *pFrom ? "..\\" : "..");
    }

    // Then the target's own text past the common part, with its separator.
    if (MuShellText::Length(pszTo) < nCommon) return 1;
    const Unit *pTo = pszTo + nCommon;
    if (*pTo) {
        if (*pTo != '\\') --pTo;
        const size_t nHave = MuShellText::Length(pszPath);
        if (nHave + MuShellText::Length(pTo) >= kMaxPath) {
            *pszPath = 0;
            return 0;
        }
        memcpy(pszPath + nHave, pTo, (MuShellText::Length(pTo) + 1) * sizeof(Unit));
    }
    return 1;
}

// C:\a is a prefix of C:\a\b, C:\ of C:\a, the empty text of anything;
// C:\a is not one of C:\ab, nor C:\a\ of C:\a\b.
BOOL PathIsPrefixW(const Unit *pszPrefix, const Unit *pszPath) noexcept {
    if (!pszPrefix || !pszPath) return 0;
    return MuShellText::CommonPrefix(pszPrefix, pszPath) == MuShellText::Length(pszPrefix) ? 1 : 0;
}

}  // namespace MuRules
