// mupath: Windows path and string questions answered by the MuString
// library from the shell. The program is Run() over a command line and
// three streams; main() and the tests supply them.
#ifndef MUPATH_MUPATH_H
#define MUPATH_MUPATH_H

#include <string>
#include <string_view>
#include <vector>

namespace Mupath {

// Exit statuses: success (or every answer yes); an answer no, or an
// operation that failed; a command line that mupath cannot run.
enum Status : int { kSuccess = 0, kFailure = 1, kUsage = 2 };

// Paths read when a command is given "-": one a line. bMalformed: the
// line's bytes were not UTF-8 (each ill-formed part reads as U+FFFD).
class Input {
public:
    virtual ~Input() = default;
    virtual bool ReadLine(std::u16string &strLine, bool &bMalformed) = 0;
};

class Output {
public:
    virtual ~Output() = default;
    virtual void Write(std::u16string_view text) = 0;
};

struct Streams {
    Input &in;
    Output &out;
    Output &err;
};

// Runs the command line (without the program's name) and returns the exit
// status. malformed[i]: argument i arrived as bytes that are not UTF-8, which
// draws a warning (its ill-formed parts read as U+FFFD).
int Run(const std::vector<std::u16string> &arguments, Streams &streams,
        const std::vector<bool> &malformed = {});

}  // namespace Mupath

#endif  // MUPATH_MUPATH_H
