// POSIX special folders: the user's home, the XDG base directories and the
// XDG user directories (user-dirs.dirs), in the Windows path form. The
// table below is the whole mapping; README.md shows it. SHGFP_TYPE_DEFAULT
// gives the XDG defaults, ignoring the user's settings.
#include "SpecialFolders.h"

#include <errno.h>
#include <fcntl.h>
#include <pwd.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <new>
#include <string>
#include <vector>

#include "SystemServices.h"
#include "UnixText.h"

namespace MuPlatform {

namespace {

// Turns a CSIDL number into a folder path in Windows form. FolderPath picks the rule from the
// table, UnixFolder builds the Unix path from it, and the tidied result is converted, measured,
// then verified or created before it is copied out. SHGetFolderPathW wraps this, turns a failed
// allocation into an HRESULT and empties the caller's buffer on failure. Nothing is kept between
// calls: the environment and user-dirs.dirs are read anew, so a changed setting shows at the next
// call.
enum class Base {
    Home,        // the home directory, then the relative part
    UserDir,     // an XDG user directory: key XDG_<part>_DIR, default $HOME/<default>
    ConfigHome,  // $XDG_CONFIG_HOME, default $HOME/.config
    DataHome,    // $XDG_DATA_HOME, default $HOME/.local/share
    CacheHome,   // $XDG_CACHE_HOME, default $HOME/.cache
    DataDirs,    // the first of $XDG_DATA_DIRS, default /usr/local/share
    Unix,        // a fixed Unix directory
    Windows,     // a directory of the Windows side (never verified or created)
};

// UnixFolder reads pszPart without a null check, so a rule with no relative part needs "" there.
// pszDefault is read for Base::UserDir alone, where it must not be null.
struct FolderRule {
    int nFolder;
    Base base;
    const char *pszPart;     // relative part, user-dir key, or fixed path
    const char *pszDefault;  // user directories: the default under $HOME
};

// Numbers stand here without CSIDL_FLAG_ bits, since FolderPath masks those off before comparing.
// A number that is not listed gives E_INVALIDARG. The search does not stop at a match, so of two
// rows with one number the later would win.
const FolderRule kFolders[] = {
    {CSIDL_DESKTOP, Base::UserDir, "DESKTOP", "Desktop"},
    {CSIDL_PROGRAMS, Base::DataHome, "applications", nullptr},
    {CSIDL_PERSONAL, Base::UserDir, "DOCUMENTS", "Documents"},
    {CSIDL_STARTUP, Base::ConfigHome, "autostart", nullptr},
    {CSIDL_MYMUSIC, Base::UserDir, "MUSIC", "Music"},
    {CSIDL_MYVIDEO, Base::UserDir, "VIDEOS", "Videos"},
    {CSIDL_DESKTOPDIRECTORY, Base::UserDir, "DESKTOP", "Desktop"},
    {CSIDL_FONTS, Base::Unix, "/usr/share/fonts", nullptr},
    {CSIDL_TEMPLATES, Base::UserDir, "TEMPLATES", "Templates"},
    {CSIDL_APPDATA, Base::ConfigHome, "", nullptr},
    {CSIDL_LOCAL_APPDATA, Base::DataHome, "", nullptr},
    {CSIDL_INTERNET_CACHE, Base::CacheHome, "", nullptr},
    {CSIDL_COMMON_APPDATA, Base::DataDirs, "", nullptr},
    {CSIDL_WINDOWS, Base::Windows, "C:\\Windows", nullptr},
    {CSIDL_SYSTEM, Base::Windows, "C:\\Windows\\system32", nullptr},
    {CSIDL_MYPICTURES, Base::UserDir, "PICTURES", "Pictures"},
    {CSIDL_PROFILE, Base::Home, "", nullptr},
    {CSIDL_SYSTEMX86, Base::Windows, "C:\\Windows\\SysWOW64", nullptr},
};

const DWORD kErrorDiskFull = 112;
const DWORD kErrorFilenameExcedRange = 206;

// A relative or empty HOME is passed over for the password entry of the effective user. An empty
// result means no home was found, which FolderPath reports as E_FAIL for the folders that depend
// on it.
std::string HomeDirectory() {
    const char *pszHome = getenv("HOME");
    if (pszHome && pszHome[0] == '/') return pszHome;
    // The strings of pw point into this buffer, so it has to live until pw_dir has been copied
    // into the returned string.
    std::vector<char> buffer(16384);
    struct passwd pw, *pResult = nullptr;
    if (getpwuid_r(geteuid(), &pw, buffer.data(), buffer.size(), &pResult) == 0 && pResult && pw.pw_dir &&
        pw.pw_dir[0] == '/')
        return pw.pw_dir;
    return std::string();
}

// An XDG variable, when set to an absolute path and not ignored.
std::string XdgVariable(const char *pszName, bool bUserSettings) {
    // An empty result makes the callers use their default, so SHGFP_TYPE_DEFAULT needs no code
    // path of its own for these variables.
    if (!bUserSettings) return std::string();
    const char *pszValue = getenv(pszName);
    return pszValue && pszValue[0] == '/' ? std::string(pszValue) : std::string();
}

std::string ReadSmallFile(const std::string &strPath) {
    std::string strText;
    const int fd = open(strPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return strText;
    char buffer[4096];
    ssize_t cb;
    // A read error ends the loop as the end of the file does, and the text so far is kept. The
    // size is tested before each append, so the limit can be passed by less than one buffer.
    while ((cb = read(fd, buffer, sizeof buffer)) > 0 && strText.size() < 65536)
        strText.append(buffer, size_t(cb));
    close(fd);
    return strText;
}

// The folder's Unix path (empty when there is none), or for the Windows
// side its Windows path in strWindows.
std::string UnixFolder(const FolderRule &rule, bool bUserSettings, std::u16string &strWindows) {
    // The empty return value is no failure here: FolderPath goes by rule.base and takes strWindows
    // instead.
    if (rule.base == Base::Windows) {
        for (const char *p = rule.pszPart; *p; ++p) strWindows += char16_t(*p);
        return std::string();
    }
    // Fixed and shared folders are answered before the home is looked up, so they work for a user
    // without one.
    if (rule.base == Base::Unix) return rule.pszPart;
    if (rule.base == Base::DataDirs) {
        std::string strDirs = XdgVariable("XDG_DATA_DIRS", bUserSettings);
        // Without a colon find gives npos and the whole text stays; /opt/share:/usr/share becomes
        // /opt/share.
        strDirs = strDirs.substr(0, strDirs.find(':'));
        return strDirs.empty() || strDirs[0] != '/' ? std::string("/usr/local/share") : strDirs;
    }
    const std::string strHome = HomeDirectory();
    if (strHome.empty()) return std::string();
    std::string strBase;
    switch (rule.base) {
        case Base::Home:
            return strHome;
        case Base::UserDir: {
            std::string strConfig = XdgVariable("XDG_CONFIG_HOME", bUserSettings);
            if (strConfig.empty()) strConfig = strHome + "/.config";
            std::string strDir;
            // For the default type the file is not even opened, and strDir stays empty. The same
            // happens when the file is missing or has no usable line, so DOCUMENTS then gives
            // $HOME/Documents.
            if (bUserSettings)
                strDir = UserDirFromText(ReadSmallFile(strConfig + "/user-dirs.dirs"),
                                         std::string("XDG_") + rule.pszPart + "_DIR", strHome);
            return strDir.empty() ? strHome + "/" + rule.pszDefault : strDir;
        }
        case Base::ConfigHome:
            strBase = XdgVariable("XDG_CONFIG_HOME", bUserSettings);
            if (strBase.empty()) strBase = strHome + "/.config";
            break;
        case Base::DataHome:
            strBase = XdgVariable("XDG_DATA_HOME", bUserSettings);
            if (strBase.empty()) strBase = strHome + "/.local/share";
            break;
        default:  // Base::CacheHome
            strBase = XdgVariable("XDG_CACHE_HOME", bUserSettings);
            if (strBase.empty()) strBase = strHome + "/.cache";
            break;
    }
    // An empty part must not leave a trailing slash: with home /home/u and no XDG variables,
    // CSIDL_APPDATA is /home/u/.config and CSIDL_STARTUP is /home/u/.config/autostart.
    return *rule.pszPart ? strBase + "/" + rule.pszPart : strBase;
}

HRESULT FromErrno(int nErrno) {
    switch (nErrno) {
        case EACCES:
        case EPERM:
        case EROFS:
            return HRESULT_FROM_WIN32(ERROR_ACCESS_DENIED);
        case ENOSPC:
        case EDQUOT:
            return HRESULT_FROM_WIN32(kErrorDiskFull);
        case EEXIST:
            return HRESULT_FROM_WIN32(ERROR_ALREADY_EXISTS);
        case ENAMETOOLONG:
            return HRESULT_FROM_WIN32(kErrorFilenameExcedRange);
        case ENOENT:
        case ENOTDIR:
            return HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND);
        default:
            return E_FAIL;
    }
}

// stat follows symbolic links, so a link to a directory counts as a directory.
bool IsDirectory(const std::string &strPath) {
    struct stat st;
    return stat(strPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// mkdir -p, private to the user as the XDG base directories are.
HRESULT CreateDirectories(const std::string &strPath) {
    // Starts at 1 to skip the root slash and runs up to size() itself so that the full path is
    // made too: /a/b gives /a at i = 2 and /a/b at i = 4.
    for (size_t i = 1; i <= strPath.size(); ++i) {
        if (i < strPath.size() && strPath[i] != '/') continue;
        const std::string strPrefix = strPath.substr(0, i);
        // A directory that exists already is fine, even if another process made it just now; a
        // file in its place is an error. Directories made before a failure stay.
        if (mkdir(strPrefix.c_str(), 0700) != 0 && !(errno == EEXIST && IsDirectory(strPrefix)))
            return FromErrno(errno);
    }
    return S_OK;
}

HRESULT FolderPath(int nFolder, DWORD dwFlags, unsigned short *pszPath) {
    if (dwFlags != SHGFP_TYPE_CURRENT && dwFlags != SHGFP_TYPE_DEFAULT) return E_INVALIDARG;
    const int nId = nFolder & ~CSIDL_FLAG_MASK;
    const FolderRule *pRule = nullptr;
    for (const FolderRule &rule : kFolders) {
        if (rule.nFolder == nId) pRule = &rule;
    }
    if (!pRule) return E_INVALIDARG;
    std::u16string strWindows;
    // strWindows is filled by this call for Windows rules; for the others it stays empty until the
    // conversion below.
    const std::string strUnix = TidyUnixPath(UnixFolder(*pRule, dwFlags == SHGFP_TYPE_CURRENT, strWindows));
    if (pRule->base != Base::Windows) {
        if (strUnix.empty()) return E_FAIL;
        strWindows = WindowsPathFromUnix(strUnix);
        if (strWindows.empty()) return HRESULT_FROM_WIN32(ERROR_NO_UNICODE_TRANSLATION);
    }
    // The buffer holds MAX_PATH units: a longer path is not cut.
    if (strWindows.size() >= MAX_PATH) return HRESULT_FROM_WIN32(ERROR_INSUFFICIENT_BUFFER);
    // Comes after the length check, so a path that cannot be returned creates no directories.
    // CSIDL_FLAG_CREATE takes precedence over CSIDL_FLAG_DONT_VERIFY; with neither, a missing
    // folder is an error.
    if (pRule->base != Base::Windows) {
        if (nFolder & CSIDL_FLAG_CREATE) {
            const HRESULT hr = CreateDirectories(strUnix);
            if (hr != S_OK) return hr;
        } else if (!(nFolder & CSIDL_FLAG_DONT_VERIFY) && !IsDirectory(strUnix)) {
            return HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND);
        }
    }
    // With a null pszPath the folder has still been verified or created, and only the result code
    // tells of it.
    if (pszPath) CopyDirectoryOut(strWindows, pszPath, MAX_PATH);
    return S_OK;
}

}  // namespace

// Reads on to the end of the text, so the last usable line for the key wins; an unusable one
// leaves an earlier value in place. Empty when there is none.
std::string UserDirFromText(const std::string &strText, const std::string &strKey,
                            const std::string &strHome) {
    std::string strFound;
    size_t iLine = 0;
    while (iLine < strText.size()) {
        size_t iEnd = strText.find('\n', iLine);
        // The last line may lack its newline; iLine then passes the size and the loop ends.
        if (iEnd == std::string::npos) iEnd = strText.size();
        std::string strLine = strText.substr(iLine, iEnd - iLine);
        iLine = iEnd + 1;
        const size_t iStart = strLine.find_first_not_of(" \t");
        if (iStart == std::string::npos || strLine[iStart] == '#') continue;
        strLine.erase(0, iStart);
        // The size test keeps the two index reads inside the line. Requiring = right after the key
        // rejects longer names that merely begin with it, as well as spaces before the sign.
        if (strLine.compare(0, strKey.size(), strKey) != 0 || strLine.size() < strKey.size() + 2 ||
            strLine[strKey.size()] != '=' || strLine[strKey.size() + 1] != '"')
            continue;
        // Inside double quotes the shell removes a backslash before " \ $ `.
        std::string strValue;
        size_t i = strKey.size() + 2;
        bool bClosed = false;
        for (; i < strLine.size(); ++i) {
            char c = strLine[i];
            if (c == '"') {
                bClosed = true;
                break;
            }
            // A backslash before another character is kept: a\$b gives a$b, but a\b stays a\b.
            if (c == '\\' && i + 1 < strLine.size() && strchr("\"\\$`", strLine[i + 1])) c = strLine[++i];
            strValue += c;
        }
        if (!bClosed) continue;
        // With home /home/u, $HOME/Docs gives /home/u/Docs and a bare $HOME gives /home/u.
        // $HOMEX/a fails the test of unit 5 and, like a relative path, is ignored.
        if (strValue.compare(0, 5, "$HOME") == 0 && (strValue.size() == 5 || strValue[5] == '/')) {
            strFound = strHome + strValue.substr(5);
        } else if (!strValue.empty() && strValue[0] == '/') {
            strFound = strValue;
        }
    }
    return strFound;
}

// Joins runs of slashes and drops trailing ones, but keeps the root: //home//u/ gives /home/u, and
// / stays /. This also mends what UnixFolder joins when the home is /, where //.config becomes
// /.config. Empty stays empty, which FolderPath relies on to see that there is no folder.
std::string TidyUnixPath(const std::string &strPath) {
    std::string strTidy;
    for (char c : strPath) {
        if (c == '/' && !strTidy.empty() && strTidy.back() == '/') continue;
        strTidy += c;
    }
    while (strTidy.size() > 1 && strTidy.back() == '/') strTidy.pop_back();
    return strTidy;
}

// The owner window and the token are ignored: the answer is for the user and environment of this
// process. The bad_alloc has to be caught here, as leaving a noexcept function would end the
// program.
HRESULT System::SHGetFolderPathW(HWND /*hwndOwner*/, int nFolder, void * /*hToken*/, DWORD dwFlags,
                                 unsigned short *pszPath) noexcept {
    HRESULT hr;
    try {
        hr = FolderPath(nFolder, dwFlags, pszPath);
    } catch (const std::bad_alloc &) {
        hr = HRESULT_FROM_WIN32(ERROR_NOT_ENOUGH_MEMORY);
    }
    if (hr != S_OK && pszPath) pszPath[0] = 0;
    return hr;
}

}  // namespace MuPlatform
