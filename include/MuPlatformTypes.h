/// @file
/// Platform types shared by the MuString public headers.
///
/// On Windows the real <windows.h> and <shlobj.h> supply DWORD, HWND, HDC, the
/// ERROR_* codes, COMPUTER_NAME_FORMAT and the shell's CSIDL_* folder
/// identifiers, so callers see exactly the types they already use. Elsewhere
/// this header defines the same names with the same widths and values: DWORD
/// is 32 bits on every platform, so index and length arithmetic wraps the same
/// way.
#ifndef MU_PLATFORM_TYPES_H
#define MU_PLATFORM_TYPES_H

#if defined(_WIN32)

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <shlobj.h>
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

/// SetLastError() for the members that the headers define inline.
inline void MuStoreLastError(DWORD dwErrorCode) { SetLastError(dwErrorCode); }

#else  // not Windows

#include <stdint.h>

///@{
/// What the libraries export: the public classes (MUSTRING_API, MuString64d)
/// and the error class (MUERROR_API, CMuError64).
#define MUSTRING_API __attribute__((visibility("default")))
#define MUERROR_API __attribute__((visibility("default")))
///@}

///@{
/// The Windows types of the public interface, with the Windows widths: a
/// 32-bit unsigned DWORD, an int BOOL, a 32-bit HRESULT, opaque window and
/// device-context handles.
typedef uint32_t DWORD;
typedef int BOOL;
typedef int32_t HRESULT;
typedef struct HWND__ *HWND;
typedef struct HDC__ *HDC;
///@}

///@{
/// Windows error codes, as GetLastError() reports them.
#define ERROR_SUCCESS 0
#define ERROR_FILE_NOT_FOUND 2
#define ERROR_PATH_NOT_FOUND 3
#define ERROR_ACCESS_DENIED 5
#define ERROR_NOT_ENOUGH_MEMORY 8
#define ERROR_OUTOFMEMORY 14
#define ERROR_INVALID_PARAMETER 87
#define ERROR_BUFFER_OVERFLOW 111
#define ERROR_INSUFFICIENT_BUFFER 122
#define ERROR_MOD_NOT_FOUND 126
#define ERROR_ALREADY_EXISTS 183
#define ERROR_MORE_DATA 234
#define ERROR_INVALID_FLAGS 1004
#define ERROR_NO_UNICODE_TRANSLATION 1113
#define ERROR_NOT_FOUND 1168
#define ERROR_NONE_MAPPED 1332
#define ERROR_INVALID_WINDOW_HANDLE 1400
#define ERROR_INVALID_INDEX 1413
#define ERROR_RESOURCE_DATA_NOT_FOUND 1812
#define ERROR_RESOURCE_TYPE_NOT_FOUND 1813
#define ERROR_RESOURCE_NAME_NOT_FOUND 1814
///@}

///@{
/// Shell result codes (HRESULT): a failure keeps its high bit.
#define S_OK ((HRESULT)0)
#define E_FAIL ((HRESULT)0x80004005)
#define E_INVALIDARG ((HRESULT)0x80070057)
#define HRESULT_FROM_WIN32(x) \
    ((HRESULT)(x) <= 0 ? (HRESULT)(x) : (HRESULT)(((uint32_t)(x)&0x0000FFFFu) | 0x80070000u))
///@}

/// The longest path, terminator included, of the Windows path services.
#define MAX_PATH 260

/// The forms of the computer name (CMuSysPathString::GetComputerNameExW()).
typedef enum _COMPUTER_NAME_FORMAT {
    ComputerNameNetBIOS,
    ComputerNameDnsHostname,
    ComputerNameDnsDomain,
    ComputerNameDnsFullyQualified,
    ComputerNamePhysicalNetBIOS,
    ComputerNamePhysicalDnsHostname,
    ComputerNamePhysicalDnsDomain,
    ComputerNamePhysicalDnsFullyQualified,
    ComputerNameMax
} COMPUTER_NAME_FORMAT;

