// POSIX: the test modules are shared objects in the build's library folder,
// and windows are X11 windows on $DISPLAY.
#include <dlfcn.h>
#include <stdint.h>
#include <string.h>

#include "../MuTestPlatform.h"
#include "MuTestX11.h"

namespace {

// The name is joined to the build's full folder, so "PMuCore" becomes <folder>/libPMuCore.so. With
// a slash in the path, dlopen does not search the library path.
std::string ModulePath(const char *pszName) {
    return std::string(MU_TEST_MODULE_DIR "/lib") + pszName + ".so";
}

// Xlib's own headers are not included: the display stays an opaque type, and both ids are unsigned
// long as in Xlib, so the pointers below match the library's calling signatures.
struct XDisplay;
typedef unsigned long XID;
typedef unsigned long Atom;

struct TestXlib {
    XDisplay *(*XOpenDisplay)(const char *);
    XID (*XDefaultRootWindow)(XDisplay *);
    XID(*XCreateSimpleWindow)
    (XDisplay *, XID, int, int, unsigned, unsigned, unsigned, unsigned long, unsigned long);
    int (*XDestroyWindow)(XDisplay *, XID);
    Atom (*XInternAtom)(XDisplay *, const char *, int);
    int (*XChangeProperty)(XDisplay *, XID, Atom, Atom, int, int, const unsigned char *, int);
    int (*XSync)(XDisplay *, int);
    XDisplay *pDisplay;
};

// Looks up one symbol and folds the outcome into bOk. Once a look-up has failed bOk stays false,
// so the caller can resolve the whole table and test a single flag at the end.
template <typename Fn>
void Resolve(void *hLibrary, const char *pszName, Fn &pfn, bool &bOk) {
    pfn = reinterpret_cast<Fn>(dlsym(hLibrary, pszName));
    bOk = bOk && pfn;
}

// The static is initialised by running the lambda once, so later calls return the same table and
// connection. A failure is remembered too: without the library, a symbol or a display, the null
// result stands for the rest of the run. The library is not closed, because the resolved pointers
// remain in use.
const TestXlib *Xlib() {
    static const TestXlib *s_pXlib = []() -> const TestXlib * {
        void *hLibrary = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
        if (!hLibrary) return nullptr;
        static TestXlib xlib;
        bool bOk = true;
        Resolve(hLibrary, "XOpenDisplay", xlib.XOpenDisplay, bOk);
        Resolve(hLibrary, "XDefaultRootWindow", xlib.XDefaultRootWindow, bOk);
        Resolve(hLibrary, "XCreateSimpleWindow", xlib.XCreateSimpleWindow, bOk);
        Resolve(hLibrary, "XDestroyWindow", xlib.XDestroyWindow, bOk);
        Resolve(hLibrary, "XInternAtom", xlib.XInternAtom, bOk);
        Resolve(hLibrary, "XChangeProperty", xlib.XChangeProperty, bOk);
        Resolve(hLibrary, "XSync", xlib.XSync, bOk);
        if (!bOk) return nullptr;
        xlib.pDisplay = xlib.XOpenDisplay(nullptr);
        return xlib.pDisplay ? &xlib : nullptr;
    }();
    return s_pXlib;
}

// Undoes the cast in MuTestX11CreateWindow: an HWND here is the X window id held in a pointer, not
// an address to read from.
XID WindowOf(HWND hWnd) { return XID(reinterpret_cast<uintptr_t>(hWnd)); }

// Encodes up to the first zero unit. A surrogate pair is joined first: D83D DE00 gives 0x10000 +
// (0x3D << 10) + 0x200 = 0x1F600, written as F0 9F 98 80. A surrogate without its partner falls
// through to the three-byte form.
std::string Utf8(const char16_t *psz) {
    std::string strOut;
    for (const char16_t *p = psz; *p; ++p) {
        char32_t c = *p;
        // Reading p[1] stays inside the string, since *p is not zero and the next unit is at worst
        // the terminator.
        if (c >= 0xD800 && c < 0xDC00 && p[1] >= 0xDC00 && p[1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (*++p - 0xDC00);
        if (c < 0x80) {
            strOut += char(c);
        } else if (c < 0x800) {
            strOut += char(0xC0 | (c >> 6)), strOut += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            strOut += char(0xE0 | (c >> 12)), strOut += char(0x80 | ((c >> 6) & 0x3F)),
                strOut += char(0x80 | (c & 0x3F));
        } else {
            strOut += char(0xF0 | (c >> 18)), strOut += char(0x80 | ((c >> 12) & 0x3F));
            strOut += char(0x80 | ((c >> 6) & 0x3F)), strOut += char(0x80 | (c & 0x3F));
        }
    }
    return strOut;
}

// Works unit by unit: those from 256 up become '?', so a surrogate pair yields two of them.
std::string Latin1(const char16_t *psz) {
    std::string strOut;
    for (const char16_t *p = psz; *p; ++p) strOut += *p < 256 ? char(*p) : '?';
    return strOut;
}

}  // namespace

// The handle is not kept. The reference it stands for holds the module in the process until
// MuTestUnloadModule drops it.
bool MuTestLoadModule(const char *pszName) {
    return dlopen(ModulePath(pszName).c_str(), RTLD_NOW) != nullptr;
}

// RTLD_NOLOAD returns a handle only for a module already loaded, but still adds a reference, hence
// the two dlclose calls. A module that is not loaded is left alone.
void MuTestUnloadModule(const char *pszName) {
    if (void *hModule = dlopen(ModulePath(pszName).c_str(), RTLD_NOW | RTLD_NOLOAD)) {
        dlclose(hModule);  // the reference just taken
        dlclose(hModule);  // the test's own
    }
}

std::u16string MuTestModuleFileName(const char *pszName) {
    std::u16string strName(pszName, pszName + strlen(pszName));
    return u"lib" + strName + u".so";
}

bool MuTestX11Available() { return Xlib() != nullptr; }

HWND MuTestX11CreateWindow() {
    const TestXlib *pXlib = Xlib();
    if (!pXlib) return nullptr;
    const XID window = pXlib->XCreateSimpleWindow(pXlib->pDisplay, pXlib->XDefaultRootWindow(pXlib->pDisplay),
                                                  0, 0, 100, 20, 0, 0, 0);
    // XSync waits until the server has handled the request, so a reader on another connection
    // finds the window.
    pXlib->XSync(pXlib->pDisplay, 0);
    return reinterpret_cast<HWND>(uintptr_t(window));
}

void MuTestX11SetProperty(HWND hWnd, const char *pszProperty, const char *pszType,
                          const std::string &strBytes) {
    const TestXlib *pXlib = Xlib();
    if (!pXlib) return;
    const Atom property = pXlib->XInternAtom(pXlib->pDisplay, pszProperty, 0);
    const Atom type = pXlib->XInternAtom(pXlib->pDisplay, pszType, 0);
    // With format 8 the element count equals the byte count, and no terminator is stored.
    pXlib->XChangeProperty(pXlib->pDisplay, WindowOf(hWnd), property, type, 8, 0 /* PropModeReplace */,
                           reinterpret_cast<const unsigned char *>(strBytes.data()), int(strBytes.size()));
    pXlib->XSync(pXlib->pDisplay, 0);
}

void MuTestX11DestroyWindow(HWND hWnd) {
    const TestXlib *pXlib = Xlib();
    if (!pXlib || !hWnd) return;
    pXlib->XDestroyWindow(pXlib->pDisplay, WindowOf(hWnd));
    pXlib->XSync(pXlib->pDisplay, 0);
}

HWND MuTestCreateWindow(const char16_t *pszTitle) {
    HWND hWnd = MuTestX11CreateWindow();
    if (hWnd && pszTitle) {
        // As toolkits set a title: UTF-8 for current readers, Latin-1 for old.
        MuTestX11SetProperty(hWnd, "_NET_WM_NAME", "UTF8_STRING", Utf8(pszTitle));
        MuTestX11SetProperty(hWnd, "WM_NAME", "STRING", Latin1(pszTitle));
    }
    return hWnd;
}

void MuTestDestroyWindow(HWND hWnd) { MuTestX11DestroyWindow(hWnd); }
