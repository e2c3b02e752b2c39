#include <string>
#include <vector>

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

// Texts are copied while they are measured, as long as the buffer has room
// and the text is short; the rest goes to the library's path. Around both
// limits (the room left, texts of 32 units) every outcome is the same.
TEST(AppendText, EveryLengthIntoEveryRoom) {
    const std::u16string kRoomy(40, u'r');  // a capacity of 64
    for (size_t cBefore = 0; cBefore <= 63; ++cBefore)
        for (size_t cText = 0; cText <= 70; ++cText) {
            SCOPED_TRACE(std::to_string(cBefore) + " += " + std::to_string(cText));
            std::u16string before(cBefore, u'b'), text(cText, u't');
            for (size_t i = 0; i < cText; ++i) text[i] = char16_t(u'a' + i % 26);
            Probe str(W(kRoomy.c_str()));
            str = W(before.c_str());
            ASSERT_EQ(str.dwCapacity, 64u);
            SetLastError(kUntouched);
            str += W(text.c_str());
            EXPECT_EQ(Text(str), before + text);
            EXPECT_EQ(str.GetLength(), cBefore + cText);
            EXPECT_EQ(str.dwCapacity, cBefore + cText < 64 ? 64u : cBefore + cText < 128 ? 128u : 256u);
            EXPECT_EQ(GetLastError(), 0u);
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

// How a zero came to be inside the text must not matter to +=, which goes
// behind the first one. Each row prepares a string (with any zero stored by
// SetAt, by += of the zero character, or through a reference from
// operator[], written at once or after other appends), then appends u"XY".
struct ZeroCase {
    const char *pszName;
    void (*prepare)(Probe &str);
    const char16_t *pszToZero;  // the text up to the first zero after u"XY"
    DWORD dwLength;
};

TEST(AppendText, GoesBehindTheFirstZeroHoweverItWasStored) {
    const ZeroCase cases[] = {
        {"SetAt", [](Probe &str) { str.SetAt(0, 2); }, u"abXY", 8},
        {"+= zero character", [](Probe &str) { str += static_cast<unsigned short>(0); }, u"abcdefXY", 9},
        {"write through operator[]", [](Probe &str) { str[DWORD(3)] = 0; }, u"abcXY", 8},
        {"int index", [](Probe &str) { str[4] = 0; }, u"abcdXY", 8},
        {"reference written after appends",
         [](Probe &str) {
             unsigned short &wUnit = str[DWORD(1)];
             str += W(u"gh");
             str += W(u"ij");
             wUnit = 0;
         },
         u"aXY", 12},
        {"two references, the later one lower",
         [](Probe &str) {
             unsigned short &wHigh = str[DWORD(5)];
             unsigned short &wLow = str[DWORD(2)];
             str += W(u"g");
             wHigh = 0;
             str += W(u"h");  // behind the zero at 5
             wLow = 0;
         },
         u"abXY", 10},
        {"a zero stored, then overwritten", [](Probe &str) { str.SetAt(0, 2), str.SetAt(u'Z', 2); },
         u"abZdefXY", 8},
        {"reference written, then the text trimmed at the front",
         [](Probe &str) {
             str[DWORD(4)] = 0;
             str.TrimLeft(static_cast<unsigned short>(u'a'));
         },
         u"bcdXY", 7},
        {"zero copied with the text",
         [](Probe &str) {
             str[DWORD(3)] = 0;
             str = Probe(static_cast<const CMuString &>(str));
         },
         u"abcXY", 8},
        {"zero moved by an insertion", [](Probe &str) { str.SetAt(0, 1), str.Insert(W(u"01"), 0); }, u"01aXY",
         10},
        {"zero from a format", [](Probe &str) { str.AppendFormat(W(u"%c%s"), 0, W(u"gh")); }, u"abcdefXY",
         11},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pszName);
        Probe str(W(u"abcdef"));
        str.Grow(64);  // room for every row: no reference outlives the buffer
        c.prepare(str);
        str += W(u"XY");
        EXPECT_EQ(TextToZero(str), c.pszToZero);
        EXPECT_EQ(str.GetLength(), c.dwLength);
        EXPECT_TRUE(HoldsInvariants(str));
    }
}

// A long run of appends with zeros stored now and then, by every means,
// against a model that reads the whole text for its first zero at each
// append, as the operation is defined. References are written only until
// the buffer moves.
TEST(AppendText, RunsAgreeWithReadingTheWholeText) {
    for (unsigned uSeed = 1; uSeed <= 20; ++uSeed) {
        SCOPED_TRACE(uSeed);
        unsigned uState = uSeed;
        auto next = [&uState](unsigned uRange) {
            uState = uState * 1103515245u + 12345u;
            return (uState >> 8) % uRange;
        };
        Probe str;
        std::u16string model;
        struct Held {
            unsigned short *pUnit;
            DWORD dwIndex;
            DWORD dwCapacity;
        };
        std::vector<Held> held;
        for (int nStep = 0; nStep < 3000 && !HasFailure(); ++nStep) {
            switch (next(8)) {
                case 0:
                case 1:
                case 2: {
                    std::u16string text(next(20), u'x');
                    for (char16_t &w : text) w = char16_t(u'a' + next(26));
                    size_t nZero = model.find(u'\0');
                    if (nZero == std::u16string::npos) nZero = model.size();
                    str += W(text.c_str());
                    // Behind a zero inside the text, what lies between the
                    // appended text and the new length is not fixed (it may
                    // be memory the growth left uninitialised): the run
                    // sets it to '?' in both before comparing.
                    ASSERT_EQ(str.GetLength(), model.size() + text.size());
                    model = model.substr(0, nZero) + text;
                    if (nZero + text.size() < str.GetLength()) model += u'\0';
                    while (model.size() < str.GetLength()) {
                        str.SetAt(u'?', DWORD(model.size()));
                        model += u'?';
                    }
                    break;
                }
                case 3:
                    str += static_cast<unsigned short>(next(4) ? u'a' + next(26) : 0);
                    model += char16_t(Text(str).back());
                    break;
                case 4:
                    if (!model.empty()) {
                        const DWORD dwAt = DWORD(next(DWORD(model.size())));
                        str.SetAt(0, dwAt);
                        model[dwAt] = 0;
                    }
                    break;
                case 5:
                    if (!model.empty()) {
                        const DWORD dwAt = DWORD(next(DWORD(model.size())));
                        held.push_back({&str[dwAt], dwAt, str.dwCapacity});
                    }
                    break;
                case 6:
                    // A reference written while it still reaches the buffer.
                    if (!held.empty()) {
                        const Held h = held[next(DWORD(held.size()))];
                        if (h.dwCapacity == str.dwCapacity && h.dwIndex < model.size()) {
                            *h.pUnit = next(2) ? 0 : u'R';
                            model[h.dwIndex] = *h.pUnit;
                        }
                    }
                    break;
                case 7:
                    if (next(8) == 0) {
                        str.Empty();
                        model.clear();
                    }
                    break;
            }
            ASSERT_EQ(Text(str), model);
            ASSERT_TRUE(HoldsInvariants(str));
        }
    }
}

// Appending a string is appending its text pointer: up to its first zero,
// however that zero was stored, and its own text twice.
TEST(AppendString, SameAsAppendingItsText) {
    struct Case {
        const char *pszName;
        void (*prepare)(Probe &strOther);
    } cases[] = {
        {"plain", [](Probe &) {}},
        {"zero by SetAt", [](Probe &strOther) { strOther.SetAt(0, 1); }},
        {"zero through a reference", [](Probe &strOther) { strOther[DWORD(2)] = 0; }},
        {"reference kept, not written", [](Probe &strOther) { (void)strOther[DWORD(2)]; }},
        {"emptied", [](Probe &strOther) { strOther.Empty(); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pszName);
        Probe strOther(W(u"wxyz"));
        c.prepare(strOther);
        Probe strByString(W(u"ab")), strByText(W(u"ab"));
        SetLastError(kUntouched);
        strByString += static_cast<const CMuString &>(strOther);
        EXPECT_EQ(GetLastError(), 0u);
        strByText += static_cast<const unsigned short *>(strOther);
        EXPECT_EQ(Text(strByString), Text(strByText));
        EXPECT_EQ(strByString.dwCapacity, strByText.dwCapacity);
        EXPECT_TRUE(HoldsInvariants(strByString));
    }
    Probe str(W(u"abc"));
    str += static_cast<const CMuString &>(str);
    EXPECT_EQ(Text(str), u"abcabc");
    // An object without a buffer reads as the empty text.
    MuTestFailAllocation(1);
    const Probe strNone;
    MuTestFailAllocation(0);
    ASSERT_EQ(strNone.pszBuffer, nullptr);
    str += static_cast<const CMuString &>(strNone);
    EXPECT_EQ(Text(str), u"abcabc");
    EXPECT_EQ(GetLastError(), 0u);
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
