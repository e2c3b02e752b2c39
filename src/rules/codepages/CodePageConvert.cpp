// Table-driven single- and double-byte conversion, and UTF-8, as plain
// functions (CodePage.h). Each counts its whole output and writes as much
// as fits, so one function both measures and converts.
#include "CodePage.h"

namespace MuCodePage {

namespace {

// Put counts a unit even when it has no room to store it, so Count gives the length the whole
// input needs, and a count above the room tells the caller that the output was cut.
class UnitSink {
public:
    // A null buffer gets a room of zero whatever cchOut says, so a measuring call never writes
    // through it.
    UnitSink(Unit *pOut, size_t cchOut) : m_pOut(pOut), m_cchOut(pOut ? cchOut : 0), m_cOut(0) {}
    void Put(Unit w) {
        if (m_cOut < m_cchOut) m_pOut[m_cOut] = w;
        ++m_cOut;
    }
    size_t Count() const { return m_cOut; }

private:
    Unit *m_pOut;
    size_t m_cchOut;
    size_t m_cOut;
};

// The byte counterpart of UnitSink. Room is checked byte by byte, so a cut output can end between
// the bytes of one character.
class ByteSink {
public:
    ByteSink(unsigned char *pOut, size_t cbOut) : m_pOut(pOut), m_cbOut(pOut ? cbOut : 0), m_cOut(0) {}
    void Put(unsigned b) {
        if (m_cOut < m_cbOut) m_pOut[m_cOut] = static_cast<unsigned char>(b);
        ++m_cOut;
    }
    size_t Count() const { return m_cOut; }

private:
    unsigned char *m_pOut;
    size_t m_cbOut;
    size_t m_cOut;
};

inline bool IsTrail(unsigned b) { return (b & 0xC0) == 0x80; }

}  // namespace

Converted MultiToWide(const Table &table, const unsigned char *pIn, size_t cbIn, Unit *pOut,
                      size_t cchOut) noexcept {
    UnitSink sink(pOut, cchOut);
    bool bInvalid = false;
    size_t i = 0;
    while (i < cbIn) {
        const unsigned bLead = pIn[i];
        Unit w;
        if (table.abLead[bLead] && table.pwDouble) {
            // A lead byte at the end of the input, or before a zero byte,
            // stands alone; the zero byte is read on its own.
            if (i + 1 == cbIn || pIn[i + 1] == 0) {
                // The sentinel sends a lone lead through the same replacement below as an
                // undefined pair. Only the lead is consumed, so a zero byte after it still comes
                // out as U+0000.
                w = kInvalid;
                i += 1;
            } else {
                w = table.pwDouble[(bLead << 8) | pIn[i + 1]];
                i += 2;
            }
        } else {
            w = table.awSingle[bLead];
            i += 1;
            // The bytes that a single-byte page leaves undefined read as
            // private-use units, which MB_ERR_INVALID_CHARS refuses.
            if (!table.pwDouble && w >= 0xE000 && w <= 0xF8FF) bInvalid = true;
        }
        // This runs after the private-use test, so a private-use unit is flagged but written
        // unchanged, while kInvalid is flagged and replaced.
        if (w == kInvalid) {
            bInvalid = true;
            w = table.wDefaultUnit;
        }
        sink.Put(w);
    }
    return Converted{sink.Count(), bInvalid, false};
}

Converted WideToMulti(const Table &table, const Unit *pIn, size_t cchIn, unsigned char *pOut, size_t cbOut,
                      const unsigned char *pDefault, size_t cbDefault) noexcept {
    ByteSink sink(pOut, cbOut);
    bool bUsedDefault = false;
    // Units are looked up one at a time, so a surrogate pair whose halves the page lacks yields
    // the default character twice.
    for (size_t i = 0; i < cchIn; ++i) {
        const Unit w = pIn[i];
        const unsigned code = table.pwToMulti[w];
        // A zero entry means "not in the page" except for U+0000, whose own byte is zero; without
        // the second test every terminator would become the default character.
        if (code == 0 && w != 0) {
            bUsedDefault = true;
            for (size_t k = 0; k < cbDefault; ++k) sink.Put(pDefault[k]);
        } else if (code > 0xFF) {
            sink.Put(code >> 8);
            sink.Put(code & 0xFF);
        } else {
            sink.Put(code);
        }
    }
    return Converted{sink.Count(), bUsedDefault, bUsedDefault};
}

Converted Utf8ToWide(const unsigned char *pIn, size_t cbIn, Unit *pOut, size_t cchOut) noexcept {
    UnitSink sink(pOut, cchOut);
    bool bInvalid = false;
    size_t i = 0;
    while (i < cbIn) {
        const unsigned b0 = pIn[i];
        if (b0 < 0x80) {
            sink.Put(static_cast<Unit>(b0));
            ++i;
            continue;
        }
        // The sequence length, and the range of the second byte that keeps
        // it well formed (no overlong forms, surrogates or values beyond
        // U+10FFFF); the later bytes are any trail bytes.
        size_t cNeed;
        // These bounds apply to the second byte only. The four special leads narrow them: ED A0
        // would start a surrogate and F4 90 a value above U+10FFFF, so both stop after the lead.
        unsigned bLow = 0x80, bHigh = 0xBF;
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            cNeed = 2;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            cNeed = 3;
            if (b0 == 0xE0) bLow = 0xA0;
            if (b0 == 0xED) bHigh = 0x9F;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            cNeed = 4;
            if (b0 == 0xF0) bLow = 0x90;
            if (b0 == 0xF4) bHigh = 0x8F;
        } else {
            // Stray trail bytes, C0, C1 and F5 to FF cannot start a sequence, so each is replaced
            // alone.
            bInvalid = true;
            sink.Put(0xFFFD);
            ++i;
            continue;
        }
        // Keeps the payload bits of the lead: the mask is 1F, 0F or 07 for two, three or four
        // bytes.
        unsigned long cp = b0 & (0xFF >> (cNeed + 1));
        size_t cGot = 1;
        while (cGot < cNeed && i + cGot < cbIn) {
            const unsigned b = pIn[i + cGot];
            if (cGot == 1 ? (b < bLow || b > bHigh) : !IsTrail(b)) break;
            cp = (cp << 6) | (b & 0x3F);
            ++cGot;
        }
        // The byte that broke the sequence is not counted in cGot, so the next round reads it as a
        // possible start. At least the lead is consumed, so the loop advances.
        i += cGot;
        if (cGot < cNeed) {
            // The maximal subpart read so far is one replacement.
            bInvalid = true;
            sink.Put(0xFFFD);
        } else if (cp >= 0x10000) {
            cp -= 0x10000;
            // F0 9F 98 80 gives 1F600; less 10000 that is F600, hence D83D DE00.
            sink.Put(static_cast<Unit>(0xD800 | (cp >> 10)));
            sink.Put(static_cast<Unit>(0xDC00 | (cp & 0x3FF)));
        } else {
            sink.Put(static_cast<Unit>(cp));
        }
    }
    return Converted{sink.Count(), bInvalid, false};
}

