// Uses the library through its public headers only, as the README shows:
// plain literals, strings, paths, formatting, the program's own string
// table, hashing and sorting in containers. Prints what it found and exits
// with 1 when anything differs from what Windows answers.
#include <CMuPathString.h>
#include <CMuString.h>
#include <CMuStringLessNoCase.h>
#include <stdio.h>

#include "Consumer.h"
#include "consumer-strings.h"

namespace {

// Raised by Check and by the direct tests in main; the exit code rests on it.
int nFailures = 0;

}  // namespace

void Report(bool bAsExpected, const char *pszLine) {
    printf("%s%s\n", pszLine, bAsExpected ? "" : "  <- unexpected");
    if (!bAsExpected) ++nFailures;
}

void Check(const char *pszWhat, const CMuString &str, const char16_t *pszExpected) {
    char achLine[256];
    int cLine = snprintf(achLine, sizeof achLine, "%-14s ", pszWhat);
    for (const unsigned short *p = str; *p && cLine < int(sizeof achLine) - 1; ++p)
        achLine[cLine++] = *p < 128 ? char(*p) : '?';
    achLine[cLine] = 0;
    Report(str == pszExpected, achLine);
}

int main() {
    CMuPathString path(u"C:\\Reports\\2026\\..\\summary.txt");
    path.Canonicalize();
    Check("canonical", path, u"C:\\Reports\\summary.txt");
    path.RenameExtension(u"bak");
    Check("renamed", path, u"C:\\Reports\\summary.bak");
    Check("relative", path.RelativePathTo(u"C:\\Reports\\old", 1, path, 0), u"..\\summary.bak");

    CMuString str;
    str.Format(u"%s has %d units", static_cast<const unsigned short *>(path), int(path.GetLength()));
    Check("formatted", str, u"C:\\Reports\\summary.bak has 22 units");

    CMuString strLoaded;
    if (!strLoaded.LoadStringW(IDS_HELLO)) printf("LoadStringW: last-error %u\n", unsigned(GetLastError()));
    Check("string table", strLoaded, u"Hello from the consumer's string table");

    const bool bOrdered = CMuStringLessNoCase()(CMuString(u"alpha"), CMuString(u"BETA"));
    Report(bOrdered, bOrdered ? "ordered        yes" : "ordered        no");

    CheckContainers();

    printf("%s\n", nFailures ? "FAILED" : "ok");
    return nFailures ? 1 : 0;
}
