// The rules of the shell's root and UNC tests: PathIsRootW, PathStripToRootW,
// PathSkipRootW, PathIsUNCW, PathIsUNCServerW, PathIsUNCServerShareW,
// PathIsRelativeW and PathIsSameRootW. Pure text; the last-error code is left alone.
#include "ShellPathRules.h"
#include "ShellPathText.h"

using MuShellText::Unit;

namespace MuRules {

// C:\ \ \\server \\server\share \\ \\?\C:\ \\?\UNC\server\share
// \\?\Volume{guid}\ are roots; \\server\ C: C:\\ \\?\C: are not.
BOOL PathIsRootW(const Unit *pszPath) noexcept { return MuShellText::ParseRoot(pszPath).bWholeRoot ? 1 : 0; }

// C:\dir => C:\, \\server\share\dir => \\server\share, \\a\ => \\a,
// dir => the empty text (0).
BOOL PathStripToRootW(Unit *pszPath) noexcept {
    if (!pszPath) return 0;
    const MuShellText::RootInfo root = MuShellText::ParseRoot(pszPath);
    pszPath[root.nKeep] = 0;
    return root.bFound ? 1 : 0;
}

// After X:\ (any unit before the colon), or after \\server\share\ ; null
// for anything else, \\server\share without its trailing backslash included.
const Unit *PathSkipRootW(const Unit *pszPath) noexcept {
    if (!pszPath || !*pszPath) return nullptr;
    if (pszPath[0] == '\\' && pszPath[1] == '\\') {
        const Unit *p = pszPath + 2;
        while (*p && *p != '\\') ++p;
        if (!*p) return nullptr;
        ++p;
        while (*p && *p != '\\') ++p;
        return *p ? p + 1 : nullptr;
    }
    if (pszPath[1] == ':' && pszPath[2] == '\\') return pszPath + 3;
    return nullptr;
}

// \\server..., \\?\UNC\...; not \\?\C:\, the other \\?\ forms, nor \\? itself.
BOOL PathIsUNCW(const Unit *pszPath) noexcept { return pszPath && MuShellText::IsUncForm(pszPath) ? 1 : 0; }

// A UNC path with no backslash after the leading two: \\server; \\ alone
// counts, \\? does not (it is no UNC path).
BOOL PathIsUNCServerW(const Unit *pszPath) noexcept {
    if (!pszPath || !MuShellText::IsUncForm(pszPath)) return 0;
    for (const Unit *p = pszPath + 2; *p; ++p)
        if (*p == '\\') return 0;
    return 1;
}

// \\server\share: exactly one backslash after the leading two, wherever it
// stands (\\\ and \\server\ count).
BOOL PathIsUNCServerShareW(const Unit *pszPath) noexcept {
    if (!pszPath || pszPath[0] != '\\' || pszPath[1] != '\\') return 0;
    int nSeparators = 0;
    for (const Unit *p = pszPath + 2; *p; ++p)
        if (*p == '\\' && ++nSeparators > 1) return 0;
    return nSeparators == 1 ? 1 : 0;
}

// Relative unless it starts with \ or has a colon as its second unit; null
// and the empty text are relative.
BOOL PathIsRelativeW(const Unit *pszPath) noexcept {
    if (!pszPath || !*pszPath) return 1;
    if (pszPath[0] == '\\' || pszPath[1] == ':') return 0;
    return 1;
}

// The first path's root (as PathSkipRootW finds it) is within the part the
// two paths share.
BOOL PathIsSameRootW(const Unit *pszPath1, const Unit *pszPath2) noexcept {
    if (!pszPath1 || !pszPath2) return 0;
    const Unit *pAfterRoot = PathSkipRootW(pszPath1);
    if (!pAfterRoot) return 0;
    const size_t nCommon = MuShellText::CommonPrefix(pszPath1, pszPath2) + 1;
    return size_t(pAfterRoot - pszPath1) <= nCommon ? 1 : 0;
}

}  // namespace MuRules
