// The name queries of CMuSysPathString: the computer's names, the user's
// and a window's text. The system services are replaced where a protocol
// step or a failure must be forced; the last rows ask the real system, on
// Linux and under wine (the window rows under the test's own Xvfb).
#include <CMuSysPathString.h>

#include <algorithm>
#include <vector>

#include "MuPlatform.h"
#include "MuTestPlatform.h"
#include "MuTestServices.h"
#include "MuTestSupport.h"

namespace {

// A marker no case expects from a service: finding it after a call shows that the last error was
// not written. In a scripted answer it means "set no error".
const DWORD kUntouched = 0xC0FFEE;

// Makes the capacity readable and lets a case choose its starting capacity with Grow.
struct SysProbe : CMuSysPathString {
    using CMuSysPathString::dwCapacity;
    using CMuSysPathString::Grow;
};

// One scripted answer per call: what the fake name service does.
struct Answer {
    // What the query sees as the service's return value. It is independent of the error and size
    // below, so a script can combine success with a bad size.
    BOOL bResult;
    DWORD dwSize;                // stored in the size variable
    DWORD dwError = kUntouched;  // set when not kUntouched
    bool bWrite = false;         // write the name (with its terminator)
};

// Shared by the three fake name services and reset for each case. A test reads the offered sizes
// back to learn how many calls were made and how much room each one was given.
struct NameFake {
    std::u16string strName;
    std::vector<Answer> answers;
    std::vector<DWORD> offered;  // the size variable on entry, per call
    int nFormat = -1;
} g_fake;

BOOL Answered(unsigned short *pszBuffer, DWORD *pnSize) {
    g_fake.offered.push_back(*pnSize);
    // The call just recorded picks its answer: the first call takes index 0, the second index 1. A
    // call beyond the script makes at() throw, so an unexpected extra retry fails the test.
    const Answer answer = g_fake.answers.at(g_fake.offered.size() - 1);
    // The whole name is written without looking at the offered size, so a script may set bWrite
    // only where name and terminator fit: "someone" needs 8 units.
    if (answer.bWrite) {
        for (size_t i = 0; i < g_fake.strName.size(); ++i) pszBuffer[i] = g_fake.strName[i];
        pszBuffer[g_fake.strName.size()] = 0;
    }
    *pnSize = answer.dwSize;
    // Skipped for the marker, so a code left by an earlier call or by the test stays visible to
    // the query.
    if (answer.dwError != kUntouched) SetLastError(answer.dwError);
    return answer.bResult;
}

BOOL FakeComputerName(unsigned short *pszBuffer, DWORD *pnSize) { return Answered(pszBuffer, pnSize); }
BOOL FakeComputerNameEx(COMPUTER_NAME_FORMAT format, unsigned short *pszBuffer, DWORD *pnSize) {
    g_fake.nFormat = int(format);
    return Answered(pszBuffer, pnSize);
}
BOOL FakeUserName(unsigned short *pszBuffer, DWORD *pnSize) { return Answered(pszBuffer, pnSize); }

// The members left null keep their real services; just the name queries are replaced.
MuPlatform::SystemServices NameServices() {
    MuPlatform::SystemServices services = {};
    services.pfnGetComputerNameW = FakeComputerName;
    services.pfnGetComputerNameExW = FakeComputerNameEx;
    services.pfnGetUserNameW = FakeUserName;
    return services;
}

class Names : public ::testing::Test {
protected:
    // Starts each test with no answers and no recorded calls, since g_fake outlives a test.
    void SetUp() override { g_fake = NameFake(); }
};

// This query makes one call and offers 16 units whatever the capacity: a string of 4 grows to 16
// first, one of 64 stays at 64. The reported size becomes the length, so 3 cuts "BUILD7" to "BUI".
// A reported 16 leaves no place for the terminator in 16 units and is turned into a failure with
// empty text.
TEST_F(Names, ComputerNameOffersSixteenUnits) {
    const ReplacedServices replaced(NameServices());
    const struct {
        const char *pszCase;
        DWORD dwCapacity;
        Answer answer;
        int nResult;
        const char16_t *pszText;
        DWORD dwError;
        DWORD dwCapacityAfter;
    } cases[] = {
        {"success", 4, {1, 6, kUntouched, true}, 1, u"BUILD7", kUntouched, 16},
        {"the length as reported", 4, {1, 3, kUntouched, true}, 1, u"BUI", kUntouched, 16},
        {"large capacity, still 16", 64, {1, 6, kUntouched, true}, 1, u"BUILD7", kUntouched, 64},
        {"failure", 4, {0, 7, ERROR_BUFFER_OVERFLOW, false}, 0, u"", ERROR_BUFFER_OVERFLOW, 16},
        {"a length that cannot fit", 4, {1, 16, kUntouched, true}, 0, u"", ERROR_INSUFFICIENT_BUFFER, 16},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pszCase);
        g_fake = NameFake();
        g_fake.strName = u"BUILD7";
        g_fake.answers = {c.answer};
        SysProbe str;
        ASSERT_TRUE(str.Grow(c.dwCapacity));
        // Old text shows whether a failed query clears the string or leaves it as it was.
        static_cast<CMuString &>(str) = W(u"old");
        SetLastError(kUntouched);
        EXPECT_EQ(str.GetComputerNameW(), c.nResult);
        // Compares the number of calls as well as the size, so a second call would fail here.
        EXPECT_EQ(g_fake.offered, std::vector<DWORD>{16});
        EXPECT_EQ(Text(str), c.pszText);
        EXPECT_EQ(GetLastError(), c.dwError);
        EXPECT_EQ(str.dwCapacity, c.dwCapacityAfter);
        EXPECT_TRUE(HoldsInvariants(str));
    }
}

