// POSIX window text: the title of an X11 window, whose id the HWND carries.
// libX11 is loaded at run time (libX11.so.6), so the library needs no X at
// link time; without it, without a display ($DISPLAY), or for a window the
// server does not know, the answer is that of an invalid handle: 0 with
// last-error 1400. The title is _NET_WM_NAME (UTF-8), else WM_NAME.
#include <dlfcn.h>
#include <limits.h>
#include <stdint.h>
#include <string.h>

#include <mutex>
#include <new>
#include <string>

#include "SystemServices.h"
#include "UnixText.h"

namespace MuPlatform {

namespace {

// The few Xlib declarations used here, as <X11/Xlib.h> has them.
struct XDisplay;
typedef unsigned long XID;
typedef unsigned long Atom;
struct XErrorEvent {
    int type;
    XDisplay *display;
    XID resourceid;
    unsigned long serial;
    unsigned char error_code;
    unsigned char request_code;
    unsigned char minor_code;
};
struct XTextProperty {
    unsigned char *value;
    Atom encoding;
    int format;
    unsigned long nitems;
};
typedef int (*XErrorHandler)(XDisplay *, XErrorEvent *);
const Atom kAtomNone = 0, kAtomString = 31, kAtomWmName = 39;
const int kSuccess = 0;

struct Xlib {
    XDisplay *(*XOpenDisplay)(const char *);
    int (*XCloseDisplay)(XDisplay *);
    Atom (*XInternAtom)(XDisplay *, const char *, int);
    int (*XGetWindowProperty)(XDisplay *, XID, Atom, long, long, int, Atom, Atom *, int *, unsigned long *,
                              unsigned long *, unsigned char **);
    int (*XFree)(void *);
    XErrorHandler (*XSetErrorHandler)(XErrorHandler);
    int (*XSync)(XDisplay *, int);
    int (*Xutf8TextPropertyToTextList)(XDisplay *, const XTextProperty *, char ***, int *);
    void (*XFreeStringList)(char **);
};

template <typename Fn>
bool Resolve(void *hLibrary, const char *pszName, Fn &pfn) {
    pfn = reinterpret_cast<Fn>(dlsym(hLibrary, pszName));
    return pfn != nullptr;
}

// Loaded once and kept: unloading Xlib is not safe while it may have
// registered handlers.
const Xlib *LoadXlib() {
    static const Xlib *s_pXlib = []() -> const Xlib * {
        void *hLibrary = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
        if (!hLibrary) return nullptr;
        static Xlib xlib;
        if (Resolve(hLibrary, "XOpenDisplay", xlib.XOpenDisplay) &&
            Resolve(hLibrary, "XCloseDisplay", xlib.XCloseDisplay) &&
            Resolve(hLibrary, "XInternAtom", xlib.XInternAtom) &&
            Resolve(hLibrary, "XGetWindowProperty", xlib.XGetWindowProperty) &&
            Resolve(hLibrary, "XFree", xlib.XFree) &&
            Resolve(hLibrary, "XSetErrorHandler", xlib.XSetErrorHandler) &&
            Resolve(hLibrary, "XSync", xlib.XSync) &&
            Resolve(hLibrary, "Xutf8TextPropertyToTextList", xlib.Xutf8TextPropertyToTextList) &&
            Resolve(hLibrary, "XFreeStringList", xlib.XFreeStringList))
            return &xlib;
        dlclose(hLibrary);
        return nullptr;
    }();
    return s_pXlib;
}

// Xlib reports a request on a missing window to one process-wide error
// handler. While a query runs (one at a time), errors on the query's own
// connection are noted here; any other goes on to the handler it replaced.
std::mutex g_queryMutex;
XDisplay *g_pQueryDisplay = nullptr;
bool g_bQueryFailed = false;
XErrorHandler g_pfnOuterHandler = nullptr;

int NoteQueryError(XDisplay *pDisplay, XErrorEvent *pEvent) {
    if (pDisplay == g_pQueryDisplay) {
        g_bQueryFailed = true;
        return 0;
    }
    return g_pfnOuterHandler ? g_pfnOuterHandler(pDisplay, pEvent) : 0;
}

std::u16string WideFromLatin1(const unsigned char *pText, size_t cbText) {
    std::u16string strWide;
    for (size_t i = 0; i < cbText; ++i) strWide += char16_t(pText[i]);
    return strWide;
}

class WindowNameReader {
public:
    WindowNameReader(const Xlib &xlib, XDisplay *pDisplay, XID window)
        : m_xlib(xlib), m_pDisplay(pDisplay), m_window(window) {}

