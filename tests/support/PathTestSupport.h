// Helpers for the tables of the path functions: the Windows answer is the
// expectation on every platform; where wine 8 answers otherwise, the list of
// known wine differences names the input, and the run under wine lets it be.
#ifndef MU_PATH_TEST_SUPPORT_H
#define MU_PATH_TEST_SUPPORT_H

#include <string>

#include "MuTestSupport.h"

// True where the library stands in for the shell itself (not Windows).
bool UsesPosixStandIns();

// In a table's loop, once the row's answer is known (bSame: it is the
// row's, Windows' answer): under wine, a row that wine answers otherwise is
// left out where the list of known wine differences names its input for the
// operation (MuTestWineDiffers); any other difference fails as usual.
#define MU_SKIP_IF_WINE_DIFFERS(bSame, ...) \
    if (!(bSame) && MuTestWineDiffers(__VA_ARGS__)) continue

// A path table's text: null for a null pointer.
inline const unsigned short *Arg(const char16_t *psz) { return psz ? W(psz) : nullptr; }
std::string Show(const char16_t *psz);

// Zero-terminated text in a buffer of cUnits units filled with zeros after
// it, so a function that reads past the terminator (as some shell functions
// do on odd input) reads the same on every platform.
std::u16string Padded(const std::u16string &text, size_t cUnits = 1024);
inline unsigned short *Buffer(std::u16string &text) { return reinterpret_cast<unsigned short *>(&text[0]); }
std::u16string UpToZero(const unsigned short *psz);

// A fresh directory for file system tests, removed with everything in it
// when the object goes. Paths are given to the library in Windows form:
// Z:\tmp\... on Unix (the Unix root is drive Z:), the real path on Windows.
class TempDirectory {
public:
    TempDirectory();
    ~TempDirectory();
    TempDirectory(const TempDirectory &) = delete;
    TempDirectory &operator=(const TempDirectory &) = delete;

    // The Windows form of the directory, or of a name inside it (relative
    // names use backslashes).
    std::u16string Path(const std::u16string &relative = u"") const;
    // The directory in the system's own form, with PATH's separator.
    std::string NativePath() const;
    static char PathListSeparator();

    void MakeDirectory(const std::u16string &relative) const;
    void MakeFile(const std::u16string &relative) const;
    // A folder that PathIsSystemFolderW recognises (MarkSystemFolderOnDisk).
    void MakeSystemFolder(const std::u16string &relative) const;

private:
    std::string m_native;
};

// Marks a directory as the platform's system folders are marked: no write
// permission for anybody on POSIX (read-only), the system attribute on
// Windows (wine keeps no read-only attribute on directories).
void MarkSystemFolderOnDisk(const std::u16string &nativePath);

// Sets an environment variable for the rest of the process (and the
// system's own copy of it on Windows).
void SetEnvironment(const std::string &name, const std::string &value);

#endif  // MU_PATH_TEST_SUPPORT_H