struct RetryCase {
    const char *pszCase;
    const char16_t *pszName;
    DWORD dwErrorBefore;  // the code when the query starts
    bool bFailGrowth;     // the heap refuses the growth before the retry
    // One answer for each call the query is expected to make; offered below lists the room each of
    // those calls should see.
    std::vector<Answer> answers;
    int nResult;
    std::vector<DWORD> offered;
    DWORD dwError;
    const char16_t *pszText;
    DWORD dwCapacity;
};

// Runs a query that may call its service twice. Every case starts from a new string holding "old"
// at capacity 4, so the first offer is 4 and any growth comes from the size the service reported.
void RunRetryCases(const RetryCase *pCases, size_t cCases, int (*pfnQuery)(CMuSysPathString &)) {
    for (const RetryCase *p = pCases; p != pCases + cCases; ++p) {
        const RetryCase &c = *p;
        SCOPED_TRACE(c.pszCase);
        g_fake = NameFake();
        g_fake.strName = c.pszName;
        g_fake.answers = c.answers;
        SysProbe str;
        static_cast<CMuString &>(str) = W(u"old");
        // Set after the assignment, which may write the last error itself; the stale-code cases
        // need exactly this value when the query starts.
        SetLastError(c.dwErrorBefore);
        // Armed last, so the next allocation is the growth before the retry.
        if (c.bFailGrowth) MuTestFailAllocation(1);
        EXPECT_EQ(pfnQuery(str), c.nResult);
        // Disarmed even when the query allocated nothing, or the fault would stay waiting for a
        // later case.
        MuTestFailAllocation(0);
        EXPECT_EQ(g_fake.offered, c.offered);
        EXPECT_EQ(GetLastError(), c.dwError);
        EXPECT_EQ(Text(str), c.pszText);
        EXPECT_EQ(str.dwCapacity, c.dwCapacity);
        EXPECT_TRUE(HoldsInvariants(str));
    }
}

// Short names keep the table rows below readable.
const DWORD k122 = ERROR_INSUFFICIENT_BUFFER, k234 = ERROR_MORE_DATA, kDenied = ERROR_ACCESS_DENIED;