    // false when the server refused (no such window).
    bool Read(std::u16string &strName) {
        const Atom atomUtf8 = m_xlib.XInternAtom(m_pDisplay, "UTF8_STRING", 1);
        const Atom atomNetWmName = m_xlib.XInternAtom(m_pDisplay, "_NET_WM_NAME", 1);
        const Atom atomCompound = m_xlib.XInternAtom(m_pDisplay, "COMPOUND_TEXT", 1);
        std::string strBytes;
        Atom type = kAtomNone;
        if (atomNetWmName != kAtomNone && atomUtf8 != kAtomNone) {
            if (!Property(atomNetWmName, atomUtf8, type, strBytes)) return false;
            if (type == atomUtf8) {
                strName = WideFromUtf8(strBytes);
                return true;
            }
        }
        if (!Property(kAtomWmName, 0, type, strBytes)) return false;
        if (type == kAtomString) {
            strName =
                WideFromLatin1(reinterpret_cast<const unsigned char *>(strBytes.data()), strBytes.size());
        } else if (type != kAtomNone && type == atomUtf8) {
            strName = WideFromUtf8(strBytes);
        } else if (type != kAtomNone && type == atomCompound) {
            strName = FromCompoundText(atomCompound, strBytes);
        } else {
            strName.clear();
        }
        return true;
    }

private:
    // The property's bytes (format 8 only) and its type; kAtomNone when
    // absent. false when the request failed.
    bool Property(Atom property, Atom requested, Atom &type, std::string &strBytes) {
        int nFormat = 0;
        unsigned long cItems = 0, cbAfter = 0;
        unsigned char *pData = nullptr;
        type = kAtomNone;
        strBytes.clear();
        const int nResult = m_xlib.XGetWindowProperty(m_pDisplay, m_window, property, 0, 0x1FFFFFFF, 0,
                                                      requested, &type, &nFormat, &cItems, &cbAfter, &pData);
        if (nResult != kSuccess || g_bQueryFailed) {
            if (pData) m_xlib.XFree(pData);
            return false;
        }
        if (pData) {
            if (nFormat == 8) strBytes.assign(reinterpret_cast<const char *>(pData), cItems);
            m_xlib.XFree(pData);
        }
        if (nFormat != 8) type = kAtomNone;
        return true;
    }

    std::u16string FromCompoundText(Atom atomCompound, const std::string &strBytes) {
        std::string strCopy = strBytes;
        XTextProperty property = {reinterpret_cast<unsigned char *>(&strCopy[0]), atomCompound, 8,
                                  strCopy.size()};
        char **ppList = nullptr;
        int cList = 0;
        std::u16string strName;
        if (m_xlib.Xutf8TextPropertyToTextList(m_pDisplay, &property, &ppList, &cList) >= kSuccess &&
            ppList) {
            for (int i = 0; i < cList; ++i) strName += WideFromUtf8(ppList[i], strlen(ppList[i]));
            m_xlib.XFreeStringList(ppList);
        }
        return strName;
    }

    const Xlib &m_xlib;
    XDisplay *m_pDisplay;
    XID m_window;
};

// The window's title, or false with the last-error code to report.
bool WindowName(HWND hWnd, std::u16string &strName, DWORD &dwError) {
    dwError = ERROR_INVALID_WINDOW_HANDLE;
    const uintptr_t uWindow = reinterpret_cast<uintptr_t>(hWnd);
    // X resource ids are 29-bit values; zero is no window.
    if (uWindow == 0 || uWindow > 0x1FFFFFFFu) return false;
    const Xlib *pXlib = LoadXlib();
    if (!pXlib) return false;
    std::lock_guard<std::mutex> lock(g_queryMutex);
    XDisplay *pDisplay = pXlib->XOpenDisplay(nullptr);
    if (!pDisplay) return false;
    g_pQueryDisplay = pDisplay;
    g_bQueryFailed = false;
    g_pfnOuterHandler = pXlib->XSetErrorHandler(NoteQueryError);
    bool bRead = false;
    try {
        bRead = WindowNameReader(*pXlib, pDisplay, XID(uWindow)).Read(strName);
        pXlib->XSync(pDisplay, 0);
    } catch (const std::bad_alloc &) {
        dwError = ERROR_NOT_ENOUGH_MEMORY;
    }
    bRead = bRead && !g_bQueryFailed;
    pXlib->XSetErrorHandler(g_pfnOuterHandler);
    g_pQueryDisplay = nullptr;
    pXlib->XCloseDisplay(pDisplay);
    return bRead;
}

}  // namespace

int System::GetWindowTextLengthW(HWND hWnd) noexcept {
    try {
        std::u16string strName;
        DWORD dwError;
        if (!WindowName(hWnd, strName, dwError)) {
            SetLastError(dwError);
            return 0;
        }
        return strName.size() > size_t(INT_MAX) ? INT_MAX : int(strName.size());
    } catch (const std::bad_alloc &) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return 0;
    }
}

int System::GetWindowTextW(HWND hWnd, unsigned short *pszString, int nMaxCount) noexcept {
    if (nMaxCount <= 0) return 0;
    if (!pszString) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    pszString[0] = 0;
    try {
        std::u16string strName;
        DWORD dwError;
        if (!WindowName(hWnd, strName, dwError)) {
            SetLastError(dwError);
            return 0;
        }
        const size_t cCopied = strName.size() < size_t(nMaxCount) ? strName.size() : size_t(nMaxCount) - 1;
        memcpy(pszString, strName.data(), cCopied * sizeof(unsigned short));
        pszString[cCopied] = 0;
        return int(cCopied);
    } catch (const std::bad_alloc &) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return 0;
    }
}

}  // namespace MuPlatform
