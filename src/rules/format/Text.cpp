// Characters and strings: c C s S Z. The runtime pads them as it pads
// numbers, zeros included ("%05s" of ab => 000ab), and ignores the sign
// flags and '#'. Narrow text is widened as the current locale says: in the
// "C" locale each byte becomes the code unit of the same value.
#include <stdlib.h>
#include <wchar.h>

#include "Conversions.h"

namespace MuFormat {

namespace {

// Spaces before (or zeros, with '0'), the text, spaces after ('-').
template <typename WriteText>
void PutPadded(Output &out, const Field &field, uint64_t ullLength, WriteText writeText) {
    const uint64_t ullPadding = PaddingOf(field, ullLength);
    if (!field.Has(kLeft)) out.Repeat(field.Has(kZeroPad) ? u'0' : u' ', ullPadding);
    writeText();
    if (field.Has(kLeft)) out.Repeat(u' ', ullPadding);
}

// One multibyte character of the locale as one or two code units (a
// surrogate pair above U+FFFF); returns the bytes it took, 0 on failure.
size_t Widen(const char *pText, size_t cBytes, mbstate_t &state, Unit awUnits[2], size_t &cUnits) {
    wchar_t wcChar;
    const size_t cTaken = mbrtowc(&wcChar, pText, cBytes, &state);
    if (cTaken == 0 || cTaken > cBytes) return 0;
    const uint32_t uCode = static_cast<uint32_t>(wcChar);
    if (uCode > 0x10FFFF) return 0;
    if (uCode >= 0x10000) {
        awUnits[0] = static_cast<Unit>(0xD800 + ((uCode - 0x10000) >> 10));
        awUnits[1] = static_cast<Unit>(0xDC00 + (uCode & 0x3FF));
        cUnits = 2;
    } else {
        awUnits[0] = static_cast<Unit>(uCode);
        cUnits = 1;
    }
    return cTaken;
}

// Walks narrow text of the locale, handing each unit to put; false when a
// byte sequence does not convert.
template <typename PutUnit>
bool WalkNarrow(const char *pText, size_t cBytes, PutUnit put) {
    mbstate_t state = mbstate_t();
    // A single-byte locale whose library knows no mapping for a byte keeps
    // the byte's value, as the "C" locale does.
    const bool bSingleByte = MB_CUR_MAX == 1;
    while (cBytes) {
        Unit awUnits[2];
        size_t cUnits = 0;
        const size_t cTaken = Widen(pText, cBytes, state, awUnits, cUnits);
        if (cTaken == 0) {
            if (!bSingleByte) return false;
            put(static_cast<Unit>(static_cast<unsigned char>(*pText)));
            ++pText;
            --cBytes;
            state = mbstate_t();
            continue;
        }
        for (size_t i = 0; i < cUnits; ++i) put(awUnits[i]);
        pText += cTaken;
        cBytes -= cTaken;
    }
    return true;
}

}  // namespace

void PutWideText(Output &out, const Field &field, const Unit *pText, uint64_t ullLength) {
    PutPadded(out, field, ullLength, [&] { out.Put(pText, static_cast<size_t>(ullLength)); });
}

bool PutNarrowText(Output &out, const Field &field, const char *pText, uint64_t ullLength,
                   bool bBytesAreUnits) {
    const size_t cBytes = static_cast<size_t>(ullLength);
    if (bBytesAreUnits) {
        PutPadded(out, field, cBytes, [&] { out.PutBytes(pText, cBytes); });
        return true;
    }
    uint64_t ullUnits = 0;
    if (!WalkNarrow(pText, cBytes, [&](Unit) { ++ullUnits; })) return false;
    PutPadded(out, field, ullUnits, [&] { WalkNarrow(pText, cBytes, [&](Unit wUnit) { out.Put(wUnit); }); });
    return true;
}

void PutWideCharacter(Output &out, const Field &field, Unit wChar) {
    PutPadded(out, field, 1, [&] { out.Put(wChar); });
}

bool PutNarrowCharacter(Output &out, const Field &field, char chChar, bool bBytesAreUnits) {
    if (bBytesAreUnits || static_cast<unsigned char>(chChar) < 0x80) {
        PutPadded(out, field, 1, [&] { out.Put(static_cast<unsigned char>(chChar)); });
        return true;
    }
    // A lone byte that is no character of the locale fails as the runtime's
    // conversion does.
    return PutNarrowText(out, field, &chChar, 1, bBytesAreUnits);
}

}  // namespace MuFormat
