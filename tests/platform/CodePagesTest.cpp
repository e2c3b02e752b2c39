// The code-page services behind the boundary, with explicit code pages: the
// same expectations hold for the POSIX stand-ins and for Windows (run under
// wine).
#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include "MuPlatform.h"
#include "MuTestSupport.h"

namespace {

using MuPlatform::MultiByteToWideChar;
using MuPlatform::WideCharToMultiByte;

// Checks the two conversions and GetCPInfo in two ways. HashOfPage sweeps a whole code page into
// one number, which finds a difference but not its place, while the tables of short sequences and
// texts show exactly which input went wrong. ToWide and ToNarrow supply the buffers for those
// tables, and Hex makes bytes readable in failures. The error tests plant kUntouched before each
// call, so they also see that a success leaves the last-error code alone. A result that differs
// under wine is let through only when MuTestWineDiffers confirms it.
const DWORD kUntouched = 0xC0FFEE;

std::u16string ToWide(unsigned uCodePage, DWORD dwFlags, const std::string &bytes) {
    // No page tested here gives more units than it reads bytes; even a four-byte UTF-8 sequence
    // gives only two. The extra unit keeps the size above zero for empty input, since a size of 0
    // asks for a measurement instead.
    std::vector<unsigned short> out(bytes.size() + 1);
    const int c = MultiByteToWideChar(uCodePage, dwFlags, bytes.data(), static_cast<int>(bytes.size()),
                                      out.data(), static_cast<int>(out.size()));
    // A failed conversion returns 0 and comes out as an empty text, so the callers cannot tell it
    // from an empty result. The error codes have tests of their own.
    return std::u16string(reinterpret_cast<const char16_t *>(out.data()), c > 0 ? size_t(c) : 0);
}

// Returns the bytes, or an empty string when the conversion fails. Four bytes a unit is more than
// enough: UTF-8 needs at most three for one unit, and the double-byte pages two. pbUsedDefault
// goes through as given and must be null for UTF-8, which refuses a pointer there.
std::string ToNarrow(unsigned uCodePage, DWORD dwFlags, const std::u16string &text, BOOL *pbUsedDefault) {
    std::string out(text.size() * 4 + 1, '\0');
    const int c = WideCharToMultiByte(
        uCodePage, dwFlags, reinterpret_cast<const unsigned short *>(text.data()),
        static_cast<int>(text.size()), &out[0], static_cast<int>(out.size()), nullptr, pbUsedDefault);
    out.resize(c > 0 ? size_t(c) : 0);
    return out;
}

std::string Hex(const std::string &bytes) {
    std::string s;
    char sz[4];
    // The bytes are read as unsigned because a negative char would be widened with its sign, and
    // E9 would print as FFFFFFE9.
    for (unsigned char b : bytes) {
        std::snprintf(sz, sizeof sz, "%02X ", b);
        s += sz;
    }
    return s;
}

// Every byte, every lead byte with every trail byte, and every code unit,
// converted one at a time and folded into one FNV-1a hash per page. The
// expected values are those of Windows (observed under wine, which reads
// Microsoft's published tables); a stand-in that differs by one entry,
// one default character or one "used default" flag fails.
uint64_t HashOfPage(unsigned uCodePage) {
    uint64_t h = 0xcbf29ce484222325ull;
    auto mix = [&h](unsigned v) {
        // Each value goes in as four bytes, lowest first, whatever its size: 0x20AC is mixed as
        // AC, 20, 00, 00. The fixed width keeps neighbouring values apart, and the shifts make the
        // hash independent of the machine's byte order.
        for (int k = 0; k < 4; ++k) {
            h ^= (v >> (8 * k)) & 0xFF;
            h *= 0x100000001b3ull;
        }
    };
    MuPlatform::CodePageInfo info;
    // A page that is not available gives 0, which equals none of the expected hashes, so it fails
    // instead of being skipped.
    if (!MuPlatform::GetCPInfo(uCodePage, &info)) return 0;
    bool abLead[256] = {};
    // The lead bytes come as pairs of first and last, both included, and a zero ends the list. For
    // 932 the pairs are 81-9F and E0-FC. The bound on i + 1 stops the loop when the pairs fill the
    // whole array.
    for (int i = 0; i + 1 < 12 && info.abLeadByte[i]; i += 2)
        for (unsigned b = info.abLeadByte[i]; b <= info.abLeadByte[i + 1]; ++b) abLead[b] = true;
    for (unsigned b = 0; b < 256; ++b) {
        // Here t = 0 stands for the byte on its own and t = 1 to 256 for the trail bytes 00 to FF,
        // so t = 0x41 means trail 40. A lead byte therefore gets 257 conversions and any other
        // byte one. The order of these loops is part of the expected hashes.
        for (unsigned t = 0; t < (abLead[b] ? 257u : 1u); ++t) {
            const char ab[2] = {static_cast<char>(b), static_cast<char>(t ? t - 1 : 0)};
            unsigned short aw[4];
            const int c = MultiByteToWideChar(uCodePage, MuPlatform::kMbPrecomposed, ab, t ? 2 : 1, aw, 4);
            // The count goes in ahead of the units, so a failure (0) leaves its mark too, and the
            // loop below reads only units that were written.
            mix(unsigned(c));
            for (int k = 0; k < c; ++k) mix(aw[k]);
        }
    }
    // The counter is wider than 16 bits because an unsigned short would wrap at 65535 and never
    // end the loop. Surrogates are included, each converted alone.
    for (unsigned u = 0; u < 65536; ++u) {
        const unsigned short w = static_cast<unsigned short>(u);
        unsigned char ab[8];
        BOOL bUsed = 0;
        const int c = WideCharToMultiByte(uCodePage, MuPlatform::kWcNoBestFitChars, &w, 1,
                                          reinterpret_cast<char *>(ab), 8, nullptr, &bUsed);
        mix(unsigned(c));
        for (int k = 0; k < c; ++k) mix(ab[k]);
        // Tells a real question mark from a replacement: both may come out as the single byte 3F,
        // but only the replacement sets the flag.
        mix(bUsed ? 1 : 0);
    }
    return h;
}

TEST(CodePageTables, EveryEntryAsWindowsHasIt) {
    const struct {
        unsigned uCodePage;
        uint64_t uHash;
    } cases[] = {
        {874, 0x93ee88959f986561ull},  {1250, 0xba135fdb279cdf80ull}, {1251, 0xdce510b80147fe87ull},
        {1252, 0x479c55991ecb5680ull}, {1253, 0x615932ff1a4dbeddull}, {1254, 0xb0908d656cf77c5eull},
        {1255, 0xd8430e5c74b5484cull}, {1256, 0x535fa461c48a6228ull}, {1257, 0xe371818feeea8f94ull},
        {1258, 0x24ff379c302cb94aull}, {932, 0x9fd138780ad4baaeull},  {936, 0xb8471bb2a76b85afull},
        {949, 0x685489d45a64fab5ull},  {950, 0x4cc0b15b1c3a55faull},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.uCodePage);
        // The streamed part is evaluated only when the comparison fails; it then computes the hash
        // again to print it in hexadecimal, as the table has it.
        EXPECT_EQ(HashOfPage(c.uCodePage), c.uHash) << std::hex << HashOfPage(c.uCodePage);
    }
}

