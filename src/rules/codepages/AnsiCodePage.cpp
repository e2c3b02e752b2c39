// The rule that picks a POSIX process's ANSI code page from its environment
// (CodePage.h), a plain function so that every case can be tested.
#include <string.h>

#include "CodePage.h"

namespace MuCodePage {

namespace {

// Turns environment text into a Windows code page number. An explicit page wins if it is one of
// the supported ones; otherwise the first non-empty locale setting is read, by its character set
// if it names one and by its language if not. Both tables pair a normalized name with a page, and
// 0 stands for no match until the last step turns it into 1252.
struct NamedPage {
    const char *pszName;
    unsigned uCodePage;
};

// Character-set names, lower case without '-' and '_' ("EUC-JP" => eucjp).
const NamedPage kCharsets[] = {
    {"utf8", 65001},       {"ansix3.41968", 1252}, {"ascii", 1252},       {"usascii", 1252},
    {"iso88591", 1252},    {"iso885915", 1252},    {"latin1", 1252},      {"cp1252", 1252},
    {"windows1252", 1252}, {"iso88592", 1250},     {"latin2", 1250},      {"cp1250", 1250},
    {"windows1250", 1250}, {"iso88595", 1251},     {"koi8r", 1251},       {"koi8u", 1251},
    {"cp1251", 1251},      {"windows1251", 1251},  {"iso88597", 1253},    {"cp1253", 1253},
    {"windows1253", 1253}, {"iso88599", 1254},     {"latin5", 1254},      {"cp1254", 1254},
    {"windows1254", 1254}, {"iso88598", 1255},     {"cp1255", 1255},      {"windows1255", 1255},
    {"iso88596", 1256},    {"cp1256", 1256},       {"windows1256", 1256}, {"iso885913", 1257},
    {"iso88594", 1257},    {"cp1257", 1257},       {"windows1257", 1257}, {"cp1258", 1258},
    {"windows1258", 1258}, {"tcvn57121", 1258},    {"tcvn", 1258},        {"tis620", 874},
    {"iso885911", 874},    {"cp874", 874},         {"windows874", 874},   {"eucjp", 932},
    {"ujis", 932},         {"sjis", 932},          {"shiftjis", 932},     {"cp932", 932},
    {"windows31j", 932},   {"gb2312", 936},        {"gbk", 936},          {"gb18030", 936},
    {"euccn", 936},        {"cp936", 936},         {"euckr", 949},        {"uhc", 949},
    {"cp949", 949},        {"big5", 950},          {"big5hkscs", 950},    {"euctw", 950},
    {"cp950", 950},
};

// A locale name without a character set ("ja_JP") uses its language's
// traditional one, which is the page that Windows gives that language.
const NamedPage kLanguages[] = {
    {"ja", 932},  {"ko", 949},  {"th", 874},  {"ru", 1251}, {"uk", 1251}, {"be", 1251},
    {"bg", 1251}, {"mk", 1251}, {"pl", 1250}, {"cs", 1250}, {"sk", 1250}, {"hu", 1250},
    {"sl", 1250}, {"hr", 1250}, {"ro", 1250}, {"sq", 1250}, {"bs", 1250}, {"el", 1253},
    {"tr", 1254}, {"az", 1254}, {"he", 1255}, {"iw", 1255}, {"yi", 1255}, {"ar", 1256},
    {"fa", 1256}, {"ur", 1256}, {"lt", 1257}, {"lv", 1257}, {"et", 1257}, {"vi", 1258},
};

// The pages accepted as an explicit choice. Each page that the two tables or the Chinese rule can
// give is here too, so a page added there belongs here as well.
const unsigned kPages[] = {874,  1250, 1251, 1252, 1253, 1254, 1255, 1256,
                           1257, 1258, 932,  936,  949,  950,  65001};

// Changes A to Z only, whatever the C locale is, unlike tolower.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

// The page for a locale name, or 0 when it names none.
unsigned PageOfLocale(const char *pszLocale) {
    // These two are matched whole and by case; "C.UTF-8" goes on to the character set below and
    // gives 65001.
    if (strcmp(pszLocale, "C") == 0 || strcmp(pszLocale, "POSIX") == 0) return 1252;
    // A modifier such as "@euro" is cut off before the dot is looked for, so a dot inside it does
    // not count.
    const char *pszEnd = pszLocale + strcspn(pszLocale, "@");
    // The first dot starts the character set; later ones belong to its name, as in
    // "en_US.ANSI_X3.4-1968", which becomes "ansix3.41968".
    const char *pszDot = static_cast<const char *>(memchr(pszLocale, '.', size_t(pszEnd - pszLocale)));
    if (pszDot) {
        char szCharset[32];
        size_t cName = 0;
        for (const char *p = pszDot + 1; p < pszEnd; ++p) {
            if (*p == '-' || *p == '_') continue;
            // Keeps the last byte for the terminator: 31 characters fit, and a longer name counts
            // as unknown rather than being cut to a false match.
            if (cName + 1 == sizeof szCharset) return 0;
            szCharset[cName++] = Lower(*p);
        }
        szCharset[cName] = 0;
        for (const NamedPage &charset : kCharsets)
            if (strcmp(charset.pszName, szCharset) == 0) return charset.uCodePage;
        // An unknown character set ends the search: "ja_JP.foo" gives 0, not the 932 of its
        // language.
        return 0;
    }
    const size_t cLanguage = strcspn(pszLocale, "_.@");
    // The length test comes first, so the characters read below exist. Three-letter codes are
    // compared whole and never match on their first two letters.
    if (cLanguage == 2 || cLanguage == 3) {
        char szLanguage[4] = {Lower(pszLocale[0]), Lower(pszLocale[1]),
                              cLanguage == 3 ? Lower(pszLocale[2]) : '\0', '\0'};
        // Chinese depends on the territory: traditional characters in
        // Taiwan and Hong Kong, simplified elsewhere.
        if (strcmp(szLanguage, "zh") == 0) {
            // "zh_TW" and "zh_HK" give 950; a bare "zh" has an empty territory and gives 936.
            const char *pszTerritory = pszLocale[2] == '_' ? pszLocale + 3 : "";
            return strncmp(pszTerritory, "TW", 2) == 0 || strncmp(pszTerritory, "HK", 2) == 0 ? 950 : 936;
        }
        for (const NamedPage &language : kLanguages)
            if (strcmp(language.pszName, szLanguage) == 0) return language.uCodePage;
    }
    return 0;
}

}  // namespace

bool IsAnsiCodePage(unsigned uCodePage) noexcept {
    for (unsigned uPage : kPages)
        if (uPage == uCodePage) return true;
    return false;
}

unsigned AnsiCodePageFromEnvironment(const char *pszAcp, const char *pszLcAll, const char *pszLcCtype,
                                     const char *pszLang) noexcept {
    // Digits only and at most five of them, so the sum below stays under 100,000 and cannot
    // overflow.
    if (pszAcp && *pszAcp && strspn(pszAcp, "0123456789") == strlen(pszAcp) && strlen(pszAcp) <= 5) {
        unsigned uPage = 0;
        for (const char *p = pszAcp; *p; ++p) uPage = uPage * 10 + unsigned(*p - '0');
        // A number outside the list, such as 437, is ignored and the locale decides instead.
        if (IsAnsiCodePage(uPage)) return uPage;
    }
    // The locale that decides the character type, as setlocale reads it.
    const char *pszLocale = nullptr;
    const char *const apszNames[] = {pszLcAll, pszLcCtype, pszLang};
    // The first name that is set and not empty decides alone: if it turns out to be unknown, the
    // later ones are not tried.
    for (const char *psz : apszNames) {
        if (psz && *psz) {
            pszLocale = psz;
            break;
        }
    }
    const unsigned uPage = pszLocale ? PageOfLocale(pszLocale) : 0;
    return uPage ? uPage : 1252;
}

}  // namespace MuCodePage
