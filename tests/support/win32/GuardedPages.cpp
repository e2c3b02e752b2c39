// Guarded pages on Windows: three pages reserved with VirtualAlloc, the
// middle one committed read-write, the outer two left without access.
#include "GuardedPages.h"

#include <MuPlatformTypes.h>

GuardedPages::GuardedPages() : m_pBase(nullptr), m_pReadable(nullptr), m_cbPage(0) {
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    m_cbPage = info.dwPageSize;
    void *pBase = VirtualAlloc(nullptr, 3 * m_cbPage, MEM_RESERVE, PAGE_NOACCESS);
    if (!pBase) return;
    m_pBase = pBase;
    char *pMiddle = static_cast<char *>(pBase) + m_cbPage;
    if (!VirtualAlloc(pMiddle, m_cbPage, MEM_COMMIT, PAGE_READWRITE)) return;
    m_pReadable = reinterpret_cast<unsigned short *>(pMiddle);
}

GuardedPages::~GuardedPages() {
    if (m_pBase) VirtualFree(m_pBase, 0, MEM_RELEASE);
}