// pszBytes ends at its first zero, so a row cannot contain a zero byte. The lead byte in front of
// the terminating zero is tested separately for that reason.
struct DecodeCase {
    unsigned uCodePage;
    const char *pszBytes;
    std::u16string expected;
};

TEST(MultiByteToWideChar, ReadsSequencesAsWindows) {
    // The UTF-8 rows show how many U+FFFD an invalid sequence gives. E1 80 is a good beginning
    // that 41 cuts short, so the two bytes share one and the A survives. C0 can begin nothing, and
    // A0 may not follow ED, so in those rows each byte gets its own.
    const DecodeCase cases[] = {
        {1252, "\x80\x81\x8D\x8F\x90\x9D\xFF",
         u"\u20ac\u0081\u008d\u008f\u0090\u009d\u00ff"},  // undefined bytes
        {1253, "\xAA\xD2", u"\uf8f9\uf8fa"},              // private use where Windows has it
        {65001, "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", u"a\u00e9\u20ac\U0001F600"},
        {65001, "\xC0\xAF", u"\ufffd\ufffd"},                      // overlong lead: each byte alone
        {65001, "\xE1\x80\x41", u"\ufffdA"},                       // truncated: one subpart
        {65001, "\xF4\x90\x80\x80", u"\ufffd\ufffd\ufffd\ufffd"},  // beyond U+10FFFF; wine reads three
        {65001, "\xE2\x82", u"\ufffd"},                            // cut at the end of the input
        {65001, "\xED\xA0\x80", u"\ufffd\ufffd\ufffd"},            // surrogate; wine reads two
        {65001, "\xE0\x80\xAF", u"\ufffd\ufffd\ufffd"},            // overlong; wine reads two
        {932, "\x82\xA0\x82\xA2", u"\u3042\u3044"},
        {932, "a\xB1\x5C", u"a\uff71\\"},            // half-width katakana, backslash
        {932, "\x82", u"\u30fb"},                    // lead byte at the end
        {932, "\xED\x40\xFA\x5C", u"\u7e8a\u7e8a"},  // one character, two codes
        {932, "\x82\x01", u"\u30fb"},                // invalid trail: not verified on Windows, wine's answer
        {936, "\xC4\xE3\x80", u"\u4f60\u20ac"},
        {936, "\xAA\xA1", u"\ue000"},  // user-defined area
        {949, "\xC7\xD1\xB1\xDB", u"\ud55c\uae00"},
        {950, "\xA4\xA4\xA4\xE5", u"\u4e2d\u6587"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.uCodePage) + ": " + Hex(c.pszBytes));
        // UTF-8 gets no flags because it refuses kMbPrecomposed with ERROR_INVALID_FLAGS; ToWide
        // would then return an empty text for each of its rows.
        const DWORD dwFlags = c.uCodePage == MuPlatform::kCodePageUtf8 ? 0 : MuPlatform::kMbPrecomposed;
        const std::u16string wide = ToWide(c.uCodePage, dwFlags, c.pszBytes);
        // The list of differences is consulted only after a mismatch, so a row that agrees is
        // never excused. A mismatch that is not listed goes on to the comparison below and fails
        // there.
        if (wide != c.expected &&
            MuTestWineDiffers(std::to_string(c.uCodePage) + " to wide", ListBytes(c.pszBytes)))
            continue;
        EXPECT_EQ(Escape(wide), Escape(c.expected));
    }
}

