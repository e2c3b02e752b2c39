// Costs of the path operations that scan a whole path: wildcard matching
// (linear in the name even with many stars), canonicalising, the predicates
// and the extension edits.
#include <CMuPathString.h>
#include <benchmark/benchmark.h>

#include <string>

namespace {

const unsigned short *W(const std::u16string &s) {
    return reinterpret_cast<const unsigned short *>(s.c_str());
}

// A name of n units that a pattern of many stars almost matches.
void BM_MatchSpecManyStars(benchmark::State &state) {
    const CMuPathString name(W(std::u16string(size_t(state.range(0)), u'a')));
    const std::u16string pattern = u"*a*a*a*a*a*a*a*a*b;*.txt; *.doc";
    for (auto _ : state) benchmark::DoNotOptimize(name.MatchSpec(W(pattern)));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_Canonicalize(benchmark::State &state) {
    std::u16string text = u"C:";
    while (text.size() + 8 < size_t(state.range(0))) text += u"\\dir\\.\\..";
    const CMuPathString source(W(text));
    for (auto _ : state) {
        CMuPathString path(source);
        benchmark::DoNotOptimize(path.Canonicalize());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_IsRoot(benchmark::State &state) {
    const CMuPathString path(W(u"\\\\?\\UNC\\server\\share"));
    for (auto _ : state) benchmark::DoNotOptimize(path.IsRoot());
}

void BM_RenameExtension(benchmark::State &state) {
    const CMuPathString source(W(u"C:\\some\\directory\\report.txt"));
    for (auto _ : state) {
        CMuPathString path(source);
        benchmark::DoNotOptimize(path.RenameExtension(W(u"backup")));
    }
}

}  // namespace

BENCHMARK(BM_MatchSpecManyStars)->Range(64, 1 << 14);
BENCHMARK(BM_Canonicalize)->Arg(64)->Arg(256);
BENCHMARK(BM_IsRoot);
BENCHMARK(BM_RenameExtension);
