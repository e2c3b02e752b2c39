// The resource services behind the boundary, on the executable's string
// tables (string/StringResourceTest.rc): the POSIX stand-ins on Linux, the
// real services on Windows, with one expectation.
#include "StringResourceTest.h"

#include <vector>

#include "MuPlatform.h"
#include "MuTestSupport.h"

namespace {

using MuPlatform::MakeIntResource;

// Takes a string-table block through the whole chain of find, load, lock and size, then decodes
// its raw units, and checks the error codes of look-ups that fail. Each call needs the handle that
// the one before it returned, so the first test stops at the first null. Both FindResource tests
// share kString as the resource type.
const unsigned short *const kString = MakeIntResource(MuPlatform::kResourceTypeString);

TEST(FindResource, GivesABlockInWindowsLayout) {
    MuPlatform::ModuleHandle hModule = MuPlatform::GetModuleHandleW(nullptr);
    ASSERT_NE(hModule, nullptr);
    // Block 2 holds ids 16-31: "sixteen" and "one two", the rest absent.
    MuPlatform::ResourceHandle hResource = MuPlatform::FindResourceW(hModule, MakeIntResource(2), kString);
    ASSERT_NE(hResource, nullptr);
    MuPlatform::ResourceData hData = MuPlatform::LoadResource(hModule, hResource);
    ASSERT_NE(hData, nullptr);
    const unsigned short *p = static_cast<const unsigned short *>(MuPlatform::LockResource(hData));
    ASSERT_NE(p, nullptr);
    const DWORD cbData = MuPlatform::SizeofResource(hModule, hResource);
    // Each of the 16 entries has a length unit, absent ones too, and the two texts add 7 units
    // each: 30 units, or 60 bytes.
    EXPECT_EQ(cbData, (16u + 7u + 7u) * 2u);
    std::vector<std::u16string> entries;
    const unsigned short *pEnd = p + cbData / 2;
    // An entry is its length followed by that many units, with no terminator. Here that reads 7,
    // sixteen, 7, one two, and then fourteen zeros for the absent ids.
    while (p < pEnd) {
        const unsigned cUnits = *p++;
        // Must come before the text is read, so that a wrong length cannot carry p past pEnd.
        ASSERT_LE(cUnits, static_cast<unsigned>(pEnd - p));
        entries.emplace_back(reinterpret_cast<const char16_t *>(p), cUnits);
        p += cUnits;
    }
    ASSERT_EQ(entries.size(), 16u);
    EXPECT_EQ(entries[0], u"sixteen");
    EXPECT_EQ(entries[1], u"one two");
    for (size_t k = 2; k < 16; ++k) EXPECT_EQ(entries[k], u"") << k;
}

TEST(FindResource, FailsWithWindowsCodes) {
    MuPlatform::ModuleHandle hModule = MuPlatform::GetModuleHandleW(nullptr);
    // Block n holds the ids from (n - 1) * 16 to n * 16 - 1, hence id / 16 + 1: id 16 is in block
    // 2, and no id leads to block 0.
    const struct {
        const char *pszName;
        const unsigned short *pszResource;
        const unsigned short *pszType;
        DWORD dwError;
    } cases[] = {
        {"no such block", MakeIntResource(IDS_NO_BLOCK / 16 + 1), kString, ERROR_RESOURCE_NAME_NOT_FOUND},
        {"block 0", MakeIntResource(0), kString, ERROR_RESOURCE_NAME_NOT_FOUND},
        {"a named block", W(u"STRINGS"), kString, ERROR_RESOURCE_NAME_NOT_FOUND},
        {"no such type", MakeIntResource(1), MakeIntResource(5), ERROR_RESOURCE_TYPE_NOT_FOUND},
        {"a named type", MakeIntResource(1), W(u"TEXT"), ERROR_RESOURCE_TYPE_NOT_FOUND},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pszName);
        // Cleared for each row, so the code left by the row before cannot pass for this one's.
        SetLastError(0);
        EXPECT_EQ(MuPlatform::FindResourceW(hModule, c.pszResource, c.pszType), nullptr);
        EXPECT_EQ(GetLastError(), c.dwError);
    }
}

TEST(GetModuleHandle, UnknownModule) {
    SetLastError(0);
    EXPECT_EQ(MuPlatform::GetModuleHandleW(W(u"NoSuchModule.dll")), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
}

}  // namespace