Converted WideToUtf8(const Unit *pIn, size_t cchIn, unsigned char *pOut, size_t cbOut) noexcept {
    ByteSink sink(pOut, cbOut);
    bool bInvalid = false;
    for (size_t i = 0; i < cchIn; ++i) {
        unsigned long cp = pIn[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < cchIn && pIn[i + 1] >= 0xDC00 && pIn[i + 1] <= 0xDFFF) {
            // D83D DE00 gives 10000 + F400 + 200 = 1F600. The extra step of i skips the low half,
            // which would otherwise be read as a lone surrogate.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (pIn[i + 1] - 0xDC00u);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            bInvalid = true;
            cp = 0xFFFD;
        }
        if (cp < 0x80) {
            sink.Put(static_cast<unsigned>(cp));
        } else if (cp < 0x800) {
            sink.Put(0xC0 | static_cast<unsigned>(cp >> 6));
            sink.Put(0x80 | static_cast<unsigned>(cp & 0x3F));
        } else if (cp < 0x10000) {
            // U+3042 becomes E3 81 82. The U+FFFD put in for a lone surrogate also takes this
            // branch.
            sink.Put(0xE0 | static_cast<unsigned>(cp >> 12));
            sink.Put(0x80 | static_cast<unsigned>((cp >> 6) & 0x3F));
            sink.Put(0x80 | static_cast<unsigned>(cp & 0x3F));
        } else {
            sink.Put(0xF0 | static_cast<unsigned>(cp >> 18));
            sink.Put(0x80 | static_cast<unsigned>((cp >> 12) & 0x3F));
            sink.Put(0x80 | static_cast<unsigned>((cp >> 6) & 0x3F));
            sink.Put(0x80 | static_cast<unsigned>(cp & 0x3F));
        }
    }
    return Converted{sink.Count(), bInvalid, false};
}

}  // namespace MuCodePage
