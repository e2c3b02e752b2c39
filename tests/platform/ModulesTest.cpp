// GetModuleHandleW and GetModuleFileNameW behind the boundary, against the
// real system: the same rows on Linux and under wine.
#include "MuPlatform.h"
#include "MuTestPlatform.h"
#include "MuTestSupport.h"

namespace {

// Follows a module from its name to a handle, from the handle to a file path, and from that path
// back to the same handle, then does the same for the program itself. FullFileName turns a handle
// into a path, and the other tests build on it. Tests plant kUntouched with SetLastError before a
// call, so a success that leaves the thread's error code alone can be told from a failure that
// replaces it. The first test needs PMuCore not to be loaded when it starts, and it loads and
// unloads the module itself.
const DWORD kUntouched = 0xC0FFEE;

// Without a backslash rfind gives npos, and npos + 1 wraps to 0, so a bare name comes back whole.
std::u16string FileNameOf(const std::u16string &strPath) { return strPath.substr(strPath.rfind(u'\\') + 1); }

// A count of 1024 means that the name filled the buffer and was cut; it becomes an empty string,
// as a failure (count 0) does, so callers never compare half a path.
std::u16string FullFileName(MuPlatform::ModuleHandle hModule) {
    unsigned short sz[1024];
    const DWORD cch = MuPlatform::GetModuleFileNameW(hModule, sz, 1024);
    return std::u16string(reinterpret_cast<const char16_t *>(sz), cch < 1024 ? cch : 0);
}

bool IsAbsoluteWindowsPath(const std::u16string &strPath) {
    return strPath.size() > 3 && strPath[1] == u':' && strPath[2] == u'\\';
}

TEST(GetModuleHandleW, FindsALoadedModuleByItsName) {
    SetLastError(kUntouched);
    EXPECT_EQ(MuPlatform::GetModuleHandleW(W(u"PMuCore.dll")), nullptr);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_MOD_NOT_FOUND));

    ASSERT_TRUE(MuTestLoadModule("PMuCore"));
    const MuPlatform::ModuleHandle hModule = MuPlatform::GetModuleHandleW(W(u"PMuCore.dll"));
    ASSERT_NE(hModule, nullptr);
    const struct {
        const char16_t *pszName;
        bool bFound;
    } cases[] = {
        {u"PMuCore.dll", true},  {u"pmucore.DLL", true}, {u"PMuCore", true},  // no extension: .dll is taken
        {u"PMuCore.dll.", true},                                              // the trailing dot is dropped
        {u"PMuCore.", false},  // "no extension at all": a file named PMuCore
        {u"PMuCore.exe", false}, {u"MuCore.dll", false}, {u"PMuCore2.dll", false}, {u"", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(Escape(c.pszName));
        SetLastError(kUntouched);
        const MuPlatform::ModuleHandle hFound = MuPlatform::GetModuleHandleW(W(c.pszName));
        EXPECT_EQ(hFound, c.bFound ? hModule : nullptr);
        // A successful look-up must leave the planted code as it was; only a miss may write one.
        EXPECT_EQ(GetLastError(), c.bFound ? kUntouched : DWORD(ERROR_MOD_NOT_FOUND));
    }

    const std::u16string strPath = FullFileName(hModule);
    EXPECT_TRUE(IsAbsoluteWindowsPath(strPath)) << Escape(strPath);
    EXPECT_EQ(FileNameOf(strPath), MuTestModuleFileName("PMuCore"));
    // By its full path, too.
    EXPECT_EQ(MuPlatform::GetModuleHandleW(W(strPath.c_str())), hModule);

    // One unload is enough although the module was looked up several times: a look-up must not
    // hold a reference that keeps the module loaded.
    MuTestUnloadModule("PMuCore");
    EXPECT_EQ(MuPlatform::GetModuleHandleW(W(u"PMuCore.dll")), nullptr);
}

