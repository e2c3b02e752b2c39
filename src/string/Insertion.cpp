// Insertion of a character or a text at a position, in place, through the
// edit step, which reads a text that lies inside the object's own buffer as
// it was at the call.
//   Insert(u"bc", 1) on u"ad" => u"abcd"
#include "CMuString.h"
#include "Edit.h"
#include "Invariants.h"

namespace {

int Fail(DWORD dwError) {
    SetLastError(dwError);
    return 0;
}

}  // namespace

int CMuString::Insert(unsigned short wChar, DWORD dwPosition) {
    const MuString::Checked check(*this);
    if (!EnsureBuffer()) return Fail(ERROR_OUTOFMEMORY);
    if (dwPosition > dwLength) return Fail(ERROR_INVALID_PARAMETER);
    if (!MuString::Edit::Splice(*this, dwPosition, 0, MuString::TextArgument(&wChar, 1), wChar != 0))
        return 0;
    SetLastError(ERROR_SUCCESS);
    return 1;
}

int CMuString::Insert(const unsigned short *pszText, DWORD dwPosition) {
    const MuString::Checked check(*this);
    if (!pszText) return Fail(ERROR_INVALID_PARAMETER);
    if (!EnsureBuffer()) return Fail(ERROR_OUTOFMEMORY);
    if (dwPosition > dwLength) return Fail(ERROR_INVALID_PARAMETER);
    if (!MuString::Edit::Splice(*this, dwPosition, 0, MuString::TextArgument(pszText, pszBuffer, dwCapacity)))
        return 0;
    SetLastError(ERROR_SUCCESS);
    return 1;
}
