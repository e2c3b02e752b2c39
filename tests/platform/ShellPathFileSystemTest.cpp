// The shell path functions that look at the file system, on real files in a
// fresh directory: PathFileExistsW, PathIsDirectoryW, PathIsDirectoryEmptyW,
// PathIsSystemFolderW, PathIsNetworkPathW, PathFindOnPathW and the short-path
// conversion (shell32 ordinal 92).
#include <stdlib.h>

#include "MuPlatform.h"
#include "PathTestSupport.h"

namespace {

// Tries the shell path functions on a small tree of real files and directories that the
// ShellPathFileSystem fixture builds anew for each of its tests. The tests ask about paths in that
// tree and check both the answer and the error code, with kUntouched planted beforehand to show
// when no code was set. FindOnPath extends the fixture by putting the same directory on PATH for
// the length of a test. The network path test looks at text alone and needs no fixture.
const DWORD kUntouched = 0xC0FFEE;
const DWORD kFileNotFound = 2;
// Left when a directory on the way is missing, as in nodir\x; when only the last name is missing,
// the code is kFileNotFound.
const DWORD kPathNotFound = 3;
// Left by a listing that ran out of entries, so here it comes with a success.
const DWORD kNoMoreFiles = 18;

class ShellPathFileSystem : public ::testing::Test {
protected:
    // The directory full gets no call of its own: it comes into being with the file in it. The
    // mixed case of File.TXT is there for the tests that look names up in another case.
    void SetUp() override {
        m_dir.MakeDirectory(u"empty");
        m_dir.MakeFile(u"full\\File.TXT");
        m_dir.MakeFile(u"a.txt");
        m_dir.MakeDirectory(u"ro");
        m_dir.MakeSystemFolder(u"ro");
    }
    std::u16string Path(const std::u16string &relative = u"") const { return m_dir.Path(relative); }

