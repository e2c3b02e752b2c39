// Uses the library through its public headers only, as the README shows:
// plain literals, strings, paths, formatting, the program's own string
// table, hashing and sorting in standard containers. Prints what it found
// and exits with 1 when anything differs from what Windows answers.
#include <CMuPathString.h>
#include <CMuString.h>
#include <CMuStringLessNoCase.h>

#include <stdio.h>

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "consumer-strings.h"

namespace {

// Raised by Check and by the direct tests in main; the exit code rests on it.
int nFailures = 0;

// The comparison uses the full text, but the printout shows units from 128 up as '?', so two
// different texts can print alike.
void Check(const char *pszWhat, const CMuString &str, const char16_t *pszExpected) {
    const bool bSame = str == pszExpected;
    std::string strAscii;
    for (const unsigned short *p = str; *p; ++p) strAscii += *p < 128 ? char(*p) : '?';
    printf("%-14s %s%s\n", pszWhat, strAscii.c_str(), bSame ? "" : "  <- unexpected");
    if (!bSame) ++nFailures;
}

}  // namespace

int main() {
    CMuPathString path(u"C:\\Reports\\2026\\..\\summary.txt");
    path.Canonicalize();
    Check("canonical", path, u"C:\\Reports\\summary.txt");
    // The extension is given without its dot, and the path changes in place: the checks below
    // build on summary.bak.
    path.RenameExtension(u"bak");
    Check("renamed", path, u"C:\\Reports\\summary.bak");
    // The start counts as a directory (1) and the target as a file (0): one step up from old
    // reaches C:\Reports, then the file name follows.
    Check("relative", path.RelativePathTo(u"C:\\Reports\\old", 1, path, 0), u"..\\summary.bak");

    CMuString str;
    // The cast is needed because a variadic call applies no conversion to text, and %s reads a
    // pointer.
    str.Format(u"%s has %d units", static_cast<const unsigned short *>(path), int(path.GetLength()));
    Check("formatted", str, u"C:\\Reports\\summary.bak has 22 units");

    CMuString strLoaded;
    // A failed load only prints its code here; the Check below does the counting.
    if (!strLoaded.LoadStringW(IDS_HELLO)) printf("LoadStringW: last-error %u\n", unsigned(GetLastError()));
    Check("string table", strLoaded, u"Hello from the consumer's string table");

    // By plain unit values 'B' (0x42) would come before 'a' (0x61), so this order holds only when
    // case is ignored.
    const bool bOrdered = CMuStringLessNoCase()(CMuString(u"alpha"), CMuString(u"BETA"));
    printf("ordered        %s\n", bOrdered ? "yes" : "no  <- unexpected");
    if (!bOrdered) ++nFailures;

    // Hash and equality must ignore case together: keys that compare equal but hash differently
    // could be stored as separate entries.
    std::unordered_map<CMuString, int, CMuStringHashNoCase, CMuStringEqualNoCase> counts;
    for (const char16_t *psz : {u"Alpha", u"ALPHA", u"beta"}) ++counts[CMuString(psz)];
    printf("counted        %d alpha, %d beta%s\n", counts[CMuString(u"alpha")], counts[CMuString(u"Beta")],
           counts.size() == 2 ? "" : "  <- unexpected");
    // operator[] adds a key it does not find, so a size of 2 also shows that the lookups of alpha
    // and Beta hit existing entries.
    if (counts.size() != 2) ++nFailures;

    std::vector<CMuString> words = {CMuString(u"gamma"), CMuString(u"Alpha"), CMuString(u"beta")};
    std::sort(words.begin(), words.end(), CMuStringLessNoCase());
    Check("sorted first", words[0], u"Alpha");
    Check("sorted last", words[2], u"gamma");

    printf("%s\n", nFailures ? "FAILED" : "ok");
    return nFailures ? 1 : 0;
}
