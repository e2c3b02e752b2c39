// Windows paths on the Unix file system (see UnixPathMapping.h).
#include "UnixPathMapping.h"

#include <dirent.h>
#include <errno.h>
#include <string.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include "TextUnit.h"

namespace MuUnixPath {

namespace {

const DWORD kFileNotFound = 2;
const DWORD kPathNotFound = 3;
const DWORD kAccessDenied = 5;
const DWORD kBadNetPath = 53;
const DWORD kTooLong = 206;

using MuText::Unit;

bool IsSeparator(Unit w) { return w == '\\' || w == '/'; }

const DWORD kInvalidName = 123;

// Appends the UTF-8 form of units [pFrom, pTo): 0, or kInvalidName for an
// unpaired surrogate, kTooLong for no room.
DWORD AppendUtf8(const Unit *pFrom, const Unit *pTo, char *pszOut, size_t *pn, size_t cbOut) {
    // The count works on a copy, so *pn moves only on success; the bytes in pszOut may have
    // changed by then.
    size_t n = *pn;
    for (const Unit *p = pFrom; p < pTo; ++p) {
        unsigned long c = *p;
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (p + 1 >= pTo || p[1] < 0xDC00 || p[1] > 0xDFFF) return kInvalidName;
            // The pair D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600, written below as F0 9F
            // 98 80.
            c = 0x10000 + ((c - 0xD800) << 10) + (p[1] - 0xDC00);
            ++p;
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            return kInvalidName;
        }
        char buf[4];
        size_t k;
        if (c < 0x80) {
            buf[0] = char(c);
            k = 1;
        } else if (c < 0x800) {
            buf[0] = char(0xC0 | (c >> 6));
            buf[1] = char(0x80 | (c & 0x3F));
            k = 2;
        } else if (c < 0x10000) {
            buf[0] = char(0xE0 | (c >> 12));
            buf[1] = char(0x80 | ((c >> 6) & 0x3F));
            buf[2] = char(0x80 | (c & 0x3F));
            k = 3;
        } else {
            buf[0] = char(0xF0 | (c >> 18));
            buf[1] = char(0x80 | ((c >> 12) & 0x3F));
            buf[2] = char(0x80 | ((c >> 6) & 0x3F));
            buf[3] = char(0x80 | (c & 0x3F));
            k = 4;
        }
        // Using >= keeps one byte free for the terminator.
        if (n + k >= cbOut) return kTooLong;
        memcpy(pszOut + n, buf, k);
        n += k;
    }
    pszOut[n] = 0;
    *pn = n;
    return 0;
}

// Drops the last component of the Unix path in pszOut (never the root).
void PopComponent(char *pszOut, size_t *pn) {
    size_t n = *pn;
    while (n > 1 && pszOut[n - 1] != '/') --n;
    // The scan stops just after a slash, and this drops that slash too: /usr/bin becomes /usr. For
    // /usr the scan ends at 1, so the root stays.
    if (n > 1) --n;
    pszOut[n] = 0;
    *pn = n;
}

bool AllDots(const Unit *pFrom, const Unit *pTo) {
    for (const Unit *p = pFrom; p < pTo; ++p)
        if (*p != '.') return false;
    return true;
}

}  // namespace

DWORD ToUnix(const Unit *pszPath, char *pszOut, size_t cbOut) noexcept {
    // Two bytes are the least that hold "/" and its terminator, which the absolute case writes
    // without a further test.
    if (!pszPath || !*pszPath || cbOut < 2) return kPathNotFound;
    const Unit *p = pszPath;
    size_t n = 0;
    // The tests run left to right and stop at the first mismatch, so a short text is not read past
    // its terminator. This form must come before the network path test, which it would also match.
    if (p[0] == '\\' && p[1] == '\\' && p[2] == '?' && p[3] == '\\') {
        // \\?\Z:\... is passed on as it stands, separators aside.
        p += 4;
        if ((p[0] != 'Z' && p[0] != 'z') || p[1] != ':' || p[2] != '\\') return kPathNotFound;
        // Only the drive is skipped; the backslash after it becomes the leading slash of the Unix
        // path.
        p += 2;
        const Unit *pEnd = p;
        while (*pEnd) ++pEnd;
        if (const DWORD dwError = AppendUtf8(p, pEnd, pszOut, &n, cbOut)) return dwError;
        // Replacing bytes after the conversion is sound, because in UTF-8 the byte of a backslash
        // never occurs inside a longer sequence.
        for (size_t i = 0; i < n; ++i)
            if (pszOut[i] == '\\') pszOut[i] = '/';
        return 0;
    }
    if (IsSeparator(p[0]) && IsSeparator(p[1])) return kBadNetPath;

    bool bAbsolute = false;
    if (p[0] && p[1] == ':') {
        if (p[0] != 'Z' && p[0] != 'z') return kPathNotFound;
        p += 2;
    }
    if (IsSeparator(*p)) bAbsolute = true;
    if (bAbsolute) {
        pszOut[0] = '/';
        pszOut[1] = 0;
        n = 1;
    } else {
        if (!getcwd(pszOut, cbOut)) return errno == ERANGE ? kTooLong : kPathNotFound;
        n = strlen(pszOut);
    }

    // At the top of each round pszOut holds a terminated absolute path of n bytes, without a
    // trailing slash unless it is the root. The join and PopComponent both depend on this.
    while (*p) {
        while (IsSeparator(*p)) ++p;
        const Unit *pStart = p;
        while (*p && !IsSeparator(*p)) ++p;
        const Unit *pEnd = p;
        if (pStart == pEnd) continue;
        if (pEnd - pStart == 1 && pStart[0] == '.') continue;
        if (pEnd - pStart == 2 && pStart[0] == '.' && pStart[1] == '.') {
            PopComponent(pszOut, &n);
            continue;
        }
        // Here "file. " becomes "file", while a name such as "..." is kept whole. Something like
        // ". ." is trimmed to nothing and skipped by the next test.
        if (!AllDots(pStart, pEnd))
            while (pEnd > pStart && (pEnd[-1] == '.' || pEnd[-1] == ' ')) --pEnd;
        if (pStart == pEnd) continue;
        // The root already ends in a slash, so a separator is added only after a longer path.
        if (n > 1) {
            if (n + 1 >= cbOut) return kTooLong;
            pszOut[n++] = '/';
            pszOut[n] = 0;
        }
        if (const DWORD dwError = AppendUtf8(pStart, pEnd, pszOut, &n, cbOut)) return dwError;
    }
    // A trailing separator stays: a\ names a directory, never the file a.
    const Unit *pLast = p - 1;
    if (p > pszPath && IsSeparator(*pLast) && n > 1) {
        if (n + 1 >= cbOut) return kTooLong;
        pszOut[n++] = '/';
        pszOut[n] = 0;
    }
    return 0;
}

