// UTF-8 decoding, the Unix-to-Windows path form and the copy-out protocols
// of the Windows name and directory services.
#include "UnixText.h"

#include <string.h>

#include "UnixPathMapping.h"

namespace MuPlatform {

// Malformed input never fails: each byte that starts no valid sequence gives one U+FFFD, and
// decoding resumes at the next byte.
std::u16string WideFromUtf8(const char *pText, size_t cbText) {
    const unsigned char *p = reinterpret_cast<const unsigned char *>(pText);
    std::u16string strWide;
    // One unit per byte is enough, since even a four-byte sequence gives only two units.
    strWide.reserve(cbText);
    size_t i = 0;
    while (i < cbText) {
        const unsigned char b = p[i];
        if (b < 0x80) {
            strWide += char16_t(b);
            ++i;
            continue;
        }
        size_t cTrail;
        char32_t cp, cpMin;
        if (b >= 0xC2 && b <= 0xDF) {
            cTrail = 1, cp = b & 0x1F, cpMin = 0x80;
        } else if (b >= 0xE0 && b <= 0xEF) {
            cTrail = 2, cp = b & 0x0F, cpMin = 0x800;
        } else if (b >= 0xF0 && b <= 0xF4) {
            cTrail = 3, cp = b & 0x07, cpMin = 0x10000;
        } else {
            strWide += u'\uFFFD';
            ++i;
            continue;
        }
        size_t k = 1;
        for (; k <= cTrail && i + k < cbText && (p[i + k] & 0xC0) == 0x80; ++k)
            cp = (cp << 6) | (p[i + k] & 0x3F);
        // k stays at or below cTrail when the text ended or a trail byte was missing. cpMin
        // refuses overlong forms: E0 80 80 decodes to 0, below 0x800, and ends up as three U+FFFD.
        if (k <= cTrail || cp < cpMin || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            strWide += u'\uFFFD';
            ++i;
            continue;
        }
        if (cp >= 0x10000) {
            cp -= 0x10000;
            strWide += char16_t(0xD800 + (cp >> 10));
            strWide += char16_t(0xDC00 + (cp & 0x3FF));
        } else {
            strWide += char16_t(cp);
        }
        i += cTrail + 1;
    }
    return strWide;
}

std::u16string WindowsPathFromUnix(const std::string &strUnixPath) {
    // UTF-16 never needs more units than UTF-8 has bytes, so a path of up to kMaxUnixPath bytes
    // fits together with the drive, its colon and the terminator.
    std::u16string strPath(MuUnixPath::kMaxUnixPath + 3, u'\0');
    if (!MuUnixPath::ToWindows(strUnixPath.c_str(), reinterpret_cast<unsigned short *>(&strPath[0]),
                               strPath.size()))
        return std::u16string();
    // Cuts the oversized buffer down to the text that ToWindows terminated.
    strPath.resize(strPath.find(u'\0'));
    return strPath;
}

bool EqualNoCase(std::u16string_view strLeft, std::u16string_view strRight) noexcept {
    if (strLeft.size() != strRight.size()) return false;
    for (size_t i = 0; i < strLeft.size(); ++i) {
        char16_t l = strLeft[i], r = strRight[i];
        // Only ASCII letters are folded; accented letters must match exactly.
        if (l >= u'A' && l <= u'Z') l = char16_t(l + 32);
        if (r >= u'A' && r <= u'Z') r = char16_t(r + 32);
        if (l != r) return false;
    }
    return true;
}

unsigned CopyDirectoryOut(std::u16string_view strText, unsigned short *pszBuffer, unsigned uSize) noexcept {
    const size_t cText = strText.size();
    // Success returns the length without the terminator, a short or null buffer the size needed
    // with it. C:\Windows gives 10 when uSize is at least 11, else 11 with the buffer untouched.
    if (!pszBuffer || uSize <= cText) return unsigned(cText + 1);
    memcpy(pszBuffer, strText.data(), cText * sizeof(unsigned short));
    pszBuffer[cText] = 0;
    return unsigned(cText);
}

BOOL CopyNameOut(std::u16string_view strText, unsigned short *pszBuffer, DWORD *pnSize, DWORD dwErrorTooSmall,
                 bool bCountTerminator) noexcept {
    if (!pnSize) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // *pnSize is the capacity on entry and a count on return. For "bob" 4 units are needed;
    // success reports 4 or 3, depending on bCountTerminator.
    const DWORD dwNeeded = DWORD(strText.size() + 1);
    if (!pszBuffer || *pnSize < dwNeeded) {
        *pnSize = dwNeeded;
        SetLastError(dwErrorTooSmall);
        return 0;
    }
    memcpy(pszBuffer, strText.data(), strText.size() * sizeof(unsigned short));
    pszBuffer[strText.size()] = 0;
    *pnSize = bCountTerminator ? dwNeeded : dwNeeded - 1;
    return 1;
}

}  // namespace MuPlatform
