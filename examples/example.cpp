// A tour of CMuString: build, search, compare, append, sort, and load
// strings from the program's string table (example-strings.rc).
#include <CMuString.h>
#include <CMuStringLessNoCase.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "example-strings.h"

// Narrow copy of ASCII text for printing.
static std::string Ascii(const CMuString &str) {
    std::string strOut;
    // Walks the string's own zero-terminated units. Each unit of 128 or more becomes one '?', so a
    // surrogate pair prints as two.
    for (const unsigned short *p = str; *p; ++p) strOut += *p < 128 ? char(*p) : '?';
    return strOut;
}

int main() {
    CMuString strPath(u"C:\\Reports\\2026\\summary.txt");
    std::printf("path:            %s (%u units)\n", Ascii(strPath).c_str(), unsigned(strPath.GetLength()));

    // With this path the backslash is at 15 and the dot at 23. Since the dot comes after the last
    // backslash, it belongs to the file name and not to a folder.
    DWORD dwSlash = 0, dwDot = 0;
    if (strPath.ReverseFind(u'\\', &dwSlash) && strPath.ReverseFindOneOf(u".\\", &dwDot))
        std::printf("last backslash:  %u, last dot or backslash: %u\n", unsigned(dwSlash), unsigned(dwDot));

    DWORD dwAt = 0;
    // The drive takes units 0 to 2 and "Reports\" 3 to 10, so the match is at 11.
    if (strPath.Find(u"2026", &dwAt, 0)) std::printf("\"2026\" found at: %u\n", unsigned(dwAt));
    std::printf("backslashes:     %u\n", unsigned(strPath.GetNbOccurrences(u'\\')));

    CMuString strName(u"Summary");
    strName += u".TXT";
    // "Summary.TXT" and "summary.txt" differ only in case, so the first result is 0 and the second
    // is not.
    std::printf("CompareNoCase:   %d, Compare: %d\n", strName.CompareNoCase(u"summary.txt"),
                strName.Compare(u"summary.txt"));

    std::vector<CMuString> names = {CMuString(u"delta"), CMuString(u"Alpha"), CMuString(u"charlie"),
                                    CMuString(u"Bravo")};
    std::sort(names.begin(), names.end(), CMuStringLessNoCase());
    std::printf("sorted:         ");
    for (const CMuString &str : names) std::printf(" %s", Ascii(str).c_str());
    std::printf("\n");

    CMuString strLoaded;
    if (strLoaded.LoadStringW(IDS_GREETING))
        std::printf("string %d:        %s\n", IDS_GREETING, Ascii(strLoaded).c_str());
    if (!strLoaded.LoadStringW(99)) std::printf("string 99:       last-error %u\n", unsigned(GetLastError()));
    // Narrow text in the ANSI code page.
    CMuString strNarrow("narrow text");
    // The cast is needed because printf is variadic and would not convert the object to a pointer
    // by itself.
    std::printf("narrow:          %s\n", static_cast<const char *>(strNarrow));

    DWORD dwBad = 0;
    // The path has 27 units, so a start of 1000 lies beyond it. The last error is read straight
    // afterwards, before another call can replace it.
    strPath.Find(u"x", &dwBad, 1000);
    std::printf("start past end:  last-error %u\n", unsigned(GetLastError()));
    return 0;
}
