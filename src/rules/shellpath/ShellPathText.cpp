// Text rules shared by the shell path rules (see ShellPathText.h).
#include "ShellPathText.h"

namespace MuShellText {

size_t Length(const Unit *pszText) noexcept {
    size_t n = 0;
    while (pszText[n]) ++n;
    return n;
}

Unit FoldUpper(Unit w) noexcept {
    if (w < 0x80) return (w >= 'a' && w <= 'z') ? Unit(w - 32) : w;
    if (w >= 0xE0 && w <= 0xFE && w != 0xF7) return Unit(w - 32);
    if (w == 0xFF) return 0x178;
    if (w >= 0x100 && w <= 0x17F) {
        // Latin Extended-A: pairs, odd = lower, except the 0x139-0x148 and
        // 0x179-0x17E runs, where even is lower; 0x131 and 0x138 stand alone.
        if (w == 0x131 || w == 0x138 || w == 0x149 || w == 0x17F) return w;
        const bool bOddRun = (w >= 0x139 && w <= 0x148) || (w >= 0x179 && w <= 0x17E);
        if (bOddRun) return (w & 1) ? w : Unit(w - 1);
        return (w & 1) ? Unit(w - 1) : w;
    }
    if (w >= 0x3B1 && w <= 0x3CB && w != 0x3C2) return Unit(w - 32);  // Greek
    if (w >= 0x430 && w <= 0x44F) return Unit(w - 32);                // Cyrillic
    if (w >= 0x450 && w <= 0x45F) return Unit(w - 80);
    return w;
}

namespace {

// The UNC\ of \\?\UNC\server\share, which the shell compares without case.
bool IsUncMarker(const Unit *p) noexcept {
    return FoldUpper(p[0]) == 'U' && FoldUpper(p[1]) == 'N' && FoldUpper(p[2]) == 'C' && p[3] == '\\';
}

}  // namespace

bool IsUncForm(const Unit *p) noexcept {
    if (p[0] != '\\' || p[1] != '\\') return false;
    if (p[2] == '?') return p[3] == '\\' && IsUncMarker(p + 4);
    return true;
}

const Unit *FindFileName(const Unit *pszPath) noexcept {
    const Unit *pName = pszPath;
    for (const Unit *p = pszPath; *p; ++p) {
        if ((*p == '\\' || *p == '/' || *p == ':') && p[1] && p[1] != '\\' && p[1] != '/') pName = p + 1;
    }
    return pName;
}

size_t CommonPrefix(const Unit *pszPath1, const Unit *pszPath2) noexcept {
    const Unit *p1 = pszPath1;
    const Unit *p2 = pszPath2;
    const bool bUnc1 = IsUncForm(p1);
    if (bUnc1 != IsUncForm(p2)) return 0;
    if (bUnc1) {
        p1 += 2;
        p2 += 2;
    }
    size_t nCommon = 0;
    for (;;) {
        if ((!*p1 || *p1 == '\\') && (!*p2 || *p2 == '\\')) nCommon = size_t(p1 - pszPath1);
        if (!*p1 || !SameFolded(*p1, *p2)) break;
        ++p1;
        ++p2;
    }
    return nCommon == 2 ? 3 : nCommon;
}

bool RemoveFileSpec(Unit *pszPath) noexcept {
    Unit *p = pszPath;
    Unit *pCut = pszPath;
    // A leading \ or \\ belongs to the root.
    if (*p == '\\') pCut = ++p;
    if (*p == '\\') pCut = ++p;
    while (*p) {
        if (*p == '\\') {
            pCut = p;
        } else if (*p == ':') {
            // The drive stays, with its backslash; the unit after the colon
            // is never examined as a separator.
            pCut = ++p;
            if (*p == '\\') ++pCut;
            if (!*p) break;
        }
        ++p;
    }
    if (!*pCut) return false;
    *pCut = 0;
    return true;
}

const Unit *FindNextComponent(const Unit *pszPath) noexcept {
    if (!*pszPath) return nullptr;
    for (const Unit *p = pszPath; *p; ++p) {
        if (*p == '\\') return p[1] == '\\' ? p + 2 : p + 1;
    }
    return pszPath + Length(pszPath);
}

namespace {

bool IsHex(Unit w) noexcept {
    return (w >= '0' && w <= '9') || (w >= 'a' && w <= 'f') || (w >= 'A' && w <= 'F');
}

// Volume{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}: its length, or 0.
size_t VolumeNameLength(const Unit *p) noexcept {
    static const char kVolume[] = "Volume{";
    for (size_t i = 0; i < 7; ++i)
        if (FoldUpper(p[i]) != FoldUpper(Unit(kVolume[i]))) return 0;
    static const char kShape[] = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}";
    for (size_t i = 0; kShape[i]; ++i) {
        const Unit w = p[7 + i];
        if (kShape[i] == 'x' ? !IsHex(w) : w != Unit(kShape[i])) return 0;
    }
    return 7 + sizeof kShape - 1;
}

RootInfo DriveRoot(const Unit *p, size_t nAt) noexcept {
    if (p[nAt + 2] == '\\') return {true, nAt + 3, p[nAt + 3] == 0};
    return {true, nAt + 2, false};
}

// \\server\share after a prefix of nAt units: the root keeps the server and a
// non-empty share, never the separator behind them. It is the whole path
// when nothing follows the server, or a non-empty share.
RootInfo UncRoot(const Unit *p, size_t nAt) noexcept {
    size_t n = nAt;
    while (p[n] && p[n] != '\\') ++n;
    if (!p[n]) return {true, n, true};
    const size_t nServerEnd = n;
    ++n;
    while (p[n] && p[n] != '\\') ++n;
    if (n == nServerEnd + 1) return {true, nServerEnd, false};
    return {true, n, p[n] == 0};
}

}  // namespace

RootInfo ParseRoot(const Unit *p) noexcept {
    const RootInfo kNone = {false, 0, false};
    if (!p || !p[0]) return kNone;
    if (p[0] == '\\' && p[1] == '\\') {
        if (p[2] != '?') return UncRoot(p, 2);
        if (p[3] != '\\') return kNone;
        if (IsUncMarker(p + 4)) return UncRoot(p, 8);
        if (IsAsciiLetter(p[4]) && p[5] == ':') return DriveRoot(p, 4);
        const size_t nVolume = VolumeNameLength(p + 4);
        if (!nVolume) return kNone;
        const size_t nEnd = 4 + nVolume;
        if (p[nEnd] == '\\') return {true, nEnd + 1, p[nEnd + 1] == 0};
        return {true, nEnd, false};
    }
    if (p[0] == '\\') return {true, 1, p[1] == 0};
    if (IsAsciiLetter(p[0]) && p[1] == ':') return DriveRoot(p, 0);
    return kNone;
}

}  // namespace MuShellText
