/*
 * Exercises CMuString construction, assignment, element access, capacity growth and behaviour on
 * an exhausted heap. Probe opens the object's buffer, length, capacity and narrow pointer to the
 * tests, so they compare stored state as well as text. Many tests plant a marker as the last error
 * before a call, which tells a call that leaves the error alone from one that reports success as
 * 0. MuTestFailAllocation(1) makes the next allocation fail and is then used up, so it has to be
 * armed right before the operation under test.
 */
#include "MuTestSupport.h"

namespace {

// Differs from the codes the tests expect (0, 14 and 1413), so finding it afterwards means the
// call did not write the last error.
const DWORD kUntouched = 0xC0FFEE;

// The expected capacity counts units with the terminator, doubled up from 4: 8 units need 9 and
// get 16, 17 units need 18 and get 32.
struct ConstructCase {
    const char16_t *pszText;  // null: the wide-text constructor with null
    DWORD dwCapacity;
};

TEST(Construct, FromWideTextSizesTheBuffer) {
    const ConstructCase cases[] = {
        {nullptr, 4}, {u"", 4},          {u"abc", 4},  // 3 units + terminator fit in 4
        {u"abcd", 8}, {u"abcdefgh", 16}, {u"abcdefghijklmnopq", 32},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pszText ? Escape(c.pszText) : "null");
        SetLastError(kUntouched);
        const Probe str(W(c.pszText));
        const std::u16string expected = c.pszText ? c.pszText : u"";
        EXPECT_EQ(Text(str), expected);
        EXPECT_EQ(str.GetLength(), expected.size());
        EXPECT_EQ(str.IsEmpty(), expected.empty() ? 1 : 0);
        EXPECT_EQ(str.dwCapacity, c.dwCapacity);
        EXPECT_EQ(str.pszNarrow, nullptr);
        EXPECT_TRUE(HoldsInvariants(str));
        // Construction leaves the last error alone, unlike assignment, which sets it to 0 on
        // success.
        EXPECT_EQ(GetLastError(), kUntouched);
    }
}

TEST(Construct, DefaultIsEmptyWithCapacityFour) {
    const Probe str;
    EXPECT_EQ(str.dwCapacity, 4u);
    EXPECT_EQ(str.GetLength(), 0u);
    EXPECT_EQ(str.IsEmpty(), 1);
    EXPECT_TRUE(HoldsInvariants(str));
}

TEST(Construct, CopySizesForTheLengthNotTheSourceCapacity) {
    const struct {
        const char16_t *pszText;
        DWORD dwCapacity;
    } cases[] = {{u"abc", 4}, {u"abcd", 8}, {u"abcdefgh", 16}};
    for (const auto &c : cases) {
        SCOPED_TRACE(Escape(c.pszText));
        // The 57 units and terminator give the source a capacity of 64, which the short assignment
        // that follows does not shrink. A copy of "abc" with capacity 4 therefore shows that the
        // length decided its size.
        Probe strSource(W(u"a long text that needs a bigger buffer than the copy does"));
        strSource = W(c.pszText);
        const Probe strCopy(strSource);
        EXPECT_EQ(Text(strCopy), c.pszText);
        EXPECT_EQ(strCopy.dwCapacity, c.dwCapacity);
        EXPECT_NE(strCopy.pszBuffer, strSource.pszBuffer);
        EXPECT_TRUE(HoldsInvariants(strCopy));
    }
}

TEST(Construct, CopyKeepsTheLengthOfATextWithAStoredZero) {
    Probe strSource(W(u"abc"));
    // SetAt takes the character first and the index second, so this puts a zero at index 1. A copy
    // that measured its source by searching for the terminator would end up with length 1 instead
    // of 3.
    strSource.SetAt(0, 1);
    const Probe strCopy(strSource);
    EXPECT_EQ(strCopy.GetLength(), 3u);
    EXPECT_EQ(TextToZero(strCopy), u"a");
    EXPECT_TRUE(HoldsInvariants(strCopy));
}

