// Hashing and sorting as containers use them, for a toolchain without a
// C++ standard library (the Microsoft-ABI one): keys counted in a table
// that buckets by CMuStringHashNoCase and matches with
// CMuStringEqualNoCase, and an insertion sort that moves strings with
// swap() under CMuStringLessNoCase. The same lines as Containers.cpp.
#include <CMuString.h>
#include <CMuStringLessNoCase.h>
#include <stdio.h>

#include "Consumer.h"

namespace {

// Up to eight keys, in as many buckets, each key with its count.
struct Counts {
    CMuString astrKeys[8];
    int anCounts[8] = {};
    size_t aHashes[8] = {};
    int cKeys = 0;

    int &operator[](const CMuString &strKey) {
        const size_t hash = CMuStringHashNoCase()(strKey);
        for (int i = 0; i < cKeys; ++i)
            if (aHashes[i] == hash && CMuStringEqualNoCase()(astrKeys[i], strKey)) return anCounts[i];
        astrKeys[cKeys] = strKey;
        aHashes[cKeys] = hash;
        return anCounts[cKeys++];
    }
};

}  // namespace

void CheckContainers() {
    Counts counts;
    const char16_t *const apszWords[] = {u"Alpha", u"ALPHA", u"beta"};
    for (const char16_t *psz : apszWords) ++counts[CMuString(psz)];
    const int cKeys = counts.cKeys;
    char achLine[64];
    snprintf(achLine, sizeof achLine, "counted        %d alpha, %d beta", counts[CMuString(u"alpha")],
             counts[CMuString(u"Beta")]);
    Report(cKeys == 2, achLine);

    CMuString words[] = {CMuString(u"gamma"), CMuString(u"Alpha"), CMuString(u"beta")};
    for (int i = 1; i < 3; ++i)
        for (int j = i; j > 0 && CMuStringLessNoCase()(words[j], words[j - 1]); --j)
            words[j].swap(words[j - 1]);
    Check("sorted first", words[0], u"Alpha");
    Check("sorted last", words[2], u"gamma");
}
