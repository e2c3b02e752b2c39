// The POSIX window text: which X11 property gives the title, and how each
// encoding is read. Runs under the test's own Xvfb (tools/with-xvfb).
#include <stdint.h>
#include <stdlib.h>

#include "MuPlatform.h"
#include "MuTestPlatform.h"
#include "MuTestSupport.h"
#include "posix/MuTestX11.h"

namespace {

// Gives real X11 windows chosen properties and reads them back through GetWindowTextW and
// GetWindowTextLengthW, which must agree on the title. A Property is one such setting: name, type
// and raw bytes, whose encoding follows from the type. The remaining tests cover handles that
// cannot be read, where the answer is 0 with an invalid-handle code.
struct Property {
    const char *pszName;
    const char *pszType;
    std::string strBytes;
};

// The text is built from the returned count and not by looking for a terminator, so a wrong count
// shows up in the comparison.
std::u16string WindowText(HWND hWnd) {
    unsigned short sz[256];
    const int cch = MuPlatform::GetWindowTextW(hWnd, sz, 256);
    return std::u16string(reinterpret_cast<const char16_t *>(sz), size_t(cch));
}

TEST(GetWindowTextW, TitleFromTheWindowProperties) {
    // _NET_WM_NAME wins over WM_NAME, but just when its type is UTF8_STRING; with type STRING it
    // is passed over and "old" is read.
    const struct {
        std::vector<Property> properties;
        const char16_t *pszText;
    } cases[] = {
        {{{"WM_NAME", "STRING", "plain"}}, u"plain"},
        {{{"WM_NAME", "STRING",
           "Gr\xFC\xDF"
           "e"}},
         u"Gr\u00fc\u00dfe"},  // Latin-1
        {{{"WM_NAME", "UTF8_STRING", "\xE2\x9C\x93 done"}}, u"\u2713 done"},
        {{{"WM_NAME", "COMPOUND_TEXT", "compound"}}, u"compound"},
        {{{"WM_NAME", "STRING", "old"}, {"_NET_WM_NAME", "UTF8_STRING", "new \xE2\x9C\x93"}}, u"new \u2713"},
        {{{"WM_NAME", "STRING", "old"}, {"_NET_WM_NAME", "STRING", "wrong type"}}, u"old"},
        {{{"_NET_WM_NAME", "UTF8_STRING", "bad \xFF"}}, u"bad \uFFFD"},
        {{{"WM_NAME", "INTEGER", "1234"}}, u""},  // not text
        {{}, u""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(Escape(c.pszText));
        // A new window for each case keeps the properties of one row from reaching the next.
        const HWND hWnd = MuTestX11CreateWindow();
        MU_REQUIRE_WINDOW(hWnd);
        for (const Property &property : c.properties)
            MuTestX11SetProperty(hWnd, property.pszName, property.pszType, property.strBytes);
        // The length counts UTF-16 units, not property bytes: the check mark and " done" are 8
        // bytes but 6 units.
        EXPECT_EQ(MuPlatform::GetWindowTextLengthW(hWnd), int(std::u16string(c.pszText).size()));
        EXPECT_EQ(WindowText(hWnd), c.pszText);
        MuTestX11DestroyWindow(hWnd);
    }
}

TEST(GetWindowTextLengthW, HandlesThatAreNoXWindow) {
    // X resource ids have their top three bits clear, so 0x20000000 is the first value out of
    // range; the other has all bits set.
    for (uintptr_t uHandle : {uintptr_t(0x20000000), ~uintptr_t(0)}) {
        SCOPED_TRACE(uHandle);
        SetLastError(0);
        EXPECT_EQ(MuPlatform::GetWindowTextLengthW(reinterpret_cast<HWND>(uHandle)), 0);
        EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_WINDOW_HANDLE));
    }
}

TEST(GetWindowTextLengthW, NoDisplayIsAnInvalidHandle) {
    const HWND hWnd = MuTestCreateWindow(u"titled");
    MU_REQUIRE_WINDOW(hWnd);
    // Copied into a string because unsetenv may invalidate the pointer that getenv returned.
    const std::string strDisplay = getenv("DISPLAY");
    unsetenv("DISPLAY");
    SetLastError(0);
    EXPECT_EQ(MuPlatform::GetWindowTextLengthW(hWnd), 0);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_WINDOW_HANDLE));
    // The nonzero first unit shows that the failing call still writes a terminator.
    unsigned short sz[8] = {'#'};
    EXPECT_EQ(MuPlatform::GetWindowTextW(hWnd, sz, 8), 0);
    EXPECT_EQ(sz[0], 0);
    // DISPLAY is process-wide and later tests need it. The checks above are non-fatal, so this
    // line is reached even when they fail. The length of 6 for "titled" then proves that the
    // handle was valid all along.
    setenv("DISPLAY", strDisplay.c_str(), 1);
    EXPECT_EQ(MuPlatform::GetWindowTextLengthW(hWnd), 6);
    MuTestDestroyWindow(hWnd);
}

}  // namespace
