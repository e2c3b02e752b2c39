// The POSIX module names: which loaded file a Windows module name finds.
#include "MuTestSupport.h"
#include "posix/Modules.h"

namespace {

// Checks which loaded file a Windows module name matches, first by file name and then by
// directory. A .dll name also finds a shared object: "PMuCore.dll" loses its extension and matches
// "PMuCore.so" or, with one "lib" in front, "libPMuCore.so". A version may follow only after a
// dot, so ".so.3.1" matches and ".so3" does not.
TEST(ModuleNameMatches, DllNamesFindSharedObjects) {
    // A name without an extension is taken as a .dll, but a final dot prevents that: "PMuCore."
    // finds only the file "PMuCore". After "PMuCore.dll." the dot is merely dropped. An .exe name
    // matches the bare program name and gets no "lib" form.
    const struct {
        const char16_t *pszName;
        const char16_t *pszModule;
        bool bMatches;
    } cases[] = {
        {u"PMuCore.dll", u"Z:\\opt\\mu\\libPMuCore.so", true},
        {u"PMuCore.dll", u"Z:\\opt\\mu\\PMuCore.so", true},
        {u"PMuCore.dll", u"Z:\\opt\\mu\\PMuCore.dll", true},
        {u"PMuCore.dll", u"Z:\\opt\\mu\\libPMuCore.so.3.1", true},
        {u"PMUCORE.DLL", u"Z:\\opt\\mu\\libpmucore.so", true},  // case of A-Z ignored
        {u"PMuCore", u"Z:\\opt\\mu\\libPMuCore.so", true},      // .dll taken
        {u"PMuCore.dll.", u"Z:\\opt\\mu\\libPMuCore.so", true},
        {u"PMuCore.", u"Z:\\opt\\mu\\libPMuCore.so", false},  // no extension at all
        {u"PMuCore.", u"Z:\\opt\\mu\\PMuCore", true},
        {u"PMuCore.dll", u"Z:\\opt\\mu\\libPMuCore.so3", false},
        {u"PMuCore.dll", u"Z:\\opt\\mu\\libPMuCore.sox", false},
        {u"PMuCore.dll", u"Z:\\opt\\mu\\liblibPMuCore.so", false},
        {u"PMuCore.dll", u"Z:\\opt\\mu\\libMuString64d.so", false},
        {u"MuString.dll", u"Z:\\opt\\mu\\libMuString64d.so", false},  // another module, not a prefix
        {u"MuString.dll", u"Z:\\opt\\mu\\libMuString.so", true},
        {u"libPMuCore.so", u"Z:\\opt\\mu\\libPMuCore.so", true},
        {u"Tool.exe", u"Z:\\usr\\bin\\Tool", true},  // the program, without its extension
        {u"Tool.exe", u"Z:\\usr\\bin\\libTool.so", false},
        {u"", u"Z:\\opt\\mu\\libPMuCore.so", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(Escape(c.pszName) + " vs " + Escape(c.pszModule));
        EXPECT_EQ(MuPlatform::ModuleNameMatches(c.pszName, c.pszModule), c.bMatches);
    }
}

// The loaded file stays the same and only the name asked for varies. Once a name has a directory
// it must be the whole one: "mu\" is the end of the real directory and still does not match.
TEST(ModuleNameMatches, ADirectoryMustMatchToo) {
    const struct {
        const char16_t *pszName;
        bool bMatches;
    } cases[] = {
        {u"Z:\\opt\\mu\\PMuCore.dll", true},
        {u"z:/OPT/mu/PMuCore.dll", true},  // slashes and case as Windows takes them
        {u"Z:\\opt\\mu\\libPMuCore.so", true},
        {u"Z:\\opt\\PMuCore.dll", false},
        {u"mu\\PMuCore.dll", false},
        {u"\\PMuCore.dll", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(Escape(c.pszName));
        EXPECT_EQ(MuPlatform::ModuleNameMatches(c.pszName, u"Z:\\opt\\mu\\libPMuCore.so"), c.bMatches);
    }
}

}  // namespace
