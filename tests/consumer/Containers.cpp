// Hashing and sorting in the standard library's containers.
#include <CMuString.h>
#include <CMuStringLessNoCase.h>
#include <stdio.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "Consumer.h"

void CheckContainers() {
    std::unordered_map<CMuString, int, CMuStringHashNoCase, CMuStringEqualNoCase> counts;
    // Keys that differ only in case share one entry, so "Alpha" and "ALPHA" leave 2 there and
    // "beta" leaves 1.
    for (const char16_t *psz : {u"Alpha", u"ALPHA", u"beta"}) ++counts[CMuString(psz)];
    char achLine[64];
    snprintf(achLine, sizeof achLine, "counted        %d alpha, %d beta", counts[CMuString(u"alpha")],
             counts[CMuString(u"Beta")]);
    // Asked after the lookups above: operator[] inserts a key it does not find, so a size of 2
    // also shows that u"alpha" and u"Beta" met existing entries.
    Report(counts.size() == 2, achLine);

    std::vector<CMuString> words = {CMuString(u"gamma"), CMuString(u"Alpha"), CMuString(u"beta")};
    std::sort(words.begin(), words.end(), CMuStringLessNoCase());
    Check("sorted first", words[0], u"Alpha");
    Check("sorted last", words[2], u"gamma");
}
