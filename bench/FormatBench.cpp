// Formatting one int or one double into 16-bit text: CMuString::Format
// against swprintf into a wchar_t buffer, std::to_chars followed by
// widening into a char16_t buffer, and (when Qt is there) QString::asprintf,
// over the same values. Each reports values per second; the ratio of those
// is the comparison (CMuString must be at least as fast as the best).
// Long output (wide fields, long text) reports units per second, next to
// filling or copying as many units.
#include <CMuString.h>
#include <benchmark/benchmark.h>
#include <string.h>
#include <wchar.h>

#include <charconv>
#include <memory>
#include <random>
#include <string>
#include <vector>

#ifdef MUSTRING_BENCH_QT
#include <QString>
#endif

namespace {

// Samples are reused in a cycle: the loops index with i++ % kValues, so after sample 1023 they
// start again at 0.
const size_t kValues = 1024;

// The vector is built on the first call and kept, and callers fetch it before their timed loop, so
// the generation is not measured. The fixed seed gives the integer benchmarks the same sequence to
// format.
const std::vector<int> &Integers() {
    static const std::vector<int> s_values = [] {
        std::mt19937 random(7);
        std::vector<int> values;
        for (size_t i = 0; i < kValues; ++i) {
            // Spreads the lengths of the numbers. nDigits is 0 to 9 and the loop divides 9 -
            // nDigits times: 123456789 with nDigits 3 is divided six times and leaves 123, and
            // with nDigits 0 only 0 is left. Without it about nine in ten values would have nine
            // digits.
            const int nDigits = int(random() % 10);
            int nValue = int(random() % 1000000000);
            for (int d = 9; d > nDigits; --d) nValue /= 10;
            // About one value in four is negated, to bring in the sign. The magnitude stays below
            // 1000000000, which fits in an int, so the negation cannot overflow.
            values.push_back(random() % 4 == 0 ? -nValue : nValue);
        }
        return values;
    }();
    return s_values;
}

// Each value is an integer from -1000000 to 999999 divided by an integer from 1 to 1000, so whole
// numbers and long fractions both occur. The cast to int comes before the subtraction because the
// generator returns an unsigned number, which would wrap instead of going below zero.
const std::vector<double> &Doubles() {
    static const std::vector<double> s_values = [] {
        std::mt19937 random(11);
        std::vector<double> values;
        for (size_t i = 0; i < kValues; ++i)
            values.push_back(double(int(random() % 2000000) - 1000000) / double(1 + random() % 1000));
        return values;
    }();
    return s_values;
}

template <typename T>
void Finish(benchmark::State &state) {
    state.SetItemsProcessed(int64_t(state.iterations()));
}

// --- int, "%d" ---

void BM_Int_CMuStringFormat(benchmark::State &state) {
    const std::vector<int> &values = Integers();
    // The string stays alive across iterations, as do the stack buffers of the benchmarks below,
    // so the loop is not charged for constructing and destroying one per value.
    CMuString str;
    size_t i = 0;
    for (auto _ : state) {
        str.Format(reinterpret_cast<const unsigned short *>(u"%d"), values[i++ % kValues]);
        benchmark::DoNotOptimize(static_cast<const unsigned short *>(str));
    }
    Finish<int>(state);
}

void BM_Int_swprintf(benchmark::State &state) {
    const std::vector<int> &values = Integers();
    wchar_t szBuffer[64];
    size_t i = 0;
    for (auto _ : state) {
        swprintf(szBuffer, 64, L"%d", values[i++ % kValues]);
        benchmark::DoNotOptimize(szBuffer);
    }
    Finish<int>(state);
}

void BM_Int_ToCharsWiden(benchmark::State &state) {
    const std::vector<int> &values = Integers();
    char szNarrow[64];
    char16_t szWide[64];
    size_t i = 0;
    for (auto _ : state) {
        // to_chars writes no terminator and reports the end of the text in ptr, from which the
        // length follows. An int needs at most eleven characters, so the error code of the result
        // is not looked at.
        const std::to_chars_result result = std::to_chars(szNarrow, szNarrow + 63, values[i++ % kValues]);
        const size_t cChars = size_t(result.ptr - szNarrow);
        for (size_t c = 0; c < cChars; ++c) szWide[c] = char16_t(static_cast<unsigned char>(szNarrow[c]));
        szWide[cChars] = 0;
        benchmark::DoNotOptimize(szWide);
    }
    Finish<int>(state);
}

// --- double, "%f" (six places) and "%g" (six significant digits) ---

template <bool bGeneral>
void BM_Double_CMuStringFormat(benchmark::State &state) {
    const std::vector<double> &values = Doubles();
    // bGeneral is a template argument, so the choice of format is settled at compile time and
    // costs nothing per value. For 0.5 the two formats give 0.500000 and 0.5.
    const unsigned short *pszFormat = reinterpret_cast<const unsigned short *>(bGeneral ? u"%g" : u"%f");
    CMuString str;
    size_t i = 0;
    for (auto _ : state) {
        str.Format(pszFormat, values[i++ % kValues]);
        benchmark::DoNotOptimize(static_cast<const unsigned short *>(str));
    }
    Finish<double>(state);
}

template <bool bGeneral>
void BM_Double_swprintf(benchmark::State &state) {
    const std::vector<double> &values = Doubles();
    // Large enough for %f of the largest double: a sign, 309 digits, the point and six places make
    // 317 characters, and the terminator one more. The samples themselves stay within 15, as in
    // -1000000.000000.
    wchar_t szBuffer[400];
    size_t i = 0;
    for (auto _ : state) {
        swprintf(szBuffer, 400, bGeneral ? L"%g" : L"%f", values[i++ % kValues]);
        benchmark::DoNotOptimize(szBuffer);
    }
    Finish<double>(state);
}

template <bool bGeneral>
void BM_Double_ToCharsWiden(benchmark::State &state) {
    const std::vector<double> &values = Doubles();
    char szNarrow[400];
    char16_t szWide[400];
    size_t i = 0;
    for (auto _ : state) {
        // With precision 6, the fixed notation is defined to give the text of %f and the general
        // one that of %g, so this does the same work as the other benchmarks. -125000 becomes
        // -125000.000000 in the first and stays -125000 in the second.
        const std::to_chars_result result =
            std::to_chars(szNarrow, szNarrow + 399, values[i++ % kValues],
                          bGeneral ? std::chars_format::general : std::chars_format::fixed, 6);
        const size_t cChars = size_t(result.ptr - szNarrow);
        for (size_t c = 0; c < cChars; ++c) szWide[c] = char16_t(static_cast<unsigned char>(szNarrow[c]));
        szWide[cChars] = 0;
        benchmark::DoNotOptimize(szWide);
    }
    Finish<double>(state);
}

// --- long output: padding and text, in units per second ---
//
// A width pads at the speed of memory: "%*s" and "%*d" with the width as
// the argument, "%1000000s" with it in the format, and "%s" of a long text,
// into a string that already has the room (a reused string; the first
// call, outside the timing, grows it). The floor is memset or memcpy of
// as many bytes.

void Units(benchmark::State &state, int64_t llUnits) {
    // One iteration yields llUnits units, not one item. The product is formed in 64 bits, because
    // 1000 iterations of 16777216 units already exceed the range of 32 bits.
    state.SetItemsProcessed(int64_t(state.iterations()) * llUnits);
}

void BM_Pad_StarString(benchmark::State &state) {
    // The * in the format takes an int from the argument list, while range() returns a 64-bit
    // number, so the width must be narrowed here before it is passed on as a variadic argument.
    const int nWidth = int(state.range(0));
    CMuString str;
    str.Format(reinterpret_cast<const unsigned short *>(u"%*s"), nWidth,
               reinterpret_cast<const unsigned short *>(u"ab"));
    for (auto _ : state) {
        str.Format(reinterpret_cast<const unsigned short *>(u"%*s"), nWidth,
                   reinterpret_cast<const unsigned short *>(u"ab"));
        benchmark::DoNotOptimize(static_cast<const unsigned short *>(str));
    }
    Units(state, nWidth);
}

void BM_Pad_StarInt(benchmark::State &state) {
    const int nWidth = int(state.range(0));
    CMuString str;
    str.Format(reinterpret_cast<const unsigned short *>(u"%*d"), nWidth, 42);
    for (auto _ : state) {
        str.Format(reinterpret_cast<const unsigned short *>(u"%*d"), nWidth, 42);
        benchmark::DoNotOptimize(static_cast<const unsigned short *>(str));
    }
    Units(state, nWidth);
}

void BM_Pad_Million(benchmark::State &state) {
    CMuString str;
    // Here the width has to be read out of the format text on each call. The number in the format
    // and the one given to Units must be changed together, or the reported rate is wrong.
    str.Format(reinterpret_cast<const unsigned short *>(u"%1000000s"),
               reinterpret_cast<const unsigned short *>(u"ab"));
    for (auto _ : state) {
        str.Format(reinterpret_cast<const unsigned short *>(u"%1000000s"),
                   reinterpret_cast<const unsigned short *>(u"ab"));
        benchmark::DoNotOptimize(static_cast<const unsigned short *>(str));
    }
    Units(state, 1000000);
}

void BM_Pad_Memset(benchmark::State &state) {
    std::vector<char16_t> units(size_t(state.range(0)) + 1);
    for (auto _ : state) {
        // Sets each byte to 0x20, so the units hold 0x2020 rather than spaces. Only the number of
        // bytes written matters for the comparison.
        memset(units.data(), ' ', size_t(state.range(0)) * sizeof(char16_t));
        benchmark::ClobberMemory();
    }
    Units(state, state.range(0));
}

void BM_Text_Long(benchmark::State &state) {
    const std::u16string text(size_t(state.range(0)), u'w');
    CMuString str;
    str.Format(reinterpret_cast<const unsigned short *>(u"%s"),
               reinterpret_cast<const unsigned short *>(text.c_str()));
    for (auto _ : state) {
        str.Format(reinterpret_cast<const unsigned short *>(u"%s"),
                   reinterpret_cast<const unsigned short *>(text.c_str()));
        benchmark::DoNotOptimize(static_cast<const unsigned short *>(str));
    }
    Units(state, state.range(0));
}

void BM_Text_Memcpy(benchmark::State &state) {
    const std::u16string text(size_t(state.range(0)), u'w');
    std::vector<char16_t> units(text.size() + 1);
    for (auto _ : state) {
        memcpy(units.data(), text.c_str(), units.size() * sizeof(char16_t));
        benchmark::ClobberMemory();
    }
    Units(state, state.range(0));
}

// A fresh string each time: the buffer is new memory, whose first touch
// the system pays for (the cost of a width near 2^31), next to the same
// fill of new memory.
void BM_Pad_Fresh(benchmark::State &state) {
    const int nWidth = int(state.range(0));
    for (auto _ : state) {
        CMuString str;
        str.Format(reinterpret_cast<const unsigned short *>(u"%*d"), nWidth, 42);
        benchmark::DoNotOptimize(static_cast<const unsigned short *>(str));
    }
    Units(state, nWidth);
}

void BM_Pad_FreshMemset(benchmark::State &state) {
    const size_t cUnits = size_t(state.range(0));
    for (auto _ : state) {
        // Plain new leaves the units uninitialised, so memset is the first to write to them.
        // std::make_unique would zero the array first and so pay for the first touch before the
        // fill.
        std::unique_ptr<char16_t[]> units(new char16_t[cUnits + 1]);
        memset(units.get(), ' ', cUnits * sizeof(char16_t));
        benchmark::DoNotOptimize(units.get());
    }
    Units(state, int64_t(cUnits));
}

BENCHMARK(BM_Pad_StarString)->Arg(1 << 10)->Arg(1 << 20)->Arg(1 << 24);
BENCHMARK(BM_Pad_StarInt)->Arg(1 << 20)->Arg(1 << 24);
BENCHMARK(BM_Pad_Million);
BENCHMARK(BM_Pad_Memset)->Arg(1 << 20)->Arg(1 << 24);
BENCHMARK(BM_Text_Long)->Arg(1 << 10)->Arg(1 << 20)->Arg(1 << 24);
BENCHMARK(BM_Text_Memcpy)->Arg(1 << 20)->Arg(1 << 24);
BENCHMARK(BM_Pad_Fresh)->Arg(1 << 25)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pad_FreshMemset)->Arg(1 << 25)->Unit(benchmark::kMillisecond);

