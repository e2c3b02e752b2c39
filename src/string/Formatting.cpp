// Formatting: Format/FormatV replace the text, AppendFormat/AppendFormatV
// extend it, with the output of the C runtime's wide formatted output.
//
// Each reading of the arguments has a list of its own: the variadic forms
// start two, the list forms copy theirs twice. The first reading formats
// into a scratch buffer on the stack, which also measures: a short output
// (the usual case) is then copied in after Grow, so the format is read
// once. A longer one is written again into the grown buffer, unless the
// format or a text it reads lies in that buffer (s.AppendFormat(u"%s", s)):
// then into a block of its own, copied in from there. Either way the object
// changes only once the measure has succeeded and the room is there: a
// rejected format (87) or a failed growth (14) leaves the text, the length
// and the capacity as they were.
#include <string.h>

#include "CMuString.h"
#include "Edit.h"
#include "StringState.h"
#include "platform/MuPlatform.h"

namespace {

const size_t kScratchUnits = 256;

// Short copies are the common case. From 8 units on, blocks of 8 (the last
// one overlapping); below that, unit by unit: a wider load of units that
// the engine has just stored one or two at a time waits for those stores,
// which costs more than the loop.
void CopyShort(unsigned short *pszOut, const unsigned short *pszScratch, size_t cUnits) {
    if (cUnits >= 8) {
        const size_t cLast = cUnits - 8;
        for (size_t i = 0; i < cLast; i += 8) memcpy(pszOut + i, pszScratch + i, 16);
        memcpy(pszOut + cLast, pszScratch + cLast, 16);
    } else {
        for (size_t i = 0; i < cUnits; ++i) pszOut[i] = pszScratch[i];
    }
}

// The output of a format that reads from the string's own buffer, in a
// block of its own.
class OwnOutput {
public:
    explicit OwnOutput(size_t cUnits) noexcept
        : m_pszText(
              static_cast<unsigned short *>(MuPlatform::HeapAllocate(cUnits * sizeof(unsigned short)))) {}
    ~OwnOutput() { MuPlatform::HeapRelease(m_pszText); }
    OwnOutput(const OwnOutput &) = delete;
    OwnOutput &operator=(const OwnOutput &) = delete;
    unsigned short *Text() const noexcept { return m_pszText; }

private:
    unsigned short *m_pszText;
};

// An output too long for the scratch buffer, written again: in place, or
// through a block of its own when the format reads the string's own text.
int FormatLong(CMuString &str, DWORD dwStart, const unsigned short *pszFormat, va_list *pWrite,
               long long llMeasure) {
    const size_t cMeasure = static_cast<size_t>(llMeasure);
    const DWORD dwCut = str.GetLength() - dwStart;
    va_list listReach;
    va_copy(listReach, *pWrite);
    size_t cbOwn = 0;
    const void *pOwn = MuString::Edit::Block(str, &cbOwn);
    const bool bReadsOwn = pOwn && MuPlatform::FormatReadsWithin(pszFormat, &listReach, pOwn, cbOwn);
    va_end(listReach);
    const auto write = [&](unsigned short *pszOut) {
        if (MuPlatform::FormatWide(pszOut, cMeasure + 1, pszFormat, pWrite) == llMeasure) return true;
        // Only a runtime whose two readings disagree gets here.
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    };
    if (!bReadsOwn) return MuString::Edit::Write(str, dwStart, dwCut, cMeasure, false, write);
    if (cMeasure >= MuString::kMaxCapacity - dwStart) {
        SetLastError(ERROR_OUTOFMEMORY);
        return 0;
    }
    // One unit more than the output and its terminator: a runtime that
    // rejects the format only in its write may store a terminator one unit
    // past the room it was given (wine does), as the scratch buffer allows.
    const OwnOutput output(cMeasure + 2);
    if (!output.Text()) {
        SetLastError(ERROR_OUTOFMEMORY);
        return 0;
    }
    if (!write(output.Text())) return 0;
    return MuString::Edit::Splice(str, dwStart, dwCut, MuString::TextArgument(output.Text(), cMeasure),
                                  false);
}

// Replaces the text from dwStart (0, or the length to append) on. The
// output may hold zero units (`%c` of 0), so the record's claim ends at
// dwStart. Inlined into each member, as the lists are local there.
inline __attribute__((always_inline)) int FormatAt(CMuString &str, DWORD dwStart,
                                                   const unsigned short *pszFormat, va_list *pMeasure,
                                                   va_list *pWrite) {
    const MuString::Checked check(str);
    // One unit more than it is said to hold: a runtime that rejects the
    // format in its write may store a terminator there (wine does).
    unsigned short szScratch[kScratchUnits + 1];
    const long long llMeasure = MuPlatform::FormatWide(szScratch, kScratchUnits, pszFormat, pMeasure);
    if (llMeasure == MuPlatform::kFormatRejected) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (llMeasure < 0) {
        SetLastError(ERROR_OUTOFMEMORY);
        return 0;
    }
    const size_t cMeasure = static_cast<size_t>(llMeasure);
    const int nResult = cMeasure < kScratchUnits
                            ? MuString::Edit::Write(str, dwStart, str.GetLength() - dwStart, cMeasure, false,
                                                    [&](unsigned short *pszOut) {
                                                        CopyShort(pszOut, szScratch, cMeasure + 1);
                                                        return true;
                                                    })
                            : FormatLong(str, dwStart, pszFormat, pWrite, llMeasure);
    if (nResult) SetLastError(ERROR_SUCCESS);
    return nResult;
}

// The list forms copy the caller's list; the variadic forms start their
// own lists, since a copy of a list that was just started waits for the
// stores that started it.
int FormatListAt(CMuString &str, DWORD dwStart, const unsigned short *pszFormat, va_list listArguments) {
    va_list listMeasure, listWrite;
    va_copy(listMeasure, listArguments);
    va_copy(listWrite, listArguments);
    const int nResult = FormatAt(str, dwStart, pszFormat, &listMeasure, &listWrite);
    va_end(listWrite);
    va_end(listMeasure);
    return nResult;
}

}  // namespace

int CMuString::Format(const unsigned short *pszFormat, ...) {
    va_list listMeasure, listWrite;
    va_start(listMeasure, pszFormat);
    va_start(listWrite, pszFormat);
    const int nResult = FormatAt(*this, 0, pszFormat, &listMeasure, &listWrite);
    va_end(listWrite);
    va_end(listMeasure);
    return nResult;
}

int CMuString::FormatV(const unsigned short *pszFormat, va_list listArguments) {
    return FormatListAt(*this, 0, pszFormat, listArguments);
}

int CMuString::AppendFormat(const unsigned short *pszFormat, ...) {
    va_list listMeasure, listWrite;
    va_start(listMeasure, pszFormat);
    va_start(listWrite, pszFormat);
    const int nResult = FormatAt(*this, dwLength, pszFormat, &listMeasure, &listWrite);
    va_end(listWrite);
    va_end(listMeasure);
    return nResult;
}

int CMuString::AppendFormatV(const unsigned short *pszFormat, va_list listArguments) {
    return FormatListAt(*this, dwLength, pszFormat, listArguments);
}
