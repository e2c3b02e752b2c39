/*
 * Converts text between UTF-8 bytes and 16-bit units, quotes it for messages, and cuts a byte
 * stream into lines. Both converters allocate for the worst case, let MuCodePage fill the buffer,
 * then shrink it to the count written. A LineSplitter is driven in turns: Next until it returns
 * false, Add with more bytes, and finally Next with bAtEnd true for an unterminated last line.
 */
#include "Text.h"

#include "codepages/CodePage.h"

namespace Mupath {

std::u16string FromUtf8(std::string_view text, bool *pbMalformed) {
    const auto *pIn = reinterpret_cast<const unsigned char *>(text.data());
    // Never more units than bytes.
    std::u16string strOut(text.size(), u'\0');
    const MuCodePage::Converted converted = MuCodePage::Utf8ToWide(
        pIn, text.size(), reinterpret_cast<MuCodePage::Unit *>(strOut.data()), strOut.size());
    strOut.resize(converted.cOut);
    if (pbMalformed) *pbMalformed = converted.bInvalid;
    return strOut;
}

std::string ToUtf8(std::u16string_view text) {
    const auto *pIn = reinterpret_cast<const MuCodePage::Unit *>(text.data());
    // Three bytes at most for each unit (a pair of surrogates takes four).
    std::string strOut(text.size() * 3, '\0');
    const MuCodePage::Converted converted = MuCodePage::WideToUtf8(
        pIn, text.size(), reinterpret_cast<unsigned char *>(strOut.data()), strOut.size());
    strOut.resize(converted.cOut);
    return strOut;
}

std::u16string FromAscii(std::string_view text) { return std::u16string(text.begin(), text.end()); }

std::u16string TextOf(const CMuString &str) {
    const unsigned short *psz = str;
    return std::u16string(reinterpret_cast<const char16_t *>(psz), str.GetLength());
}

std::string Quoted(std::u16string_view text) {
    if (text.size() <= kEchoUnits) return "'" + ToUtf8(text) + "'";
    size_t cKept = kEchoUnits;
    // A high surrogate at index 199 has its partner at 200, beyond the cut, so it is dropped too
    // and 199 units remain.
    if (text[cKept - 1] >= 0xD800 && text[cKept - 1] <= 0xDBFF) --cKept;
    return "'" + ToUtf8(text.substr(0, cKept)) + "'...";
}

void LineSplitter::Add(const char *pBytes, size_t cb) {
    // Lines already handed out are erased here, once per block. m_iStart indexes the buffer, so it
    // must go back to 0 with them.
    m_strBuffer.erase(0, m_iStart);
    m_iStart = 0;
    m_strBuffer.append(pBytes, cb);
}

bool LineSplitter::Next(std::string &strLine, bool bAtEnd) {
    const size_t iEnd = m_strBuffer.find('\n', m_iStart);
    if (iEnd == std::string::npos) {
        // Without bAtEnd the rest may be half a line, so it waits for more bytes.
        if (!bAtEnd || m_iStart == m_strBuffer.size()) return false;
        strLine.assign(m_strBuffer, m_iStart, std::string::npos);
        m_iStart = m_strBuffer.size();
    } else {
        strLine.assign(m_strBuffer, m_iStart, iEnd - m_iStart);
        m_iStart = iEnd + 1;
    }
    if (!strLine.empty() && strLine.back() == '\r') strLine.pop_back();
    return true;
}

}  // namespace Mupath
