/// @file
/// CMuPathString: a CMuString that holds a Windows file-system path.
#ifndef CMU_PATH_STRING_H
#define CMU_PATH_STRING_H

#include "CMuString.h"

/// A CMuString that holds a Windows file-system path.
///
/// The separator is the backslash and nothing else (a forward slash is an
/// ordinary character). The file specification is the text after the last
/// backslash; the extension runs from the last dot to the end, provided no
/// backslash follows that dot. Editing, taking apart and testing a path
/// follow the Windows shell's path functions, which do most of the work (on
/// Linux the library answers as they do; README.md, "Paths on Linux").
/// Results and the last-error code report failures, as in CMuString;
/// nothing throws. The class adds no data to CMuString, and every operation
/// of an object without buffer (a construction that ran out of memory)
/// fails with last-error 14. Every member that takes text also takes a
/// plain literal, as in CMuString.
///
///     CMuPathString path(u"C:\\Reports\\2026\\..\\summary.txt");
///     path.Canonicalize();                      // C:\Reports\summary.txt
///     path.RenameExtension(u"bak");             // C:\Reports\summary.bak (no dot)
///     path.AddExtension(u".txt");               // unchanged: it has one (with the dot)
///     CMuPathString name = path.FindFileName(); // summary.bak
///     path.RemoveFileSpec();                    // C:\Reports
///
/// Paths of `MAX_PATH` (260) units or more make some of the shell's
/// functions fail without a last-error code of their own: test the result.
class MUSTRING_API CMuPathString : public CMuString {
public:
    ///@{
    /// As the CMuString constructors: empty, a copy, or wide or narrow text
    /// (null gives the empty path). Out of memory: no buffer. Set no
    /// last-error code.
    CMuPathString();
    CMuPathString(const CMuPathString &strOther);
    CMuPathString(const CMuString &strOther);
    CMuPathString(const unsigned short *pszText);
    CMuPathString(const char *pszNarrowText);
    ///@}
    /// Releases the object, as the CMuString destructor.
    ~CMuPathString();

    /// Assignment: last-error 0, or 14 with the object unchanged.
    CMuPathString &operator=(const CMuPathString &strOther);

    ///@{
    /// Moves, as CMuString's: the other is left without a buffer; nothing
    /// is allocated, no last-error code is set.
    CMuPathString(CMuPathString &&strOther) noexcept : CMuString(static_cast<CMuString &&>(strOther)) {}
    CMuPathString(CMuString &&strOther) noexcept : CMuString(static_cast<CMuString &&>(strOther)) {}
    CMuPathString &operator=(CMuPathString &&strOther) noexcept {
        CMuString::operator=(static_cast<CMuString &&>(strOther));
        return *this;
    }
    ///@}

    /// Adds a trailing backslash unless there is one: `C:\dir` => `C:\dir\`;
    /// the empty path => `\`. 1 and last-error 0; 0 with 14, unchanged.
    int AddBackslash();
    /// Removes one trailing backslash, roots included (`C:\` => `C:`).
    /// Last-error untouched.
    void RemoveBackslash();
    /// Appends @p pszExtension, dot included, unless the name has an
    /// extension: `C:\dir.d\file` + `.txt` => `C:\dir.d\file.txt`;
    /// `file.tar` stays. 1 and last-error 0; 0 with 87 (null extension) or
    /// 14, unchanged.
    int AddExtension(const unsigned short *pszExtension);
    /// Removes the last extension: `archive.tar.gz` => `archive.tar`; a
    /// path without extension stays. Last-error 0.
    void RemoveExtension();
    /// Replaces the extension by @p pszExtension, given without its dot:
    /// `report.txt` + `bak` => `report.bak`; a path without extension stays.
    /// A null or empty extension ends the text after the dot. 1 and
    /// last-error 0; 0 with 14, unchanged.
    int RenameExtension(const unsigned short *pszExtension);
    /// Removes the last backslash and what follows: `C:\dir\file` =>
    /// `C:\dir`; `C:\file` => `C:`; a path without backslash stays.
    /// Last-error 0.
    void RemoveFileSpec();
    /// Adds a backslash (AddBackslash()) and @p pszComponent: `C:\dir` +
    /// `file` => `C:\dir\file`; nothing is merged (`\file` gives two
    /// backslashes), and a null component leaves the backslash alone. 1 and
    /// last-error 0; 0 with 14 (when the component did not fit, the
    /// backslash stays).
    int Append(const unsigned short *pszComponent);
    /// Removes the white space at both ends (CMuString::TrimRight() and
    /// CMuString::TrimLeft()). Last-error untouched.
    void RemoveBlanks();

