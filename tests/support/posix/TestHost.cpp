// The host the tests run on: natively, never under wine; a read-only
// directory is a system folder, and read-only is a matter of mode bits.
#include <filesystem>

#include "PathTestSupport.h"

bool MuTestRunsUnderWine() { return false; }

bool UsesPosixStandIns() { return true; }

void MarkSystemFolderOnDisk(const std::u16string &nativePath) {
    namespace fs = std::filesystem;
    fs::permissions(fs::path(nativePath),
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
}
