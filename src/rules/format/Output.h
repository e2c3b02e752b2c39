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
    // Bytes as the units of the same value: digits, "0x", "inf", and narrow
    // text where each byte is a unit.
    void PutBytes(const char *pBytes, size_t cBytes) {
        m_ullCount += cBytes;
        const size_t cFits = Room(cBytes);
        for (size_t i = 0; i < cFits; ++i) m_pNext[i] = static_cast<unsigned char>(pBytes[i]);
        m_pNext += cFits;
    }
    // Padding is counted, not looped over, past the end of the buffer: a
    // width of 2^31 costs no more than the room there is.
    void Repeat(Unit wUnit, uint64_t ullCount) {
        m_ullCount += ullCount;
        const size_t cFits = Room(ullCount);
        Fill(m_pNext, wUnit, cFits);
        m_pNext += cFits;
    }

    // In-place writing, for a conversion that knows its length: when
    // Fits(n), the n units may be written from Next() on, and Advance(n)
    // then takes them in.
    bool Fits(size_t cUnits) const { return cUnits <= size_t(m_pEnd - m_pNext); }
    Unit *Next() const { return m_pNext; }
    void Advance(size_t cUnits) {
        m_ullCount += cUnits;
        m_pNext += cUnits;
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

    // Eight units to a store: a field of a million spaces is written at the
    // speed of memory, not of a loop over units.
    static void Fill(Unit *pUnits, Unit wUnit, size_t cUnits) {
        const Unit awBlock[8] = {wUnit, wUnit, wUnit, wUnit, wUnit, wUnit, wUnit, wUnit};
        size_t i = 0;
        for (; i + 8 <= cUnits; i += 8) memcpy(pUnits + i, awBlock, sizeof(awBlock));
        for (; i < cUnits; ++i) pUnits[i] = wUnit;
    }

    Unit *m_pNext;
    Unit *m_pEnd;
    uint64_t m_ullCount;
    bool m_bTerminate;
};

}  // namespace MuFormat

#endif  // MU_FORMAT_OUTPUT_H
