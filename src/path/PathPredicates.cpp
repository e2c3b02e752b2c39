// Tests on a path: one shell path function each, its answer passed back
// unchanged. Nothing here sets the last-error code, except on an object
// left without a buffer (0, last-error 14). A null argument answers 0
// without calling the shell, which some of its functions would not survive.
#include "CMuPathString.h"
#include "MuPlatform.h"

namespace {
const unsigned short kHtmlContentType[] = {'t', 'e', 'x', 't', '/', 'h', 't', 'm', 'l', 0};

bool NoBuffer(const unsigned short *pszBuffer) {
    if (pszBuffer) return false;
    SetLastError(ERROR_OUTOFMEMORY);
    return true;
}
}  // namespace

int CMuPathString::FileExists() const {
    return NoBuffer(pszBuffer) ? 0 : MuPlatform::PathFileExistsW(pszBuffer);
}

int CMuPathString::IsContentType(const unsigned short *pszContentType) const {
    if (NoBuffer(pszBuffer) || !pszContentType) return 0;
    return MuPlatform::PathIsContentTypeW(pszBuffer, pszContentType);
}

int CMuPathString::IsDirectory() const {
    return NoBuffer(pszBuffer) ? 0 : MuPlatform::PathIsDirectoryW(pszBuffer);
}

int CMuPathString::IsDirectoryEmpty() const {
    return NoBuffer(pszBuffer) ? 0 : MuPlatform::PathIsDirectoryEmptyW(pszBuffer);
}

int CMuPathString::IsFileSpec() const {
    return NoBuffer(pszBuffer) ? 0 : MuPlatform::PathIsFileSpecW(pszBuffer);
}

int CMuPathString::IsHTMLFile() const {
    return NoBuffer(pszBuffer) ? 0 : MuPlatform::PathIsContentTypeW(pszBuffer, kHtmlContentType);
}

int CMuPathString::IsLFNFileSpec() const {
    return NoBuffer(pszBuffer) ? 0 : MuPlatform::PathIsLFNFileSpecW(pszBuffer);
}

int CMuPathString::IsNetworkPath() const {
    return NoBuffer(pszBuffer) ? 0 : MuPlatform::PathIsNetworkPathW(pszBuffer);
}

// The argument is the prefix, this path the path: C:\dir is a prefix of C:\dir\file.
int CMuPathString::IsPrefix(const unsigned short *pszPrefix) const {
    if (NoBuffer(pszBuffer) || !pszPrefix) return 0;
    return MuPlatform::PathIsPrefixW(pszPrefix, pszBuffer);
}

int CMuPathString::IsRelative() const {
    return NoBuffer(pszBuffer) ? 0 : MuPlatform::PathIsRelativeW(pszBuffer);
}

int CMuPathString::IsRoot() const { return NoBuffer(pszBuffer) ? 0 : MuPlatform::PathIsRootW(pszBuffer); }

int CMuPathString::IsSameRoot(const unsigned short *pszOtherPath) const {
    if (NoBuffer(pszBuffer) || !pszOtherPath) return 0;
    return MuPlatform::PathIsSameRootW(pszBuffer, pszOtherPath);
}

// Always asked with no attributes, so the shell looks the folder up itself.
int CMuPathString::IsSystemFolder() const {
    return NoBuffer(pszBuffer) ? 0 : MuPlatform::PathIsSystemFolderW(pszBuffer, 0);
}

int CMuPathString::IsUNC() const { return NoBuffer(pszBuffer) ? 0 : MuPlatform::PathIsUNCW(pszBuffer); }

int CMuPathString::IsUNCServer() const {
    return NoBuffer(pszBuffer) ? 0 : MuPlatform::PathIsUNCServerW(pszBuffer);
}

int CMuPathString::IsUNCServerShare() const {
    return NoBuffer(pszBuffer) ? 0 : MuPlatform::PathIsUNCServerShareW(pszBuffer);
}

int CMuPathString::IsURL() const { return NoBuffer(pszBuffer) ? 0 : MuPlatform::PathIsURLW(pszBuffer); }

int CMuPathString::MatchSpec(const unsigned short *pszSpec) const {
    if (NoBuffer(pszBuffer) || !pszSpec) return 0;
    return MuPlatform::PathMatchSpecW(pszBuffer, pszSpec);
}
