// Stand-ins for the shell path functions that look at the file system:
// PathFileExistsW, PathIsDirectoryW, PathIsDirectoryEmptyW,
// PathIsSystemFolderW, PathIsNetworkPathW, PathFindOnPathW and the short-path
// conversion. Paths are mapped to Unix as UnixPathMapping.h describes; a
// failed look-up sets the Windows error code of the file services.
#include <dirent.h>
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include "MuPlatform.h"
#include "UnixPathMapping.h"
#include "shellpath/ShellPathText.h"

using MuShellText::Unit;

namespace MuPlatform {

namespace {

const DWORD kAttrReadOnly = 0x01;
const DWORD kAttrSystem = 0x04;
const DWORD kAttrDirectory = 0x10;
const DWORD kInvalidAttributes = 0xFFFFFFFFu;

// The Windows attributes of what the path names, or kInvalidAttributes with
// the last-error code set. A directory or file that nobody may write to is
// read-only; the Unix file system has no system attribute.
DWORD GetAttributes(const Unit *pszPath, char *pszUnix, size_t cbUnix) {
    const DWORD dwError = MuUnixPath::ResolveUnix(pszPath, pszUnix, cbUnix);
    if (dwError) {
        SetLastError(dwError);
        return kInvalidAttributes;
    }
    struct stat st;
    if (stat(pszUnix, &st) != 0) {
        SetLastError(MuUnixPath::ErrorFromErrno(errno, pszUnix));
        return kInvalidAttributes;
    }
    DWORD dwAttributes = S_ISDIR(st.st_mode) ? kAttrDirectory : 0x80;  // 0x80: normal
    if (!(st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH))) dwAttributes |= kAttrReadOnly;
    return dwAttributes;
}

DWORD GetAttributes(const Unit *pszPath) {
    char szUnix[MuUnixPath::kMaxUnixPath];
    return GetAttributes(pszPath, szUnix, sizeof szUnix);
}

bool IsNetworkFileSystem(long nType) {
    switch (static_cast<unsigned long>(nType) & 0xFFFFFFFFul) {
        case 0x6969:      // NFS
        case 0x517B:      // SMB
        case 0xFF534D42:  // CIFS
        case 0xFE534D42:  // SMB2
        case 0x564C:      // NCP
        case 0x73757245:  // Coda
        case 0x5346414F:  // AFS
            return true;
        default:
            return false;
    }
}

// pszName joined to the directory (a Windows path) as the shell joins a
// relative name; a rooted name or one with a drive stands alone.
bool JoinCandidate(const Unit *pszDirectory, const Unit *pszName, Unit *pszOut, size_t cchOut) {
    const bool bAlone = pszName[0] == '\\' || pszName[0] == '/' || (pszName[0] && pszName[1] == ':');
    size_t n = 0;
    if (!bAlone) {
        for (const Unit *p = pszDirectory; *p; ++p) {
            if (n + 1 >= cchOut) return false;
            pszOut[n++] = *p;
        }
        if (n + 1 >= cchOut) return false;
        pszOut[n++] = '\\';
    }
    for (const Unit *p = pszName; *p; ++p) {
        if (n + 1 >= cchOut) return false;
        pszOut[n++] = *p;
    }
    pszOut[n] = 0;
    return true;
}

// Looks for pszFile in one directory; on success the file's full path, in
// Windows form and shorter than MAX_PATH, replaces pszFile.
bool FindIn(const Unit *pszDirectory, Unit *pszFile) {
    Unit szCandidate[MuUnixPath::kMaxUnixPath];
    if (!JoinCandidate(pszDirectory, pszFile, szCandidate, MuUnixPath::kMaxUnixPath)) return false;
    char szUnix[MuUnixPath::kMaxUnixPath];
    if (GetAttributes(szCandidate, szUnix, sizeof szUnix) == kInvalidAttributes) return false;
    size_t nUnix = strlen(szUnix);
    while (nUnix > 1 && szUnix[nUnix - 1] == '/') szUnix[--nUnix] = 0;
    Unit szFound[kMaxPath];
    if (!MuUnixPath::ToWindows(szUnix, szFound, kMaxPath)) return false;
    memcpy(pszFile, szFound, (MuShellText::Length(szFound) + 1) * sizeof(Unit));
    return true;
}

bool FindInUnixDirectory(const char *pszDirectory, size_t cDirectory, Unit *pszFile) {
    if (cDirectory == 0 || cDirectory >= MuUnixPath::kMaxUnixPath) return false;
    char szDirectory[MuUnixPath::kMaxUnixPath];
    memcpy(szDirectory, pszDirectory, cDirectory);
    szDirectory[cDirectory] = 0;
    if (szDirectory[0] != '/') {
        // A relative entry counts from the current directory.
        char szCwd[MuUnixPath::kMaxUnixPath];
        if (!getcwd(szCwd, sizeof szCwd)) return false;
        const size_t cCwd = strlen(szCwd);
        if (cCwd + 1 + cDirectory >= sizeof szDirectory) return false;
        memmove(szDirectory + cCwd + 1, szDirectory, cDirectory + 1);
        memcpy(szDirectory, szCwd, cCwd);
        szDirectory[cCwd] = '/';
    }
    Unit szWindows[MuUnixPath::kMaxUnixPath];
    if (!MuUnixPath::ToWindows(szDirectory, szWindows, MuUnixPath::kMaxUnixPath)) return false;
    return FindIn(szWindows, pszFile);
}

}  // namespace

