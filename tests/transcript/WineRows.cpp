/*
 * Sorts the arguments of path calls by their text alone: a function here returns a fixed text, a
 * method's name and a pattern, when an argument has a form that the pattern covers, and null when
 * none fits. Tests run top down and the first match wins, so their order decides which text an
 * argument of several such forms gets. The helpers read 16-bit units up to the terminating zero
 * and keep no state, so calls may come in any order.
 */
#include "WineRows.h"

namespace {

DWORD Length(const unsigned short *pszText) {
    DWORD cUnits = 0;
    while (pszText[cUnits]) ++cUnits;
    return cUnits;
}

// Case counts. A text shorter than pszStart fails at its own terminator, so nothing past it is
// read.
bool StartsWith(const unsigned short *pszText, const char *pszStart) {
    for (; *pszStart; ++pszStart, ++pszText)
        if (*pszText != static_cast<unsigned char>(*pszStart)) return false;
    return true;
}

bool Holds(const unsigned short *pszText, unsigned short wUnit) {
    for (; *pszText; ++pszText)
        if (*pszText == wUnit) return true;
    return false;
}

// Setting bit 32 folds capitals onto small letters; units beyond ASCII stay above 'z' and fail.
bool IsLetter(unsigned short wUnit) { return (wUnit | 32) >= 'a' && (wUnit | 32) <= 'z'; }

// \\? not followed by \UNC\ (any case).
bool IsQuestionNotUnc(const unsigned short *pszPath) {
    if (!StartsWith(pszPath, "\\\\?")) return false;
    const unsigned short *p = pszPath + 3;
    // The && chain stops at the first mismatch, so a bare \\? ends at its terminator and yields
    // true.
    return !(p[0] == '\\' && (p[1] | 32) == 'u' && (p[2] | 32) == 'n' && (p[3] | 32) == 'c' && p[4] == '\\');
}

// Whether each ".." of the path leaves a component below its root: the
// paths on which wine's PathCanonicalizeW works as Windows' does. Plain
// ASCII names under a drive root, a backslash or nothing; no UNC or device
// forms, wildcards, quotes or further colons.
bool ClimbsWithinThePath(const unsigned short *pszPath) {
    const unsigned short *p = pszPath;
    if (IsLetter(p[0]) && p[1] == ':') p += 2;
    if (*p == '\\') ++p;
    if (*p == '\\') return false;
    int cDepth = 0;
    while (*p) {
        const unsigned short *pEnd = p;
        while (*pEnd && *pEnd != '\\') {
            if (*pEnd >= 0x7F || *pEnd < 0x20 || *pEnd == ':' || *pEnd == '*' || *pEnd == '?' || *pEnd == '"')
                return false;
            ++pEnd;
        }
        const DWORD cName = static_cast<DWORD>(pEnd - p);
        if (cName == 0) return false;
        // Wine climbs at any name that starts with two dots (\..one).
        if (cName > 2 && p[0] == '.' && p[1] == '.') return false;
        if (cName == 2 && p[0] == '.' && p[1] == '.') {
            // A climb must leave a component: \a\b\.. goes from depth 2 to 1 and passes, \a\.. has
            // depth 1 and fails.
            if (cDepth < 2) return false;
            --cDepth;
        } else if (!(cName == 1 && p[0] == '.')) {
            ++cDepth;
        }
        // Stays on the terminator when no backslash follows, so a trailing backslash ends the loop
        // without counting as an empty name.
        p = *pEnd ? pEnd + 1 : pEnd;
    }
    return true;
}

bool HoldsDotDot(const unsigned short *pszPath) {
    for (const unsigned short *p = pszPath; *p; ++p)
        if (p[0] == '\\' && p[1] == '.' && p[2] == '.') return true;
    return false;
}

}  // namespace

const char *WineRowOfStripToRoot(const unsigned short *pszPath) {
    if (StartsWith(pszPath, "\\\\")) return "StripToRoot ~^\\\\\\\\";
    // A colon anywhere but after a drive letter that a backslash follows.
    for (DWORD i = 0; pszPath[i]; ++i) {
        if (pszPath[i] != ':') continue;
        // C:\a passes; C:, C:a, 1:\a and C:\a:b do not.
        if (i != 1 || !IsLetter(pszPath[0]) || pszPath[2] != '\\') return "StripToRoot ~:";
    }
    return nullptr;
}

