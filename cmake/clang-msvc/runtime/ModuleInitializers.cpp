// The module's initializers and exit functions. The compiler puts a pointer
// to each translation unit's initializer in a section .CRT$XCU; the linker
// sorts the .CRT$XC* sections by name, so the two null entries here, in
// .CRT$XCA and .CRT$XCZ, bound them. Destructors of static objects are
// registered with atexit() as their objects are built: atexit() of this
// module keeps them in a table of its own, run when the module leaves the
// process, as a DLL of the Microsoft tool chain does.
#include "ModuleInitializers.h"

#include <corecrt_startup.h>

#pragma section(".CRT$XCA", long, read)
#pragma section(".CRT$XCZ", long, read)

extern "C" {
__declspec(allocate(".CRT$XCA")) _PVFV MuFirstInitializer[] = {nullptr};
__declspec(allocate(".CRT$XCZ")) _PVFV MuLastInitializer[] = {nullptr};
}

namespace {

_onexit_table_t g_exitFunctions;

}  // namespace

extern "C" int __cdecl atexit(_PVFV pfnFunction) {
    return _register_onexit_function(&g_exitFunctions, reinterpret_cast<_onexit_t>(pfnFunction));
}

namespace MuModule {

bool RunInitializers() {
    if (_initialize_onexit_table(&g_exitFunctions) != 0) return false;
    for (_PVFV *ppfn = MuFirstInitializer; ppfn < MuLastInitializer; ++ppfn)
        if (*ppfn) (*ppfn)();
    return true;
}

void RunExitFunctions() { _execute_onexit_table(&g_exitFunctions); }

}  // namespace MuModule
