// The path queries of CMuSysPathString: the room offered, the length taken,
// the emptying on failure. The system services are replaced where a
// failure or a particular answer must be forced; the last rows ask the
// real system, on Linux and under wine alike.
#include <CMuSysPathString.h>

#include <vector>

#include "MuPlatform.h"
#include "MuTestPlatform.h"
#include "MuTestServices.h"
#include "MuTestSupport.h"

namespace {

// A marker put into the last error before a call: finding it afterwards shows that the call set no
// code.
const DWORD kUntouched = 0xC0FFEE;

// Exposes the growth and the capacity.
struct SysProbe : CMuSysPathString {
    using CMuSysPathString::dwCapacity;
    using CMuSysPathString::Grow;
};

// What the fake services do and saw. One test at a time, on this thread.
struct Fake {
    std::u16string strWrite;  // written with a terminator, unless bNoTerminator
    bool bNoTerminator = false;
    DWORD dwReturn = 0;                 // the count returned; 0 fails
    // The marker doubles as "leave the last error alone", so a fake can also imitate a service
    // that sets no code.
    DWORD dwError = kUntouched;         // set when not kUntouched
    std::vector<DWORD> offered;         // sizes offered, one per call
    std::vector<std::u16string> names;  // module names asked for
    HRESULT hr = S_OK;
    int nFolder = 0;
    DWORD dwFlags = 0;
    bool bNullOwnerAndToken = true;
} g_fake;

// Copies without checking the room, so a test's text must fit what the query offers: 259 units and
// a terminator, or 260 units with bNoTerminator, fill MAX_PATH exactly.
void Write(unsigned short *pszBuffer) {
    for (size_t i = 0; i < g_fake.strWrite.size(); ++i) pszBuffer[i] = g_fake.strWrite[i];
    if (!g_fake.bNoTerminator) pszBuffer[g_fake.strWrite.size()] = 0;
}

DWORD Finish() {
    if (g_fake.dwError != kUntouched) SetLastError(g_fake.dwError);
    return g_fake.dwReturn;
}

// Writes even when the scripted count is 0, so a failing call leaves partial text in the buffer
// that the query has to clear.
DWORD FakeModuleFileName(MuPlatform::ModuleHandle, unsigned short *pszBuffer, DWORD nSize) {
    g_fake.offered.push_back(nSize);
    Write(pszBuffer);
    return Finish();
}

// Follows the contract of the Windows directory services: a count of 0 is a failure, and a count
// not below the size offered is the room needed. In both cases nothing is written, so a return of
// 301 against 260 units leaves the buffer as it was.
unsigned FakeDirectory(unsigned short *pszBuffer, unsigned uSize) {
    g_fake.offered.push_back(uSize);
    if (g_fake.dwReturn != 0 && g_fake.dwReturn < uSize) Write(pszBuffer);
    return Finish();
}

HRESULT FakeFolder(HWND hwndOwner, int nFolder, void *hToken, DWORD dwFlags, unsigned short *pszPath) {
    // The shell's function takes no size and relies on a buffer of MAX_PATH units, so that figure
    // is recorded here for the tests that compare the room offered across queries.
    g_fake.offered.push_back(MAX_PATH);
    g_fake.nFolder = nFolder;
    g_fake.dwFlags = dwFlags;
    g_fake.bNullOwnerAndToken = !hwndOwner && !hToken;
    if (g_fake.hr == S_OK) Write(pszPath);
    return g_fake.hr;
}

// Modules: "MuString.dll" and "PMuCore.dll" are loaded when listed here.
std::vector<std::u16string> g_loaded;

// Records the name, then compares it exactly. The handle encodes the position in g_loaded plus
// one, so the first module gives 0x10000, the second 0x20000, and a found module is not null. A
// miss sets the last error; a hit leaves it alone.
MuPlatform::ModuleHandle FakeModuleHandle(const unsigned short *pszName) {
    const std::u16string strName(reinterpret_cast<const char16_t *>(pszName));
    g_fake.names.push_back(strName);
    for (size_t i = 0; i < g_loaded.size(); ++i) {
        if (g_loaded[i] == strName) return reinterpret_cast<MuPlatform::ModuleHandle>(0x10000 * (i + 1));
    }
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
}

// Turns the handle back into a position: 0x20000 / 0x10000 - 1 = 1, the second entry. The handle
// must come from FakeModuleHandle while g_loaded is unchanged, as a null one would index before
// the list.
DWORD FakeModuleFileNameByHandle(MuPlatform::ModuleHandle hModule, unsigned short *pszBuffer, DWORD nSize) {
    g_fake.offered.push_back(nSize);
    g_fake.strWrite = u"C:\\fw\\" + g_loaded[reinterpret_cast<size_t>(hModule) / 0x10000 - 1];
    Write(pszBuffer);
    return DWORD(g_fake.strWrite.size());
}

// The three directory services share a signature and therefore one fake. The tests tell them apart
// by the query they call, not by the service reached.
MuPlatform::SystemServices Replaced() {
    MuPlatform::SystemServices services = {};
    services.pfnGetModuleFileNameW = FakeModuleFileName;
    services.pfnGetWindowsDirectoryW = FakeDirectory;
    services.pfnGetSystemDirectoryW = FakeDirectory;
    services.pfnGetSystemWow64DirectoryW = FakeDirectory;
    services.pfnSHGetFolderPathW = FakeFolder;
    return services;
}

// The six path queries, each answering through the fakes above.
struct Query {
    const char *pszName;
    int (CMuSysPathString::*pfnQuery)();
    bool bDirectory;  // a directory service: too small => the room needed, nothing written
};

// Wraps the query that takes arguments, since its signature does not fit Query::pfnQuery.
int SpecialFolder(CMuSysPathString &str) {
    return str.GetSpecialFolderPath(CSIDL_PERSONAL, SHGFP_TYPE_CURRENT);
}

// The row order matters: Run and Name treat indexes below 4 as rows of this table and index 4 as
// the special folder, and the tests loop to 4 or 5. A new row means changing those numbers as
// well.
const Query kQueries[] = {
    {"GetCurrentApplicationName", &CMuSysPathString::GetCurrentApplicationName, false},
    {"GetWindowsDirectoryW", &CMuSysPathString::GetWindowsDirectoryW, true},
    {"GetSystemDirectoryW", &CMuSysPathString::GetSystemDirectoryW, true},
    {"GetSystemWow64DirectoryW", &CMuSysPathString::GetSystemWow64DirectoryW, true},
};

// One scripted answer and what the query must make of it. A dwReturn of 0 also makes the test
// script an error code and a failing HRESULT.
struct PathQueryCase {
    const char *pszName;
    std::u16string strWrite;
    DWORD dwReturn;
    int nResult;
    std::u16string strText;
};

class PathQueries : public ::testing::Test {
protected:
    void SetUp() override { g_fake = Fake(); }
    // Runs one of the queries, the special folder (index 4) included.
    static int Run(CMuSysPathString &str, size_t iQuery) {
        return iQuery < 4 ? (str.*kQueries[iQuery].pfnQuery)() : SpecialFolder(str);
    }
    static const char *Name(size_t iQuery) {
        return iQuery < 4 ? kQueries[iQuery].pszName : "GetSpecialFolderPath";
    }
};

TEST_F(PathQueries, GrowToMaxPathAndOfferExactlyThat) {
    const ReplacedServices replaced(Replaced());
    for (size_t iQuery = 0; iQuery < 5; ++iQuery) {
        // 260 units do not fit a capacity of 4, and the next power of two is 512. A capacity of
        // 1024 is already enough and must stay.
        for (DWORD dwCapacityBefore : {4u, 1024u}) {
            SCOPED_TRACE(testing::Message() << Name(iQuery) << ", capacity " << dwCapacityBefore);
            g_fake = Fake();
            g_fake.strWrite = u"C:\\Windows";
            // The length of "C:\Windows", 3 + 7 units, as a real service would report it.
            g_fake.dwReturn = 10;
            SysProbe str;
            ASSERT_TRUE(str.Grow(dwCapacityBefore));
            SetLastError(kUntouched);
            EXPECT_EQ(Run(str, iQuery), 1);
            // Even a buffer of 1024 units is offered as MAX_PATH, so the answer does not depend on
            // the capacity left from earlier use.
            EXPECT_EQ(g_fake.offered, std::vector<DWORD>{MAX_PATH});
            EXPECT_EQ(str.dwCapacity, dwCapacityBefore == 4 ? 512u : 1024u);
            EXPECT_EQ(Text(str), u"C:\\Windows");
            EXPECT_EQ(GetLastError(), kUntouched);  // success sets nothing
            EXPECT_TRUE(HoldsInvariants(str));
        }
    }
}

TEST_F(PathQueries, ResultsAndFailures) {
    const ReplacedServices replaced(Replaced());
    const std::u16string str259(259, u'x');
    // The first row reports 3 units for a text of 7 and expects all 7, so the length must come
    // from the terminator. In the second, 259 units and the terminator fill the 260 offered, the
    // longest path that counts as whole.
    const PathQueryCase cases[] = {
        {"length recounted, not taken from the count", u"C:\\Data", 3, 1, u"C:\\Data"},
        {"259 units are whole", str259, 259, 1, str259},
        {"system failure", u"C:\\partial", 0, 0, u""},
    };
    for (size_t iQuery = 0; iQuery < 5; ++iQuery) {
        for (const auto &c : cases) {
            SCOPED_TRACE(testing::Message() << Name(iQuery) << ": " << c.pszName);
            g_fake = Fake();
            g_fake.strWrite = c.strWrite;
            g_fake.dwReturn = c.dwReturn;
            // Both kinds of failure are scripted at once: the four table queries see code 5 in the
            // last error, while the folder fake ignores dwError and returns the HRESULT
            // 0x80070005.
            if (c.dwReturn == 0) g_fake.dwError = 5, g_fake.hr = HRESULT_FROM_WIN32(5);
            CMuSysPathString str;
            static_cast<CMuString &>(str) = W(u"previous text");
            SetLastError(kUntouched);
            EXPECT_EQ(Run(str, iQuery), c.nResult);
            EXPECT_EQ(Text(str), c.strText);
            // Text follows the stored length and TextToZero the first zero unit. Checking both
            // catches a failure that resets the length but leaves characters at the start of the
            // buffer.
            EXPECT_EQ(TextToZero(str), c.strText);
            if (c.nResult == 0) {
                // The system's code, or the shell's result code bit for bit.
                EXPECT_EQ(GetLastError(), iQuery < 4 ? 5u : 0x80070005u);
            } else {
                EXPECT_EQ(GetLastError(), kUntouched);
            }
            EXPECT_TRUE(HoldsInvariants(str));
        }
    }
}

TEST_F(PathQueries, ALocationTooLongIsAFailureNotACutPath) {
    const ReplacedServices replaced(Replaced());
    // Stops before the special folder, whose service reports neither a length nor the room needed,
    // so this protocol does not apply to it.
    for (size_t iQuery = 0; iQuery < 4; ++iQuery) {
        SCOPED_TRACE(Name(iQuery));
        g_fake = Fake();
        if (kQueries[iQuery].bDirectory) {
            g_fake.strWrite = std::u16string(300, u'd');  // the service writes nothing and asks for 301
            g_fake.dwReturn = 301;
        } else {
            // GetModuleFileNameW cuts to 259 units and the terminator, returns
            // the size offered and sets 122 (wine leaves no terminator).
            g_fake.strWrite = std::u16string(259, u'm');
            // A count equal to the size offered is the sign of a cut name. The 259 units in the
            // buffer look like a complete path, which is why the count has to be examined.
            g_fake.dwReturn = MAX_PATH;
            g_fake.dwError = ERROR_INSUFFICIENT_BUFFER;
        }
        CMuSysPathString str;
        SetLastError(kUntouched);
        EXPECT_EQ((str.*kQueries[iQuery].pfnQuery)(), 0);
        EXPECT_EQ(Text(str), u"");
        EXPECT_EQ(TextToZero(str), u"");
        EXPECT_EQ(GetLastError(), DWORD(ERROR_INSUFFICIENT_BUFFER));
        EXPECT_TRUE(HoldsInvariants(str));
    }
}

TEST_F(PathQueries, NeverReadPastTheRoomOffered) {
    const ReplacedServices replaced(Replaced());
    for (size_t iQuery = 0; iQuery < 5; ++iQuery) {
        SCOPED_TRACE(Name(iQuery));
        g_fake = Fake();
        // A service that claims success but leaves the MAX_PATH units
        // without a terminator, in a buffer whose old text runs further.
        g_fake.strWrite = std::u16string(MAX_PATH, u'y');
        g_fake.bNoTerminator = true;
        // Not zero and below 260, so the directory fake takes it as success and does write.
        g_fake.dwReturn = 100;
        CMuSysPathString str;
        // The fake overwrites units 0 to 259 with 'y' and leaves 'x' from unit 260 on. A search
        // for the terminator not limited to the room offered would run on into the old text and
        // find a length of 400.
        static_cast<CMuString &>(str) = W(std::u16string(400, u'x').c_str());
        SetLastError(kUntouched);
        EXPECT_EQ(Run(str, iQuery), 0);
        EXPECT_EQ(Text(str), u"");
        EXPECT_EQ(GetLastError(), DWORD(ERROR_INSUFFICIENT_BUFFER));
        EXPECT_TRUE(HoldsInvariants(str));
    }
}

TEST_F(PathQueries, NoRoomLeavesTheObjectAndTheCode) {
    const ReplacedServices replaced(Replaced());
    for (size_t iQuery = 0; iQuery < 5; ++iQuery) {
        SCOPED_TRACE(Name(iQuery));
        g_fake = Fake();
        SysProbe str;
        static_cast<CMuString &>(str) = W(u"kept");
        SetLastError(kUntouched);
        // Armed after the text is set, so that the failure hits the query's growth to MAX_PATH and
        // not the assignment.
        MuTestFailAllocation(1);
        EXPECT_EQ(Run(str, iQuery), 0);
        MuTestFailAllocation(0);
        EXPECT_EQ(Text(str), u"kept");
        // "kept" needs 4 units and a terminator, which rounds up to 8. The failed growth must
        // leave that capacity.
        EXPECT_EQ(str.dwCapacity, 8u);
        EXPECT_EQ(GetLastError(), kUntouched);
        // The service must not be reached at all, since a buffer of 8 units cannot take the
        // MAX_PATH it would be offered.
        EXPECT_TRUE(g_fake.offered.empty());
    }
}

TEST_F(PathQueries, ObjectWithoutABufferFailsWithOutOfMemory) {
    const ReplacedServices replaced(Replaced());
    for (size_t iQuery = 0; iQuery < 5; ++iQuery) {
        SCOPED_TRACE(Name(iQuery));
        MuTestFailAllocation(1);
        CMuSysPathString str;
        // Switched off before the query runs, so the failure comes from the missing buffer rather
        // than from another refused allocation.
        MuTestFailAllocation(0);
        ASSERT_EQ(FieldsOf(str).pszBuffer, nullptr);
        EXPECT_EQ(Run(str, iQuery), 0);
        EXPECT_EQ(GetLastError(), DWORD(ERROR_OUTOFMEMORY));
        EXPECT_TRUE(HoldsInvariants(str));
    }
}

TEST_F(PathQueries, SpecialFolderPassesItsArgumentsAndTheShellCode) {
    const ReplacedServices replaced(Replaced());
    g_fake.strWrite = u"C:\\Users\\ann\\AppData\\Roaming";
    CMuSysPathString str;
    // The folder number and the create flag travel in one argument and must arrive unsplit; the
    // type goes to the service as its flags.
    EXPECT_EQ(str.GetSpecialFolderPath(CSIDL_APPDATA | CSIDL_FLAG_CREATE, SHGFP_TYPE_DEFAULT), 1);
    EXPECT_EQ(g_fake.nFolder, CSIDL_APPDATA | CSIDL_FLAG_CREATE);
    EXPECT_EQ(g_fake.dwFlags, DWORD(SHGFP_TYPE_DEFAULT));
    EXPECT_TRUE(g_fake.bNullOwnerAndToken);
    EXPECT_EQ(Text(str), u"C:\\Users\\ann\\AppData\\Roaming");

    // S_FALSE is a success code by its sign, yet it has to count as a failure here: S_OK alone
    // means that a path was delivered.
    for (HRESULT hr :
         {E_INVALIDARG, HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND), E_FAIL, HRESULT(1) /* S_FALSE */}) {
        SCOPED_TRACE(testing::Message() << std::hex << hr);
        g_fake.hr = hr;
        SetLastError(kUntouched);
        EXPECT_EQ(str.GetSpecialFolderPath(0x7f, 7), 0);
        // The HRESULT is stored whole, not unwrapped: a missing file gives 0x80070002 and not 2.
        EXPECT_EQ(GetLastError(), DWORD(hr));
        EXPECT_EQ(Text(str), u"");
        EXPECT_EQ(g_fake.nFolder, 0x7f);
        EXPECT_EQ(g_fake.dwFlags, 7u);
    }
}