const char *WineRowOfIsRoot(const unsigned short *pszPath) {
    if (StartsWith(pszPath, "\\\\")) return "IsRoot ~^\\\\\\\\";
    if (Length(pszPath) == 3 && pszPath[1] == ':' && pszPath[2] == '\\' && !IsLetter(pszPath[0]))
        return "IsRoot ~^([^A-Za-z\\\\^]|\\^\\^|\\^[0-9A-F]{4}):\\\\$";
    return nullptr;
}

const char *WineRowOfIsUNC(const unsigned short *pszPath) {
    return IsQuestionNotUnc(pszPath) ? "IsUNC ~^\\\\\\\\\\?(?!\\\\[Uu][Nn][Cc]\\\\)" : nullptr;
}

const char *WineRowOfIsUNCServer(const unsigned short *pszPath) {
    return StartsWith(pszPath, "\\\\?") ? "IsUNCServer ~^\\\\\\\\\\?" : nullptr;
}

const char *WineRowOfIsPrefix(const unsigned short *pszPath, const unsigned short *pszPrefix) {
    // The path needs a backslash after \\? to match, the prefix below does not: \\?x counts only
    // as a prefix.
    if (StartsWith(pszPath, "\\\\?\\") && IsQuestionNotUnc(pszPath))
        return "IsPrefix ~^\\\\\\\\\\?\\\\(?![Uu][Nn][Cc]\\\\)";
    if (pszPrefix && IsQuestionNotUnc(pszPrefix)) return "IsPrefix ~. ~^\\\\\\\\\\?(?!\\\\[Uu][Nn][Cc]\\\\)";
    return nullptr;
}

const char *WineRowOfIsSameRoot(const unsigned short *pszOther) {
    if (pszOther && IsQuestionNotUnc(pszOther)) return "IsSameRoot ~. ~^\\\\\\\\\\?(?!\\\\[Uu][Nn][Cc]\\\\)";
    return nullptr;
}

// Either path may be null and is then skipped. Form is tested before length, so a 300-unit source
// starting with \\? gets the first text.
const char *WineRowOfRelativePathTo(const unsigned short *pszFrom, const unsigned short *pszTo) {
    if (pszFrom && StartsWith(pszFrom, "\\\\?")) return "RelativePathTo ~^\\\\\\\\\\?";
    if (pszTo && StartsWith(pszTo, "\\\\?")) return "RelativePathTo ~. ~^\\\\\\\\\\?";
    if (pszFrom && Length(pszFrom) >= 260) return "RelativePathTo ~^.{260}";
    if (pszTo && Length(pszTo) >= 260) return "RelativePathTo ~. ~^.{260}";
    if (pszFrom && Length(pszFrom) == 2 && pszFrom[1] == ':') return "RelativePathTo ~^.:$";
    if (pszFrom && Length(pszFrom) == 2 && pszFrom[0] == '\\' && pszFrom[1] == '\\')
        return "RelativePathTo ~^\\\\\\\\$";
    return nullptr;
}

const char *WineRowOfCanonicalize(const CMuString &path) {
    const unsigned short *pszPath = path;
    // The library refuses a long path itself on the length.
    if (path.GetLength() >= 260 || Length(pszPath) >= 260) return "Canonicalize ~units260";
    // Once set it stays set, so the dot need not follow the slash directly: a/b.c matches, a.b/c
    // does not.
    bool bSlash = false;
    for (const unsigned short *p = pszPath; *p; ++p) {
        if (*p == '/') bSlash = true;
        if (*p == '.' && bSlash) return "Canonicalize ~/.*\\.";
    }
    if (HoldsDotDot(pszPath) && !ClimbsWithinThePath(pszPath)) return "Canonicalize ~\\\\\\.\\.";
    return nullptr;
}

const char *WineRowOfQuoteSpaces(const CMuString &path) {
    if (path.GetLength() >= 257 || Length(path) >= 257) return "QuoteSpaces ~units257";
    return nullptr;
}

const char *WineRowOfMatchSpec(const unsigned short *pszSpec) {
    return pszSpec && Holds(pszSpec, ' ') ? "MatchSpec ~. ~ " : nullptr;
}

const char *WineRowOfIsContentType(const unsigned short *pszPath) {
    // Wine registers no content types; a name without a dot has no
    // extension to look one up by, anywhere.
    return Holds(pszPath, '.') ? "IsContentType ~. ~." : nullptr;
}
