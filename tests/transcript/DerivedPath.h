// A path string of the transcript's own, derived as framework code derives
// from CMuPathString: it writes into the buffer itself, making room with
// Grow() and Alloc() across the library's boundary, and reads the protected
// fields (the transcript prints every string's capacity).
#ifndef TRANSCRIPT_DERIVED_PATH_H
#define TRANSCRIPT_DERIVED_PATH_H

#include "CMuPathString.h"

class CTranscriptPath : public CMuPathString {
public:
    CTranscriptPath() {}

    /// @p cUnits copies of @p wUnit, written through the buffer after
    /// Grow(): `Fill('a', 3)` => `aaa`. Grow()'s result.
    int Fill(unsigned short wUnit, DWORD cUnits);
    /// The text replaced by @p pszText in a first buffer from Alloc(): the
    /// old buffer is moved out first, which leaves this object without one,
    /// as a string moved from. Alloc()'s result.
    int Rebuild(const unsigned short *pszText);
    /// Unit @p dwIndex (below the length) set to @p wUnit through the
    /// buffer, after EnsureBuffer(). 0 when the index is not below the
    /// length, else EnsureBuffer()'s result.
    int WriteUnit(DWORD dwIndex, unsigned short wUnit);

    /// The capacity of any string (a protected field of CMuString).
    static DWORD CapacityOf(const CMuString &str);
};

#endif  // TRANSCRIPT_DERIVED_PATH_H
