// Indexes of other unsigned types than DWORD (unsigned int, unsigned long,
// size_t), so that the same lines compile on Linux, where DWORD is unsigned
// int, and on Windows, where it is unsigned long: each call gives the
// result, index and last-error code of the DWORD form, and writes the index
// exactly when that form writes one. The start position defaults to 0.
#include <CMuString.h>

#include <stddef.h>

#include "MuTestSupport.h"

namespace {

const DWORD kUntouched = 0xC0FFEE;

// One search through an index of type Index and through a DWORD: the same
// result, code and index, or both indexes left as they were.
template <typename Index, typename Search>
void ExpectSameAsDword(const char *pszWhat, Search search) {
    SCOPED_TRACE(pszWhat);
    const Index kUnwritten = static_cast<Index>(0x5A5A5A5Au);
    Index index = kUnwritten;
    DWORD dwIndex = 0x5A5A5A5Au;
    SetLastError(kUntouched);
    const int nResult = search(&index);
    const DWORD dwError = GetLastError();
    SetLastError(kUntouched);
    EXPECT_EQ(nResult, search(&dwIndex));
    EXPECT_EQ(dwError, GetLastError());
    EXPECT_EQ(static_cast<unsigned long long>(index), static_cast<unsigned long long>(dwIndex));
}

template <typename Index>
void SearchesOf(const CMuString &str, const CMuString &strMoved) {
    const CMuString strSet(u"cx");
    // clang-format off
    ExpectSameAsDword<Index>("Find char", [&](auto *p) { return str.Find(u'b', p); });
    ExpectSameAsDword<Index>("Find char from 2", [&](auto *p) { return str.Find(u'b', p, 2); });
    ExpectSameAsDword<Index>("Find char, none", [&](auto *p) { return str.Find(u'q', p); });  // length - 1
    ExpectSameAsDword<Index>("Find char past the length", [&](auto *p) { return str.Find(u'b', p, 99); });
    ExpectSameAsDword<Index>("Find literal", [&](auto *p) { return str.Find(u"cb", p); });
    ExpectSameAsDword<Index>("Find literal, none", [&](auto *p) { return str.Find(u"zz", p); });  // 4294967295
    ExpectSameAsDword<Index>("Find string", [&](auto *p) { return str.Find(strSet, p, 1); });
    ExpectSameAsDword<Index>("Find null text", [&](auto *p) { return str.Find(nullptr, p); });
    ExpectSameAsDword<Index>("FindOneOf", [&](auto *p) { return str.FindOneOf(u"cx", p); });
    ExpectSameAsDword<Index>("FindOneOf string", [&](auto *p) { return str.FindOneOf(strSet, p, 3); });
    ExpectSameAsDword<Index>("ReverseFind", [&](auto *p) { return str.ReverseFind(u'b', p); });
    ExpectSameAsDword<Index>("ReverseFind, none", [&](auto *p) { return str.ReverseFind(u'q', p); });
    ExpectSameAsDword<Index>("ReverseFindOneOf", [&](auto *p) { return str.ReverseFindOneOf(u"ab", p); });
    ExpectSameAsDword<Index>("no buffer", [&](auto *p) { return strMoved.Find(u'b', p); });
    ExpectSameAsDword<Index>("no buffer, text", [&](auto *p) { return strMoved.Find(u"b", p); });
    ExpectSameAsDword<Index>("no buffer, backwards", [&](auto *p) { return strMoved.ReverseFind(u'b', p); });
    ExpectSameAsDword<Index>("null index", [&](auto *p) { return str.Find(u'b', decltype(p)(nullptr)); });
    // clang-format on
}

TEST(IndexTypes, SearchesWriteWhatTheDwordFormWrites) {
    const CMuString str(u"abcbab");
    CMuString strMoved(u"x");
    const CMuString strTaker(static_cast<CMuString &&>(strMoved));
    SearchesOf<unsigned int>(str, strMoved);
    SearchesOf<unsigned long>(str, strMoved);
    SearchesOf<unsigned long long>(str, strMoved);
    SearchesOf<size_t>(str, strMoved);
}

TEST(IndexTypes, NotFoundIsThe32BitValueIn64Bits) {
    const CMuString str(u"abc");
    unsigned long long ullIndex = 0;
    EXPECT_EQ(str.Find(u"zz", &ullIndex), 0);
    EXPECT_EQ(ullIndex, 0xFFFFFFFFull);
    EXPECT_EQ(str.Find(u'z', &ullIndex), 0);
    EXPECT_EQ(ullIndex, 2u);
}

TEST(IndexTypes, TokenPositionsMoveAsDwordsDo) {
    CMuString str(u"one two  three");
    CMuString strToken, strDword;
    size_t nPosition = 0;
    DWORD dwPosition = 0;
    for (int i = 0; i < 4; ++i) {  // three tokens, then none
        SCOPED_TRACE(i);
        SetLastError(kUntouched);
        const int nGot = str.GetToken(u" ", strToken, &nPosition);
        const DWORD dwError = GetLastError();
        EXPECT_EQ(nGot, str.GetToken(u" ", strDword, &dwPosition));
        EXPECT_EQ(dwError, GetLastError());
        EXPECT_EQ(nPosition, dwPosition);
        EXPECT_EQ(Text(strToken), Text(strDword));
    }
    // A position that the call does not move stays as the caller wrote it,
    // bits beyond 32 included (it reads as 0xFFFFFFFF, past the length).
    unsigned long long ullPosition = 0x100000001ull;
    EXPECT_EQ(str.GetToken(u" ", strToken, &ullPosition), 0);
    EXPECT_EQ(ullPosition, 0x100000001ull);
    unsigned int uPosition = 4;
    EXPECT_EQ(str.GetToken(u" ", str, &uPosition), 0);  // its own token
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(uPosition, 4u);
}

TEST(IndexTypes, ElementAccessTakesAnyIntegerIndex) {
    CMuString str(u"abc");
    const CMuString &strConst = str;
    EXPECT_EQ(strConst[size_t(1)], u'b');
    EXPECT_EQ(strConst[1u], u'b');
    EXPECT_EQ(strConst[1ul], u'b');
    EXPECT_EQ(strConst[1ll], u'b');
    EXPECT_EQ(strConst[size_t(3)], 0);  // the terminator
    str[size_t(0)] = u'x';
    str[2ul] = u'z';
    EXPECT_EQ(Text(str), u"xbz");
    // The writable reference is recorded, as through a DWORD: a zero stored
    // through it ends the text for +=.
    str[size_t(1)] = 0;
    str += u"!";
    EXPECT_EQ(TextToZero(str), u"x!");
    EXPECT_TRUE(HoldsInvariants(str));
}

}  // namespace
