// The Windows, system and 32-bit system directories behind the boundary,
// against the real system: the same rows on Linux and under wine.
#include "MuPlatform.h"
#include "MuTestSupport.h"

namespace {

// Calls the directory functions with buffer sizes around the length they report, and checks the
// count, the buffer and the last error. Directory first fetches the path with MAX_PATH units of
// room, and the size cases are computed from its length, so the rows fit wherever the system is
// installed. The second test ties the two system directories to the Windows directory.
const DWORD kUntouched = 0xC0FFEE;

typedef unsigned (*DirectoryService)(unsigned short *, unsigned);

struct Service {
    const char *pszName;
    DirectoryService pfn;
};

const Service kServices[] = {
    {"GetWindowsDirectoryW", MuPlatform::GetWindowsDirectoryW},
    {"GetSystemDirectoryW", MuPlatform::GetSystemDirectoryW},
    {"GetSystemWow64DirectoryW", MuPlatform::GetSystemWow64DirectoryW},
};

std::u16string Directory(DirectoryService pfn) {
    unsigned short sz[MAX_PATH];
    const unsigned cch = pfn(sz, MAX_PATH);
    return cch < MAX_PATH ? std::u16string(reinterpret_cast<const char16_t *>(sz), cch) : std::u16string();
}

TEST(SystemDirectories, SizeProtocol) {
    for (const Service &service : kServices) {
        SCOPED_TRACE(service.pszName);
        const std::u16string strDirectory = Directory(service.pfn);
        const unsigned cch = unsigned(strDirectory.size());
        // Directory returns an empty string when the call fails to fit, so this also stops the
        // test before substr and back are used on nothing.
        ASSERT_GT(cch, 3u);
        EXPECT_EQ(strDirectory.substr(1, 2), u":\\");
        EXPECT_NE(strDirectory.back(), u'\\');
        // The terminator counts in the room needed but not in the length written. For
        // "C:\Windows", 10 units, the sizes 0, 1 and 10 give 11, while 11 and MAX_PATH give 10.
        const struct {
            unsigned uSize;
            unsigned uResult;
        } cases[] = {
            {0, cch + 1},   {1, cch + 1},    {cch, cch + 1},  // too small: the room needed, nothing written
            {cch + 1, cch}, {MAX_PATH, cch},
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(c.uSize);
            // Longer than the largest size offered and filled with a marker, so a write after a
            // refusal shows up.
            std::u16string strBuffer(MAX_PATH + 1, u'#');
            SetLastError(kUntouched);
            EXPECT_EQ(service.pfn(reinterpret_cast<unsigned short *>(&strBuffer[0]), c.uSize), c.uResult);
            EXPECT_EQ(GetLastError(), kUntouched);
            // A result above the size offered is how a caller recognises a refusal; a copied path
            // has a result below it.
            if (c.uResult > c.uSize) {
                EXPECT_EQ(strBuffer, std::u16string(MAX_PATH + 1, u'#'));
            } else {
                EXPECT_EQ(strBuffer.substr(0, cch + 1), strDirectory + u'\0');
            }
        }
    }
}

TEST(SystemDirectories, SystemFoldersLieInTheWindowsDirectory) {
    const std::u16string strWindows = Directory(MuPlatform::GetWindowsDirectoryW);
    EXPECT_TRUE(EqualNoCase(Directory(MuPlatform::GetSystemDirectoryW), strWindows + u"\\system32"));
    EXPECT_TRUE(EqualNoCase(Directory(MuPlatform::GetSystemWow64DirectoryW), strWindows + u"\\SysWOW64"));
}

}  // namespace