// The size counts the terminator on success: "someone" reports 8.
TEST_F(Names, UserNameGrowsToTheRoomAskedFor) {
    // In the first row 4 units are offered, the service asks for 8, and the string grows to 8; the
    // second call reports 8 with the terminator, giving length 7. The last error remains 122
    // although the query succeeds, because the successful call sets none. Since one is subtracted
    // from the size, 0 would become a huge length and is refused; a size of 5 in a capacity of 4
    // is refused too. Failures here empty the text.
    const ReplacedServices replaced(NameServices());
    // clang-format off
    const RetryCase cases[] = {
        {"too small, then room", u"someone", kUntouched, false, {{0, 8, k122}, {1, 8, kUntouched, true}},
         1, {4, 8}, k122, u"someone", 8},
        {"234 retries too", u"someone", kUntouched, false, {{0, 8, k234}, {1, 8, kUntouched, true}},
         1, {4, 8}, k234, u"someone", 8},
        // The code alone decides: left over from before, it makes a
        // successful first call run again.
        {"stale 122 after success", u"abc", k122, false, {{1, 4, kUntouched, true}, {1, 4, kUntouched, true}},
         1, {4, 4}, k122, u"abc", 4},
        {"fits at once", u"abc", kUntouched, false, {{1, 4, kUntouched, true}}, 1, {4}, kUntouched, u"abc", 4},
        {"other failure, no retry", u"someone", kUntouched, false, {{0, 0, kDenied}}, 0, {4}, kDenied, u"", 4},
        {"retry fails", u"someone", kUntouched, false, {{0, 8, k122}, {0, 0, kDenied}}, 0, {4, 8}, kDenied, u"", 8},
        // The retry is offered the old capacity and fails for lack of room.
        {"no room for the retry", u"someone", kUntouched, true, {{0, 8, k122}, {0, 8, k122}},
         0, {4, 4}, k122, u"", 4},
        {"size 0 on success would wrap", u"abc", kUntouched, false, {{1, 0, kUntouched, true}}, 0, {4}, k122, u"", 4},
        {"size beyond the room", u"abc", kUntouched, false, {{1, 5, kUntouched, true}}, 0, {4}, k122, u"", 4},
    };
    // clang-format on
    RunRetryCases(cases, sizeof cases / sizeof cases[0],
                  [](CMuSysPathString &str) { return str.GetUserNameW(); });
}

// The size excludes the terminator on success; a failure leaves the text.
TEST_F(Names, ComputerNameExGrowsToTheRoomAskedFor) {
    // A request for 19 units grows the capacity to 32, the next power of two. The successful call
    // then reports 18, which is the length itself, so a size of 0 is a valid empty name here,
    // unlike for the user name. A reported 4 in a capacity of 4 has no place for the terminator
    // and fails with 122.
    const ReplacedServices replaced(NameServices());
    // clang-format off
    const RetryCase cases[] = {
        {"too small, then room", u"build7.example.org", kUntouched, false, {{0, 19, k234}, {1, 18, kUntouched, true}},
         1, {4, 32}, k234, u"build7.example.org", 32},
        {"122 retries too", u"build7.example.org", kUntouched, false, {{0, 19, k122}, {1, 18, kUntouched, true}},
         1, {4, 32}, k122, u"build7.example.org", 32},
        {"stale 234 after success", u"ab", k234, false, {{1, 2, kUntouched, true}, {1, 2, kUntouched, true}},
         1, {4, 4}, k234, u"ab", 4},
        {"empty domain", u"", kUntouched, false, {{1, 0, kUntouched, true}}, 1, {4}, kUntouched, u"", 4},
        {"unknown format", u"", kUntouched, false, {{0, 4, ERROR_INVALID_PARAMETER}}, 0, {4}, ERROR_INVALID_PARAMETER,
         u"old", 4},
        {"retry fails", u"build7.example.org", kUntouched, false, {{0, 19, k234}, {0, 19, kDenied}},
         0, {4, 32}, kDenied, u"old", 32},
        {"no room for the retry", u"build7.example.org", kUntouched, true, {{0, 19, k234}, {0, 19, k234}},
         0, {4, 4}, k234, u"old", 4},
        {"a length that cannot fit", u"", kUntouched, false, {{1, 4}}, 0, {4}, k122, u"old", 4},
    };
    // clang-format on
    RunRetryCases(cases, sizeof cases / sizeof cases[0], [](CMuSysPathString &str) {
        return str.GetComputerNameExW(ComputerNameDnsFullyQualified);
    });
    // The fake keeps the format of its latest call, which shows that the query passes its argument
    // on unchanged.
    EXPECT_EQ(g_fake.nFormat, int(ComputerNameDnsFullyQualified));
}

}  // namespace

