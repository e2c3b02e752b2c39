// The names that generic code and ported code use: data, size, empty,
// begin and end (range-for, std::size), and a plain literal on the left of
// a comparison or of +, which gives what the same operation with the
// literal on the right gives.
#include <CMuPathString.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "MuTestSupport.h"

namespace {

const DWORD kUntouched = 0xC0FFEE;

TEST(StandardNames, ReadTheUnitsBelowTheLength) {
    CMuString str(u"abc");
    str[1] = 0;  // a zero stored inside: the names still cover the length
    SetLastError(kUntouched);
    EXPECT_EQ(str.size(), 3u);
    EXPECT_EQ(std::size(str), 3u);
    EXPECT_FALSE(str.empty());
    EXPECT_EQ(str.data(), static_cast<const unsigned short *>(str));
    EXPECT_EQ(std::data(str), str.data());
    EXPECT_EQ(str.end() - str.begin(), 3);
    std::u16string units;
    for (unsigned short wUnit : str) units += static_cast<char16_t>(wUnit);
    EXPECT_EQ(units, std::u16string(u"a\0c", 3));
    EXPECT_EQ(std::count(str.begin(), str.end(), u'c'), 1);
    EXPECT_EQ(GetLastError(), kUntouched);
}

TEST(StandardNames, AStringWithoutBufferIsEmpty) {
    CMuString strMoved(u"abc");
    const CMuString strTaker(static_cast<CMuString &&>(strMoved));
    EXPECT_TRUE(strMoved.empty());
    EXPECT_EQ(strMoved.size(), 0u);
    EXPECT_EQ(strMoved.begin(), strMoved.end());
    ASSERT_NE(strMoved.data(), nullptr);
    EXPECT_EQ(strMoved.data()[0], 0);
}

TEST(LiteralOnTheLeft, ComparesAsOnTheRight) {
    const CMuString strB(u"b");
    const CMuPathString path(u"b");
    const char16_t *pszNull = nullptr;
    // clang-format off
    const struct {
        const char16_t *pszLeft;
        bool bEqual, bLess;  // of the literal against "b"
    } rows[] = {
        {u"b", true, false},
        {u"a", false, true},
        {u"c", false, false},
        {u"B", false, true},  // exact: 'B' < 'b'
        {u"", false, true},
    };
    // clang-format on
    for (const auto &row : rows) {
        SCOPED_TRACE(Escape(row.pszLeft));
        EXPECT_EQ(row.pszLeft == strB, row.bEqual);
        EXPECT_EQ(row.pszLeft != strB, !row.bEqual);
        EXPECT_EQ(row.pszLeft < strB, row.bLess);
        EXPECT_EQ(row.pszLeft <= strB, row.bLess || row.bEqual);
        EXPECT_EQ(row.pszLeft > strB, !row.bLess && !row.bEqual);
        EXPECT_EQ(row.pszLeft >= strB, !row.bLess);
        EXPECT_EQ(row.pszLeft == path, row.bEqual);
    }
    EXPECT_TRUE(u"b" == strB);
    EXPECT_TRUE(u"a" < path);
    // A null text orders after every string, with 87, as on the right.
    SetLastError(kUntouched);
    EXPECT_FALSE(pszNull < strB);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
    EXPECT_TRUE(nullptr != strB);
}

TEST(LiteralOnTheLeft, JoinsIntoANewString) {
    const CMuString str(u"name");
    SetLastError(kUntouched);
    const CMuString strJoined = u"pre-" + str;
    EXPECT_EQ(GetLastError(), 0u);
    EXPECT_EQ(Text(strJoined), u"pre-name");
    EXPECT_EQ(Text(str), u"name");
    EXPECT_TRUE(HoldsInvariants(strJoined));
    const char16_t *pszEmpty = nullptr;
    EXPECT_EQ(Text(pszEmpty + str), u"name");  // a null text reads as empty
    EXPECT_EQ(Text(u"a" + str + u"b"), u"anameb");
}

TEST(LiteralOnTheLeft, JoinWithoutRoomIsEmptyWith14) {
    const CMuString str(u"a text long enough to need a second block");
    MuTestFailAllocation(1);
    const CMuString strFirstFails = u"x" + str;
    MuTestFailAllocation(0);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_OUTOFMEMORY));
    EXPECT_EQ(Text(strFirstFails), u"");
    MuTestFailAllocation(2);
    const CMuString strGrowthFails = u"x" + str;
    MuTestFailAllocation(0);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_OUTOFMEMORY));
    EXPECT_EQ(Text(strGrowthFails), u"x");  // without the string's text
    EXPECT_TRUE(HoldsInvariants(strGrowthFails));
}

}  // namespace