// Needs its own services: the file-name fake here answers for the handle it is given, while the
// one in Replaced ignores the handle.
class ModuleQuery : public ::testing::Test {
protected:
    void SetUp() override {
        // Both globals outlive a test, so the record of calls and the list of loaded modules start
        // empty.
        g_fake = Fake();
        g_loaded.clear();
    }
    static MuPlatform::SystemServices Services() {
        MuPlatform::SystemServices services = {};
        services.pfnGetModuleHandleW = FakeModuleHandle;
        services.pfnGetModuleFileNameW = FakeModuleFileNameByHandle;
        return services;
    }
};

TEST_F(ModuleQuery, ProbesTheTwoNamesInOrder) {
    const ReplacedServices replaced(Services());
    // The third row lists PMuCore.dll first and still expects MuString.dll after a single probe,
    // so the order is the query's own and not that of the loaded list.
    const struct {
        std::vector<std::u16string> loaded;
        std::vector<std::u16string> asked;
        int nResult;
        const char16_t *pszText;
    } cases[] = {
        {{}, {u"MuString.dll", u"PMuCore.dll"}, 0, u""},
        {{u"PMuCore.dll"}, {u"MuString.dll", u"PMuCore.dll"}, 1, u"C:\\fw\\PMuCore.dll"},
        {{u"PMuCore.dll", u"MuString.dll"}, {u"MuString.dll"}, 1, u"C:\\fw\\MuString.dll"},
        {{u"MuString64d.dll"}, {u"MuString.dll", u"PMuCore.dll"}, 0, u""},  // only those exact names
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.loaded.size());
        g_fake = Fake();
        g_loaded = c.loaded;
        CMuSysPathString str;
        static_cast<CMuString &>(str) = W(u"previous");
        SetLastError(kUntouched);
        EXPECT_EQ(str.GetCurrentModuleName(), c.nResult);
        EXPECT_EQ(g_fake.names, c.asked);
        EXPECT_EQ(Text(str), c.pszText);
        // A look-up that found nothing leaves its code, even when the
        // second name is then found; no file-name call without a module.
        EXPECT_EQ(GetLastError(), c.asked.size() == 1 ? kUntouched : DWORD(ERROR_MOD_NOT_FOUND));
        EXPECT_EQ(g_fake.offered, c.nResult ? std::vector<DWORD>{MAX_PATH} : std::vector<DWORD>{});
        EXPECT_TRUE(HoldsInvariants(str));
    }
}

