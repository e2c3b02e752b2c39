// mustring-transcript: a seeded sequence of operations over every exported
// member of the library's classes, printed one line a step (Steps.h), so
// that builds of the library for different systems and ABIs can be shown
// to be one library: each must reproduce the same transcript.
//
//   mustring-transcript [--seed N] [--count N] [--out FILE]
//   mustring-transcript --compare FILE [--portable] [--out FILE]
//
// The first form prints the transcript (to FILE, or standard output). The
// second runs the seed and count that FILE's first line names and compares
// line by line; --portable leaves out the system steps (marked `*`), whose
// answers only Windows builds share. Exit status 0: the same; 1: lines
// differ (the first few are printed); 2: a usage, file or set-up error.
//
// It uses the C library and the public headers only, and no C++ standard
// library of its own, so that the same source builds against each ABI's
// DLL. Narrow text must convert in code page 1252: on Linux MUSTRING_ACP or
// a locale of that page (LANG=C), under wine a locale of that page.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "Steps.h"

namespace {

const char kHeader[] = "MuString transcript 1";
// An object longer than this is assigned a short text first, so that
// appends of a string to itself stay within bounds.
const DWORD kLongest = 1500;

struct Options {
    unsigned long long ullSeed = 1;
    unsigned long long ullCount = 3000;
    const char *pszOut = nullptr;
    const char *pszCompare = nullptr;
    bool bPortable = false;
};

// Where the lines go: a file or standard output, and the golden
// transcript they are compared with.
class Sink {
public:
    ~Sink() {
        if (m_pOut && m_pOut != stdout) fclose(m_pOut);
        if (m_pGolden) fclose(m_pGolden);
    }
    bool Open(Options &options);
    void Emit(const char *pszLine);
    int Finish();

private:
    // The next golden line that the comparison reads, or null at its end.
    const char *NextGolden();
    void Report(const char *pszExpected, const char *pszGot);

    FILE *m_pOut = nullptr;
    FILE *m_pGolden = nullptr;
    bool m_bPortable = false;
    unsigned long long m_cCompared = 0;
    unsigned long long m_cDifferences = 0;
    static const size_t kMaxLine = 1 << 18;
    char *m_szGolden = s_szGolden;
    static char s_szGolden[kMaxLine];
};

char Sink::s_szGolden[Sink::kMaxLine];

bool ReadLine(FILE *pFile, char *pszLine, size_t cbLine) {
    if (!fgets(pszLine, static_cast<int>(cbLine), pFile)) return false;
    size_t cChars = strlen(pszLine);
    while (cChars && (pszLine[cChars - 1] == '\n' || pszLine[cChars - 1] == '\r')) pszLine[--cChars] = 0;
    return true;
}

bool Sink::Open(Options &options) {
    m_bPortable = options.bPortable;
    if (options.pszCompare) {
        m_pGolden = fopen(options.pszCompare, "rb");
        if (!m_pGolden || !ReadLine(m_pGolden, m_szGolden, kMaxLine)) {
            fprintf(stderr, "mustring-transcript: cannot read %s\n", options.pszCompare);
            return false;
        }
        // "MuString transcript 1 seed N count N"
        const size_t cHeader = strlen(kHeader);
        const char *pszSeed = strstr(m_szGolden, " seed ");
        const char *pszCount = strstr(m_szGolden, " count ");
        if (strncmp(m_szGolden, kHeader, cHeader) != 0 || m_szGolden[cHeader] != ' ' || !pszSeed ||
            !pszCount) {
            fprintf(stderr, "mustring-transcript: %s is not a transcript of this version (%s)\n",
                    options.pszCompare, kHeader);
            return false;
        }
        options.ullSeed = strtoull(pszSeed + 6, nullptr, 10);
        options.ullCount = strtoull(pszCount + 7, nullptr, 10);
        // The header is compared as a line of its own.
        rewind(m_pGolden);
    }
    if (options.pszOut) {
        // Binary: the same bytes from every C runtime.
        m_pOut = fopen(options.pszOut, "wb");
        if (!m_pOut) {
            fprintf(stderr, "mustring-transcript: cannot write %s\n", options.pszOut);
            return false;
        }
    } else if (!options.pszCompare) {
        m_pOut = stdout;
    }
    return true;
}

const char *Sink::NextGolden() {
    while (ReadLine(m_pGolden, m_szGolden, kMaxLine))
        if (!(m_bPortable && m_szGolden[0] == '*')) return m_szGolden;
    return nullptr;
}

void Sink::Report(const char *pszExpected, const char *pszGot) {
    if (++m_cDifferences > 10) return;
    fprintf(stderr, "expected: %s\n     got: %s\n\n", pszExpected ? pszExpected : "(end of the transcript)",
            pszGot ? pszGot : "(end of the transcript)");
}

void Sink::Emit(const char *pszLine) {
    if (m_pOut) {
        fputs(pszLine, m_pOut);
        fputc('\n', m_pOut);
        // Every line is out before the next step runs, however it ends.
        fflush(m_pOut);
    }
    if (!m_pGolden || (m_bPortable && pszLine[0] == '*')) return;
    ++m_cCompared;
    const char *pszGolden = NextGolden();
    if (!pszGolden || strcmp(pszGolden, pszLine) != 0) Report(pszGolden, pszLine);
}

int Sink::Finish() {
    if (!m_pGolden) return 0;
    if (const char *pszGolden = NextGolden()) Report(pszGolden, nullptr);
    fprintf(stderr, "mustring-transcript: %llu lines compared%s, %llu differ\n", m_cCompared,
            m_bPortable ? " (system steps left out)" : "", m_cDifferences);
    return m_cDifferences ? 1 : 0;
}

bool ParseOptions(int argc, char **argv, Options &options) {
    for (int i = 1; i < argc; ++i) {
        const char *pszArgument = argv[i];
        const char *pszValue = i + 1 < argc ? argv[i + 1] : nullptr;
        if (strcmp(pszArgument, "--portable") == 0) {
            options.bPortable = true;
            continue;
        }
        if (!pszValue) return false;
        ++i;
        if (strcmp(pszArgument, "--seed") == 0)
            options.ullSeed = strtoull(pszValue, nullptr, 10);
        else if (strcmp(pszArgument, "--count") == 0)
            options.ullCount = strtoull(pszValue, nullptr, 10);
        else if (strcmp(pszArgument, "--out") == 0)
            options.pszOut = pszValue;
        else if (strcmp(pszArgument, "--compare") == 0)
            options.pszCompare = pszValue;
        else
            return false;
    }
    return true;
}

// The narrow steps print bytes of code page 1252.
bool AnsiCodePageIs1252() {
    CMuString probe(W(u"\u00E9\u20AC"));
    const char *pszNarrow = probe;
    return strcmp(pszNarrow, "\xE9\x80") == 0;
}

struct Table {
    const StepKind *pKinds;
    unsigned cKinds;
};

// Outside the stack, which would take a probe of the compiler's runtime
// for a frame this large; it needs no destruction.
Line g_line;

}  // namespace

