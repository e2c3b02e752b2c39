// Taking a path apart: each piece is built in a local path string (Result)
// by assignment (last-error 0, or 14 leaving it empty) and returned by value.
#include <string.h>

#include "CMuPathString.h"
#include "platform/MuPlatform.h"
#include "string/StringState.h"
#include "string/TextScan.h"

namespace {
const unsigned short kDotOrBackslash[] = {'.', '\\', 0};
const DWORD kRelativeBufferUnits = 1024;
const DWORD kAttributeDirectory = 0x10;

CMuPathString NoBuffer() {
    CMuPathString Result;
    SetLastError(ERROR_OUTOFMEMORY);
    return Result;
}
}  // namespace

CMuPathString CMuPathString::FindExtension() {
    if (!pszBuffer) return NoBuffer();
    CMuPathString Result;
    DWORD dwIndex = 0;
    if (ReverseFindOneOf(kDotOrBackslash, &dwIndex) && pszBuffer[dwIndex] == '.')
        Result = CMuPathString(pszBuffer + dwIndex);
    return Result;
}

// C:\dir\file.txt => file.txt; C:\dir\sub\ => sub; C:\ => C:\ ; file => file.
CMuPathString CMuPathString::FindFileName() {
    if (!pszBuffer) return NoBuffer();
    CMuPathString Result;
    DWORD dwIndex = 0;
    if (!ReverseFind('\\', &dwIndex)) {
        Result = *this;
    } else if (dwIndex + 1 < dwLength) {
        Result = CMuPathString(pszBuffer + dwIndex + 1);
    } else {
        // A trailing backslash: the last directory's name, without it.
        DWORD dwStart = dwIndex;
        while (dwStart > 0 && pszBuffer[dwStart - 1] != '\\') --dwStart;
        if (dwStart == 0) {
            Result = *this;
        } else {
            const CMuString strName = Mid(dwStart, dwIndex - dwStart);
            Result = CMuPathString(strName);
        }
    }
    return Result;
}

CMuPathString CMuPathString::SkipRoot() {
    if (!pszBuffer) return NoBuffer();
    CMuPathString Result;
    const unsigned short *pAfterRoot = MuPlatform::PathSkipRootW(pszBuffer);
    if (pAfterRoot)
        Result = CMuPathString(pAfterRoot);
    else
        SetLastError(ERROR_SUCCESS);
    return Result;
}

CMuPathString CMuPathString::FindOnPath() {
    if (!pszBuffer) return NoBuffer();
    CMuPathString Result;
    if (dwLength >= MuPlatform::kMaxPath) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return Result;
    }
    unsigned short pszWorkingCopy[MuPlatform::kMaxPath];
    memcpy(pszWorkingCopy, pszBuffer, (dwLength + 1) * sizeof(unsigned short));
    if (MuPlatform::PathFindOnPathW(pszWorkingCopy, nullptr)) Result = CMuPathString(pszWorkingCopy);
    return Result;
}

// The object's own text takes no part; the arguments go to the shell as
// they are, null pointers included.
CMuPathString CMuPathString::RelativePathTo(const unsigned short *pszFrom, int bFromIsDirectory,
                                            const unsigned short *pszTo, int bToIsDirectory) {
    unsigned short pszWorkingCopy[kRelativeBufferUnits];
    pszWorkingCopy[0] = 0;
    if (!MuPlatform::PathRelativePathToW(pszWorkingCopy, pszFrom, bFromIsDirectory ? kAttributeDirectory : 0,
                                         pszTo, bToIsDirectory ? kAttributeDirectory : 0))
        pszWorkingCopy[0] = 0;
    return CMuPathString(pszWorkingCopy);
}
