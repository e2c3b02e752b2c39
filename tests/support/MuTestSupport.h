// Helpers shared by the tests: 16-bit literals, readable failure output and
// a view of a string's fields through a derived class.
#ifndef MU_TEST_SUPPORT_H
#define MU_TEST_SUPPORT_H

#include <CMuString.h>
#include <gtest/gtest.h>

#include "StringFields.h"

#include <ostream>
#include <string>

inline const unsigned short *W(const char16_t *psz) { return reinterpret_cast<const unsigned short *>(psz); }

// A string whose text may hold zero units below its length: u"a\0b" (3
// units) is built from u"a#b" by storing the zero after construction.
CMuString MakeString(const std::u16string &text);

// Equal ignoring the case of A-Z, as Windows compares paths and names.
bool EqualNoCase(const std::u16string &strLeft, const std::u16string &strRight);

void PrintTo(const CMuString &str, std::ostream *pOut);

// Exposes the protected fields and growth operations; tests build their
// strings as this type, or read any CMuString's fields through Fields().
class Probe : public CMuString {
public:
    using CMuString::CMuString;
    Probe() = default;
    Probe(const CMuString &str) : CMuString(str) {}
    using CMuString::operator=;
    using CMuString::Alloc;
    using CMuString::dwCapacity;
    using CMuString::dwLength;
    using CMuString::Grow;
    using CMuString::pszBuffer;
    using CMuString::pszNarrow;
};

// Terminator at the length, length below the capacity, capacity a power of
// two of at least 4: true whenever an operation has returned.
::testing::AssertionResult HoldsInvariants(const CMuString &str);

// The heap fault injector of the test build: the n-th next allocation or
// reallocation of this thread fails (the narrow buffer of operator const
// char * included, which then throws std::bad_alloc); 0 disarms it.
extern "C" void MuTestFailAllocation(unsigned long ulNth);
// Allocations and reallocations asked for by this thread so far, failed
// ones included; blocks of this thread not yet released.
extern "C" unsigned long MuTestAllocationRequests(void);
extern "C" long MuTestLiveBlocks(void);
// The ANSI code page that the library uses in this process.
extern "C" unsigned MuTestAnsiCodePage(void);

// True when the Windows build runs under wine. Rows that pin a documented
// difference between wine and Windows carry the Windows answer and are
// skipped there.
bool MuTestRunsUnderWine();

// True when the test runs under valgrind (tens of times slower): long loops
// take a smaller size there instead of being skipped.
bool MuTestRunsUnderValgrind();

#endif  // MU_TEST_SUPPORT_H
