// SHGetFolderPathW behind the boundary, against the real system: the same
// rows on Linux and under wine.
#include "MuPlatform.h"
#include "MuTestSupport.h"

namespace {

// Asks SHGetFolderPathW for folders by identifier and checks the result code, the path and, for
// refused arguments, the last error. FolderPath offers a buffer with one guard unit behind it and
// hands back a path only on S_OK, so a failed call leaves the caller an empty string. Directory
// reads the same kind of path from the directory functions, which gives the last test an
// independent value to compare with. No expected path is written out, because the rows run on real
// systems whose folders differ.
HRESULT FolderPath(int nFolder, DWORD dwFlags, std::u16string &strPath) {
    unsigned short sz[MAX_PATH + 1];
    sz[MAX_PATH] = 0xFFFF;
    const HRESULT hr = MuPlatform::SHGetFolderPathW(nullptr, nFolder, nullptr, dwFlags, sz);
    EXPECT_EQ(sz[MAX_PATH], 0xFFFF);  // the shell writes MAX_PATH units at most
    strPath = hr == S_OK ? std::u16string(reinterpret_cast<const char16_t *>(sz)) : std::u16string();
    return hr;
}

std::u16string Directory(unsigned (*pfn)(unsigned short *, unsigned)) {
    unsigned short sz[MAX_PATH];
    const unsigned cch = pfn(sz, MAX_PATH);
    // A result of MAX_PATH or more is the room needed and not a length, so the buffer is not read
    // then.
    return cch < MAX_PATH ? std::u16string(reinterpret_cast<const char16_t *>(sz), cch) : std::u16string();
}

TEST(SHGetFolderPathW, RejectsUnknownIdentifiersAndFlags) {
    // The row that adds CSIDL_FLAG_CREATE to 0x7f shows that a valid flag does not make an unknown
    // identifier acceptable.
    const struct {
        int nFolder;
        DWORD dwFlags;
    } cases[] = {
        {0x7f, SHGFP_TYPE_CURRENT},  {0xff, SHGFP_TYPE_CURRENT},
        {-1, SHGFP_TYPE_CURRENT},    {0x7f | CSIDL_FLAG_CREATE, SHGFP_TYPE_CURRENT},
        {CSIDL_PROFILE, 2},  // flags other than the two types
        {CSIDL_PROFILE, 0xFFFFFFFF},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.nFolder << " flags " << c.dwFlags);
        const DWORD dwBefore = 0xC0FFEE;
        SetLastError(dwBefore);
        std::u16string strPath;
        EXPECT_EQ(FolderPath(c.nFolder, c.dwFlags, strPath), E_INVALIDARG);
        EXPECT_EQ(GetLastError(), dwBefore);
    }
}

TEST(SHGetFolderPathW, VirtualFoldersHaveNoPath) {
    for (int nFolder : {CSIDL_INTERNET, CSIDL_BITBUCKET, CSIDL_DRIVES, CSIDL_NETWORK}) {
        SCOPED_TRACE(nFolder);
        std::u16string strPath;
        // Failure codes are negative as an HRESULT, so this accepts any of them.
        EXPECT_LT(FolderPath(nFolder, SHGFP_TYPE_CURRENT, strPath), 0);  // a failure code
    }
}

TEST(SHGetFolderPathW, ProfileInEveryForm) {
    std::u16string strProfile;
    ASSERT_EQ(FolderPath(CSIDL_PROFILE, SHGFP_TYPE_CURRENT, strProfile), S_OK);
    // More than 3 units rules out a bare root such as "C:\" and keeps substr and back within the
    // string below.
    ASSERT_GT(strProfile.size(), 3u);
    EXPECT_EQ(strProfile.substr(1, 2), u":\\");
    EXPECT_NE(strProfile.back(), u'\\');
    // Neither the flags nor the type may change the profile path, so all six combinations must
    // give the first answer again.
    for (int nFlag : {0, CSIDL_FLAG_DONT_VERIFY, CSIDL_FLAG_CREATE}) {
        for (DWORD dwType : {DWORD(SHGFP_TYPE_CURRENT), DWORD(SHGFP_TYPE_DEFAULT)}) {
            SCOPED_TRACE(testing::Message() << std::hex << nFlag << " type " << dwType);
            std::u16string strPath;
            EXPECT_EQ(FolderPath(CSIDL_PROFILE | nFlag, dwType, strPath), S_OK);
            EXPECT_EQ(strPath, strProfile);
        }
    }
}

TEST(SHGetFolderPathW, SystemFoldersAreTheSystemDirectories) {
    const struct {
        int nFolder;
        unsigned (*pfn)(unsigned short *, unsigned);
    } cases[] = {
        {CSIDL_WINDOWS, MuPlatform::GetWindowsDirectoryW},
        {CSIDL_SYSTEM, MuPlatform::GetSystemDirectoryW},
        {CSIDL_SYSTEMX86, MuPlatform::GetSystemWow64DirectoryW},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.nFolder);
        std::u16string strPath;
        EXPECT_EQ(FolderPath(c.nFolder, SHGFP_TYPE_CURRENT, strPath), S_OK);
        EXPECT_TRUE(EqualNoCase(strPath, Directory(c.pfn))) << Escape(strPath);
    }
}

}  // namespace
