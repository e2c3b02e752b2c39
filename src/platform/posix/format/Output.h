// Where the conversions write: a bounded buffer that keeps counting past
// its end, so one pass both writes what fits and measures the whole output.
#ifndef MU_FORMAT_OUTPUT_H
#define MU_FORMAT_OUTPUT_H

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include "FormatEngine.h"

namespace MuFormat {

class Output {
public:
    // Room for cCapacity - 1 units: the last one is kept for the terminator.
    Output(Unit *pBuffer, size_t cCapacity)
        : m_pNext(pBuffer),
          m_pEnd(cCapacity ? pBuffer + cCapacity - 1 : pBuffer),
          m_ullCount(0),
          m_bTerminate(cCapacity != 0) {}

    void Put(Unit wUnit) {
        ++m_ullCount;
        if (m_pNext < m_pEnd) *m_pNext++ = wUnit;
    }
    void Put(const Unit *pUnits, size_t cUnits) {
        m_ullCount += cUnits;
        const size_t cFits = Room(cUnits);
        memcpy(m_pNext, pUnits, cFits * sizeof(Unit));
        m_pNext += cFits;
    }
    // Bytes 0-127 as the units of the same value (digits, "0x", "inf").
    void PutAscii(const char *pszText, size_t cChars) {
        m_ullCount += cChars;
        const size_t cFits = Room(cChars);
        for (size_t i = 0; i < cFits; ++i) m_pNext[i] = static_cast<unsigned char>(pszText[i]);
        m_pNext += cFits;
    }
    // Padding is counted, not looped over, past the end of the buffer: a
    // width of 2^31 costs no more than the room there is.
    void Repeat(Unit wUnit, uint64_t ullCount) {
        m_ullCount += ullCount;
        const size_t cFits = Room(ullCount);
        for (size_t i = 0; i < cFits; ++i) m_pNext[i] = wUnit;
        m_pNext += cFits;
    }

    uint64_t Count() const { return m_ullCount; }
    // Stores the terminator behind what was written.
    void Finish() {
        if (m_bTerminate) *m_pNext = 0;
    }

private:
    size_t Room(uint64_t ullWanted) const {
        const size_t cRoom = static_cast<size_t>(m_pEnd - m_pNext);
        return ullWanted < cRoom ? static_cast<size_t>(ullWanted) : cRoom;
    }

    Unit *m_pNext;
    Unit *m_pEnd;
    uint64_t m_ullCount;
    bool m_bTerminate;
};

}  // namespace MuFormat

#endif  // MU_FORMAT_OUTPUT_H