namespace {

// Window text: what the fake window holds and what the copy is given.
struct WindowFake {
    // The length reported by the measuring call, set apart from the text so that a case can act
    // out a title changing between the two calls.
    int nMeasured = 0;
    std::u16string strText;  // what the copy finds (may differ from the measure)
    std::vector<int> offered;
} g_window;

int FakeTextLength(HWND) {
    // Only an empty measure sets an error. That separates "no text", which ends with this code and
    // no copy, from "gone before the copy", which leaves the marker.
    if (g_window.nMeasured == 0) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return g_window.nMeasured;
}

int FakeText(HWND, unsigned short *pszString, int nMaxCount) {
    g_window.offered.push_back(nMaxCount);
    // The room includes the terminator, so at most nMaxCount - 1 units are copied: with 8 offered,
    // "a much longer text" gives the 7 units "a much ".
    const int nCopied = std::min(int(g_window.strText.size()), nMaxCount - 1);
    for (int i = 0; i < nCopied; ++i) pszString[i] = g_window.strText[size_t(i)];
    pszString[nCopied] = 0;
    return nCopied;
}

// The query measures, grows if needed, then copies, and takes its length from the copy. A measure
// of 5 fits in 8 units; a measure of 8 needs 9 with the terminator, so the capacity doubles to 16.
// A measure of 0 skips the copy and empties the text, while a refused growth skips the copy and
// keeps "old".
TEST(WindowText, GrowsToTheMeasureAndKeepsWhatWasCopied) {
    MuPlatform::SystemServices services = {};
    services.pfnGetWindowTextLengthW = FakeTextLength;
    services.pfnGetWindowTextW = FakeText;
    const ReplacedServices replaced(services);
    const std::u16string str8 = u"eight ch", str5 = u"five!";
    const struct {
        const char *pszCase;
        DWORD dwCapacity;
        int nMeasured;
        std::u16string strText;
        bool bFailGrowth;
        int nResult;
        std::vector<int> offered;
        std::u16string strAfter;
        DWORD dwCapacityAfter;
        DWORD dwError;
    } cases[] = {
        {"fits", 8, 5, str5, false, 5, {8}, str5, 8, kUntouched},
        // A text as long as the capacity: grown first, text and terminator fit.
        {"as long as the capacity", 8, 8, str8, false, 8, {16}, str8, 16, kUntouched},
        {"no text", 8, 0, u"", false, 0, {}, u"", 8, ERROR_INVALID_WINDOW_HANDLE},
        // The text shrank after it was measured: the length is what came.
        {"shorter than measured", 8, 5, u"abc", false, 3, {8}, u"abc", 8, kUntouched},
        {"gone before the copy", 8, 5, u"", false, 0, {8}, u"", 8, kUntouched},
        // The text grew after it was measured: cut to the room.
        {"longer than measured", 8, 5, u"a much longer text", false, 7, {8}, u"a much ", 8, kUntouched},
        {"no room", 4, 100, std::u16string(100, u'w'), true, 0, {}, u"old", 4, ERROR_OUTOFMEMORY},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pszCase);
        g_window = WindowFake();
        g_window.nMeasured = c.nMeasured;
        g_window.strText = c.strText;
        SysProbe str;
        ASSERT_TRUE(str.Grow(c.dwCapacity));
        static_cast<CMuString &>(str) = W(u"old");
        SetLastError(kUntouched);
        if (c.bFailGrowth) MuTestFailAllocation(1);
        // The handle is an arbitrary non-null value; both fakes ignore it.
        EXPECT_EQ(str.GetWindowTextW(reinterpret_cast<HWND>(0x1234)), c.nResult);
        MuTestFailAllocation(0);
        // An empty list proves that the copy was never attempted.
        EXPECT_EQ(g_window.offered, c.offered);
        EXPECT_EQ(Text(str), c.strAfter);
        EXPECT_EQ(str.dwCapacity, c.dwCapacityAfter);
        EXPECT_EQ(GetLastError(), c.dwError);
        EXPECT_TRUE(HoldsInvariants(str));
    }
}

