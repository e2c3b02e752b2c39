// mupath: Windows path and string questions answered from the shell by the
// MuString library (mupath --help).
#include "Console.h"

int main(int argc, char **argv) {
    const std::unique_ptr<Mupath::Input> input = Mupath::ConsoleInput();
    const std::unique_ptr<Mupath::Output> output = Mupath::ConsoleOutput();
    const std::unique_ptr<Mupath::Output> error = Mupath::ConsoleError();
    Mupath::Streams streams{*input, *output, *error};
    return Mupath::Run(Mupath::ConsoleArguments(argc, argv), streams);
}
