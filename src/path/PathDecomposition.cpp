// Taking a path apart: each piece is built in a local path string (Result)
// by assignment (last-error 0, or 14 leaving it empty) and returned by value.
#include <string.h>

#include "CMuPathString.h"
#include "MuPlatform.h"
#include "StringState.h"
#include "TextScan.h"

namespace {
const unsigned short kDotOrBackslash[] = {'.', '\\', 0};
const DWORD kRelativeBufferUnits = 1024;
const DWORD kAttributeDirectory = 0x10;
}  // namespace

// Each operation returns its one local Result on every path, so that the
// compiler builds it in the caller's object: a copy made on the way out
// could fail where nothing reports it. A Result that the heap could not
// give a buffer reads as the empty path and reports 14, whatever the path
// taken set, so that a caller can tell it from a piece that is empty; so
// does an object without a buffer.

CMuPathString CMuPathString::FindExtension() {
    CMuPathString Result;
    DWORD dwIndex = 0;
    if (ReverseFindOneOf(kDotOrBackslash, &dwIndex) && pszBuffer[dwIndex] == '.')
        Result = CMuPathString(pszBuffer + dwIndex);
    if (!pszBuffer || !Result.pszBuffer) SetLastError(ERROR_OUTOFMEMORY);
    return Result;
}

// C:\dir\file.txt => file.txt; C:\dir\sub\ => sub; C:\ => C:\ ; file => file.
CMuPathString CMuPathString::FindFileName() {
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
            // Copied straight into the result, as assigning the name would:
            // a piece that cannot be made must not pass for an empty name.
            const DWORD dwName =
                static_cast<DWORD>(MuText::FirstZero(pszBuffer + dwStart, dwIndex - dwStart));
            if (Result.Grow(dwName + 1)) {
                memcpy(Result.pszBuffer, pszBuffer + dwStart, dwName * sizeof(unsigned short));
                Result.pszBuffer[dwName] = 0;
                Result.dwLength = dwName;
                SetLastError(ERROR_SUCCESS);
            } else {
                SetLastError(ERROR_OUTOFMEMORY);
            }
        }
    }
    if (!pszBuffer || !Result.pszBuffer) SetLastError(ERROR_OUTOFMEMORY);
    return Result;
}

CMuPathString CMuPathString::SkipRoot() {
    CMuPathString Result;
    if (pszBuffer) {
        const unsigned short *pAfterRoot = MuPlatform::PathSkipRootW(pszBuffer);
        if (pAfterRoot)
            Result = CMuPathString(pAfterRoot);
        else
            SetLastError(ERROR_SUCCESS);
    }
    if (!pszBuffer || !Result.pszBuffer) SetLastError(ERROR_OUTOFMEMORY);
    return Result;
}

CMuPathString CMuPathString::FindOnPath() {
    CMuPathString Result;
    if (pszBuffer && dwLength >= MuPlatform::kMaxPath) {
        SetLastError(ERROR_INVALID_PARAMETER);
    } else if (pszBuffer) {
        unsigned short pszWorkingCopy[MuPlatform::kMaxPath];
        memcpy(pszWorkingCopy, pszBuffer, (dwLength + 1) * sizeof(unsigned short));
        if (MuPlatform::PathFindOnPathW(pszWorkingCopy, nullptr)) Result = CMuPathString(pszWorkingCopy);
    }
    // Too long a path with no buffer for the piece either: the piece's 14
    // wins, as for every other piece.
    if (!pszBuffer || !Result.pszBuffer) SetLastError(ERROR_OUTOFMEMORY);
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