// The fault is armed around the constructor, so the string gets no buffer. Each query must then
// report the lack of memory itself, and the string must stay in its valid empty state with
// capacity and length 0.
TEST(WindowText, ObjectWithoutABufferFailsWithOutOfMemory) {
    MuTestFailAllocation(1);
    CMuSysPathString str;
    MuTestFailAllocation(0);
    // The plus sign turns each lambda into a plain function pointer, giving the list one element
    // type to loop over.
    for (int (*pfnQuery)(CMuSysPathString &) : {
             +[](CMuSysPathString &s) { return s.GetWindowTextW(nullptr); },
             +[](CMuSysPathString &s) { return s.GetUserNameW(); },
             +[](CMuSysPathString &s) { return s.GetComputerNameW(); },
             +[](CMuSysPathString &s) { return s.GetComputerNameExW(ComputerNameNetBIOS); },
         }) {
        SetLastError(kUntouched);
        EXPECT_EQ(pfnQuery(str), 0);
        EXPECT_EQ(GetLastError(), DWORD(ERROR_OUTOFMEMORY));
        EXPECT_TRUE(HoldsInvariants(str));
    }
}

// The real system, on Linux and under wine.

TEST(SystemNames, AnswerAsTheSystemServices) {
    unsigned short sz[512];
    // The same room that the string's query offers, so both calls face the same limit.
    DWORD dwSize = 16;
    ASSERT_TRUE(MuPlatform::GetComputerNameW(sz, &dwSize));
    SysProbe str;  // fresh: capacity 4, so the names must grow
    ASSERT_EQ(str.GetComputerNameW(), 1);
    EXPECT_EQ(Text(str), std::u16string(reinterpret_cast<const char16_t *>(sz), dwSize));

    // Covers each valid format; ComputerNameMax is the end mark and not a format. A new string for
    // each round makes every name start from the smallest capacity.
    for (int nFormat = ComputerNameNetBIOS; nFormat < ComputerNameMax; ++nFormat) {
        SCOPED_TRACE(nFormat);
        SysProbe strEx;
        // Reset for each call, because the service overwrites it with the length of the name.
        dwSize = 512;
        ASSERT_TRUE(MuPlatform::GetComputerNameExW(COMPUTER_NAME_FORMAT(nFormat), sz, &dwSize));
        EXPECT_EQ(strEx.GetComputerNameExW(COMPUTER_NAME_FORMAT(nFormat)), 1);
        EXPECT_EQ(Text(strEx), std::u16string(reinterpret_cast<const char16_t *>(sz), dwSize));
        EXPECT_TRUE(HoldsInvariants(strEx));
    }

    dwSize = 512;
    ASSERT_TRUE(MuPlatform::GetUserNameW(sz, &dwSize));
    SysProbe strUser;
    ASSERT_EQ(strUser.GetUserNameW(), 1);
    // The user name's size counts the terminator, hence one less; the computer names above use the
    // size as it is.
    EXPECT_EQ(Text(strUser), std::u16string(reinterpret_cast<const char16_t *>(sz), dwSize - 1));
    EXPECT_TRUE(HoldsInvariants(strUser));

    SetLastError(kUntouched);
    static_cast<CMuString &>(strUser) = W(u"kept");
    // The end mark is the first invalid format: the real service must refuse it, and the text must
    // survive as it does with the fake.
    EXPECT_EQ(strUser.GetComputerNameExW(ComputerNameMax), 0);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(Text(strUser), u"kept");
}

TEST(SystemNames, WindowText) {
    // The dash lies outside Latin-1, so a title passed through a single-byte form on the way would
    // not compare equal.
    const std::u16string strTitle = u"Report \u2014 2026";
    const HWND hWnd = MuTestCreateWindow(strTitle.c_str());
    MU_REQUIRE_WINDOW(hWnd);
    CMuSysPathString str;
    EXPECT_EQ(str.GetWindowTextW(hWnd), int(strTitle.size()));
    EXPECT_EQ(Text(str), strTitle);
    EXPECT_TRUE(HoldsInvariants(str));
    MuTestDestroyWindow(hWnd);

    SetLastError(kUntouched);
    // The handle now names a destroyed window, and the string still holds the title, so the empty
    // text below shows that the query cleared it.
    EXPECT_EQ(str.GetWindowTextW(hWnd), 0);
    EXPECT_EQ(Text(str), u"");
    // Windows reports an invalid handle (1400); where wine does not, the
    // list of known wine differences says so.
    if (GetLastError() != ERROR_INVALID_WINDOW_HANDLE) {
        // Another code passes only if the list names this case; on a native run the answer is
        // false, so it fails there.
        EXPECT_TRUE(MuTestWineDiffers("GetWindowTextW", "", "invalid handle")) << GetLastError();
    }
}

}  // namespace
