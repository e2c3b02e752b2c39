// Code-page round trips: the conversions behind the boundary on every ANSI
// code page the library knows, and the narrow constructor and operator
// const char * on the process's own page (932 unless MUSTRING_ACP says
// otherwise, so that characters of two bytes are met).
//
// Input: a page byte, a mode byte (bit 0: the rest is 16-bit text, little-
// endian, instead of bytes; bit 1: pass the byte or unit count, not -1), then
// the text.
//
// Checked: a measure (output size 0) equal to what the conversion writes
// into a buffer of exactly that size, a buffer one short refused with 122
// and not overrun, and a round trip that is stable after its first turn:
// converting the text to the other form and back gives, from then on, the
// same text in both forms. The library's narrow text makes the same trip
// through CMuString, which must keep its invariants and leave no block.
// Under wine, the buffer one short is not checked where the list of known
// wine differences says that wine's answer there is not Windows'.
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "MuPlatform.h"

namespace {

using MuPlatform::MultiByteToWideChar;
using MuPlatform::WideCharToMultiByte;

const unsigned kPages[] = {874,  1250, 1251, 1252, 1253, 1254, 1255, 1256,
                           1257, 1258, 932,  936,  949,  950,  65001};

typedef std::u16string Wide;

DWORD ToWideFlags(unsigned uPage) {
    return uPage == MuPlatform::kCodePageUtf8 ? 0 : MuPlatform::kMbPrecomposed;
}
DWORD ToNarrowFlags(unsigned uPage) {
    return uPage == MuPlatform::kCodePageUtf8 ? 0 : MuPlatform::kWcNoBestFitChars;
}

// How the list of known wine differences writes a buffer one unit short of
// the measure.
const char kOneShort[] = "measure-1";

// Under wine: whether the list says that wine's MultiByteToWideChar answers
// this input, given a buffer one unit short, otherwise than Windows. The
// input is written as the list writes it: the bytes read, in hex ("F0 9F"),
// the terminator among them with -1.
bool WineDiffersOneShort(unsigned uPage, const std::string &bytes, bool bCounted) {
    static const std::vector<MuDifferential::KnownDifference> s_rows = [] {
        // Only the rows about that buffer: a family without an argument is
        // about the text, which wine may give otherwise and still refuse the
        // short buffer as Windows does.
        std::vector<MuDifferential::KnownDifference> rows;
        for (const auto &row : MuFuzz::WineDifferences())
            if (row.argument == kOneShort) rows.push_back(row);
        return rows;
    }();
    if (s_rows.empty()) return false;
    const std::string read = bCounted ? bytes : std::string(bytes.c_str(), strlen(bytes.c_str()) + 1);
    const std::string hex =
        MuDifferential::HexBytes(reinterpret_cast<const unsigned char *>(read.data()), read.size());
    return MuDifferential::FindKnown(s_rows, std::to_string(uPage) + " to wide", hex, kOneShort, nullptr) !=
           nullptr;
}

// Measures, converts into exactly the measure, and into one unit less.
Wide ToWide(unsigned uPage, DWORD dwFlags, const std::string &bytes, bool bCounted) {
    const char *pBytes = bytes.c_str();
    const int cbIn = bCounted ? static_cast<int>(bytes.size()) : -1;
    if (bCounted && bytes.empty()) return Wide();
    SetLastError(0);
    const int cMeasure = MultiByteToWideChar(uPage, dwFlags, pBytes, cbIn, nullptr, 0);
    if (cMeasure <= 0) {
        const DWORD dwError = GetLastError();
        FUZZ_CHECK((dwFlags & MuPlatform::kMbErrInvalidChars) && dwError == ERROR_NO_UNICODE_TRANSLATION,
                   "measure failed with " + std::to_string(dwError));
        return Wide();
    }
    std::vector<unsigned short> out(static_cast<size_t>(cMeasure));
    const int cOut = MultiByteToWideChar(uPage, dwFlags, pBytes, cbIn, out.data(), cMeasure);
    FUZZ_CHECK(cOut == cMeasure,
               std::to_string(cOut) + " units for a measure of " + std::to_string(cMeasure));
    if (cMeasure > 1 && WineDiffersOneShort(uPage, bytes, bCounted)) {
        MuFuzz::LeaveOut(
            "inputs with a check left out: wine's MultiByteToWideChar fills a buffer one unit short and "
            "succeeds");
    } else if (cMeasure > 1) {
        // Exactly one unit short (0 would only measure).
        std::vector<unsigned short> shorter(static_cast<size_t>(cMeasure - 1));
        SetLastError(0);
        FUZZ_CHECK(MultiByteToWideChar(uPage, dwFlags, pBytes, cbIn, shorter.data(), cMeasure - 1) == 0 &&
                       GetLastError() == ERROR_INSUFFICIENT_BUFFER,
                   "a buffer one unit short");
    }
    Wide text(reinterpret_cast<const char16_t *>(out.data()), out.size());
    // -1 counts the terminator in.
    if (!bCounted) text.pop_back();
    return text;
}

std::string ToNarrow(unsigned uPage, const Wide &text, bool bCounted, bool bAskUsedDefault) {
    const unsigned short *pText = reinterpret_cast<const unsigned short *>(text.c_str());
    const int cIn = bCounted ? static_cast<int>(text.size()) : -1;
    if (bCounted && text.empty()) return std::string();
    const DWORD dwFlags = ToNarrowFlags(uPage);
    // UTF-8 takes no "used default" flag.
    BOOL bUsed = 0;
    BOOL *pbUsed = bAskUsedDefault && uPage != MuPlatform::kCodePageUtf8 ? &bUsed : nullptr;
    SetLastError(0);
    const int cbMeasure = WideCharToMultiByte(uPage, dwFlags, pText, cIn, nullptr, 0, nullptr, pbUsed);
    FUZZ_CHECK(cbMeasure > 0, "measure failed with " + std::to_string(GetLastError()));
    std::vector<char> out(static_cast<size_t>(cbMeasure));
    const int cbOut = WideCharToMultiByte(uPage, dwFlags, pText, cIn, out.data(), cbMeasure, nullptr, pbUsed);
    FUZZ_CHECK(cbOut == cbMeasure,
               std::to_string(cbOut) + " bytes for a measure of " + std::to_string(cbMeasure));
    if (cbMeasure > 1) {
        std::vector<char> shorter(static_cast<size_t>(cbMeasure - 1));
        SetLastError(0);
        FUZZ_CHECK(WideCharToMultiByte(uPage, dwFlags, pText, cIn, shorter.data(), cbMeasure - 1, nullptr,
                                       pbUsed) == 0 &&
                       GetLastError() == ERROR_INSUFFICIENT_BUFFER,
                   "a buffer one byte short");
    }
    std::string bytes(out.data(), out.size());
    if (!bCounted) bytes.pop_back();
    return bytes;
}

std::string Hex(const std::string &bytes) {
    std::string s;
    char sz[4];
    for (unsigned char b : bytes) {
        snprintf(sz, sizeof sz, "%02X ", b);
        s += sz;
    }
    return s;
}

// Narrow text that came from wide text is stable from there on.
void RoundTrip(unsigned uPage, const std::string &narrow, bool bCounted) {
    const Wide wide = ToWide(uPage, ToWideFlags(uPage), narrow, bCounted);
    FUZZ_CHECK(bCounted || wide.find(u'\0') == Wide::npos, "a zero inside");
    const std::string narrow2 = ToNarrow(uPage, wide, bCounted, true);
    const Wide wide2 = ToWide(uPage, ToWideFlags(uPage), narrow2, bCounted);
    const std::string narrow3 = ToNarrow(uPage, wide2, bCounted, false);
    FUZZ_CHECK(narrow3 == narrow2, std::to_string(uPage) + ": " + MuFuzz::Escape(wide) + " => " +
                                       Hex(narrow2) + "=> " + MuFuzz::Escape(wide2) + " => " + Hex(narrow3));
    FUZZ_CHECK(ToWide(uPage, ToWideFlags(uPage), narrow3, bCounted) == wide2, "not stable");
    // Reading invalid sequences as errors: the same text, or a refusal.
    const Wide strict = ToWide(uPage, MuPlatform::kMbErrInvalidChars, narrow, bCounted);
    FUZZ_CHECK(strict.empty() || strict == wide || uPage != MuPlatform::kCodePageUtf8, "strict UTF-8");
}

// The library's own trip, on the process's ANSI code page.
void LibraryRoundTrip(const std::string &narrow) {
    const long lLive = MuTestLiveBlocks();
    {
        CMuString str(narrow.c_str());
        FUZZ_INVARIANTS(str);
        const std::string converted = static_cast<const char *>(str);
        const std::string again = static_cast<const char *>(str);  // releases the first
        FUZZ_CHECK(again == converted, "two conversions differ");
        CMuString str2(converted.c_str());
        FUZZ_INVARIANTS(str2);
        const std::string converted2 = static_cast<const char *>(str2);
        CMuString str3(converted2.c_str());
        FUZZ_CHECK(MuFuzz::Text(str3) == MuFuzz::Text(str2),
                   Hex(narrow) + "=> " + Hex(converted) + "=> " + Hex(converted2));
    }
    FUZZ_CHECK(MuTestLiveBlocks() == lLive, "blocks left behind");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
#ifndef _WIN32
    // A double-byte ANSI code page on POSIX; Windows uses the system's own.
    setenv("MUSTRING_ACP", "932", 0);
#endif
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *pData, size_t cData) {
    MuFuzz::Input input(pData, cData);
    const unsigned uPage = kPages[input.Byte() % (sizeof(kPages) / sizeof(kPages[0]))];
    const uint8_t bMode = input.Byte();
    const bool bCounted = (bMode & 2) != 0;
    std::string narrow;
    if (bMode & 1) {
        // Wide text first: to narrow text, then the trip from there.
        Wide wide;
        while (!input.AtEnd()) wide += static_cast<char16_t>(input.Unit());
        if (!bCounted) wide = wide.substr(0, wide.find(u'\0'));
        narrow = ToNarrow(uPage, wide, bCounted, (bMode & 4) != 0);
        CMuString str(MuFuzz::W(wide));
        FUZZ_INVARIANTS(str);
        LibraryRoundTrip(static_cast<const char *>(str));
    } else {
        narrow = input.Rest();
        if (!bCounted) narrow = narrow.substr(0, narrow.find('\0'));
        LibraryRoundTrip(narrow);
    }
    RoundTrip(uPage, narrow, bCounted);
    return 0;
}
