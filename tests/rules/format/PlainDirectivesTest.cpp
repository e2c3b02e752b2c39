// The plain directives (a type right behind the '%') are written by
// shortcuts of their own; the general engine (FormatGeneral) is what they
// must give, unit for unit: the measure, the text, and every unit of a
// buffer that is too small. Formats mix them with literal text, "%%" and
// directives that only the general engine writes, so that both take turns
// with one argument list; the values lean on the edges (signs, powers of
// ten, halves at the sixth place, the largest %f that the shortcut takes,
// NaNs and infinities, null and long text).
#include <gtest/gtest.h>
#include <string.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "format/FormatEngine.h"

namespace {

using MuFormat::Unit;

Unit Point() { return u'.'; }
Unit Comma() { return u','; }
bool ByteUnits() { return true; }
const MuFormat::Locale kPointLocale = {Point, ByteUnits};
const MuFormat::Locale kCommaLocale = {Comma, ByteUnits};

uint64_t BitsOf(double d) {
    uint64_t ull;
    memcpy(&ull, &d, sizeof(ull));
    return ull;
}

// Builds random formats and the slots of their arguments. The texts that
// %s points to live until the next case is built.
class Cases {
public:
    explicit Cases(uint32_t uSeed) : m_random(uSeed) {}

    void Next(std::u16string &format, std::vector<uint64_t> &slots) {
        format.clear();
        slots.clear();
        m_texts.clear();
        m_texts.reserve(16);  // the slots point into them: no reallocation
        const int cPieces = 1 + Below(6);
        for (int i = 0; i < cPieces; ++i) AddPiece(format, slots);
    }

private:
    int Below(int n) { return static_cast<int>(m_random() % static_cast<uint32_t>(n)); }

    void AddPiece(std::u16string &format, std::vector<uint64_t> &slots) {
        static const char16_t kPlain[] = u"diuxXcsf";
        // Directives that the general engine writes, reading the same kinds
        // of argument: they must leave the list where the shortcuts expect it.
        static const char16_t *const kGeneral[] = {u"%5d",  u"%-x", u"%.3u", u"%ls", u"%-8s",
                                                   u"%.2f", u"%e",  u"%g",   u"%5c", u"%lld"};
        switch (Below(8)) {
            case 0:
                format += Literal();
                return;
            case 1:
                format += u"%%";
                return;
            case 2: {
                const std::u16string general = kGeneral[Below(10)];
                format += general;
                const char16_t wType = general.back();
                if (general == u"%lld")
                    slots.push_back(m_random());
                else
                    slots.push_back(ValueFor(wType));
                return;
            }
            default: {
                const char16_t wType = kPlain[Below(8)];
                format += u'%';
                format += wType;
                slots.push_back(ValueFor(wType));
                return;
            }
        }
    }

    std::u16string Literal() {
        std::u16string text;
        const int cUnits = 1 + Below(5);
        for (int i = 0; i < cUnits; ++i) {
            char16_t w = static_cast<char16_t>(Below(3) ? u'a' + Below(26) : 1 + Below(0xFFFF));
            if (w == u'%') w = u'#';
            text += w;
        }
        return text;
    }

    uint64_t ValueFor(char16_t wType) {
        switch (wType) {
            case u'f':
            case u'e':
            case u'g':
                return BitsOf(Double());
            case u's':
                return Text();
            case u'c':
                // The whole slot: only its low 16 bits are the character.
                return Below(4) ? uint64_t(Below(128)) : m_random();
            default:
                return Integer();
        }
    }

    // 32-bit values as the slot holds them; the upper half is noise that
    // %d must ignore.
    uint64_t Integer() {
        static const uint32_t kEdges[] = {
            0,        1,         9,         10,         99,         100,        9999,       10000,
            99999999, 100000000, 999999999, 1000000000, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 0xFFFFFFF6};
        uint32_t u;
        switch (Below(4)) {
            case 0:
                u = kEdges[Below(16)];
                break;
            case 1:
                u = static_cast<uint32_t>(m_random()) >> Below(32);
                break;
            case 2:
                u = 0u - (static_cast<uint32_t>(m_random()) >> Below(32));
                break;
            default:
                u = static_cast<uint32_t>(m_random());
                break;
        }
        return (uint64_t(m_random()) << 32) | u;
    }

