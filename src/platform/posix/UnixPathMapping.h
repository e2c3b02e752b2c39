// Windows paths on the Unix file system, mapped as the usual Windows
// compatibility layer maps them:
//
//   Z:\usr\bin    => /usr/bin       (the Unix root is drive Z:)
//   \usr\bin      => /usr/bin       (the root of the current drive, Z:)
//   bin\tool      => <cwd>/bin/tool (relative to the current directory)
//   Z:bin         => <cwd>/bin      (Z:'s current directory is the process's)
//   \\?\Z:\a\..   => /a/..          (taken literally, no normalisation)
//
// Backslashes and forward slashes separate; . and .. are resolved in the
// text (.. never climbs above /); trailing dots and spaces of a component
// are dropped (file. is file); a trailing separator stays (file\ is no file). Names are UTF-8 on the Unix
// side, and a name that does not exist with the exact case is looked for without ASCII case. Other drive
// letters, UNC and device paths name nothing here.
#ifndef MU_UNIX_PATH_MAPPING_H
#define MU_UNIX_PATH_MAPPING_H

#include <stddef.h>

#include "MuPlatformTypes.h"

namespace MuUnixPath {

// Room for any mapped path (Linux PATH_MAX).
const size_t kMaxUnixPath = 4096;

// The Unix path that pszPath names, lexically normalised but with the case
// of the text. 0 on success, else the Windows error code that the file
// services give for such a path (3: no such drive or not a path here,
// 53: a network path, 123: text that no Unix name can hold, such as an
// unpaired surrogate, 206: too long).
DWORD ToUnix(const unsigned short *pszPath, char *pszUnix, size_t cbUnix) noexcept;

// As ToUnix, then each component that does not exist with that case is
// replaced by the one existing name that matches it without ASCII case.
DWORD ResolveUnix(const unsigned short *pszPath, char *pszUnix, size_t cbUnix) noexcept;

// Z:\... for an absolute Unix path; false when the result (terminator
// included) would not fit cchWindows units or the name is not valid UTF-8.
bool ToWindows(const char *pszUnix, unsigned short *pszWindows, size_t cchWindows) noexcept;

// The Windows error code for an errno of a failed look-up of pszUnix: 2 for
// a missing name in an existing directory, 3 for a missing directory, 5 for
// denied access, 206 for a name too long.
DWORD ErrorFromErrno(int nErrno, const char *pszUnix) noexcept;

}  // namespace MuUnixPath

#endif  // MU_UNIX_PATH_MAPPING_H
