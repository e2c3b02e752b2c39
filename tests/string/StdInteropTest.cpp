// CMuStringStd.h: the standard strings and views in (construction,
// assignment, appending, comparison) with the results of the same calls on
// their text, a view out, printing to streams and UTF-8 both ways,
// independent of the ANSI code page.
#include <CMuStringStd.h>
#include <CMuSysPathString.h>

#include <iomanip>
#include <sstream>
#include <string>
#include <string_view>

#include "MuTestSupport.h"

namespace {

const DWORD kUntouched = 0xC0FFEE;

TEST(StdTextIn, TheTextUpToTheFirstZeroAsATextPointerGivesIt) {
    // clang-format off
    const std::u16string inputs[] = {
        u"", u"abc", std::u16string(u"ab\0cd", 5) /* read up to the zero */, std::u16string(300, u'x'),
    };
    // clang-format on
    for (const std::u16string &input : inputs) {
        SCOPED_TRACE(Escape(input));
        const CMuString strExpected(input.c_str());
        SetLastError(kUntouched);
        const CMuString strFromString(input);
        const CMuString strFromView = std::u16string_view(input);
        EXPECT_EQ(GetLastError(), kUntouched);
        EXPECT_EQ(Text(strFromString), Text(strExpected));
        EXPECT_EQ(Text(strFromView), Text(strExpected));
        EXPECT_EQ(FieldsOf(strFromView).dwCapacity, FieldsOf(strExpected).dwCapacity);
        EXPECT_TRUE(HoldsInvariants(strFromView));

        CMuString strAssigned(u"old text"), strAssignedText(u"old text");
        SetLastError(kUntouched);
        strAssigned = input;
        EXPECT_EQ(GetLastError(), 0u);
        strAssignedText = input.c_str();
        EXPECT_EQ(Text(strAssigned), Text(strAssignedText));
        EXPECT_EQ(FieldsOf(strAssigned).dwCapacity, FieldsOf(strAssignedText).dwCapacity);

        CMuString strAppended(u"pre-"), strAppendedText(u"pre-");
        SetLastError(kUntouched);
        strAppended += std::u16string_view(input);
        EXPECT_EQ(GetLastError(), 0u);
        strAppendedText += input.c_str();
        EXPECT_EQ(Text(strAppended), Text(strAppendedText));
        EXPECT_TRUE(HoldsInvariants(strAppended));
    }
}

TEST(StdTextIn, AViewOfTheStringsOwnTextIsReadAsItWas) {
    CMuString str(u"abcdef");
    const std::u16string_view view(str);
    str = view.substr(2, 3);
    EXPECT_EQ(Text(str), u"cde");
    str += std::u16string_view(str).substr(1);  // the append grows the buffer
    EXPECT_EQ(Text(str), u"cdede");
    CMuString strLong(std::u16string(40, u'y'));
    strLong += std::u16string_view(strLong);
    EXPECT_EQ(Text(strLong), std::u16string(80, u'y'));
    EXPECT_TRUE(HoldsInvariants(strLong));
}

TEST(StdTextIn, WithoutRoomAsTheTextPointerForms) {
    const std::u16string input(100, u'z');
    MuTestFailAllocation(1);
    const CMuString strFailed(input);
    MuTestFailAllocation(0);
    EXPECT_EQ(FieldsOf(strFailed).pszBuffer, nullptr);  // no buffer: every operation fails with 14
    CMuString str(u"kept");
    MuTestFailAllocation(1);
    str = input;
    MuTestFailAllocation(0);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_OUTOFMEMORY));
    EXPECT_EQ(Text(str), u"kept");
    MuTestFailAllocation(1);
    str += input;
    MuTestFailAllocation(0);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_OUTOFMEMORY));
    EXPECT_EQ(Text(str), u"kept");
}

TEST(StdTextIn, PathsAndSystemPathsTakeThemToo) {
    const std::u16string text = u"C:\\dir\\file.txt";
    CMuPathString path(text);
    EXPECT_EQ(Text(path), text);
    path = std::u16string_view(text).substr(0, 6);
    EXPECT_EQ(Text(path), u"C:\\dir");
    CMuSysPathString sys;
    sys = text;
    EXPECT_EQ(Text(sys), text);
    sys += std::u16string(u".bak");
    EXPECT_EQ(Text(sys), u"C:\\dir\\file.txt.bak");
}

