// The POSIX special folders: the home directory and the XDG directories,
// read in a home made for the test.
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "MuPlatform.h"
#include "MuTestSupport.h"
#include "posix/SpecialFolders.h"
#include "posix/UnixText.h"

namespace {

// A fresh home directory, with the XDG variables cleared, for one test.
class FakeHome : public ::testing::Test {
protected:
    // Saves and clears the variables before pointing HOME at the new directory. HOME is in
    // kVariables too, so setting it any earlier would be undone by the loop.
    void SetUp() override {
        // A writable array, because mkdtemp puts the name it chose in place of the X's.
        char szTemplate[] = "/tmp/mustring-home-XXXXXX";
        ASSERT_NE(mkdtemp(szTemplate), nullptr);
        m_strHome = szTemplate;
        for (const char *pszName : kVariables) {
            const char *pszValue = getenv(pszName);
            // The flag tells an unset variable from one set to an empty value. The value is copied
            // because the pointer from getenv need not outlive the unsetenv below.
            m_saved.push_back(pszValue ? std::make_pair(true, std::string(pszValue))
                                       : std::make_pair(false, std::string()));
            unsetenv(pszName);
        }
        setenv("HOME", m_strHome.c_str(), 1);
    }
    void TearDown() override {
        // Counts the saved entries, not kVariables: googletest calls TearDown even after a fatal
        // failure in SetUp, when nothing may have been saved yet.
        for (size_t i = 0; i < m_saved.size(); ++i) {
            if (m_saved[i].first) {
                setenv(kVariables[i], m_saved[i].second.c_str(), 1);
            } else {
                unsetenv(kVariables[i]);
            }
        }
        const std::string strCommand = "rm -rf '" + m_strHome + "'";
        EXPECT_EQ(system(strCommand.c_str()), 0);
    }

    void MakeDirectory(const std::string &strRelative) {
        const std::string strCommand = "mkdir -p '" + m_strHome + "/" + strRelative + "'";
        ASSERT_EQ(system(strCommand.c_str()), 0);
    }
    void WriteFile(const std::string &strRelative, const std::string &strText) {
        // The temporary stream is closed at the end of the statement, so the text is in the file
        // before the next call reads it. An existing file is replaced.
        std::ofstream(m_strHome + "/" + strRelative) << strText;
    }
    std::u16string InHome(const std::string &strRelative) {
        // An empty name means the home itself and must not add a slash, which would end up in the
        // expected path.
        return MuPlatform::WindowsPathFromUnix(strRelative.empty() ? m_strHome
                                                                   : m_strHome + "/" + strRelative);
    }
    static HRESULT FolderPath(int nFolder, DWORD dwFlags, std::u16string &strPath) {
        unsigned short sz[MAX_PATH];
        const HRESULT hr = MuPlatform::SHGetFolderPathW(nullptr, nFolder, nullptr, dwFlags, sz);
        strPath = hr == S_OK ? std::u16string(reinterpret_cast<const char16_t *>(sz)) : std::u16string();
        // A failed call must still leave an empty string in the buffer, and this checks it for
        // every test that uses the helper.
        if (hr != S_OK) {
            EXPECT_EQ(sz[0], 0);
        }
        return hr;
    }

