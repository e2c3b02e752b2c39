// The rules of the shell functions on a path's file specification and its
// quoting: PathQuoteSpacesW, PathUnquoteSpacesW, PathStripPathW,
// PathIsFileSpecW, PathIsLFNFileSpecW. Pure text; the last-error code is left alone.
#include <string.h>

#include "ShellPathRules.h"
#include "ShellPathText.h"

using MuShellText::Unit;

namespace MuRules {

// a b => "a b" (1); a path without a space (0x20) stays as it is (0). One
// whose quoted form would not fit MAX_PATH with its terminator stays as it
// is too, and the result still says that it has a space (1), as the
// function's documentation words it: TRUE if spaces were found.
BOOL PathQuoteSpacesW(Unit *pszPath) noexcept {
    if (!pszPath) return 0;
    const size_t cText = MuShellText::Length(pszPath);
    bool bSpace = false;
    for (size_t i = 0; i < cText && !bSpace; ++i) bSpace = pszPath[i] == ' ';
    if (!bSpace) return 0;
    if (cText + 3 >= kMaxPath) return 1;
    memmove(pszPath + 1, pszPath, cText * sizeof(Unit));
    pszPath[0] = '"';
    pszPath[cText + 1] = '"';
    pszPath[cText + 2] = 0;
    return 1;
}

// "a b" => a b; only a pair of quotes that encloses the whole text goes.
void PathUnquoteSpacesW(Unit *pszPath) noexcept {
    if (!pszPath || pszPath[0] != '"') return;
    const size_t cText = MuShellText::Length(pszPath);
    if (pszPath[cText - 1] != '"') return;
    if (cText == 1) {
        pszPath[0] = 0;  // a lone quote encloses nothing
        return;
    }
    memmove(pszPath, pszPath + 1, (cText - 2) * sizeof(Unit));
    pszPath[cText - 2] = 0;
}

// C:\dir\file => file, C:\dir\ => dir\, C:/a/b => b.
void PathStripPathW(Unit *pszPath) noexcept {
    if (!pszPath) return;
    const Unit *pName = MuShellText::FindFileName(pszPath);
    if (pName != pszPath) memmove(pszPath, pName, (MuShellText::Length(pName) + 1) * sizeof(Unit));
}

// No backslash and no colon (a forward slash does not count); the empty
// text is a file specification, a null pointer is not.
BOOL PathIsFileSpecW(const Unit *pszPath) noexcept {
    if (!pszPath) return 0;
    for (const Unit *p = pszPath; *p; ++p)
        if (*p == '\\' || *p == ':') return 0;
    return 1;
}

// Not an 8.3 name: a space, a second dot, more than 8 units before the dot
// or more than 3 after it. The text is read as one name, separators
// included, so C:\dir\file.txt (9 units before its dot) is long.
BOOL PathIsLFNFileSpecW(const Unit *pszName) noexcept {
    if (!pszName) return 0;
    size_t cName = 0;
    size_t cExtension = 0;  // the dot counts as one
    for (const Unit *p = pszName; *p; ++p) {
        if (*p == ' ') return 1;
        if (*p == '.') {
            if (cExtension) return 1;
            cExtension = 1;
        } else if (cExtension) {
            if (++cExtension > 4) return 1;
        } else if (++cName > 8) {
            return 1;
        }
    }
    return 0;
}

}  // namespace MuRules