TEST(MultiByteToWideChar, LeadByteBeforeTheZeroKeepsTheZero) {
    // Filled with a value that no correct result contains, so a unit that was not written shows
    // up.
    unsigned short aw[4] = {0xAAAA, 0xAAAA, 0xAAAA, 0xAAAA};
    // A length of -1 takes in the terminating zero. The lead byte must not swallow it as its trail
    // byte: the result is two units, the replacement and the zero.
    EXPECT_EQ(MultiByteToWideChar(932, MuPlatform::kMbPrecomposed, "\x82", -1, aw, 4), 2);
    EXPECT_EQ(aw[0], 0x30FB);
    EXPECT_EQ(aw[1], 0);
}

TEST(MultiByteToWideChar, MeasuresAndReportsErrors) {
    unsigned short aw[8];
    const struct {
        const char *pszName;
        int nResult;
        // kUntouched in the rows that succeed, because a conversion that works must not set a
        // code, not even zero.
        DWORD dwError;
        // What the call passes for code page 65001 that the list of known
        // wine differences names (null: nothing).
        const char *pszUtf8Option;
        // The lambdas capture nothing and so convert to plain function pointers, which lets each
        // row spell out its own arguments. The parameter is the caller's buffer of eight units.
        int (*call)(unsigned short *);
    } cases[] = {
        {"measure", 3, kUntouched, nullptr,
         [](unsigned short *) { return MultiByteToWideChar(1252, 1, "abc", 3, nullptr, 0); }},
        {"-1 counts the zero", 4, kUntouched, nullptr,
         [](unsigned short *p) { return MultiByteToWideChar(1252, 1, "abc", -1, p, 8); }},
        {"no room", 0, ERROR_INSUFFICIENT_BUFFER, nullptr,
         [](unsigned short *p) { return MultiByteToWideChar(1252, 1, "abc", 3, p, 2); }},
        {"empty input", 0, ERROR_INVALID_PARAMETER, nullptr,
         [](unsigned short *p) { return MultiByteToWideChar(1252, 1, "abc", 0, p, 8); }},
        {"null input", 0, ERROR_INVALID_PARAMETER, nullptr,
         [](unsigned short *p) { return MultiByteToWideChar(1252, 1, nullptr, 3, p, 8); }},
        {"unknown code page", 0, ERROR_INVALID_PARAMETER, nullptr,
         [](unsigned short *p) { return MultiByteToWideChar(4242, 0, "abc", 3, p, 8); }},
        {"strict, invalid", 0, ERROR_NO_UNICODE_TRANSLATION, nullptr,
         [](unsigned short *p) {
             // FF occurs in no valid UTF-8 sequence, so the strict flag turns what would be a
             // replacement into a failure.
             return MultiByteToWideChar(65001, MuPlatform::kMbErrInvalidChars, "\xFF", 1, p, 8);
         }},
        // A byte that the page leaves undefined reads as a private-use unit
        // (874's DB is U+F8C1), which the strict form refuses.
        {"strict, undefined single byte", 0, ERROR_NO_UNICODE_TRANSLATION, nullptr,
         [](unsigned short *p) {
             // The next row gives the same bytes without the strict flag and gets two units, so
             // the flag alone makes the difference.
             return MultiByteToWideChar(874, MuPlatform::kMbErrInvalidChars, "a\xDB", 2, p, 8);
         }},
        {"undefined single byte", 2, kUntouched, nullptr,
         [](unsigned short *p) { return MultiByteToWideChar(874, 0, "a\xDB", 2, p, 8); }},
        // Windows rejects MB_PRECOMPOSED for UTF-8; wine converts.
        {"UTF-8 with MB_PRECOMPOSED", 0, ERROR_INVALID_FLAGS, "MB_PRECOMPOSED",
         [](unsigned short *p) {
             return MultiByteToWideChar(65001, MuPlatform::kMbPrecomposed, "abc", 3, p, 8);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pszName);
        SetLastError(kUntouched);
        const int nResult = c.call(aw);
        // Read straight after the call, before the checks run code that might set another value.
        const DWORD dwError = GetLastError();
        // Either a wrong result or a wrong code counts as a difference, but only rows that name an
        // option may be excused by the list.
        if ((nResult != c.nResult || dwError != c.dwError) && c.pszUtf8Option &&
            MuTestWineDiffers("65001 to wide", "", c.pszUtf8Option))
            continue;
        EXPECT_EQ(nResult, c.nResult);
        EXPECT_EQ(dwError, c.dwError);
    }
}

struct EncodeCase {
    unsigned uCodePage;
    std::u16string text;
    const char *pszBytes;
    // One flag for the whole text: in the 1251 row the first letter converts to C6 and only the
    // second becomes a question mark, yet the answer is true.
    bool bUsedDefault;
};

TEST(WideCharToMultiByte, WritesTheDefaultCharacterNeverALookAlike) {
    // The 932 row fixes the choice between two codes for one character: U+7E8A is written as FA
    // 5C, although ED 40 reads as the same character. Bytes read and written back can therefore
    // change on that page.
    const EncodeCase cases[] = {
        {1252, u"caf\u00e9 \u20ac\u0081", "caf\xE9 \x80\x81", false},
        {1252, u"\u0100\uff21\u3042", "???", true},  // best fit would give A, A
        {1252, u"\U0001F600", "??", true},           // a surrogate pair: one default each
        {1251, u"\u0416\u00e9", "\xC6?", true},
        {932, u"\u3042\uff71\u2252\u7e8a\u2170", "\x82\xA0\xB1\x81\xE0\xFA\x5C\xFA\x40", false},
        {932, u"\u00e9", "?", true},
        {936, u"\u4f60\u20ac\ue000", "\xC4\xE3\x80\xAA\xA1", false},
        {949, u"\ud55c\u00e9", "\xC7\xD1?", true},
        {950, u"\u4e2d\u2550\u5341", "\xA4\xA4\xF9\xF9\xA4\x51", false},  // Windows' choice of two codes
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.uCodePage) + ": " + Escape(c.text));
        // Starts as neither 0 nor 1. If the call never wrote the flag, the 2 would count as true
        // and fail the rows that expect false.
        BOOL bUsed = 2;
        EXPECT_EQ(Hex(ToNarrow(c.uCodePage, MuPlatform::kWcNoBestFitChars, c.text, &bUsed)), Hex(c.pszBytes));
        EXPECT_EQ(bUsed != 0, c.bUsedDefault);
    }
}

