#include "FuzzSupport.h"

#include <stdio.h>
#include <stdlib.h>

namespace MuFuzz {

uint32_t Input::Int32() {
    uint32_t u = 0;
    for (int k = 0; k < 4; ++k) u |= uint32_t(Byte()) << (8 * k);
    return u;
}

uint64_t Input::Int64() {
    const uint64_t ullLow = Int32();
    return ullLow | (uint64_t(Int32()) << 32);
}

std::u16string Input::Text() {
    std::u16string text;
    while (m_p < m_pEnd) {
        const uint8_t b = *m_p++;
        if (b == kSeparator) break;
        text += b == kAnyUnit ? static_cast<char16_t>(Unit()) : static_cast<char16_t>(b);
    }
    return text;
}

std::string Input::Bytes() {
    std::string bytes;
    while (m_p < m_pEnd) {
        const uint8_t b = *m_p++;
        if (b == kSeparator) break;
        bytes += static_cast<char>(b);
    }
    return bytes;
}

std::string Input::Rest() {
    std::string bytes(reinterpret_cast<const char *>(m_p), static_cast<size_t>(m_pEnd - m_p));
    m_p = m_pEnd;
    return bytes;
}

namespace {
// Member pointers named through a derived class reach the protected fields
// of any CMuString.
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
    if (!f.pszBuffer) return std::u16string();
    return std::u16string(reinterpret_cast<const char16_t *>(f.pszBuffer), f.dwLength);
}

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

void Fail(const char *pszFile, int nLine, const std::string &what) {
    fprintf(stderr, "%s:%d: %s\n", pszFile, nLine, what.c_str());
    fflush(stderr);
    abort();
}

void CheckInvariants(const CMuString &str, const char *pszFile, int nLine, const char *pszWhich) {
    const Fields f = FieldsOf(str);
    std::string problem;
    if (!f.pszBuffer) {
        if (f.dwCapacity != 0 || f.dwLength != 0) problem = "no buffer, yet a capacity or a length";
    } else if (f.dwCapacity < 4 || (f.dwCapacity & (f.dwCapacity - 1)) != 0) {
        problem = "capacity " + std::to_string(f.dwCapacity) + " is not a power of two >= 4";
    } else if (f.dwLength >= f.dwCapacity) {
        problem = "length " + std::to_string(f.dwLength) + " >= capacity " + std::to_string(f.dwCapacity);
    } else if (f.pszBuffer[f.dwLength] != 0) {
        problem = "no terminator at the length " + std::to_string(f.dwLength);
    }
    if (!problem.empty()) Fail(pszFile, nLine, std::string(pszWhich) + ": " + problem);
}

}  // namespace MuFuzz
