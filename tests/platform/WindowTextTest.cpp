// GetWindowTextLengthW and GetWindowTextW behind the boundary, on windows
// the test creates: the same rows on Linux (X11 windows, under the test's
// own Xvfb) and under wine.
#include <string.h>

#include "MuPlatform.h"
#include "MuTestPlatform.h"
#include "MuTestSupport.h"

namespace {

const DWORD kUntouched = 0xC0FFEE;

class Window {
public:
    explicit Window(const char16_t *pszTitle) : m_hWnd(MuTestCreateWindow(pszTitle)) {}
    ~Window() {
        if (m_hWnd) MuTestDestroyWindow(m_hWnd);
    }
    HWND Handle() const { return m_hWnd; }

private:
    HWND m_hWnd;
};

TEST(GetWindowTextW, CopiesAtMostTheRoomLessOne) {
    const std::u16string strTitle = u"Gr\u00fc\u00dfe \u2713 \U0001D11E";  // the last one is two units
    Window window(strTitle.c_str());
    MU_REQUIRE_WINDOW(window.Handle());
    const int cch = int(strTitle.size());
    SetLastError(kUntouched);
    EXPECT_EQ(MuPlatform::GetWindowTextLengthW(window.Handle()), cch);
    EXPECT_EQ(GetLastError(), kUntouched);

    const struct {
        int nMaxCount;
        int nResult;
    } cases[] = {
        {0, 0},                          // nothing written at all
        {1, 0},                          // the terminator only
        {3, 2},         {cch, cch - 1},  // cuts between the two units of the last character
        {cch + 1, cch}, {100, cch},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.nMaxCount);
        std::u16string strBuffer(128, u'#');
        SetLastError(kUntouched);
        EXPECT_EQ(MuPlatform::GetWindowTextW(window.Handle(),
                                             reinterpret_cast<unsigned short *>(&strBuffer[0]), c.nMaxCount),
                  c.nResult);
        EXPECT_EQ(GetLastError(), kUntouched);
        if (c.nMaxCount == 0) {
            EXPECT_EQ(strBuffer, std::u16string(128, u'#'));
            continue;
        }
        EXPECT_EQ(strBuffer.substr(0, size_t(c.nResult) + 1), strTitle.substr(0, size_t(c.nResult)) + u'\0');
        EXPECT_EQ(strBuffer[size_t(c.nMaxCount)], u'#');
    }
}

TEST(GetWindowTextLengthW, WindowWithoutTextMeasuresZero) {
    for (const char16_t *pszTitle : {static_cast<const char16_t *>(nullptr), u""}) {
        SCOPED_TRACE(pszTitle ? "empty title" : "no title");
        Window window(pszTitle);
        MU_REQUIRE_WINDOW(window.Handle());
        EXPECT_EQ(MuPlatform::GetWindowTextLengthW(window.Handle()), 0);
    }
}

TEST(GetWindowTextLengthW, InvalidWindowMeasuresZero) {
    HWND hGone = MuTestCreateWindow(u"gone");
    MU_REQUIRE_WINDOW(hGone);
    MuTestDestroyWindow(hGone);
    for (HWND hWnd : {hGone, HWND(nullptr)}) {
        SCOPED_TRACE(hWnd ? "destroyed window" : "null handle");
        unsigned short sz[8] = {'#'};
        // Windows reports an invalid handle (1400); where wine does not, the
        // list of known wine differences says so.
        SetLastError(kUntouched);
        EXPECT_EQ(MuPlatform::GetWindowTextLengthW(hWnd), 0);
        if (GetLastError() != ERROR_INVALID_WINDOW_HANDLE &&
            !MuTestWineDiffers("GetWindowTextLengthW", "", "invalid handle")) {
            ADD_FAILURE() << "last-error " << GetLastError();
        }
        SetLastError(kUntouched);
        EXPECT_EQ(MuPlatform::GetWindowTextW(hWnd, sz, 8), 0);
        if (GetLastError() != ERROR_INVALID_WINDOW_HANDLE &&
            !MuTestWineDiffers("GetWindowTextW", "", "invalid handle")) {
            ADD_FAILURE() << "last-error " << GetLastError();
        }
    }
}

}  // namespace
