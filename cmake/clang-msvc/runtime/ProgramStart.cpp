// A console program's entry point: the arguments as the Universal C
// run-time splits the command line, the initializers, main(), then the
// program's exit functions before the run-time's own, also when the
// program calls exit() itself.
#include <corecrt_startup.h>
#include <stdlib.h>

#include "ModuleInitializers.h"

int main(int argc, char **argv);

namespace {

void __cdecl RunProgramExitFunctions() { MuModule::RunExitFunctions(); }

}  // namespace

extern "C" int __cdecl mainCRTStartup() {
    _set_app_type(_crt_console_app);
    if (_configure_narrow_argv(_crt_argv_unexpanded_arguments) != 0 ||
        _initialize_narrow_environment() != 0 || !MuModule::RunInitializers() ||
        _crt_atexit(RunProgramExitFunctions) != 0)
        _exit(255);
    exit(main(__argc, __argv));
}
