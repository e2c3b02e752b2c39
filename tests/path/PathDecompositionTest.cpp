// Taking a path apart: each piece is a new path; the object stays as it was.
#include <CMuPathString.h>

#include "PathTestSupport.h"

namespace {

// RunPieces expects a last error of 0, so starting from this nonzero value shows that the piece
// method stored the 0 itself.
const DWORD kUntouched = 0xC0FFEE;

struct PieceCase {
    const char16_t *pszPath;
    const char16_t *pszPiece;
};

// Piece is a template parameter so that each test can hand in a lambda that calls one method. The
// lambda works on the very object that is compared with the input at the end, so a method that cut
// the text in place would be caught.
template <typename Piece>
void RunPieces(const PieceCase *pCases, size_t cCases, Piece piece) {
    for (size_t i = 0; i < cCases; ++i) {
        const PieceCase &c = pCases[i];
        SCOPED_TRACE(Escape(c.pszPath));
        CMuPathString path(W(c.pszPath));
        SetLastError(kUntouched);
        const CMuPathString result = piece(path);
        EXPECT_EQ(Text(result), std::u16string(c.pszPiece));
        EXPECT_EQ(GetLastError(), 0u);
        EXPECT_TRUE(HoldsInvariants(result));
        EXPECT_EQ(Text(path), std::u16string(c.pszPath));  // unchanged
    }
}

#define RUN_PIECES(cases, piece) RunPieces(cases, sizeof(cases) / sizeof(cases[0]), piece)

TEST(FindExtension, Table) {
    const PieceCase cases[] = {
        {u"report.txt", u".txt"},  {u"archive.tar.gz", u".gz"},
        {u"file.", u"."},          {u"C:\\dir\\.profile", u".profile"},
        {u"C:\\dir.d\\file", u""}, {u"", u""},
    };
    RUN_PIECES(cases, [](CMuPathString &p) { return p.FindExtension(); });
}

TEST(FindExtension, GrowingTheResultFails) {
    CMuPathString path(W(u"report.txt"));
    // The count starts here, after path has its buffer. Allocation 1 is the result's first buffer;
    // allocation 2 is the larger one needed for .txt, and its failure must give an empty piece,
    // not a shortened one.
    MuTestFailAllocation(2);  // the piece's own string
    const CMuPathString result = path.FindExtension();
    MuTestFailAllocation(0);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_OUTOFMEMORY));
    EXPECT_EQ(Text(result), u"");
}

TEST(FindFileName, Table) {
    const PieceCase cases[] = {
        {u"C:\\dir\\file.txt", u"file.txt"}, {u"file.txt", u"file.txt"},
        {u"C:\\dir\\sub\\", u"sub"},         {u"C:\\", u"C:\\"},  // no backslash before the trailing one
        {u"\\\\server\\share", u"share"},    {u"", u""},
    };
    RUN_PIECES(cases, [](CMuPathString &p) { return p.FindFileName(); });
}

TEST(SkipRoot, Table) {
    const PieceCase cases[] = {
        {u"C:\\dir\\file", u"dir\\file"},
        {u"C:\\", u""},
        {u"\\\\server\\share\\dir", u"dir"},
        {u"\\\\server\\share", u""},  // no root found: empty as well
        {u"dir\\file", u""},
        {u"", u""},
    };
    RUN_PIECES(cases, [](CMuPathString &p) { return p.SkipRoot(); });
}

// Both calls return an empty path, so only the last-error code tells a refusal from a search
// without a hit. 255 + 4 gives 259 units, which fill 260 with the closing zero; one unit more is
// refused.
TEST(FindOnPath, LongPathsAreRefused) {
    const std::u16string name259 = std::u16string(255, u'x') + u".abc";
    const std::u16string name260 = name259 + u"d";
    CMuPathString path259(W(name259.c_str()));
    SetLastError(kUntouched);
    EXPECT_EQ(Text(path259.FindOnPath()), u"");  // looked for, not found
    EXPECT_NE(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
    CMuPathString path260(W(name260.c_str()));
    SetLastError(kUntouched);
    EXPECT_EQ(Text(path260.FindOnPath()), u"");
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
}

TEST(FindOnPath, FoundOnThePath) {
    TempDirectory dir;
    dir.MakeFile(u"findme.mu");
    const char *pszPath = getenv("PATH");
    // Copied at once, because the pointer from getenv may not survive a change of the environment.
    const std::string saved = pszPath ? pszPath : "";
    // The temporary directory goes in front of the old list, so it is searched first.
    SetEnvironment("PATH", dir.NativePath() + TempDirectory::PathListSeparator() + saved);
    CMuPathString name(W(u"findme.mu"));
    SetLastError(kUntouched);
    const CMuPathString found = name.FindOnPath();
    // PATH belongs to the whole process, so it is put back as soon as the search is done, before
    // anything is checked.
    SetEnvironment("PATH", saved);
    EXPECT_EQ(Text(found), dir.Path(u"findme.mu"));
    EXPECT_EQ(GetLastError(), 0u);
    EXPECT_EQ(Text(name), u"findme.mu");
}

TEST(RelativePathTo, IgnoresTheObjectAndPassesTheDirectoryFlags) {
    CMuPathString a(W(u"whatever"));
    CMuPathString b(W(u"D:\\something\\else"));
    for (CMuPathString *p : {&a, &b}) {
        // The start is a directory, so the way leads up from C:\a\b to C:\a and then down to c.
        EXPECT_EQ(Text(p->RelativePathTo(W(u"C:\\a\\b"), 1, W(u"C:\\a\\c"), 0)), u"..\\c");
        // With flag 0 the start is a file in C:\a; that directory already holds c, so no step up
        // is needed.
        EXPECT_EQ(Text(p->RelativePathTo(W(u"C:\\a\\b"), 0, W(u"C:\\a\\c"), 0)), u".\\c");
        EXPECT_EQ(Text(p->RelativePathTo(W(u"C:\\a\\b"), 1, W(u"C:\\x\\y"), 1)), u"..\\..\\x\\y");
        EXPECT_EQ(Text(p->RelativePathTo(W(u"C:\\a"), 7, W(u"C:\\a\\b"), 0)), u".\\b");  // any nonzero
    }
}

TEST(RelativePathTo, NoRelativePathGivesAnEmptyOne) {
    CMuPathString path(W(u"C:\\dir"));
    // Paths on different drives share no root to climb to.
    EXPECT_EQ(Text(path.RelativePathTo(W(u"C:\\a"), 1, W(u"D:\\a"), 0)), u"");
    EXPECT_EQ(Text(path.RelativePathTo(nullptr, 1, W(u"D:\\a"), 0)), u"");
    EXPECT_EQ(Text(path.RelativePathTo(W(u"C:\\a"), 1, nullptr, 0)), u"");
}

}  // namespace
