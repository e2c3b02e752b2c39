// The name rule of the POSIX GetModuleHandleW, apart so that it is tested
// on its own.
#ifndef MU_POSIX_MODULES_H
#define MU_POSIX_MODULES_H

#include <string>

namespace MuPlatform {

// Whether a module name, as given to GetModuleHandleW, names the loaded
// module whose file is strModulePath (Windows form). Case of A-Z ignored;
// "/" taken as "\". A name with a directory must match the directory too.
// A name without extension is a .dll; a trailing dot means no extension.
// "X.dll" names X.dll, X.so, libX.so and those with a version (libX.so.2);
// "X.exe" names the program file X as well; any other name only itself.
bool ModuleNameMatches(const std::u16string &strName, const std::u16string &strModulePath);

}  // namespace MuPlatform

#endif  // MU_POSIX_MODULES_H
