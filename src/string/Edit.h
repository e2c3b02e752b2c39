// The one step by which the library lengthens or rewrites a string's text
// from a position on: the appends, the insertions, the path edits and
// formatting all go through it. It takes the new text safely wherever it
// lies, makes the room, writes, and sets the length and the record together,
// so that no member has to guard its own argument:
//   s.Splice(at 1, cut 0, u"bc") on u"ad" => u"abcd"
//   s += s, s.Insert(s, 1), path.RenameExtension(path): the argument is
//   read as it was at the call, also when growing moves the buffer.
#ifndef MU_STRING_EDIT_H
#define MU_STRING_EDIT_H

#include <stdint.h>
#include <string.h>

#include "CMuString.h"
#include "Invariants.h"
#include "MuPlatform.h"
#include "StringState.h"
#include "TextScan.h"

namespace MuString {

// A text argument, taken at the call: outside the string it is a pointer;
// inside the string's buffer it is an offset, found again in whatever
// buffer the string holds when the text is written (the units it covers
// must then be as they were, which Edit::Splice sees to).
class TextArgument {
public:
    // pszText must not be null. A text inside the buffer is counted no
    // further than the buffer's end.
    TextArgument(const unsigned short *pszText, const unsigned short *pszBuffer, DWORD dwCapacity) noexcept
        : m_pszText(pszText),
          m_cText(MuText::LengthWithin(pszText, pszBuffer, dwCapacity)),
          m_bOwn(MuText::Inside(pszText, pszBuffer, dwCapacity)),
          m_nOffset(m_bOwn ? static_cast<size_t>(pszText - pszBuffer) : 0) {}
    // A text of a known length, which may lie in the buffer (a view of it);
    // inside, it is counted no further than the buffer's end.
    TextArgument(const unsigned short *pszText, size_t cText, const unsigned short *pszBuffer,
                 DWORD dwCapacity) noexcept
        : m_pszText(pszText),
          m_cText(cText),
          m_bOwn(MuText::Inside(pszText, pszBuffer, dwCapacity)),
          m_nOffset(m_bOwn ? static_cast<size_t>(pszText - pszBuffer) : 0) {
        if (m_bOwn && m_cText > dwCapacity - m_nOffset) m_cText = dwCapacity - m_nOffset;
    }
    // A text already measured, outside any string's buffer (a unit, the
    // scratch output of a format).
    TextArgument(const unsigned short *pszText, size_t cText) noexcept
        : m_pszText(pszText), m_cText(cText), m_bOwn(false), m_nOffset(0) {}

    size_t Length() const noexcept { return m_cText; }

private:
    friend struct Edit;
    const unsigned short *m_pszText;
    size_t m_cText;
    bool m_bOwn;
    size_t m_nOffset;
};

struct Edit {
    // The string after the edit: its first dwAt units, then the text, then
    // what followed the dwCut units at dwAt, terminator included. 1, with no
    // last-error code set; 0 with last-error 14 when the heap has no room
    // (or the new length would reach 2^31 units), the string unchanged.
    // bZeroFree says the text holds no zero unit (a measured text never
    // does; a single unit may). dwAt + dwCut must not exceed the length.
    static int Splice(CMuString &str, DWORD dwAt, DWORD dwCut, const TextArgument &text,
                      bool bZeroFree = true) noexcept {
        if (text.m_bOwn && !Stays(text, dwAt, dwAt + dwCut, str.dwLength)) {
            // Units that the edit itself rewrites: copied first.
            const OwnCopy copy(str.pszBuffer + text.m_nOffset, text.m_cText);
            if (!copy.pszCopy) return NoRoom();
            return Splice(str, dwAt, dwCut, TextArgument(copy.pszCopy, text.m_cText), bZeroFree);
        }
        const DWORD dwTail = dwAt + dwCut;
        return Write(str, dwAt, dwCut, text.m_cText, bZeroFree, [&](unsigned short *pszAt) {
            if (!text.m_bOwn) {
                MuText::CopyUnits(pszAt, text.m_pszText, text.m_cText);
                return true;
            }
            // The buffer may have moved, and a text in the tail moved with
            // the tail.
            size_t nOffset = text.m_nOffset;
            if (nOffset >= dwTail) nOffset = nOffset - dwTail + dwAt + text.m_cText;
            memmove(pszAt, str.pszBuffer + nOffset, text.m_cText * sizeof(unsigned short));
            return true;
        });
    }