TEST(WideCharToMultiByte, Utf8) {
    const struct {
        std::u16string text;
        const char *pszBytes;
    } cases[] = {
        {u"a\u00e9\u20ac\U0001F600", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
        {u"\xd800x", "\xEF\xBF\xBDx"},  // a lone surrogate becomes U+FFFD
        {u"x\xdc00", "x\xEF\xBF\xBD"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(Escape(c.text));
        // No flags and no pointer for the used-default answer, as UTF-8 rejects both
        // WC_NO_BEST_FIT_CHARS and that pointer.
        EXPECT_EQ(Hex(ToNarrow(65001, 0, c.text, nullptr)), Hex(c.pszBytes));
    }
}

TEST(WideCharToMultiByte, MeasuresAndReportsErrors) {
    char ab[8];
    const struct {
        const char *pszName;
        int nResult;
        DWORD dwError;
        const char *pszUtf8Option;  // as above
        int (*call)(char *);
    } cases[] = {
        {"measure, UTF-8", 3, kUntouched, nullptr,
         [](char *) {
             // The a takes one byte and the accented e two, hence 3. The same text into two bytes
             // of room is the "no room" row below, which gives 0 and not a shortened count.
             return WideCharToMultiByte(65001, 0, W(u"a\u00e9"), 2, nullptr, 0, nullptr, nullptr);
         }},
        {"-1 counts the zero", 3, kUntouched, nullptr,
         [](char *p) { return WideCharToMultiByte(1252, 0x400, W(u"a\u00e9"), -1, p, 8, nullptr, nullptr); }},
        {"no room", 0, ERROR_INSUFFICIENT_BUFFER, nullptr,
         [](char *p) { return WideCharToMultiByte(65001, 0, W(u"a\u00e9"), 2, p, 2, nullptr, nullptr); }},
        // Windows documents the rejection; wine converts.
        {"UTF-8 with a used-default pointer", 0, ERROR_INVALID_PARAMETER, "lpUsedDefaultChar",
         [](char *p) {
             // The pointer alone causes the refusal: the text is a plain letter that would never
             // need a default character.
             BOOL bUsed = 0;
             return WideCharToMultiByte(65001, 0, W(u"a"), 1, p, 8, nullptr, &bUsed);
         }},
        // Windows rejects WC_NO_BEST_FIT_CHARS for UTF-8; wine converts.
        {"UTF-8 with WC_NO_BEST_FIT_CHARS", 0, ERROR_INVALID_FLAGS, "WC_NO_BEST_FIT_CHARS",
         [](char *p) { return WideCharToMultiByte(65001, 0x400, W(u"a"), 1, p, 8, nullptr, nullptr); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pszName);
        SetLastError(kUntouched);
        const int nResult = c.call(ab);
        // Saved before the comparisons for the same reason as in the test of the other direction.
        const DWORD dwError = GetLastError();
        if ((nResult != c.nResult || dwError != c.dwError) && c.pszUtf8Option &&
            MuTestWineDiffers("65001 to multi", "", c.pszUtf8Option))
            continue;
        EXPECT_EQ(nResult, c.nResult);
        EXPECT_EQ(dwError, c.dwError);
    }
}

TEST(GetCPInfo, SizesAndLeadBytes) {
    const struct {
        unsigned uCodePage;
        unsigned uMaxCharSize;
        // The pairs of first and last lead byte in the order GetCPInfo gives them. It is empty for
        // UTF-8 too, although its characters take up to four bytes: the list describes double-byte
        // pages only.
        std::string leadRanges;
    } cases[] = {
        {1252, 1, ""}, {874, 1, ""}, {932, 2, "\x81\x9F\xE0\xFC"}, {936, 2, "\x81\xFE"}, {65001, 4, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.uCodePage);
        MuPlatform::CodePageInfo info;
        // An assertion that ends the test, because info is not initialised here and would hold
        // nothing to compare after a failure.
        ASSERT_EQ(MuPlatform::GetCPInfo(c.uCodePage, &info), 1);
        EXPECT_EQ(info.uMaxCharSize, c.uMaxCharSize);
        EXPECT_EQ(info.abDefaultChar[0], '?');
        const char *pszRanges = reinterpret_cast<const char *>(info.abLeadByte);
        // The length is bounded by the array, so the read stays inside it even if the pairs leave
        // no room for a closing zero.
        EXPECT_EQ(std::string(pszRanges, strnlen(pszRanges, sizeof info.abLeadByte)), c.leadRanges);
    }
}

}  // namespace