// Z:\tmp exists; a missing path gives 0 with last-error 2 (no such file) or
// 3 (no such directory, drive or path).
BOOL PathFileExistsW(const Unit *pszPath) noexcept {
    if (!pszPath) return 0;
    return GetAttributes(pszPath) != kInvalidAttributes ? 1 : 0;
}

// FILE_ATTRIBUTE_DIRECTORY (16) for a directory, as Windows answers, else 0.
BOOL PathIsDirectoryW(const Unit *pszPath) noexcept {
    if (!pszPath) return 0;
    const DWORD dwAttributes = GetAttributes(pszPath);
    return dwAttributes == kInvalidAttributes ? 0 : BOOL(dwAttributes & kAttrDirectory);
}

// A directory with no entry but . and ..
BOOL PathIsDirectoryEmptyW(const Unit *pszPath) noexcept {
    if (!pszPath) return 0;
    char szUnix[MuUnixPath::kMaxUnixPath];
    const DWORD dwAttributes = GetAttributes(pszPath, szUnix, sizeof szUnix);
    if (dwAttributes == kInvalidAttributes || !(dwAttributes & kAttrDirectory)) return 0;
    DIR *pDir = opendir(szUnix);
    if (!pDir) {
        SetLastError(MuUnixPath::ErrorFromErrno(errno, szUnix));
        return 0;
    }
    BOOL bEmpty = 1;
    while (const dirent *pEntry = readdir(pDir)) {
        if (strcmp(pEntry->d_name, ".") != 0 && strcmp(pEntry->d_name, "..") != 0) {
            bEmpty = 0;
            break;
        }
    }
    closedir(pDir);
    // Windows found that out by listing to the end: no more files (18).
    if (bEmpty) SetLastError(18);
    return bEmpty;
}

// A directory that is read-only or a system folder; a non-empty path is
// looked up, else the attributes given decide.
BOOL PathIsSystemFolderW(const Unit *pszPath, DWORD dwAttributes) noexcept {
    if (pszPath && *pszPath) dwAttributes = GetAttributes(pszPath);
    if (dwAttributes == kInvalidAttributes || !(dwAttributes & kAttrDirectory)) return 0;
    return (dwAttributes & (kAttrReadOnly | kAttrSystem)) ? 1 : 0;
}

// UNC paths, and paths on a drive whose Unix location is on a network file
// system (NFS, SMB/CIFS and the like). Nothing else is looked up.
BOOL PathIsNetworkPathW(const Unit *pszPath) noexcept {
    if (!pszPath) return 0;
    if (pszPath[0] == '\\' && pszPath[1] == '\\') return 1;
    if ((pszPath[0] == 'Z' || pszPath[0] == 'z') && pszPath[1] == ':') {
        struct statfs fs;
        return statfs("/", &fs) == 0 && IsNetworkFileSystem(static_cast<long>(fs.f_type)) ? 1 : 0;
    }
    return 0;
}

