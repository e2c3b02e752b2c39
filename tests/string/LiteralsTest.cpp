// Plain literals reach the same members as 16-bit text pointers: the same
// results and last-error codes, null included. (tests/compile checks which
// forms compile at all.)
#include <CMuPathString.h>
#include <wchar.h>

#include "MuTestSupport.h"

namespace {

const DWORD kUntouched = 0xC0FFEE;

TEST(Literals, Char16GivesTheSameStringsAsTextPointers) {
    CMuString str(u"report.txt");
    EXPECT_EQ(Text(str), u"report.txt");
    str = u"report";
    str += u"-2026";
    EXPECT_EQ(Text(str), u"report-2026");
    EXPECT_TRUE(str == u"report-2026");
    EXPECT_EQ(str.CompareNoCase(u"REPORT-2026"), 0);
    EXPECT_EQ(str.Replace(u"-", u"_"), 1);
    EXPECT_EQ(Text(str), u"report_2026");
    DWORD dwAt = 0;
    EXPECT_EQ(str.Find(u"2026", &dwAt, 0), 1);
    EXPECT_EQ(dwAt, 7u);
    EXPECT_EQ(Text(str + u"!"), u"report_2026!");
    ASSERT_EQ(str.Format(u"%s=%d", u"n", 5), 1);
    EXPECT_EQ(Text(str), u"n=5");
    CMuString strToken;
    DWORD dwPosition = 0;
    EXPECT_EQ(str.GetToken(u"=", strToken, &dwPosition), 1);
    EXPECT_EQ(Text(strToken), u"n");
}

TEST(Literals, NullKeepsItsMeaning) {
    CMuString strNull(nullptr);
    EXPECT_EQ(Text(strNull), u"");
    CMuString str(u"abc");
    SetLastError(kUntouched);
    str += nullptr;  // ignored, code untouched
    EXPECT_EQ(Text(str), u"abc");
    EXPECT_EQ(GetLastError(), kUntouched);
    EXPECT_TRUE(str != nullptr);  // a null text orders after every string
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(str.Replace(u"b", nullptr), 1);  // a null new text removes
    EXPECT_EQ(Text(str), u"ac");
    str = nullptr;
    EXPECT_EQ(Text(str), u"");
    EXPECT_EQ(GetLastError(), 0u);
}

TEST(Literals, PathMembers) {
    CMuPathString path(u"C:\\Reports\\summary.txt");
    EXPECT_EQ(path.RenameExtension(u"bak"), 1);
    EXPECT_EQ(Text(path), u"C:\\Reports\\summary.bak");
    EXPECT_NE(path.MatchSpec(u"*.doc;*.bak"), 0);
    EXPECT_NE(path.IsPrefix(u"C:\\Reports"), 0);
    path.RemoveFileSpec();
    EXPECT_EQ(path.Append(u"2027"), 1);
    EXPECT_EQ(Text(path), u"C:\\Reports\\2027");
    EXPECT_EQ(Text(path.RelativePathTo(u"C:\\work\\src", 1, u"C:\\work\\docs\\a.txt", 0)),
              u"..\\docs\\a.txt");
}

#if WCHAR_MAX == 0xFFFF
// Where wchar_t has 16 bits, ported code's L"..." literals are 16-bit text.
TEST(Literals, WideLiteralsWhereWcharHas16Bits) {
    CMuString str(L"abc");
    str += L"def";
    EXPECT_EQ(Text(str), u"abcdef");
    EXPECT_TRUE(str == L"abcdef");
    CMuPathString path(L"C:\\dir");
    EXPECT_EQ(path.Append(L"file"), 1);
    EXPECT_EQ(Text(path), u"C:\\dir\\file");
}
#endif

}  // namespace