    TempDirectory m_dir;
};

// One row serves three functions, which must all leave the same dwError. It stays kUntouched when
// the path exists but is of the wrong kind: a.txt is no directory, yet finding it was no failure.
struct Row {
    std::u16string path;
    int nExists;     // PathFileExistsW
    int nDirectory;  // PathIsDirectoryW: 16 (FILE_ATTRIBUTE_DIRECTORY), not 1
    int nEmpty;      // PathIsDirectoryEmptyW
    DWORD dwError;   // after a failed look-up
};

TEST_F(ShellPathFileSystem, ExistsDirectoryEmpty) {
    // The same path with every backslash turned round, to show that forward slashes separate names
    // here as well.
    std::u16string slashes = Path(u"a.txt");
    for (char16_t &c : slashes)
        if (c == u'\\') c = u'/';
    const Row rows[] = {
        {Path(), 1, 16, 0, kUntouched},
        {Path() + u"\\", 1, 16, 0, kUntouched},
        {Path(u"a.txt"), 1, 0, 0, kUntouched},
        {Path(u"A.TXT"), 1, 0, 0, kUntouched},  // names match without case
        {Path(u"FULL\\file.txt"), 1, 0, 0, kUntouched},
        {Path(u"a.txt."), 1, 0, 0, kUntouched},  // trailing dots and spaces go
        {Path(u"a.txt  "), 1, 0, 0, kUntouched},
        {Path(u"empty\\..\\a.txt"), 1, 0, 0, kUntouched},
        {Path(u".\\a.txt"), 1, 0, 0, kUntouched},
        {Path(u"a.txt\\.."), 1, 16, 0, kUntouched},  // .. is resolved in the text
        {slashes, 1, 0, 0, kUntouched},
        {Path(u"full"), 1, 16, 0, kUntouched},
        {Path(u"a.txt\\"), 0, 0, 0, kPathNotFound},  // a file is no directory
        {Path(u"missing"), 0, 0, 0, kFileNotFound},
        {Path(u"nodir\\x"), 0, 0, 0, kPathNotFound},
        {u"", 0, 0, 0, kPathNotFound},
    };
    for (const Row &c : rows) {
        SCOPED_TRACE(Escape(c.path));
        SetLastError(kUntouched);
        EXPECT_EQ(MuPlatform::PathFileExistsW(W(c.path.c_str())), c.nExists);
        EXPECT_EQ(GetLastError(), c.dwError);
        // Planted again before each call, as a failed look-up just above would otherwise leave its
        // code for the next check.
        SetLastError(kUntouched);
        EXPECT_EQ(MuPlatform::PathIsDirectoryW(W(c.path.c_str())), c.nDirectory);
        EXPECT_EQ(GetLastError(), c.dwError);
        SetLastError(kUntouched);
        EXPECT_EQ(MuPlatform::PathIsDirectoryEmptyW(W(c.path.c_str())), c.nEmpty);
        EXPECT_EQ(GetLastError(), c.dwError);
    }
}

// An empty directory is kept out of the table above because its success changes the error code:
// only a listing that reaches the end proves that nothing is there.
TEST_F(ShellPathFileSystem, EmptyDirectoryIsListedToTheEnd) {
    SetLastError(kUntouched);
    EXPECT_EQ(MuPlatform::PathIsDirectoryEmptyW(W(Path(u"empty").c_str())), 1);
    EXPECT_EQ(GetLastError(), kNoMoreFiles);
    SetLastError(kUntouched);
    EXPECT_EQ(MuPlatform::PathIsDirectoryEmptyW(W(Path(u"full").c_str())), 0);
}

// One planted code covers all three calls, since none of them may set one. An empty path differs:
// it fails with kPathNotFound.
TEST_F(ShellPathFileSystem, NullPaths) {
    SetLastError(kUntouched);
    EXPECT_EQ(MuPlatform::PathFileExistsW(nullptr), 0);
    EXPECT_EQ(MuPlatform::PathIsDirectoryW(nullptr), 0);
    EXPECT_EQ(MuPlatform::PathIsDirectoryEmptyW(nullptr), 0);
    EXPECT_EQ(GetLastError(), kUntouched);
}

// Given a path, the function goes by what is on disk; the attributes passed in count only when the
// path is empty or null.
TEST_F(ShellPathFileSystem, SystemFolder) {
    // A marked directory is a system folder; so do the attributes given
    // when no path is.
    EXPECT_NE(MuPlatform::PathIsSystemFolderW(W(Path(u"ro").c_str()), 0), 0);
    EXPECT_EQ(MuPlatform::PathIsSystemFolderW(W(Path(u"empty").c_str()), 0), 0);
    EXPECT_EQ(MuPlatform::PathIsSystemFolderW(W(Path(u"a.txt").c_str()), 0), 0);
    SetLastError(kUntouched);
    EXPECT_EQ(MuPlatform::PathIsSystemFolderW(W(Path(u"missing").c_str()), 0), 0);
    EXPECT_EQ(GetLastError(), kFileNotFound);
    EXPECT_NE(MuPlatform::PathIsSystemFolderW(W(u""), 0x11), 0);   // directory, read-only
    EXPECT_NE(MuPlatform::PathIsSystemFolderW(nullptr, 0x14), 0);  // directory, system
    // The directory bit 0x10 is needed together with read-only (0x01) or system (0x04). Here the
    // mark is missing; in the next line, 0x05, both marks are there but the directory bit is not.
    EXPECT_EQ(MuPlatform::PathIsSystemFolderW(W(u""), 0x10), 0);
    EXPECT_EQ(MuPlatform::PathIsSystemFolderW(W(u""), 0x05), 0);  // no directory
}

TEST(PathIsNetworkPathW, Table) {
    struct Case {
        const char16_t *pszPath;
        bool bYes;
    };
    const Case cases[] = {
        {u"\\\\server\\share", true},
        {u"\\\\server", true},
        {u"\\\\?\\C:\\", true},
        {u"x", false},
        {u"\\x", false},
        {u"", false},
        {nullptr, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(Show(c.pszPath));
        EXPECT_EQ(MuPlatform::PathIsNetworkPathW(Arg(c.pszPath)) != 0, c.bYes);
    }
}

// PATH belongs to the whole process, so TearDown has to put the old value back or later tests
// would search a directory of this one. The base SetUp runs first to create the files that are to
// be found.
class FindOnPath : public ShellPathFileSystem {
protected:
    void SetUp() override {
        ShellPathFileSystem::SetUp();
        const char *pszPath = getenv("PATH");
        // Copied before PATH is changed, because the pointer from getenv may not outlive the
        // change. A null, for an unset PATH, becomes an empty string, as std::string cannot be
        // built from null.
        m_savedPath = pszPath ? pszPath : "";
        // The test directory goes in front, so its a.txt is found before one of the same name
        // elsewhere on PATH.
        SetEnvironment("PATH", m_dir.NativePath() + TempDirectory::PathListSeparator() + m_savedPath);
    }
    void TearDown() override { SetEnvironment("PATH", m_savedPath); }

    std::string m_savedPath;
};

TEST_F(FindOnPath, FileNameInADirectoryOfPath) {
    // The found path replaces the name in the same buffer, which therefore needs room for a full
    // path and not just for the 5 units of a.txt.
    std::u16string buffer = Padded(u"a.txt", 260);
    EXPECT_NE(MuPlatform::PathFindOnPathW(Buffer(buffer), nullptr), 0);
    EXPECT_EQ(UpToZero(Buffer(buffer)), Path(u"a.txt"));
}

TEST_F(FindOnPath, NotFound) {
    std::u16string buffer = Padded(u"no-such-file.mustring", 260);
    SetLastError(kUntouched);
    EXPECT_EQ(MuPlatform::PathFindOnPathW(Buffer(buffer), nullptr), 0);
    // A failed search must leave the caller's name as it was.
    EXPECT_EQ(UpToZero(Buffer(buffer)), u"no-such-file.mustring");
    EXPECT_EQ(GetLastError(), kFileNotFound);
}

// Both files exist, and the first could even be reached from the directory on PATH. The untouched
// error code shows that a name with a backslash is turned down without a look at the disk.
TEST_F(FindOnPath, NamesWithAPathAreNotLookedFor) {
    for (const std::u16string &name : {std::u16string(u"full\\File.TXT"), Path(u"a.txt")}) {
        SCOPED_TRACE(Escape(name));
        std::u16string buffer = Padded(name, 260);
        SetLastError(kUntouched);
        EXPECT_EQ(MuPlatform::PathFindOnPathW(Buffer(buffer), nullptr), 0);
        EXPECT_EQ(UpToZero(Buffer(buffer)), name);
        EXPECT_EQ(GetLastError(), kUntouched);
    }
}

TEST_F(ShellPathFileSystem, ShortPathUsesTheNamesOnDisk) {
    struct Case {
        std::u16string path;
        std::u16string shortPath;
    };
    // Existing files come back spelled as on disk, with a trailing dot removed; a path that cannot
    // be found comes back unchanged.
    const Case cases[] = {
        {Path(u"a.txt"), Path(u"a.txt")},
        {Path(u"A.TXT"), Path(u"a.txt")},
        {Path(u"FULL\\file.txt"), Path(u"full\\File.TXT")},
        {Path(u"a.txt."), Path(u"a.txt")},
        {Path(u"missing"), Path(u"missing")},  // nothing to shorten
        {Path(u"nodir\\x"), Path(u"nodir\\x")},
        {u"", u""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(Escape(c.path));
        std::u16string buffer = Padded(c.path, 260);
        // The buffer is both input and output, so the text left in it is what the test judges.
        MuPlatform::PathGetShortPath(Buffer(buffer));
        EXPECT_EQ(UpToZero(Buffer(buffer)), c.shortPath);
    }
}

}  // namespace
