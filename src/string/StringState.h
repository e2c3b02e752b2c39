// Limits and the handling of an object that a failed construction left
// without a buffer, shared by the CMuString sources.
#ifndef MU_STRING_STATE_H
#define MU_STRING_STATE_H

#include "KeepLastError.h"
#include "MuPlatformTypes.h"

namespace MuString {

// The largest capacity that doubling from 4 can reach; every request above
// it fails as an exhausted heap instead of wrapping in 32 bits.
const DWORD kMaxCapacity = 0x80000000u;

// An object without a buffer reads as the empty text.
extern const unsigned short kEmptyText[1];

inline const unsigned short *TextOf(const unsigned short *pszBuffer) {
    return pszBuffer ? pszBuffer : kEmptyText;
}

// For operations that promise to leave the last-error code alone although
// the services they call may set it (the code-page conversions, the
// resource functions).
using MuPlatform::KeepLastError;

}  // namespace MuString

#endif  // MU_STRING_STATE_H
