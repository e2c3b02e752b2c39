/// @file
/// CMuSysPathString: a CMuPathString that fills itself with a location or a
/// name that the system knows.
#ifndef CMU_SYS_PATH_STRING_H
#define CMU_SYS_PATH_STRING_H

#include "CMuPathString.h"

/// A CMuPathString that fills itself with a location or a name that the
/// system knows.
///
/// Each successful query replaces the text; afterwards the object is an
/// ordinary path string (GetCurrentApplicationName(), then RemoveFileSpec(),
/// gives the program's folder). The class adds no data. None of the queries
/// sets last-error 0 on success: the code is the system's, or untouched.
/// An object whose construction ran out of memory fails every query with
/// last-error 14. On Linux the library answers from the running system,
/// in the Windows form (README.md, "System locations").
///
///     CMuSysPathString str;
///     if (str.GetCurrentApplicationName())      // C:\Tools\tool.exe
///         str.RemoveFileSpec();                 // C:\Tools, the program's folder
///     if (!str.GetSpecialFolderPath(CSIDL_APPDATA, SHGFP_TYPE_CURRENT))
///         printf("0x%08X\n", unsigned(GetLastError()));  // the shell's result code
///     str = u"C:\\Temp";                         // assigned as any string
class MUSTRING_API CMuSysPathString : public CMuPathString {
public:
    ///@{
    /// Empty, or a copy, as the CMuString constructors (out of memory: no
    /// buffer). Set no last-error code. There is no constructor from text.
    CMuSysPathString();
    CMuSysPathString(const CMuSysPathString &strOther);
    ///@}
    /// Releases the object, as the CMuString destructor.
    ~CMuSysPathString();

    /// Assignment: last-error 0, or 14 with the object unchanged.
    CMuSysPathString &operator=(const CMuSysPathString &strOther);
    /// Assigning text, a character or another string, as CMuString does
    /// (`sys = u"C:\\x"`, `sys = path`): the same results and codes. The
    /// assignment above would hide them.
    using CMuString::operator=;

    ///@{
    /// Moves, as CMuString's: the other is left without a buffer; nothing
    /// is allocated, no last-error code is set.
    CMuSysPathString(CMuSysPathString &&strOther) noexcept
        : CMuPathString(static_cast<CMuPathString &&>(strOther)) {}
    CMuSysPathString &operator=(CMuSysPathString &&strOther) noexcept {
        CMuString::operator=(static_cast<CMuString &&>(strOther));
        return *this;
    }
    ///@}

    ///@{
    /// Locations, each of at most `MAX_PATH` - 1 (259) units. 1 on success.
    /// 0 when the room could not be made (object unchanged, last-error
    /// untouched), or when the system fails (object emptied, the system's
    /// last-error); a location too long for `MAX_PATH` units is never cut:
    /// 0, object emptied, last-error 122.
    /// - GetCurrentApplicationName(): the program's file.
    /// - GetCurrentModuleName(): the file of the module loaded as
    ///   `MuString.dll`, else of `PMuCore.dll`; neither loaded: 0 with
    ///   last-error 126.
    /// - GetWindowsDirectoryW(), GetSystemDirectoryW(),
    ///   GetSystemWow64DirectoryW(): the Windows directories.
    /// - GetSpecialFolderPath(`CSIDL_APPDATA | CSIDL_FLAG_CREATE`,
    ///   `SHGFP_TYPE_CURRENT`): a shell folder; a refusal leaves the shell's
    ///   result code as the last-error code (`E_INVALIDARG` 0x80070057 for an
    ///   unknown folder).
    int GetCurrentApplicationName();
    int GetCurrentModuleName();
    int GetWindowsDirectoryW();
    int GetSystemDirectoryW();
    int GetSystemWow64DirectoryW();
    int GetSpecialFolderPath(int nFolder, DWORD dwFlags);
    ///@}

    ///@{
    /// Names: the computer's, short (NetBIOS, at most 15 units) or in the
    /// form asked for, and the user's. The buffer grows as the name needs.
    /// 1 on success; 0 with the system's last-error and the object emptied,
    /// except after a failed GetComputerNameExW(), which leaves the text as
    /// it was. GetComputerNameW() that cannot make room for 16 units
    /// returns 0 with the object and last-error unchanged; the others, when
    /// their buffer cannot grow, fail as the system does for lack of room.
    int GetComputerNameW();
    int GetComputerNameExW(COMPUTER_NAME_FORMAT NameType);
    int GetUserNameW();
    ///@}

    /// The window's text (on Linux an X11 window's title): the number of
    /// units copied, which is also the new length. 0 with the object emptied
    /// when the window has no text or the handle is invalid (the system's
    /// last-error, 1400 for a bad handle); 0 with last-error 14 and the
    /// object unchanged when the buffer cannot grow to the text.
    int GetWindowTextW(HWND hWnd);
};

/// Exchanges two system paths (CMuString::swap()).
inline void swap(CMuSysPathString &strLeft, CMuSysPathString &strRight) noexcept { strLeft.swap(strRight); }

#endif  // CMU_SYS_PATH_STRING_H
