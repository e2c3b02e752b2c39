// Text rules shared by the rules of the shell path functions.
//
// Pure functions over zero-terminated 16-bit text that several shell path
// functions are built from, with the quirks those functions show on Windows.
#ifndef MU_SHELL_PATH_TEXT_H
#define MU_SHELL_PATH_TEXT_H

#include <stddef.h>

#include "TextUnit.h"

namespace MuShellText {

using MuText::Unit;

const Unit kBackslash = '\\';

size_t Length(const Unit *pszText) noexcept;

// Upper case as the shell compares names: ASCII, Latin-1 and the other
// simple one-to-one letter pairs below U+0500 (Greek, Cyrillic, Latin
// Extended-A).
Unit FoldUpper(Unit wChar) noexcept;
inline bool SameFolded(Unit a, Unit b) noexcept { return a == b || FoldUpper(a) == FoldUpper(b); }

inline bool IsAsciiLetter(Unit wChar) noexcept {
    return (wChar >= 'a' && wChar <= 'z') || (wChar >= 'A' && wChar <= 'Z');
}

// \\ at the start, except what starts with \\?: of those only \\?\UNC\ is UNC
// (\\?\C:\, \\?\Volume{...}, \\?\ and \\? itself are not). The one reading of
// UNC for every function that asks: PathIsUNCW, PathIsUNCServerW, and the
// comparisons of PathIsPrefixW, PathIsSameRootW and PathRelativePathToW.
bool IsUncForm(const Unit *pszPath) noexcept;

// The file name: the text after the last \, / or : that is followed by
// something other than a separator; the whole text when there is none.
// C:\dir\file => file, C:\dir\ => dir\, C: => C:.
const Unit *FindFileName(const Unit *pszPath) noexcept;

// Units common to both paths, ending at a separator (or at a text's end),
// compared without case; UNC paths only match UNC paths. A common part of
// exactly two units counts as three (C:\ against C:\x gives 3, as Windows does).
size_t CommonPrefix(const Unit *pszPath1, const Unit *pszPath2) noexcept;

// Cuts the path after its directory: C:\dir\file => C:\dir, C:\file => C:\,
// \\server\share => \\server. Returns whether the text changed.
bool RemoveFileSpec(Unit *pszPath) noexcept;

// The start of the next component: after the next \ (or \\); the end of the
// text when there is none; null for an empty text.
const Unit *FindNextComponent(const Unit *pszPath) noexcept;

// The root of a path as current Windows parses it (drive, \, UNC server and
// share, \\?\ drive, volume or UNC forms). nKeep: units of the root that
// stripping to the root keeps (none: 0, and bFound false); bWholeRoot: the
// path is nothing but a root.
struct RootInfo {
    bool bFound;
    size_t nKeep;
    bool bWholeRoot;
};
RootInfo ParseRoot(const Unit *pszPath) noexcept;

}  // namespace MuShellText

#endif  // MU_SHELL_PATH_TEXT_H