    // The variables a test may change. One that is set in a test but not listed here would leak
    // into the tests after it.
    static constexpr const char *kVariables[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                                                 "XDG_DATA_DIRS"};
    std::string m_strHome;
    // Entry i belongs to kVariables[i]; first says whether the variable was set.
    std::vector<std::pair<bool, std::string>> m_saved;
};

// With the XDG variables cleared and no user-dirs.dirs written, the rows show the built-in
// defaults. The folders are made first because a call without CSIDL_FLAG_DONT_VERIFY fails for a
// missing one.
TEST_F(FakeHome, FoldersInTheHome) {
    // mkdir -p also makes the parents, and the rows for ".config" and ".local/share" depend on
    // that.
    MakeDirectory(".config/autostart");
    MakeDirectory(".local/share/applications");
    MakeDirectory(".cache");
    for (const char *pszDir : {"Desktop", "Documents", "Music", "Videos", "Pictures", "Templates"})
        MakeDirectory(pszDir);
    const struct {
        int nFolder;
        const char *pszRelative;
    } cases[] = {
        {CSIDL_PROFILE, ""},
        {CSIDL_DESKTOP, "Desktop"},
        {CSIDL_DESKTOPDIRECTORY, "Desktop"},
        {CSIDL_PERSONAL, "Documents"},
        {CSIDL_MYMUSIC, "Music"},
        {CSIDL_MYVIDEO, "Videos"},
        {CSIDL_MYPICTURES, "Pictures"},
        {CSIDL_TEMPLATES, "Templates"},
        {CSIDL_APPDATA, ".config"},
        {CSIDL_STARTUP, ".config/autostart"},
        {CSIDL_LOCAL_APPDATA, ".local/share"},
        {CSIDL_PROGRAMS, ".local/share/applications"},
        {CSIDL_INTERNET_CACHE, ".cache"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.nFolder);
        std::u16string strPath;
        EXPECT_EQ(FolderPath(c.nFolder, SHGFP_TYPE_CURRENT, strPath), S_OK);
        EXPECT_EQ(strPath, InHome(c.pszRelative));
    }
}

// The current type follows the variables and user-dirs.dirs, the default type ignores both.
// Musique and Music both exist, so those rows show which one was chosen; Documents and
// .local/share are never made, so their defaults are not found.
TEST_F(FakeHome, UserSettingsAndTheirDefaults) {
    MakeDirectory("config/user-dirs");
    MakeDirectory("Musique");
    MakeDirectory("Music");
    MakeDirectory("data");
    MakeDirectory("Mes documents");
    WriteFile("config/user-dirs.dirs",
              "# written by xdg-user-dirs-update\n"
              "XDG_MUSIC_DIR=\"$HOME/Musique\"\n"
              "XDG_DOCUMENTS_DIR=\"$HOME/Mes documents/\"\n");
    setenv("XDG_CONFIG_HOME", (m_strHome + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (m_strHome + "/data").c_str(), 1);
    const struct {
        int nFolder;
        DWORD dwType;
        HRESULT hr;
        const char *pszRelative;
    } cases[] = {
        {CSIDL_MYMUSIC, SHGFP_TYPE_CURRENT, S_OK, "Musique"},
        {CSIDL_MYMUSIC, SHGFP_TYPE_DEFAULT, S_OK, "Music"},           // the settings ignored
        {CSIDL_PERSONAL, SHGFP_TYPE_CURRENT, S_OK, "Mes documents"},  // no trailing separator
        {CSIDL_PERSONAL, SHGFP_TYPE_DEFAULT, HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND), ""},
        {CSIDL_APPDATA, SHGFP_TYPE_CURRENT, S_OK, "config"},
        {CSIDL_LOCAL_APPDATA, SHGFP_TYPE_CURRENT, S_OK, "data"},
        {CSIDL_LOCAL_APPDATA, SHGFP_TYPE_DEFAULT, HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND), ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.nFolder << " type " << c.dwType);
        std::u16string strPath;
        EXPECT_EQ(FolderPath(c.nFolder, c.dwType, strPath), c.hr);
        if (c.hr == S_OK) {
            EXPECT_EQ(strPath, InHome(c.pszRelative));
        }
    }
}