    // The same step for a writer that produces the cText new units in place:
    // write(pszAt) fills them and returns true, or returns false (having set
    // the last-error code itself) when it could not, which leaves the string
    // terminated at its old length, the units from dwAt on not fixed.
    // Inlined: the formats of a few units spend a good part of their time
    // here.
    template <typename Writer>
    static inline __attribute__((always_inline)) int Write(CMuString &str, DWORD dwAt, DWORD dwCut,
                                                           size_t cText, bool bZeroFree,
                                                           Writer write) noexcept {
        const uint64_t ullNew = uint64_t(str.dwLength) - dwCut + cText;
        if (ullNew >= kMaxCapacity) return NoRoom();
        const DWORD dwNew = static_cast<DWORD>(ullNew);
        if (str.dwCapacity <= dwNew && !str.Grow(dwNew + 1)) return NoRoom();
        const DWORD dwTail = dwAt + dwCut;
        const DWORD dwZeroFree = ZeroFreeAfter(str.recState, dwAt, dwTail, cText, dwNew, bZeroFree);
        const DWORD dwTo = dwAt + static_cast<DWORD>(cText);
        if (dwTo != dwTail) {
            if (dwTail == str.dwLength)
                str.pszBuffer[dwTo] = 0;  // a tail of the terminator alone
            else
                memmove(str.pszBuffer + dwTo, str.pszBuffer + dwTail,
                        (size_t(str.dwLength - dwTail) + 1) * sizeof(unsigned short));
        }
        if (!write(str.pszBuffer + dwAt)) {
            str.pszBuffer[str.dwLength] = 0;
            str.recState.ChangedFrom(dwAt);
            return 0;
        }
        str.dwLength = dwNew;
        str.recState.dwZeroFree = dwZeroFree;
        return 1;
    }

    // The text put behind the string's first zero unit (the terminator,
    // unless a zero was stored inside the text), the length growing by the
    // text's length: what += does. Reads from the lowest unit that may hold
    // a zero, so a run of appends reads nothing it has not written itself.
    static int Append(CMuString &str, const TextArgument &text) noexcept {
        AssertRecordHolds(str);
        // Refused before the zero is looked for: a length that the sum
        // would take past the limit may not describe the buffer either.
        if (uint64_t(str.dwLength) + text.Length() >= kMaxCapacity) return NoRoom();
        return Splice(str, AppendPoint(str), 0, text);
    }

    // The string's buffer as a block of bytes (null without one), for a
    // caller that asks whether an argument lies in it.
    static const void *Block(const CMuString &str, size_t *pcbSize) noexcept {
        *pcbSize = size_t(str.dwCapacity) * sizeof(unsigned short);
        return str.pszBuffer;
    }

private:
    static DWORD AppendPoint(CMuString &str) noexcept;

    struct OwnCopy {
        OwnCopy(const unsigned short *pszText, size_t cText) noexcept
            : pszCopy(static_cast<unsigned short *>(
                  MuPlatform::HeapAllocate((cText + 1) * sizeof(unsigned short)))) {
            if (pszCopy) memcpy(pszCopy, pszText, cText * sizeof(unsigned short));
        }
        ~OwnCopy() { MuPlatform::HeapRelease(pszCopy); }
        OwnCopy(const OwnCopy &) = delete;
        OwnCopy &operator=(const OwnCopy &) = delete;
        unsigned short *pszCopy;
    };

    static int NoRoom() noexcept {
        SetLastError(ERROR_OUTOFMEMORY);
        return 0;
    }

    // Whether a text of the string's own can be read after the room is made:
    // it lies wholly before the edit, or wholly in the tail that moves.
    static bool Stays(const TextArgument &text, DWORD dwAt, DWORD dwTail, DWORD dwLength) noexcept {
        return text.m_cText == 0 || text.m_nOffset + text.m_cText <= dwAt ||
               (text.m_nOffset >= dwTail && text.m_nOffset + text.m_cText <= dwLength);
    }

    // The record's bound once [dwAt, dwTail) holds cText new units and the
    // tail has moved behind them. Units before dwAt keep their claim; the
    // tail's claim moves with it, except the zeros that references may have
    // stored there, which the references no longer cover once moved.
    static DWORD ZeroFreeAfter(const MuStringDetail::StringRecord &rec, DWORD dwAt, DWORD dwTail,
                               size_t cText, DWORD dwNew, bool bZeroFree) noexcept {
        if (rec.dwZeroFree < dwAt) return rec.dwZeroFree;
        if (!bZeroFree) return dwAt;
        DWORD dwTailClaim = rec.dwZeroFree;
        if (rec.dwRefLow <= rec.dwRefHigh && rec.dwRefHigh >= dwTail) {
            const DWORD dwLowestInTail = rec.dwRefLow > dwTail ? rec.dwRefLow : dwTail;
            if (dwTailClaim > dwLowestInTail) dwTailClaim = dwLowestInTail;
        }
        const uint64_t ullBound =
            uint64_t(dwAt) + cText + (dwTailClaim > dwTail ? uint64_t(dwTailClaim - dwTail) : 0);
        return ullBound < dwNew ? static_cast<DWORD>(ullBound) : dwNew;
    }
};

}  // namespace MuString

#endif  // MU_STRING_EDIT_H
