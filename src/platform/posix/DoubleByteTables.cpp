// Double-byte code pages from glibc's iconv tables, made Windows' own: the
// bytes and pairs that glibc leaves undefined but Windows assigns (its
// user-defined areas, mapped to private-use characters) are added below,
// what neither defines reads as the page's default unit, and where several
// byte sequences give one character, the reverse map picks the one Windows
// writes.
#include <iconv.h>
#include <string.h>

#include "DoubleByteTables.h"
#include "codepages/CodePage.h"

using MuCodePage::kInvalid;
using MuCodePage::Unit;

namespace MuPlatform {

namespace {

// Bytes or pairs from wFirst on, mapped to consecutive units from wUnit.
struct Assignment {
    // Below 0x100 a single byte; from there on a pair, with the lead byte in the high half and the
    // trail byte in the low half.
    Unit wFirst;
    Unit wUnit;
    // The run's length: {0x00FD, 0xF8F1, 3} maps bytes FD, FE and FF to F8F1, F8F2 and F8F3.
    unsigned cCount;
};

// clang-format off
const Assignment k932Assigned[] = {
    {0x0080, 0x0080, 1}, {0x00A0, 0xF8F0, 1}, {0x00FD, 0xF8F1, 3},
};
// A run must not cross trail byte 7F, so such rows are split: 63 codes from 40 end at 7E, and 33
// from 80 end at A0. The units run on across the gap: E4C6 plus 63 is E505, where the next run
// starts.
const Assignment k936Assigned[] = {
    {0x00FF, 0xF8F5, 1}, {0xA140, 0xE4C6, 63}, {0xA180, 0xE505, 33}, {0xA240, 0xE526, 63},
    {0xA280, 0xE565, 33}, {0xA2AB, 0xE766, 6}, {0xA2E3, 0xE76C, 2}, {0xA2EF, 0xE76E, 2},
    {0xA2FD, 0xE770, 2}, {0xA340, 0xE586, 63}, {0xA380, 0xE5C5, 33}, {0xA440, 0xE5E6, 63},
    {0xA480, 0xE625, 33}, {0xA4F4, 0xE772, 11}, {0xA540, 0xE646, 63}, {0xA580, 0xE685, 33},
    {0xA5F7, 0xE77D, 8}, {0xA640, 0xE6A6, 63}, {0xA680, 0xE6E5, 33}, {0xA6B9, 0xE785, 8},
    {0xA6D9, 0xE78D, 7}, {0xA6EC, 0xE794, 2}, {0xA6F3, 0xE796, 1}, {0xA6F6, 0xE797, 9},
    {0xA740, 0xE706, 63}, {0xA780, 0xE745, 33}, {0xA7C2, 0xE7A0, 15}, {0xA7F2, 0xE7AF, 13},
    {0xA896, 0xE7BC, 11}, {0xA8BC, 0xE7C7, 1}, {0xA8BF, 0xE7C8, 1}, {0xA8C1, 0xE7C9, 4},
    {0xA8EA, 0xE7CD, 21}, {0xA958, 0xE7E2, 1}, {0xA95B, 0xE7E3, 1}, {0xA95D, 0xE7E4, 3},
    {0xA989, 0xE7E7, 13}, {0xA997, 0xE7F4, 13}, {0xA9F0, 0xE801, 15}, {0xAAA1, 0xE000, 94},
    {0xABA1, 0xE05E, 94}, {0xACA1, 0xE0BC, 94}, {0xADA1, 0xE11A, 94}, {0xAEA1, 0xE178, 94},
    {0xAFA1, 0xE1D6, 94}, {0xD7FA, 0xE810, 5}, {0xF8A1, 0xE234, 94}, {0xF9A1, 0xE292, 94},
    {0xFAA1, 0xE2F0, 94}, {0xFBA1, 0xE34E, 94}, {0xFCA1, 0xE3AC, 94}, {0xFDA1, 0xE40A, 94},
    {0xFE50, 0xE815, 47}, {0xFE80, 0xE844, 33}, {0xFEA1, 0xE468, 94},
};
// Two whole rows of 94 pairs, trail bytes A1 to FE, under lead bytes C9 and FE. The second goes on
// at E05E, right after the first row's last unit, E05D.
const Assignment k949Assigned[] = {
    {0x0080, 0x0080, 1}, {0x00FF, 0xF8F7, 1}, {0xC9A1, 0xE000, 94}, {0xFEA1, 0xE05E, 94},
};
// Each lead byte here has 63 trail bytes from 40 and 94 from A1, 157 units in all. The units do
// not follow the order of the lead bytes: FA starts at E000, 8E at E311 and 81 at EEB8.
const Assignment k950Assigned[] = {
    {0x00FF, 0xF8F8, 1}, {0x8140, 0xEEB8, 63}, {0x81A1, 0xEEF7, 94}, {0x8240, 0xEF55, 63},
    {0x82A1, 0xEF94, 94}, {0x8340, 0xEFF2, 63}, {0x83A1, 0xF031, 94}, {0x8440, 0xF08F, 63},
    {0x84A1, 0xF0CE, 94}, {0x8540, 0xF12C, 63}, {0x85A1, 0xF16B, 94}, {0x8640, 0xF1C9, 63},
    {0x86A1, 0xF208, 94}, {0x8740, 0xF266, 63}, {0x87A1, 0xF2A5, 94}, {0x8840, 0xF303, 63},
    {0x88A1, 0xF342, 94}, {0x8940, 0xF3A0, 63}, {0x89A1, 0xF3DF, 94}, {0x8A40, 0xF43D, 63},
    {0x8AA1, 0xF47C, 94}, {0x8B40, 0xF4DA, 63}, {0x8BA1, 0xF519, 94}, {0x8C40, 0xF577, 63},
    {0x8CA1, 0xF5B6, 94}, {0x8D40, 0xF614, 63}, {0x8DA1, 0xF653, 94}, {0x8E40, 0xE311, 63},
    {0x8EA1, 0xE350, 94}, {0x8F40, 0xE3AE, 63}, {0x8FA1, 0xE3ED, 94}, {0x9040, 0xE44B, 63},
    {0x90A1, 0xE48A, 94}, {0x9140, 0xE4E8, 63}, {0x91A1, 0xE527, 94}, {0x9240, 0xE585, 63},
    {0x92A1, 0xE5C4, 94}, {0x9340, 0xE622, 63}, {0x93A1, 0xE661, 94}, {0x9440, 0xE6BF, 63},
    {0x94A1, 0xE6FE, 94}, {0x9540, 0xE75C, 63}, {0x95A1, 0xE79B, 94}, {0x9640, 0xE7F9, 63},
    {0x96A1, 0xE838, 94}, {0x9740, 0xE896, 63}, {0x97A1, 0xE8D5, 94}, {0x9840, 0xE933, 63},
    {0x98A1, 0xE972, 94}, {0x9940, 0xE9D0, 63}, {0x99A1, 0xEA0F, 94}, {0x9A40, 0xEA6D, 63},
    {0x9AA1, 0xEAAC, 94}, {0x9B40, 0xEB0A, 63}, {0x9BA1, 0xEB49, 94}, {0x9C40, 0xEBA7, 63},
    {0x9CA1, 0xEBE6, 94}, {0x9D40, 0xEC44, 63}, {0x9DA1, 0xEC83, 94}, {0x9E40, 0xECE1, 63},
    {0x9EA1, 0xED20, 94}, {0x9F40, 0xED7E, 63}, {0x9FA1, 0xEDBD, 94}, {0xA040, 0xEE1B, 63},
    {0xA0A1, 0xEE5A, 94}, {0xFA40, 0xE000, 63}, {0xFAA1, 0xE03F, 94}, {0xFB40, 0xE09D, 63},
    {0xFBA1, 0xE0DC, 94}, {0xFC40, 0xE13A, 63}, {0xFCA1, 0xE179, 94}, {0xFD40, 0xE1D7, 63},
    {0xFDA1, 0xE216, 94}, {0xFE40, 0xE274, 63}, {0xFEA1, 0xE2B3, 94},
};
// clang-format on

// 950 has box-drawing and two ideographs twice; Windows writes these.
const Unit k950Preferred[] = {0xF9F9, 0xF9E9, 0xF9EB, 0xF9EA, 0xA451, 0xA4CA};

struct DoubleBytePage {
    unsigned uCodePage;
    const char *pszIconvName;
    // A page with one range repeats it, so the test for a lead byte needs no special case.
    unsigned char abLeadRanges[4];  // first and last lead byte, twice
    Unit wDefaultUnit;
    const Assignment *pAssigned;
    size_t cAssigned;
};

// Takes the array itself, since sizeof on a pointer to it would give a wrong count.
#define MU_ASSIGNED(a) a, sizeof a / sizeof a[0]
const DoubleBytePage kPages[] = {
    {932, "CP932", {0x81, 0x9F, 0xE0, 0xFC}, 0x30FB, MU_ASSIGNED(k932Assigned)},
    {936, "CP936", {0x81, 0xFE, 0x81, 0xFE}, '?', MU_ASSIGNED(k936Assigned)},
    {949, "CP949", {0x81, 0xFE, 0x81, 0xFE}, '?', MU_ASSIGNED(k949Assigned)},
    {950, "CP950", {0x81, 0xFE, 0x81, 0xFE}, '?', MU_ASSIGNED(k950Assigned)},
};
#undef MU_ASSIGNED

// The one unit that iconv makes of the whole input, or kInvalid.
Unit ConvertOne(iconv_t cd, const unsigned char *pIn, size_t cbIn) {
    // Puts the descriptor back into its initial state, so that a sequence which failed before
    // cannot affect this one.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char *pszIn = reinterpret_cast<char *>(const_cast<unsigned char *>(pIn));
    unsigned char abOut[8];
    char *pszOut = reinterpret_cast<char *>(abOut);
    size_t cbInLeft = cbIn, cbOutLeft = sizeof abOut;
    // Success alone is not enough: the whole input must be used up and give exactly two bytes. A
    // pair that iconv reads as two characters gives four bytes and is refused.
    if (iconv(cd, &pszIn, &cbInLeft, &pszOut, &cbOutLeft) == static_cast<size_t>(-1) || cbInLeft != 0 ||
        sizeof abOut - cbOutLeft != 2)
        return kInvalid;
    // The output is UTF-16LE, so the unit is put together low byte first whatever the byte order
    // of the machine.
    const Unit w = static_cast<Unit>(abOut[0] | (abOut[1] << 8));
    return w == kInvalid ? kInvalid : w;
}

}  // namespace

// Fills the table in a fixed order: iconv's answers, then the page's own assignments, then the
// reverse map made from both. pwToMulti must come in zeroed, as BuildTable's calloc leaves it,
// because 0 marks a free entry below. False means that the page is not listed or that iconv cannot
// convert it; nothing has been written by then.
bool BuildDoubleByteTable(unsigned uCodePage, MuCodePage::Table &table, Unit *pwDouble,
                          Unit *pwToMulti) noexcept {
    const DoubleBytePage *pPage = nullptr;
    for (const DoubleBytePage &page : kPages)
        if (page.uCodePage == uCodePage) pPage = &page;
    if (!pPage) return false;
    iconv_t cd = iconv_open("UTF-16LE", pPage->pszIconvName);
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;

    table.wDefaultUnit = pPage->wDefaultUnit;
    for (unsigned b = 0; b < 256; ++b)
        table.abLead[b] = (b >= pPage->abLeadRanges[0] && b <= pPage->abLeadRanges[1]) ||
                          (b >= pPage->abLeadRanges[2] && b <= pPage->abLeadRanges[3]);
    // The block arrives zeroed, and a zero entry would read as the character U+0000 instead of as
    // undefined.
    for (unsigned i = 0; i < 65536; ++i) pwDouble[i] = kInvalid;
    for (unsigned b = 0; b < 256; ++b) {
        const unsigned char bByte = static_cast<unsigned char>(b);
        // A lead byte means nothing alone, so its single entry is kInvalid and its pairs are asked
        // for instead.
        table.awSingle[b] = table.abLead[b] ? kInvalid : ConvertOne(cd, &bByte, 1);
        if (!table.abLead[b]) continue;
        // Trail byte 0 is not tried, so those pairs stay kInvalid.
        for (unsigned t = 1; t < 256; ++t) {
            const unsigned char abPair[2] = {bByte, static_cast<unsigned char>(t)};
            pwDouble[(b << 8) | t] = ConvertOne(cd, abPair, 2);
        }
    }
    iconv_close(cd);
    // Runs after iconv's answers, which it overwrites where both have one, and before the reverse
    // map, so that the added units can be written back as well.
    for (size_t i = 0; i < pPage->cAssigned; ++i) {
        const Assignment &a = pPage->pAssigned[i];
        for (unsigned k = 0; k < a.cCount; ++k) {
            // For 949's {0xC9A1, 0xE000, 94} the last step has k = 93: code C9FE gets unit E05D.
            const unsigned code = a.wFirst + k;
            const Unit w = static_cast<Unit>(a.wUnit + k);
            if (code < 256)
                table.awSingle[code] = w;
            else
                pwDouble[code] = w;
        }
    }

    // The reverse map: the lowest byte sequence of a character wins, except
    // that 932 writes its NEC-selected IBM extensions (lead bytes ED and EE)
    // only for characters that nothing else gives.
    for (unsigned b = 0; b < 256; ++b) {
        const Unit w = table.awSingle[b];
        // The first claim on an entry stays. Single bytes go before pairs and both loops count
        // upwards, which is what makes the lowest sequence win.
        if (!table.abLead[b] && w != kInvalid && pwToMulti[w] == 0) pwToMulti[w] = Unit(b);
    }
    // The first pass takes all pairs but those that 932 holds back, and the second takes just
    // these. For the other pages bLast is false throughout, and the second pass does nothing.
    for (int iPass = 0; iPass < 2; ++iPass) {
        for (unsigned code = 0x100; code < 65536; ++code) {
            const bool bLast = uCodePage == 932 && (code >> 8 == 0xED || code >> 8 == 0xEE);
            if (bLast != (iPass == 1)) continue;
            const Unit w = pwDouble[code];
            if (w != kInvalid && pwToMulti[w] == 0) pwToMulti[w] = Unit(code);
        }
    }
    // Overwrites instead of filling free entries: each listed code becomes the answer for its own
    // unit, even where a lower pair claimed it above. It must therefore follow the loops.
    if (uCodePage == 950)
        for (Unit code : k950Preferred) pwToMulti[pwDouble[code]] = code;
    // The entry of unit 0 looks free however often it is claimed, so it is set back to 0 in case a
    // code gave that unit.
    pwToMulti[0] = 0;
    table.pwDouble = pwDouble;
    table.pwToMulti = pwToMulti;
    return true;
}

}  // namespace MuPlatform
