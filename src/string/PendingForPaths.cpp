// TEMPORARY: a stand-in for the narrow-text constructor until the code-page work lands on main; delete it then.
#include <stddef.h>

#include "CMuString.h"
#include "StringState.h"

CMuString::CMuString(const char *pszNarrowText)
    : pszBuffer(nullptr), dwCapacity(0), dwLength(0), pszNarrow(nullptr) {
    size_t cText = 0;
    while (pszNarrowText && pszNarrowText[cText]) ++cText;
    if (cText >= MuString::kMaxCapacity || !Alloc(static_cast<DWORD>(cText) + 1)) return;
    for (size_t i = 0; i < cText; ++i) pszBuffer[i] = static_cast<unsigned char>(pszNarrowText[i]);
    pszBuffer[cText] = 0;
    dwLength = static_cast<DWORD>(cText);
}
