// The command line: mupath [--help | --version | help [COMMAND] | COMMAND ...].
// Options of a command (--NAME VALUE or --NAME=VALUE, and --help) may stand
// anywhere among its operands; "--" ends them. An argument with a single
// dash is an operand: "-" (standard input), "-5".
#include "Mupath.h"

#include <algorithm>

#include "Command.h"
#include "Text.h"

namespace Mupath {

namespace {

// The column, counted from 0, where summaries start in the overview. "  locations [NAME...]" has
// 21 characters and is padded to 36; a usage of 36 or more pushes its summary to the next line.
const size_t kSummaryColumn = 36;

// The order here is the order of the overview. Commands of one group must stay together, because
// Overview prints a heading whenever the group changes.
std::vector<Command> AllCommands() {
    std::vector<Command> commands;
    for (auto group : {PathCommands, LocationCommands, FormatCommands}) {
        std::vector<Command> more = group();
        commands.insert(commands.end(), more.begin(), more.end());
    }
    return commands;
}

// Names must match exactly, case included. The pointer leads into commands, which must outlive it
// and stay unchanged.
const Command *FindCommand(const std::vector<Command> &commands, const std::u16string &strName) {
    for (const Command &command : commands)
        if (FromAscii(command.strName) == strName) return &command;
    return nullptr;
}

std::string Overview(const std::vector<Command> &commands) {
    std::string strText =
        "usage: mupath COMMAND [ARGUMENT...]\n"
        "       mupath COMMAND --help\n"
        "       mupath --help | --version\n"
        "\n"
        "Answers Windows path and string questions with the MuString library, as\n"
        "Windows does, on any platform. A PATH of - reads paths from standard input,\n"
        "one a line, and answers each on a line of its own. Exit status: 0 for\n"
        "success (tests: every answer yes), 1 for an answer no or a failure, 2 for\n"
        "a command line that mupath cannot run.\n";
    std::string strGroup;
    for (const Command &command : commands) {
        if (command.strGroup != strGroup) {
            strGroup = command.strGroup;
            strText += "\n" + strGroup + ":\n";
        }
        // The summaries in a column; a long usage puts its summary below.
        std::string strLine = "  " + command.strName + " " + command.strSynopsis;
        if (strLine.size() >= kSummaryColumn)
            strLine += "\n" + std::string(kSummaryColumn, ' ');
        else
            strLine.resize(kSummaryColumn, ' ');
        strText += strLine + command.strSummary + "\n";
    }
    return strText;
}

// Splits the arguments after the command's name into options and operands.
// Returns kSuccess, or kUsage after reporting the fault.
int ParseArguments(const std::vector<std::u16string> &arguments, const std::vector<bool> &malformed,
                   Invocation &invocation, bool &bHelp) {
    const Command &command = invocation.GetCommand();
    bool bOptionsEnd = false;
    // Argument 0 is the command's name.
    for (size_t i = 1; i < arguments.size(); ++i) {
        const std::u16string &strArgument = arguments[i];
        // A single dash starts no option: -5 is a number, - standard input.
        if (bOptionsEnd || strArgument.compare(0, 2, u"--") != 0) {
            invocation.operands.push_back(strArgument);
            // Grows in step with operands, so one index serves both. The malformed list may be
            // shorter than the arguments; those beyond its end count as well formed.
            invocation.malformedOperands.push_back(i < malformed.size() && malformed[i]);
            continue;
        }
        if (strArgument == u"--") {
            bOptionsEnd = true;
            continue;
        }
        if (strArgument == u"--help") {
            // Parsing goes on, so a fault in a later argument is still a usage error even when
            // help was asked for.
            bHelp = true;
            continue;
        }
        // Splits at the first =, so a value may contain more of them. Without one, substr takes
        // the whole argument as the name.
        const size_t iEqual = strArgument.find(u'=');
        const std::string strName = ToUtf8(strArgument.substr(0, iEqual));
        const bool bKnown =
            strName.size() > 2 && std::find(command.valueOptions.begin(), command.valueOptions.end(),
                                            strName.substr(2)) != command.valueOptions.end();
        if (!bKnown) {
            return invocation.UsageError("unknown option " + Quoted(strArgument.substr(0, iEqual)) +
                                         " (an operand that begins with -- follows --)");
        }
        std::u16string strValue;
        // "--NAME=" gives an empty value, which counts as given.
        if (iEqual != std::u16string::npos) {
            strValue = strArgument.substr(iEqual + 1);
        } else if (i + 1 < arguments.size()) {
            // The next argument is the value whatever it looks like, even if it starts with two
            // dashes; moving i keeps it from being read again.
            strValue = arguments[++i];
        } else {
            return invocation.UsageError("option '" + strName + "' needs a value");
        }
        // emplace leaves an existing entry as it is and reports false, which reveals the repeated
        // option.
        if (!invocation.options.emplace(strName.substr(2), strValue).second)
            return invocation.UsageError("option '" + strName + "' is given twice");
    }
    return kSuccess;
}

// Ends the text with a line feed unless it has one already, so help texts that bring their own get
// no blank line. Empty text writes nothing.
void WriteLine(Output &output, const std::string &strText) {
    output.Write(FromUtf8(strText));
    if (!strText.empty() && strText.back() != '\n') output.Write(u"\n");
}

}  // namespace

// Turns the arguments into an exit status: help and version are answered here, anything else is
// looked up as a command, parsed and run.
int Run(const std::vector<std::u16string> &arguments, Streams &streams, const std::vector<bool> &malformed) {
    const std::vector<Command> commands = AllCommands();
    // Malformed arguments draw a warning whatever follows. The numbers count from 1 and include
    // the command's name.
    for (size_t i = 0; i < arguments.size() && i < malformed.size(); ++i) {
        if (malformed[i]) {
            WriteLine(streams.err, "mupath: warning: argument " + std::to_string(i + 1) + " is not UTF-8: " +
                                       Quoted(arguments[i]) + " has U+FFFD for each part that is not");
        }
    }
    if (arguments.empty()) {
        WriteLine(streams.err, "usage: mupath COMMAND [ARGUMENT...]\n(mupath --help lists the commands)");
        return kUsage;
    }
    const std::u16string &strFirst = arguments[0];
    if (strFirst == u"--help" || (strFirst == u"help" && arguments.size() == 1)) {
        WriteLine(streams.out, Overview(commands));
        return kSuccess;
    }
    if (strFirst == u"--version") {
        WriteLine(streams.out, "mupath " MUPATH_VERSION " (MuString " MUPATH_VERSION ")");
        return kSuccess;
    }
    const bool bHelpCommand = strFirst == u"help";
    if (bHelpCommand && arguments.size() > 2) {
        WriteLine(streams.err, "usage: mupath help [COMMAND]");
        return kUsage;
    }
    // With help there are exactly two arguments here: one alone was answered by the overview and
    // more than two were refused, so arguments[1] exists.
    const std::u16string &strName = bHelpCommand ? arguments[1] : strFirst;
    const Command *pCommand = FindCommand(commands, strName);
    if (!pCommand) {
        WriteLine(streams.err,
                  "mupath: unknown command " + Quoted(strName) + " (mupath --help lists the commands)");
        return kUsage;
    }
    if (bHelpCommand) {
        WriteLine(streams.out, HelpText(*pCommand));
        return kSuccess;
    }

    // The invocation keeps references to the command, which lives in commands, and to the streams;
    // all of them last until run returns.
    Invocation invocation(*pCommand, streams);
    bool bHelp = false;
    // The fault has been reported by then, so only the status is left to return.
    if (ParseArguments(arguments, malformed, invocation, bHelp) != kSuccess) return kUsage;
    // Comes before run, so help is shown even if the operands would not do for the command.
    if (bHelp) {
        WriteLine(streams.out, HelpText(*pCommand));
        return kSuccess;
    }
    return pCommand->run(invocation);
}

}  // namespace Mupath
