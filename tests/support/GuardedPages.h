// Memory with no access on both sides, so that a scan that reads one byte
// before its text or past its end faults at once instead of reading a
// neighbour. Readable: [Begin(), End()), one page; the pages around are not.
#ifndef MU_GUARDED_PAGES_H
#define MU_GUARDED_PAGES_H

#include <stddef.h>

class GuardedPages {
public:
    GuardedPages();
    ~GuardedPages();
    GuardedPages(const GuardedPages &) = delete;
    GuardedPages &operator=(const GuardedPages &) = delete;

    // False when the system refused the pages (the tests then fail).
    bool Ready() const { return m_pReadable != nullptr; }
    unsigned short *Begin() const { return m_pReadable; }
    unsigned short *End() const { return m_pReadable + m_cbPage / sizeof(unsigned short); }

private:
    void *m_pBase;
    unsigned short *m_pReadable;
    size_t m_cbPage;
};

#endif  // MU_GUARDED_PAGES_H
