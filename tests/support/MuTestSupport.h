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

// True when the Windows build runs under wine.
bool MuTestRunsUnderWine();

// Under wine: whether the list of known wine differences
// (tests/differential/wine-differences.tsv) names this input of the
// operation, both written as the list writes them (ListForm). A table's row
// holds Windows' answer; under wine, a row whose answer differs from it is
// wine's known difference, not a failure, where the list names the input.
// Always false elsewhere. pWindowsText: the row's expected text, for the
// families that name only the inputs with that answer.
bool MuTestWineDiffers(const std::string &operation, const std::string &input,
                       const std::string &argument = "", const std::string *pWindowsText = nullptr);
// Under wine: whether the list says that wine's function crashes or damages
// the process on this input, so that it is not to be called at all.
bool MuTestWineCrashes(const std::string &operation, const std::string &input,
                       const std::string &argument = "");
// A text as the list writes it: printable ASCII as it is, '^XXXX' for any
// other unit, '^@' for a null pointer.
std::string ListForm(const char16_t *psz);
std::string ListForm(const std::u16string &text);
// Bytes as the list writes a code page's input: "F0 9F 98 80".
std::string ListBytes(const std::string &bytes);

// True when the test runs under valgrind (tens of times slower): long loops
// take a smaller size there instead of being skipped.
bool MuTestRunsUnderValgrind();

#endif  // MU_TEST_SUPPORT_H