TEST(GetModuleHandleW, NullNamesTheProgram) {
    const MuPlatform::ModuleHandle hProgram = MuPlatform::GetModuleHandleW(nullptr);
    ASSERT_NE(hProgram, nullptr);
    EXPECT_EQ(FullFileName(hProgram), FullFileName(nullptr));
}

TEST(GetModuleFileNameW, NullHandleIsTheProgramFile) {
    unsigned short sz[1024];
    SetLastError(kUntouched);
    const DWORD cch = MuPlatform::GetModuleFileNameW(nullptr, sz, 1024);
    ASSERT_GT(cch, 0u);
    // Stops the test here, because cch is used as an index on the next line.
    ASSERT_LT(cch, 1024u);
    EXPECT_EQ(sz[cch], 0);
    const std::u16string strPath(reinterpret_cast<const char16_t *>(sz), cch);
    EXPECT_TRUE(IsAbsoluteWindowsPath(strPath)) << Escape(strPath);
    std::u16string strName = FileNameOf(strPath);
    // Dropping .exe lets one expectation serve systems with and without that extension:
    // ModulesTest.exe has 15 units and keeps 11.
    if (strName.size() > 4 && strName.compare(strName.size() - 4, 4, u".exe") == 0)
        strName.resize(strName.size() - 4);
    EXPECT_EQ(strName, u"ModulesTest");
}

TEST(GetModuleFileNameW, TooSmallABufferIsCutAndReported) {
    const std::u16string strPath = FullFileName(nullptr);
    const DWORD cchPath = DWORD(strPath.size());
    // Keeps the fixed sizes 1 and 5 in the table below truly too small for the path.
    ASSERT_GT(cchPath, 5u);
    const struct {
        DWORD nSize;
        DWORD dwResult;
        DWORD dwError;
    } cases[] = {
        {0, 0, ERROR_INSUFFICIENT_BUFFER},
        {1, 1, ERROR_INSUFFICIENT_BUFFER},
        {5, 5, ERROR_INSUFFICIENT_BUFFER},
        {cchPath, cchPath, ERROR_INSUFFICIENT_BUFFER},  // no room for the terminator
        {cchPath + 1, cchPath, kUntouched},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.nSize);
        // The 8 spare units keep strBuffer[nSize] inside the string even for the largest size,
        // cchPath + 1.
        std::u16string strBuffer(cchPath + 8, u'#');
        unsigned short *pszBuffer = reinterpret_cast<unsigned short *>(&strBuffer[0]);
        SetLastError(kUntouched);
        EXPECT_EQ(MuPlatform::GetModuleFileNameW(nullptr, pszBuffer, c.nSize), c.dwResult);
        if (c.dwError != kUntouched) {
            EXPECT_EQ(GetLastError(), c.dwError);
        }
        EXPECT_EQ(strBuffer[c.nSize], u'#');  // nothing past the size offered
        if (c.nSize == 0) continue;
        // A cut name gives its last unit to the terminator, so size 5 keeps 4 units, while cchPath
        // + 1 keeps the whole path. Size 0 has to be skipped before this, since nSize - 1 would
        // wrap around.
        const DWORD cchKept = c.nSize > cchPath ? cchPath : c.nSize - 1;
        EXPECT_EQ(strBuffer.substr(0, cchKept), strPath.substr(0, cchKept));
        // Windows (since Vista) terminates the cut name; where wine does
        // not, the list of known wine differences says so.
        if (strBuffer[cchKept] != u'\0' && !MuTestWineDiffers("GetModuleFileNameW", "", "buffer too small")) {
            ADD_FAILURE() << "no terminator after " << cchKept << " units";
        }
    }
}

TEST(GetModuleFileNameW, UnknownHandleFails) {
    unsigned short sz[64];
    // No module starts at address 16.
    EXPECT_EQ(MuPlatform::GetModuleFileNameW(reinterpret_cast<MuPlatform::ModuleHandle>(16), sz, 64), 0u);
}

}  // namespace
