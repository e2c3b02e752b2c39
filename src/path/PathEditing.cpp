// Path editing that is the library's own logic: trailing backslash,
// extension, file specification, appending a component, blanks. The
// extension is found with ReverseFindOneOf over dot and backslash, the file
// name with ReverseFind; both set last-error 0.
#include <string.h>

#include "CMuPathString.h"
#include "StringState.h"
#include "TextScan.h"

namespace {
const unsigned short kBackslash = '\\';
const unsigned short kDotOrBackslash[] = {'.', '\\', 0};
}  // namespace

int CMuPathString::AddBackslash() {
    if (!EnsureBuffer()) {
        SetLastError(ERROR_OUTOFMEMORY);
        return 0;
    }
    if (dwLength == 0 || pszBuffer[dwLength - 1] != kBackslash) {
        if (dwLength >= MuString::kMaxCapacity - 1 || (dwCapacity == dwLength + 1 && !Grow(dwCapacity + 1))) {
            SetLastError(ERROR_OUTOFMEMORY);
            return 0;
        }
        pszBuffer[dwLength] = kBackslash;
        ++dwLength;
        pszBuffer[dwLength] = 0;
    }
    SetLastError(ERROR_SUCCESS);
    return 1;
}

void CMuPathString::RemoveBackslash() {
    if (dwLength == 0 || pszBuffer[dwLength - 1] != kBackslash) return;
    --dwLength;
    pszBuffer[dwLength] = 0;
}

// file + .txt => file.txt; file.tar + .txt => file.tar (unchanged, 1).
int CMuPathString::AddExtension(const unsigned short *pszExtension) {
    if (!pszExtension) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (!EnsureBuffer()) {
        SetLastError(ERROR_OUTOFMEMORY);
        return 0;
    }
    DWORD dwIndex = 0;
    if (ReverseFindOneOf(kDotOrBackslash, &dwIndex) && pszBuffer[dwIndex] == '.') return 1;
    const size_t cExtension = MuText::Length(pszExtension);
    if (cExtension >= MuString::kMaxCapacity - dwLength ||
        !Grow(dwLength + static_cast<DWORD>(cExtension) + 1)) {
        SetLastError(ERROR_OUTOFMEMORY);
        return 0;
    }
    memmove(pszBuffer + dwLength, pszExtension, (cExtension + 1) * sizeof(unsigned short));
    dwLength += static_cast<DWORD>(cExtension);
    SetLastError(ERROR_SUCCESS);
    return 1;
}

void CMuPathString::RemoveExtension() {
    DWORD dwIndex = 0;
    if (ReverseFindOneOf(kDotOrBackslash, &dwIndex) && pszBuffer[dwIndex] == '.') {
        pszBuffer[dwIndex] = 0;
        dwLength = dwIndex;
    }
}

// report.txt + bak => report.bak; a null extension counts as the empty one
// and leaves the text ending in its dot.
int CMuPathString::RenameExtension(const unsigned short *pszExtension) {
    if (!pszBuffer) {
        SetLastError(ERROR_OUTOFMEMORY);
        return 0;
    }
    DWORD dwIndex = 0;
    if (!ReverseFindOneOf(kDotOrBackslash, &dwIndex) || pszBuffer[dwIndex] != '.') return 1;
    const size_t cExtension = pszExtension ? MuText::Length(pszExtension) : 0;
    if (cExtension >= MuString::kMaxCapacity - dwIndex - 1) {
        SetLastError(ERROR_OUTOFMEMORY);
        return 0;
    }
    const DWORD dwNewLength = dwIndex + 1 + static_cast<DWORD>(cExtension);
    if (dwNewLength != dwLength && !Grow(dwNewLength + 1)) {
        SetLastError(ERROR_OUTOFMEMORY);
        return 0;
    }
    if (cExtension) memmove(pszBuffer + dwIndex + 1, pszExtension, cExtension * sizeof(unsigned short));
    pszBuffer[dwNewLength] = 0;
    dwLength = dwNewLength;
    return 1;
}

void CMuPathString::RemoveFileSpec() {
    DWORD dwIndex = 0;
    if (ReverseFind(kBackslash, &dwIndex)) {
        pszBuffer[dwIndex] = 0;
        dwLength = dwIndex;
    }
}

// C:\dir + file => C:\dir\file; when the component cannot be appended the
// backslash added first stays.
int CMuPathString::Append(const unsigned short *pszComponent) {
    if (!AddBackslash()) return 0;
    *this += pszComponent;
    return GetLastError() == ERROR_SUCCESS ? 1 : 0;
}

void CMuPathString::RemoveBlanks() {
    TrimRight();
    TrimLeft();
}
