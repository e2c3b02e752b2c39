// Formatting: the rules' format engine against the Universal C runtime's
// measure and write (the boundary's FormatWide in the Windows build), on
// random formats whose directives each get arguments of the type they read.
// On 64-bit Windows a va_list is a pointer to 8-byte slots, so one array of
// slots is what both read.
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "DifferentialCheck.h"
#include "FormatKey.h"
#include "FormatTables.h"
#include "MuPlatform.h"
#include "format/Directive.h"

namespace MuDifferential {

namespace {

typedef unsigned short Unit;

// Texts that %s and %S point at: they must outlive the call.
const char16_t *const kWideTexts[] = {
    u"", u"a", u"text", u"caf\u00e9", u"\u263a\u00a0x", u"long text of a few words"};
const char *const kNarrowTexts[] = {"", "a", "text", "caf\xe9", "long narrow text"};

// A directive of any type, flags, width, precision and size, with the
// arguments it reads; where bLast, now and then an unknown one, which
// rejects the format. Only last: wine's measure reads on past it, with the
// arguments out of step, and is not to be given what comes after. %Z is left
// out: its counted strings are not generated. Where Windows and wine write a
// directive differently, the list says so.
std::string RandomDirective(Random &random, std::vector<uint64_t> &slots, bool bLast) {
    static const char kFlags[] = "-+ #0";
    static const char *const kSizes[] = {"",    "",    "",  "h", "hh", "l", "ll", "L",
                                         "I32", "I64", "I", "j", "z",  "t", "w"};
    static const char kTypes[] = "diouxXcCsSeEfFgGaAp%";
    const char cType = kTypes[random.Below(sizeof kTypes - 1)];
    if (cType == '%') return "%%";
    std::string out = "%";
    for (int i = 0; i < 5; ++i)
        if (random.Below(4) == 0) out += kFlags[i];
    const uint32_t nWidth = random.Below(5);
    if (nWidth == 1) {
        out += "*";
        slots.push_back(uint64_t(int64_t(int32_t(random.Below(41)) - 20)));
    } else if (nWidth == 2) {
        out += std::to_string(random.Below(30));
    }
    const uint32_t nPrecision = random.Below(5);
    if (nPrecision == 1) {
        out += ".*";
        slots.push_back(uint64_t(int64_t(int32_t(random.Below(31)) - 5)));
    } else if (nPrecision == 2) {
        out += "." + std::to_string(random.Below(25));
    } else if (nPrecision == 3) {
        out += ".";
    }
    std::string size = kSizes[random.Below(sizeof kSizes / sizeof kSizes[0])];
    const bool bInteger = strchr("diouxX", cType) != nullptr;
    const bool bFloating = strchr("eEfFgGaA", cType) != nullptr;
    const bool bText = strchr("cCsS", cType) != nullptr;
    // A size that the type does not take makes the directive invalid.
    if (bFloating && size != "" && size != "l" && size != "L") size = "";
    if (bText && size != "" && size != "h" && size != "l" && size != "w") size = "";
    if (cType == 'p') size = "";
    if (bLast && random.Below(20) == 0) {
        // Read no further: the format is rejected here.
        static const char kUnknown[] = "bkmqryDKNU";
        return out + size + kUnknown[random.Below(sizeof kUnknown - 1)];
    }
    out += size + cType;

    if (bInteger) {
        uint64_t ull = random.Next();
        if (random.Below(2)) ull = uint64_t(int64_t(int32_t(random.Below(2001)) - 1000));
        slots.push_back(ull);
    } else if (bFloating) {
        static const double kDoubles[] = {
            0.0,   -0.0,    1.0,     0.5, 2.5,  -3.75,    123.456, 1e-300,
            1e300, 6.02e23, 1.0 / 3, 0.1, 1e15, 9.999999, 5e-324,  1.7976931348623157e308};
        double d = kDoubles[random.Below(sizeof kDoubles / sizeof kDoubles[0])];
        if (random.Below(4) == 0) d = double(int64_t(random.Next() >> 20)) / double(1 + random.Below(1000));
        if (random.Below(20) == 0) d = random.Below(2) ? 1e308 * 10 : -1e308 * 10;  // infinities
        uint64_t ull;
        memcpy(&ull, &d, sizeof ull);
        // NaNs: quiet and signalling, of either sign, with and without a payload.
        static const uint64_t kNaNs[] = {0x7FF8000000000000ull, 0xFFF8000000000000ull, 0x7FF8000000000001ull,
                                         0xFFF8000000000001ull, 0x7FF0000000000001ull, 0xFFF4000000000000ull};
        if (random.Below(20) == 0) ull = kNaNs[random.Below(sizeof kNaNs / sizeof kNaNs[0])];
        slots.push_back(ull);
    } else if (cType == 'c' || cType == 'C') {
        slots.push_back(random.Below(3) ? 0x20 + random.Below(0x5F) : random.Below(0x3000));
    } else if (cType == 's' || cType == 'S') {
        // Wide or narrow as the directive reads it.
        MuFormat::Directive parsed;
        std::u16string units(out.begin() + 1, out.end());
        MuFormat::ParseDirective(reinterpret_cast<const Unit *>(units.c_str()), parsed);
        if (random.Below(10) == 0) {
            slots.push_back(0);  // a null text
        } else if (MuFormat::IsWideText(parsed)) {
            slots.push_back(reinterpret_cast<uintptr_t>(
                kWideTexts[random.Below(sizeof kWideTexts / sizeof kWideTexts[0])]));
        } else {
            slots.push_back(reinterpret_cast<uintptr_t>(
                kNarrowTexts[random.Below(sizeof kNarrowTexts / sizeof kNarrowTexts[0])]));
        }
    } else {  // p
        slots.push_back(random.Next());
    }
    return out;
}

Unit DecimalPoint() { return u'.'; }
bool BytesAreUnits() { return true; }
const MuFormat::Locale kCLocale = {DecimalPoint, BytesAreUnits};

std::u16string TextOf(const std::vector<Unit> &buffer) {
    std::u16string text;
    for (size_t i = 0; i < buffer.size() && buffer[i]; ++i) text += char16_t(buffer[i]);
    return text;
}

// The output as the list writes a format's text: '^@' when the format is
// rejected.
std::string OutputText(long long llResult, const std::vector<Unit> &buffer) {
    if (llResult == MuFormat::kRejected) return Escape(nullptr);
    const std::u16string text = TextOf(buffer);
    return Escape(&text);
}

std::string Shown(long long llResult, const std::vector<Unit> &buffer) {
    const std::u16string text = TextOf(buffer);
    return "result " + std::to_string(llResult) + ", text \"" + Escape(&text) + "\"";
}

// One format with its arguments at three capacities: none, a short buffer
// and room for any output that the check gives it (the longest, three %f
// of the largest double with the widest precision, take about 1,000 units).
void CompareFormat(Report &report, const std::u16string &format, std::vector<uint64_t> slots) {
    const std::string key = FormatKey(format, slots.data(), slots.size());
    slots.resize(slots.size() + 4, 0);  // room for a miscounted read on either side
    const Unit *pFormat = reinterpret_cast<const Unit *>(format.c_str());
    if (getenv("MUSTRING_RULES_TRACE")) fprintf(stderr, "%s\n", key.c_str());
    for (size_t cCapacity : {size_t(0), size_t(7), size_t(2048)}) {
        std::vector<Unit> rulesOut(cCapacity + 1, 0), windowsOut(cCapacity + 1, 0);
        MuFormat::Arguments args(slots.data(), slots.size());
        const long long llRules = MuFormat::Format(rulesOut.data(), cCapacity, pFormat, args, kCLocale);
        const std::string capacity = std::to_string(cCapacity);
        if (report.WineCrashes("format", "Format", key, capacity, "")) continue;
        va_list list = reinterpret_cast<va_list>(slots.data());
        const long long llWindows = MuPlatform::FormatWide(windowsOut.data(), cCapacity, pFormat, &list);
        // Where the output does not fit, only the result is defined.
        const bool bFits = llWindows >= 0 && size_t(llWindows) < cCapacity;
        const bool bSame = llRules == llWindows && (!bFits || rulesOut == windowsOut);
        report.Compare("format", "Format", key, capacity, bSame, Shown(llRules, rulesOut),
                       Shown(llWindows, windowsOut), OutputText(llRules, rulesOut));
    }
}

}  // namespace

void CheckFormats(Report &report, Random &random, unsigned long long cDirectives) {
    static const char *const kLiterals[] = {"", "", "x", "[", "] ", "a b", "\xe9"};
    unsigned long long cDone = 0;
    while (cDone < cDirectives) {
        std::string format;
        std::vector<uint64_t> slots;
        const uint32_t cHere = 1 + random.Below(3);
        for (uint32_t i = 0; i < cHere; ++i) {
            format += kLiterals[random.Below(sizeof kLiterals / sizeof kLiterals[0])];
            format += RandomDirective(random, slots, i + 1 == cHere);
        }
        cDone += cHere;
        std::u16string wideFormat;
        for (char c : format) wideFormat += char16_t(static_cast<unsigned char>(c));
        CompareFormat(report, wideFormat, slots);
    }
}

void CheckFormatTables(Report &report) {
    MuFormatTables::AllTables([&](const char16_t *pszFormat, const char16_t *, auto... args) {
        CompareFormat(report, pszFormat, {MuFormatTables::Slot(args)...});
    });
}

}  // namespace MuDifferential