struct AssignCase {
    const char16_t *pszBefore;
    const char16_t *pszAssigned;  // null: assign a null pointer
    DWORD dwCapacity;
};

// Capacity follows the larger of the old buffer and the new need: 26 units need 27 and move from 4
// to 32, while a short or null text keeps the 16 that "abcdefghijkl" got.
TEST(AssignText, GrowsOnlyWhenTheTerminatorWouldNotFit) {
    const AssignCase cases[] = {
        {u"", u"abc", 4},  // 3 units: no growth
        {u"", u"abcd", 8},
        {u"abcdefghijkl", u"ab", 16},  // never shrinks
        {u"abcdefghijkl", nullptr, 16},
        {u"abcdefghijkl", u"", 16},
        {u"x", u"abcdefghijklmnopqrstuvwxyz", 32},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(Escape(c.pszBefore) + " = " + (c.pszAssigned ? Escape(c.pszAssigned) : "null"));
        Probe str(W(c.pszBefore));
        SetLastError(kUntouched);
        CMuString &strResult = (str = W(c.pszAssigned));
        EXPECT_EQ(&strResult, &str);
        EXPECT_EQ(Text(str), c.pszAssigned ? c.pszAssigned : u"");
        EXPECT_EQ(str.dwCapacity, c.dwCapacity);
        EXPECT_EQ(GetLastError(), 0u);
        EXPECT_TRUE(HoldsInvariants(str));
    }
}

TEST(AssignText, FromInsideItsOwnBuffer) {
    Probe str(W(u"abcdef"));
    // Source and destination overlap: "cdef" moves down two units within the same buffer. The old
    // content must stay readable until it is copied, so the assignment may not clear or release
    // the buffer first.
    str = static_cast<const unsigned short *>(str) + 2;
    EXPECT_EQ(Text(str), u"cdef");
    EXPECT_TRUE(HoldsInvariants(str));
}

TEST(AssignString, CopiesTheTextAndKeepsTheNarrowBuffer) {
    Probe str(W(u"ab"));
    const CMuString strOther(W(u"hello world"));
    SetLastError(kUntouched);
    str = strOther;
    EXPECT_EQ(Text(str), u"hello world");
    EXPECT_EQ(str.dwCapacity, 16u);
    EXPECT_EQ(GetLastError(), 0u);
    EXPECT_TRUE(HoldsInvariants(str));
}

TEST(AssignString, ToItselfChangesNothing) {
    Probe str(W(u"same"));
    const unsigned short *pBefore = str.pszBuffer;
    SetLastError(kUntouched);
    str = static_cast<const CMuString &>(str);
    EXPECT_EQ(Text(str), u"same");
    EXPECT_EQ(str.pszBuffer, pBefore);
    // Self-assignment still reports success by setting 0, even though buffer and text stay as they
    // were.
    EXPECT_EQ(GetLastError(), 0u);
}

TEST(AssignCharacter, GivesOneUnit) {
    for (const char16_t *pszBefore : {u"", u"a long text"}) {
        Probe str(W(pszBefore));
        // One unit and its terminator fit the smallest capacity, 4, so the assignment neither
        // grows nor shrinks: the empty text stays at 4 and the 11-unit one at 16.
        const DWORD dwCapacity = str.dwCapacity;
        SetLastError(kUntouched);
        str = static_cast<unsigned short>(u'Z');
        EXPECT_EQ(Text(str), u"Z");
        EXPECT_EQ(str.dwCapacity, dwCapacity);
        EXPECT_EQ(GetLastError(), 0u);
        EXPECT_TRUE(HoldsInvariants(str));
    }
}

// 100 units need 101, hence 128. Emptying resets the length but keeps the block for reuse, and it
// does not write the last error.
TEST(Empty, KeepsTheBufferAndCapacity) {
    const std::u16string text(100, u'x');
    Probe str(W(text.c_str()));
    const unsigned short *pBefore = str.pszBuffer;
    SetLastError(kUntouched);
    str.Empty();
    EXPECT_EQ(str.GetLength(), 0u);
    EXPECT_EQ(str.IsEmpty(), 1);
    EXPECT_EQ(str.dwCapacity, 128u);
    EXPECT_EQ(str.pszBuffer, pBefore);
    EXPECT_EQ(GetLastError(), kUntouched);
    EXPECT_TRUE(HoldsInvariants(str));
}

