// Formatting: Format/FormatV replace the text, AppendFormat/AppendFormatV
// extend it, with the output of the C runtime's wide formatted output.
//
// Each reading of the argument list works on its own copy. The first
// reading formats into a scratch buffer on the stack, which also measures:
// a short output (the usual case) is then copied in after Grow, so the
// format is read once; a longer one is written again into the grown buffer.
// Either way the object changes only once the measure has succeeded and the
// room is there: a rejected format (87) or a failed growth (14) leaves the
// text, the length and the capacity as they were.
#include <string.h>

#include "CMuString.h"
#include "StringState.h"
#include "platform/MuPlatform.h"

namespace {

const size_t kScratchUnits = 256;

struct Target {
    unsigned short *&pszBuffer;
    DWORD &dwCapacity;
    DWORD &dwLength;
};

// Formats at dwStart (0, or the length to append), growing through grow.
template <typename GrowFn>
int FormatAt(const Target &target, DWORD dwStart, const unsigned short *pszFormat, va_list listArguments,
             GrowFn grow) {
    unsigned short szScratch[kScratchUnits];
    va_list listMeasure;
    va_copy(listMeasure, listArguments);
    const long long llMeasure = MuPlatform::FormatWide(szScratch, kScratchUnits, pszFormat, listMeasure);
    va_end(listMeasure);
    if (llMeasure == MuPlatform::kFormatRejected) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // The new length, in 64 bits: a measure near 2^31 must not wrap the sum.
    const unsigned long long ullTotal =
        static_cast<unsigned long long>(dwStart) + static_cast<unsigned long long>(llMeasure);
    if (llMeasure < 0 || ullTotal >= MuString::kMaxCapacity) {
        SetLastError(ERROR_OUTOFMEMORY);
        return 0;
    }
    const DWORD dwTotal = static_cast<DWORD>(ullTotal);
    if (target.dwCapacity <= dwTotal && !grow(dwTotal + 1)) {
        SetLastError(ERROR_OUTOFMEMORY);
        return 0;
    }
    unsigned short *pszOut = target.pszBuffer + dwStart;
    const size_t cMeasure = static_cast<size_t>(llMeasure);
    if (cMeasure < kScratchUnits) {
        // A plain loop: short copies are the common case, and an inlined
        // block move starts slowly.
        for (size_t i = 0; i <= cMeasure; ++i) pszOut[i] = szScratch[i];
    } else {
        va_list listWrite;
        va_copy(listWrite, listArguments);
        const long long llWritten =
            MuPlatform::FormatWide(pszOut, target.dwCapacity - dwStart, pszFormat, listWrite);
        va_end(listWrite);
        if (llWritten != llMeasure) {
            // Only a runtime whose two readings disagree gets here. The
            // invariants hold again (an append keeps its old text); the
            // length is not moved.
            target.pszBuffer[target.dwLength] = 0;
            SetLastError(ERROR_INVALID_PARAMETER);
            return 0;
        }
    }
    target.dwLength = dwTotal;
    SetLastError(ERROR_SUCCESS);
    return 1;
}

}  // namespace

int CMuString::Format(const unsigned short *pszFormat, ...) {
    va_list listArguments;
    va_start(listArguments, pszFormat);
    const int nResult = FormatV(pszFormat, listArguments);
    va_end(listArguments);
    return nResult;
}

int CMuString::FormatV(const unsigned short *pszFormat, va_list listArguments) {
    const Target target{pszBuffer, dwCapacity, dwLength};
    const int nResult =
        FormatAt(target, 0, pszFormat, listArguments, [this](DWORD dwWanted) { return Grow(dwWanted); });
    // `%c` may have written a zero unit.
    TextChangedFrom(0);
    return nResult;
}

int CMuString::AppendFormat(const unsigned short *pszFormat, ...) {
    va_list listArguments;
    va_start(listArguments, pszFormat);
    const int nResult = AppendFormatV(pszFormat, listArguments);
    va_end(listArguments);
    return nResult;
}

int CMuString::AppendFormatV(const unsigned short *pszFormat, va_list listArguments) {
    const DWORD dwStart = dwLength;
    const Target target{pszBuffer, dwCapacity, dwLength};
    const int nResult = FormatAt(target, dwStart, pszFormat, listArguments,
                                 [this](DWORD dwWanted) { return Grow(dwWanted); });
    TextChangedFrom(dwStart);
    return nResult;
}
