// One line of the transcript, built in a fixed buffer: numbers and texts are
// written by this code, never by printf, so that every C runtime gives the
// same bytes. Texts are quoted with escapes: \\ and \" for themselves, \uXXXX
// for a 16-bit unit outside printable ASCII (zero units included), \xHH for
// a narrow byte outside it.
#ifndef TRANSCRIPT_LINE_H
#define TRANSCRIPT_LINE_H

#include <stddef.h>

#include "MuPlatformTypes.h"

class Line {
public:
    void Clear() {
        m_cChars = 0;
        m_szChars[0] = 0;
    }
    Line &Put(const char *psz);
    Line &Char(char c);
    Line &Unsigned(unsigned long long ullValue);
    Line &Signed(long long llValue);
    /// 0x, then at least one hexadecimal digit.
    Line &Hex(unsigned long long ullValue);
    /// `n` units as a quoted text.
    Line &Units(const unsigned short *pUnits, DWORD cUnits);
    /// A zero-terminated text, quoted, or null.
    Line &Text(const unsigned short *pszText);
    /// A zero-terminated narrow text, quoted with an n in front, or null.
    Line &Narrow(const char *pszText);
    /// One unit in single quotes.
    Line &Unit(unsigned short wUnit);

    const char *Chars() const { return m_szChars; }
    size_t Length() const { return m_cChars; }

private:
    void Escaped(unsigned uValue, char cQuote, bool bNarrow);

    // Room for the longest text a step leaves (a few thousand units, six
    // characters each at worst); a longer line is cut, the same way in
    // every build.
    static const size_t kMaxChars = 1 << 17;
    char m_szChars[kMaxChars + 1];
    size_t m_cChars = 0;
};

#endif  // TRANSCRIPT_LINE_H
