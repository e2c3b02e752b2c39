// Moves give the text, length and last-error code that copies give, and
// take the other's buffer over with its capacity; the string moved from is
// an empty string that works. Swaps exchange.
#include <CMuPathString.h>
#include <CMuStringLessNoCase.h>
#include <CMuSysPathString.h>

#include <algorithm>
#include <functional>
#include <new>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "MuTestSupport.h"

namespace {

// A recognisable value planted before an operation, so a test can tell a last-error code left
// alone from one set to 0.
const DWORD kUntouched = 0xC0FFEE;

// std::vector moves its elements when it grows only if their move constructor cannot throw;
// otherwise it copies copyable ones. The buffer check in GrowAndSortByMoving depends on this.
static_assert(std::is_nothrow_move_constructible<CMuString>::value, "");
static_assert(std::is_nothrow_move_assignable<CMuString>::value, "");
static_assert(std::is_nothrow_move_constructible<CMuPathString>::value, "");
static_assert(std::is_nothrow_move_assignable<CMuSysPathString>::value, "");

// The strings the moves start from: how each is made decides its capacity.
struct Maker {
    const char *pszName;
    // Works on an already constructed Probe, so calling it on two of them gives two strings in the
    // same state, one to copy and one to move.
    std::function<void(Probe &)> make;
};

// The first text has 59 units and a terminator, which takes a capacity of 64. The shorter text
// assigned next keeps that buffer, so length and capacity no longer match.
void Roomy(Probe &str, const char16_t *pszText) {
    str = W(u"a text that needs a buffer of sixty-four units, not sixteen");
    str = W(pszText);
}

// Rebuilds the object in place while the first allocation fails. The destructor must run first, or
// the old buffer would leak, and the final call lets later allocations succeed again.
void NoBuffer(Probe &str) {
    str.~Probe();
    MuTestFailAllocation(1);
    new (&str) Probe();
    MuTestFailAllocation(0);
}

// strTaken takes the buffer and frees it on return. Like NoBuffer this leaves a null buffer, but
// here later writes succeed, while after NoBuffer they fail with 14.
void MovedFrom(Probe &str) { Probe strTaken(std::move(str)); }

const std::vector<Maker> &Makers() {
    static const std::vector<Maker> makers = {
        {"empty", [](Probe &) {}},
        {"short text", [](Probe &str) { str = W(u"xy"); }},
        {"text of 10", [](Probe &str) { str = W(u"abcdefghij"); }},
        {"text of 10 in 64", [](Probe &str) { Roomy(str, u"abcdefghij"); }},
        {"short text in 64", [](Probe &str) { Roomy(str, u"xy"); }},
        {"a zero inside", [](Probe &str) { str = MakeString(std::u16string(u"ab\0cdefgh", 9)); }},
        {"narrow text", [](Probe &str) { str = W(u"narrow"), (void)static_cast<const char *>(str); }},
        {"moved from", MovedFrom},
        {"no buffer", NoBuffer},
    };
    return makers;
}

TEST(MoveAssign, GivesWhatTheCopyingAssignmentGives) {
    // Nine makers on each side give 81 pairs, including a string without a buffer as source, as
    // target and as both.
    for (const Maker &target : Makers())
        for (const Maker &source : Makers()) {
            SCOPED_TRACE(std::string(source.pszName) + " into " + target.pszName);
            // One pair is copied and an identical pair is moved, so the copy's outcome serves as
            // the expected value for the move.
            Probe strCopied, strCopySource, strMoved, strMoveSource;
            target.make(strCopied), target.make(strMoved);
            source.make(strCopySource), source.make(strMoveSource);
            // Text, buffer and capacity are noted now because the move may empty the source.
            const std::u16string sourceText = Text(strMoveSource);
            const unsigned short *pSourceBuffer = strMoveSource.pszBuffer;
            const DWORD dwSourceCapacity = strMoveSource.dwCapacity;
            SetLastError(kUntouched);
            strCopied = static_cast<const CMuString &>(strCopySource);
            const DWORD dwCopyError = GetLastError();
            SetLastError(kUntouched);
            const unsigned long ulRequests = MuTestAllocationRequests();
            // Both casts go to CMuString, so its own move assignment runs, not one belonging to
            // Probe.
            static_cast<CMuString &>(strMoved) = std::move(static_cast<CMuString &>(strMoveSource));
            const unsigned long ulMoveRequests = MuTestAllocationRequests() - ulRequests;
            EXPECT_EQ(GetLastError(), dwCopyError);
            EXPECT_EQ(Text(strMoved), Text(strCopied));
            EXPECT_EQ(strMoved.pszBuffer == nullptr, strCopied.pszBuffer == nullptr);
            // A takeover is expected only if the source had a buffer and the copy succeeded.
            // Moving "xy" into the target without a buffer fails as the copy does, so the source
            // must still read "xy" afterwards.
            if (pSourceBuffer && dwCopyError == 0) {
                // Taken over, capacity and all, without a request to the heap.
                EXPECT_EQ(strMoved.pszBuffer, pSourceBuffer);
                EXPECT_EQ(strMoved.dwCapacity, dwSourceCapacity);
                EXPECT_EQ(ulMoveRequests, 0u);
            } else if (strCopied.pszBuffer) {
                // No buffer was taken over here, so the target must end with the capacity that
                // copying leaves.
                EXPECT_EQ(strMoved.dwCapacity, strCopied.dwCapacity);
            }
            EXPECT_TRUE(HoldsInvariants(strMoved));
            EXPECT_TRUE(HoldsInvariants(strMoveSource));
            if (dwCopyError == 0) {
                // Moved: the other is empty, and works as any empty string.
                EXPECT_EQ(Text(strMoveSource), u"");
                strMoveSource += W(u"z");
                EXPECT_EQ(Text(strMoveSource), u"z");
            } else {
                EXPECT_EQ(Text(strMoveSource), sourceText);  // nothing lost
            }
        }
}

// A string moved from that was then converted holds a narrow text: moving
// another string into it must leave that text owned, not lost.
TEST(MoveAssign, IntoAConvertedStringMovedFromLosesNoNarrowText) {
    // Counted outside the braces, so that all three strings are destroyed before the second count;
    // a narrow text dropped by the move would show as one block too many.
    const long cBlocks = MuTestLiveBlocks();
    {
        Probe str(W(u"abc")), strOther(W(u"xyz"));
        Probe strTaken(std::move(str));
        EXPECT_STREQ(static_cast<const char *>(str), "");
        static_cast<CMuString &>(str) = std::move(static_cast<CMuString &>(strOther));
        EXPECT_EQ(Text(str), u"xyz");
        EXPECT_EQ(Text(strOther), u"");
    }
    EXPECT_EQ(MuTestLiveBlocks(), cBlocks);
}

TEST(MoveAssign, ToItselfChangesNothing) {
    Probe str(W(u"abc"));
    SetLastError(kUntouched);
    // Taking the buffer over and then emptying the source would lose the text here, as both are
    // one object.
    static_cast<CMuString &>(str) = std::move(static_cast<CMuString &>(str));
    EXPECT_EQ(Text(str), u"abc");
    // Assignment reports success by setting 0, even to itself, whereas the move constructor leaves
    // the code as it was.
    EXPECT_EQ(GetLastError(), 0u);
}

TEST(MoveConstruct, GivesWhatTheCopyGives) {
    for (const Maker &source : Makers()) {
        SCOPED_TRACE(source.pszName);
        Probe strSource, strMoveSource;
        source.make(strSource), source.make(strMoveSource);
        const unsigned short *pBuffer = strMoveSource.pszBuffer;
        const DWORD dwCapacity = strMoveSource.dwCapacity;
        SetLastError(kUntouched);
        // The copy is made before the requests are counted, because it may allocate and the move
        // must not.
        CMuString strCopy(static_cast<const CMuString &>(strSource));
        const unsigned long ulRequests = MuTestAllocationRequests();
        CMuString strMoved(std::move(static_cast<CMuString &>(strMoveSource)));
        EXPECT_EQ(MuTestAllocationRequests(), ulRequests);
        EXPECT_EQ(GetLastError(), kUntouched);
        EXPECT_EQ(Text(strMoved), Text(strCopy));
        // This holds for null too: a source without a buffer gives a result without one.
        EXPECT_EQ(FieldsOf(strMoved).pszBuffer, pBuffer);
        EXPECT_EQ(FieldsOf(strMoved).dwCapacity, dwCapacity);
        EXPECT_TRUE(HoldsInvariants(strMoved));
        EXPECT_TRUE(HoldsInvariants(strMoveSource));
        EXPECT_EQ(TextToZero(strMoveSource), u"");
        // Written into, the result works exactly when the copy does.
        strCopy += W(u"+");
        // Saved at once, since the next append sets the code again.
        const DWORD dwCopyError = GetLastError();
        strMoved += W(u"+");
        EXPECT_EQ(GetLastError(), dwCopyError);
        EXPECT_EQ(Text(strMoved), Text(strCopy));
    }
}

// A string moved from copies, and is copied, as the empty text.
TEST(MovedFrom, CopiesAsTheEmptyText) {
    Probe str(W(u"text"));
    Probe strTaken(std::move(str));
    Probe strCopy(str);
    strCopy += W(u"a");
    EXPECT_EQ(Text(strCopy), u"a");
    Probe strTarget(W(u"old"));
    SetLastError(kUntouched);
    strTarget = static_cast<const CMuString &>(str);
    EXPECT_EQ(GetLastError(), 0u);
    EXPECT_EQ(Text(strTarget), u"");
    EXPECT_TRUE(HoldsInvariants(strTarget));
}

// A string moved from takes a buffer when text is written into it: it
// works as any empty string; reading it reports what an object without a
// buffer reports. A construction that ran out of memory keeps failing: its
// text was lost, and writing must not look like success.
TEST(MovedFrom, TakesABufferWhenWrittenInto) {
    // Each entry writes and returns whether the expected text arrived, so the same entry can prove
    // success on a moved-from string and failure on one that ran out of memory.
    const std::vector<std::pair<const char *, std::function<bool(CMuString &)>>> writes = {
        {"assign text", [](CMuString &s) { return (s = W(u"abc"), Text(s) == u"abc"); }},
        {"assign a string", [](CMuString &s) { return (s = CMuString(W(u"abc")), Text(s) == u"abc"); }},
        {"assign a character", [](CMuString &s) { return (s = u'a', Text(s) == u"a"); }},
        {"append text", [](CMuString &s) { return (s += W(u"abc"), Text(s) == u"abc"); }},
        {"append a character", [](CMuString &s) { return (s += u'a', Text(s) == u"a"); }},
        {"format", [](CMuString &s) { return s.Format(W(u"%d"), 42) == 1 && Text(s) == u"42"; }},
        {"append a format",
         [](CMuString &s) { return s.AppendFormat(W(u"%d"), 42) == 1 && Text(s) == u"42"; }},
        {"insert", [](CMuString &s) { return s.Insert(W(u"ab"), 0) == 1 && Text(s) == u"ab"; }},
        {"insert a character", [](CMuString &s) { return s.Insert(u'a', 0) == 1 && Text(s) == u"a"; }},
    };
    for (const auto &write : writes) {
        SCOPED_TRACE(write.first);
        Probe str(W(u"text"));
        Probe strTaken(std::move(str));
        // Without this precondition the writes below would not show that a buffer is taken.
        ASSERT_EQ(str.pszBuffer, nullptr);
        EXPECT_EQ(TextToZero(str), u"");
        SetLastError(kUntouched);
        EXPECT_TRUE(write.second(str));
        EXPECT_EQ(GetLastError(), 0u);
        // The longest text written is "abc", and 3 units plus the terminator just fit in 4.
        EXPECT_EQ(str.dwCapacity, 4u);
        EXPECT_TRUE(HoldsInvariants(str));

        Probe strLost;
        NoBuffer(strLost);
        // The heap works again by now, so the failure comes from the state the object keeps.
        EXPECT_FALSE(write.second(strLost));
        EXPECT_EQ(GetLastError(), 14u);
        EXPECT_EQ(strLost.pszBuffer, nullptr);
    }
    CMuPathString path(W(u"C:\\dir"));
    CMuPathString pathTaken(std::move(path));
    EXPECT_EQ(path.Append(W(u"file")), 1);
    // Append puts the separator in even when the path before it is empty.
    EXPECT_EQ(Text(path), u"\\file");
    CMuSysPathString sys;
    CMuSysPathString sysTaken(std::move(sys));
    EXPECT_NE(sys.GetWindowsDirectoryW(), 0);
    // The directory differs between systems, so only its presence is checked.
    EXPECT_FALSE(TextToZero(sys).empty());
}

TEST(Swap, ExchangesTheStringsAndWhatTheyRecord) {
    Probe a(W(u"abcdef")), b(W(u"xy"));
    const unsigned short *pA = a.pszBuffer, *pB = b.pszBuffer;
    unsigned short &wInA = a[DWORD(2)];  // a reference travels with its buffer
    SetLastError(kUntouched);
    swap(a, b);
    EXPECT_EQ(GetLastError(), kUntouched);
    EXPECT_EQ(a.pszBuffer, pB);
    EXPECT_EQ(b.pszBuffer, pA);
    EXPECT_EQ(Text(a), u"xy");
    EXPECT_EQ(Text(b), u"abcdef");
    // The reference now points into b, making it "ab", a zero, "def". The append must then look
    // for the zero again and put Z at index 2; going by the old length of 6 would leave "ab" as
    // the text up to the zero.
    wInA = 0;
    b += W(u"Z");
    EXPECT_EQ(TextToZero(b), u"abZ");
    a.swap(b);
    EXPECT_EQ(Text(b), u"xy");
    CMuPathString p(W(u"C:\\a")), q(W(u"C:\\b"));
    swap(p, q);
    EXPECT_EQ(Text(p), u"C:\\b");
    // The qualified call bypasses the argument-dependent lookup of the plain swap above, and must
    // give the same result.
    std::swap(p, q);
    EXPECT_EQ(Text(p), u"C:\\a");
}

// Containers move their strings instead of copying them.
TEST(Containers, GrowAndSortByMoving) {
    std::vector<CMuString> words;
    std::vector<const unsigned short *> buffers;
    for (int i = 0; i < 1000; ++i) {
        CMuString str;
        // 7919 shares no factor with 1000, so each number from 0 to 999 occurs once, out of order:
        // 0, 919, 838 and so on.
        str.Format(W(u"word%03d"), (i * 7919) % 1000);
        words.push_back(std::move(str));
        // Keeps the address of the text, which stays valid only while the string's buffer is
        // handed on as the vector reallocates.
        buffers.push_back(words.back());
    }
    // Growing the vector kept every buffer.
    for (size_t i = 0; i < words.size(); ++i)
        EXPECT_EQ(static_cast<const unsigned short *>(words[i]), buffers[i]);
    // The numbers are padded to three digits, so text order equals numeric order and position i
    // must hold number i.
    std::sort(words.begin(), words.end(), CMuStringLessNoCase());
    for (size_t i = 0; i < words.size(); ++i) {
        CMuString strWanted;
        strWanted.Format(W(u"word%03d"), int(i));
        EXPECT_TRUE(words[i] == static_cast<const unsigned short *>(strWanted)) << i;
    }
}

}  // namespace
