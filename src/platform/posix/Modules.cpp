// POSIX modules: the program and the shared objects loaded in the process
// (dl_iterate_phdr). A handle is the module's dlopen handle, taken without
// keeping a reference, so the null name's handle is the one the resource
// functions know; the program's file comes from /proc/self/exe. Names
// follow ModuleNameMatches (README.md): "PMuCore.dll" finds libPMuCore.so.
#include <dlfcn.h>
#include <limits.h>
#include <link.h>
#include <string.h>
#include <unistd.h>

#include <new>
#include <string>
#include <vector>

#include "Modules.h"
#include "SystemServices.h"
#include "UnixText.h"

namespace MuPlatform {

namespace {

struct LoadedModule {
    void *hModule;
    std::string strPath;
};

std::string ExecutablePath() {
    char szPath[PATH_MAX + 1];
    const ssize_t cb = readlink("/proc/self/exe", szPath, PATH_MAX);
    return cb > 0 ? std::string(szPath, size_t(cb)) : std::string();
}

std::string CurrentDirectory() {
    char szDir[PATH_MAX + 1];
    return getcwd(szDir, sizeof szDir) ? std::string(szDir) : std::string("/");
}

void *ProgramHandle() { return dlopen(nullptr, RTLD_LAZY); }

// The names of the loaded shared objects, as the loader knows them. The
// program comes first, without a name; objects without a path (the
// kernel's vDSO) have no file.
int CollectName(struct dl_phdr_info *pInfo, size_t, void *pContext) {
    auto *pNames = static_cast<std::vector<std::string> *>(pContext);
    const char *pszName = pInfo->dlpi_name ? pInfo->dlpi_name : "";
    if (strchr(pszName, '/')) pNames->push_back(pszName);
    return 0;
}

// The program and the shared objects, with their handles. dlopen with
// RTLD_NOLOAD finds a loaded object without loading anything; the
// reference it takes is given back at once.
std::vector<LoadedModule> LoadedModules() {
    std::vector<LoadedModule> modules;
    modules.push_back({ProgramHandle(), ExecutablePath()});
    std::vector<std::string> names;
    dl_iterate_phdr(CollectName, &names);
    for (const std::string &strName : names) {
        void *hModule = dlopen(strName.c_str(), RTLD_LAZY | RTLD_NOLOAD);
        if (!hModule) continue;
        dlclose(hModule);
        if (hModule == modules.front().hModule) continue;
        modules.push_back({hModule, strName[0] == '/' ? strName : CurrentDirectory() + "/" + strName});
    }
    return modules;
}

inline char16_t FoldSeparator(char16_t c) { return c == u'/' ? u'\\' : c; }

bool EndsWithNoCase(const std::u16string &str, const std::u16string &strEnd) {
    return str.size() >= strEnd.size() && EqualNoCase(str.substr(str.size() - strEnd.size()), strEnd);
}

// The file name of a shared object for the stem of a .dll name: S.so,
// libS.so, and either with a version behind (libS.so.1.2).
bool SharedObjectMatches(const std::u16string &strFile, const std::u16string &strStem) {
    for (const std::u16string &strBase : {strStem + u".so", u"lib" + strStem + u".so"}) {
        if (strFile.size() < strBase.size() || !EqualNoCase(strFile.substr(0, strBase.size()), strBase))
            continue;
        if (strFile.size() == strBase.size() || strFile[strBase.size()] == u'.') return true;
    }
    return false;
}

}  // namespace

bool ModuleNameMatches(const std::u16string &strName, const std::u16string &strModulePath) {
    std::u16string strWanted;
    for (char16_t c : strName) strWanted += FoldSeparator(c);
    const size_t iNameSlash = strWanted.rfind(u'\\');
    const size_t iPathSlash = strModulePath.rfind(u'\\');
    if (iNameSlash != std::u16string::npos &&
        (iPathSlash == std::u16string::npos ||
         !EqualNoCase(strWanted.substr(0, iNameSlash), strModulePath.substr(0, iPathSlash))))
        return false;
    std::u16string strFile = strWanted.substr(iNameSlash == std::u16string::npos ? 0 : iNameSlash + 1);
    const std::u16string strModuleFile =
        strModulePath.substr(iPathSlash == std::u16string::npos ? 0 : iPathSlash + 1);
    if (strFile.empty()) return false;
    // As on Windows: a trailing dot means "no default extension", and a
    // name without any extension is a .dll.
    if (strFile.back() == u'.') {
        strFile.pop_back();
    } else if (strFile.find(u'.') == std::u16string::npos) {
        strFile += u".dll";
    }
    if (EqualNoCase(strFile, strModuleFile)) return true;
    if (EndsWithNoCase(strFile, u".dll"))
        return SharedObjectMatches(strModuleFile, strFile.substr(0, strFile.size() - 4));
    // The program's file has no extension here: "Tool.exe" finds Tool.
    if (EndsWithNoCase(strFile, u".exe"))
        return EqualNoCase(strFile.substr(0, strFile.size() - 4), strModuleFile);
    return false;
}

ModuleHandle System::GetModuleHandleW(const unsigned short *pszModuleName) noexcept {
    try {
        if (!pszModuleName) return static_cast<ModuleHandle>(ProgramHandle());
        const std::u16string strName(reinterpret_cast<const char16_t *>(pszModuleName));
        for (const LoadedModule &module : LoadedModules()) {
            if (ModuleNameMatches(strName, WindowsPathFromUnix(module.strPath)))
                return static_cast<ModuleHandle>(module.hModule);
        }
        SetLastError(ERROR_MOD_NOT_FOUND);
    } catch (const std::bad_alloc &) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    }
    return nullptr;
}

DWORD System::GetModuleFileNameW(ModuleHandle hModule, unsigned short *pszFileName, DWORD nSize) noexcept {
    try {
        std::string strPath;
        if (!hModule) {
            strPath = ExecutablePath();
        } else {
            for (const LoadedModule &module : LoadedModules()) {
                if (module.hModule == hModule) strPath = module.strPath;
            }
        }
        if (strPath.empty()) {
            SetLastError(ERROR_MOD_NOT_FOUND);
            return 0;
        }
        const std::u16string strFile = WindowsPathFromUnix(strPath);
        if (strFile.empty()) {
            SetLastError(ERROR_NO_UNICODE_TRANSLATION);  // a file name that is not UTF-8
            return 0;
        }
        if (nSize == 0 || !pszFileName) {
            SetLastError(ERROR_INSUFFICIENT_BUFFER);
            return 0;
        }
        if (strFile.size() < nSize) {
            memcpy(pszFileName, strFile.c_str(), (strFile.size() + 1) * sizeof(unsigned short));
            return DWORD(strFile.size());
        }
        memcpy(pszFileName, strFile.data(), size_t(nSize - 1) * sizeof(unsigned short));
        pszFileName[nSize - 1] = 0;
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return nSize;
    } catch (const std::bad_alloc &) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return 0;
    }
}

}  // namespace MuPlatform
