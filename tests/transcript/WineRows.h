// The path inputs that wine 8's shell functions are known to answer
// otherwise than Windows, by the families of
// tests/differential/wine-differences.tsv: a step given one is not run, and
// its line names the row. Each function returns that row (operation and
// pattern as the list writes them), or null for an input outside every
// family. They read a text as the shell does, up to its first zero unit.
#ifndef TRANSCRIPT_WINE_ROWS_H
#define TRANSCRIPT_WINE_ROWS_H

#include "CMuString.h"

const char *WineRowOfStripToRoot(const unsigned short *pszPath);
const char *WineRowOfIsRoot(const unsigned short *pszPath);
const char *WineRowOfIsUNC(const unsigned short *pszPath);
const char *WineRowOfIsUNCServer(const unsigned short *pszPath);
const char *WineRowOfIsPrefix(const unsigned short *pszPath, const unsigned short *pszPrefix);
const char *WineRowOfIsSameRoot(const unsigned short *pszOther);
const char *WineRowOfRelativePathTo(const unsigned short *pszFrom, const unsigned short *pszTo);
const char *WineRowOfCanonicalize(const CMuString &path);
const char *WineRowOfQuoteSpaces(const CMuString &path);
const char *WineRowOfMatchSpec(const unsigned short *pszSpec);
const char *WineRowOfIsContentType(const unsigned short *pszPath);

#endif  // TRANSCRIPT_WINE_ROWS_H
