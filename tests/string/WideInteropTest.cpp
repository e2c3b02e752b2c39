// Where wchar_t has 16 bits (Windows): the const wchar_t * that the C
// runtime's and Win32's wide functions take, without a cast, std::wstring
// and std::wstring_view in, and wide streams.
#include <CMuStringStd.h>
#include <wchar.h>

#include <sstream>
#include <string>

#include "MuTestSupport.h"

namespace {

static_assert(sizeof(wchar_t) == 2, "built only where wchar_t has 16 bits");

TEST(WideInterop, TheTextAsAWidePointer) {
    const CMuString str(u"C:\\dir");
    EXPECT_EQ(wcslen(str), 6u);
    EXPECT_EQ(wcscmp(str, L"C:\\dir"), 0);
    const wchar_t *pszWide = str;
    EXPECT_EQ(static_cast<const void *>(pszWide), static_cast<const void *>(str.data()));
    const std::wstring_view view(str);
    EXPECT_EQ(view, L"C:\\dir");
    // A literal on either side still compares texts, never addresses.
    EXPECT_TRUE(str == L"C:\\dir");
    EXPECT_TRUE(L"C:\\dir" == str);
    EXPECT_FALSE(L"C:\\other" == str);
}

TEST(WideInterop, WideStandardStringsIn) {
    const std::wstring text = L"wide \u00e9";
    CMuString str(text);
    EXPECT_EQ(Text(str), u"wide \u00e9");
    str = std::wstring_view(text).substr(0, 4);
    EXPECT_EQ(Text(str), u"wide");
    str += std::wstring(L"!");
    EXPECT_EQ(Text(str), u"wide!");
}

TEST(WideInterop, WideStreamsPrintTheUnits) {
    std::wostringstream out;
    const CMuString str(u"caf\u00e9");
    out << str << L'|' << CMuString(u"x");
    EXPECT_EQ(out.str(), L"caf\u00e9|x");
}

}  // namespace
