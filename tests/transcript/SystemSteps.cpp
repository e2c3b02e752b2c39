// Steps over CMuSysPathString's members, the path tests that ask the file
// system or the search path, and the framework's CMuObject and CMuError.
//
// Only the queries whose answers are fixed in a wine prefix are asked: the
// Windows directories, the shell folders under C:\ (never a user's), the
// application's file name without its folder, and files and folders that a
// prefix holds or lacks. Their answers differ on Linux, so their lines are
// marked (Steps.h), and they work on copies and paths of their own. The
// user and computer names and window texts are never fixed and are left
// out, but for a failure whose answer is.
#include "CMuObject.h"
#include "Steps.h"

namespace {

class CTranscriptObject : public CMuObject {
public:
    void Validate() const override { ++m_cValidated; }
    int Validated() const { return m_cValidated; }

    // Objects of this class live on the stack only: a class-specific
    // deallocation function keeps the deleting destructor that the virtual
    // destructor brings from needing the C++ runtime's global one.
    static void operator delete(void *) noexcept {}

private:
    mutable int m_cValidated = 0;
};

void SysConstruct(Context &ctx) {
    const int iSlot = ctx.AnySystemSlot();
    const int iOther = ctx.AnySystemSlot();
    CMuSysPathString &target = ctx.pool.System(iSlot);
    const uint32_t uForm = ctx.rng.Below(5);
    if (uForm < 3) {
        ctx.BeginNew(iSlot, "CMuSysPathString");
        if (uForm == 1) ctx.line.Put(Pool::Name(iOther));
        if (uForm == 2) ctx.line.Put("move ").Put(Pool::Name(iOther));
        ctx.Arm();
        if (uForm == 0) {
            CMuSysPathString sys;
            target.swap(sys);
        } else if (uForm == 1) {
            CMuSysPathString sys(static_cast<const CMuSysPathString &>(ctx.pool.System(iOther)));
            target.swap(sys);
        } else {
            CMuSysPathString sys(static_cast<CMuSysPathString &&>(ctx.pool.System(iOther)));
            target.swap(sys);
        }
        ctx.Done();
    } else {
        ctx.Begin(iSlot, "CMuSysPathString::operator=");
        ctx.line.Put(uForm == 4 ? "move " : "").Put(Pool::Name(iOther));
        ctx.Arm();
        if (uForm == 4)
            target = static_cast<CMuSysPathString &&>(ctx.pool.System(iOther));
        else
            target = static_cast<const CMuSysPathString &>(ctx.pool.System(iOther));
        ctx.Done();
    }
    if (uForm == 2 || uForm == 4) {
        ctx.Result().Put(Pool::Name(iOther)).Char(' ');
        ctx.Value(ctx.pool.System(iOther));
    }
    ctx.End(target);
}

// Answers that every build shares: no module is loaded under the
// framework's names, and a name form outside the enumeration is refused.
void FixedQueries(Context &ctx) {
    const int iSlot = ctx.AnySystemSlot();
    CMuSysPathString &target = ctx.pool.System(iSlot);
    int nResult;
    if (ctx.rng.OneIn(2)) {
        ctx.Begin(iSlot, "GetCurrentModuleName");
        ctx.Arm();
        nResult = target.GetCurrentModuleName();
    } else {
        const COMPUTER_NAME_FORMAT format = ComputerNameMax;
        ctx.Begin(iSlot, "GetComputerNameExW");
        ctx.line.Signed(format);
        ctx.Arm();
        nResult = target.GetComputerNameExW(format);
    }
    ctx.Done();
    ctx.Result().Signed(nResult);
    ctx.End(target);
}

struct NamedFolder {
    const char *pszName;
    int nFolder;
};

const NamedFolder kFolders[] = {
    {"CSIDL_WINDOWS", CSIDL_WINDOWS},
    {"CSIDL_SYSTEM", CSIDL_SYSTEM},
    {"CSIDL_SYSTEMX86", CSIDL_SYSTEMX86},
    {"CSIDL_PROGRAM_FILES", CSIDL_PROGRAM_FILES},
    {"CSIDL_PROGRAM_FILES_COMMON", CSIDL_PROGRAM_FILES_COMMON},
    {"CSIDL_COMMON_APPDATA", CSIDL_COMMON_APPDATA},
    {"CSIDL_WINDOWS|CSIDL_FLAG_DONT_VERIFY", CSIDL_WINDOWS | CSIDL_FLAG_DONT_VERIFY},
    {"0x3F", 0x3F},
};

void SystemLocations(Context &ctx) {
    const int iSlot = ctx.AnySystemSlot();
    const uint32_t uForm = ctx.rng.Below(5);
    const NamedFolder &folder = ctx.rng.Pick(kFolders);
    const DWORD dwType = ctx.rng.OneIn(3) ? SHGFP_TYPE_DEFAULT : SHGFP_TYPE_CURRENT;
    ctx.bSystem = true;
    CMuSysPathString copy(static_cast<const CMuSysPathString &>(ctx.pool.System(iSlot)));
    static const char *const kNames[] = {"GetWindowsDirectoryW", "GetSystemDirectoryW",
                                         "GetSystemWow64DirectoryW", "GetSpecialFolderPath",
                                         "GetCurrentApplicationName + StripPath"};
    ctx.Begin(iSlot, kNames[uForm]);
    if (uForm == 3)
        ctx.line.Put(folder.pszName).Put(dwType ? ", SHGFP_TYPE_DEFAULT" : ", SHGFP_TYPE_CURRENT");
    ctx.Arm();
    int nResult;
    switch (uForm) {
        case 0:
            nResult = copy.GetWindowsDirectoryW();
            break;
        case 1:
            nResult = copy.GetSystemDirectoryW();
            break;
        case 2:
            nResult = copy.GetSystemWow64DirectoryW();
            break;
        case 3:
            nResult = copy.GetSpecialFolderPath(folder.nFolder, dwType);
            break;
        default:
            // The folder depends on where the build is; the file name does not.
            nResult = copy.GetCurrentApplicationName();
            copy.StripPath();
            break;
    }
    ctx.Done();
    ctx.Result().Signed(nResult);
    ctx.End(copy);
    ctx.bSystem = false;
}

// What a wine prefix holds, and names that no system has.
const char16_t *const kSystemPaths[] = {
    u"C:\\windows",
    u"C:\\windows\\system32",
    u"C:\\windows\\system32\\kernel32.dll",
    u"C:\\",
    u"C:\\Program Files",
    u"C:\\mu-transcript-missing",
    u"C:\\mu-transcript-missing\\x.txt",
    u"Q:\\nowhere",
};
const char16_t *const kSearchNames[] = {u"notepad.exe", u"regedit.exe", u"kernel32.dll",
                                        u"mu-transcript-missing.txt", u"C:\\windows\\notepad.exe"};

void FileSystemTests(Context &ctx) {
    const int iSlot = ctx.AnyPathSlot();
    const uint32_t uForm = ctx.rng.Below(6);
    const char16_t *pszText = uForm == 5 ? ctx.rng.Pick(kSearchNames) : ctx.rng.Pick(kSystemPaths);
    ctx.bSystem = true;
    CMuPathString path(W(pszText));
    static const char *const kNames[] = {"FileExists",     "IsDirectory",   "IsDirectoryEmpty",
                                         "IsSystemFolder", "MakeShortPath", "FindOnPath"};
    ctx.Begin(iSlot, kNames[uForm]);
    ctx.line.Put("of ").Text(W(pszText));
    ctx.Arm();
    int nResult = -1;
    switch (uForm) {
        case 0:
            nResult = path.FileExists();
            break;
        case 1:
            nResult = path.IsDirectory();
            break;
        case 2:
            nResult = path.IsDirectoryEmpty();
            break;
        case 3:
            nResult = path.IsSystemFolder();
            break;
        case 4:
            path.MakeShortPath();
            break;
        default: {
            const CMuPathString found = path.FindOnPath();
            ctx.Done();
            ctx.Result();
            ctx.Value(found);
            ctx.End(path);
            ctx.bSystem = false;
            return;
        }
    }
    ctx.Done();
    if (nResult >= 0) ctx.Result().Signed(nResult);
    ctx.End(path);
    ctx.bSystem = false;
}

void FrameworkObjects(Context &ctx) {
    const int iSlot = ctx.AnySlot();
    if (ctx.rng.OneIn(2)) {
        ctx.Begin(iSlot, "CMuObject + Validate");
        ctx.Arm();
        int cValidated;
        {
            CTranscriptObject object;
            const CMuObject &base = object;
            base.Validate();
            cValidated = object.Validated();
        }
        ctx.Done();
        ctx.Result().Signed(cValidated);
    } else {
        ctx.Begin(iSlot, "CMuError");
        ctx.Arm();
        { CMuError error; }
        ctx.Done();
    }
    ctx.End(ctx.pool.String(iSlot));
}

const StepKind kSteps[] = {
    {SysConstruct, 2}, {FixedQueries, 2}, {SystemLocations, 2}, {FileSystemTests, 2}, {FrameworkObjects, 1},
};

}  // namespace

const StepKind *SystemSteps(unsigned *pcKinds) {
    *pcKinds = sizeof kSteps / sizeof kSteps[0];
    return kSteps;
}