// Goes through one missing folder without flags, with verification off and with creation, then
// through a name that a file already occupies.
TEST_F(FakeHome, MissingFoldersAreVerifiedOrCreated) {
    std::u16string strPath;
    SetLastError(0xC0FFEE);
    EXPECT_EQ(FolderPath(CSIDL_MYVIDEO, SHGFP_TYPE_CURRENT, strPath),
              HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND));
    // The reason is in the HRESULT alone; the last error stays as the caller left it.
    EXPECT_EQ(GetLastError(), 0xC0FFEEu);
    EXPECT_EQ(FolderPath(CSIDL_MYVIDEO | CSIDL_FLAG_DONT_VERIFY, SHGFP_TYPE_CURRENT, strPath), S_OK);
    EXPECT_EQ(strPath, InHome("Videos"));
    struct stat st;
    // Turning verification off returns the path but must not create the folder.
    EXPECT_NE(stat((m_strHome + "/Videos").c_str(), &st), 0);

    // Neither .config nor autostart exists yet, so both levels have to be created.
    EXPECT_EQ(FolderPath(CSIDL_STARTUP | CSIDL_FLAG_CREATE, SHGFP_TYPE_CURRENT, strPath), S_OK);
    EXPECT_EQ(strPath, InHome(".config/autostart"));
    ASSERT_EQ(stat((m_strHome + "/.config/autostart").c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    // The mask keeps the permission bits only; a created folder is open to its owner and nobody
    // else.
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    // A file where the folder should be.
    WriteFile("Pictures", "not a folder");
    EXPECT_EQ(FolderPath(CSIDL_MYPICTURES, SHGFP_TYPE_CURRENT, strPath),
              HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND));
    // Creation does not replace the file, and the code changes from not found to already exists.
    EXPECT_EQ(FolderPath(CSIDL_MYPICTURES | CSIDL_FLAG_CREATE, SHGFP_TYPE_CURRENT, strPath),
              HRESULT_FROM_WIN32(ERROR_ALREADY_EXISTS));
}

TEST_F(FakeHome, PathsOfMaxPathUnitsOrMoreAreRefused) {
    // "Z:" and the home take some units; the rest makes the path exactly
    // 259 and then 260 units long.
    const size_t cchHome = InHome("").size();
    // 259 units and the terminator fill MAX_PATH exactly, so 259 is the longest path that is
    // returned.
    for (size_t cchPath : {size_t(259), size_t(260), size_t(400)}) {
        SCOPED_TRACE(cchPath);
        // The slash takes one unit. The home "/tmp/mustring-home-" with six more letters is 25
        // units, 27 with "Z:", so 259 needs 231 letters.
        const std::string strDocuments = "/" + std::string(cchPath - cchHome - 1, 'd');
        WriteFile("user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME" + strDocuments + "\"\n");
        // The home doubles as the configuration directory, so user-dirs.dirs is read straight from
        // it.
        setenv("XDG_CONFIG_HOME", m_strHome.c_str(), 1);
        std::u16string strPath;
        // The long folder is never made; with verification on, a missing folder could fail the
        // call before the length matters.
        const HRESULT hr = FolderPath(CSIDL_PERSONAL | CSIDL_FLAG_DONT_VERIFY, SHGFP_TYPE_CURRENT, strPath);
        if (cchPath < MAX_PATH) {
            EXPECT_EQ(hr, S_OK);
            EXPECT_EQ(strPath.size(), cchPath);
        } else {
            EXPECT_EQ(hr, HRESULT_FROM_WIN32(ERROR_INSUFFICIENT_BUFFER));
        }
    }
}

TEST_F(FakeHome, APathThatIsNotUtf8HasNoWindowsForm) {
    // The byte FC cannot occur in UTF-8. The escape ends before the "s", which is not a
    // hexadecimal digit.
    WriteFile("user-dirs.dirs", "XDG_MUSIC_DIR=\"$HOME/M\xFCsik\"\n");  // Latin-1, not UTF-8
    setenv("XDG_CONFIG_HOME", m_strHome.c_str(), 1);
    std::u16string strPath;
    EXPECT_EQ(FolderPath(CSIDL_MYMUSIC | CSIDL_FLAG_DONT_VERIFY, SHGFP_TYPE_CURRENT, strPath),
              HRESULT_FROM_WIN32(ERROR_NO_UNICODE_TRANSLATION));
}

