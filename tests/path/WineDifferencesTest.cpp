// The list of known wine differences (tests/differential/wine-differences.tsv)
// holds Windows' answer for each input where wine's differs: the path
// strings give that answer on Linux. Under wine the library asks wine, so
// the rows are wine's to fail there and are not run.
#include <CMuPathString.h>

#include <functional>
#include <map>
#include <string>

#include "KnownDifferences.h"
#include "MuTestSupport.h"

namespace {

struct Answer {
    // Only zero or nonzero is compared with the list. StripToRoot returns nothing and puts 0 here.
    long long llResult;
    std::u16string text;
};

// Maps the operation names used in the list to calls. All share one signature so that the test can
// call them alike; only MatchSpec uses the second argument. The map is built once, on first use.
const std::map<std::string, std::function<Answer(CMuPathString &, const std::u16string &)>> &Operations() {
    static const std::map<std::string, std::function<Answer(CMuPathString &, const std::u16string &)>>
        operations = {
            {"StripToRoot",
             [](CMuPathString &p, const std::u16string &) {
                 return (p.StripToRoot(), Answer{0, Text(p)});
             }},
            {"IsRoot",
             [](CMuPathString &p, const std::u16string &) {
                 return Answer{p.IsRoot(), Text(p)};
             }},
            {"IsUNC",
             [](CMuPathString &p, const std::u16string &) {
                 return Answer{p.IsUNC(), Text(p)};
             }},
            {"IsUNCServer",
             [](CMuPathString &p, const std::u16string &) {
                 return Answer{p.IsUNCServer(), Text(p)};
             }},
            {"Canonicalize",
             [](CMuPathString &p, const std::u16string &) {
                 // The members of a braced list are evaluated from left to right, so the text is
                 // read after the call has changed it. Parentheses would not promise that order.
                 return Answer{p.Canonicalize(), Text(p)};
             }},
            {"MatchSpec",
             [](CMuPathString &p, const std::u16string &pattern) {
                 return Answer{p.MatchSpec(W(pattern.c_str())), Text(p)};
             }},
        };
    return operations;
}

TEST(WineDifferences, ThePathStringsGiveWindowsAnswers) {
    if (MuTestRunsUnderWine()) GTEST_SKIP() << "wine gives its own answers here";
    const auto list = MuDifferential::LoadKnownDifferences(MU_WINE_DIFFERENCES);
    size_t cChecked = 0;
    for (const MuDifferential::KnownDifference &row : list) {
        if (!row.path.empty() && row.path[0] == '~') continue;  // a family, not one input
        const auto operation = Operations().find(row.operation);
        // An operation that is new in the list stops the test until it gets an entry in
        // Operations, so no row is passed over unnoticed.
        ASSERT_NE(operation, Operations().end()) << "no operation " << row.operation;
        SCOPED_TRACE(row.operation + " \"" + row.path + "\" \"" + row.argument + "\"");
        // Unescape asks for this flag, but its value is not used: path, argument and expected text
        // are all taken as texts.
        bool bNull = false;
        const std::u16string path = MuDifferential::Unescape(row.path, &bNull);
        const std::u16string argument = MuDifferential::Unescape(row.argument, &bNull);
        CMuPathString str(W(path.c_str()));
        const Answer answer = operation->second(str, argument);
        // A * in a column means that the list makes no claim there, so the three answers are
        // checked independently.
        if (row.windowsNonzero != "*") {
            EXPECT_EQ(answer.llResult != 0, row.windowsNonzero == "1");
        }
        if (row.windowsLength != "*") {
            EXPECT_EQ(answer.text.size(), std::stoul(row.windowsLength));
        }
        if (row.windowsText != "*") {
            // Both sides are escaped so that a failure prints readable text.
            EXPECT_EQ(Escape(answer.text), Escape(MuDifferential::Unescape(row.windowsText, &bNull)));
        }
        ++cChecked;
    }
    // A list that is empty or holds only families would otherwise pass without checking anything.
    EXPECT_GT(cChecked, 0u);
}

}  // namespace
