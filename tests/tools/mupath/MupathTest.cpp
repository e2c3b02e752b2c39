// The command line as a whole: help, version, commands and their options,
// and what a command line that cannot run gets.
#include "Command.h"
#include "MuTestSupport.h"
#include "MupathRun.h"
#include "Text.h"

namespace {

// compare() clips the range to the text's length, so a text shorter than the start compares
// unequal and does not throw.
bool StartsWith(const std::u16string &strText, const std::u16string &strStart) {
    return strText.compare(0, strStart.size(), strStart) == 0;
}

TEST(Help, OverviewListsEveryCommand) {
    const MupathRun run = RunMupath({u"--help"});
    EXPECT_EQ(run.nStatus, 0);
    EXPECT_TRUE(StartsWith(run.strOut, u"usage: mupath COMMAND")) << Escape(run.strOut);
    // The names come from the command tables themselves, so a command added to one of them is
    // checked here without an edit.
    for (auto commands : {Mupath::PathCommands, Mupath::LocationCommands, Mupath::FormatCommands}) {
        for (const Mupath::Command &command : commands()) {
            SCOPED_TRACE(command.strName);
            // The line start and the space after the name make this a whole-name match: the entry
            // for `compact-path-ex` cannot stand in for `compact-path`.
            EXPECT_NE(run.strOut.find(u"\n  " + Mupath::FromAscii(command.strName) + u" "),
                      std::u16string::npos);
        }
    }
    EXPECT_EQ(RunMupath({u"help"}).strOut, run.strOut);
}

TEST(Help, EachCommand) {
    for (auto commands : {Mupath::PathCommands, Mupath::LocationCommands, Mupath::FormatCommands}) {
        // Three spellings must print the same help: `NAME --help`, `help NAME`, and `--help` after
        // operands that the command might otherwise reject.
        for (const Mupath::Command &command : commands()) {
            SCOPED_TRACE(command.strName);
            const std::u16string strName = Mupath::FromAscii(command.strName);
            const MupathRun run = RunMupath({strName, u"--help"});
            EXPECT_EQ(run.nStatus, 0);
            EXPECT_TRUE(StartsWith(run.strOut, u"usage: mupath " + strName + u" ")) << Escape(run.strOut);
            EXPECT_EQ(RunMupath({u"help", strName}).strOut, run.strOut);
            // --help wins wherever it stands, whatever else is there.
            EXPECT_EQ(RunMupath({strName, u"x", u"y", u"z", u"--help"}).strOut, run.strOut);
        }
    }
}

// A command line that cannot run exits with 2, leaves standard output empty and explains itself on
// standard error. An unknown word in the command's place is an unknown command even when it begins
// with dashes, as `--verbose` shows; after a command, `--width` is an unknown option.
TEST(CommandLine, Faults) {
    ExpectRuns({
        {{}, u"", u"", u"usage: mupath COMMAND", 2},
        {{u"canonicalise", u"C:\\a"}, u"", u"", u"mupath: unknown command 'canonicalise'", 2},
        {{u"help", u"canonicalise"}, u"", u"", u"unknown command 'canonicalise'", 2},
        {{u"help", u"format", u"match"}, u"", u"", u"usage: mupath help [COMMAND]", 2},
        {{u"canonicalize", u"--width", u"5", u"C:\\a"}, u"", u"", u"unknown option '--width'", 2},
        {{u"--verbose"}, u"", u"", u"unknown command '--verbose'", 2},
    });
}

TEST(CommandLine, DashesInOperands) {
    // In the first row `--help` is a path: canonicalize answers it unchanged, where without the
    // `--` the command's help would appear.
    ExpectRuns({
        // After -- nothing is an option.
        {{u"canonicalize", u"--", u"--help"}, u"", u"--help\n", u"", 0},
        {{u"relative", u"--from-dir", u"C:\\a", u"--to", u"C:\\a\\--b"}, u"", u".\\--b\n", u"", 0},
        // A single dash begins no option.
        {{u"remove-extension", u"-x.txt"}, u"", u"-x\n", u"", 0},
        {{u"format", u"%d", u"-5"}, u"", u"-5\n", u"", 0},
    });
}

TEST(CommandLine, Version) {
    // Only the start of the answer is compared, so a new version number does not break the test.
    const MupathRun run = RunMupath({u"--version"});
    EXPECT_EQ(run.nStatus, 0);
    EXPECT_TRUE(StartsWith(run.strOut, u"mupath ")) << Escape(run.strOut);
}

// A code with a known name shows it in brackets, 4242 shows the number alone, and the HRESULT
// 0x80070057 is written in hexadecimal.
TEST(DescribeLastError, NamesAndShellResults) {
    EXPECT_EQ(Mupath::DescribeLastError(2), "last-error 2 (file not found)");
    EXPECT_EQ(Mupath::DescribeLastError(14), "last-error 14 (out of memory)");
    EXPECT_EQ(Mupath::DescribeLastError(4242), "last-error 4242");
    EXPECT_EQ(Mupath::DescribeLastError(0x80070057), "last-error 0x80070057");
    // What a failure that sets no code leaves: no claim of success.
    EXPECT_EQ(Mupath::DescribeLastError(0), "no error code");
}

TEST(CommandLine, LongArgumentsAreEchoedCut) {
    // The closing quote stands before the dots, so the dots read as the tool's own and not as part
    // of the argument.
    const std::u16string strCut = u"'" + std::u16string(Mupath::kEchoUnits, u'9') + u"'...";
    // The same long text goes in once as a command name and once as a number for `%d`, since both
    // messages echo it.
    for (const MupathRun &run : {RunMupath({std::u16string(1000, u'9')}),  // an unknown command
                                 RunMupath({u"format", u"%d", std::u16string(1000, u'9')})}) {
        EXPECT_EQ(run.nStatus, 2);
        EXPECT_NE(run.strErr.find(strCut), std::u16string::npos) << Escape(run.strErr);
        // A message under 400 units cannot hold the 1000-unit argument, so this also catches an
        // uncut second echo that the search above would miss.
        EXPECT_LT(run.strErr.size(), 400u);
    }
}

}  // namespace
