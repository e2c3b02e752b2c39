// Text helpers shared by the POSIX stand-ins: Unix text and paths into the
// 16-bit Windows forms, and the ways the Windows services hand a text out.
// Functions that build a std::u16string may throw std::bad_alloc; the
// services catch it and fail with last-error 8.
#ifndef MU_POSIX_UNIX_TEXT_H
#define MU_POSIX_UNIX_TEXT_H

#include <stddef.h>

#include <string>
#include <string_view>

#include "MuPlatform.h"

namespace MuPlatform {

// UTF-8 to UTF-16. A byte that starts no valid sequence, or a sequence for
// a surrogate or beyond U+10FFFF, gives one U+FFFD.
std::u16string WideFromUtf8(const char *pText, size_t cbText);
inline std::u16string WideFromUtf8(const std::string &strText) {
    return WideFromUtf8(strText.data(), strText.size());
}

// An absolute Unix path in the Windows form of the path strings
// (UnixPathMapping.h), with the Unix root as drive Z:
// "/home/ann/notes.txt" => "Z:\home\ann\notes.txt", "/" => "Z:\".
// Empty when the path has no such form (a name that is not UTF-8).
std::u16string WindowsPathFromUnix(const std::string &strUnixPath);

// Units equal ignoring the case of A-Z.
bool EqualNoCase(std::u16string_view strLeft, std::u16string_view strRight) noexcept;

// The directory services' protocol: with room for the text and its
// terminator, copies both and returns the length; otherwise writes nothing
// and returns the room needed, terminator included.
unsigned CopyDirectoryOut(std::u16string_view strText, unsigned short *pszBuffer, unsigned uSize) noexcept;

// The name services' protocol, *pnSize being the room offered: with room,
// copies the text and its terminator and sets *pnSize to the length (plus
// one when bCountTerminator); otherwise sets *pnSize to the room needed,
// terminator included, and fails with dwErrorTooSmall.
BOOL CopyNameOut(std::u16string_view strText, unsigned short *pszBuffer, DWORD *pnSize, DWORD dwErrorTooSmall,
                 bool bCountTerminator) noexcept;

}  // namespace MuPlatform

#endif  // MU_POSIX_UNIX_TEXT_H
