// X11 for the POSIX window tests, through libX11 loaded at run time (as the
// library loads it): one connection for the test program, on $DISPLAY.
#ifndef MU_TEST_X11_H
#define MU_TEST_X11_H

#include <MuPlatformTypes.h>

#include <string>

// The test program's connection, opened on first use; false when there is
// no display.
bool MuTestX11Available();
// A window without any title property, or null.
HWND MuTestX11CreateWindow();
// Sets a format-8 property of the given type ("WM_NAME", "STRING", bytes),
// and makes sure the server has it before returning.
void MuTestX11SetProperty(HWND hWnd, const char *pszProperty, const char *pszType,
                          const std::string &strBytes);
void MuTestX11DestroyWindow(HWND hWnd);

#endif  // MU_TEST_X11_H
