// A text argument that may lie inside the buffer that an operation is about
// to rewrite or move (s.Insert(s, 1), s.Replace(s + 2, s)). Such a text is
// copied to a block of its own first, so the operation reads the text as it
// was at the call; any other text is used in place.
#ifndef MU_OWN_TEXT_H
#define MU_OWN_TEXT_H

#include <string.h>

#include "MuPlatform.h"
#include "MuPlatformTypes.h"
#include "TextScan.h"

namespace MuString {

class OwnText {
public:
    // pszText must not be null. A text inside [pszBuffer, pszBuffer +
    // dwCapacity) is counted no further than the buffer's end.
    OwnText(const unsigned short *pszText, const unsigned short *pszBuffer, DWORD dwCapacity) noexcept
        : m_pszText(pszText),
          m_pszCopy(nullptr),
          m_cText(MuText::LengthWithin(pszText, pszBuffer, dwCapacity)),
          m_bFailed(false) {
        if (!MuText::Inside(pszText, pszBuffer, dwCapacity)) return;
        m_pszCopy =
            static_cast<unsigned short *>(MuPlatform::HeapAllocate((m_cText + 1) * sizeof(unsigned short)));
        if (!m_pszCopy) {
            m_bFailed = true;
            return;
        }
        memcpy(m_pszCopy, pszText, m_cText * sizeof(unsigned short));
        m_pszCopy[m_cText] = 0;
        m_pszText = m_pszCopy;
    }
    ~OwnText() { MuPlatform::HeapRelease(m_pszCopy); }
    OwnText(const OwnText &) = delete;
    OwnText &operator=(const OwnText &) = delete;

    // false when the text needed a copy and the heap had no room for it.
    bool Failed() const noexcept { return m_bFailed; }
    const unsigned short *Text() const noexcept { return m_pszText; }
    size_t Length() const noexcept { return m_cText; }

private:
    const unsigned short *m_pszText;
    unsigned short *m_pszCopy;
    size_t m_cText;
    bool m_bFailed;
};

}  // namespace MuString

#endif  // MU_OWN_TEXT_H
