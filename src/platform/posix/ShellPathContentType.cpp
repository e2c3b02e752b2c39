// Stand-in for PathIsContentTypeW: the content type of a file's extension
// comes from the system's MIME type table, /etc/mime.types (read at each
// call, nothing kept), or from a small built-in table when there is none.
// The last-error code is left alone.
#include <stdio.h>
#include <string.h>
#include <strings.h>

#include "MuPlatform.h"
#include "shellpath/ShellPathText.h"

using MuShellText::Unit;

namespace MuPlatform {

namespace {

const char kMimeTypes[] = "/etc/mime.types";

struct BuiltIn {
    const char *pszExtension;
    const char *pszType;
};
const BuiltIn kBuiltIn[] = {
    {"htm", "text/html"},       {"html", "text/html"},      {"txt", "text/plain"},
    {"css", "text/css"},        {"xml", "application/xml"}, {"png", "image/png"},
    {"jpg", "image/jpeg"},      {"jpeg", "image/jpeg"},     {"gif", "image/gif"},
    {"pdf", "application/pdf"}, {"zip", "application/zip"},
};

// The extension as the shell finds it: from the last dot that no backslash
// or space follows; units outside ASCII never match a table entry.
bool ExtensionOf(const Unit *pszPath, char *pszExtension, size_t cbExtension) {
    const Unit *pDot = nullptr;
    for (const Unit *p = pszPath; *p; ++p) {
        if (*p == '\\' || *p == ' ')
            pDot = nullptr;
        else if (*p == '.')
            pDot = p;
    }
    if (!pDot || !pDot[1]) return false;
    size_t n = 0;
    for (const Unit *p = pDot + 1; *p; ++p) {
        if (*p >= 0x80 || *p <= ' ' || n + 1 >= cbExtension) return false;
        pszExtension[n++] = char(*p >= 'A' && *p <= 'Z' ? *p + 32 : *p);
    }
    pszExtension[n] = 0;
    return true;
}

bool SameTypeNoCase(const char *pszType, const Unit *pszAsked) {
    size_t n = 0;
    for (; pszType[n]; ++n) {
        if (!pszAsked[n]) return false;
        if (MuShellText::FoldUpper(Unit(static_cast<unsigned char>(pszType[n]))) !=
            MuShellText::FoldUpper(pszAsked[n]))
            return false;
    }
    return pszAsked[n] == 0;
}

// The type that /etc/mime.types gives the extension: 1 found (copied),
// 0 not listed, -1 no table to read.
int LookUpMimeTypes(const char *pszExtension, char *pszType, size_t cbType) {
    FILE *pFile = fopen(kMimeTypes, "r");
    if (!pFile) return -1;
    char szLine[1024];
    int nFound = 0;
    while (!nFound && fgets(szLine, sizeof szLine, pFile)) {
        if (szLine[0] == '#') continue;
        char *pSave = nullptr;
        const char *pszLineType = strtok_r(szLine, " \t\r\n", &pSave);
        if (!pszLineType) continue;
        while (const char *pszWord = strtok_r(nullptr, " \t\r\n", &pSave)) {
            if (strcasecmp(pszWord, pszExtension) == 0 && strlen(pszLineType) < cbType) {
                strcpy(pszType, pszLineType);
                nFound = 1;
                break;
            }
        }
    }
    fclose(pFile);
    return nFound;
}

}  // namespace

// report.html is text/html (compared without case); a path without an
// extension has no content type.
BOOL PathIsContentTypeW(const Unit *pszPath, const Unit *pszContentType) noexcept {
    if (!pszPath || !pszContentType || !*pszContentType) return 0;
    char szExtension[64];
    if (!ExtensionOf(pszPath, szExtension, sizeof szExtension)) return 0;
    char szType[256];
    const int nLookUp = LookUpMimeTypes(szExtension, szType, sizeof szType);
    if (nLookUp > 0) return SameTypeNoCase(szType, pszContentType) ? 1 : 0;
    if (nLookUp == 0) return 0;
    for (const BuiltIn &entry : kBuiltIn)
        if (strcmp(entry.pszExtension, szExtension) == 0)
            return SameTypeNoCase(entry.pszType, pszContentType) ? 1 : 0;
    return 0;
}

}  // namespace MuPlatform
