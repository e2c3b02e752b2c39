// What the system queries do with the buffer once a system service has
// written into it: shared steps over the object's fields, which the member
// functions pass in.
#ifndef MU_SYS_PATH_FILL_H
#define MU_SYS_PATH_FILL_H

#include "MuPlatformTypes.h"

namespace MuSysPath {

// The room the path queries offer: MAX_PATH units, terminator included.
const DWORD kPathRoom = 260;
// The room of the short computer name: 15 units and the terminator.
const DWORD kComputerNameRoom = 16;

// Length 0, terminator at index 0; the capacity stays.
inline int Emptied(unsigned short *pszBuffer, DWORD &dwLength) {
    pszBuffer[0] = 0;
    dwLength = 0;
    return 0;
}

// After a path service that returns the units it wrote (0 for failure, and
// kPathRoom or more when the location did not fit): 1 with the length
// recounted within the room, or 0 with the object emptied. A location that
// did not fit, or that left no terminator in the room, is not taken as a
// cut path: last-error 122.
int TakeLocation(unsigned short *pszBuffer, DWORD &dwLength, DWORD dwWritten);

// After a service that reports a name's length: 1 when the length leaves
// room for the terminator in dwCapacity (stored, with the terminator), else
// 0 with last-error 122.
int TakeNameLength(unsigned short *pszBuffer, DWORD dwCapacity, DWORD &dwLength, DWORD dwNameLength);

// The object could not get a buffer when it was built: every query fails
// as for an exhausted heap.
inline int NoBuffer() {
    SetLastError(ERROR_OUTOFMEMORY);
    return 0;
}

}  // namespace MuSysPath

#endif  // MU_SYS_PATH_FILL_H
