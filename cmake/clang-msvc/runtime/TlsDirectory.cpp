// The module's thread-local storage directory, which the linker names in
// the image (_tls_used) and the loader reads: the image of the thread-local
// values (the compiler's .tls$ sections, between the two bounds here, which
// the linker sorts by name), where the loader writes the module's slot
// (_tls_index, which the compiler's code reads) and an empty list of
// callbacks.
#include <windows.h>

#pragma section(".tls", read, write)
#pragma section(".tls$ZZZ", read, write)
#pragma section(".CRT$XLA", long, read)
#pragma section(".CRT$XLZ", long, read)
#pragma section(".rdata$T", long, read)

extern "C" {

ULONG _tls_index = 0;

__declspec(allocate(".tls")) char MuTlsStart = 0;
__declspec(allocate(".tls$ZZZ")) char MuTlsEnd = 0;

__declspec(allocate(".CRT$XLA")) PIMAGE_TLS_CALLBACK MuTlsCallbacks = nullptr;
__declspec(allocate(".CRT$XLZ")) PIMAGE_TLS_CALLBACK MuTlsCallbacksEnd = nullptr;

extern const __declspec(allocate(".rdata$T")) IMAGE_TLS_DIRECTORY64 _tls_used = {
    reinterpret_cast<ULONGLONG>(&MuTlsStart),
    reinterpret_cast<ULONGLONG>(&MuTlsEnd),
    reinterpret_cast<ULONGLONG>(&_tls_index),
    reinterpret_cast<ULONGLONG>(&MuTlsCallbacks + 1),
    0,
    0};
}
