// Tests on a path: the shell's answer comes back unchanged, with the
// arguments in the right order, and no last-error code of the library's own.
#include <CMuPathString.h>

#include "PathTestSupport.h"

namespace {

// Puts CMuPathString's yes-or-no questions to paths whose answers are known. Tests that need only
// the text run from one table of member pointers, while those that take an argument, or that look
// at the disk inside a TempDirectory, have cases of their own. Most answers are compared only with
// zero, since a yes may be another value than 1. kUntouched is planted as the last-error code just
// before a call, so reading it back afterwards shows that the call set nothing.
const DWORD kUntouched = 0xC0FFEE;

TEST(PathPredicates, TextTests) {
    struct Case {
        const char16_t *pszPath;
        // A pointer to a const member without parameters, so one loop can drive every test of this
        // signature. IsPrefix, IsSameRoot, MatchSpec and IsContentType take an argument and do not
        // fit here.
        int (CMuPathString::*pTest)() const;
        bool bYes;
        // A member pointer cannot be printed as a name, so the row carries one for the failure
        // trace.
        const char *pszName;
    };
    const Case cases[] = {
        {u"C:\\", &CMuPathString::IsRoot, true, "IsRoot"},
        {u"C:\\dir", &CMuPathString::IsRoot, false, "IsRoot"},
        {u"dir\\file", &CMuPathString::IsRelative, true, "IsRelative"},
        {u"C:\\dir", &CMuPathString::IsRelative, false, "IsRelative"},
        {u"\\\\server\\share", &CMuPathString::IsUNC, true, "IsUNC"},
        {u"C:\\", &CMuPathString::IsUNC, false, "IsUNC"},
        {u"\\\\server", &CMuPathString::IsUNCServer, true, "IsUNCServer"},
        {u"\\\\server\\share", &CMuPathString::IsUNCServer, false, "IsUNCServer"},
        {u"\\\\server\\share", &CMuPathString::IsUNCServerShare, true, "IsUNCServerShare"},
        {u"\\\\server\\share\\dir", &CMuPathString::IsUNCServerShare, false, "IsUNCServerShare"},
        {u"http://host/x", &CMuPathString::IsURL, true, "IsURL"},
        {u"C:\\x", &CMuPathString::IsURL, false, "IsURL"},
        {u"file.txt", &CMuPathString::IsFileSpec, true, "IsFileSpec"},
        {u"dir\\file.txt", &CMuPathString::IsFileSpec, false, "IsFileSpec"},
        {u"a long name.txt", &CMuPathString::IsLFNFileSpec, true, "IsLFNFileSpec"},
        {u"SHORT.TXT", &CMuPathString::IsLFNFileSpec, false, "IsLFNFileSpec"},
        {u"\\\\server\\share", &CMuPathString::IsNetworkPath, true, "IsNetworkPath"},
        {u"dir", &CMuPathString::IsNetworkPath, false, "IsNetworkPath"},
        {u"", &CMuPathString::IsRoot, false, "IsRoot"},
        {u"", &CMuPathString::IsRelative, true, "IsRelative"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.pszName) + " " + Escape(c.pszPath));
        const CMuPathString path(W(c.pszPath));
        // Planted after the path is built, so that whatever the constructor does to the code
        // cannot count against the test.
        SetLastError(kUntouched);
        EXPECT_EQ((path.*c.pTest)() != 0, c.bYes);
        EXPECT_EQ(GetLastError(), kUntouched);
    }
}

