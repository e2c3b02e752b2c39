// What the operating system gives mupath: its command line and its
// standard streams, as the 16-bit text that Run() reads and writes.
// posix/Console.cpp reads and writes UTF-8; win32/Console.cpp takes the
// wide command line and writes to a console in UTF-16, to files and pipes
// in UTF-8.
#ifndef MUPATH_CONSOLE_H
#define MUPATH_CONSOLE_H

#include <memory>
#include <string>
#include <vector>

#include "Mupath.h"

namespace Mupath {

// The arguments after the program's name, and which of them were not UTF-8
// (never, where the system gives them as UTF-16).
std::vector<std::u16string> ConsoleArguments(int argc, char **argv, std::vector<bool> &malformed);
std::unique_ptr<Input> ConsoleInput();
std::unique_ptr<Output> ConsoleOutput();
std::unique_ptr<Output> ConsoleError();

}  // namespace Mupath

#endif  // MUPATH_CONSOLE_H
