// locations: each name asks the library's query of that name, and the
// answers are exactly what the library gives in this process.
#include <CMuSysPathString.h>

#include "MuTestSupport.h"
#include "MupathRun.h"

namespace {

// One answer of the library. It is asked for at run time because names and directories differ from
// one machine and user to the next; a zero nResult means the query gave nothing.
struct Expected {
    int nResult;
    std::u16string strText;
    DWORD dwError;
};

// Runs one query on a fresh string, so no text from an earlier query can pass for its answer.
template <typename Query>
Expected AskLibrary(Query query) {
    CMuSysPathString str;
    // A query that succeeds need not touch the last error, so an older code is cleared first.
    SetLastError(0);
    const int nResult = query(str);
    return {nResult, Text(str), GetLastError()};
}

TEST(Locations, EachNameItsQuery) {
    // The whole table is filled before the first command runs. Both sides ask in the same process,
    // so they see the same user, environment and loaded modules.
    const struct {
        const char16_t *pszName;
        Expected expected;
    } cases[] = {
        {u"application", AskLibrary([](CMuSysPathString &s) { return s.GetCurrentApplicationName(); })},
        {u"windows", AskLibrary([](CMuSysPathString &s) { return s.GetWindowsDirectoryW(); })},
        {u"System", AskLibrary([](CMuSysPathString &s) { return s.GetSystemDirectoryW(); })},  // any case
        {u"system-wow64", AskLibrary([](CMuSysPathString &s) { return s.GetSystemWow64DirectoryW(); })},
        {u"computer-name", AskLibrary([](CMuSysPathString &s) { return s.GetComputerNameW(); })},
        {u"computer-name-dns-fully-qualified",
         AskLibrary([](CMuSysPathString &s) { return s.GetComputerNameExW(ComputerNameDnsFullyQualified); })},
        {u"user-name", AskLibrary([](CMuSysPathString &s) { return s.GetUserNameW(); })},
        {u"CSIDL_APPDATA", AskLibrary([](CMuSysPathString &s) {
             // With CSIDL_FLAG_DONT_VERIFY the path is given even when the folder does not exist,
             // so the answer does not depend on how complete the profile is.
             return s.GetSpecialFolderPath(CSIDL_APPDATA | CSIDL_FLAG_DONT_VERIFY, SHGFP_TYPE_CURRENT);
         })},
        {u"0x28", AskLibrary([](CMuSysPathString &s) {
             // 0x28 is the value of CSIDL_PROFILE, so this row shows that a folder can be asked
             // for by number as well as by name.
             return s.GetSpecialFolderPath(CSIDL_PROFILE | CSIDL_FLAG_DONT_VERIFY, SHGFP_TYPE_CURRENT);
         })},
        // Neither MuString.dll nor PMuCore.dll is loaded in the tests.
        {u"module", AskLibrary([](CMuSysPathString &s) { return s.GetCurrentModuleName(); })},
        // A number that names no folder.
        {u"127", AskLibrary([](CMuSysPathString &s) {
             return s.GetSpecialFolderPath(0x7f | CSIDL_FLAG_DONT_VERIFY, SHGFP_TYPE_CURRENT);
         })},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(Escape(c.pszName));
        const MupathRun run = RunMupath({u"locations", c.pszName});
        // The library's result picks the branch. Text must come back unchanged with a newline and
        // status 0; a failed query must leave standard output empty, name the last error on
        // standard error and end with 1.
        if (c.expected.nResult) {
            EXPECT_EQ(run.nStatus, 0);
            EXPECT_EQ(Escape(run.strOut), Escape(c.expected.strText + u"\n"));
            EXPECT_EQ(run.strErr, u"");
        } else {
            EXPECT_EQ(run.nStatus, 1);
            EXPECT_EQ(run.strOut, u"");
            EXPECT_NE(run.strErr.find(u"none, last-error"), std::u16string::npos) << Escape(run.strErr);
        }
    }
    // The loop checks only that some last error is named. These two pin the code itself, one
    // printed in decimal and the other, a shell result, in hexadecimal.
    EXPECT_NE(RunMupath({u"locations", u"module"}).strErr.find(u"last-error 126"), std::u16string::npos);
    EXPECT_NE(RunMupath({u"locations", u"127"}).strErr.find(u"last-error 0x80070057"), std::u16string::npos);
}

// Without names, a location that gives nothing is no failure: the status stays 0 and the reason
// goes to standard output, in the place of the text.
TEST(Locations, TheWholeList) {
    const MupathRun run = RunMupath({u"locations"});
    EXPECT_EQ(run.nStatus, 0);
    EXPECT_EQ(run.strErr, u"");
    CMuSysPathString str;
    ASSERT_TRUE(str.GetWindowsDirectoryW());
    // The name is padded to a column of 35 characters: 7 for windows plus 28 spaces, and 6 for
    // module plus 29 below. The leading newline ties the name to the start of a line.
    EXPECT_NE(run.strOut.find(u"\nwindows" + std::u16string(28, u' ') + Text(str) + u"\n"),
              std::u16string::npos)
        << Escape(run.strOut);
    // A location the system does not give is listed too, with the reason.
    EXPECT_NE(run.strOut.find(u"\nmodule" + std::u16string(29, u' ') +
                              u"(none: last-error 126 (module not found))\n"),
              std::u16string::npos);
    // The space at the end keeps a longer name with the same beginning from matching.
    EXPECT_NE(run.strOut.find(u"\nCSIDL_SYSTEMX86 "), std::u16string::npos);
}

TEST(Locations, SeveralNamesAndFaults) {
    // The name that fails stands in the middle, so system is answered only if the command goes on
    // after a failure.
    const MupathRun run = RunMupath({u"locations", u"windows", u"module", u"system"});
    EXPECT_EQ(run.nStatus, 1);  // the others still answer
    EXPECT_EQ(std::count(run.strOut.begin(), run.strOut.end(), u'\n'), 2);
    // A name that is not known is a usage fault with status 2. That differs from 127 above, which
    // is accepted as a number, asked of the library and ends with 1.
    ExpectRuns({
        {{u"locations", u"desktop"}, u"", u"", u"no location is called 'desktop'", 2},
        {{u"locations", u"0x100"}, u"", u"", u"no location is called '0x100'", 2},
    });
}

}  // namespace