    /// Encloses a path that holds a space in double quotes: `C:\My Files` =>
    /// `"C:\My Files"`. 1, last-error as the shell leaves it; 0 with 14,
    /// unchanged.
    int QuoteSpaces();
    /// Removes the double quotes that enclose the path. Last-error as the
    /// shell leaves it (14 for an object without buffer).
    void UnquoteSpaces();
    /// Resolves the `.` and `..` components: `C:\a\.\b\..\c` => `C:\a\c`,
    /// `a\..\b` => `\b`. The shell's result (nonzero on success) and its
    /// last-error; a failed call leaves the path as it was. 0 with 14 when
    /// there is no room, unchanged.
    int Canonicalize();
    /// Shortens the path with an ellipsis to fit @p uWidth pixels drawn in
    /// @p hDC (null: the screen; on Linux every unit is 8 pixels, whatever
    /// the device). 1 and last-error 0; 0 with 14, unchanged.
    int CompactPath(HDC hDC, unsigned int uWidth);
    /// Shortens the path with an ellipsis to at most @p uMaxChars - 1 units:
    /// `C:\Reports\2026\summary.txt`, 20 => `C:\R...\summary.txt`. A maximum
    /// above 260 (`MAX_PATH`), or a call the shell refuses, leaves the path.
    /// 1 and last-error 0 (0 with 14 for an object without buffer).
    int CompactPathEx(unsigned int uMaxChars);
    /// Replaces an existing path by its short (8.3) form; a path that does
    /// not exist stays. On Linux an existing path is written with its names
    /// as the directories hold them. Last-error as the system leaves it; 14
    /// with the path unchanged when there is no room.
    void MakeShortPath();
    /// Keeps the file specification only: `C:\dir\file.txt` => `file.txt`.
    /// Last-error as the shell leaves it.
    void StripPath();
    /// Keeps the root only: `C:\dir\file` => `C:\`; `\\server\share\dir` =>
    /// `\\server\share`. Last-error as the shell leaves it.
    void StripToRoot();

    /// The extension with its dot (`.gz` of `archive.tar.gz`), or an empty
    /// path. Last-error 0, or 14 with an empty result. This path does not
    /// change (nor do the other pieces below).
    CMuPathString FindExtension();
    /// The file specification (`file.txt` of `C:\dir\file.txt`), the last
    /// directory's name for a path that ends in a backslash (`sub` of
    /// `C:\dir\sub\`), or the whole path when it holds no other backslash.
    /// Last-error 0, or 14 with an empty result.
    CMuPathString FindFileName();
    /// What follows the root (`dir\file` of `C:\dir\file`), or an empty path
    /// for a path without root. Last-error 0, or 14 with an empty result.
    CMuPathString SkipRoot();
    /// The full path of this file name found in the standard places (on
    /// Linux: the current directory, then each directory of `PATH`), or an
    /// empty path. Last-error 0 when found; otherwise as the search leaves
    /// it, or 87 for a path of 260 units or more, or 14. A name with a path
    /// (a `\` or `:`) is not looked for.
    CMuPathString FindOnPath();
    /// The relative path from @p pszFrom to @p pszTo, each a directory when
    /// its flag is nonzero: from directory `C:\work\src` to file
    /// `C:\work\docs\a.txt` => `..\docs\a.txt`. This object's text takes no
    /// part. An empty path when there is none (different roots).
    /// Last-error as the shell leaves it.
    CMuPathString RelativePathTo(const unsigned short *pszFrom, int bFromIsDirectory,
                                 const unsigned short *pszTo, int bToIsDirectory);

