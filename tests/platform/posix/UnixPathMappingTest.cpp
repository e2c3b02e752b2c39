// How Windows paths land on the Unix file system: the Unix root is drive Z:,
// relative paths count from the current directory, both slashes separate.
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

#include "MuPlatform.h"
#include "PathTestSupport.h"
#include "posix/UnixPathMapping.h"

namespace {

// Gives an empty string when getcwd fails, for instance when the path does not fit in PATH_MAX
// bytes.
std::string Cwd() {
    char sz[PATH_MAX];
    return getcwd(sz, sizeof sz) ? std::string(sz) : std::string();
}

// Runs the test body from inside another directory, and comes back.
class InDirectory {
public:
    // The initializer list reads the old directory before the body calls chdir, so m_saved holds
    // the place to return to. A chdir that fails is only recorded, and the test goes on in the old
    // directory.
    explicit InDirectory(const std::string &dir) : m_saved(Cwd()) { EXPECT_EQ(chdir(dir.c_str()), 0); }
    ~InDirectory() { EXPECT_EQ(chdir(m_saved.c_str()), 0); }

private:
    std::string m_saved;
};

TEST(ToUnix, Table) {
    struct Row {
        const char16_t *pszPath;
        // Windows error code, 0 for success: 3 is path not found, 53 a network path not found, 123
        // an invalid name.
        DWORD dwError;
        std::string unix;  // "<cwd>" stands for the current directory
    };
    const Row rows[] = {
        {u"Z:\\usr\\bin", 0, "/usr/bin"},
        {u"z:\\usr\\bin", 0, "/usr/bin"},
        {u"Z:\\", 0, "/"},
        {u"Z:/usr//bin", 0, "/usr/bin"},
        {u"Z:\\usr\\bin\\", 0, "/usr/bin/"},  // the trailing separator stays
        {u"\\usr\\bin", 0, "/usr/bin"},       // the current drive's root
        {u"/usr", 0, "/usr"},
        {u"Z:\\a\\.\\b", 0, "/a/b"},
        {u"Z:\\a\\..\\..\\..\\b", 0, "/b"},  // never above /
        {u"Z:\\file.", 0, "/file"},
        {u"Z:\\dir. \\file  ", 0, "/dir/file"},
        {u"Z:\\...", 0, "/..."},
        {u"Z:\\\u00e9", 0, "/\xc3\xa9"},
        {u"Z:\\\U0001F600", 0, "/\xf0\x9f\x98\x80"},
        {u"Z:", 0, "<cwd>"},
        {u"Z:rel", 0, "<cwd>/rel"},
        {u"rel\\x", 0, "<cwd>/rel/x"},
        {u".", 0, "<cwd>"},
        {u"\\\\?\\Z:\\a\\..\\b", 0, "/a/../b"},  // taken literally
        {u"C:\\x", 3, ""},                       // no other drive
        {u"\\\\?\\C:\\x", 3, ""},
        {u"\\\\server\\share", 53, ""},
        {u"//server/share", 53, ""},
        {u"", 3, ""},
        {u"Z:\\\xd800x", 123, ""},  // an unpaired surrogate
    };
    const std::string cwd = Cwd();
    for (const Row &c : rows) {
        SCOPED_TRACE(Show(c.pszPath));
        // The preset text makes a call that reports success without writing anything show up as a
        // plain mismatch below.
        char szUnix[MuUnixPath::kMaxUnixPath] = "untouched";
        EXPECT_EQ(MuUnixPath::ToUnix(W(c.pszPath), szUnix, sizeof szUnix), c.dwError);
        // For a refused path only the code counts; the buffer is not compared.
        if (c.dwError) continue;
        std::string expected = c.unix;
        // Swaps the five-character marker for the real directory: with /home/u as cwd, "<cwd>/rel"
        // becomes "/home/u/rel", and a bare "<cwd>" becomes "/home/u" because substr(5) is then
        // empty.
        if (expected.compare(0, 5, "<cwd>") == 0) expected = cwd + expected.substr(5);
        EXPECT_EQ(std::string(szUnix), expected);
    }
}

TEST(ToUnix, TooLong) {
    // 5003 units in all; as a Unix path it would take 5002 bytes, the leading slash and the
    // terminator included.
    const std::u16string path = u"Z:\\" + std::u16string(5000, u'a');
    char szUnix[MuUnixPath::kMaxUnixPath];
    // 206 is ERROR_FILENAME_EXCED_RANGE.
    EXPECT_EQ(MuUnixPath::ToUnix(W(path.c_str()), szUnix, sizeof szUnix), 206u);
}

TEST(ToWindows, Table) {
    unsigned short sz[16];
    // ASSERT, not EXPECT: sz starts uninitialized, so after a failure there may be no terminator
    // for UpToZero to find.
    ASSERT_TRUE(MuUnixPath::ToWindows("/", sz, 16));
    EXPECT_EQ(UpToZero(sz), u"Z:\\");
    ASSERT_TRUE(MuUnixPath::ToWindows("/usr/bin", sz, 16));
    EXPECT_EQ(UpToZero(sz), u"Z:\\usr\\bin");
    // Two bytes become one unit and four bytes become a surrogate pair, so the result is six units
    // long.
    ASSERT_TRUE(MuUnixPath::ToWindows("/\xc3\xa9\xf0\x9f\x98\x80", sz, 16));
    EXPECT_EQ(UpToZero(sz), u"Z:\\\u00e9\U0001F600");
    EXPECT_FALSE(MuUnixPath::ToWindows("/\xff", sz, 16));             // not UTF-8
    EXPECT_FALSE(MuUnixPath::ToWindows("/usr/bin/toolong", sz, 16));  // 17 units with the terminator
    EXPECT_FALSE(MuUnixPath::ToWindows("relative", sz, 16));
}

TEST(ResolveUnix, FindsNamesWithoutCase) {
    TempDirectory dir;
    dir.MakeFile(u"Dir\\File.Txt");
    char szUnix[MuUnixPath::kMaxUnixPath];
    // Both components differ in case from what was created, so the directory and the file name
    // each have to be matched without case.
    const std::u16string path = dir.Path(u"DIR\\file.TXT");
    ASSERT_EQ(MuUnixPath::ResolveUnix(W(path.c_str()), szUnix, sizeof szUnix), 0u);
    // The answer carries the spelling on disk, not the one asked for.
    EXPECT_EQ(std::string(szUnix), dir.NativePath() + "/Dir/File.Txt");
}

TEST(FileSystem, RelativePathsCountFromTheCurrentDirectory) {
    TempDirectory dir;
    dir.MakeFile(u"sub\\here.txt");
    // Declared after dir, so it is destroyed first: the process has left the directory before the
    // destructor of dir runs.
    InDirectory inside(dir.NativePath());
    EXPECT_EQ(MuPlatform::PathFileExistsW(W(u"sub\\here.txt")), 1);
    EXPECT_EQ(MuPlatform::PathFileExistsW(W(u"Z:sub\\here.txt")), 1);
    // A directory is reported as 16, the value of FILE_ATTRIBUTE_DIRECTORY, not as 1.
    EXPECT_EQ(MuPlatform::PathIsDirectoryW(W(u"sub")), 16);
    EXPECT_EQ(MuPlatform::PathIsDirectoryW(W(u"..")), 16);
    EXPECT_EQ(MuPlatform::PathFileExistsW(W(u"\\")), 1);  // the root of Z:
}

TEST(FileSystem, FindOnPathLooksInTheCurrentDirectoryFirst) {
    TempDirectory dir;
    dir.MakeFile(u"only-here.mustring");
    InDirectory inside(dir.NativePath());
    // The buffer is input and output: the full path replaces the name, so it needs MAX_PATH (260)
    // units, not just room for the name.
    unsigned short szFile[260];
    const std::u16string name = u"only-here.mustring";
    std::copy(name.begin(), name.end() + 1, szFile);
    ASSERT_EQ(MuPlatform::PathFindOnPathW(szFile, nullptr), 1);
    EXPECT_EQ(UpToZero(szFile), dir.Path(u"only-here.mustring"));
    // The empty name names the directory searched first.
    szFile[0] = 0;
    ASSERT_EQ(MuPlatform::PathFindOnPathW(szFile, nullptr), 1);
    EXPECT_EQ(UpToZero(szFile), dir.Path());
}

// Both directories hold the name, so only the search order decides which path comes back.
TEST(FileSystem, FindOnPathSearchesTheOtherDirectoriesGivenFirst) {
    TempDirectory first;
    TempDirectory second;
    first.MakeFile(u"x.mustring");
    second.MakeFile(u"x.mustring");
    const std::u16string dirFirst = first.Path();
    const std::u16string dirSecond = second.Path();
    // The directory created second is listed first, so the order of creation cannot produce the
    // expected answer. The null pointer ends the list, and the two named strings keep the c_str()
    // pointers valid during the call.
    const unsigned short *apszDirs[] = {W(dirSecond.c_str()), W(dirFirst.c_str()), nullptr};
    unsigned short szFile[260];
    const std::u16string name = u"x.mustring";
    std::copy(name.begin(), name.end() + 1, szFile);
    ASSERT_EQ(MuPlatform::PathFindOnPathW(szFile, apszDirs), 1);
    EXPECT_EQ(UpToZero(szFile), second.Path(u"x.mustring"));
}

TEST(FileSystem, NetworkFileSystemsOnly) {
    // Z: is the Unix root, a local file system on any machine that builds this.
    EXPECT_EQ(MuPlatform::PathIsNetworkPathW(W(u"Z:\\tmp")), 0);
    // ToUnix refuses C: with 3, and a drive that does not exist must not count as a network one.
    EXPECT_EQ(MuPlatform::PathIsNetworkPathW(W(u"C:\\")), 0);
}

}  // namespace
