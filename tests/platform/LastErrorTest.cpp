#include <atomic>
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

// Each thread alternates failing and succeeding operations on its own
// objects; a code set by one thread must never show up in another.
TEST(LastError, BelongsToTheCallingThread) {
    const int kThreads = 8;
    std::atomic<int> nMismatches{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &nMismatches] {
            if (GetLastError() != 0) ++nMismatches;  // a new thread starts at 0
            CMuString str(W(u"abc"));
            for (int i = 0; i < 20000; ++i) {
                const DWORD dwOwn = 100000u + DWORD(t) * 1000u + DWORD(i % 1000);
                SetLastError(dwOwn);
                std::this_thread::yield();
                if (GetLastError() != dwOwn) ++nMismatches;
                str.GetAt(99);
                if (GetLastError() != 1413u) ++nMismatches;
                str.GetAt(0);
                if (GetLastError() != 0u) ++nMismatches;
            }
        });
    }
    for (std::thread &th : threads) th.join();
    EXPECT_EQ(nMismatches.load(), 0);
}

}  // namespace
