// Platform types shared by the MuString public headers.
//
// On Windows the real <windows.h> supplies DWORD, HWND, HDC and the ERROR_*
// codes, so callers see exactly the types they already use. Elsewhere this
// header defines the same names with the same widths: DWORD is 32 bits on
// every platform, so index and length arithmetic wraps the same way.
#ifndef MU_PLATFORM_TYPES_H
#define MU_PLATFORM_TYPES_H

#if defined(_WIN32)

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#if defined(MUSTRING_BUILDING)
#define MUSTRING_API __declspec(dllexport)
#else
#define MUSTRING_API __declspec(dllimport)
#endif

#if defined(MUERROR_BUILDING)
#define MUERROR_API __declspec(dllexport)
#else
#define MUERROR_API __declspec(dllimport)
#endif

#else  // not Windows

#include <stdint.h>

#define MUSTRING_API __attribute__((visibility("default")))
#define MUERROR_API __attribute__((visibility("default")))

typedef uint32_t DWORD;
typedef int BOOL;
typedef struct HWND__ *HWND;
typedef struct HDC__ *HDC;

#define ERROR_SUCCESS 0
#define ERROR_OUTOFMEMORY 14
#define ERROR_INVALID_PARAMETER 87
#define ERROR_INSUFFICIENT_BUFFER 122
#define ERROR_MOD_NOT_FOUND 126
#define ERROR_INVALID_FLAGS 1004
#define ERROR_NO_UNICODE_TRANSLATION 1113
#define ERROR_NOT_FOUND 1168
#define ERROR_INVALID_INDEX 1413
#define ERROR_RESOURCE_DATA_NOT_FOUND 1812
#define ERROR_RESOURCE_TYPE_NOT_FOUND 1813
#define ERROR_RESOURCE_NAME_NOT_FOUND 1814

// The calling thread's last-error code, with the Windows semantics: each
// thread sees only the codes that its own calls set.
extern "C" {
MUSTRING_API DWORD GetLastError(void);
MUSTRING_API void SetLastError(DWORD dwErrorCode);
}

#endif  // _WIN32

#endif  // MU_PLATFORM_TYPES_H
