// Guarded pages on POSIX: three pages mapped with mmap, the outer two made
// inaccessible with mprotect.
#include "GuardedPages.h"

#include <sys/mman.h>
#include <unistd.h>

GuardedPages::GuardedPages()
    : m_pBase(nullptr), m_pReadable(nullptr), m_cbPage(size_t(sysconf(_SC_PAGESIZE))) {
    void *pBase = mmap(nullptr, 3 * m_cbPage, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pBase == MAP_FAILED) return;
    m_pBase = pBase;
    char *pMiddle = static_cast<char *>(pBase) + m_cbPage;
    if (mprotect(pMiddle, m_cbPage, PROT_READ | PROT_WRITE) != 0) return;
    m_pReadable = reinterpret_cast<unsigned short *>(pMiddle);
}

GuardedPages::~GuardedPages() {
    if (m_pBase) munmap(m_pBase, 3 * m_cbPage);
}
