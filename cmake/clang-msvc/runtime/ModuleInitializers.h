// The static part of the run-time that every module of the Microsoft-ABI
// build carries itself (the Microsoft tool chain links its own into each
// DLL and program): this module's dynamic initializers and the functions
// that atexit() registers for it, run by its entry point (DllStart.cpp,
// ProgramStart.cpp).
#ifndef MU_MODULE_INITIALIZERS_H
#define MU_MODULE_INITIALIZERS_H

namespace MuModule {

// Starts the module's table of exit functions, then runs its initializers
// (the compiler's .CRT$XCU entries) in order. false when the table could
// not be started.
bool RunInitializers();
// The module's exit functions, last registered first.
void RunExitFunctions();

}  // namespace MuModule

#endif  // MU_MODULE_INITIALIZERS_H
