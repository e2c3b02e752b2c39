// locations [NAME...]: the system locations and names that CMuSysPathString
// asks the system for: the program's file, the framework module, the
// Windows directories, the special folders, the computer and user names.
#include <CMuSysPathString.h>

#include <stdlib.h>

#include <algorithm>

#include "Command.h"
#include "Text.h"

namespace Mupath {

namespace {

// Fills str and returns nonzero, or returns zero and leaves the reason in the last-error code,
// where Ask picks it up. A plain function pointer is enough because the lambdas in the table
// capture nothing.
typedef int (*Query)(CMuSysPathString &str, int nArgument);

// One row of the table that serves both the lookup of names and the help text. Queries that need
// no argument ignore nArgument.
struct Location {
    const char *pszName;
    Query pfnQuery;
    int nArgument;  // the folder or the form of the computer name
};

// Serves the CSIDL rows of the table and also folders that the user gives by number.
int Folder(CMuSysPathString &str, int nFolder) {
    // Where the folder is, whether or not it exists yet.
    return str.GetSpecialFolderPath(nFolder | CSIDL_FLAG_DONT_VERIFY, SHGFP_TYPE_CURRENT);
}

// The table carries the name format as an int so that this query shares one signature with the
// folders; the cast turns it back.
int ComputerNameEx(CMuSysPathString &str, int nFormat) {
    return str.GetComputerNameExW(static_cast<COMPUTER_NAME_FORMAT>(nFormat));
}

// clang-format off
const Location kLocations[] = {
    {"application", [](CMuSysPathString &s, int) { return s.GetCurrentApplicationName(); }, 0},
    {"module", [](CMuSysPathString &s, int) { return s.GetCurrentModuleName(); }, 0},
    {"windows", [](CMuSysPathString &s, int) { return s.GetWindowsDirectoryW(); }, 0},
    {"system", [](CMuSysPathString &s, int) { return s.GetSystemDirectoryW(); }, 0},
    {"system-wow64", [](CMuSysPathString &s, int) { return s.GetSystemWow64DirectoryW(); }, 0},
    {"computer-name", [](CMuSysPathString &s, int) { return s.GetComputerNameW(); }, 0},
    {"computer-name-dns-hostname", ComputerNameEx, ComputerNameDnsHostname},
    {"computer-name-dns-domain", ComputerNameEx, ComputerNameDnsDomain},
    {"computer-name-dns-fully-qualified", ComputerNameEx, ComputerNameDnsFullyQualified},
    {"computer-name-physical-netbios", ComputerNameEx, ComputerNamePhysicalNetBIOS},
    {"user-name", [](CMuSysPathString &s, int) { return s.GetUserNameW(); }, 0},
    {"CSIDL_PROFILE", Folder, CSIDL_PROFILE},
    {"CSIDL_DESKTOPDIRECTORY", Folder, CSIDL_DESKTOPDIRECTORY},
    {"CSIDL_PERSONAL", Folder, CSIDL_PERSONAL},
    {"CSIDL_MYMUSIC", Folder, CSIDL_MYMUSIC},
    {"CSIDL_MYPICTURES", Folder, CSIDL_MYPICTURES},
    {"CSIDL_MYVIDEO", Folder, CSIDL_MYVIDEO},
    {"CSIDL_TEMPLATES", Folder, CSIDL_TEMPLATES},
    {"CSIDL_APPDATA", Folder, CSIDL_APPDATA},
    {"CSIDL_LOCAL_APPDATA", Folder, CSIDL_LOCAL_APPDATA},
    {"CSIDL_INTERNET_CACHE", Folder, CSIDL_INTERNET_CACHE},
    {"CSIDL_PROGRAMS", Folder, CSIDL_PROGRAMS},
    {"CSIDL_STARTUP", Folder, CSIDL_STARTUP},
    {"CSIDL_COMMON_APPDATA", Folder, CSIDL_COMMON_APPDATA},
    {"CSIDL_FONTS", Folder, CSIDL_FONTS},
    {"CSIDL_WINDOWS", Folder, CSIDL_WINDOWS},
    {"CSIDL_SYSTEM", Folder, CSIDL_SYSTEM},
    {"CSIDL_SYSTEMX86", Folder, CSIDL_SYSTEMX86},
};
// clang-format on

bool SameNoCase(const std::u16string &strLeft, const char *pszRight) {
    const std::u16string strRight = FromAscii(pszRight);
    // Equal lengths let one index run over both texts.
    if (strLeft.size() != strRight.size()) return false;
    for (size_t i = 0; i < strLeft.size(); ++i) {
        // Folds A to Z only, by adding 32 (A, 65, becomes a, 97). Other characters must match
        // exactly, which is enough because the table's names are ASCII.
        const auto fold = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
        if (fold(strLeft[i]) != fold(strRight[i])) return false;
    }
    return true;
}

// A folder given by its number: decimal or 0x hexadecimal.
bool FolderNumber(const std::u16string &strName, int &nFolder) {
    unsigned long ulValue = 0;
    const std::string strText = ToUtf8(strName);
    char *pEnd = nullptr;
    // strtoul would skip leading blanks and accept a sign, and would wrap "-1" to a huge number;
    // requiring a digit first rules these out.
    if (strText.empty() || strText[0] < '0' || strText[0] > '9') return false;
    // The base is chosen here, so 010 is ten and not octal. 0x26 gives 38. The test looks at the
    // second character alone, but "1x5" is still refused: the reading stops at the x and *pEnd is
    // not zero.
    ulValue = strtoul(strText.c_str(), &pEnd,
                      strText.size() > 2 && (strText[1] == 'x' || strText[1] == 'X') ? 16 : 10);
    // The limit keeps the number within the low byte, clear of the flag that Folder combines with
    // it. A number too large for strtoul comes back as its maximum and fails here too.
    if (*pEnd || ulValue > 0xFF) return false;
    nFolder = static_cast<int>(ulValue);
    return true;
}

// Asks for one location: its text, or why there is none.
bool Ask(Query pfnQuery, int nArgument, std::u16string &strAnswer, DWORD &dwError) {
    // strAnswer is written on success only and dwError on failure only. The code is cleared before
    // the query so that a failure that sets none is described as "no error code" and not by a code
    // left from earlier work.
    CMuSysPathString str;
    // Successful queries set no last-error code of their own.
    SetLastError(0);
    if (pfnQuery(str, nArgument)) {
        strAnswer = TextOf(str);
        return true;
    }
    dwError = GetLastError();
    return false;
}

// Without operands it lists the table and succeeds whatever the queries return; with operands it
// answers those alone, and a query that fails makes the status kFailure.
int RunLocations(Invocation &invocation) {
    if (invocation.operands.empty()) {
        // The whole list: a failure is one of its answers.
        for (const Location &location : kLocations) {
            std::u16string strAnswer;
            DWORD dwError = 0;
            std::string strName = location.pszName;
            // Pads the name to 35 columns. The longest one in the table has 33 characters; a name
            // of 35 or more would still be followed by one blank.
            strName.resize(std::max<size_t>(strName.size() + 1, 35), ' ');
            // A query can succeed with an empty text; the name then stands alone, without trailing
            // blanks.
            if (Ask(location.pfnQuery, location.nArgument, strAnswer, dwError))
                invocation.Answer(strAnswer.empty() ? FromAscii(location.pszName)
                                                    : FromAscii(strName) + strAnswer);
            else
                invocation.Answer(FromUtf8(strName + "(none: " + DescribeLastError(dwError) + ")"));
        }
        return kSuccess;
    }
    // All names are resolved before the first query runs, so an unknown name gives a usage error
    // without partial answers. The queries keep the order of the operands, and the loop below
    // relies on this when it names operands[i] in a message.
    std::vector<std::pair<Query, int>> queries;
    for (const std::u16string &strName : invocation.operands) {
        // The table is searched before the name is tried as a number; no name in it starts with a
        // digit, so the two cannot clash.
        const auto it =
            std::find_if(std::begin(kLocations), std::end(kLocations),
                         [&](const Location &location) { return SameNoCase(strName, location.pszName); });
        int nFolder = 0;
        if (it != std::end(kLocations))
            queries.emplace_back(it->pfnQuery, it->nArgument);
        else if (FolderNumber(strName, nFolder))
            queries.emplace_back(Folder, nFolder);
        else
            return invocation.UsageError("no location is called " + Quoted(strName));
    }
    int nWorst = kSuccess;
    for (size_t i = 0; i < queries.size(); ++i) {
        std::u16string strAnswer;
        DWORD dwError = 0;
        if (Ask(queries[i].first, queries[i].second, strAnswer, dwError)) {
            invocation.Answer(strAnswer);
        } else {
            // A failure does not stop the remaining queries. Plain assignment is enough, since
            // Fail has one status to return and a later success leaves nWorst alone.
            nWorst =
                invocation.Fail(Quoted(invocation.operands[i]) + ": none, " + DescribeLastError(dwError));
        }
    }
    return nWorst;
}

}  // namespace

std::vector<Command> LocationCommands() {
    Command command;
    command.strName = "locations";
    command.strGroup = "System locations";
    command.strSynopsis = "[NAME...]";
    command.strSummary = "The system's locations and names.";
    command.strDetails = "NAME is one of:\n";
    // The help takes its names from the table, so a row added there is listed without further
    // work.
    for (const Location &location : kLocations)
        command.strDetails += std::string("  ") + location.pszName + "\n";
    command.strDetails +=
        "or a special folder's number (CSIDL), such as 0x26. Names ignore the case of\n"
        "letters. A folder is where it would be, whether or not it exists. Without NAME\n"
        "every location is listed with its name; with NAMEs each answer is a line of\n"
        "its own, and a location that the system does not give fails (exit status 1).\n"
        "Example: mupath locations CSIDL_APPDATA\n";
    command.run = RunLocations;
    return {command};
}

}  // namespace Mupath
