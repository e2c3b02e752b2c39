// The transcript's inputs: texts drawn from a small vocabulary of words
// (blanks, delimiters, letters of both cases, non-ASCII), Windows paths
// (drive letters, UNC and \\?\ forms, URLs, dots, spaces, wildcards, quotes)
// and long texts that cross the 256-unit scratch buffer of formatting and
// the 260 units of MAX_PATH; single units, zero included; narrow texts in
// code page 1252.
#ifndef TRANSCRIPT_INPUTS_H
#define TRANSCRIPT_INPUTS_H

#include "MuPlatformTypes.h"
#include "Random.h"

/// A generated text, zero-terminated, in a buffer of its own.
struct Text {
    static const DWORD kMaxUnits = 4096;
    unsigned short aUnits[kMaxUnits + 1];
    DWORD cUnits;

    void Clear() {
        cUnits = 0;
        aUnits[0] = 0;
    }
    void AddUnit(unsigned short wUnit) {
        if (cUnits < kMaxUnits) aUnits[cUnits++] = wUnit;
        aUnits[cUnits] = 0;
    }
    void Add(const char16_t *pszText) {
        while (*pszText) AddUnit(static_cast<unsigned short>(*pszText++));
    }
    const unsigned short *Z() const { return aUnits; }
};

/// 16-bit text from a literal, as the exported members take it.
inline const unsigned short *W(const char16_t *pszText) {
    return reinterpret_cast<const unsigned short *>(pszText);
}

void MakeWord(Random &rng, Text &text);
void MakePath(Random &rng, Text &text);
/// 200 to 320 units.
void MakeLong(Random &rng, Text &text);
/// A word, a path or a long text.
void MakeText(Random &rng, Text &text);
/// An extension, with or without its dot, for the path edits.
void MakeExtension(Random &rng, Text &text);
/// A wildcard pattern (no spaces: see WineRows.h).
void MakeSpec(Random &rng, Text &text);

unsigned short PickUnit(Random &rng);
/// Narrow text in code page 1252 (bytes that it leaves undefined included).
const char *PickNarrow(Random &rng);
/// Narrow ASCII text, for the narrow directives of formats (%S, %hs), which
/// convert with the C runtime's locale rather than the ANSI code page.
const char *PickNarrowAscii(Random &rng);

#endif  // TRANSCRIPT_INPUTS_H
