// mustring-rules-check: feeds the same generated inputs to the portable
// rules and to the real Windows services, in one process (the Windows
// build, under wine in CI), and compares every answer.
//
//   mustring-rules-check LIST [--seed N] [--paths N] [--bytes N] [--directives N] [--show N] [--skip
//   OPERATION]... [--table FILE]... [--rows 1] [--row LINE]
//
// LIST is wine-differences.tsv. Exit status 0: no difference outside the
// list; 1: new differences (the first N of each operation printed, 3 unless
// --show says otherwise); 2: usage; 3: a service crashed. --skip leaves a path
// operation out; --table adds every wide literal of a path test's source as a
// path, each through every operation; --rows 1 prints, for each row of the
// list, how many differences it named and how many inputs it kept from wine;
// --row LINE prints the first N of those of the row on that line.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <windows.h>

#include <set>

#include "DifferentialCheck.h"

using namespace MuDifferential;

namespace MuDifferential {
std::set<std::string> g_skipped;
}  // namespace MuDifferential

void Report::Compare(const char *pszArea, const std::string &operation, const std::string &input,
                     const std::string &argument, bool bSame, const std::string &rules,
                     const std::string &windows, const std::string &rulesText) {
    Counts &counts = m_counts[pszArea];
    ++counts.ullCompared;
    if (bSame) return;
    if (const KnownDifference *pRow = FindKnown(m_known, operation, input, argument, &rulesText)) {
        ++counts.ullKnown;
        RowCounts &row = m_rows[size_t(pRow - m_known.data())];
        if (pRow->nLine == m_nShownRow && row.ullAbsorbed < m_ullShown)
            printf("NAMED %s %s \"%s\" with \"%s\"\n  rules:   %s\n  windows: %s\n", pszArea,
                   operation.c_str(), input.c_str(), argument.c_str(), rules.c_str(), windows.c_str());
        ++row.ullAbsorbed;
        return;
    }
    ++counts.ullNew;
    // A few of each operation: the rest are counted.
    if (++m_newByOperation[std::string(pszArea) + " " + operation] > m_ullShown) return;
    printf("DIFFERENCE %s %s \"%s\"%s%s%s\n  rules:   %s\n  windows: %s\n", pszArea, operation.c_str(),
           input.c_str(), argument.empty() ? "" : " with \"", argument.c_str(), argument.empty() ? "" : "\"",
           rules.c_str(), windows.c_str());
}

bool Report::WineCrashes(const char *pszArea, const std::string &operation, const std::string &input,
                         const std::string &argument, const std::string &rulesText) {
    const KnownDifference *pRow = FindKnown(m_known, operation, input, argument, &rulesText, true);
    if (!pRow) return false;
    Counts &counts = m_counts[pszArea];
    ++counts.ullCompared;
    ++counts.ullKnown;
    ++counts.ullKept;
    RowCounts &row = m_rows[size_t(pRow - m_known.data())];
    if (pRow->nLine == m_nShownRow && row.ullKept < m_ullShown)
        printf("KEPT %s %s \"%s\" with \"%s\"\n", pszArea, operation.c_str(), input.c_str(),
               argument.c_str());
    ++row.ullKept;
    return true;
}

bool Report::Summarize() const {
    bool bClean = true;
    for (const auto &area : m_counts) {
        printf("%-12s %llu compared, %llu known wine differences (%llu of them kept from wine), %llu new\n",
               area.first.c_str(), area.second.ullCompared, area.second.ullKnown, area.second.ullKept,
               area.second.ullNew);
        bClean = bClean && area.second.ullNew == 0;
    }
    for (const auto &operation : m_newByOperation)
        printf("  new differences in %s: %llu\n", operation.first.c_str(), operation.second);
    return bClean;
}

void Report::PrintRows() const {
    printf("the list's rows (line, operation, grade): differences named, inputs kept from wine\n");
    for (size_t i = 0; i < m_known.size(); ++i) {
        const KnownDifference &row = m_known[i];
        // A long input (a path of 260 units) is shown by its start.
        std::string input = row.path.substr(0, 40) + (row.path.size() > 40 ? "..." : "");
        if (!row.argument.empty()) input += " with " + row.argument;
        printf("%4d %-20s %-10s %8llu %8llu  %s\n", row.nLine, row.operation.c_str(), row.grade.c_str(),
               m_rows[i].ullAbsorbed, m_rows[i].ullKept, input.c_str());
    }
}

