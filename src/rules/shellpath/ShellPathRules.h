// The shell's path text rules as pure functions: what shlwapi's functions of
// the same names answer, computed from the text alone. Nothing here touches
// the file system or the environment, so the rules build and run on every
// host: the POSIX boundary forwards to them, and the Windows build runs them
// beside the real services to compare. The last-error code is set only
// where the shell's function sets it itself: PathCanonicalizeW's null
// argument (87); every other rule leaves it alone.
#ifndef MU_SHELL_PATH_RULES_H
#define MU_SHELL_PATH_RULES_H

#include "MuPlatformTypes.h"

namespace MuRules {

// MAX_PATH: buffers written in place hold this many units.
const DWORD kMaxPath = 260;

BOOL PathQuoteSpacesW(unsigned short *pszPath) noexcept;
void PathUnquoteSpacesW(unsigned short *pszPath) noexcept;
BOOL PathCanonicalizeW(unsigned short *pszDest, const unsigned short *pszSource) noexcept;
// The width of a unit is a fixed metric here; the device context is unused.
BOOL PathCompactPathW(HDC hDC, unsigned short *pszPath, unsigned int uWidth) noexcept;
BOOL PathCompactPathExW(unsigned short *pszOut, const unsigned short *pszSource, unsigned int cchMax,
                        DWORD dwFlags) noexcept;
void PathStripPathW(unsigned short *pszPath) noexcept;
BOOL PathStripToRootW(unsigned short *pszPath) noexcept;
const unsigned short *PathSkipRootW(const unsigned short *pszPath) noexcept;
BOOL PathRelativePathToW(unsigned short *pszPath, const unsigned short *pszFrom, DWORD dwAttrFrom,
                         const unsigned short *pszTo, DWORD dwAttrTo) noexcept;
BOOL PathIsFileSpecW(const unsigned short *pszPath) noexcept;
BOOL PathIsLFNFileSpecW(const unsigned short *pszName) noexcept;
BOOL PathIsPrefixW(const unsigned short *pszPrefix, const unsigned short *pszPath) noexcept;
BOOL PathIsRelativeW(const unsigned short *pszPath) noexcept;
BOOL PathIsRootW(const unsigned short *pszPath) noexcept;
BOOL PathIsSameRootW(const unsigned short *pszPath1, const unsigned short *pszPath2) noexcept;
BOOL PathIsUNCW(const unsigned short *pszPath) noexcept;
BOOL PathIsUNCServerW(const unsigned short *pszPath) noexcept;
BOOL PathIsUNCServerShareW(const unsigned short *pszPath) noexcept;
BOOL PathIsURLW(const unsigned short *pszPath) noexcept;
BOOL PathMatchSpecW(const unsigned short *pszName, const unsigned short *pszSpec) noexcept;

}  // namespace MuRules

#endif  // MU_SHELL_PATH_RULES_H