// The pairs are chosen so that swapped arguments show. C:\dir is a prefix of C:\dir\file but not
// the other way round, so handing the two to the shell in the wrong order fails both IsPrefix
// lines.
TEST(PathPredicates, ArgumentOrder) {
    const CMuPathString path(W(u"C:\\dir\\file"));
    EXPECT_NE(path.IsPrefix(W(u"C:\\dir")), 0);  // the argument is the prefix
    EXPECT_EQ(CMuPathString(W(u"C:\\dir")).IsPrefix(W(u"C:\\dir\\file")), 0);
    EXPECT_NE(path.IsSameRoot(W(u"C:\\other")), 0);
    EXPECT_EQ(CMuPathString(W(u"C:")).IsSameRoot(W(u"C:\\dir")), 0);  // the object's root counts
    EXPECT_NE(CMuPathString(W(u"a.txt")).MatchSpec(W(u"*.TXT")), 0);  // name first, then pattern
    EXPECT_EQ(CMuPathString(W(u"*.TXT")).MatchSpec(W(u"a.txt")), 0);
}

TEST(PathPredicates, NullArgumentsAnswerNo) {
    const CMuPathString path(W(u"C:\\dir\\file.html"));
    // Planted once for the four calls: a code set by one of them would normally still be there at
    // the end.
    SetLastError(kUntouched);
    EXPECT_EQ(path.IsPrefix(nullptr), 0);
    EXPECT_EQ(path.IsSameRoot(nullptr), 0);
    EXPECT_EQ(path.MatchSpec(nullptr), 0);
    EXPECT_EQ(path.IsContentType(nullptr), 0);
    EXPECT_EQ(GetLastError(), kUntouched);
}

TEST(PathPredicates, HtmlFileIsTheTextHtmlContentType) {
    for (const char16_t *pszPath : {u"page.html", u"page.HTM", u"page.txt", u"page"}) {
        SCOPED_TRACE(Escape(pszPath));
        const CMuPathString path(W(pszPath));
        // The two answers are compared with each other and not with a fixed value, because the
        // content type of an extension comes from the machine's registry.
        EXPECT_EQ(path.IsHTMLFile(), path.IsContentType(W(u"text/html")));
    }
    // Where wine finds no content type, the list of known wine differences
    // says so.
    if (CMuPathString(W(u"page.html")).IsHTMLFile() == 0) {
        EXPECT_TRUE(MuTestWineDiffers("IsContentType", "page.html", "text/html"));
    }
    EXPECT_EQ(CMuPathString(W(u"page.txt")).IsHTMLFile(), 0);
}

TEST(PathPredicates, FileSystemAnswersComeBackUnchanged) {
    TempDirectory dir;
    dir.MakeDirectory(u"empty");
    dir.MakeFile(u"file.txt");
    dir.MakeDirectory(u"ro");
    dir.MakeSystemFolder(u"ro");
    // The temporary directory itself, which by now holds two directories and a file and so serves
    // below as the directory that is not empty.
    const CMuPathString folder(W(dir.Path().c_str()));
    const CMuPathString empty(W(dir.Path(u"empty").c_str()));
    const CMuPathString file(W(dir.Path(u"file.txt").c_str()));
    const CMuPathString readOnly(W(dir.Path(u"ro").c_str()));
    // Nothing creates this name, but its parent exists, so the failure is "file not found" (2) and
    // not "path not found" (3).
    const CMuPathString missing(W(dir.Path(u"missing").c_str()));
    EXPECT_EQ(folder.IsDirectory(), 16);  // FILE_ATTRIBUTE_DIRECTORY, not 1
    EXPECT_EQ(file.IsDirectory(), 0);
    EXPECT_NE(file.FileExists(), 0);
    EXPECT_NE(folder.FileExists(), 0);
    EXPECT_NE(empty.IsDirectoryEmpty(), 0);
    EXPECT_EQ(folder.IsDirectoryEmpty(), 0);
    EXPECT_NE(readOnly.IsSystemFolder(), 0);
    EXPECT_EQ(empty.IsSystemFolder(), 0);
    // Needed just before the call: without it a 2 left by an earlier call could pass for the code
    // of this one.
    SetLastError(kUntouched);
    EXPECT_EQ(missing.FileExists(), 0);
    EXPECT_EQ(GetLastError(), 2u);  // the shell's code, passed through
}

}  // namespace
