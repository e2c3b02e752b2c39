// Formatting: Format/FormatV replace the text, AppendFormat/AppendFormatV
// extend it, with the output of the C runtime's wide formatted output.
//
// Each reading of the arguments has a list of its own: the variadic forms
// start two, the list forms copy theirs twice. The first reading formats
// into a scratch buffer on the stack, which also measures: a short output
// (the usual case) is then copied in after Grow, so the format is read
// once; a longer one is written again into the grown buffer. Either way the
// object changes only once the measure has succeeded and the room is there:
// a rejected format (87) or a failed growth (14) leaves the text, the
// length and the capacity as they were.
#include <string.h>

#include "CMuString.h"
#include "MuPlatform.h"
#include "StringState.h"

namespace {

const size_t kScratchUnits = 256;

struct Target {
    unsigned short *&pszBuffer;
    DWORD &dwCapacity;
    DWORD &dwLength;
    MuStringDetail::StringRecord &recState;
};

// Formats at dwStart (0, or the length to append), growing through grow.
template <typename GrowFn>
int FormatAt(const Target &target, DWORD dwStart, const unsigned short *pszFormat, va_list *pMeasure,
             va_list *pWrite, GrowFn grow) {
    // One unit more than it is said to hold: a runtime that rejects the
    // format in its write may store a terminator there (wine does).
    unsigned short szScratch[kScratchUnits + 1];
    const long long llMeasure = MuPlatform::FormatWide(szScratch, kScratchUnits, pszFormat, pMeasure);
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
    // From here the text changes: `%c` may write a zero unit.
    target.recState.ChangedFrom(dwStart);
    unsigned short *pszOut = target.pszBuffer + dwStart;
    const size_t cMeasure = static_cast<size_t>(llMeasure);
    if (cMeasure < kScratchUnits) {
        // Short copies are the common case. From 8 units on, blocks of 8
        // (the last one overlapping); below that, unit by unit: a wider
        // load of units that the engine has just stored one or two at a
        // time waits for those stores, which costs more than the loop.
        const size_t cUnits = cMeasure + 1;
        if (cUnits >= 8) {
            const size_t cLast = cUnits - 8;
            for (size_t i = 0; i < cLast; i += 8) memcpy(pszOut + i, szScratch + i, 16);
            memcpy(pszOut + cLast, szScratch + cLast, 16);
        } else {
            for (size_t i = 0; i < cUnits; ++i) pszOut[i] = szScratch[i];
        }
    } else {
        const long long llWritten =
            MuPlatform::FormatWide(pszOut, target.dwCapacity - dwStart, pszFormat, pWrite);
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

// The list forms copy the caller's list; the variadic forms start their
// own lists, since a copy of a list that was just started waits for the
// stores that started it.
template <typename GrowFn>
int FormatList(const Target &target, DWORD dwStart, const unsigned short *pszFormat, va_list listArguments,
               GrowFn grow) {
    va_list listMeasure, listWrite;
    va_copy(listMeasure, listArguments);
    va_copy(listWrite, listArguments);
    const int nResult = FormatAt(target, dwStart, pszFormat, &listMeasure, &listWrite, grow);
    va_end(listWrite);
    va_end(listMeasure);
    return nResult;
}

}  // namespace

int CMuString::Format(const unsigned short *pszFormat, ...) {
    va_list listMeasure, listWrite;
    va_start(listMeasure, pszFormat);
    va_start(listWrite, pszFormat);
    const Target target{pszBuffer, dwCapacity, dwLength, recState};
    const int nResult = FormatAt(target, 0, pszFormat, &listMeasure, &listWrite,
                                 [this](DWORD dwWanted) { return Grow(dwWanted); });
    va_end(listWrite);
    va_end(listMeasure);
    return nResult;
}

int CMuString::FormatV(const unsigned short *pszFormat, va_list listArguments) {
    const Target target{pszBuffer, dwCapacity, dwLength, recState};
    return FormatList(target, 0, pszFormat, listArguments, [this](DWORD dwWanted) { return Grow(dwWanted); });
}

int CMuString::AppendFormat(const unsigned short *pszFormat, ...) {
    va_list listMeasure, listWrite;
    va_start(listMeasure, pszFormat);
    va_start(listWrite, pszFormat);
    const Target target{pszBuffer, dwCapacity, dwLength, recState};
    const int nResult = FormatAt(target, dwLength, pszFormat, &listMeasure, &listWrite,
                                 [this](DWORD dwWanted) { return Grow(dwWanted); });
    va_end(listWrite);
    va_end(listMeasure);
    return nResult;
}

int CMuString::AppendFormatV(const unsigned short *pszFormat, va_list listArguments) {
    const Target target{pszBuffer, dwCapacity, dwLength, recState};
    return FormatList(target, dwLength, pszFormat, listArguments,
                      [this](DWORD dwWanted) { return Grow(dwWanted); });
}