    double Double() {
        double d;
        switch (Below(9)) {
            case 0: {
                // Bits of any kind: NaNs, infinities, subnormals, the huge.
                uint64_t ullBits = m_random();
                if (Below(2)) ullBits |= uint64_t(0x7FF) << 52;
                memcpy(&d, &ullBits, sizeof(d));
                return d;
            }
            case 1:
                // Exact halves at the sixth place and around: k / 2^n.
                d = std::ldexp(double(m_random() % 100000000), -Below(30));
                break;
            case 2:
                // Around 2^63 / 10^6, where the shortcut hands over.
                d = std::ldexp(1.0, 43) * (0.9 + double(m_random() % 2000) / 10000.0);
                break;
            case 3:
                // Small: rounding to zero, subnormals, the last place.
                d = std::ldexp(double(1 + m_random() % 1000), -Below(1080));
                break;
            case 4:
                d = double(int64_t(m_random() % 2000000) - 1000000) / double(1 + m_random() % 1000);
                break;
            case 5:
                // Nines that carry into a new digit: 9.9999995 and the like.
                d = std::pow(10.0, Below(12)) - std::ldexp(1.0, -Below(30));
                break;
            case 6:
                d = Below(2) ? 0.0 : -0.0;
                break;
            default:
                d = std::ldexp(double(m_random() >> 11), Below(80) - 60);
                break;
        }
        return Below(3) ? d : -d;
    }

    uint64_t Text() {
        if (!Below(8)) return 0;  // null: "(null)"
        std::u16string text;
        const int cUnits = Below(6) ? Below(12) : Below(600);
        for (int i = 0; i < cUnits; ++i) text += static_cast<char16_t>(1 + Below(0xFFFF));
        m_texts.push_back(text);
        return reinterpret_cast<uintptr_t>(m_texts.back().c_str());
    }

    std::mt19937_64 m_random;
    std::vector<std::u16string> m_texts;
};

struct Outcome {
    long long llMeasure;
    std::u16string strBuffer;  // every unit of it, past the terminator too
};

typedef long long (*Engine)(Unit *, size_t, const Unit *, MuFormat::Arguments &, const MuFormat::Locale &);

Outcome Format(Engine engine, const std::u16string &format, const std::vector<uint64_t> &slots,
               size_t cCapacity, const MuFormat::Locale &locale) {
    Outcome run;
    run.strBuffer.assign(cCapacity + 4, u'\xBEEF');
    MuFormat::Arguments args(slots.data(), slots.size());
    run.llMeasure = engine(reinterpret_cast<Unit *>(&run.strBuffer[0]), cCapacity,
                           reinterpret_cast<const Unit *>(format.c_str()), args, locale);
    return run;
}

std::string Show(const std::u16string &text) {
    std::string out;
    for (char16_t w : text) {
        if (w >= 32 && w < 127) {
            out += static_cast<char>(w);
        } else {
            char sz[12];
            snprintf(sz, sizeof(sz), "\\u%04X", unsigned(w));
            out += sz;
        }
    }
    return out;
}

TEST(PlainDirectives, WriteWhatTheGeneralEngineWrites) {
    Cases cases(20240611);
    std::mt19937 random(7);
    std::u16string format;
    std::vector<uint64_t> slots;
    for (int i = 0; i < 40000; ++i) {
        cases.Next(format, slots);
        const MuFormat::Locale &locale = i % 5 ? kPointLocale : kCommaLocale;
        // The whole output fits, or is cut anywhere (0: nothing at all).
        const Outcome whole = Format(MuFormat::FormatGeneral, format, slots, 2048, locale);
        size_t cCapacity = 2048;
        if (i % 3 && whole.llMeasure >= 0) cCapacity = random() % (size_t(whole.llMeasure) + 2);
        const Outcome expected = Format(MuFormat::FormatGeneral, format, slots, cCapacity, locale);
        const Outcome actual = Format(MuFormat::Format, format, slots, cCapacity, locale);
        if (actual.llMeasure != expected.llMeasure || actual.strBuffer != expected.strBuffer) {
            ADD_FAILURE() << "format " << Show(format) << " into " << cCapacity << " units: measure "
                          << actual.llMeasure << " (expected " << expected.llMeasure << "), text "
                          << Show(actual.strBuffer) << "\n  expected " << Show(expected.strBuffer);
            return;
        }
    }
}

}  // namespace
