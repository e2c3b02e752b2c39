// The lines that ported code writes, which must compile on every platform
// (checked with -fsyntax-only by CTest); MU_WIDE_FORMS adds those of
// platforms where wchar_t has 16 bits.
#include <CMuStringLessNoCase.h>
#include <CMuStringStd.h>
#include <CMuSysPathString.h>
#include <stddef.h>

#include <iostream>
#include <map>
#include <string>
#include <string_view>

#if defined(MU_WIDE_FORMS)
#include <wchar.h>
#endif

// Each function gathers the statements of one subject: formatting, indexes, literals, standard
// library types and, where enabled, wide text. Strings and paths go to Format as objects without a
// cast, as the format itself or even as the target's own argument.
void FormatForms(CMuString &str, const CMuString &strName, CMuPathString &path) {
    str.Format(u"hello %s", strName);
    str.Format(u"%s: %d", path, 3);
    str.AppendFormat(strName, 1);
    str.Format(u"%s", str);
}

void IndexForms(CMuString &str, CMuString &strToken) {
    unsigned long ul = 0;
    unsigned int u = 0;
    size_t n = 0;
    DWORD dw = 0;
    // The position is received through pointers to four type names, none of which may need a cast
    // at the call.
    str.Find(u'b', &ul, 0);
    str.Find(u'b', &u);
    str.Find(u"b", &n);
    str.Find(u'b', &dw);
    str.FindOneOf(u"ab", &ul);
    str.ReverseFind(u'b', &n);
    str.ReverseFindOneOf(u"ab", &u);
    str.GetToken(u" ", strToken, &n);
    (void)str[u];
    (void)str[n];
    (void)str[ul];
    // Unlike the reads above, this needs an index operator whose result can be assigned to.
    str[n] = u'x';
    for (size_t i = 0; i < str.size(); ++i) (void)str[i];
    for (unsigned short wUnit : str) (void)wUnit;
    (void)str.empty();
    (void)str.data();
}

void LiteralForms(const CMuString &str, CMuSysPathString &sys, const CMuPathString &path) {
    // With a literal on the left no member of CMuString can serve as the operator, so a free one
    // has to exist.
    CMuString strJoined = u"pre-" + str;
    (void)(u"x" == str || u"x" != str || u"x" < str || u"x" >= path);
    sys = u"C:\\x";
    sys = path;
    sys = str;
    std::map<CMuString, int, CMuTextLessNoCase> counts;
    (void)counts.find(u"alpha");
}

void StandardForms(const CMuString &strConst, CMuString &str) {
    std::cout << strConst << str << '\n';
    std::u16string u16 = u"text";
    std::u16string_view view(str);
    // Unlike the line above, this accepts only a conversion that is not explicit.
    std::u16string_view viewToo = strConst;
    std::u16string copy(strConst);
    // The standard string can be assigned from a string, a pointer, a character or whatever
    // converts to a view, so the conversions of CMuString must leave one best match.
    copy = strConst;
    copy += str;
    CMuString strFrom(u16);
    CMuString strFromView = view;
    strFrom = u16;
    strFrom += viewToo;
    (void)(strFrom == u16 || u16 == strFrom || strFrom < view || strFrom == strFromView);
    std::string utf8 = MuStringToUtf8(strConst);
    CMuString strBack = MuStringFromUtf8(utf8);
    CMuPathString path(u16);
    path = view;
}

#if defined(MU_WIDE_FORMS)
void WideForms(const CMuString &strConst, CMuString &str) {
    (void)wcslen(strConst);
    // The implicit conversion must work from a string that is not const too.
    const wchar_t *pszWide = str;
    (void)pszWide;
    std::wstring wide = L"wide";
    CMuString strWide(wide);
    str = wide;
    str += std::wstring_view(wide);
    std::wstring_view wideView(strConst);
    (void)(L"x" == str);
    std::wcout << strConst;
}
#endif