TEST(IsEmpty, LooksAtTheLengthNotTheFirstUnit) {
    CMuString str(W(u"abc"));
    // Leaves a zero as first unit while the length stays 3, so a test of the first unit would
    // wrongly report an empty text.
    str.SetAt(0, 0);
    EXPECT_EQ(str.IsEmpty(), 0);
}

TEST(ElementAccess, UncheckedFormsReadAndWrite) {
    CMuString str(W(u"abc"));
    const CMuString &strConst = str;
    EXPECT_EQ(strConst[0], u'a');
    EXPECT_EQ(strConst[DWORD(2)], u'c');
    // An index equal to the length is allowed for reading through these operators, whereas GetAt
    // refuses it.
    EXPECT_EQ(strConst[3], 0);  // the terminator
    EXPECT_EQ(strConst[DWORD(3)], 0);
    SetLastError(kUntouched);
    str[1] = u'X';
    str[DWORD(2)] = u'Y';
    EXPECT_EQ(Text(str), u"aXY");
    EXPECT_EQ(GetLastError(), kUntouched);
}

struct CheckedCase {
    const char16_t *pszText;
    DWORD dwIndex;
    unsigned short wExpected;  // GetAt's result
    DWORD dwError;
};

// The index is compared as unsigned, so 0xFFFFFFFF, which is what -1 becomes, is simply too large.
// Success writes 0 to the last error, which keeps a stored zero distinguishable from a refusal.
TEST(GetAt, ChecksTheIndexAgainstTheLength) {
    const CheckedCase cases[] = {
        {u"abc", 0, u'a', 0},          {u"abc", 2, u'c', 0},
        {u"abc", 3, 0, 1413},  // the terminator is not readable here
        {u"abc", 0xFFFFFFFF, 0, 1413}, {u"", 0, 0, 1413},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(Escape(c.pszText) + " at " + std::to_string(c.dwIndex));
        const CMuString str(W(c.pszText));
        SetLastError(kUntouched);
        EXPECT_EQ(str.GetAt(c.dwIndex), c.wExpected);
        EXPECT_EQ(GetLastError(), c.dwError);
    }
}

TEST(SetAt, StoresBelowTheLengthOnly) {
    const struct {
        DWORD dwIndex;
        unsigned short wChar;
        int nResult;
        const char16_t *pszAfter;
        DWORD dwError;
    } cases[] = {
        {0, u'X', 1, u"Xbc", 0},
        {2, u'X', 1, u"abX", 0},
        {3, u'X', 0, u"abc", 1413},  // never lengthens
        {1, 0, 1, u"a\0c", 0},       // a zero is stored, the length stays
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.dwIndex);
        CMuString str(W(u"abc"));
        SetLastError(kUntouched);
        EXPECT_EQ(str.SetAt(c.wChar, c.dwIndex), c.nResult);
        // The explicit count of 3 is needed for the row with a stored zero; built from the pointer
        // alone, the expected text would stop after "a".
        EXPECT_EQ(Text(str), std::u16string(c.pszAfter, 3));
        EXPECT_EQ(str.GetLength(), 3u);
        EXPECT_EQ(GetLastError(), c.dwError);
        EXPECT_TRUE(HoldsInvariants(str));
    }
}

