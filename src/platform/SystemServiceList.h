// The system locations and names behind the boundary, each declared once:
// MU_SYSTEM_SERVICE(result, name, (parameters), (arguments)).
//
// Every other form of a service follows from its line here: the boundary's
// function (MuPlatform.h), this system's implementation (System:: in
// SystemServices.h, defined in posix/ or win32/), the member of a table of
// replacements (SystemServices), and the boundary's definition in each
// flavour of the library (seams/Shipped.cpp calls the system's; the test
// flavour's seams/ServiceOverrides.cpp asks the calling thread's
// replacements first). A file defines MU_SYSTEM_SERVICE, includes this list
// and undefines it again; the list has no include guard for that reason.
//
// Each behaves as the Windows service of its name: arguments, results, what
// is written into the buffer and the last-error code. On POSIX, README.md
// says what stands in for each location.

// Modules (GetModuleHandleW, GetModuleFileNameW). A handle names a module
// already loaded in the process, without keeping it loaded; the null name
// and the null handle are the program's executable. Not loaded: null with
// last-error 126. On POSIX a handle is the module's dlopen handle (its
// link map), so the resource functions of MuPlatform.h take the
// executable's.
MU_SYSTEM_SERVICE(ModuleHandle, GetModuleHandleW, (const unsigned short *pszModuleName), (pszModuleName))
// The module's full file name, terminated: its length; too small a buffer
// gets nSize - 1 units and the terminator, result nSize, last-error 122.
MU_SYSTEM_SERVICE(DWORD, GetModuleFileNameW, (ModuleHandle hModule, unsigned short *pszFileName, DWORD nSize),
                  (hModule, pszFileName, nSize))

// The Windows, system and 32-bit system directories: the length written
// with its terminator, or, when uSize is too small, the size needed
// (terminator included) with nothing written.
MU_SYSTEM_SERVICE(unsigned, GetWindowsDirectoryW, (unsigned short *pszBuffer, unsigned uSize),
                  (pszBuffer, uSize))
MU_SYSTEM_SERVICE(unsigned, GetSystemDirectoryW, (unsigned short *pszBuffer, unsigned uSize),
                  (pszBuffer, uSize))
MU_SYSTEM_SERVICE(unsigned, GetSystemWow64DirectoryW, (unsigned short *pszBuffer, unsigned uSize),
                  (pszBuffer, uSize))

// A special folder (CSIDL_* with CSIDL_FLAG_* bits; SHGFP_TYPE_* flags)
// into a buffer of MAX_PATH units. S_OK, or a failure code: E_INVALIDARG
// for an identifier or flags the shell does not know,
// HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND) for a folder that does not
// exist and is not to be created. The access token is not used on POSIX.
MU_SYSTEM_SERVICE(HRESULT, SHGetFolderPathW,
                  (HWND hwndOwner, int nFolder, void *hToken, DWORD dwFlags, unsigned short *pszPath),
                  (hwndOwner, nFolder, hToken, dwFlags, pszPath))

// Names, with *pnSize the room offered on entry. On success the size is the
// name's length, terminator excluded, except for GetUserNameW, where it is
// included. Too little room: FALSE, *pnSize = room needed (terminator
// included), last-error 111 (GetComputerNameW), 234 (GetComputerNameExW)
// or 122 (GetUserNameW). An unknown name format: FALSE with 87.
MU_SYSTEM_SERVICE(BOOL, GetComputerNameW, (unsigned short *pszBuffer, DWORD *pnSize), (pszBuffer, pnSize))
MU_SYSTEM_SERVICE(BOOL, GetComputerNameExW,
                  (COMPUTER_NAME_FORMAT NameType, unsigned short *pszBuffer, DWORD *pnSize),
                  (NameType, pszBuffer, pnSize))
MU_SYSTEM_SERVICE(BOOL, GetUserNameW, (unsigned short *pszBuffer, DWORD *pcbBuffer), (pszBuffer, pcbBuffer))

// Window text: its length, and a copy of at most nMaxCount - 1 units and a
// terminator, returning the units copied. An invalid window (or, on POSIX,
// no X display): 0 with last-error 1400.
MU_SYSTEM_SERVICE(int, GetWindowTextLengthW, (HWND hWnd), (hWnd))
MU_SYSTEM_SERVICE(int, GetWindowTextW, (HWND hWnd, unsigned short *pszString, int nMaxCount),
                  (hWnd, pszString, nMaxCount))