    ///@{
    /// Tests: the shell's answer, nonzero (not always 1: IsDirectory()
    /// answers 16) for yes, 0 for no. They change nothing and set no
    /// last-error code (the shell may); a null argument answers 0.
    /// - FileExists(), IsDirectory(), IsDirectoryEmpty(): the file system;
    ///   IsSystemFolder(): a directory with the system or read-only
    ///   attribute (on Linux: read-only).
    /// - IsContentType(`text/html`), IsHTMLFile(): the content type
    ///   registered for the extension (on Linux `/etc/mime.types`).
    /// - IsFileSpec(): no `\` or `:`; IsLFNFileSpec(): not an 8.3 name;
    ///   IsRelative(), IsRoot(), IsURL().
    /// - IsUNC() (`\\server\share\file`), IsUNCServer() (`\\server`),
    ///   IsUNCServerShare() (`\\server\share`), IsNetworkPath().
    /// - IsPrefix(`C:\dir`): is `C:\dir` a path prefix of this path (never
    ///   the reverse); IsSameRoot(): do both paths have the same root.
    /// - MatchSpec(`*.doc;*.txt`): does this name match one of the wildcard
    ///   specifications.
    int FileExists() const;
    int IsContentType(const unsigned short *pszContentType) const;
    int IsDirectory() const;
    int IsDirectoryEmpty() const;
    int IsFileSpec() const;
    int IsHTMLFile() const;
    int IsLFNFileSpec() const;
    int IsNetworkPath() const;
    int IsPrefix(const unsigned short *pszPrefix) const;
    int IsRelative() const;
    int IsRoot() const;
    int IsSameRoot(const unsigned short *pszOtherPath) const;
    int IsSystemFolder() const;
    int IsUNC() const;
    int IsUNCServer() const;
    int IsUNCServerShare() const;
    int IsURL() const;
    int MatchSpec(const unsigned short *pszSpec) const;
    ///@}

    /// @cond MU_LITERAL_FORMS
    // The members above that take 16-bit text, for u"...", L"..." (where
    // wchar_t has 16 bits) and nullptr, as in CMuString.
    template <typename T, MuStringDetail::IfLiteral<T> = 0>
    CMuPathString(T pszText) : CMuPathString(MuStringDetail::Text(pszText)) {}
    template <typename T, MuStringDetail::IfLiteral<T> = 0>
    int AddExtension(T pszExtension) {
        return AddExtension(MuStringDetail::Text(pszExtension));
    }
    template <typename T, MuStringDetail::IfLiteral<T> = 0>
    int RenameExtension(T pszExtension) {
        return RenameExtension(MuStringDetail::Text(pszExtension));
    }
    template <typename T, MuStringDetail::IfLiteral<T> = 0>
    int Append(T pszComponent) {
        return Append(MuStringDetail::Text(pszComponent));
    }
    template <typename A, typename B, MuStringDetail::IfLiterals<A, B> = 0>
    CMuPathString RelativePathTo(const A &pszFrom, int bFromIsDirectory, const B &pszTo, int bToIsDirectory) {
        return RelativePathTo(MuStringDetail::Text(pszFrom), bFromIsDirectory, MuStringDetail::Text(pszTo),
                              bToIsDirectory);
    }
    template <typename T, MuStringDetail::IfLiteral<T> = 0>
    int IsContentType(T pszContentType) const {
        return IsContentType(MuStringDetail::Text(pszContentType));
    }
    template <typename T, MuStringDetail::IfLiteral<T> = 0>
    int IsPrefix(T pszPrefix) const {
        return IsPrefix(MuStringDetail::Text(pszPrefix));
    }
    template <typename T, MuStringDetail::IfLiteral<T> = 0>
    int IsSameRoot(T pszOtherPath) const {
        return IsSameRoot(MuStringDetail::Text(pszOtherPath));
    }
    template <typename T, MuStringDetail::IfLiteral<T> = 0>
    int MatchSpec(T pszSpec) const {
        return MatchSpec(MuStringDetail::Text(pszSpec));
    }
    /// @endcond

    ///@{
    /// A standard string or view of 16-bit units, as CMuString takes it
    /// (with `<CMuStringStd.h>`): its text up to its first zero or its end;
    /// construction sets no last-error code, the assignment 0 or 14 (the
    /// path unchanged).
    template <typename T, MuStringDetail::IfStdText<T> = 0>
    CMuPathString(const T &text) : CMuString(text) {}
    template <typename T, MuStringDetail::IfStdText<T> = 0>
    CMuPathString &operator=(const T &text) {
        CMuString::operator=(text);
        return *this;
    }
    ///@}
};

/// Exchanges two paths (CMuString::swap()).
inline void swap(CMuPathString &strLeft, CMuPathString &strRight) noexcept { strLeft.swap(strRight); }

#endif  // CMU_PATH_STRING_H
