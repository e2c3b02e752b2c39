// mupath: Windows path and string questions answered from the shell by the
// MuString library (mupath --help).
#include "Console.h"

int main(int argc, char **argv) {
    const std::unique_ptr<Mupath::Input> input = Mupath::ConsoleInput();
    const std::unique_ptr<Mupath::Output> output = Mupath::ConsoleOutput();
    const std::unique_ptr<Mupath::Output> error = Mupath::ConsoleError();
    Mupath::Streams streams{*input, *output, *error};
    std::vector<bool> malformed;
    const std::vector<std::u16string> arguments = Mupath::ConsoleArguments(argc, argv, malformed);
    return Mupath::Run(arguments, streams, malformed);
}