// The real system, on Linux and under wine.

TEST(CurrentModuleName, FindsTheFrameworkModulesOnceLoaded) {
    CMuSysPathString str;
    SetLastError(kUntouched);
    // Relies on neither module being loaded at this point, so a test that runs earlier in the same
    // process must unload what it loads.
    EXPECT_EQ(str.GetCurrentModuleName(), 0);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_MOD_NOT_FOUND));
    EXPECT_EQ(Text(str), u"");

    // PMuCore is loaded alone first, to see the second name found. Once MuString joins it, the
    // same query must switch to MuString although PMuCore is still there.
    ASSERT_TRUE(MuTestLoadModule("PMuCore"));
    EXPECT_EQ(str.GetCurrentModuleName(), 1);
    const std::u16string strCore = Text(str);
    // The query gives backslash paths on Linux too, so the file name follows the last backslash on
    // both systems, while its form, libPMuCore.so or PMuCore.dll, comes from the helper.
    EXPECT_EQ(strCore.substr(strCore.rfind(u'\\') + 1), MuTestModuleFileName("PMuCore"));

    ASSERT_TRUE(MuTestLoadModule("MuString"));
    EXPECT_EQ(str.GetCurrentModuleName(), 1);
    const std::u16string strFramework = Text(str);
    EXPECT_EQ(strFramework.substr(strFramework.rfind(u'\\') + 1), MuTestModuleFileName("MuString"));
    // Side by side in one folder.
    EXPECT_EQ(strFramework.substr(0, strFramework.rfind(u'\\')), strCore.substr(0, strCore.rfind(u'\\')));
    // Drops the references taken above, so that later queries in this process find the modules
    // gone again.
    MuTestUnloadModule("MuString");
    MuTestUnloadModule("PMuCore");
}