namespace {

// A service that crashes would otherwise start wine's debugger and wait for
// it: the run is to end, failed, with a word on how to find the input.
LONG WINAPI EndOnCrash(EXCEPTION_POINTERS *pException) {
    fprintf(stderr,
            "a service crashed (exception %08lX): MUSTRING_RULES_TRACE=1 prints each input before it is "
            "used, and a 'crash' row of the list keeps the check from calling wine on it\n",
            pException->ExceptionRecord->ExceptionCode);
    fflush(stdout);
    fflush(stderr);
    ::TerminateProcess(::GetCurrentProcess(), 3);
    return EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

int main(int argc, char **argv) {
    ::SetUnhandledExceptionFilter(EndOnCrash);
    if (argc < 2) {
        fprintf(stderr,
                "usage: %s LIST [--seed N] [--paths N] [--bytes N] [--directives N] [--show N] [--skip "
                "OPERATION]... [--table FILE]... [--rows 1] [--row LINE]\n",
                argv[0]);
        return 2;
    }
    std::vector<std::u16string> tablePaths;
    unsigned long long ullSeed = 1, cPaths = 20000, cbBytes = 200000, cDirectives = 4000, cShown = 3;
    bool bRows = false;
    int nShownRow = 0;
    for (int i = 2; i + 1 < argc; i += 2) {
        const unsigned long long ull = strtoull(argv[i + 1], nullptr, 0);
        if (!strcmp(argv[i], "--seed")) {
            ullSeed = ull;
        } else if (!strcmp(argv[i], "--paths")) {
            cPaths = ull;
        } else if (!strcmp(argv[i], "--bytes")) {
            cbBytes = ull;
        } else if (!strcmp(argv[i], "--directives")) {
            cDirectives = ull;
        } else if (!strcmp(argv[i], "--show")) {
            cShown = ull;
        } else if (!strcmp(argv[i], "--rows")) {
            bRows = ull != 0;
        } else if (!strcmp(argv[i], "--row")) {
            nShownRow = int(ull);
        } else if (!strcmp(argv[i], "--skip")) {
            g_skipped.insert(argv[i + 1]);
        } else if (!strcmp(argv[i], "--table")) {
            const std::vector<std::u16string> literals = TableLiterals(argv[i + 1]);
            tablePaths.insert(tablePaths.end(), literals.begin(), literals.end());
        } else {
            fprintf(stderr, "unknown option %s\n", argv[i]);
            return 2;
        }
    }
    Report report(LoadKnownDifferences(argv[1]), cShown);
    report.ShowRow(nShownRow);
    Random random(ullSeed);
    printf(
        "seed %llu: %llu paths and %zu of the tables, %llu code-page bytes, %llu directives and the format "
        "tables\n",
        ullSeed, cPaths, tablePaths.size(), cbBytes, cDirectives);
    // The paths come last: some of wine's shell functions read past the
    // texts they are given (ShellPathCheck.cpp pads them), and should one of
    // them still damage something, it must not be what a later area compares.
    CheckFormatTables(report);
    CheckFormats(report, random, cDirectives);
    CheckWhiteSpace(report);
    CheckCodePages(report, random, cbBytes);
    for (const std::u16string &path : tablePaths) {
        if (getenv("MUSTRING_RULES_TRACE")) fprintf(stderr, "table %s\n", Escape(&path).c_str());
        CheckPath(report, path, random);
    }
    for (unsigned long long i = 0; i < cPaths; ++i) {
        const std::u16string path = RandomPath(random);
        if (getenv("MUSTRING_RULES_TRACE")) fprintf(stderr, "%llu %s\n", i, Escape(&path).c_str());
        CheckPath(report, path, random);
    }
    const bool bClean = report.Summarize();
    if (bRows) report.PrintRows();
    fflush(stdout);
    fflush(stderr);
    // Ended without the runtime's teardown: the services that wine damages
    // memory in (see the list) have left their mark by now, and runs whose
    // every answer was in hung or failed in the teardown.
    ::TerminateProcess(::GetCurrentProcess(), bClean ? 0 : 1);
    return bClean ? 0 : 1;
}
