#include "StringFields.h"

#include <stdio.h>

extern "C" void MuTestStringRecord(const CMuString *pStr, DWORD *pdwZeroFree, DWORD *pdwRefLow,
                                   DWORD *pdwRefHigh);

namespace {
// Member pointers named through a derived class reach the protected fields
// of any CMuString, not only of objects of that class.
struct FieldAccess : CMuString {
    static Fields Read(const CMuString &str) {
        return Fields{str.*(&FieldAccess::pszBuffer), str.*(&FieldAccess::dwCapacity),
                      str.*(&FieldAccess::dwLength), str.*(&FieldAccess::pszNarrow)};
    }
};
}  // namespace

Fields FieldsOf(const CMuString &str) { return FieldAccess::Read(str); }

std::u16string Text(const CMuString &str) {
    const Fields f = FieldsOf(str);
    // Without a buffer there is no pointer to build from, so the text is empty.
    if (!f.pszBuffer) return std::u16string();
    return std::u16string(reinterpret_cast<const char16_t *>(f.pszBuffer), f.dwLength);
}

// Stops at the first zero, where Text goes by the length: for u"a\0b" this gives 1 unit and Text
// gives 3.
std::u16string TextToZero(const CMuString &str) {
    return std::u16string(reinterpret_cast<const char16_t *>(static_cast<const unsigned short *>(str)));
}

std::string Escape(const std::u16string &text) {
    std::string out = "u\"";
    for (char16_t c : text) {
        if (c >= 0x20 && c < 0x7f && c != '\\' && c != '"') {
            out += static_cast<char>(c);
        } else {
            char sz[12];
            snprintf(sz, sizeof sz, "\\u%04x", static_cast<unsigned>(c));
            out += sz;
        }
    }
    return out + "\"";
}

std::string InvariantProblem(const CMuString &str) {
    const Fields f = FieldsOf(str);
    if (!f.pszBuffer) {
        // A narrow copy may remain: the conversion gives one to a string
        // moved from, which has no buffer.
        if (f.dwCapacity == 0 && f.dwLength == 0) return std::string();
        return "no buffer, yet capacity " + std::to_string(f.dwCapacity) + ", length " +
               std::to_string(f.dwLength);
    }
    if (f.dwCapacity < 4 || (f.dwCapacity & (f.dwCapacity - 1)) != 0)
        return "capacity " + std::to_string(f.dwCapacity) + " is not a power of two >= 4";
    if (f.dwLength >= f.dwCapacity)
        return "length " + std::to_string(f.dwLength) + " leaves no room in capacity " +
               std::to_string(f.dwCapacity);
    if (f.pszBuffer[f.dwLength] != 0) return "no terminator at the length " + std::to_string(f.dwLength);
    // The record: below its bound no zero unit, except where a reference
    // handed out may have stored one.
    DWORD dwZeroFree = 0, dwRefLow = 0, dwRefHigh = 0;
    MuTestStringRecord(&str, &dwZeroFree, &dwRefLow, &dwRefHigh);
    const DWORD dwClaim = dwZeroFree < f.dwLength ? dwZeroFree : f.dwLength;
    for (DWORD i = 0; i < dwClaim; ++i)
        if (!f.pszBuffer[i] && !(dwRefLow <= i && i <= dwRefHigh))
            return "a zero at " + std::to_string(i) + " below the record's bound " +
                   std::to_string(dwZeroFree);
    return std::string();
}
