// The guards of function-local statics that are initialized at run time,
// which the compiler's code calls in the Microsoft ABI (/Zc:threadSafeInit):
// the first thread to reach one initializes it while the others wait.
//
// A guard holds 0 before the initialization, kBusy during it and, once
// done, the epoch of its completion: the count of completed guards, from
// INT_MIN up. Each thread keeps the latest epoch it has seen in
// _Init_thread_epoch; the compiler's code reads it and calls
// _Init_thread_header() only for a guard newer than that (never for one
// that the thread has seen done since), so that a static costs one
// comparison once initialized. _Init_thread_footer() marks a guard done,
// _Init_thread_abort() gives it back when the initialization threw.
#include <limits.h>
#include <windows.h>

namespace {

const int kBusy = -1;

SRWLOCK g_lock = SRWLOCK_INIT;
CONDITION_VARIABLE g_done = CONDITION_VARIABLE_INIT;
int g_nEpoch = INT_MIN;

}  // namespace

extern "C" {

thread_local int _Init_thread_epoch = INT_MIN;

void __cdecl _Init_thread_header(int *pnGuard) {
    AcquireSRWLockExclusive(&g_lock);
    while (*pnGuard == kBusy) SleepConditionVariableSRW(&g_done, &g_lock, INFINITE, 0);
    if (*pnGuard == 0)
        *pnGuard = kBusy;  // this thread initializes it
    else
        _Init_thread_epoch = g_nEpoch;
    ReleaseSRWLockExclusive(&g_lock);
}

void __cdecl _Init_thread_footer(int *pnGuard) {
    AcquireSRWLockExclusive(&g_lock);
    *pnGuard = ++g_nEpoch;
    _Init_thread_epoch = g_nEpoch;
    ReleaseSRWLockExclusive(&g_lock);
    WakeAllConditionVariable(&g_done);
}

void __cdecl _Init_thread_abort(int *pnGuard) {
    AcquireSRWLockExclusive(&g_lock);
    *pnGuard = 0;
    ReleaseSRWLockExclusive(&g_lock);
    WakeAllConditionVariable(&g_done);
}
}
