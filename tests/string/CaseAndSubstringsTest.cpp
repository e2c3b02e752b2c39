#include <string>

#include "MuTestSupport.h"

namespace {

// Stored as the last error before the calls under test; finding it again afterwards shows that
// none of them left another value there.
const DWORD kUntouched = 0xC0FFEE;

TEST(MakeCase, OnlyTheLettersAToZ) {
    const struct {
        std::u16string text;
        std::u16string lower;
        std::u16string upper;
    } cases[] = {
        {u"abc", u"abc", u"ABC"},
        {u"", u"", u""},
        {u"@AZ[`az{", u"@az[`az{", u"@AZ[`AZ{"},                 // the neighbours of both ranges
        {u"\u00c0B\u00e9", u"\u00c0b\u00e9", u"\u00c0B\u00e9"},  // accented letters stay
        {u"\u0130\u0131\u212a", u"\u0130\u0131\u212a", u"\u0130\u0131\u212a"},
        {std::u16string(u"Ab\0Cd", 5), std::u16string(u"ab\0Cd", 5),
         std::u16string(u"AB\0Cd", 5)},  // stops at the zero
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(Escape(c.text));
        Probe strLower(MakeString(c.text)), strUpper(MakeString(c.text));
        const DWORD dwCapacity = strLower.dwCapacity;
        SetLastError(kUntouched);
        strLower.MakeLower();
        strUpper.MakeUpper();
        EXPECT_EQ(Escape(Text(strLower)), Escape(c.lower));
        EXPECT_EQ(Escape(Text(strUpper)), Escape(c.upper));
        EXPECT_EQ(GetLastError(), kUntouched);
        EXPECT_EQ(strLower.dwCapacity, dwCapacity);
        EXPECT_TRUE(HoldsInvariants(strLower));
        EXPECT_TRUE(HoldsInvariants(strUpper));
    }
}

TEST(MakeCase, CallsNoHeap) {
    CMuString str(W(u"Mixed Case Text"));
    // Armed only after str has its buffer. If either conversion allocated, it would use up the
    // failure and strNext below would get a buffer.
    MuTestFailAllocation(1);
    str.MakeUpper();
    str.MakeLower();
    const CMuString strNext;
    EXPECT_EQ(FieldsOf(strNext).pszBuffer, nullptr);  // the fault was still pending
    EXPECT_EQ(Text(str), u"mixed case text");
}

enum Piece { kLeft, kRight, kMid, kMidToEnd };

struct PieceCase {
    std::u16string text;
    Piece piece;
    DWORD dwFirst;  // the count of Left and Right, the start of Mid
    DWORD dwCount;  // the count of Mid with a count
    std::u16string expected;
};

CMuString Cut(const CMuString &str, const PieceCase &c) {
    switch (c.piece) {
        case kLeft:
            return str.Left(c.dwFirst);
        case kRight:
            return str.Right(c.dwFirst);
        case kMid:
            return str.Mid(c.dwFirst, c.dwCount);
        default:
            return str.Mid(c.dwFirst);
    }
}

// The capacity that copying a string of this length gives.
DWORD CapacityFor(size_t cLength) {
    // Doubles from 4 until the text and its terminator fit: 15 units need 16 and get 16, while 16
    // units need 17 and get 32.
    DWORD dwCapacity = 4;
    while (dwCapacity < cLength + 1) dwCapacity *= 2;
    return dwCapacity;
}

TEST(Substrings, Pieces) {
    const std::u16string abcde = u"abcde";
    // The explicit length 5 keeps what follows the zero. A piece is measured on all five units and
    // then ends at its first zero: Right(4) covers b, zero, c, d and gives "b".
    const std::u16string withZero(u"ab\0cd", 5);
    const PieceCase cases[] = {
        {abcde, kLeft, 0, 0, u""},
        {abcde, kLeft, 2, 0, u"ab"},
        {abcde, kLeft, 5, 0, u"abcde"},
        {abcde, kLeft, 4294967295u, 0, u"abcde"},
        {abcde, kRight, 0, 0, u""},
        {abcde, kRight, 2, 0, u"de"},
        {abcde, kRight, 9, 0, u"abcde"},
        {abcde, kRight, 4294967295u, 0, u"abcde"},
        {abcde, kMid, 1, 3, u"bcd"},
        {abcde, kMid, 3, 10, u"de"},
        {abcde, kMid, 5, 1, u""},
        {abcde, kMid, 0, 4294967295u, u"abcde"},
        {abcde, kMidToEnd, 2, 0, u"cde"},
        {abcde, kMidToEnd, 5, 0, u""},
        {u"", kLeft, 3, 0, u""},
        {u"", kRight, 3, 0, u""},
        {u"", kMidToEnd, 0, 0, u""},
        {u"0123456789abcdef", kLeft, 15, 0, u"0123456789abcde"},    // capacity 16
        {u"0123456789abcdef", kRight, 16, 0, u"0123456789abcdef"},  // capacity 32
        {withZero, kLeft, 4, 0, u"ab"},                             // pieces stop at a zero inside the text
        {withZero, kRight, 4, 0, u"b"},
        {withZero, kRight, 2, 0, u"cd"},
        {withZero, kMid, 2, 2, u""},
        {withZero, kMidToEnd, 3, 0, u"cd"},
        // Starts beyond the length: an empty piece, nothing read.
        {abcde, kMid, 6, 1, u""},
        {abcde, kMid, 4294967295u, 4294967295u, u""},
        {abcde, kMidToEnd, 6, 0, u""},
        {abcde, kMidToEnd, 4294967295u, 0, u""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(Escape(c.text) + " piece " + std::to_string(c.piece) + " " + std::to_string(c.dwFirst) +
                     " " + std::to_string(c.dwCount));
        const CMuString str = MakeString(c.text);
        SetLastError(kUntouched);
        const CMuString strPiece = Cut(str, c);
        EXPECT_EQ(Escape(Text(strPiece)), Escape(c.expected));
        // The capacity follows the text that remains, not the count asked for: Left(4) of withZero
        // keeps two units and has capacity 4, where four units would have 8.
        EXPECT_EQ(FieldsOf(strPiece).dwCapacity, CapacityFor(c.expected.size()));
        EXPECT_TRUE(HoldsInvariants(strPiece));
        EXPECT_EQ(Escape(Text(str)), Escape(c.text));
        EXPECT_EQ(GetLastError(), kUntouched);
    }
}

// Pieces skip the search for a zero where the string's record rules one out,
// so every way of storing one must still end the piece there. Each string
// holds a zero at 1: a, 0, then c to z.
TEST(Substrings, PiecesStopAtAZeroHoweverStored) {
    enum Store { kSetAt, kReference, kAppended, kReferenceKept };
    for (Store store : {kSetAt, kReference, kAppended, kReferenceKept}) {
        SCOPED_TRACE(store);
        CMuString str(W(u"abcdefghijklmnopqrstuvwxyz"));
        if (store == kSetAt) str.SetAt(0, 1);
        if (store == kReference) str[DWORD(1)] = 0;
        if (store == kAppended) {
            str = W(u"a");
            str += static_cast<unsigned short>(0);
            for (char16_t c = u'c'; c <= u'z'; ++c) str += static_cast<unsigned short>(c);
        }
        if (store == kReferenceKept) {
            unsigned short &wKept = str[DWORD(1)];
            EXPECT_EQ(Text(str.Left(2)), u"ab");  // before the reference writes
            wKept = 0;
        }
        ASSERT_EQ(str.GetLength(), 26u);
        EXPECT_EQ(Text(str.Left(20)), u"a");
        EXPECT_EQ(FieldsOf(str.Left(20)).dwCapacity, 4u);
        EXPECT_EQ(Text(str.Mid(0)), u"a");
        EXPECT_EQ(Text(str.Mid(0, 2)), u"a");
        EXPECT_EQ(Text(str.Mid(2, 3)), u"cde");
        EXPECT_EQ(Text(str.Right(3)), u"xyz");
    }
}

TEST(Substrings, ExhaustedHeapGivesAnEmptyPiece) {
    const CMuString str(W(u"abcdefgh"));
    const long lLive = MuTestLiveBlocks();
    // The piece's one block; when the heap refuses it, an empty string's
    // block of 4 (as copying the empty working string gives), and when that
    // is refused too (an empty piece asks for it first), no buffer.
    const struct {
        DWORD dwStart;
        unsigned long ulFail;
        const char16_t *pszExpected;
        DWORD dwCapacity;
    } cases[] = {
        {1, 1, u"", 4},
        {1, 2, u"bcdefg", 8},
        {8, 1, u"", 0},
        {8, 2, u"", 4},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.dwStart) + " fail " + std::to_string(c.ulFail));
        SetLastError(kUntouched);
        MuTestFailAllocation(c.ulFail);
        {
            const CMuString strPiece = str.Mid(c.dwStart, 6);
            MuTestFailAllocation(0);
            EXPECT_EQ(Text(strPiece), c.pszExpected);
            EXPECT_EQ(FieldsOf(strPiece).dwCapacity, c.dwCapacity);
            EXPECT_TRUE(HoldsInvariants(strPiece));
        }
        EXPECT_EQ(GetLastError(), kUntouched);
        EXPECT_EQ(MuTestLiveBlocks(), lLive);
    }
}

TEST(Substrings, ObjectWithoutBufferGivesEmptyPieces) {
    MuTestFailAllocation(1);
    CMuString str;
    SetLastError(kUntouched);
    // All four pieces are built before the body first runs, and they live until the loop ends.
    for (const CMuString &strPiece : {str.Left(2), str.Right(2), str.Mid(0, 2), str.Mid(0)}) {
        EXPECT_EQ(Text(strPiece), u"");
        EXPECT_TRUE(HoldsInvariants(strPiece));
    }
    str.MakeLower();
    str.MakeUpper();
    EXPECT_EQ(GetLastError(), kUntouched);
}

}  // namespace
