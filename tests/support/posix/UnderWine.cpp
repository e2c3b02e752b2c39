// Native POSIX build: never under wine; a read-only directory is a system
// folder, and read-only is a matter of mode bits.
#include "PathTestSupport.h"

bool RunsUnderWine() { return false; }

bool UsesPosixStandIns() { return true; }

#include <filesystem>

void MarkSystemFolderOnDisk(const std::u16string &nativePath) {
    namespace fs = std::filesystem;
    fs::permissions(fs::path(nativePath),
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
}
