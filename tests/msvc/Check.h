// The checks of the Microsoft-ABI build's test programs, which have no test
// framework (the build has no C++ standard library): a failed check prints
// where it is and what it found, and Summary() prints the counts on the
// line that CTest's log shows, and gives the exit status.
#ifndef MU_MSVC_CHECK_H
#define MU_MSVC_CHECK_H

#include <CMuString.h>
#include <stdio.h>

namespace MuCheck {

inline int g_nPassed = 0;
inline int g_nFailed = 0;

inline bool Record(bool bHolds, const char *pszWhat, const char *pszFile, int nLine) {
    if (bHolds) {
        ++g_nPassed;
    } else {
        ++g_nFailed;
        printf("%s:%d: failed: %s\n", pszFile, nLine, pszWhat);
    }
    return bHolds;
}

// The text with every unit outside printable ASCII as \uXXXX.
inline void PrintText(const unsigned short *pszText) {
    for (; *pszText; ++pszText) {
        if (*pszText >= 0x20 && *pszText < 0x7F)
            putchar(*pszText);
        else
            printf("\\u%04X", *pszText);
    }
}

inline bool SameText(const unsigned short *pszActual, const char16_t *pszExpected) {
    const unsigned short *pszWanted = reinterpret_cast<const unsigned short *>(pszExpected);
    size_t i = 0;
    for (; pszActual[i] && pszActual[i] == pszWanted[i]; ++i) {
    }
    return pszActual[i] == pszWanted[i];
}

inline bool RecordText(const unsigned short *pszActual, const char16_t *pszExpected, const char *pszWhat,
                       const char *pszFile, int nLine) {
    const bool bSame = SameText(pszActual, pszExpected);
    if (!Record(bSame, pszWhat, pszFile, nLine)) {
        printf("    found    \"");
        PrintText(pszActual);
        printf("\"\n    expected \"");
        PrintText(reinterpret_cast<const unsigned short *>(pszExpected));
        printf("\"\n");
    }
    return bSame;
}

inline bool RecordNumber(unsigned long long ullActual, unsigned long long ullExpected, const char *pszWhat,
                         const char *pszFile, int nLine) {
    const bool bSame = ullActual == ullExpected;
    if (!Record(bSame, pszWhat, pszFile, nLine))
        printf("    found %llu, expected %llu\n", ullActual, ullExpected);
    return bSame;
}

inline int Summary() {
    printf("%d passed, %d failed\n", g_nPassed, g_nFailed);
    return g_nFailed ? 1 : 0;
}

}  // namespace MuCheck

#define MU_CHECK(condition) MuCheck::Record((condition), #condition, __FILE__, __LINE__)
// The string's text (a text pointer or a CMuString) equals a u"..." text.
#define MU_CHECK_TEXT(text, expected) MuCheck::RecordText((text), (expected), #text, __FILE__, __LINE__)
#define MU_CHECK_EQUAL(actual, expected)                                                                 \
    MuCheck::RecordNumber(static_cast<unsigned long long>(actual),                                       \
                          static_cast<unsigned long long>(expected), #actual " == " #expected, __FILE__, \
                          __LINE__)

#endif  // MU_MSVC_CHECK_H
