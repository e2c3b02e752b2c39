// GetUserNameW behind the boundary, against the real system: the same rows
// on Linux and under wine. The size counts the terminator on success too.
#include "MuPlatform.h"
#include "MuTestSupport.h"

namespace {

const DWORD kUntouched = 0xC0FFEE;

TEST(GetUserNameW, SizeProtocol) {
    unsigned short sz[512];
    DWORD dwSize = 512;
    ASSERT_TRUE(MuPlatform::GetUserNameW(sz, &dwSize));
    ASSERT_GE(dwSize, 2u);
    const std::u16string strName(reinterpret_cast<const char16_t *>(sz), dwSize - 1);
    EXPECT_EQ(sz[dwSize - 1], 0);
    EXPECT_EQ(strName.find(u'\0'), std::u16string::npos);
    const DWORD dwNeeded = dwSize;

    const struct {
        DWORD dwOffered;
        bool bResult;
    } cases[] = {
        {0, false},
        {1, false},
        {dwNeeded - 1, false},  // one short: no room for the terminator
        {dwNeeded, true},
        {dwNeeded + 10, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.dwOffered);
        std::u16string strBuffer(dwNeeded + 16, u'#');
        dwSize = c.dwOffered;
        SetLastError(kUntouched);
        EXPECT_EQ(MuPlatform::GetUserNameW(reinterpret_cast<unsigned short *>(&strBuffer[0]), &dwSize) != 0,
                  c.bResult);
        EXPECT_EQ(dwSize, dwNeeded);
        if (c.bResult) {
            EXPECT_EQ(strBuffer.substr(0, dwNeeded), strName + u'\0');
        } else {
            EXPECT_EQ(GetLastError(), DWORD(ERROR_INSUFFICIENT_BUFFER));
            EXPECT_EQ(strBuffer, std::u16string(dwNeeded + 16, u'#'));
        }
    }
}

}  // namespace