DWORD ResolveUnix(const Unit *pszPath, char *pszOut, size_t cbOut) noexcept {
    const DWORD dwError = ToUnix(pszPath, pszOut, cbOut);
    if (dwError) return dwError;
    struct stat st;
    // lstat does not follow a final link, so a link whose target is missing still counts as an
    // existing name. An exact match skips the directory scans.
    if (lstat(pszOut, &st) == 0) return 0;
    // Walk the components; one that is missing with this case is replaced
    // by a name of the same length that matches it without ASCII case.
    for (char *pSlash = pszOut; pSlash && *pSlash;) {
        char *pName = pSlash + 1;
        char *pNext = strchr(pName, '/');
        // Ending the text here makes pszOut the path up to this component, with the earlier ones
        // already corrected. The slash is put back at the end of the round.
        if (pNext) *pNext = 0;
        if (*pName && lstat(pszOut, &st) != 0) {
            const char chSaved = *pSlash;
            *pSlash = 0;
            // With its slash zeroed, pszOut names the parent directory. For the first component
            // that would be an empty string, so the root is named outright.
            DIR *pDir = opendir(pSlash == pszOut ? "/" : pszOut);
            *pSlash = chSaved;
            if (pDir) {
                const size_t cName = strlen(pName);
                while (const dirent *pEntry = readdir(pDir)) {
                    // Equal length lets the name be overwritten in place without moving the rest
                    // of the path. If several names match, the first one readdir returns is taken.
                    if (strlen(pEntry->d_name) == cName && strcasecmp(pEntry->d_name, pName) == 0) {
                        memcpy(pName, pEntry->d_name, cName);
                        break;
                    }
                }
                closedir(pDir);
            }
        }
        if (pNext) *pNext = '/';
        pSlash = pNext;
    }
    // A component without a match keeps its given text, so 0 does not mean that the path exists.
    return 0;
}

bool ToWindows(const char *pszUnix, Unit *pszWindows, size_t cchWindows) noexcept {
    if (pszUnix[0] != '/' || cchWindows < 4) return false;
    size_t n = 0;
    pszWindows[n++] = 'Z';
    pszWindows[n++] = ':';
    const unsigned char *p = reinterpret_cast<const unsigned char *>(pszUnix);
    while (*p) {
        unsigned long c = *p;
        int nMore = 0;
        if (c < 0x80) {
            nMore = 0;
        } else if ((c & 0xE0) == 0xC0) {
            c &= 0x1F;
            nMore = 1;
        } else if ((c & 0xF0) == 0xE0) {
            c &= 0x0F;
            nMore = 2;
        } else if ((c & 0xF8) == 0xF0) {
            c &= 0x07;
            nMore = 3;
        } else {
            return false;
        }
        ++p;
        for (int i = 0; i < nMore; ++i, ++p) {
            // The terminator fails this test too, so a sequence cut off at the end of the text is
            // refused and not read past.
            if ((*p & 0xC0) != 0x80) return false;
            c = (c << 6) | (*p & 0x3F);
        }
        const size_t cUnits = c >= 0x10000 ? 2 : 1;
        if (n + cUnits >= cchWindows) return false;
        if (c >= 0x10000) {
            c -= 0x10000;
            pszWindows[n++] = Unit(0xD800 + (c >> 10));
            pszWindows[n++] = Unit(0xDC00 + (c & 0x3FF));
        } else {
            pszWindows[n++] = c == '/' ? Unit('\\') : Unit(c);
        }
    }
    pszWindows[n] = 0;
    return true;
}

DWORD ErrorFromErrno(int nErrno, const char *pszUnix) noexcept {
    switch (nErrno) {
        case EACCES:
        case EPERM:
            return kAccessDenied;
        case ENAMETOOLONG:
            return kTooLong;
        case ENOTDIR:
            return kPathNotFound;
        default:
            break;
    }
    // Missing: the name (2) if its directory exists, else the path (3).
    const char *pSlash = strrchr(pszUnix, '/');
    // The parent is the root here, or the text has no slash, so only the name itself can be
    // missing.
    if (!pSlash || pSlash == pszUnix) return kFileNotFound;
    char szParent[kMaxUnixPath];
    const size_t cParent = size_t(pSlash - pszUnix);
    if (cParent >= sizeof szParent) return kPathNotFound;
    memcpy(szParent, pszUnix, cParent);
    szParent[cParent] = 0;
    struct stat st;
    // With /tmp present, a missing /tmp/none gives 2; /none/x gives 3 when /none does not exist.
    return stat(szParent, &st) == 0 && S_ISDIR(st.st_mode) ? kFileNotFound : kPathNotFound;
}

}  // namespace MuUnixPath
