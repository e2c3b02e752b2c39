// The one exception that leaves the library: std::bad_alloc from the
// narrow conversion when the heap is exhausted (the test flavour's fault
// injector makes the conversion's allocation fail). The caller catches it
// as the Microsoft run-time matches types across modules, by the decorated
// name of the thrown type and of its bases, however it is caught, and can
// read its text; the string keeps its text and converts again afterwards.
#include <CMuString.h>

#include <new>

#include "Check.h"

extern "C" __declspec(dllimport) void MuTestFailAllocation(unsigned long ulNth);

namespace {

enum class Caught { Nothing, BadAlloc, Exception, Other };

// Converts with the next allocation failing, caught in one of three ways.
template <typename Catch>
Caught ConvertFailing(CMuString &str, Catch catcher) {
    MuTestFailAllocation(1);
    try {
        const char *pszNarrow = str;
        (void)pszNarrow;
    } catch (...) {
        return catcher();
    }
    return Caught::Nothing;
}

}  // namespace

int main() {
    CMuString str(u"text");

    // By reference, reading what() across the boundary.
    MuTestFailAllocation(1);
    bool bCaught = false;
    try {
        const char *pszNarrow = str;
        (void)pszNarrow;
    } catch (const std::bad_alloc &e) {
        bCaught = true;
        MU_CHECK(e.what() != nullptr);
        if (e.what()) MU_CHECK(strcmp(e.what(), "bad allocation") == 0);
    }
    MU_CHECK(bCaught);
    MU_CHECK_TEXT(str, u"text");

    // By value (the run-time copies it with the thrower's copy constructor
    // into this frame, and this module destroys the copy), and as its base.
    MuTestFailAllocation(1);
    bCaught = false;
    try {
        const char *pszNarrow = str;
        (void)pszNarrow;
    } catch (std::bad_alloc e) {
        bCaught = strcmp(e.what(), "bad allocation") == 0;
    }
    MU_CHECK(bCaught);
    MuTestFailAllocation(1);
    bCaught = false;
    try {
        const char *pszNarrow = str;
        (void)pszNarrow;
    } catch (const std::exception &e) {
        bCaught = strcmp(e.what(), "bad allocation") == 0;
    }
    MU_CHECK(bCaught);

    // Nothing but that exception: a catch-all sees no other.
    MU_CHECK(ConvertFailing(str, [] {
                 try {
                     throw;
                 } catch (const std::bad_alloc &) {
                     return Caught::BadAlloc;
                 } catch (...) {
                     return Caught::Other;
                 }
             }) == Caught::BadAlloc);

    // The string is whole and converts once the heap gives again.
    const char *pszNarrow = str;
    MU_CHECK(pszNarrow != nullptr && strcmp(pszNarrow, "text") == 0);
    MU_CHECK_EQUAL(str.GetLength(), 4);
    return MuCheck::Summary();
}