TEST_F(FakeHome, HomeFromTheUserDatabaseWhenUnset) {
    // TearDown puts back the value saved in SetUp, so removing the variable lasts for this test
    // only.
    unsetenv("HOME");
    std::u16string strPath;
    // The home in the user database need not exist on the machine running the test, so it is not
    // verified.
    EXPECT_EQ(FolderPath(CSIDL_PROFILE | CSIDL_FLAG_DONT_VERIFY, SHGFP_TYPE_CURRENT, strPath), S_OK);
    EXPECT_EQ(strPath.substr(0, 3), u"Z:\\");
    // Any path but the fake home will do, since the account running the test is not known here.
    EXPECT_NE(strPath, InHome(""));
}

// These paths are fixed text with no folder behind them in the fake home. They succeed without
// CSIDL_FLAG_DONT_VERIFY, and CSIDL_FLAG_CREATE makes no difference to the answer.
TEST_F(FakeHome, WindowsSideFoldersAreNeitherVerifiedNorCreated) {
    const struct {
        int nFolder;
        const char16_t *pszPath;
    } cases[] = {
        {CSIDL_WINDOWS, u"C:\\Windows"},
        {CSIDL_SYSTEM | CSIDL_FLAG_CREATE, u"C:\\Windows\\system32"},
        {CSIDL_SYSTEMX86, u"C:\\Windows\\SysWOW64"},
    };
    for (const auto &c : cases) {
        std::u16string strPath;
        EXPECT_EQ(FolderPath(c.nFolder, SHGFP_TYPE_CURRENT, strPath), S_OK);
        EXPECT_EQ(strPath, c.pszPath);
    }
}

TEST(UserDirFromText, ReadsTheFileAsTheShellWould) {
    const std::string strHome = "/home/ann";
    // A line counts only if the name is followed by "=" and a value in closed quotes that starts
    // with a slash or with $HOME as a whole word. Leading blanks and a missing final newline do no
    // harm, and a backslash keeps the quote or dollar sign after it. Anything else gives an empty
    // string.
    const struct {
        const char *pszText;
        const char *pszDir;
    } cases[] = {
        {"XDG_MUSIC_DIR=\"$HOME/Music\"\n", "/home/ann/Music"},
        {"XDG_MUSIC_DIR=\"/srv/music\"", "/srv/music"},
        {"  XDG_MUSIC_DIR=\"$HOME/a\"\nXDG_MUSIC_DIR=\"$HOME/b\"\n", "/home/ann/b"},  // the last one wins
        {"# XDG_MUSIC_DIR=\"$HOME/a\"\n", ""},
        {"XDG_MUSIC_DIRS=\"$HOME/a\"\n", ""},
        {"XDG_MUSIC_DIR=\"$HOME/say \\\"hi\\\" \\$x\"\n", "/home/ann/say \"hi\" $x"},
        {"XDG_MUSIC_DIR=\"$HOME\"\n", "/home/ann"},
        {"XDG_MUSIC_DIR=\"$HOMEWORK/a\"\n", ""},  // neither $HOME nor absolute
        {"XDG_MUSIC_DIR=\"relative\"\n", ""},
        {"XDG_MUSIC_DIR=\"$HOME/unclosed\n", ""},
        {"XDG_MUSIC_DIR=$HOME/unquoted\n", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pszText);
        EXPECT_EQ(MuPlatform::UserDirFromText(c.pszText, "XDG_MUSIC_DIR", strHome), c.pszDir);
    }
}

TEST(TidyUnixPath, DropsRepeatedAndTrailingSlashes) {
    const struct {
        const char *pszPath;
        const char *pszTidy;
    } cases[] = {{"/", "/"}, {"//", "/"}, {"/a//b/", "/a/b"}, {"/a/b", "/a/b"}, {"", ""}};
    for (const auto &c : cases) EXPECT_EQ(MuPlatform::TidyUnixPath(c.pszPath), c.pszTidy) << c.pszPath;
}

}  // namespace
