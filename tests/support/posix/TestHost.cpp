// The host the tests run on: natively, never under wine, perhaps under
// valgrind; a read-only directory is a system folder, and read-only is a
// matter of mode bits.
#include <stdlib.h>
#include <string.h>

#include <filesystem>

#include "PathTestSupport.h"

bool MuTestRunsUnderWine() { return false; }

// valgrind preloads its vgpreload_*.so into the program it runs.
bool MuTestRunsUnderValgrind() {
    const char *pszPreload = getenv("LD_PRELOAD");
    return pszPreload && strstr(pszPreload, "vgpreload") != nullptr;
}

bool UsesPosixStandIns() { return true; }

void MarkSystemFolderOnDisk(const std::u16string &nativePath) {
    namespace fs = std::filesystem;
    fs::permissions(fs::path(nativePath),
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
}
