// The commands of mupath: what each one is called, what it takes and how
// it runs, and the helpers they share for reading operands, answering and
// failing. Each group of commands lives in its own file.
#ifndef MUPATH_COMMAND_H
#define MUPATH_COMMAND_H

#include <MuPlatformTypes.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Mupath.h"

namespace Mupath {

class Invocation;

struct Command {
    std::string strName;
    std::string strGroup;                   // its heading in mupath --help
    std::string strSynopsis;                // what follows the name: "PATH EXT"
    std::string strSummary;                 // one line
    std::string strDetails;                 // more help: results, examples; may be empty
    std::vector<std::string> valueOptions;  // the --NAME VALUE options it takes
    std::function<int(Invocation &)> run;
};

// One run of a command: its operands and options, and its streams.
class Invocation {
public:
    Invocation(const Command &command, Streams &streams) : m_command(command), m_streams(streams) {}

    const Command &GetCommand() const { return m_command; }
    std::vector<std::u16string> operands;
    // Which operands arrived as bytes that are not UTF-8.
    std::vector<bool> malformedOperands;
    std::map<std::string, std::u16string> options;

    // The option's value, or null when it was not given.
    const std::u16string *Option(const std::string &strName) const;

    // One line of the answer, on standard output.
    void Answer(std::u16string_view text);
    // "mupath NAME: message" on standard error; returns kFailure.
    int Fail(std::u16string_view message);
    int Fail(std::string_view message);
    // The same with the command's usage line; returns kUsage.
    int UsageError(std::string_view message);
    // "mupath NAME: warning: message" on standard error; the run goes on.
    void Warn(std::string_view message);

    // Calls answer with the operand, or with each line of standard input when
    // the operand is "-", and returns the worst status that answer returned.
    // A line that is not UTF-8 draws a warning; bMalformed: the operand was
    // not.
    int ForEachPath(const std::u16string &strOperand, bool bMalformed,
                    const std::function<int(const std::u16string &)> &answer);
    // Whether the path that answer is given was not UTF-8: its ill-formed
    // parts read as U+FFFD, so it names no file.
    bool PathMalformed() const { return m_bPathMalformed; }

private:
    const Command &m_command;
    Streams &m_streams;
    bool m_bPathMalformed = false;
};

// The usage line, the summary and the details of a command.
std::string HelpText(const Command &command);

// "last-error 2 (file not found)", with the names of the codes the library
// and the system services it stands in for report; "no error code" for 0,
// which an operation that fails without setting one leaves.
std::string DescribeLastError(DWORD dwCode);

// A decimal number of 0 to 4294967295, digits only.
bool ParseUnsigned(const std::u16string &text, unsigned int &uValue);

std::vector<Command> PathCommands();
std::vector<Command> FormatCommands();
std::vector<Command> LocationCommands();

}  // namespace Mupath

#endif  // MUPATH_COMMAND_H
