// Narrow text in the ANSI code page: construction from it and conversion to
// it. Neither reports a failure: a text that does not convert reads as the
// empty text, and the caller's last-error code is left as it was.
#include <string.h>

#include "CMuString.h"
#include "MuPlatform.h"
#include "StringState.h"
#include "TextScan.h"

using MuString::kMaxCapacity;

namespace {

// Windows rejects MB_PRECOMPOSED and WC_NO_BEST_FIT_CHARS for UTF-8 with
// ERROR_INVALID_FLAGS, which would fail every conversion: no flags there.
DWORD FlagsForAnsiCodePage(DWORD dwFlags) {
    return MuPlatform::GetACP() == MuPlatform::kCodePageUtf8 ? 0 : dwFlags;
}

}  // namespace

CMuString::CMuString(const char *pszNarrowText)
    : pszBuffer(nullptr), dwCapacity(0), dwLength(0), pszNarrow(nullptr) {
    const size_t cbText = pszNarrowText ? strlen(pszNarrowText) : 0;
    if (cbText >= kMaxCapacity) return;
    if (!Alloc(static_cast<DWORD>(cbText) + 1)) return;
    pszBuffer[0] = 0;
    if (cbText == 0) return;
    MuString::KeepLastError keep;
    // The text without its zero byte, terminated here: a code page never
    // makes more units than it reads bytes, and an ill-formed last sequence
    // must not take the terminator with it.
    const int cUnits = MuPlatform::MultiByteToWideChar(
        MuPlatform::kCodePageAnsi, FlagsForAnsiCodePage(MuPlatform::kMbPrecomposed), pszNarrowText,
        static_cast<int>(cbText), pszBuffer, static_cast<int>(cbText));
    dwLength = cUnits > 0 ? static_cast<DWORD>(cUnits) : 0;
    pszBuffer[dwLength] = 0;
}

CMuString::operator const char *() {
    MuPlatform::DeleteNarrowBuffer(pszNarrow);
    pszNarrow = nullptr;
    MuString::KeepLastError keep;
    const unsigned short *pText = MuString::TextOf(pszBuffer);
    // Conversions read up to the first zero unit.
    const size_t cchText = MuText::FirstZero(pText, dwLength);
    const DWORD dwFlags = FlagsForAnsiCodePage(MuPlatform::kWcNoBestFitChars);
    // One byte per unit in a single-byte page; a page of longer characters
    // is measured first, so that no character is cut.
    size_t cbText = cchText;
    MuPlatform::CodePageInfo info;
    if (cchText && (!MuPlatform::GetCPInfo(MuPlatform::kCodePageAnsi, &info) || info.uMaxCharSize > 1)) {
        const int cbMeasured =
            MuPlatform::WideCharToMultiByte(MuPlatform::kCodePageAnsi, dwFlags, pText,
                                            static_cast<int>(cchText), nullptr, 0, nullptr, nullptr);
        cbText = cbMeasured > 0 ? static_cast<size_t>(cbMeasured) : 0;
    }
    // std::bad_alloc leaves here, with no narrow buffer.
    pszNarrow = MuPlatform::NewNarrowBuffer(cbText + 1);
    int cbOut = 0;
    if (cbText)
        cbOut = MuPlatform::WideCharToMultiByte(MuPlatform::kCodePageAnsi, dwFlags, pText,
                                                static_cast<int>(cchText), pszNarrow,
                                                static_cast<int>(cbText), nullptr, nullptr);
    pszNarrow[cbOut > 0 ? cbOut : 0] = 0;
    return pszNarrow;
}