int main(int argc, char **argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        fprintf(stderr,
                "usage: mustring-transcript [--seed N] [--count N] [--out FILE]\n"
                "       mustring-transcript --compare FILE [--portable] [--out FILE]\n");
        return 2;
    }
    if (!AnsiCodePageIs1252()) {
        fprintf(stderr,
                "mustring-transcript: the ANSI code page is not 1252 (run with MUSTRING_ACP=1252 on Linux, "
                "LANG=C under wine)\n");
        return 2;
    }
    // The objects and the files are released when main returns, without
    // registering anything with the runtime's exit.
    Pool pool;
    Sink sink;
    if (!sink.Open(options)) return 2;

    Table aTables[4];
    aTables[0].pKinds = StringSteps(&aTables[0].cKinds);
    aTables[1].pKinds = FormatSteps(&aTables[1].cKinds);
    aTables[2].pKinds = PathSteps(&aTables[2].cKinds);
    aTables[3].pKinds = SystemSteps(&aTables[3].cKinds);
    unsigned uTotal = 0;
    for (const Table &table : aTables)
        for (unsigned i = 0; i < table.cKinds; ++i) uTotal += table.pKinds[i].uWeight;

    g_line.Clear();
    g_line.Put(kHeader).Put(" seed ").Unsigned(options.ullSeed).Put(" count ").Unsigned(options.ullCount);
    sink.Emit(g_line.Chars());

    Random rng(options.ullSeed);
    Context ctx(rng, g_line, pool);
    for (unsigned long long ullStep = 1; ullStep <= options.ullCount; ++ullStep) {
        ctx.uStep = static_cast<unsigned>(ullStep);
        ctx.bSystem = false;
        int iLong = -1;
        for (int iSlot = 0; iSlot < Pool::kSlots && iLong < 0; ++iSlot)
            if (pool.String(iSlot).GetLength() > kLongest) iLong = iSlot;
        if (iLong >= 0) {
            CMuString &target = pool.String(iLong);
            ctx.Begin(iLong, "operator=");
            g_line.Put("\"short\"");
            ctx.Arm();
            target = W(u"short");
            ctx.Done();
            ctx.End(target);
        } else {
            uint32_t uPick = rng.Below(uTotal);
            const StepKind *pKind = nullptr;
            for (const Table &table : aTables)
                for (unsigned i = 0; i < table.cKinds && !pKind; ++i) {
                    if (uPick < table.pKinds[i].uWeight)
                        pKind = &table.pKinds[i];
                    else
                        uPick -= table.pKinds[i].uWeight;
                }
            pKind->pfnStep(ctx);
        }
        sink.Emit(g_line.Chars());
    }
    return sink.Finish();
}
