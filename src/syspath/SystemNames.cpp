// The name queries: the computer's names, the user's and a window's text.
// The user name and the extended computer name offer the current capacity
// first and, when the system names the room it needs, grow and ask again.
// Each length is the one the system reports, not a count up to a zero, so
// each query tells the string that its text was rewritten.
#include <limits.h>

#include "CMuSysPathString.h"
#include "Invariants.h"
#include "MuPlatform.h"
#include "SysPathFill.h"

using MuSysPath::kComputerNameRoom;

int CMuSysPathString::GetComputerNameW() {
    const MuString::Checked check(*this);
    if (!EnsureBuffer()) return MuSysPath::NoBuffer();
    TextChangedFrom(0);
    if (!Grow(kComputerNameRoom)) return 0;
    DWORD dwRead = kComputerNameRoom;
    if (!MuPlatform::GetComputerNameW(pszBuffer, &dwRead) ||
        !MuSysPath::TakeNameLength(pszBuffer, kComputerNameRoom, dwLength, dwRead))
        return MuSysPath::Emptied(pszBuffer, dwLength);
    return 1;
}

int CMuSysPathString::GetComputerNameExW(COMPUTER_NAME_FORMAT NameType) {
    const MuString::Checked check(*this);
    if (!EnsureBuffer()) return MuSysPath::NoBuffer();
    TextChangedFrom(0);
    DWORD dwNeeded = dwCapacity;
    BOOL bResult = MuPlatform::GetComputerNameExW(NameType, pszBuffer, &dwNeeded);
    // The retry is decided by the code alone, whatever the call returned.
    const DWORD dwError = GetLastError();
    if (dwError == ERROR_MORE_DATA || dwError == ERROR_INSUFFICIENT_BUFFER) {
        Grow(dwNeeded);  // when it fails, the retry fails for lack of room
        dwNeeded = dwCapacity;
        bResult = MuPlatform::GetComputerNameExW(NameType, pszBuffer, &dwNeeded);
    }
    if (bResult && MuSysPath::TakeNameLength(pszBuffer, dwCapacity, dwLength, dwNeeded)) return 1;
    // The text stays; the system wrote nothing it kept, and the terminator
    // is where the length says.
    pszBuffer[dwLength] = 0;
    return 0;
}

int CMuSysPathString::GetUserNameW() {
    const MuString::Checked check(*this);
    if (!EnsureBuffer()) return MuSysPath::NoBuffer();
    TextChangedFrom(0);
    DWORD dwNeeded = dwCapacity;
    BOOL bResult = MuPlatform::GetUserNameW(pszBuffer, &dwNeeded);
    // The retry is decided by the code alone, whatever the call returned.
    const DWORD dwError = GetLastError();
    if (dwError == ERROR_INSUFFICIENT_BUFFER || dwError == ERROR_MORE_DATA) {
        Grow(dwNeeded);  // when it fails, the retry fails for lack of room
        dwNeeded = dwCapacity;
        bResult = MuPlatform::GetUserNameW(pszBuffer, &dwNeeded);
    }
    // On success the size counts the terminator. A size of 0 wraps to
    // 0xFFFFFFFF, which no capacity holds, and is refused as the others.
    if (!bResult || !MuSysPath::TakeNameLength(pszBuffer, dwCapacity, dwLength, dwNeeded - 1))
        return MuSysPath::Emptied(pszBuffer, dwLength);
    return 1;
}

int CMuSysPathString::GetWindowTextW(HWND hWnd) {
    const MuString::Checked check(*this);
    if (!EnsureBuffer()) return MuSysPath::NoBuffer();
    TextChangedFrom(0);
    const int nMeasured = MuPlatform::GetWindowTextLengthW(hWnd);
    if (nMeasured <= 0) return MuSysPath::Emptied(pszBuffer, dwLength);
    const DWORD dwWanted = DWORD(nMeasured) + 1;
    if (dwWanted > dwCapacity && !Grow(dwWanted)) {
        SetLastError(ERROR_OUTOFMEMORY);
        return 0;
    }
    const int nRoom = dwCapacity > DWORD(INT_MAX) ? INT_MAX : int(dwCapacity);
    const int nCopied = MuPlatform::GetWindowTextW(hWnd, pszBuffer, nRoom);
    // The text may have changed since it was measured: the length is what
    // was copied, never more than the room left for the terminator.
    if (nCopied <= 0 || nCopied >= nRoom) return MuSysPath::Emptied(pszBuffer, dwLength);
    pszBuffer[nCopied] = 0;
    dwLength = DWORD(nCopied);
    return nCopied;
}
