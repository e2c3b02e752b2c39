#include "Invariants.h"

#include <stdio.h>
#include <stdlib.h>

#include "StringState.h"

namespace MuString {

namespace {

// Units checked at each end of a long text's claimed range.
const DWORD kWindow = 512;

bool NoZeroBelow(const unsigned short *pszBuffer, DWORD dwFrom, DWORD dwTo,
                 const MuStringDetail::StringRecord &rec) noexcept {
    for (DWORD i = dwFrom; i < dwTo; ++i)
        if (!pszBuffer[i] && !(rec.dwRefLow <= i && i <= rec.dwRefHigh)) return false;
    return true;
}

}  // namespace

bool Invariants::RecordHolds(const CMuString &str) noexcept {
    if (!str.pszBuffer) return true;
    const MuStringDetail::StringRecord &rec = str.recState;
    const DWORD dwClaim = rec.dwZeroFree < str.dwLength ? rec.dwZeroFree : str.dwLength;
    if (dwClaim <= 2 * kWindow) return NoZeroBelow(str.pszBuffer, 0, dwClaim, rec);
    return NoZeroBelow(str.pszBuffer, 0, kWindow, rec) &&
           NoZeroBelow(str.pszBuffer, dwClaim - kWindow, dwClaim, rec);
}

const char *Invariants::Problem(const CMuString &str) noexcept {
    if (!str.pszBuffer) {
        // A narrow text may remain: the conversion gives one (the empty
        // text) to a string moved from, which has no buffer.
        if (str.dwCapacity || str.dwLength) return "no buffer, yet a capacity or a length";
        return nullptr;
    }
    if (str.dwCapacity < 4 || str.dwCapacity > kMaxCapacity || (str.dwCapacity & (str.dwCapacity - 1)))
        return "a capacity that is not a power of two from 4 to 2^31";
    if (str.dwLength >= str.dwCapacity) return "no room for the terminator";
    if (str.pszBuffer[str.dwLength]) return "no terminator at the length";
    if (!RecordHolds(str)) return "a zero unit below the record's bound";
    return nullptr;
}

void Invariants::Fail(const char *pszWhat, const char *pszProblem) noexcept {
    fprintf(stderr, "MuString: a string %s: %s\n", pszWhat, pszProblem);
    fflush(stderr);
    abort();
}

}  // namespace MuString