TEST(Alloc, StartsAtFourAndDoubles) {
    const struct {
        DWORD dwWanted, dwCapacity;
    } cases[] = {{0, 4}, {1, 4}, {4, 4}, {5, 8}, {8, 8}, {9, 16}, {16, 16}, {17, 32}, {1000, 1024}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.dwWanted);
        // The constructor would otherwise allocate a buffer of its own. The failure is spent on
        // it, so the Alloc call below reaches a working heap.
        MuTestFailAllocation(1);
        Probe str;  // left without a buffer, as Alloc expects to find it
        ASSERT_EQ(str.pszBuffer, nullptr);
        ASSERT_EQ(str.Alloc(c.dwWanted), 1);
        EXPECT_EQ(str.dwCapacity, c.dwCapacity);
        // Gives the new buffer a terminator and a matching length, so that the object holds a
        // proper empty text when it is destroyed.
        str.pszBuffer[0] = 0;
        str.dwLength = 0;
    }
}

// The request counts units including the terminator. From capacity 4, a request of 5 doubles once
// to 8, and 1000 doubles eight times to 1024.
TEST(Grow, DoublesUntilTheRequestFits) {
    const struct { DWORD dwWanted, dwCapacity; } cases[] = {{0, 4}, {4, 4}, {5, 8}, {9, 16}, {1000, 1024}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.dwWanted);
        Probe str(W(u"abc"));
        ASSERT_EQ(str.Grow(c.dwWanted), 1);
        EXPECT_EQ(str.dwCapacity, c.dwCapacity);
        EXPECT_EQ(Text(str), u"abc");  // content kept, length untouched
        EXPECT_TRUE(HoldsInvariants(str));
    }
}

TEST(Grow, ReturnsAtOnceWhenTheCapacitySuffices) {
    Probe str(W(u"abcdefgh"));
    const unsigned short *pBefore = str.pszBuffer;
    MuTestFailAllocation(1);  // any heap call would fail
    EXPECT_EQ(str.Grow(16), 1);
    // Grow made no allocation, so the armed failure is still pending; it is cleared before it can
    // hit a later one.
    MuTestFailAllocation(0);
    EXPECT_EQ(str.pszBuffer, pBefore);
    EXPECT_EQ(str.dwCapacity, 16u);
}

// Doubling from 4 reaches 0x80000000 at most, since the next step would wrap a DWORD to 0. Larger
// requests must be refused without looping, and without touching the text or leaving a block
// behind.
TEST(Grow, RefusesMoreThanDoublingCanReach) {
    Probe str(W(u"abc"));
    const long lLive = MuTestLiveBlocks();
    EXPECT_EQ(str.Grow(0x80000001u), 0);
    EXPECT_EQ(str.Grow(0xFFFFFFFFu), 0);
    EXPECT_EQ(str.dwCapacity, 4u);
    EXPECT_EQ(Text(str), u"abc");
    EXPECT_EQ(MuTestLiveBlocks(), lLive);
}

}  // namespace

