// CMuString::LoadStringW against the string tables of StringResourceTest.rc,
// the same script on Windows (resource compiler) and Linux (mustring-rc).
// Built a second time without the tables (MU_TEST_NO_STRING_TABLE), where
// every block is missing.
#include "StringResourceTest.h"

#include "MuTestSupport.h"

namespace {

// Stored as the last error before a call, so that a load that leaves the code alone can be told
// from one that resets it to 0.
const DWORD kUntouched = 0xC0FFEE;

#if !defined(MU_TEST_NO_STRING_TABLE)

TEST(LoadString, ReadsTheEntry) {
    const struct {
        int nID;
        std::u16string text;
    } cases[] = {
        {IDS_HELLO, u"Hello"},
        {IDS_ESCAPES, u"tab\there, \"quoted\", back\\slash\nnew line"},
        {IDS_UTF8, u"caf\u00e9 \u65e5\u672c\u8a9e"},
        {IDS_WIDE, u"smile \u263a"},
        {IDS_LAST_OF_BLOCK, u"fifteen"},  // block 1, entry 15
        {IDS_FIRST_OF_NEXT, u"sixteen"},  // block 2, entry 0
        {IDS_JOINED, u"one two"},
        {IDS_COMPUTED, u"computed"},
        {IDS_HIGHEST, u"the highest id"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.nID);
        // The text already present must be gone afterwards: the entry replaces it and is not
        // appended.
        Probe str(W(u"before"));
        SetLastError(kUntouched);
        EXPECT_EQ(str.LoadStringW(c.nID), 1);
        EXPECT_EQ(GetLastError(), kUntouched);
        EXPECT_EQ(Escape(Text(str)), Escape(c.text));
        EXPECT_TRUE(HoldsInvariants(str));
    }
}

TEST(LoadString, GrowsTheBufferForTheEntry) {
    Probe str;
    // With a larger first capacity the load would have nothing to grow: "abcd" and its terminator
    // take five units, which do not fit in 4, so the capacity becomes 8.
    ASSERT_EQ(str.dwCapacity, 4u);
    SetLastError(kUntouched);
    EXPECT_EQ(str.LoadStringW(IDS_FOUR), 1);
    EXPECT_EQ(Text(str), u"abcd");
    EXPECT_EQ(str.dwCapacity, 8u);
    EXPECT_EQ(GetLastError(), kUntouched);
}

TEST(LoadString, EntryWithAZeroKeepsItsCount) {
    Probe str;
    EXPECT_EQ(str.LoadStringW(IDS_ZERO_INSIDE), 1);
    // The length comes from the count stored with the entry; a scan for a terminator would give 1.
    EXPECT_EQ(str.GetLength(), 3u);
    EXPECT_EQ(TextToZero(str), u"a");
    EXPECT_TRUE(HoldsInvariants(str));
}

TEST(LoadString, MissingStringLeavesTheObject) {
    // The block is id >> 4 plus 1: 65536 gives 4096 + 1, one past the block of the highest id
    // 65535, and -1 gives -1 + 1 = 0.
    const struct {
        int nID;
        DWORD dwError;
    } cases[] = {
        {IDS_EMPTY, ERROR_NOT_FOUND},          // count 0: absent
        {IDS_NOT_IN_SCRIPT, ERROR_NOT_FOUND},  // in an existing block
        {IDS_NO_BLOCK, ERROR_RESOURCE_NAME_NOT_FOUND},
        {-1, ERROR_RESOURCE_NAME_NOT_FOUND},     // block 0
        {65536, ERROR_RESOURCE_NAME_NOT_FOUND},  // block 4097
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.nID);
        Probe str(W(u"kept"));
        // The conversion fills pszNarrow, so it must come before the load: the last check then
        // shows that a failed load keeps that same pointer.
        const char *pszNarrow = str;
        const Fields before = FieldsOf(str);
        SetLastError(kUntouched);
        EXPECT_EQ(str.LoadStringW(c.nID), 0);
        EXPECT_EQ(GetLastError(), c.dwError);
        EXPECT_EQ(Text(str), u"kept");
        EXPECT_EQ(str.dwCapacity, before.dwCapacity);
        EXPECT_EQ(str.pszNarrow, pszNarrow);
    }
}

TEST(LoadString, ExhaustedHeapLeavesTheObject) {
    Probe str(W(u"kept"));
    const Fields before = FieldsOf(str);
    // The entry is longer than the buffer of "kept", so the load has to allocate and meets the
    // armed failure.
    MuTestFailAllocation(1);
    EXPECT_EQ(str.LoadStringW(IDS_ESCAPES), 0);
    MuTestFailAllocation(0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_OUTOFMEMORY));
    EXPECT_EQ(Text(str), u"kept");
    EXPECT_EQ(str.dwCapacity, before.dwCapacity);
}

TEST(LoadString, ObjectWithoutBufferFailsAsForAnExhaustedHeap) {
    MuTestFailAllocation(1);
    Probe str(W(u"abc"));
    MuTestFailAllocation(0);
    // The constructor met the failure and left a null buffer, without which the load below would
    // simply succeed.
    ASSERT_EQ(str.pszBuffer, nullptr);
    EXPECT_EQ(str.LoadStringW(IDS_HELLO), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_OUTOFMEMORY));
    EXPECT_TRUE(HoldsInvariants(str));
}

#else

TEST(LoadString, ProgramWithoutStringTables) {
    Probe str(W(u"kept"));
    SetLastError(kUntouched);
    EXPECT_EQ(str.LoadStringW(IDS_HELLO), 0);
    // A program with no tables at all gives another code than a single absent block does.
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_DATA_NOT_FOUND));
    EXPECT_EQ(Text(str), u"kept");
}

#endif

}  // namespace
