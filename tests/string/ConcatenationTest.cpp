#include <string>

#include "MuTestSupport.h"

namespace {

const DWORD kUntouched = 0xC0FFEE;

struct AppendCase {
    const char16_t *pszBefore;
    const char16_t *pszAppended;  // null: a null text
    const char16_t *pszAfter;
    DWORD dwCapacity;
    DWORD dwError;
};

TEST(AppendText, GrowsOnlyWhenTheTerminatorWouldNotFit) {
    const AppendCase cases[] = {
        {u"ab", u"c", u"abc", 4, 0},
        {u"abc", u"d", u"abcd", 8, 0},  // new length equal to the capacity
        {u"abc", u"", u"abc", 4, 0},
        {u"abc", nullptr, u"abc", 4, kUntouched},
        {u"", u"0123456789abcdef", u"0123456789abcdef", 32, 0},
        {u"abcdefg", u"h", u"abcdefgh", 16, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(Escape(c.pszBefore) + " += " + (c.pszAppended ? Escape(c.pszAppended) : "null"));
        Probe str(W(c.pszBefore));
        SetLastError(kUntouched);
        CMuString &strResult = (str += W(c.pszAppended));
        EXPECT_EQ(&strResult, &str);
        EXPECT_EQ(Text(str), c.pszAfter);
        EXPECT_EQ(str.dwCapacity, c.dwCapacity);
        EXPECT_EQ(GetLastError(), c.dwError);
        EXPECT_TRUE(HoldsInvariants(str));
    }
}

TEST(AppendText, ItsOwnTextAppendsItTwice) {
    Probe str(W(u"abc"));
    str += static_cast<const unsigned short *>(str);  // the buffer moves while growing
    EXPECT_EQ(Text(str), u"abcabc");
    str += static_cast<const unsigned short *>(str) + 4;
    EXPECT_EQ(Text(str), u"abcabcbc");
    EXPECT_TRUE(HoldsInvariants(str));
}

TEST(AppendText, GoesBehindAZeroStoredInsideTheText) {
    Probe str(W(u"abcd"));
    str.SetAt(0, 1);
    str += W(u"XY");
    EXPECT_EQ(str.GetLength(), 6u);
    EXPECT_EQ(TextToZero(str), u"aXY");
    EXPECT_TRUE(HoldsInvariants(str));
}

TEST(AppendCharacter, StoresAnyUnitIncludingZero) {
    Probe str(W(u"abc"));
    SetLastError(kUntouched);
    str += static_cast<unsigned short>(u'd');
    EXPECT_EQ(Text(str), u"abcd");
    EXPECT_EQ(str.dwCapacity, 8u);
    EXPECT_EQ(GetLastError(), 0u);
    str += static_cast<unsigned short>(0);
    EXPECT_EQ(str.GetLength(), 5u);
    EXPECT_EQ(TextToZero(str), u"abcd");
    EXPECT_TRUE(HoldsInvariants(str));
}

TEST(Append, RepeatedAppendsReallocateLogarithmically) {
    Probe str;
    const unsigned short *pLast = str.pszBuffer;
    int nMoves = 0;
    DWORD dwCapacities = 0;
    for (int i = 0; i < 100000; ++i) {
        const DWORD dwBefore = str.dwCapacity;
        str += static_cast<unsigned short>(u'a' + i % 26);
        if (str.dwCapacity != dwBefore) ++dwCapacities;
        if (str.pszBuffer != pLast) ++nMoves, pLast = str.pszBuffer;
    }
    EXPECT_EQ(str.GetLength(), 100000u);
    EXPECT_EQ(str.dwCapacity, 131072u);
    EXPECT_EQ(dwCapacities, 15u);  // 4 -> 131072
    EXPECT_LE(nMoves, 15);
}

TEST(Append, ExhaustedHeapLeavesTheObjectUnchanged) {
    for (bool bText : {true, false}) {
        Probe str(W(u"abc"));
        const unsigned short *pBefore = str.pszBuffer;
        MuTestFailAllocation(1);
        if (bText)
            str += W(u"defg");
        else
            str += static_cast<unsigned short>(u'd');
        EXPECT_EQ(GetLastError(), 14u);
        EXPECT_EQ(Text(str), u"abc");
        EXPECT_EQ(str.dwCapacity, 4u);
        EXPECT_EQ(str.pszBuffer, pBefore);
    }
}

TEST(Append, LengthsThatWouldWrapFailAsExhaustedHeap) {
    // A length near the 32-bit limit, forged through the protected field:
    // the sum must be refused before anything is written.
    Probe str(W(u"abc"));
    str.dwLength = 0x7FFFFFFE;
    str += W(u"abcdef");
    EXPECT_EQ(GetLastError(), 14u);
    EXPECT_EQ(str.dwLength, 0x7FFFFFFEu);
    str.dwLength = 0xFFFFFFFE;
    str += static_cast<unsigned short>(u'x');
    EXPECT_EQ(GetLastError(), 14u);
    Probe strTarget;
    strTarget = static_cast<const CMuString &>(str);
    EXPECT_EQ(GetLastError(), 14u);
    EXPECT_EQ(strTarget.dwCapacity, 4u);
    const Probe strCopy(str);
    EXPECT_EQ(strCopy.pszBuffer, nullptr);
    str.dwLength = 3;
    EXPECT_EQ(Text(str), u"abc");
}

TEST(Plus, LeavesTheObjectAndReturnsTheJoin) {
    const CMuString str(W(u"abc"));
    SetLastError(kUntouched);
    const Probe strText = str + W(u"def");
    EXPECT_EQ(GetLastError(), 0u);
    SetLastError(kUntouched);
    const Probe strChar = str + static_cast<unsigned short>(u'!');
    EXPECT_EQ(GetLastError(), 0u);
    SetLastError(kUntouched);
    const Probe strNull = str + static_cast<const unsigned short *>(nullptr);
    EXPECT_EQ(GetLastError(), kUntouched);
    const Probe strTwice = str + static_cast<const unsigned short *>(str);
    EXPECT_EQ(Text(str), u"abc");
    EXPECT_EQ(Text(strText), u"abcdef");
    EXPECT_EQ(strText.dwCapacity, 8u);
    EXPECT_EQ(Text(strChar), u"abc!");
    EXPECT_EQ(Text(strNull), u"abc");
    EXPECT_EQ(Text(strTwice), u"abcabc");
    for (const Probe *p : {&strText, &strChar, &strNull, &strTwice}) EXPECT_TRUE(HoldsInvariants(*p));
}

TEST(Plus, ExhaustedHeapAtEachStep) {
    const CMuString str(W(u"abc"));
    const long lLive = MuTestLiveBlocks();
    // 1: the working copy, 2: its growth, 3: the result.
    for (unsigned long ulFail = 1; ulFail <= 4; ++ulFail) {
        SCOPED_TRACE(ulFail);
        SetLastError(kUntouched);
        MuTestFailAllocation(ulFail);
        {
            const CMuString strResult = str + W(u"defg");  // no further copy
            MuTestFailAllocation(0);
            if (ulFail == 4) {
                EXPECT_EQ(Text(strResult), u"abcdefg");
                EXPECT_EQ(GetLastError(), 0u);
            } else if (ulFail == 2) {
                EXPECT_EQ(Text(strResult), u"abc");  // a copy of the unchanged object
                EXPECT_EQ(GetLastError(), 14u);
            } else {
                // No buffer for the working copy or the result: reported,
                // also when the append itself went well.
                EXPECT_EQ(FieldsOf(strResult).pszBuffer, nullptr);
                EXPECT_EQ(GetLastError(), 14u);
                EXPECT_TRUE(HoldsInvariants(strResult));
            }
        }
        EXPECT_EQ(Text(str), u"abc");
        EXPECT_EQ(MuTestLiveBlocks(), lLive);
    }
}

}  // namespace
