// The string object: construction, assignment, element access and the
// capacity policy (Alloc creates 4, 8, 16, ...; Grow doubles; nothing shrinks).
#include <string.h>

#include "CMuString.h"
#include "Invariants.h"
#include "MuPlatform.h"
#include "StringState.h"
#include "TextScan.h"

using MuString::kMaxCapacity;

namespace MuString {
const unsigned short kEmptyText[1] = {0};
}

int CMuString::Alloc(DWORD dwWanted) {
    // A second call would lose the first buffer.
    MuString::Require(!pszBuffer, "Alloc() on a string that has a buffer");
    if (dwWanted > kMaxCapacity) {
        pszBuffer = nullptr;
        dwCapacity = 0;
        return 0;
    }
    DWORD dwNew = 4;
    while (dwNew < dwWanted) dwNew *= 2;
    pszBuffer =
        static_cast<unsigned short *>(MuPlatform::HeapAllocate(size_t(dwNew) * sizeof(unsigned short)));
    dwCapacity = pszBuffer ? dwNew : 0;
    return pszBuffer ? 1 : 0;
}

int CMuString::Grow(DWORD dwWanted) {
    // A string moved from takes its first buffer here, as a constructor
    // does: its text is empty. One whose construction ran out of memory
    // never grows: its text was lost, so nothing written into it may look
    // like success.
    if (!pszBuffer) {
        if (!recState.bMovedFrom || !Alloc(dwWanted)) return 0;
        pszBuffer[0] = 0;
        recState = MuStringDetail::StringRecord{0, 0xFFFFFFFFu, 0, false};
        return 1;
    }
    if (dwCapacity >= dwWanted) return 1;
    if (dwWanted > kMaxCapacity) return 0;
    DWORD dwNew = dwCapacity;
    while (dwNew < dwWanted) dwNew *= 2;
    void *pNew = MuPlatform::HeapReAllocate(pszBuffer, size_t(dwCapacity) * sizeof(unsigned short),
                                            size_t(dwNew) * sizeof(unsigned short));
    if (!pNew) return 0;
    pszBuffer = static_cast<unsigned short *>(pNew);
    dwCapacity = dwNew;
    recState.BufferMoved();
    return 1;
}

CMuString::CMuString() : pszBuffer(nullptr), dwCapacity(0), dwLength(0), pszNarrow(nullptr) {
    if (Alloc(2)) pszBuffer[0] = 0;
}

CMuString::CMuString(const CMuString &strOther)
    : pszBuffer(nullptr), dwCapacity(0), dwLength(0), pszNarrow(nullptr) {
    // Copying an object that has no buffer gives another one without: one
    // that takes a buffer when written into if the other was moved from.
    if (!strOther.pszBuffer) recState.bMovedFrom = strOther.recState.bMovedFrom;
    if (!strOther.pszBuffer || strOther.dwLength >= kMaxCapacity) return;
    if (!Alloc(strOther.dwLength + 1)) return;
    // The whole length and its terminator: a zero stored inside the text
    // must not leave the copy's tail uninitialised.
    memcpy(pszBuffer, strOther.pszBuffer, (size_t(strOther.dwLength) + 1) * sizeof(unsigned short));
    dwLength = strOther.dwLength;
    recState.dwZeroFree = strOther.recState.Bound();
}

CMuString::CMuString(const unsigned short *pszText)
    : pszBuffer(nullptr), dwCapacity(0), dwLength(0), pszNarrow(nullptr) {
    const size_t cText = pszText ? MuText::Length(pszText) : 0;
    if (cText >= kMaxCapacity) return;
    if (!Alloc(static_cast<DWORD>(cText) + 1)) return;
    if (cText) memcpy(pszBuffer, pszText, cText * sizeof(unsigned short));
    pszBuffer[cText] = 0;
    dwLength = static_cast<DWORD>(cText);
    recState.dwZeroFree = dwLength;
}

CMuString::~CMuString() {
    MuPlatform::HeapRelease(pszBuffer);
    if (pszNarrow) MuPlatform::DeleteNarrowBuffer(pszNarrow);
}

