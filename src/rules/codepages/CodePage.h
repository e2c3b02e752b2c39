// Code-page conversion as plain functions over byte and 16-bit buffers, with
// the page given explicitly: what the POSIX stand-ins for
// MultiByteToWideChar and WideCharToMultiByte compute, kept apart from the
// argument checks and the choice of the ANSI code page (posix/CodePages.cpp).
// Nothing here allocates, reads the environment or sets a last-error code.
#ifndef MU_CODE_PAGE_H
#define MU_CODE_PAGE_H

#include <stddef.h>

#include "TextUnit.h"

namespace MuCodePage {

using MuText::Unit;

// A table entry for a byte or byte pair that the page leaves undefined
// (U+FFFF is a noncharacter that no code page maps).
const Unit kInvalid = 0xFFFF;

// A single- or double-byte code page as Windows defines it. Bytes and pairs
// map to one unit each; awToMulti maps a unit back to a byte, or to a lead
// and trail byte as (lead << 8 | trail), with 0 for "not in the page"
// (U+0000 itself maps to the zero byte).
struct Table {
    unsigned uCodePage;
    Unit wDefaultUnit;  // what an undefined byte or pair reads as
    bool abLead[256];   // lead bytes of a double-byte page
    Unit awSingle[256];
    const Unit *pwDouble;   // 65536 units, [lead << 8 | trail]; null for one byte
    const Unit *pwToMulti;  // 65536 entries
};

// The outcome of one conversion: the units or bytes that the whole input
// needs (written only as far as the output's room), and whether an
// undefined sequence was read or the default character written.
struct Converted {
    size_t cOut;
    bool bInvalid;
    bool bUsedDefault;
};

// Bytes to units. A lead byte takes the next byte as its trail, unless that
// is the zero byte or the end of the input: the lead alone then reads as
// the default unit. An undefined pair reads as one default unit.
//   932: 82 A0 => U+3042; 82 00 => U+30FB U+0000; 82 01 => U+30FB
Converted MultiToWide(const Table &table, const unsigned char *pIn, size_t cbIn, Unit *pOut,
                      size_t cchOut) noexcept;
// Units to bytes, with no best-fit look-alikes: a unit that the page lacks
// (a surrogate included) becomes the default character, one byte or a lead
// and trail byte (cbDefault 1 or 2).
Converted WideToMulti(const Table &table, const Unit *pIn, size_t cchIn, unsigned char *pOut, size_t cbOut,
                      const unsigned char *pDefault, size_t cbDefault) noexcept;

// UTF-8 to UTF-16, replacing every maximal subpart of an ill-formed
// sequence by one U+FFFD, as Unicode recommends and Windows does:
//   E0 80 AF => FFFD FFFD FFFD (E0 never starts 80);
//   E1 80 41 => FFFD 0041 (a truncated sequence is one subpart).
Converted Utf8ToWide(const unsigned char *pIn, size_t cbIn, Unit *pOut, size_t cchOut) noexcept;
// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD (EF BF BD).
Converted WideToUtf8(const Unit *pIn, size_t cchIn, unsigned char *pOut, size_t cbOut) noexcept;

// The single-byte ANSI code pages (874, 1250-1258): bytes below 0x80 are
// ASCII; awHigh maps 0x80-0xFF.
struct SingleByteTable {
    unsigned uCodePage;
    Unit awHigh[128];
};
// null for a page that is not one of them.
const SingleByteTable *FindSingleByteTable(unsigned uCodePage) noexcept;
// The conversion table of a single-byte page: table's page and pwToMulti
// (65,536 zeroed entries, which it fills) are the caller's; the rest is set.
void FillSingleByteTable(const SingleByteTable &single, Table &table, Unit *pwToMulti) noexcept;

// The ANSI code page that a POSIX process uses, from its environment:
// pszAcp (MUSTRING_ACP), a supported page number, wins; then the character
// set of the first non-empty locale name of pszLcAll, pszLcCtype, pszLang
// ("ja_JP.eucJP" => 932, "de_DE.UTF-8" => 65001, "ru_RU" => 1251 by its
// language); otherwise 1252. Any argument may be null.
unsigned AnsiCodePageFromEnvironment(const char *pszAcp, const char *pszLcAll, const char *pszLcCtype,
                                     const char *pszLang) noexcept;
// 874, 1250-1258, 932, 936, 949, 950 and 65001.
bool IsAnsiCodePage(unsigned uCodePage) noexcept;

}  // namespace MuCodePage

#endif  // MU_CODE_PAGE_H
