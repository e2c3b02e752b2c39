// CMuPathString: a CMuString that holds a Windows file-system path.
//
// The separator is the backslash and nothing else. Editing, taking apart and
// testing a path follow the Windows shell's path functions, which do most of
// the work. Results and the last-error code report failures, as in CMuString;
// nothing throws. The class adds no data to CMuString.
#ifndef CMU_PATH_STRING_H
#define CMU_PATH_STRING_H

#include "CMuString.h"

class MUSTRING_API CMuPathString : public CMuString {
public:
    CMuPathString();
    CMuPathString(const CMuPathString &strOther);
    CMuPathString(const CMuString &strOther);
    // Null gives the empty path.
    CMuPathString(const unsigned short *pszText);
    CMuPathString(const char *pszNarrowText);
    ~CMuPathString();

    // Last-error 0, or 14 with the object unchanged.
    CMuPathString &operator=(const CMuPathString &strOther);

    // Editing in place. The int results are 1 for success, 0 for failure
    // (last-error 14: no memory; 87: a null argument where one is needed).
    //   AddBackslash: C:\dir => C:\dir\ ; the empty path => \ .
    //   RemoveBackslash: at most one trailing backslash goes.
    //   AddExtension(L".txt"): C:\dir.d\file => C:\dir.d\file.txt; a path
    //     that has an extension keeps it.
    //   RemoveExtension: archive.tar.gz => archive.tar.
    //   RenameExtension(L"bak"): report.txt => report.bak; no extension, no
    //     change. A null extension ends the text after the dot, as L"" does.
    //   RemoveFileSpec: C:\dir\file => C:\dir ; C:\file => C: .
    //   Append(L"file"): C:\dir => C:\dir\file.
    //   RemoveBlanks: white space at both ends goes.
    int AddBackslash();
    void RemoveBackslash();
    int AddExtension(const unsigned short *pszExtension);
    void RemoveExtension();
    int RenameExtension(const unsigned short *pszExtension);
    void RemoveFileSpec();
    int Append(const unsigned short *pszComponent);
    void RemoveBlanks();

    // Edits by the shell: a b => "a b" and back; C:\a\..\b => C:\b (the
    // shell's result; a failed call leaves the path as it was); compacted
    // with an ellipsis to a width in pixels, or to at most uMaxChars - 1
    // units (a maximum above 260 leaves the path alone); the short 8.3 form;
    // the file specification alone; the root alone.
    int QuoteSpaces();
    void UnquoteSpaces();
    int Canonicalize();
    int CompactPath(HDC hDC, unsigned int uWidth);
    int CompactPathEx(unsigned int uMaxChars);
    void MakeShortPath();
    void StripPath();
    void StripToRoot();

    // Pieces of the path, as new paths; this one does not change.
    //   FindExtension: .gz of archive.tar.gz, or empty.
    //   FindFileName: file.txt of C:\dir\file.txt; sub of C:\dir\sub\ .
    //   SkipRoot: dir\file of C:\dir\file, or empty.
    //   FindOnPath: the full path of this file name found on the search
    //     path, or empty (last-error 87 for a path of 260 units or more).
    //   RelativePathTo: the relative path from pszFrom to pszTo (this
    //     object's text takes no part), or empty when there is none.
    CMuPathString FindExtension();
    CMuPathString FindFileName();
    CMuPathString SkipRoot();
    CMuPathString FindOnPath();
    CMuPathString RelativePathTo(const unsigned short *pszFrom, int bFromIsDirectory,
                                 const unsigned short *pszTo, int bToIsDirectory);

    // Tests: the shell's answer, nonzero (not always 1) for yes, 0 for no.
    // They set no last-error code (the shell may); a null argument answers 0.
    // IsPrefix(L"C:\\dir") asks whether C:\dir is a prefix of this path.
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
};

#endif  // CMU_PATH_STRING_H