// A bare file name (no \\ and no colon; the empty name included) is looked
// for in the other directories given (a null-terminated list), then in the
// current directory, then in each directory of PATH, in order. The first
// that holds it (file or directory) gives its full path, Z:\..., written
// over pszFile (MAX_PATH units). Not found: 0, last-error 2; a name with a
// path is never looked for (0, last-error untouched).
BOOL PathFindOnPathW(Unit *pszFile, const Unit **ppszOtherDirs) noexcept {
    if (!pszFile || !PathIsFileSpecW(pszFile)) return 0;
    const DWORD dwEntryError = GetLastError();
    for (const Unit **pp = ppszOtherDirs; pp && *pp; ++pp) {
        if (FindIn(*pp, pszFile)) {
            SetLastError(dwEntryError);
            return 1;
        }
    }
    char szCwd[MuUnixPath::kMaxUnixPath];
    if (getcwd(szCwd, sizeof szCwd) && FindInUnixDirectory(szCwd, strlen(szCwd), pszFile)) {
        SetLastError(dwEntryError);
        return 1;
    }
    const char *pszSearch = getenv("PATH");
    for (const char *p = pszSearch; p && *p;) {
        const char *pEnd = strchr(p, ':');
        const size_t cEntry = pEnd ? size_t(pEnd - p) : strlen(p);
        if (FindInUnixDirectory(p, cEntry, pszFile)) {
            SetLastError(dwEntryError);
            return 1;
        }
        p = pEnd ? pEnd + 1 : p + cEntry;
    }
    SetLastError(2);
    return 0;
}

// The Unix file systems keep no 8.3 names, so an existing path is its own
// short form (as on an NTFS volume with 8.3 names turned off), written with
// the names as the directories hold them: the case of the disk, no trailing
// dots or spaces (z:\TMP\file. => z:\tmp\file). A path with . or ..
// components, or one that does not exist, stays as it is (a missing one sets
// last-error 2 or 3).
void PathGetShortPath(Unit *pszPath) noexcept {
    if (!pszPath) return;
    char szUnix[MuUnixPath::kMaxUnixPath];
    if (GetAttributes(pszPath, szUnix, sizeof szUnix) == kInvalidAttributes) return;
    if (pszPath[0] == '\\' && pszPath[1] == '\\') return;

    // The components of the text, after its drive and root.
    Unit *pFirst = pszPath;
    if (pFirst[0] && pFirst[1] == ':') pFirst += 2;
    Unit *apStart[128];
    Unit *apEnd[128];
    size_t cComponents = 0;
    for (Unit *p = pFirst; *p;) {
        while (*p == '\\' || *p == '/') ++p;
        if (!*p) break;
        Unit *pStart = p;
        while (*p && *p != '\\' && *p != '/') ++p;
        bool bDots = true;
        for (const Unit *q = pStart; q < p; ++q) bDots = bDots && *q == '.';
        if (bDots || cComponents == 128) return;
        apStart[cComponents] = pStart;
        apEnd[cComponents] = p;
        ++cComponents;
    }

    // The same number of names at the end of the Unix path, in UTF-16.
    size_t nUnix = strlen(szUnix);
    while (nUnix > 1 && szUnix[nUnix - 1] == '/') szUnix[--nUnix] = 0;
    Unit szName[kMaxPath];
    Unit szResult[MuUnixPath::kMaxUnixPath];
    size_t nResult = 0;
    const char *apName[128];
    {
        size_t k = cComponents;
        char *pEnd = szUnix + nUnix;
        while (k > 0) {
            char *pSlash = pEnd;
            while (pSlash > szUnix && pSlash[-1] != '/') --pSlash;
            if (pSlash == szUnix || pSlash == pEnd) return;
            apName[--k] = pSlash;
            pEnd = pSlash - 1;
            *pEnd = 0;
        }
    }
    Unit *pCopied = pszPath;
    for (size_t i = 0; i < cComponents; ++i) {
        // What stands before the component (root, separators) is kept as typed.
        for (Unit *p = pCopied; p < apStart[i]; ++p) szResult[nResult++] = *p;
        char szPrefixed[MuUnixPath::kMaxUnixPath];
        szPrefixed[0] = '/';
        strcpy(szPrefixed + 1, apName[i]);
        if (!MuUnixPath::ToWindows(szPrefixed, szName, kMaxPath)) return;
        // ToWindows wrote Z:\name: the name starts at 3.
        const size_t cName = MuShellText::Length(szName + 3);
        if (cName > size_t(apEnd[i] - apStart[i])) return;
        memcpy(szResult + nResult, szName + 3, cName * sizeof(Unit));
        nResult += cName;
        pCopied = apEnd[i];
    }
    const size_t cTail = MuShellText::Length(pCopied);
    memcpy(szResult + nResult, pCopied, cTail * sizeof(Unit));
    nResult += cTail;
    memcpy(pszPath, szResult, nResult * sizeof(Unit));
    pszPath[nResult] = 0;
}

}  // namespace MuPlatform
