// Costs of the core scans, appends and edits. Each workload is a single pass
// over the text (the edits start from a fresh copy, made outside the timing),
// so time should grow linearly with n.
#include <CMuString.h>
#include <CMuStringLessNoCase.h>
#include <benchmark/benchmark.h>

#include <string>

namespace {

// Each benchmark builds its input from a generator or a repeated unit, runs one CMuString
// operation per pass of the state loop, and then reports the number of units handled, so results
// at different sizes compare as units per second. Results go through DoNotOptimize so that the
// compiler can't drop the work. The text helpers return std::u16string, and W only reinterprets
// its buffer, so a pointer from W lasts no longer than the string behind it. That is why text used
// inside a loop sits in a named string or a literal. The registrations at the end pick the sizes.
const unsigned short *W(const std::u16string &s) {
    return reinterpret_cast<const unsigned short *>(s.c_str());
}

// Cycles through 'a' to 'w' (i % 23 is 0 to 22), so x, y, z, capitals and punctuation never occur.
// The "absent" searches depend on this, and so does the arithmetic in BM_CompareNoCase. An 'a'
// stands at 0, 23, 46 and so on: 45 of them in 1024 units.
std::u16string Filler(size_t n) {
    std::u16string s;
    for (size_t i = 0; i < n; ++i) s += char16_t(u'a' + i % 23);
    return s;
}

// Filler never yields '#', so no search can stop early and each one has to cover the whole text.
void BM_FindCharAbsent(benchmark::State &state) {
    const CMuString str(W(Filler(size_t(state.range(0)))));
    DWORD dwIndex;
    for (auto _ : state) benchmark::DoNotOptimize(str.Find(u'#', &dwIndex, 0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// No unit of the set occurs in the text, so every unit has to be ruled out against the whole set.
// The set mixes ASCII with units above 0xFF, so a lookup that covers only small values is not
// enough.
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
    // The needle is 1000 units long and fails only on its last one. At each start in the text of
    // a's, a naive search would match 999 units before it met the 'b'.
    const CMuString str(W(std::u16string(size_t(state.range(0)), u'a')));
    const std::u16string needle = std::u16string(999, u'a') + u"b";
    DWORD dwIndex;
    for (auto _ : state) benchmark::DoNotOptimize(str.Find(W(needle), &dwIndex, 0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// "abc" begins at every multiple of 23, so matches are regular but sparse: one in 16 units, 45 in
// 1024.
void BM_CountText(benchmark::State &state) {
    const CMuString str(W(Filler(size_t(state.range(0)))));
    for (auto _ : state) benchmark::DoNotOptimize(str.GetNbOccurrences(W(u"abc")));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Both sides hold equal text, so the comparison can't end at an early difference and must reach
// the end.
void BM_Compare(benchmark::State &state) {
    const std::u16string text = Filler(size_t(state.range(0)));
    const CMuString str(W(text));
    for (auto _ : state) benchmark::DoNotOptimize(str.Compare(W(text)));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_CompareNoCase(benchmark::State &state) {
    std::u16string upper = Filler(size_t(state.range(0)));
    // str has to be built before the loop below raises the same buffer to capitals; in the other
    // order both sides would be equal even with case.
    const CMuString str(W(upper));
    // Subtracting 32 turns 'a' (97) into 'A' (65). It holds only because Filler yields nothing but
    // a to w.
    for (char16_t &c : upper) c = char16_t(c - 32);
    for (auto _ : state) benchmark::DoNotOptimize(str.CompareNoCase(W(upper)));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The string starts empty in every iteration, so the time covers all the growth from nothing to n
// units as well as the release at the end.
void BM_AppendChar(benchmark::State &state) {
    for (auto _ : state) {
        CMuString str;
        for (int64_t i = 0; i < state.range(0); ++i) str += static_cast<unsigned short>(u'x');
        benchmark::DoNotOptimize(str.GetLength());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Replacing in a text of one repeated unit, so that occurrences are dense:
// one replacement at a time would move the rest of the text once for each.
void BM_ReplaceEverywhere(benchmark::State &state, const char16_t *pszOld, const char16_t *pszNew) {
    const std::u16string text(size_t(state.range(0)), u'a');
    for (auto _ : state) {
        state.PauseTiming();
        // Replace changes the text, so each iteration needs a new one: after "a" has become "bcd",
        // a second pass would find nothing to replace. The string is destroyed at the end of the
        // loop body, after timing has resumed, so its release is counted.
        CMuString str(W(text));
        state.ResumeTiming();
        benchmark::DoNotOptimize(str.Replace(W(pszOld), W(pszNew)));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Both replacements keep the length, so one string serves all iterations. The first iteration
// turns the original b's into a's too; from then on each call meets two matches in every 23 units.
// Two passes per iteration explain the factor 2 in the item count.
void BM_ReplaceCharacter(benchmark::State &state) {
    CMuString str(W(Filler(size_t(state.range(0)))));
    for (auto _ : state) {
        benchmark::DoNotOptimize(str.Replace(u'a', u'b'));
        benchmark::DoNotOptimize(str.Replace(u'b', u'a'));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}

// Trims walk over the run they remove and move the rest once.
void BM_TrimWhiteSpace(benchmark::State &state) {
    // Half the size goes to each side of a single 'x', which stops both trims. A size of 16 gives
    // 8 + 1 + 8 = 17 units. The left run is plain spaces and the right one U+3000, so the two ends
    // test different characters.
    const size_t cRun = size_t(state.range(0)) / 2;
    const std::u16string text = std::u16string(cRun, u' ') + u"x" + std::u16string(cRun, u'\u3000');
    for (auto _ : state) {
        state.PauseTiming();
        CMuString str(W(text));
        state.ResumeTiming();
        str.TrimLeft();
        str.TrimRight();
        benchmark::DoNotOptimize(str.GetLength());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_TrimSet(benchmark::State &state) {
    const size_t cRun = size_t(state.range(0)) / 2;
    // The left run is commas and the right run U+4E2D, both members of the set passed below, so
    // one trim meets an ASCII member and the other a member far outside ASCII.
    const std::u16string text = std::u16string(cRun, u',') + u"x" + std::u16string(cRun, u'\u4e2d');
    for (auto _ : state) {
        state.PauseTiming();
        CMuString str(W(text));
        state.ResumeTiming();
        str.TrimLeft(W(u" ,;\u4e2d"));
        str.TrimRight(W(u" ,;\u4e2d"));
        benchmark::DoNotOptimize(str.GetLength());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// MakeLower undoes MakeUpper for the letters a to w, so every iteration starts from the same text
// and no fresh copy is needed.
void BM_MakeUpperLower(benchmark::State &state) {
    CMuString str(W(Filler(size_t(state.range(0)))));
    for (auto _ : state) {
        str.MakeUpper();
        str.MakeLower();
        benchmark::DoNotOptimize(str.GetLength());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}

// Both pieces are 6 units long, so the loop can overshoot n by up to 5 and resize cuts the text to
// exactly n. For n = 16 the result is "word, token toke".
std::u16string Words(size_t n) {
    std::u16string s;
    for (size_t i = 0; s.size() < n; ++i) s += (i % 3 == 0) ? u"word, " : u"token ";
    s.resize(n);
    return s;
}

// A whole walk over the text: every token is cut into the same token object.
void BM_GetTokenWalk(benchmark::State &state) {
    CMuString str(W(Words(size_t(state.range(0)))));
    CMuString strToken;
    for (auto _ : state) {
        // GetToken moves this position forward, so it has to restart at 0 in each iteration;
        // otherwise only the first would walk the text.
        DWORD dwPosition = 0;
        while (str.GetToken(W(u" ,;"), strToken, &dwPosition)) benchmark::DoNotOptimize(strToken.GetLength());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The number form counts from the beginning: the last token costs the text.
void BM_GetTokenNumberLast(benchmark::State &state) {
    CMuString str(W(Words(size_t(state.range(0)))));
    CMuString strToken;
    DWORD dwLast = 0;
    // Counts the tokens with the position form, outside the timed loop. The count then serves as
    // the number of the last token, which relies on both forms splitting alike and on numbers
    // starting at 1. If that fails, SkipWithError marks the run as failed rather than reporting a
    // time.
    for (DWORD dwPosition = 0; str.GetToken(W(u" ,;"), strToken, &dwPosition);) ++dwLast;
    for (auto _ : state)
        if (!str.GetToken(W(u" ,;"), strToken, dwLast)) state.SkipWithError("no last token");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_Mid(benchmark::State &state) {
    const CMuString str(W(Filler(size_t(state.range(0)))));
    // Starting at 1 leaves out only the first unit, so the result is nearly as long as the source
    // but never the whole of it.
    for (auto _ : state) benchmark::DoNotOptimize(str.Mid(1).GetLength());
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
    // The narrow text belongs to str, and a new conversion releases the previous one, so each
    // iteration pays for both.
    for (auto _ : state) benchmark::DoNotOptimize(static_cast<const char *>(str));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Begins with "->" because it continues the pointer that BENCHMARK yields; further calls such as
// ->Unit can follow it.
#define MU_SIZES ->Arg(16)->Arg(1024)->Arg(1 << 20)

BENCHMARK(BM_FindCharAbsent) MU_SIZES;
BENCHMARK(BM_FindOneOfAbsent) MU_SIZES;
BENCHMARK(BM_ReverseFindAbsent) MU_SIZES;
BENCHMARK(BM_CountChar) MU_SIZES;
// Only the large size is used: the needle has 1000 units, so it can't fit in 16 and has just 25
// possible starts in 1024.
BENCHMARK(BM_FindTextAdversarial)->Arg(1 << 20);
BENCHMARK(BM_CountText) MU_SIZES;
BENCHMARK(BM_Compare) MU_SIZES;
BENCHMARK(BM_CompareNoCase) MU_SIZES;
BENCHMARK(BM_AppendChar) MU_SIZES;
// The two captures cover a text that grows, one unit to three, and one that shrinks, two units to
// one.
BENCHMARK_CAPTURE(BM_ReplaceEverywhere, a_by_bcd, u"a", u"bcd") MU_SIZES->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReplaceEverywhere, aa_by_b, u"aa", u"b") MU_SIZES->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplaceCharacter) MU_SIZES;
BENCHMARK(BM_TrimWhiteSpace) MU_SIZES;
BENCHMARK(BM_TrimSet) MU_SIZES;
BENCHMARK(BM_MakeUpperLower) MU_SIZES;
BENCHMARK(BM_GetTokenWalk) MU_SIZES;
BENCHMARK(BM_GetTokenNumberLast) MU_SIZES;
BENCHMARK(BM_Mid) MU_SIZES;

BENCHMARK(BM_ConstructNarrow) MU_SIZES;
BENCHMARK(BM_ToNarrow) MU_SIZES;

}  // namespace
