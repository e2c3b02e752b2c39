#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "MuTestSupport.h"

namespace {

TEST(LastError, SetAndGetRoundTrip) {
    for (DWORD dw : {0u, 14u, 87u, 1413u, 0xFFFFFFFFu}) {
        SetLastError(dw);
        EXPECT_EQ(GetLastError(), dw);
    }
}

// One step of a thread's round: an operation on the thread's own strings
// and the code it must leave (kKeeps: the code set before it).
const DWORD kKeeps = 0xFFFFFFFF;
struct Step {
    const char *pszName;
    DWORD dwExpected;
    bool (*pfnRun)(CMuString &str, CMuString &token);  // false: a wrong result
};

const Step kSteps[] = {
    {"GetAt past the length", 1413, [](CMuString &str, CMuString &) { return str.GetAt(99) == 0; }},
    {"GetAt", 0, [](CMuString &str, CMuString &) { return str.GetAt(0) == u'a'; }},
    {"Insert past the length", 87, [](CMuString &str, CMuString &) { return str.Insert(u'x', 99) == 0; }},
    {"Find(null text)", 87,
     [](CMuString &str, CMuString &) {
         DWORD dwIndex = 0;
         return str.Find(static_cast<const unsigned short *>(nullptr), &dwIndex, 0) == 0;
     }},
    {"Compare (sets nothing)", kKeeps,
     [](CMuString &str, CMuString &) { return str.Compare(W(u"zzz")) < 0; }},
    {"GetToken past the last", 1168,
     [](CMuString &str, CMuString &token) { return str.GetToken(W(u" "), token, DWORD(9)) == 0; }},
    {"Mid (sets nothing)", kKeeps, [](CMuString &str, CMuString &) { return Text(str.Mid(1, 2)) == u"bc"; }},
    {"Format(%n)", 87,
     [](CMuString &, CMuString &token) {
         int n = 0;
         return token.Format(W(u"%d%n"), 1, &n) == 0;
     }},
    // The thread's own injector: the allocation that it arms fails, never
    // one of another thread.
    {"Insert, heap exhausted", 14,
     [](CMuString &, CMuString &) {
         CMuString strFull(W(u"abc"));
         MuTestFailAllocation(1);
         const int nResult = strFull.Insert(W(u"longer text"), 1);
         MuTestFailAllocation(0);
         return nResult == 0 && Text(strFull) == u"abc";
     }},
    {"Format", 0,
     [](CMuString &, CMuString &token) {
         return token.Format(W(u"%s-%d"), W(u"grown well past the first capacity"), 42) == 1;
     }},
    {"Insert and Replace", 0,
     [](CMuString &, CMuString &token) {
         return token.Insert(W(u"12"), 0) == 1 && token.Replace(W(u"12"), W(u"")) == 1;
     }},
    {"operator+= on a string without a buffer", 14,
     [](CMuString &, CMuString &) {
         MuTestFailAllocation(1);
         CMuString strNone;
         MuTestFailAllocation(0);
         strNone += W(u"x");
         return strNone.GetLength() == 0;
     }},
    {"ExtractToken", 0,
     [](CMuString &, CMuString &token) {
         CMuString strWords(W(u"one two"));
         return strWords.ExtractToken(W(u" "), token) == 1 && Text(token) == u"one";
     }},
};

// Many threads, each alternating failing and succeeding operations of
// several kinds on its own strings, with its own injected allocation
// failures and its own codes set in between: every code a thread reads is
// the one its own last call left, never another thread's.
TEST(LastError, BelongsToTheCallingThread) {
    const int kThreads = 16;
    const int kRounds = MuTestRunsUnderValgrind() ? 100 : 3000;
    std::atomic<int> nReady{0};
    std::atomic<int> nMismatches{0};
    std::atomic<int> nWrongResults{0};
    std::vector<std::string> firstMismatch(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            if (GetLastError() != 0) ++nMismatches;  // a new thread starts at 0
            CMuString str(W(u"abcdef"));
            CMuString token;
            // All threads start together, so that their calls interleave.
            ++nReady;
            while (nReady.load() < kThreads) std::this_thread::yield();
            for (int nRound = 0; nRound < kRounds; ++nRound) {
                for (size_t i = 0; i < sizeof(kSteps) / sizeof(kSteps[0]); ++i) {
                    // Steps begin at a different place in each thread.
                    const Step &step = kSteps[(i + size_t(t)) % (sizeof(kSteps) / sizeof(kSteps[0]))];
                    const DWORD dwOwn = 100000u + DWORD(t) * 1000u + DWORD(nRound % 1000);
                    SetLastError(dwOwn);
                    if (nRound % 7 == 0) std::this_thread::yield();
                    if (!step.pfnRun(str, token)) ++nWrongResults;
                    const DWORD dwWanted = step.dwExpected == kKeeps ? dwOwn : step.dwExpected;
                    const DWORD dwGot = GetLastError();
                    if (dwGot != dwWanted && nMismatches++ == 0)
                        firstMismatch[size_t(t)] = std::string(step.pszName) + ": " + std::to_string(dwGot);
                }
            }
        });
    }
    for (std::thread &th : threads) th.join();
    EXPECT_EQ(nMismatches.load(), 0);
    EXPECT_EQ(nWrongResults.load(), 0);
    for (const std::string &s : firstMismatch)
        if (!s.empty()) ADD_FAILURE() << s;
}

}  // namespace
