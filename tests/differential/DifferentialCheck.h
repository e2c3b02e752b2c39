// The differential check: the portable rules against the real Windows
// services, in one process, on the same generated inputs. A difference
// fails the check unless the list of known wine differences names it.
#ifndef MU_DIFFERENTIAL_CHECK_H
#define MU_DIFFERENTIAL_CHECK_H

#include <map>
#include <set>
#include <string>
#include <vector>

#include "KnownDifferences.h"
#include "PathInputs.h"

namespace MuDifferential {

class Report {
public:
    Report(std::vector<KnownDifference> known, unsigned long long ullShown)
        : m_known(std::move(known)), m_rows(m_known.size()), m_ullShown(ullShown) {}
    // One comparison: the same answer, or a difference that is wine's (the
    // list names it) or new (printed, and the check fails).
    // rulesText: the text the rules left, as the list writes it.
    void Compare(const char *pszArea, const std::string &operation, const std::string &input,
                 const std::string &argument, bool bSame, const std::string &rules,
                 const std::string &windows, const std::string &rulesText = "");
    // true when the list says that wine's service crashes on this input:
    // the check then leaves it out, counted as a known difference kept from
    // wine.
    bool WineCrashes(const char *pszArea, const std::string &operation, const std::string &input,
                     const std::string &argument, const std::string &rulesText);
    // Prints the counts per area; true when nothing new was found.
    bool Summarize() const;
    // Prints, for each row of the list, the differences it named and the
    // inputs it kept from wine, so that a row naming more than its evidence
    // covers shows.
    void PrintRows() const;
    // Prints, up to the shown number, what the row on this line of the list
    // names: the differences it absorbs and the inputs it keeps from wine.
    void ShowRow(int nLine) { m_nShownRow = nLine; }

private:
    struct Counts {
        unsigned long long ullCompared = 0, ullKnown = 0, ullKept = 0, ullNew = 0;
    };
    struct RowCounts {
        unsigned long long ullAbsorbed = 0, ullKept = 0;
    };
    std::vector<KnownDifference> m_known;
    std::vector<RowCounts> m_rows;  // beside m_known
    unsigned long long m_ullShown;
    int m_nShownRow = 0;
    std::map<std::string, Counts> m_counts;
    std::map<std::string, unsigned long long> m_newByOperation;
};

// The path operations left out (--skip).
extern std::set<std::string> g_skipped;

void CheckPath(Report &report, const std::u16string &path, Random &random);
// Every unit through the white-space typing.
void CheckWhiteSpace(Report &report);
// Random formats of about cDirectives directives in all, with their
// arguments, through the format engine and the C runtime.
void CheckFormats(Report &report, Random &random, unsigned long long cDirectives);
// Every row of the format tables of the tests (tests/support/FormatTables.h).
void CheckFormatTables(Report &report);
// Random bytes and units through both conversions of every single-byte page
// and UTF-8, cbBytes bytes in all.
void CheckCodePages(Report &report, Random &random, unsigned long long cbBytes);

}  // namespace MuDifferential

#endif  // MU_DIFFERENTIAL_CHECK_H