TEST(SystemLocations, AnswerAsTheSystemServices) {
    CMuSysPathString str;
    ASSERT_EQ(str.GetCurrentApplicationName(), 1);
    unsigned short sz[MAX_PATH];
    DWORD cch = MuPlatform::GetModuleFileNameW(nullptr, sz, MAX_PATH);
    // On success the count excludes the terminator, so it serves directly as the length of the
    // expected text.
    const std::u16string strProgram(reinterpret_cast<const char16_t *>(sz), cch);
    EXPECT_EQ(Text(str), strProgram);
    // Afterwards an ordinary path: the program's folder.
    str.RemoveFileSpec();
    EXPECT_EQ(Text(str), strProgram.substr(0, strProgram.rfind(u'\\')));

    // Pairs each query with the service it must agree with. The same str is reused throughout, so
    // every answer also has to replace the one before it.
    const struct {
        int (CMuSysPathString::*pfnQuery)();
        unsigned (*pfnService)(unsigned short *, unsigned);
    } cases[] = {
        {&CMuSysPathString::GetWindowsDirectoryW, MuPlatform::GetWindowsDirectoryW},
        {&CMuSysPathString::GetSystemDirectoryW, MuPlatform::GetSystemDirectoryW},
        {&CMuSysPathString::GetSystemWow64DirectoryW, MuPlatform::GetSystemWow64DirectoryW},
    };
    for (const auto &c : cases) {
        EXPECT_EQ((str.*c.pfnQuery)(), 1);
        cch = c.pfnService(sz, MAX_PATH);
        EXPECT_EQ(Text(str), std::u16string(reinterpret_cast<const char16_t *>(sz), cch));
    }

    ASSERT_EQ(str.GetSpecialFolderPath(CSIDL_PROFILE, SHGFP_TYPE_CURRENT), 1);
    ASSERT_EQ(MuPlatform::SHGetFolderPathW(nullptr, CSIDL_PROFILE, nullptr, SHGFP_TYPE_CURRENT, sz), S_OK);
    EXPECT_EQ(Text(str), std::u16string(reinterpret_cast<const char16_t *>(sz)));

    SetLastError(kUntouched);
    // The object still holds the profile path, so this also shows a real failure emptying earlier
    // text.
    EXPECT_EQ(str.GetSpecialFolderPath(0x7f, SHGFP_TYPE_CURRENT), 0);
    EXPECT_EQ(GetLastError(), DWORD(E_INVALIDARG));
    EXPECT_EQ(Text(str), u"");
    EXPECT_TRUE(HoldsInvariants(str));
}

}  // namespace