///@{
/// Special folders (CMuSysPathString::GetSpecialFolderPath()): the
/// identifier, optionally combined with one of the CSIDL_FLAG_* bits.
#define CSIDL_DESKTOP 0x0000
#define CSIDL_INTERNET 0x0001
#define CSIDL_PROGRAMS 0x0002
#define CSIDL_CONTROLS 0x0003
#define CSIDL_PRINTERS 0x0004
#define CSIDL_PERSONAL 0x0005
#define CSIDL_MYDOCUMENTS CSIDL_PERSONAL
#define CSIDL_FAVORITES 0x0006
#define CSIDL_STARTUP 0x0007
#define CSIDL_RECENT 0x0008
#define CSIDL_SENDTO 0x0009
#define CSIDL_BITBUCKET 0x000a
#define CSIDL_STARTMENU 0x000b
#define CSIDL_MYMUSIC 0x000d
#define CSIDL_MYVIDEO 0x000e
#define CSIDL_DESKTOPDIRECTORY 0x0010
#define CSIDL_DRIVES 0x0011
#define CSIDL_NETWORK 0x0012
#define CSIDL_NETHOOD 0x0013
#define CSIDL_FONTS 0x0014
#define CSIDL_TEMPLATES 0x0015
#define CSIDL_COMMON_STARTMENU 0x0016
#define CSIDL_COMMON_PROGRAMS 0x0017
#define CSIDL_COMMON_STARTUP 0x0018
#define CSIDL_COMMON_DESKTOPDIRECTORY 0x0019
#define CSIDL_APPDATA 0x001a
#define CSIDL_PRINTHOOD 0x001b
#define CSIDL_LOCAL_APPDATA 0x001c
#define CSIDL_ALTSTARTUP 0x001d
#define CSIDL_COMMON_ALTSTARTUP 0x001e
#define CSIDL_COMMON_FAVORITES 0x001f
#define CSIDL_INTERNET_CACHE 0x0020
#define CSIDL_COOKIES 0x0021
#define CSIDL_HISTORY 0x0022
#define CSIDL_COMMON_APPDATA 0x0023
#define CSIDL_WINDOWS 0x0024
#define CSIDL_SYSTEM 0x0025
#define CSIDL_PROGRAM_FILES 0x0026
#define CSIDL_MYPICTURES 0x0027
#define CSIDL_PROFILE 0x0028
#define CSIDL_SYSTEMX86 0x0029
#define CSIDL_PROGRAM_FILESX86 0x002a
#define CSIDL_PROGRAM_FILES_COMMON 0x002b
#define CSIDL_PROGRAM_FILES_COMMONX86 0x002c
#define CSIDL_COMMON_TEMPLATES 0x002d
#define CSIDL_COMMON_DOCUMENTS 0x002e
#define CSIDL_COMMON_ADMINTOOLS 0x002f
#define CSIDL_ADMINTOOLS 0x0030
#define CSIDL_COMMON_MUSIC 0x0035
#define CSIDL_COMMON_PICTURES 0x0036
#define CSIDL_COMMON_VIDEO 0x0037
#define CSIDL_RESOURCES 0x0038
#define CSIDL_FLAG_PER_USER_INIT 0x0800
#define CSIDL_FLAG_NO_ALIAS 0x1000
#define CSIDL_FLAG_DONT_UNEXPAND 0x2000
#define CSIDL_FLAG_DONT_VERIFY 0x4000
#define CSIDL_FLAG_CREATE 0x8000
#define CSIDL_FLAG_MASK 0xFF00
///@}

/// The flags of CMuSysPathString::GetSpecialFolderPath(): the folder as it
/// is now, or where Windows puts it by default.
typedef enum { SHGFP_TYPE_CURRENT = 0, SHGFP_TYPE_DEFAULT = 1 } SHGFP_TYPE;

extern "C" {
///@{
/// The calling thread's last-error code, with the Windows semantics: each
/// thread sees only the codes that its own calls set, and a new thread
/// starts with 0. Exported by MuString64d on POSIX systems; Windows has its
/// own.
MUSTRING_API DWORD GetLastError(void);
MUSTRING_API void SetLastError(DWORD dwErrorCode);
///@}

/// Where GetLastError() and SetLastError() keep the calling thread's code,
/// for the members that the headers define inline: a store to it costs no
/// call. Its own type, so that the compiler knows a store to it leaves a
/// string's fields alone.
struct MuLastErrorSlot {
    /// What GetLastError() returns.
    DWORD dwCode;
};
/// The calling thread's slot: one per thread, as each keeps its own code.
MUSTRING_API extern __thread struct MuLastErrorSlot MuLastError;
}

/// SetLastError() for the members that the headers define inline.
inline void MuStoreLastError(DWORD dwErrorCode) { MuLastError.dwCode = dwErrorCode; }

#endif  // _WIN32

#endif  // MU_PLATFORM_TYPES_H
