// The folder rules of the POSIX SHGetFolderPathW, apart so that they are
// tested on their own.
#ifndef MU_POSIX_SPECIAL_FOLDERS_H
#define MU_POSIX_SPECIAL_FOLDERS_H

#include <string>

namespace MuPlatform {

// The value that a user-dirs.dirs text gives to one key (XDG_MUSIC_DIR),
// with $HOME expanded and the shell quoting undone; empty when the text
// does not set the key. The last assignment wins, as when the file is
// sourced by a shell. Only "$HOME/..." and absolute values count.
std::string UserDirFromText(const std::string &strText, const std::string &strKey,
                            const std::string &strHome);

// A Unix path with repeated and trailing slashes removed ("/a//b/" => "/a/b").
std::string TidyUnixPath(const std::string &strPath);

}  // namespace MuPlatform

#endif  // MU_POSIX_SPECIAL_FOLDERS_H
