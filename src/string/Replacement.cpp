// Replacement of every occurrence of a character or of a text, in place.
//   Replace(u".", u"::") on u"a.b.c" => u"a::b::c"
// A text argument that lies inside the object's own buffer is read as it was
// at the call (OwnText copies it first).
#include <stdint.h>
#include <string.h>

#include "CMuString.h"
#include "Invariants.h"
#include "OwnText.h"
#include "StringState.h"
#include "TextScan.h"

using MuString::kMaxCapacity;

namespace {

int Fail(DWORD dwError) {
    SetLastError(dwError);
    return 0;
}

// One left-to-right pass of a text replacement. The text to rewrite (cText
// units and the terminator) lies at pBuffer + cShift, and occurrences are
// searched for in its first cSearched units; the result is written from
// pBuffer on, replacing at most cLimit occurrences, and its length returned.
// The writer never overtakes the reader as long as cShift is at least
// cLimit * (cNew - cOld) when the new text is the longer one.
size_t ReplacePass(unsigned short *pBuffer, size_t cShift, size_t cText, size_t cSearched,
                   const MuText::SubstringFinder &finder, size_t cOld, const unsigned short *pNew,
                   size_t cNew, size_t cLimit, size_t *pcReplaced) {
    const unsigned short *pSource = pBuffer + cShift;
    size_t nRead = 0, nWrite = 0, cReplaced = 0;
    while (cReplaced < cLimit) {
        const size_t nAt = finder.FindIn(pSource + nRead, cSearched - nRead);
        if (nAt == MuText::npos) break;
        if (pBuffer + nWrite != pSource + nRead)
            memmove(pBuffer + nWrite, pSource + nRead, nAt * sizeof(unsigned short));
        nWrite += nAt;
        memcpy(pBuffer + nWrite, pNew, cNew * sizeof(unsigned short));
        nWrite += cNew;
        nRead += nAt + cOld;
        ++cReplaced;
    }
    // The rest, with anything behind a zero stored inside the text.
    if (pBuffer + nWrite != pSource + nRead)
        memmove(pBuffer + nWrite, pSource + nRead, (cText - nRead + 1) * sizeof(unsigned short));
    *pcReplaced = cReplaced;
    return nWrite + (cText - nRead);
}

}  // namespace

// The length never changes. A new character 0 is stored like any other; the
// walk still covers the text as it was before the call.
int CMuString::Replace(unsigned short wOld, unsigned short wNew) {
    const MuString::Checked check(*this);
    if (!pszBuffer) return Fail(ERROR_OUTOFMEMORY);
    MuText::ReplaceUnit(pszBuffer, dwLength, wOld, wNew);
    if (!wNew) TextChangedFrom(0);
    MuStoreLastError(ERROR_SUCCESS);
    return 1;
}

// Occurrences are taken from the left without overlap, up to the first zero
// unit, and the new text is never searched again:
//   u"aaa": a => aa gives u"aaaaaa"; u"aaa": aa => b gives u"ba".
// The outcome is that of replacing one occurrence at a time, growing the
// buffer (Grow, doubling) whenever the next replacement would not fit, and
// stopping with 0 and last-error 14 at the first growth that fails, the
// occurrences before it replaced. Here the occurrences are counted first,
// those growths are made in the same order, and one pass then rewrites the
// text: linear in the length plus the occurrences.
int CMuString::Replace(const unsigned short *pszOld, const unsigned short *pszNew) {
    const MuString::Checked check(*this);
    if (!pszOld || !*pszOld) return Fail(ERROR_INVALID_PARAMETER);
    if (!pszBuffer) return Fail(ERROR_OUTOFMEMORY);
    const MuString::OwnText oldText(pszOld, pszBuffer, dwCapacity);
    if (oldText.Failed()) return Fail(ERROR_OUTOFMEMORY);
    static const unsigned short kNoText[1] = {0};
    const MuString::OwnText newText(pszNew ? pszNew : kNoText, pszBuffer, dwCapacity);
    if (newText.Failed()) return Fail(ERROR_OUTOFMEMORY);

    const size_t cOld = oldText.Length();
    const size_t cNew = newText.Length();
    const size_t cSearched = recState.Bound() >= dwLength ? dwLength : MuText::FirstZero(pszBuffer, dwLength);
    const MuText::SubstringFinder finder(oldText.Text(), cOld);
    size_t cReplaced = 0;

    if (cNew <= cOld) {
        dwLength = static_cast<DWORD>(ReplacePass(pszBuffer, 0, dwLength, cSearched, finder, cOld,
                                                  newText.Text(), cNew, MuText::npos, &cReplaced));
        // The zero that ended the search moved with the text behind it.
        if (cReplaced) TextChangedFrom(0);
        MuStoreLastError(ERROR_SUCCESS);
        return cReplaced ? 1 : 0;
    }

    size_t cFound = 0;
    for (size_t nFrom = 0;;) {
        const size_t nAt = finder.FindIn(pszBuffer + nFrom, cSearched - nFrom);
        if (nAt == MuText::npos) break;
        ++cFound;
        nFrom += nAt + cOld;
    }
    // The growths of one replacement at a time: the i-th replacement needs
    // room for length + i * (cNew - cOld) units and the terminator.
    const uint64_t cGain = cNew - cOld;
    size_t cRoom = 0;
    for (; cRoom < cFound; ++cRoom) {
        const uint64_t cNeeded = dwLength + (cRoom + 1) * cGain + 1;
        if (cNeeded > dwCapacity && (cNeeded > kMaxCapacity || !Grow(static_cast<DWORD>(cNeeded)))) break;
    }
    if (cRoom > 0) {
        const size_t cShift = static_cast<size_t>(cRoom * cGain);
        memmove(pszBuffer + cShift, pszBuffer, (size_t(dwLength) + 1) * sizeof(unsigned short));
        dwLength = static_cast<DWORD>(ReplacePass(pszBuffer, cShift, dwLength, cSearched, finder, cOld,
                                                  newText.Text(), cNew, cRoom, &cReplaced));
        TextChangedFrom(0);
    }
    if (cRoom < cFound) return Fail(ERROR_OUTOFMEMORY);
    MuStoreLastError(ERROR_SUCCESS);
    return cRoom ? 1 : 0;
}
