// Every location and name that CMuSysPathString can ask the system for,
// printed one per line. On Linux the answers are the library's own stand-ins
// (README.md, "System locations"); on Windows they are the system's.
#include <CMuSysPathString.h>

#include <cstdio>
#include <string>

namespace {

// UTF-8 of the text, for the terminal.
std::string Utf8(const CMuString &str) {
    std::string strOut;
    for (const unsigned short *p = str; *p; ++p) {
        unsigned long c = *p;
        // Joins a high and a low surrogate into one code point, and ++p consumes the second unit.
        // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. At the last unit p[1] is the
        // terminating zero, which fails the range test, so nothing past the end is read.
        if (c >= 0xD800 && c < 0xDC00 && p[1] >= 0xDC00 && p[1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (*++p - 0xDC00);
        // The branches pick the shortest form that holds the value. The first byte carries the top
        // bits and a length mark, and each later byte carries 6 bits under 0x80.
        if (c < 0x80) {
            strOut += char(c);
        } else if (c < 0x800) {
            strOut += char(0xC0 | (c >> 6));
            strOut += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            // For example, U+4E2D becomes E4 B8 AD.
            strOut += char(0xE0 | (c >> 12));
            strOut += char(0x80 | ((c >> 6) & 0x3F));
            strOut += char(0x80 | (c & 0x3F));
        } else {
            // Only joined pairs get here; 0x1F600 becomes F0 9F 98 80.
            strOut += char(0xF0 | (c >> 18));
            strOut += char(0x80 | ((c >> 12) & 0x3F));
            strOut += char(0x80 | ((c >> 6) & 0x3F));
            strOut += char(0x80 | (c & 0x3F));
        }
    }
    return strOut;
}

// Callers run the query in the argument list and pass the same string by reference. The text is
// read only in here, after the query has finished, so the order in which the arguments are
// evaluated doesn't matter. A result of 0 means failure, and the last error must still be the
// query's own, so make no other system call before it is printed.
void Show(const char *pszWhat, CMuSysPathString &str, int nResult) {
    if (nResult) {
        std::printf("%-34s %s\n", pszWhat, Utf8(str).c_str());
    } else {
        std::printf("%-34s (none: last-error %lu, 0x%08lX)\n", pszWhat,
                    static_cast<unsigned long>(GetLastError()), static_cast<unsigned long>(GetLastError()));
    }
}

}  // namespace

int main() {
    // One object serves all the queries, so each result has to be shown before the next call
    // replaces it.
    CMuSysPathString str;
    Show("program", str, str.GetCurrentApplicationName());
    // Works on the program path left by the query above, so it must come before the next one.
    str.RemoveFileSpec();
    std::printf("%-34s %s\n", "program folder (RemoveFileSpec)", Utf8(str).c_str());
    Show("framework module", str, str.GetCurrentModuleName());
    Show("Windows directory", str, str.GetWindowsDirectoryW());
    Show("system directory", str, str.GetSystemDirectoryW());
    Show("32-bit system directory", str, str.GetSystemWow64DirectoryW());

    // The names are kept beside the values because the constants have no text at run time; to show
    // another folder, add a row.
    const struct {
        const char *pszName;
        int nFolder;
    } folders[] = {
        {"CSIDL_PROFILE", CSIDL_PROFILE},
        {"CSIDL_DESKTOPDIRECTORY", CSIDL_DESKTOPDIRECTORY},
        {"CSIDL_PERSONAL", CSIDL_PERSONAL},
        {"CSIDL_MYMUSIC", CSIDL_MYMUSIC},
        {"CSIDL_MYPICTURES", CSIDL_MYPICTURES},
        {"CSIDL_MYVIDEO", CSIDL_MYVIDEO},
        {"CSIDL_TEMPLATES", CSIDL_TEMPLATES},
        {"CSIDL_APPDATA", CSIDL_APPDATA},
        {"CSIDL_LOCAL_APPDATA", CSIDL_LOCAL_APPDATA},
        {"CSIDL_INTERNET_CACHE", CSIDL_INTERNET_CACHE},
        {"CSIDL_PROGRAMS", CSIDL_PROGRAMS},
        {"CSIDL_STARTUP", CSIDL_STARTUP},
        {"CSIDL_COMMON_APPDATA", CSIDL_COMMON_APPDATA},
        {"CSIDL_FONTS", CSIDL_FONTS},
        {"CSIDL_WINDOWS", CSIDL_WINDOWS},
        {"CSIDL_SYSTEM", CSIDL_SYSTEM},
        {"CSIDL_SYSTEMX86", CSIDL_SYSTEMX86},
    };
    for (const auto &folder : folders) {
        // Where the folder would be, whether or not it exists yet.
        Show(folder.pszName, str,
             str.GetSpecialFolderPath(folder.nFolder | CSIDL_FLAG_DONT_VERIFY, SHGFP_TYPE_CURRENT));
    }
    // Asks for a number that is not in the table, without the flag used above, to show how a
    // refused request is reported.
    Show("unknown folder 0x7f", str, str.GetSpecialFolderPath(0x7f, SHGFP_TYPE_CURRENT));

    Show("computer (NetBIOS)", str, str.GetComputerNameW());
    const struct {
        const char *pszName;
        COMPUTER_NAME_FORMAT format;
    } names[] = {
        {"ComputerNameDnsHostname", ComputerNameDnsHostname},
        {"ComputerNameDnsDomain", ComputerNameDnsDomain},
        {"ComputerNameDnsFullyQualified", ComputerNameDnsFullyQualified},
        {"ComputerNamePhysicalNetBIOS", ComputerNamePhysicalNetBIOS},
    };
    for (const auto &name : names) Show(name.pszName, str, str.GetComputerNameExW(name.format));
    Show("user", str, str.GetUserNameW());
    // No window is given here: the query reports an invalid handle.
    const int nCopied = str.GetWindowTextW(nullptr);
    // nCopied was taken from the query just before, so a 0 makes Show print the error which that
    // query left.
    Show("text of window 0", str, nCopied);
    return 0;
}
