// The narrow buffer of a string, from the language's allocation operator.
// In the test build it is asked for from the heap fault injector too, so
// that every allocation of the library can fail on request and be counted.
#include <new>

#include "HeapFaults.h"
#include "KeepLastError.h"
#include "MuPlatform.h"

namespace MuPlatform {

char *NewNarrowBuffer(size_t cbSize) {
    {
        // The injector's thread-local look-ups may touch the code (Windows).
        KeepLastError keep;
        if (HeapFaultDue()) throw std::bad_alloc();
    }
    char *pszNarrow = new char[cbSize];
    KeepLastError keep;
    HeapCountBlock(1);
    return pszNarrow;
}

void DeleteNarrowBuffer(char *pszNarrow) noexcept {
    if (!pszNarrow) return;
    KeepLastError keep;
    HeapCountBlock(-1);
    delete[] pszNarrow;
}

}  // namespace MuPlatform
