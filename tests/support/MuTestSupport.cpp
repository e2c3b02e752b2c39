#include "MuTestSupport.h"

#include <cstdio>

namespace {
// Member pointers named through Probe reach the protected fields of any
// CMuString, not only of Probe objects.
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

CMuString MakeString(const std::u16string &text) {
    std::u16string noZero = text;
    for (char16_t &c : noZero)
        if (c == 0) c = u'#';
    CMuString str(reinterpret_cast<const unsigned short *>(noZero.c_str()));
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == 0) str.SetAt(0, static_cast<DWORD>(i));
    return str;
}

bool EqualNoCase(const std::u16string &strLeft, const std::u16string &strRight) {
    if (strLeft.size() != strRight.size()) return false;
    for (size_t i = 0; i < strLeft.size(); ++i) {
        char16_t l = strLeft[i], r = strRight[i];
        if (l >= u'A' && l <= u'Z') l = char16_t(l + 32);
        if (r >= u'A' && r <= u'Z') r = char16_t(r + 32);
        if (l != r) return false;
    }
    return true;
}

std::string Escape(const std::u16string &text) {
    std::string out = "u\"";
    for (char16_t c : text) {
        if (c >= 0x20 && c < 0x7f && c != '\\' && c != '"') {
            out += static_cast<char>(c);
        } else {
            char sz[12];
            std::snprintf(sz, sizeof sz, "\\u%04x", static_cast<unsigned>(c));
            out += sz;
        }
    }
    return out + "\"";
}

void PrintTo(const CMuString &str, std::ostream *pOut) {
    const Fields f = FieldsOf(str);
    if (!f.pszBuffer) {
        *pOut << "CMuString(no buffer)";
        return;
    }
    *pOut << "CMuString(" << Escape(Text(str)) << ", capacity " << f.dwCapacity << ")";
}

::testing::AssertionResult HoldsInvariants(const CMuString &str) {
    const Fields f = FieldsOf(str);
    if (!f.pszBuffer) {
        if (f.dwCapacity == 0 && f.dwLength == 0 && !f.pszNarrow) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "no buffer, yet capacity " << f.dwCapacity
                                             << " and length " << f.dwLength;
    }
    if (f.dwCapacity < 4 || (f.dwCapacity & (f.dwCapacity - 1)) != 0)
        return ::testing::AssertionFailure() << "capacity " << f.dwCapacity << " is not a power of two >= 4";
    if (f.dwLength >= f.dwCapacity)
        return ::testing::AssertionFailure() << "length " << f.dwLength << " leaves no room in capacity "
                                             << f.dwCapacity;
    if (f.pszBuffer[f.dwLength] != 0)
        return ::testing::AssertionFailure() << "no terminator at the length " << f.dwLength;
    return ::testing::AssertionSuccess();
}
