// The code pages and the white-space typing: the rules' tables and
// conversions against MultiByteToWideChar, WideCharToMultiByte and
// GetStringTypeW.
#include <windows.h>

#include <string.h>

#include <vector>

#include "DifferentialCheck.h"
#include "chartype/WhiteSpace.h"
#include "codepages/CodePage.h"

namespace MuDifferential {

namespace {

typedef unsigned short Unit;

// CheckCodePages dereferences what FindSingleByteTable returns for each of these, so a page added
// here needs a table there.
const unsigned kSingleBytePages[] = {874, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258};

std::string Units(const std::u16string &text) { return Escape(&text); }

// Bytes that reach the interesting cases of each page: ASCII, the upper
// half, UTF-8's lead and trail bytes, and the zero byte.
std::string RandomBytes(Random &random, bool bUtf8Shaped) {
    std::string bytes;
    // 0 to 11 rounds, so empty input comes up too. A round adds one byte or, for UTF-8, up to
    // four.
    const uint32_t cb = random.Below(12);
    for (uint32_t i = 0; i < cb; ++i) {
        if (bUtf8Shaped && random.Below(2)) {
            // A well-formed sequence, perhaps cut short.
            const uint32_t cp =
                random.Below(4) == 0 ? 0x10000 + random.Below(0x100000) : random.Below(0x10000);
            char16_t units[2];
            int cUnits = 1;
            if (cp >= 0x10000) {
                // The usual surrogate split: U+1F600 less 0x10000 is 0xF600, whose upper part 0x3D
                // gives 0xD83D and whose low ten bits 0x200 give 0xDE00.
                units[0] = char16_t(0xD800 + ((cp - 0x10000) >> 10));
                units[1] = char16_t(0xDC00 + ((cp - 0x10000) & 0x3FF));
                cUnits = 2;
            } else {
                // The value may fall in the surrogate range, in which case the encoder is handed
                // half a pair.
                units[0] = char16_t(cp);
            }
            char sz[8];
            // The unit count is passed explicitly, so no terminator is written, and the four bytes
            // a pair needs fit easily.
            const int cbSeq = WideCharToMultiByte(CP_UTF8, 0, reinterpret_cast<const wchar_t *>(units),
                                                  cUnits, sz, sizeof sz, nullptr, nullptr);
            // Half the time the sequence loses 0 to cbSeq - 1 bytes from its end, so at least the
            // lead byte stays: three bytes may become two or one.
            bytes.append(sz, cbSeq > 0 ? size_t(cbSeq) - random.Below(2) * random.Below(unsigned(cbSeq)) : 0);
        } else {
            // Three in four of these bytes come from the upper half, where the single-byte pages
            // differ; the rest are ASCII, zero included.
            bytes += char(random.Below(4) ? 0x80 + random.Below(0x80) : random.Below(0x80));
        }
    }
    return bytes;
}

std::u16string RandomUnits(Random &random) {
    std::u16string units;
    const uint32_t c = random.Below(10);
    for (uint32_t i = 0; i < c; ++i) {
        switch (random.Below(5)) {
            case 0:
                units += char16_t(random.Below(0x80));
                break;
            case 1:
                units += char16_t(0x80 + random.Below(0x180));
                break;
            case 2:
                // This range holds the dashes, curly quotes, euro and trademark signs that the
                // Windows pages place in their upper half, so that many units do convert.
                units += char16_t(0x2000 + random.Below(0x200));
                break;
            case 3:
                units += char16_t(0xD800 + random.Below(0x800));
                break;  // surrogates, paired or not
            default:
                units += char16_t(random.Below(0x10000));
                break;
        }
    }
    return units;
}

// Converts the same bytes by the rules and by Windows, and needs both the text and the verdict on
// invalid input to agree. A null pTable selects UTF-8.
void CompareToWide(Report &report, const char *pszPage, unsigned uPage, const MuCodePage::Table *pTable,
                   const std::string &bytes) {
    const unsigned char *pIn = reinterpret_cast<const unsigned char *>(bytes.data());
    // More room than either side can use, since a byte yields at most one unit; a lack of space
    // therefore never causes a difference. The extra 4 keep the buffers non-empty for empty input.
    std::vector<Unit> rulesOut(bytes.size() * 2 + 4), windowsOut(bytes.size() * 2 + 4);
    const MuCodePage::Converted rules =
        pTable ? MuCodePage::MultiToWide(*pTable, pIn, bytes.size(), rulesOut.data(), rulesOut.size())
               : MuCodePage::Utf8ToWide(pIn, bytes.size(), rulesOut.data(), rulesOut.size());
    // Built from the reported count, not up to a terminator, so converted zero bytes take part in
    // the comparison.
    const std::u16string rulesText(reinterpret_cast<const char16_t *>(rulesOut.data()), rules.cOut);
    std::u16string windowsText;
    bool bWindowsInvalid = false;
    // MultiByteToWideChar fails on a length of 0, so for empty input the expected answer is set by
    // hand: no text and nothing invalid.
    if (!bytes.empty()) {
        const int c =
            MultiByteToWideChar(uPage, 0, bytes.data(), int(bytes.size()),
                                reinterpret_cast<wchar_t *>(windowsOut.data()), int(windowsOut.size()));
        windowsText.assign(reinterpret_cast<const char16_t *>(windowsOut.data()), c > 0 ? size_t(c) : 0);
        // The first call substitutes for bad bytes and so cannot report them. The second only
        // measures, with strict checking; the last-error is cleared first so that an old code
        // cannot be taken for its verdict.
        SetLastError(0);
        bWindowsInvalid = MultiByteToWideChar(uPage, MB_ERR_INVALID_CHARS, bytes.data(), int(bytes.size()),
                                              nullptr, 0) == 0 &&
                          GetLastError() == ERROR_NO_UNICODE_TRANSLATION;
    }
    const bool bSame = rulesText == windowsText && rules.bInvalid == bWindowsInvalid;
    report.Compare("code pages", std::string(pszPage) + " to wide", HexBytes(pIn, bytes.size()), "", bSame,
                   Units(rulesText) + (rules.bInvalid ? " (invalid)" : ""),
                   Units(windowsText) + (bWindowsInvalid ? " (invalid)" : ""));
}

// The reverse direction, compared by bytes alone: the rules' bInvalid is not looked at here.
void CompareToMulti(Report &report, const char *pszPage, unsigned uPage, const MuCodePage::Table *pTable,
                    const std::u16string &units) {
    const Unit *pIn = reinterpret_cast<const Unit *>(units.data());
    // UTF-8 takes at most three bytes for a unit and four for a surrogate pair, so four per unit
    // is always enough.
    std::vector<unsigned char> rulesOut(units.size() * 4 + 4), windowsOut(units.size() * 4 + 4);
    // The rules are told their substitute, while Windows gets a null default and uses its own. The
    // two must match, or each unit a page lacks would be reported as a difference.
    const unsigned char abDefault[2] = {'?', 0};
    const MuCodePage::Converted rules =
        pTable ? MuCodePage::WideToMulti(*pTable, pIn, units.size(), rulesOut.data(), rulesOut.size(),
                                         abDefault, 1)
               : MuCodePage::WideToUtf8(pIn, units.size(), rulesOut.data(), rulesOut.size());
    int cWindows = 0;
    // Best fit is turned off for the single-byte pages, since Windows would otherwise turn a
    // letter such as U+0100 into a plain A. For UTF-8 the flags must be 0, or the call fails.
    if (!units.empty())
        cWindows = WideCharToMultiByte(uPage, pTable ? WC_NO_BEST_FIT_CHARS : 0,
                                       reinterpret_cast<const wchar_t *>(units.data()), int(units.size()),
                                       reinterpret_cast<char *>(windowsOut.data()), int(windowsOut.size()),
                                       nullptr, nullptr);
    const std::string rulesBytes = HexBytes(rulesOut.data(), rules.cOut);
    const std::string windowsBytes = HexBytes(windowsOut.data(), cWindows > 0 ? size_t(cWindows) : 0);
    report.Compare("code pages", std::string(pszPage) + " to multi", Units(units), "",
                   rulesBytes == windowsBytes, rulesBytes, windowsBytes);
}

}  // namespace

void CheckWhiteSpace(Report &report) {
    // The counter is wider than a unit on purpose: a 16-bit one would wrap from 65535 to 0 and the
    // loop would never end.
    for (unsigned u = 0; u < 65536; ++u) {
        const wchar_t wc = wchar_t(u);
        WORD wType = 0;
        // A failed call counts as not space.
        const bool bWindows = GetStringTypeW(CT_CTYPE1, &wc, 1, &wType) && (wType & C1_SPACE);
        const bool bRules = MuRules::IsSpaceUnit(Unit(u));
        char sz[8];
        snprintf(sz, sizeof sz, "^%04X", u);
        report.Compare("white space", "IsSpaceUnit", sz, "", bRules == bWindows,
                       bRules ? "space" : "not space", bWindows ? "space" : "not space");
    }
}

// Runs in two stages: first each nonzero byte alone through each single-byte page, whatever
// cbBytes is, then random input until cbBytes is reached.
void CheckCodePages(Report &report, Random &random, unsigned long long cbBytes) {
    struct Page {
        unsigned uPage;
        std::string name;
        std::vector<Unit> toMulti;
        MuCodePage::Table table;
    };
    // Sized once, before the tables are filled, so each toMulti array stays at the address given
    // to FillSingleByteTable.
    std::vector<Page> pages(sizeof kSingleBytePages / sizeof kSingleBytePages[0]);
    for (size_t i = 0; i < pages.size(); ++i) {
        Page &page = pages[i];
        page.uPage = kSingleBytePages[i];
        page.name = std::to_string(page.uPage);
        // One entry for each possible 16-bit unit.
        page.toMulti.assign(65536, 0);
        memset(&page.table, 0, sizeof page.table);
        page.table.uCodePage = page.uPage;
        MuCodePage::FillSingleByteTable(*MuCodePage::FindSingleByteTable(page.uPage), page.table,
                                        page.toMulti.data());
        // Every byte alone.
        for (unsigned b = 1; b < 256; ++b)
            CompareToWide(report, page.name.c_str(), page.uPage, &page.table, std::string(1, char(b)));
    }
    unsigned long long cbDone = 0;
    while (cbDone < cbBytes) {
        // One index past the last page stands for UTF-8, so with ten pages it gets about one round
        // in eleven.
        const size_t iPage = random.Below(unsigned(pages.size()) + 1);
        const bool bUtf8 = iPage == pages.size();
        const std::string bytes = RandomBytes(random, bUtf8);
        const std::u16string units = RandomUnits(random);
        if (bUtf8) {
            CompareToWide(report, "65001", CP_UTF8, nullptr, bytes);
            CompareToMulti(report, "65001", CP_UTF8, nullptr, units);
        } else {
            CompareToWide(report, pages[iPage].name.c_str(), pages[iPage].uPage, &pages[iPage].table, bytes);
            CompareToMulti(report, pages[iPage].name.c_str(), pages[iPage].uPage, &pages[iPage].table, units);
        }
        // Units count as two bytes each: 5 bytes and 3 units add 11. A round in which both are
        // empty adds nothing, and the loop simply draws again.
        cbDone += bytes.size() + 2 * units.size();
    }
}

}  // namespace MuDifferential