TEST(StdTextComparison, OrdersAsCompareDoes) {
    // clang-format off
    const struct {
        const char16_t *pszString;
        std::u16string other;
    } rows[] = {
        {u"abc", u"abc"},
        {u"abc", u"abd"},
        {u"abd", u"abc"},
        {u"ab", u"abc"},
        {u"abc", u"ab"},
        {u"", u""},
        {u"abc", u"ABC"},
        {u"\uFFFF", u"a"},                          // units compared unsigned
        {u"ab", std::u16string(u"ab\0z", 4)},       // the standard text up to its zero
    };
    // clang-format on
    for (const auto &row : rows) {
        SCOPED_TRACE(Escape(row.pszString) + " and " + Escape(row.other));
        const CMuString str(row.pszString);
        const int nCompare = str.Compare(row.other.c_str());
        const std::u16string_view view(row.other);
        SetLastError(kUntouched);
        EXPECT_EQ(str == row.other, nCompare == 0);
        EXPECT_EQ(str != view, nCompare != 0);
        EXPECT_EQ(str < row.other, nCompare < 0);
        EXPECT_EQ(str <= view, nCompare <= 0);
        EXPECT_EQ(str > row.other, nCompare > 0);
        EXPECT_EQ(str >= view, nCompare >= 0);
        EXPECT_EQ(row.other == str, nCompare == 0);
        EXPECT_EQ(view<str, nCompare> 0);
        EXPECT_EQ(row.other >= str, nCompare <= 0);
        EXPECT_EQ(GetLastError(), kUntouched);
    }
    // Strings still compare with each other and with literals.
    const CMuString strA(u"a"), strB(u"b");
    EXPECT_TRUE(strA < strB);
    EXPECT_TRUE(strA == u"a");
}

TEST(StdTextOut, AViewCoversTheLengthAndStandardStringsCopyIt) {
    CMuString str(u"abc");
    const std::u16string_view view(str);
    EXPECT_EQ(view.data(), reinterpret_cast<const char16_t *>(str.data()));
    EXPECT_EQ(view, u"abc");
    str[1] = 0;
    EXPECT_EQ(std::u16string_view(str), std::u16string_view(u"a\0c", 3));
    std::u16string copy(str);
    EXPECT_EQ(copy.size(), 3u);
    copy = CMuString(u"xy");
    copy += CMuString(u"z");
    EXPECT_EQ(copy, u"xyz");
    EXPECT_EQ(copy.compare(CMuString(u"xyz")), 0);
}

TEST(Printing, Utf8ForConstAndNonConstStrings) {
    CMuString str(u"caf\u00e9 \u65e5\U0001F600");
    const CMuString &strConst = str;
    std::ostringstream out;
    out << str << '|' << strConst << '|' << std::setw(6) << CMuString(u"ab") << '|';
    EXPECT_EQ(out.str(),
              "caf\xC3\xA9 \xE6\x97\xA5\xF0\x9F\x98\x80|caf\xC3\xA9 \xE6\x97\xA5\xF0\x9F\x98\x80|    ab|");
    str[3] = 0;
    std::ostringstream outToZero;
    outToZero << str;
    EXPECT_EQ(outToZero.str(), "caf");
}

// UTF-8 both ways, as Windows' UTF-8 conversion gives it: each maximal
// ill-formed part of the bytes reads as one U+FFFD, and a lone surrogate
// writes as U+FFFD.
TEST(Utf8, BothWaysWhateverTheAnsiCodePage) {
    // clang-format off
    const struct {
        std::string utf8;
        std::u16string text;
    } rows[] = {
        {"", u""},
        {"plain", u"plain"},
        {"caf\xC3\xA9", u"caf\u00e9"},
        {"\xE6\x97\xA5\xE6\x9C\xAC", u"\u65e5\u672c"},
        {"\xF0\x9F\x98\x80", u"\U0001F600"},                 // a surrogate pair
        {"\xEF\xBF\xBF", u"\uFFFF"},
        {"\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
    };
    const struct {
        std::string utf8;
        std::u16string text;
    } illFormed[] = {
        {"a\x80z", u"a\uFFFDz"},                             // a lone continuation byte
        {"\xC3", u"\uFFFD"},                                 // cut at the end
        {"\xC3z", u"\uFFFDz"},
        {"\xE6\x97z", u"\uFFFDz"},                           // one part for the cut prefix
        {"\xC0\xAF", u"\uFFFD\uFFFD"},                       // overlong: no lead
        {"\xE0\x80\x80", u"\uFFFD\uFFFD\uFFFD"},             // overlong three
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},             // a surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},   // past U+10FFFF
        {"\xF0\x9F\x98z", u"\uFFFDz"},
        {"\xFF\xFE", u"\uFFFD\uFFFD"},
        {std::string("ab\0cd", 5), u"ab"},                   // up to the zero byte
    };
    // clang-format on
    for (const auto &row : rows) {
        SCOPED_TRACE(Escape(row.text));
        EXPECT_EQ(Text(MuStringFromUtf8(row.utf8)), row.text);
        EXPECT_EQ(MuStringToUtf8(CMuString(row.text.c_str())), row.utf8);
        EXPECT_EQ(MuStringToUtf8(row.text), row.utf8);
    }
    for (const auto &row : illFormed) {
        SCOPED_TRACE(Escape(row.text));
        EXPECT_EQ(Text(MuStringFromUtf8(row.utf8)), row.text);
    }
    EXPECT_EQ(MuStringToUtf8(std::u16string(u"a\xD800z")), "a\xEF\xBF\xBDz");  // a lone surrogate
    EXPECT_EQ(MuStringToUtf8(std::u16string(u"\xDC00\xD800")), "\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(MuStringToUtf8(std::u16string_view(u"a\0b", 3)), std::string("a\0b", 3));  // a view: every unit
}

}  // namespace