namespace {

// The state after a failed construction: no buffer, capacity 0, length 0.
void ExpectNoBuffer(const CMuString &str) {
    const Fields f = FieldsOf(str);
    EXPECT_EQ(f.pszBuffer, nullptr);
    EXPECT_EQ(f.dwCapacity, 0u);
    EXPECT_EQ(f.dwLength, 0u);
    EXPECT_EQ(f.pszNarrow, nullptr);
}

TEST(Construct, ExhaustedHeapLeavesNoBuffer) {
    const CMuString strSource(W(u"source"));
    const long lLive = MuTestLiveBlocks();
    SetLastError(kUntouched);
    // Each armed failure serves one constructor, so it is armed again before the next two.
    MuTestFailAllocation(1);
    CMuString strDefault;
    MuTestFailAllocation(1);
    CMuString strFromText(W(u"text"));
    MuTestFailAllocation(1);
    CMuString strCopy(strSource);
    ExpectNoBuffer(strDefault);
    ExpectNoBuffer(strFromText);
    ExpectNoBuffer(strCopy);
    // A failed constructor does not report through the last error either; the missing buffer is
    // the sign of it.
    EXPECT_EQ(GetLastError(), kUntouched);
    EXPECT_EQ(MuTestLiveBlocks(), lLive);
}

TEST(Assign, ExhaustedHeapLeavesTheObjectUnchanged) {
    // A character always fits a real buffer; only text and strings grow.
    const CMuString strLong(W(u"a text longer than four"));
    for (bool bFromString : {true, false}) {
        SCOPED_TRACE(bFromString);
        Probe str(W(u"abc"));
        const unsigned short *pBefore = str.pszBuffer;
        // The 23 units need 24, so the assignment must grow from 4 and meets the failure. The old
        // buffer may be given up only once the new one exists, or "abc" would be lost.
        MuTestFailAllocation(1);
        if (bFromString)
            str = strLong;
        else
            str = static_cast<const unsigned short *>(strLong);
        EXPECT_EQ(GetLastError(), 14u);
        EXPECT_EQ(Text(str), u"abc");
        EXPECT_EQ(str.dwCapacity, 4u);
        EXPECT_EQ(str.pszBuffer, pBefore);
        EXPECT_TRUE(HoldsInvariants(str));
    }
}

TEST(NoBuffer, EveryOperationFailsCleanly) {
    MuTestFailAllocation(1);
    Probe str;
    ASSERT_EQ(str.pszBuffer, nullptr);
    // The failure was used up by str, so this string gets a real buffer.
    const CMuString strOther(W(u"other"));

    EXPECT_EQ(str.GetLength(), 0u);
    EXPECT_EQ(str.IsEmpty(), 1);
    EXPECT_EQ(TextToZero(str), u"");  // reads as the empty text, never null
    str.Empty();
    EXPECT_EQ(str[0], 0);
    str[DWORD(0)] = u'x';  // unchecked write lands nowhere
    EXPECT_EQ(str.GetAt(0), 0);
    EXPECT_EQ(GetLastError(), 1413u);
    EXPECT_EQ(str.SetAt(u'x', 0), 0);
    // The heap works again, yet growth is refused: doubling a capacity of 0 stays at 0, as in the
    // {0, 1, 0} row of the CapacityFor test. An object without a buffer thus stays without one.
    EXPECT_EQ(str.Grow(4), 0);

    str = strOther;
    EXPECT_EQ(GetLastError(), 14u);
    // Even the empty text needs room for its terminator, so this fails too.
    str = W(u"");
    EXPECT_EQ(GetLastError(), 14u);
    str = static_cast<unsigned short>(u'x');
    EXPECT_EQ(GetLastError(), 14u);
    ExpectNoBuffer(str);

    // As the argument of an assignment, or the source of a copy.
    Probe strTarget(W(u"kept"));
    // Clears the 14 left by the assignments above, so that the next check sees the error of this
    // assignment.
    SetLastError(0);
    // The target has room, but a source without a buffer counts as a failed string rather than an
    // empty one, so the target keeps its text.
    strTarget = str;
    EXPECT_EQ(GetLastError(), 14u);
    EXPECT_EQ(Text(strTarget), u"kept");
    const CMuString strCopy(str);
    ExpectNoBuffer(strCopy);
}

// The doubling rule as the header gives it to callers: every request gets
// an answer, 0 for one that no capacity of the rule holds.
TEST(CapacityFor, DoublesUpToTheLargestCapacity) {
    // The result starts at dwFrom and is not reduced: from 8, a request of 3 gives 8. 0x40000001
    // is one more than 2^30 and so needs 2^31. Starting from 0x80000000 or from 0, doubling yields
    // 0, which must end the search.
    const struct {
        DWORD dwFrom, dwWanted, dwExpected;
    } cases[] = {
        {4, 0, 4},
        {4, 4, 4},
        {4, 5, 8},
        {8, 3, 8},
        {4, 1000, 1024},
        {4, 0x40000001u, 0x80000000u},
        {4, 0x80000000u, 0x80000000u},
        {4, 0x80000001u, 0},
        {4, 0xFFFFFFFFu, 0},
        {0x80000000u, 0x80000001u, 0},
        {0, 1, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MuStringDetail::CapacityFor(c.dwFrom, c.dwWanted), c.dwExpected)
            << c.dwFrom << " " << c.dwWanted;
}

}  // namespace
