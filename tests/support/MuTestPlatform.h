// What the tests of the system services need from each platform: modules to
// load and windows to create. One implementation
// per platform (posix/, win32/), picked by CMake as for the library.
#ifndef MU_TEST_PLATFORM_H
#define MU_TEST_PLATFORM_H

#include <MuPlatformTypes.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

// The test modules built beside the tests, by base name ("PMuCore",
// "MuString"): load one into the process (true when it is loaded), and the
// file name it has on this platform ("PMuCore.dll", "libPMuCore.so").
bool MuTestLoadModule(const char *pszName);
void MuTestUnloadModule(const char *pszName);
std::u16string MuTestModuleFileName(const char *pszName);

// A hidden top-level window with the title (null: no title at all), or null
// when no display is available. On POSIX the HWND carries the X window id.
HWND MuTestCreateWindow(const char16_t *pszTitle);
void MuTestDestroyWindow(HWND hWnd);

// In a test body: skips when no window can be created, except in CI
// (CI set), where the window tests must run.
#define MU_REQUIRE_WINDOW(hWnd)                                                                       \
    do {                                                                                              \
        if (!(hWnd)) {                                                                                \
            if (std::getenv("CI")) FAIL() << "no display for the window tests (run under with-xvfb)"; \
            GTEST_SKIP() << "no display: install Xvfb (tools/install-deps) to run the window tests";  \
        }                                                                                             \
    } while (0)

#endif  // MU_TEST_PLATFORM_H