#ifdef MUSTRING_BENCH_QT
void BM_Int_QStringAsprintf(benchmark::State &state) {
    const std::vector<int> &values = Integers();
    size_t i = 0;
    // asprintf takes a narrow format and returns a new QString, so each iteration includes making
    // and freeing that string, unlike the reused CMuString above.
    for (auto _ : state) benchmark::DoNotOptimize(QString::asprintf("%d", values[i++ % kValues]));
    Finish<int>(state);
}

template <bool bGeneral>
void BM_Double_QStringAsprintf(benchmark::State &state) {
    const std::vector<double> &values = Doubles();
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(QString::asprintf(bGeneral ? "%g" : "%f", values[i++ % kValues]));
    Finish<double>(state);
}
BENCHMARK(BM_Int_QStringAsprintf);
BENCHMARK_TEMPLATE(BM_Double_QStringAsprintf, false)->Name("BM_DoubleF_QStringAsprintf");
BENCHMARK_TEMPLATE(BM_Double_QStringAsprintf, true)->Name("BM_DoubleG_QStringAsprintf");
#endif

BENCHMARK(BM_Int_CMuStringFormat);
BENCHMARK(BM_Int_swprintf);
BENCHMARK(BM_Int_ToCharsWiden);
// Name() replaces the template's own name, so false shows up as DoubleF and true as DoubleG in the
// report.
BENCHMARK_TEMPLATE(BM_Double_CMuStringFormat, false)->Name("BM_DoubleF_CMuStringFormat");
BENCHMARK_TEMPLATE(BM_Double_swprintf, false)->Name("BM_DoubleF_swprintf");
BENCHMARK_TEMPLATE(BM_Double_ToCharsWiden, false)->Name("BM_DoubleF_ToCharsWiden");
BENCHMARK_TEMPLATE(BM_Double_CMuStringFormat, true)->Name("BM_DoubleG_CMuStringFormat");
BENCHMARK_TEMPLATE(BM_Double_swprintf, true)->Name("BM_DoubleG_swprintf");
BENCHMARK_TEMPLATE(BM_Double_ToCharsWiden, true)->Name("BM_DoubleG_ToCharsWiden");

}  // namespace
