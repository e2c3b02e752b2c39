// Path editing that is the library's own logic: trailing backslash,
// extension, file specification, appending a component, blanks. The
// extension is found with ReverseFindOneOf over dot and backslash, the file
// name with ReverseFind; both set last-error 0.
#include <string.h>

#include "CMuPathString.h"
#include "Edit.h"
#include "OwnText.h"
#include "StringState.h"
#include "TextScan.h"

namespace {
const unsigned short kBackslash = '\\';
const unsigned short kDotOrBackslash[] = {'.', '\\', 0};
}  // namespace

int CMuPathString::AddBackslash() {
    const MuString::Checked check(*this);
    if (!EnsureBuffer()) {
        SetLastError(ERROR_OUTOFMEMORY);
        return 0;
    }
    if ((dwLength == 0 || pszBuffer[dwLength - 1] != kBackslash) &&
        !MuString::Edit::Splice(*this, dwLength, 0, MuString::TextArgument(&kBackslash, 1)))
        return 0;
    SetLastError(ERROR_SUCCESS);
    return 1;
}

void CMuPathString::RemoveBackslash() {
    const MuString::Checked check(*this);
    if (dwLength == 0 || pszBuffer[dwLength - 1] != kBackslash) return;
    --dwLength;
    pszBuffer[dwLength] = 0;
}

// file + .txt => file.txt; file.tar + .txt => file.tar (unchanged, 1).
int CMuPathString::AddExtension(const unsigned short *pszExtension) {
    const MuString::Checked check(*this);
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
    if (!MuString::Edit::Splice(*this, dwLength, 0,
                                MuString::TextArgument(pszExtension, pszBuffer, dwCapacity)))
        return 0;
    SetLastError(ERROR_SUCCESS);
    return 1;
}

void CMuPathString::RemoveExtension() {
    const MuString::Checked check(*this);
    DWORD dwIndex = 0;
    if (ReverseFindOneOf(kDotOrBackslash, &dwIndex) && pszBuffer[dwIndex] == '.') {
        pszBuffer[dwIndex] = 0;
        dwLength = dwIndex;
    }
}

// report.txt + bak => report.bak; a null extension counts as the empty one
// and leaves the text ending in its dot.
int CMuPathString::RenameExtension(const unsigned short *pszExtension) {
    const MuString::Checked check(*this);
    if (!pszBuffer) {
        SetLastError(ERROR_OUTOFMEMORY);
        return 0;
    }
    DWORD dwIndex = 0;
    if (!ReverseFindOneOf(kDotOrBackslash, &dwIndex) || pszBuffer[dwIndex] != '.') return 1;
    // Everything behind the dot goes, whatever a zero inside it hid.
    const unsigned short kNone = 0;
    const MuString::TextArgument extension = pszExtension
                                                 ? MuString::TextArgument(pszExtension, pszBuffer, dwCapacity)
                                                 : MuString::TextArgument(&kNone, 0);
    return MuString::Edit::Splice(*this, dwIndex + 1, dwLength - dwIndex - 1, extension);
}

void CMuPathString::RemoveFileSpec() {
    const MuString::Checked check(*this);
    DWORD dwIndex = 0;
    if (ReverseFind(kBackslash, &dwIndex)) {
        pszBuffer[dwIndex] = 0;
        dwLength = dwIndex;
    }
}

// C:\dir + file => C:\dir\file; when the component cannot be appended the
// backslash added first stays.
int CMuPathString::Append(const unsigned short *pszComponent) {
    const MuString::Checked check(*this);
    if (!pszComponent) return AddBackslash();
    // Taken before the backslash goes in: a component of this path's own
    // is then read as it was, wherever the buffer moves.
    const MuString::OwnText component(pszComponent, pszBuffer, dwCapacity);
    if (component.Failed()) {
        SetLastError(ERROR_OUTOFMEMORY);
        return 0;
    }
    if (!AddBackslash()) return 0;
    if (!MuString::Edit::Append(*this, MuString::TextArgument(component.Text(), component.Length())))
        return 0;
    MuStoreLastError(ERROR_SUCCESS);
    return 1;
}

void CMuPathString::RemoveBlanks() {
    const MuString::Checked check(*this);
    TrimRight();
    TrimLeft();
}
