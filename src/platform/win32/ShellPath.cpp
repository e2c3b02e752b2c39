// The shell path functions: thin calls of shlwapi, and of the short-path
// conversion that shell32 exports by ordinal 92. The 16-bit text is passed
// as wchar_t here and nowhere else.
#include <shlwapi.h>

#include "MuPlatform.h"

namespace MuPlatform {

namespace {

// Forwards path editing and path tests to shlwapi, with the two Wide overloads turning 16-bit text
// into wchar_t text in place, without a copy. Functions that edit a path therefore write straight
// into the caller's buffer, whose room is not checked here. Two functions do more than forward:
// PathQuoteSpacesW calls through a retyped pointer, and PathGetShortPath looks its target up at
// run time.
wchar_t *Wide(unsigned short *psz) { return reinterpret_cast<wchar_t *>(psz); }
const wchar_t *Wide(const unsigned short *psz) { return reinterpret_cast<const wchar_t *>(psz); }

}  // namespace

BOOL PathQuoteSpacesW(unsigned short *pszPath) noexcept {
    // Current Windows returns whether it quoted; the mingw-w64 header still
    // declares the function as returning nothing.
    typedef BOOL(WINAPI * QuoteFunction)(LPWSTR);
    // The cast goes through void (*)(), the generic function pointer type, so that compilers that
    // warn about casts between unlike signatures accept it. With a header that declares no result,
    // a plain call would have no value to return.
    const QuoteFunction pQuote =
        reinterpret_cast<QuoteFunction>(reinterpret_cast<void (*)()>(&::PathQuoteSpacesW));
    return pQuote(Wide(pszPath));
}

void PathUnquoteSpacesW(unsigned short *pszPath) noexcept { ::PathUnquoteSpacesW(Wide(pszPath)); }

// Source and destination are separate buffers here, unlike the functions that edit one path in
// place.
BOOL PathCanonicalizeW(unsigned short *pszDest, const unsigned short *pszSource) noexcept {
    return ::PathCanonicalizeW(Wide(pszDest), Wide(pszSource));
}

BOOL PathCompactPathW(HDC hDC, unsigned short *pszPath, unsigned int uWidth) noexcept {
    return ::PathCompactPathW(hDC, Wide(pszPath), uWidth);
}

BOOL PathCompactPathExW(unsigned short *pszOut, const unsigned short *pszSource, unsigned int cchMax,
                        DWORD dwFlags) noexcept {
    return ::PathCompactPathExW(Wide(pszOut), Wide(pszSource), cchMax, dwFlags);
}

// Reports nothing: if shell32 cannot be loaded or lacks the ordinal, pszPath stays as it was.
void PathGetShortPath(unsigned short *pszPath) noexcept {
    typedef void(WINAPI * ShortPathFunction)(LPWSTR);
    // A shell32 that is already loaded is used as it is; LoadLibraryW runs only when there is
    // none. The reference it takes is not released, so later calls find the module by the first
    // look-up.
    HMODULE hShell = ::GetModuleHandleW(L"shell32.dll");
    if (!hShell) hShell = ::LoadLibraryW(L"shell32.dll");
    if (!hShell) return;
    // MAKEINTRESOURCEA carries the number 92 in the name argument, which GetProcAddress then takes
    // as an ordinal instead of reading it as text.
    const ShortPathFunction pShortPath = reinterpret_cast<ShortPathFunction>(
        reinterpret_cast<void (*)()>(::GetProcAddress(hShell, MAKEINTRESOURCEA(92))));
    if (pShortPath) pShortPath(Wide(pszPath));
}

void PathStripPathW(unsigned short *pszPath) noexcept { ::PathStripPathW(Wide(pszPath)); }

BOOL PathStripToRootW(unsigned short *pszPath) noexcept { return ::PathStripToRootW(Wide(pszPath)); }

// The result points into the caller's own pszPath, not to a copy, so it is valid only as long as
// that text is.
const unsigned short *PathSkipRootW(const unsigned short *pszPath) noexcept {
    return reinterpret_cast<const unsigned short *>(::PathSkipRootW(Wide(pszPath)));
}

BOOL PathFindOnPathW(unsigned short *pszFile, const unsigned short **ppszOtherDirs) noexcept {
    // Only the type of the pointer array changes; the array and its strings are passed on as they
    // are, and the found path replaces the text in pszFile.
    return ::PathFindOnPathW(Wide(pszFile), reinterpret_cast<LPCWSTR *>(ppszOtherDirs));
}

BOOL PathRelativePathToW(unsigned short *pszPath, const unsigned short *pszFrom, DWORD dwAttrFrom,
                         const unsigned short *pszTo, DWORD dwAttrTo) noexcept {
    // The attributes say whether each end is a directory or a file, so the answer does not depend
    // on either path existing.
    return ::PathRelativePathToW(Wide(pszPath), Wide(pszFrom), dwAttrFrom, Wide(pszTo), dwAttrTo);
}

BOOL PathFileExistsW(const unsigned short *pszPath) noexcept { return ::PathFileExistsW(Wide(pszPath)); }

BOOL PathIsContentTypeW(const unsigned short *pszPath, const unsigned short *pszContentType) noexcept {
    return ::PathIsContentTypeW(Wide(pszPath), Wide(pszContentType));
}

// Asks about the directory on disk, unlike tests such as PathIsRelativeW, which look at the text
// alone.
BOOL PathIsDirectoryW(const unsigned short *pszPath) noexcept { return ::PathIsDirectoryW(Wide(pszPath)); }

BOOL PathIsDirectoryEmptyW(const unsigned short *pszPath) noexcept {
    return ::PathIsDirectoryEmptyW(Wide(pszPath));
}

BOOL PathIsFileSpecW(const unsigned short *pszPath) noexcept { return ::PathIsFileSpecW(Wide(pszPath)); }

BOOL PathIsLFNFileSpecW(const unsigned short *pszName) noexcept {
    return ::PathIsLFNFileSpecW(Wide(pszName));
}

BOOL PathIsNetworkPathW(const unsigned short *pszPath) noexcept {
    return ::PathIsNetworkPathW(Wide(pszPath));
}

BOOL PathIsPrefixW(const unsigned short *pszPrefix, const unsigned short *pszPath) noexcept {
    return ::PathIsPrefixW(Wide(pszPrefix), Wide(pszPath));
}

BOOL PathIsRelativeW(const unsigned short *pszPath) noexcept { return ::PathIsRelativeW(Wide(pszPath)); }

BOOL PathIsRootW(const unsigned short *pszPath) noexcept { return ::PathIsRootW(Wide(pszPath)); }

BOOL PathIsSameRootW(const unsigned short *pszPath1, const unsigned short *pszPath2) noexcept {
    return ::PathIsSameRootW(Wide(pszPath1), Wide(pszPath2));
}

BOOL PathIsSystemFolderW(const unsigned short *pszPath, DWORD dwAttributes) noexcept {
    return ::PathIsSystemFolderW(Wide(pszPath), dwAttributes);
}

BOOL PathIsUNCW(const unsigned short *pszPath) noexcept { return ::PathIsUNCW(Wide(pszPath)); }

BOOL PathIsUNCServerW(const unsigned short *pszPath) noexcept { return ::PathIsUNCServerW(Wide(pszPath)); }

BOOL PathIsUNCServerShareW(const unsigned short *pszPath) noexcept {
    return ::PathIsUNCServerShareW(Wide(pszPath));
}

BOOL PathIsURLW(const unsigned short *pszPath) noexcept { return ::PathIsURLW(Wide(pszPath)); }

BOOL PathMatchSpecW(const unsigned short *pszName, const unsigned short *pszSpec) noexcept {
    return ::PathMatchSpecW(Wide(pszName), Wide(pszSpec));
}

}  // namespace MuPlatform