CMuString &CMuString::operator=(const CMuString &strOther) {
    const MuString::Checked check(*this);
    // A string moved from is the empty text.
    if (!strOther.pszBuffer && strOther.recState.bMovedFrom)
        return *this = static_cast<const unsigned short *>(nullptr);
    const DWORD dwNew = strOther.dwLength;
    if (!strOther.pszBuffer || dwNew >= kMaxCapacity || (dwCapacity <= dwNew && !Grow(dwNew + 1))) {
        SetLastError(ERROR_OUTOFMEMORY);
        return *this;
    }
    // Read before the copy: the other string may be this one.
    const DWORD dwZeroFree = strOther.recState.Bound();
    memmove(pszBuffer, strOther.pszBuffer, (size_t(dwNew) + 1) * sizeof(unsigned short));
    dwLength = dwNew;
    recState.dwZeroFree = dwZeroFree;
    SetLastError(ERROR_SUCCESS);
    return *this;
}

CMuString &CMuString::operator=(const unsigned short *pszText) {
    const MuString::Checked check(*this);
    // A text inside our own buffer is shorter than the capacity, so it never
    // makes the buffer move; memmove handles the overlap.
    const size_t cText = pszText ? MuText::LengthWithin(pszText, pszBuffer, dwCapacity) : 0;
    if (cText >= kMaxCapacity || (dwCapacity <= cText && !Grow(static_cast<DWORD>(cText) + 1))) {
        SetLastError(ERROR_OUTOFMEMORY);
        return *this;
    }
    if (cText) memmove(pszBuffer, pszText, cText * sizeof(unsigned short));
    pszBuffer[cText] = 0;
    dwLength = static_cast<DWORD>(cText);
    recState.dwZeroFree = dwLength;
    SetLastError(ERROR_SUCCESS);
    return *this;
}

CMuString &CMuString::operator=(unsigned short wChar) {
    const MuString::Checked check(*this);
    if (dwCapacity <= 2 && !Grow(2)) {
        SetLastError(ERROR_OUTOFMEMORY);
        return *this;
    }
    pszBuffer[0] = wChar;
    pszBuffer[1] = 0;
    dwLength = 1;
    recState.dwZeroFree = wChar ? 1 : 0;
    SetLastError(ERROR_SUCCESS);
    return *this;
}

int CMuString::IsEmpty() const { return dwLength == 0 ? 1 : 0; }

void CMuString::Empty() {
    const MuString::Checked check(*this);
    if (!pszBuffer) return;
    pszBuffer[0] = 0;
    dwLength = 0;
    recState.dwZeroFree = 0;
}

namespace {
// Where element access lands on an object without a buffer, so that an
// unchecked write cannot reach a null pointer.
unsigned short &NoBufferUnit() {
    // A thread-local look-up may clear the last-error code on Windows.
    const DWORD dwError = GetLastError();
    thread_local unsigned short wScratch;
    wScratch = 0;
    SetLastError(dwError);
    return wScratch;
}

// Element access reads up to the terminator and writes below it; beyond
// that lies memory the string does not describe.
const char kIndexOutOfRange[] = "an index of operator[] beyond the length";
}  // namespace

unsigned short CMuString::operator[](int nIndex) const {
    MuString::Require(!pszBuffer || (nIndex >= 0 && DWORD(nIndex) <= dwLength), kIndexOutOfRange);
    return pszBuffer ? pszBuffer[nIndex] : 0;
}

// A writable reference may store a zero at any time until the buffer next
// moves: the record keeps its index for += to check.
unsigned short &CMuString::operator[](int nIndex) {
    if (!pszBuffer) return NoBufferUnit();
    MuString::Require(nIndex >= 0 && DWORD(nIndex) <= dwLength, kIndexOutOfRange);
    recState.HandedOut(static_cast<DWORD>(nIndex));
    return pszBuffer[nIndex];
}

unsigned short CMuString::operator[](DWORD dwIndex) const {
    MuString::Require(!pszBuffer || dwIndex <= dwLength, kIndexOutOfRange);
    return pszBuffer ? pszBuffer[dwIndex] : 0;
}

unsigned short &CMuString::operator[](DWORD dwIndex) {
    if (!pszBuffer) return NoBufferUnit();
    MuString::Require(dwIndex <= dwLength, kIndexOutOfRange);
    recState.HandedOut(dwIndex);
    return pszBuffer[dwIndex];
}

unsigned short CMuString::GetAt(DWORD dwIndex) const {
    if (dwIndex >= dwLength) {
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
    SetLastError(ERROR_SUCCESS);
    return pszBuffer[dwIndex];
}

int CMuString::SetAt(unsigned short wChar, DWORD dwIndex) {
    const MuString::Checked check(*this);
    if (dwIndex >= dwLength) {
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
    pszBuffer[dwIndex] = wChar;
    if (!wChar) recState.ChangedFrom(dwIndex);
    SetLastError(ERROR_SUCCESS);
    return 1;
}
