// POSIX modules: the program and the shared objects loaded in the process
// (dl_iterate_phdr). A handle is the address where a module's image starts,
// as on Windows; the program's file comes from /proc/self/exe. Names follow
// ModuleNameMatches (README.md): "PMuCore.dll" finds libPMuCore.so.
#include <link.h>
#include <limits.h>
#include <stdint.h>
#include <string.h>
#include <unistd.h>

#include <new>
#include <string>
#include <vector>

#include "../ServiceOverrides.h"
#include "Modules.h"
#include "UnixText.h"

namespace MuPlatform {

namespace {

struct LoadedModule {
    uintptr_t uBase;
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

int CollectModule(struct dl_phdr_info *pInfo, size_t, void *pContext) {
    auto *pModules = static_cast<std::vector<LoadedModule> *>(pContext);
    uintptr_t uLowest = UINTPTR_MAX;
    for (ElfW(Half) i = 0; i < pInfo->dlpi_phnum; ++i) {
        const ElfW(Phdr) &phdr = pInfo->dlpi_phdr[i];
        if (phdr.p_type == PT_LOAD && phdr.p_vaddr < uLowest) uLowest = phdr.p_vaddr;
    }
    if (uLowest == UINTPTR_MAX) return 0;
    const char *pszName = pInfo->dlpi_name ? pInfo->dlpi_name : "";
    // The program comes first, without a name; objects without a path
    // (the kernel's vDSO) have no file.
    if (pModules->empty() && !*pszName) {
        pModules->push_back({pInfo->dlpi_addr + uLowest, ExecutablePath()});
    } else if (strchr(pszName, '/')) {
        std::string strPath = pszName[0] == '/' ? std::string(pszName) : CurrentDirectory() + "/" + pszName;
        pModules->push_back({pInfo->dlpi_addr + uLowest, std::move(strPath)});
    }
    return 0;
}

std::vector<LoadedModule> LoadedModules() {
    std::vector<LoadedModule> modules;
    dl_iterate_phdr(CollectModule, &modules);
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
        if (strFile.size() < strBase.size() || !EqualNoCase(strFile.substr(0, strBase.size()), strBase)) continue;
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
    if (EndsWithNoCase(strFile, u".exe")) return EqualNoCase(strFile.substr(0, strFile.size() - 4), strModuleFile);
    return false;
}

ModuleHandle GetModuleHandleW(const unsigned short *pszModuleName) noexcept {
    if (auto pfn = ServiceReplacement(&SystemServices::pfnGetModuleHandleW)) return pfn(pszModuleName);
    try {
        const std::vector<LoadedModule> modules = LoadedModules();
        if (!pszModuleName) {
            if (!modules.empty()) return reinterpret_cast<ModuleHandle>(modules.front().uBase);
        } else {
            const std::u16string strName(reinterpret_cast<const char16_t *>(pszModuleName));
            for (const LoadedModule &module : modules) {
                if (ModuleNameMatches(strName, WindowsPathFromUnix(module.strPath)))
                    return reinterpret_cast<ModuleHandle>(module.uBase);
            }
        }
        SetLastError(ERROR_MOD_NOT_FOUND);
    } catch (const std::bad_alloc &) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    }
    return nullptr;
}

DWORD GetModuleFileNameW(ModuleHandle hModule, unsigned short *pszFileName, DWORD nSize) noexcept {
    if (auto pfn = ServiceReplacement(&SystemServices::pfnGetModuleFileNameW))
        return pfn(hModule, pszFileName, nSize);
    try {
        std::string strPath;
        if (!hModule) {
            strPath = ExecutablePath();
        } else {
            for (const LoadedModule &module : LoadedModules()) {
                if (module.uBase == reinterpret_cast<uintptr_t>(hModule)) strPath = module.strPath;
            }
        }
        if (strPath.empty()) {
            SetLastError(ERROR_MOD_NOT_FOUND);
            return 0;
        }
        const std::u16string strFile = WindowsPathFromUnix(strPath);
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
