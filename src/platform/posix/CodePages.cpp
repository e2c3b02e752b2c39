// POSIX code pages: GetACP, GetCPInfo and the two conversions with Windows'
// arguments, results and last-error codes, over CodePage.h; the ANSI code
// page is decided once per process from the environment (README).
#include <pthread.h>
#include <stdlib.h>
#include <string.h>

#include <atomic>

#include "DoubleByteTables.h"
#include "MuPlatform.h"
#include "codepages/CodePage.h"

using MuCodePage::Converted;
using MuCodePage::Table;
using MuCodePage::Unit;

namespace MuPlatform {

namespace {

const unsigned kTablePages[] = {874,  1250, 1251, 1252, 1253, 1254, 1255,
                                1256, 1257, 1258, 932,  936,  949,  950};
const size_t kTableCount = sizeof kTablePages / sizeof kTablePages[0];

// Tables are built on first use and kept for the life of the process; a
// page whose table cannot be built (no iconv module) is remembered as such.
const Table *const kUnavailable = reinterpret_cast<const Table *>(&kTablePages);
std::atomic<const Table *> g_apTables[kTableCount];
pthread_mutex_t g_tableLock = PTHREAD_MUTEX_INITIALIZER;

// null when the heap is exhausted (not remembered: a later call retries).
const Table *BuildTable(unsigned uCodePage, bool *pbUnavailable) {
    *pbUnavailable = false;
    const MuCodePage::SingleByteTable *pSingle = MuCodePage::FindSingleByteTable(uCodePage);
    const bool bDouble = pSingle == nullptr;
    // One block: the table, the reverse map, and for double-byte pages the
    // pair map.
    const size_t cbBlock = sizeof(Table) + 65536 * sizeof(Unit) * (bDouble ? 2 : 1);
    unsigned char *pBlock = static_cast<unsigned char *>(calloc(1, cbBlock));
    if (!pBlock) return nullptr;
    Table *pTable = reinterpret_cast<Table *>(pBlock);
    Unit *pwToMulti = reinterpret_cast<Unit *>(pBlock + sizeof(Table));
    pTable->uCodePage = uCodePage;
    pTable->pwToMulti = pwToMulti;
    if (pSingle) {
        MuCodePage::FillSingleByteTable(*pSingle, *pTable, pwToMulti);
    } else {
        Unit *pwDouble = pwToMulti + 65536;
        pTable->pwDouble = pwDouble;
        if (!BuildDoubleByteTable(uCodePage, *pTable, pwDouble, pwToMulti)) {
            free(pBlock);
            *pbUnavailable = true;
            return nullptr;
        }
    }
    return pTable;
}

const Table *TableOf(unsigned uCodePage) {
    size_t iPage = 0;
    while (iPage < kTableCount && kTablePages[iPage] != uCodePage) ++iPage;
    if (iPage == kTableCount) return nullptr;
    const Table *pTable = g_apTables[iPage].load(std::memory_order_acquire);
    if (!pTable) {
        pthread_mutex_lock(&g_tableLock);
        pTable = g_apTables[iPage].load(std::memory_order_relaxed);
        if (!pTable) {
            bool bUnavailable = false;
            pTable = BuildTable(uCodePage, &bUnavailable);
            if (pTable || bUnavailable)
                g_apTables[iPage].store(pTable ? pTable : kUnavailable, std::memory_order_release);
        }
        pthread_mutex_unlock(&g_tableLock);
    }
    return pTable == kUnavailable ? nullptr : pTable;
}

unsigned ResolvePage(unsigned uCodePage) { return uCodePage == kCodePageAnsi ? GetACP() : uCodePage; }

// The page's table, or null with last-error 87 (Windows' answer for a code
// page that it does not have).
bool KnownPage(unsigned uCodePage, const Table **ppTable) {
    *ppTable = nullptr;
    if (uCodePage == kCodePageUtf8) return true;
    *ppTable = TableOf(uCodePage);
    if (*ppTable) return true;
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
}

// The count of a text given with -1 (up to and including the zero).
template <class T>
size_t CountWithZero(const T *pText) {
    size_t c = 0;
    while (pText[c]) ++c;
    return c + 1;
}

int Fail(DWORD dwError) {
    SetLastError(dwError);
    return 0;
}

}  // namespace

unsigned GetACP() noexcept {
    static const unsigned s_uAnsiCodePage = MuCodePage::AnsiCodePageFromEnvironment(
        getenv("MUSTRING_ACP"), getenv("LC_ALL"), getenv("LC_CTYPE"), getenv("LANG"));
    return s_uAnsiCodePage;
}

int GetCPInfo(unsigned uCodePage, CodePageInfo *pInfo) noexcept {
    if (!pInfo) return Fail(ERROR_INVALID_PARAMETER);
    uCodePage = ResolvePage(uCodePage);
    const Table *pTable;
    if (!KnownPage(uCodePage, &pTable)) return 0;
    memset(pInfo, 0, sizeof *pInfo);
    pInfo->abDefaultChar[0] = '?';
    if (!pTable) {
        pInfo->uMaxCharSize = 4;
        return 1;
    }
    pInfo->uMaxCharSize = pTable->pwDouble ? 2 : 1;
    size_t cRanges = 0;
    for (unsigned b = 0; b < 256 && cRanges < 5; ++b) {
        if (!pTable->abLead[b] || (b > 0 && pTable->abLead[b - 1])) continue;
        unsigned bLast = b;
        while (bLast < 255 && pTable->abLead[bLast + 1]) ++bLast;
        pInfo->abLeadByte[2 * cRanges] = static_cast<unsigned char>(b);
        pInfo->abLeadByte[2 * cRanges + 1] = static_cast<unsigned char>(bLast);
        ++cRanges;
    }
    return 1;
}

int MultiByteToWideChar(unsigned uCodePage, DWORD dwFlags, const char *pszMultiByte, int cbMultiByte,
                        unsigned short *pszWideChar, int cchWideChar) noexcept {
    if (!pszMultiByte || cbMultiByte == 0 || cbMultiByte < -1 || cchWideChar < 0 ||
        (!pszWideChar && cchWideChar) || static_cast<const void *>(pszMultiByte) == pszWideChar)
        return Fail(ERROR_INVALID_PARAMETER);
    uCodePage = ResolvePage(uCodePage);
    const Table *pTable;
    if (!KnownPage(uCodePage, &pTable)) return 0;
    // UTF-8 accepts no flag but MB_ERR_INVALID_CHARS; the other pages take
    // MB_PRECOMPOSED too (the composite forms are not supported here).
    const DWORD dwAllowed = pTable ? kMbPrecomposed | kMbErrInvalidChars : kMbErrInvalidChars;
    if (dwFlags & ~dwAllowed) return Fail(ERROR_INVALID_FLAGS);
    const unsigned char *pIn = reinterpret_cast<const unsigned char *>(pszMultiByte);
    const size_t cbIn = cbMultiByte == -1 ? CountWithZero(pIn) : size_t(cbMultiByte);
    const size_t cchOut = pszWideChar ? size_t(cchWideChar) : 0;
    const Converted result = pTable ? MuCodePage::MultiToWide(*pTable, pIn, cbIn, pszWideChar, cchOut)
                                    : MuCodePage::Utf8ToWide(pIn, cbIn, pszWideChar, cchOut);
    if (result.bInvalid && (dwFlags & kMbErrInvalidChars)) return Fail(ERROR_NO_UNICODE_TRANSLATION);
    if (result.cOut > 0x7FFFFFFF) return Fail(ERROR_INVALID_PARAMETER);
    if (cchWideChar && result.cOut > cchOut) return Fail(ERROR_INSUFFICIENT_BUFFER);
    return static_cast<int>(result.cOut);
}

int WideCharToMultiByte(unsigned uCodePage, DWORD dwFlags, const unsigned short *pszWideChar, int cchWideChar,
                        char *pszMultiByte, int cbMultiByte, const char *pszDefaultChar,
                        BOOL *pbUsedDefaultChar) noexcept {
    if (!pszWideChar || cchWideChar == 0 || cchWideChar < -1 || cbMultiByte < 0 ||
        (!pszMultiByte && cbMultiByte) || static_cast<const void *>(pszWideChar) == pszMultiByte)
        return Fail(ERROR_INVALID_PARAMETER);
    uCodePage = ResolvePage(uCodePage);
    const Table *pTable;
    if (!KnownPage(uCodePage, &pTable)) return 0;
    if (!pTable) {
        // UTF-8 has no default character, and takes no flag but
        // WC_ERR_INVALID_CHARS.
        if (dwFlags & ~kWcErrInvalidChars) return Fail(ERROR_INVALID_FLAGS);
        if (pszDefaultChar || pbUsedDefaultChar) return Fail(ERROR_INVALID_PARAMETER);
    } else if (dwFlags & ~kWcNoBestFitChars) {
        return Fail(ERROR_INVALID_FLAGS);
    }
    const size_t cchIn = cchWideChar == -1 ? CountWithZero(pszWideChar) : size_t(cchWideChar);
    unsigned char *pOut = reinterpret_cast<unsigned char *>(pszMultiByte);
    const size_t cbOut = pszMultiByte ? size_t(cbMultiByte) : 0;
    Converted result;
    if (pTable) {
        // A default character of the caller's: one byte, or a lead byte and
        // its trail in a double-byte page.
        unsigned char abDefault[2] = {'?', 0};
        size_t cbDefault = 1;
        if (pszDefaultChar) {
            abDefault[0] = static_cast<unsigned char>(pszDefaultChar[0]);
            abDefault[1] = static_cast<unsigned char>(pszDefaultChar[1]);
            if (pTable->abLead[abDefault[0]] && abDefault[1]) cbDefault = 2;
        }
        result = MuCodePage::WideToMulti(*pTable, pszWideChar, cchIn, pOut, cbOut, abDefault, cbDefault);
    } else {
        result = MuCodePage::WideToUtf8(pszWideChar, cchIn, pOut, cbOut);
        if (result.bInvalid && (dwFlags & kWcErrInvalidChars)) return Fail(ERROR_NO_UNICODE_TRANSLATION);
    }
    if (result.cOut > 0x7FFFFFFF) return Fail(ERROR_INVALID_PARAMETER);
    if (cbMultiByte && result.cOut > cbOut) return Fail(ERROR_INSUFFICIENT_BUFFER);
    if (pbUsedDefaultChar) *pbUsedDefaultChar = result.bUsedDefault ? 1 : 0;
    return static_cast<int>(result.cOut);
}

}  // namespace MuPlatform
