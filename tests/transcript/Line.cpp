/*
 * Turns numbers and texts into characters appended to one buffer. All output passes through Char,
 * which keeps the terminator in place and drops what does not fit, so no other method checks for
 * room. Clear starts a new line, and most writers return the line so that calls can be chained.
 */
#include "Line.h"

Line &Line::Char(char c) {
    if (m_cChars < kMaxChars) {
        m_szChars[m_cChars++] = c;
        m_szChars[m_cChars] = 0;
    }
    return *this;
}

Line &Line::Put(const char *psz) {
    while (*psz) Char(*psz++);
    return *this;
}

Line &Line::Unsigned(unsigned long long ullValue) {
    // Digits come out lowest first and are written backwards; 24 places hold the 20 digits of the
    // largest 64-bit value.
    char szDigits[24];
    int cDigits = 0;
    do {
        szDigits[cDigits++] = static_cast<char>('0' + ullValue % 10);
        ullValue /= 10;
    } while (ullValue);
    while (cDigits) Char(szDigits[--cDigits]);
    return *this;
}

Line &Line::Signed(long long llValue) {
    if (llValue < 0) {
        Char('-');
        // Negating as unsigned also works for the lowest long long, whose magnitude no long long
        // can hold.
        return Unsigned(0ull - static_cast<unsigned long long>(llValue));
    }
    return Unsigned(static_cast<unsigned long long>(llValue));
}

Line &Line::Hex(unsigned long long ullValue) {
    static const char kDigits[] = "0123456789ABCDEF";
    char szDigits[20];
    int cDigits = 0;
    do {
        szDigits[cDigits++] = kDigits[ullValue & 15];
        ullValue >>= 4;
    } while (ullValue);
    Put("0x");
    while (cDigits) Char(szDigits[--cDigits]);
    return *this;
}

void Line::Escaped(unsigned uValue, char cQuote, bool bNarrow) {
    static const char kDigits[] = "0123456789ABCDEF";
    // Only the quote in use is escaped: an apostrophe stays bare inside double quotes.
    if (uValue == '\\' || uValue == static_cast<unsigned char>(cQuote)) {
        Char('\\');
        Char(static_cast<char>(uValue));
    } else if (uValue >= 0x20 && uValue < 0x7F) {
        Char(static_cast<char>(uValue));
    } else if (bNarrow) {
        Put("\\x");
        Char(kDigits[(uValue >> 4) & 15]);
        Char(kDigits[uValue & 15]);
    } else {
        Put("\\u");
        for (int nShift = 12; nShift >= 0; nShift -= 4) Char(kDigits[(uValue >> nShift) & 15]);
    }
}

Line &Line::Units(const unsigned short *pUnits, DWORD cUnits) {
    Char('"');
    for (DWORD i = 0; i < cUnits; ++i) Escaped(pUnits[i], '"', false);
    return Char('"');
}

Line &Line::Text(const unsigned short *pszText) {
    if (!pszText) return Put("null");
    DWORD cUnits = 0;
    while (pszText[cUnits]) ++cUnits;
    return Units(pszText, cUnits);
}

Line &Line::Narrow(const char *pszText) {
    if (!pszText) return Put("null");
    Put("n\"");
    for (const char *p = pszText; *p; ++p) Escaped(static_cast<unsigned char>(*p), '"', true);
    return Char('"');
}

Line &Line::Unit(unsigned short wUnit) {
    Char('\'');
    Escaped(wUnit, '\'', false);
    return Char('\'');
}
