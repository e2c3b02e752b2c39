// Wide formatted output: the Universal C runtime (ucrtbase.dll), loaded at
// run time because mingw-w64 links the older msvcrt.dll, whose language
// differs (1e+000, 1.#INF00, %n, halves rounded up). Called with the options
// of a program built by a current Microsoft compiler, with this thread's
// invalid-parameter handler returning, so that a rejected format fails the
// call instead of ending the process.
#include <errno.h>
#include <stdint.h>

#include "MuPlatform.h"
#include "format/FormatEngine.h"

namespace MuPlatform {

// See FormatWide below: wine's rejection stores a terminator one unit past
// the room.
const size_t kFormatWriteSlack = 1;

namespace {

// The runtime's printf options (corecrt_stdio_config.h).
const unsigned long long kStandardSnprintf = 1ull << 1;
const unsigned long long kLegacyWideSpecifiers = 1ull << 2;
const unsigned long long kStandardRounding = 1ull << 5;

typedef int(__cdecl *CommonPrint)(unsigned long long, wchar_t *, size_t, const wchar_t *, void *, va_list);
typedef void(__cdecl *ParameterHandler)(const wchar_t *, const wchar_t *, const wchar_t *, unsigned,
                                        uintptr_t);
typedef ParameterHandler(__cdecl *SetParameterHandler)(ParameterHandler);
typedef int *(__cdecl *ErrnoLocation)();

struct Runtime {
    CommonPrint pPrint = nullptr;        // __stdio_common_vswprintf
    CommonPrint pPrintSecure = nullptr;  // __stdio_common_vswprintf_s
    SetParameterHandler pSetThreadHandler = nullptr;
    ErrnoLocation pErrno = nullptr;
};

// GetProcAddress returns a generic function pointer; going through void *
// says that the cast to the real signature is meant.
void *Export(HMODULE hModule, const char *pszName) {
    return reinterpret_cast<void *>(::GetProcAddress(hModule, pszName));
}

const Runtime &Ucrt() {
    static const Runtime s_runtime = [] {
        Runtime runtime;
        const HMODULE hModule = ::LoadLibraryW(L"ucrtbase.dll");
        if (!hModule) return runtime;
        runtime.pPrint = reinterpret_cast<CommonPrint>(Export(hModule, "__stdio_common_vswprintf"));
        runtime.pPrintSecure = reinterpret_cast<CommonPrint>(Export(hModule, "__stdio_common_vswprintf_s"));
        runtime.pSetThreadHandler = reinterpret_cast<SetParameterHandler>(
            Export(hModule, "_set_thread_local_invalid_parameter_handler"));
        runtime.pErrno = reinterpret_cast<ErrnoLocation>(Export(hModule, "_errno"));
        if (!runtime.pPrint || !runtime.pPrintSecure || !runtime.pSetThreadHandler || !runtime.pErrno)
            runtime = Runtime();
        return runtime;
    }();
    return s_runtime;
}

void __cdecl ReturnFromInvalidParameter(const wchar_t *, const wchar_t *, const wchar_t *, unsigned,
                                        uintptr_t) {}

}  // namespace

long long FormatWide(unsigned short *pszBuffer, size_t cCapacity, const unsigned short *pszFormat,
                     va_list *pArguments) noexcept {
    const Runtime &ucrt = Ucrt();
    if (cCapacity) pszBuffer[0] = 0;
    if (!ucrt.pPrint) {
        // No Universal C runtime (an old Windows without its update): no
        // formatting at all rather than the older runtime's other language.
        return kFormatRejected;
    }
    const ParameterHandler pPrevious = ucrt.pSetThreadHandler(ReturnFromInvalidParameter);
    // _vscwprintf: the measure, with the standard snprintf behaviour and no
    // buffer. The va_list is a pointer passed by value: both calls read the
    // arguments from the start, and the caller's list does not move.
    const va_list listArguments = *pArguments;
    *ucrt.pErrno() = 0;
    const int nMeasure = ucrt.pPrint(kLegacyWideSpecifiers | kStandardRounding | kStandardSnprintf, nullptr,
                                     0, reinterpret_cast<const wchar_t *>(pszFormat), nullptr, listArguments);
    const int nErrno = *ucrt.pErrno();
    long long llResult = nMeasure;
    if (nMeasure < 0) {
        // A count that no int holds fails without the invalid-parameter handler.
        llResult = nErrno == ERANGE || nErrno == EOVERFLOW ? kFormatTooLong : kFormatRejected;
    } else if (size_t(nMeasure) < cCapacity) {
        // vswprintf_s. It checks the format again, which wine's measure does
        // not do: a directive that only the write rejects is rejected here.
        // Given the room the output takes and no more: wine's rejection also
        // stores a terminator one unit past the room it was given.
        const int nWritten = ucrt.pPrintSecure(
            kLegacyWideSpecifiers | kStandardRounding, reinterpret_cast<wchar_t *>(pszBuffer),
            size_t(nMeasure) + 1, reinterpret_cast<const wchar_t *>(pszFormat), nullptr, listArguments);
        if (nWritten != nMeasure) {
            pszBuffer[0] = 0;
            llResult = kFormatRejected;
        }
    }
    ucrt.pSetThreadHandler(pPrevious);
    return llResult;
}

// The runtime reads its arguments as the rules' engine does (the
// differential check compares the two), so the engine's reading of the
// format answers for it.
bool FormatReadsWithin(const unsigned short *pszFormat, va_list *pArguments, const void *pBegin,
                       size_t cbSize) noexcept {
    MuFormat::Arguments args(pArguments);
    return MuFormat::ReadsWithin(pszFormat, args, pBegin, cbSize);
}

}  // namespace MuPlatform
