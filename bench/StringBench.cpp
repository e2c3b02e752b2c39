// Costs of the core scans and appends. Each workload is a single pass that
// allocates nothing (appends aside), so time should grow linearly with n.
#include <CMuString.h>
#include <CMuStringLessNoCase.h>
#include <benchmark/benchmark.h>

#include <string>

namespace {

const unsigned short *W(const std::u16string &s) { return reinterpret_cast<const unsigned short *>(s.c_str()); }

std::u16string Filler(size_t n) {
    std::u16string s;
    for (size_t i = 0; i < n; ++i) s += char16_t(u'a' + i % 23);
    return s;
}

void BM_FindCharAbsent(benchmark::State &state) {
    const CMuString str(W(Filler(size_t(state.range(0)))));
    DWORD dwIndex;
    for (auto _ : state) benchmark::DoNotOptimize(str.Find(u'#', &dwIndex, 0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_FindOneOfAbsent(benchmark::State &state) {
    const CMuString str(W(Filler(size_t(state.range(0)))));
    const std::u16string set = u"#$%\u4e2d\u6587!?@&*()[]{}<>|~^";
    DWORD dwIndex;
    for (auto _ : state) benchmark::DoNotOptimize(str.FindOneOf(W(set), &dwIndex, 0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ReverseFindAbsent(benchmark::State &state) {
    const CMuString str(W(Filler(size_t(state.range(0)))));
    DWORD dwIndex;
    for (auto _ : state) benchmark::DoNotOptimize(str.ReverseFind(u'#', &dwIndex));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_CountChar(benchmark::State &state) {
    const CMuString str(W(Filler(size_t(state.range(0)))));
    for (auto _ : state) benchmark::DoNotOptimize(str.GetNbOccurrences(u'a'));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The adversarial case for a naive substring search: n*m comparisons there,
// n + m here.
void BM_FindTextAdversarial(benchmark::State &state) {
    const CMuString str(W(std::u16string(size_t(state.range(0)), u'a')));
    const std::u16string needle = std::u16string(999, u'a') + u"b";
    DWORD dwIndex;
    for (auto _ : state) benchmark::DoNotOptimize(str.Find(W(needle), &dwIndex, 0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_CountText(benchmark::State &state) {
    const CMuString str(W(Filler(size_t(state.range(0)))));
    for (auto _ : state) benchmark::DoNotOptimize(str.GetNbOccurrences(W(u"abc")));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_Compare(benchmark::State &state) {
    const std::u16string text = Filler(size_t(state.range(0)));
    const CMuString str(W(text));
    for (auto _ : state) benchmark::DoNotOptimize(str.Compare(W(text)));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_CompareNoCase(benchmark::State &state) {
    std::u16string upper = Filler(size_t(state.range(0)));
    const CMuString str(W(upper));
    for (char16_t &c : upper) c = char16_t(c - 32);
    for (auto _ : state) benchmark::DoNotOptimize(str.CompareNoCase(W(upper)));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_AppendChar(benchmark::State &state) {
    for (auto _ : state) {
        CMuString str;
        for (int64_t i = 0; i < state.range(0); ++i) str += static_cast<unsigned short>(u'x');
        benchmark::DoNotOptimize(str.GetLength());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Narrow text in the process's ANSI code page (on Linux, choose it with
// MUSTRING_ACP=1252, 65001 or 932): a page of longer characters measures
// before it converts.
void BM_ConstructNarrow(benchmark::State &state) {
    std::string text;
    for (int64_t i = 0; i < state.range(0); ++i) text += char('a' + i % 23);
    for (auto _ : state) {
        CMuString str(text.c_str());
        benchmark::DoNotOptimize(str.GetLength());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ToNarrow(benchmark::State &state) {
    CMuString str(W(Filler(size_t(state.range(0)))));
    for (auto _ : state) benchmark::DoNotOptimize(static_cast<const char *>(str));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

#define MU_SIZES ->Arg(16)->Arg(1024)->Arg(1 << 20)

BENCHMARK(BM_FindCharAbsent) MU_SIZES;
BENCHMARK(BM_FindOneOfAbsent) MU_SIZES;
BENCHMARK(BM_ReverseFindAbsent) MU_SIZES;
BENCHMARK(BM_CountChar) MU_SIZES;
BENCHMARK(BM_FindTextAdversarial)->Arg(1 << 20);
BENCHMARK(BM_CountText) MU_SIZES;
BENCHMARK(BM_Compare) MU_SIZES;
BENCHMARK(BM_CompareNoCase) MU_SIZES;
BENCHMARK(BM_AppendChar) MU_SIZES;
BENCHMARK(BM_ConstructNarrow) MU_SIZES;
BENCHMARK(BM_ToNarrow) MU_SIZES;

}  // namespace
