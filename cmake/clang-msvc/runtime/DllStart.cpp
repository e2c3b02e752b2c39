// A DLL's entry point: its initializers when it is loaded, its exit
// functions when it leaves the process. Nothing happens on thread attach
// and detach: thread-local values start from their images (TlsDirectory.cpp)
// and none has a destructor.
#include <windows.h>

#include "ModuleInitializers.h"

extern "C" BOOL WINAPI _DllMainCRTStartup(HINSTANCE, DWORD dwReason, void *) {
    if (dwReason == DLL_PROCESS_ATTACH) return MuModule::RunInitializers() ? TRUE : FALSE;
    if (dwReason == DLL_PROCESS_DETACH) MuModule::RunExitFunctions();
    return TRUE;
}
