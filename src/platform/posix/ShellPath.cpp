// The shell path functions that depend on the text alone: the portable
// rules answer them, as shlwapi does on Windows (win32/ShellPath.cpp).
#include "MuPlatform.h"
#include "shellpath/ShellPathRules.h"

namespace MuPlatform {

// Forwards path calls to the functions of the same names in MuRules, with the arguments in the
// same order and the result handed back as it is. Nothing is checked, copied or remembered here,
// so null pointers, buffer sizes and return values are wholly the rules' affair. The MuRules::
// prefix is essential: without it the name would find the MuPlatform function itself, which would
// then call itself without end. Since the functions are noexcept, an exception that left a rule
// would end the program.
BOOL PathQuoteSpacesW(unsigned short *pszPath) noexcept { return MuRules::PathQuoteSpacesW(pszPath); }

void PathUnquoteSpacesW(unsigned short *pszPath) noexcept { MuRules::PathUnquoteSpacesW(pszPath); }

BOOL PathCanonicalizeW(unsigned short *pszDest, const unsigned short *pszSource) noexcept {
    return MuRules::PathCanonicalizeW(pszDest, pszSource);
}

BOOL PathCompactPathW(HDC hDC, unsigned short *pszPath, unsigned int uWidth) noexcept {
    return MuRules::PathCompactPathW(hDC, pszPath, uWidth);
}

// Unlike PathCompactPathW, which gets a single path buffer, this one has an output apart from its
// source.
BOOL PathCompactPathExW(unsigned short *pszOut, const unsigned short *pszSource, unsigned int cchMax,
                        DWORD dwFlags) noexcept {
    return MuRules::PathCompactPathExW(pszOut, pszSource, cchMax, dwFlags);
}

void PathStripPathW(unsigned short *pszPath) noexcept { MuRules::PathStripPathW(pszPath); }

BOOL PathStripToRootW(unsigned short *pszPath) noexcept { return MuRules::PathStripToRootW(pszPath); }

const unsigned short *PathSkipRootW(const unsigned short *pszPath) noexcept {
    return MuRules::PathSkipRootW(pszPath);
}

// The attributes come from the caller and go on unchanged; no file is looked up here to learn
// them.
BOOL PathRelativePathToW(unsigned short *pszPath, const unsigned short *pszFrom, DWORD dwAttrFrom,
                         const unsigned short *pszTo, DWORD dwAttrTo) noexcept {
    return MuRules::PathRelativePathToW(pszPath, pszFrom, dwAttrFrom, pszTo, dwAttrTo);
}

// PathFindOnPathW relies on this answer: on 0 it returns at once, without searching and with the
// last-error code untouched.
BOOL PathIsFileSpecW(const unsigned short *pszPath) noexcept { return MuRules::PathIsFileSpecW(pszPath); }

BOOL PathIsLFNFileSpecW(const unsigned short *pszName) noexcept {
    return MuRules::PathIsLFNFileSpecW(pszName);
}

BOOL PathIsPrefixW(const unsigned short *pszPrefix, const unsigned short *pszPath) noexcept {
    return MuRules::PathIsPrefixW(pszPrefix, pszPath);
}

BOOL PathIsRelativeW(const unsigned short *pszPath) noexcept { return MuRules::PathIsRelativeW(pszPath); }

BOOL PathIsRootW(const unsigned short *pszPath) noexcept { return MuRules::PathIsRootW(pszPath); }

BOOL PathIsSameRootW(const unsigned short *pszPath1, const unsigned short *pszPath2) noexcept {
    return MuRules::PathIsSameRootW(pszPath1, pszPath2);
}

BOOL PathIsUNCW(const unsigned short *pszPath) noexcept { return MuRules::PathIsUNCW(pszPath); }

BOOL PathIsUNCServerW(const unsigned short *pszPath) noexcept { return MuRules::PathIsUNCServerW(pszPath); }

BOOL PathIsUNCServerShareW(const unsigned short *pszPath) noexcept {
    return MuRules::PathIsUNCServerShareW(pszPath);
}

BOOL PathIsURLW(const unsigned short *pszPath) noexcept { return MuRules::PathIsURLW(pszPath); }

BOOL PathMatchSpecW(const unsigned short *pszName, const unsigned short *pszSpec) noexcept {
    return MuRules::PathMatchSpecW(pszName, pszSpec);
}

}  // namespace MuPlatform
