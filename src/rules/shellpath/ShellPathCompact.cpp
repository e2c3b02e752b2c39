// The rules of PathCompactPathW and PathCompactPathExW: a path shortened
// with an ellipsis, keeping its file name whole as long as it can.
//
// PathCompactPathW measures in pixels with a fixed metric, whatever the
// device context (a null one included): every code unit is
// kPixelsPerUnit pixels wide, so a width of w pixels holds w / 8 units.
// The last-error code is left alone.
#include <string.h>

#include "ShellPathRules.h"
#include "ShellPathText.h"

using MuShellText::Unit;

namespace MuRules {

namespace {

const unsigned int kPixelsPerUnit = 8;
const Unit kEllipsis[] = {'.', '.', '.'};

void Put(Unit *&pWrite, const Unit *pText, size_t cText) {
    memmove(pWrite, pText, cText * sizeof(Unit));
    pWrite += cText;
}

// The name that the ellipsis never cuts into while there is room: the text
// after the last \, / or : that something other than a separator follows (a
// trailing backslash belongs to the name: dir\), and the separator before it.
struct NameSplit {
    size_t nName;
    size_t nSeparator;
    bool bHasSeparator;
};

NameSplit SplitName(const Unit *pszPath) {
    const size_t nName = size_t(MuShellText::FindFileName(pszPath) - pszPath);
    return {nName, nName > 0 ? nName - 1 : 0, nName > 0};
}

}  // namespace

// C:\dir\file.txt in at most max - 1 units: 16 => C:\...\file.txt,
// 13 => ...\file.txt, 12 => ...\file..., 4 => ..., 1 => the empty text.
// A path shorter than max - 1 is copied unchanged. Flags must be 0.
BOOL PathCompactPathExW(Unit *pszOut, const Unit *pszSource, unsigned int cchMax, DWORD dwFlags) noexcept {
    if (!pszOut || !pszSource || dwFlags) return 0;
    if (cchMax == 0) {
        *pszOut = 0;
        return 1;
    }
    const size_t cText = MuShellText::Length(pszSource);
    const size_t cRoom = cchMax - 1;
    Unit *pWrite = pszOut;
    if (cText < cRoom) {
        Put(pWrite, pszSource, cText);
    } else if (cRoom < 3) {
        Put(pWrite, kEllipsis, cRoom);
    } else {
        const NameSplit split = SplitName(pszSource);
        const Unit *pName = pszSource + split.nName;
        const size_t cName = cText - split.nName;
        if (!split.bHasSeparator) {
            // No directory: the name itself is cut, then the ellipsis.
            Put(pWrite, pszSource, cRoom - 3);
            Put(pWrite, kEllipsis, 3);
        } else if (cRoom >= 4 + cName) {
            // The directory's beginning, the ellipsis, \name.
            Put(pWrite, pszSource, cRoom - 4 - cName);
            Put(pWrite, kEllipsis, 3);
            Put(pWrite, pszSource + split.nSeparator, 1 + cName);
        } else {
            // ...\ and as much of the name as fits before a second ellipsis.
            Put(pWrite, kEllipsis, 3);
            const size_t cLeft = cRoom - 3;
            if (cLeft > 0) Put(pWrite, pszSource + split.nSeparator, 1);
            if (cLeft > 1) {
                const size_t cAfter = cLeft - 1;
                if (cAfter >= 3) {
                    Put(pWrite, pName, cAfter - 3);
                    Put(pWrite, kEllipsis, 3);
                } else {
                    Put(pWrite, kEllipsis, cAfter);
                }
            }
        }
    }
    *pWrite = 0;
    return 1;
}

// Fits the path into uWidth pixels (the fixed metric above): unchanged when
// it fits (1); else the directory's beginning (at least one unit), the
// ellipsis and \name (1); when that cannot fit, ...\name (0). A path without
// a directory is cut to at least one unit and the ellipsis (1), or to as
// much of the ellipsis as fits (0).
BOOL PathCompactPathW(HDC hDC, Unit *pszPath, unsigned int uWidth) noexcept {
    (void)hDC;
    if (!pszPath) return 0;
    const size_t cFit = uWidth / kPixelsPerUnit;
    const size_t cText = MuShellText::Length(pszPath);
    if (cText <= cFit) return 1;
    const NameSplit split = SplitName(pszPath);
    const size_t cName = cText - split.nName;
    Unit *pWrite = pszPath;
    BOOL bFits = 1;
    if (split.bHasSeparator && split.nSeparator > 0) {
        const size_t cTail = 4 + cName;  // ...\name
        if (cFit >= cTail + 1) {
            pWrite += cFit - cTail;
        } else {
            bFits = 0;
        }
        memmove(pWrite + 3, pszPath + split.nSeparator, (1 + cName) * sizeof(Unit));
        memcpy(pWrite, kEllipsis, sizeof kEllipsis);
        pWrite += cTail;
    } else if (cFit >= 4) {
        pWrite += cFit - 3;
        Put(pWrite, kEllipsis, 3);
    } else {
        bFits = 0;
        Put(pWrite, kEllipsis, cFit);
    }
    *pWrite = 0;
    return bFits;
}

}  // namespace MuRules
