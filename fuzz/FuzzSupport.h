// Shared by the fuzz targets: reading an input, a view of a string's fields,
// and checks that end the run with a message (abort) when a string breaks
// its invariants or an answer is wrong, so that libFuzzer keeps the input.
//
// Inputs are read front to back; a reader that runs out gives zeros. Text
// is a run of bytes up to the separator 0xFF: bytes 0x00-0xFD are the code
// unit of the same value, 0xFE and the two bytes after it (little-endian)
// any code unit. fuzz/make-corpus writes seeds in this form.
#ifndef MU_FUZZ_SUPPORT_H
#define MU_FUZZ_SUPPORT_H

#include <CMuString.h>
#include <stddef.h>
#include <stdint.h>

#include <map>
#include <string>
#include <vector>

#include "KnownDifferences.h"
#include "StringFields.h"

namespace MuFuzz {

const uint8_t kSeparator = 0xFF;
const uint8_t kAnyUnit = 0xFE;

class Input {
public:
    Input(const uint8_t *pData, size_t cData) : m_p(pData), m_pEnd(pData + cData) {}
    bool AtEnd() const { return m_p == m_pEnd; }
    uint8_t Byte() { return m_p < m_pEnd ? *m_p++ : 0; }
    uint16_t Unit() { return static_cast<uint16_t>(Byte() | (Byte() << 8)); }
    uint32_t Int32();
    uint64_t Int64();
    // Units up to the separator (which is consumed) or the end.
    std::u16string Text();
    // Bytes up to the separator (which is consumed) or the end.
    std::string Bytes();
    // What is left, as bytes.
    std::string Rest();

private:
    const uint8_t *m_p;
    const uint8_t *m_pEnd;
};

// Values where 32-bit arithmetic breaks: near 2^31 (the largest capacity),
// near 2^32 (a start plus one of them wraps), and the 16-bit edges.
const DWORD kEdgeValues[16] = {0x7FFFFFFEu, 0x7FFFFFFFu, 0x80000000u, 0x80000001u, 0x80000002u, 0xBFFFFFFFu,
                               0xFFFFFFF0u, 0xFFFFFFF8u, 0xFFFFFFFCu, 0xFFFFFFFDu, 0xFFFFFFFEu, 0xFFFFFFFFu,
                               0x3FFFFFFFu, 0x40000000u, 0x0000FFFFu, 0x00010000u};
inline DWORD EdgeValue(uint8_t b) { return kEdgeValues[b % 16]; }

// The fields, the text and the invariants, as the tests read them.
using ::Escape;
using ::FieldsOf;
using ::Text;
using ::TextToZero;

inline const unsigned short *W(const std::u16string &text) {
    return reinterpret_cast<const unsigned short *>(text.c_str());
}

// Ends the run: prints where and what, then aborts.
[[noreturn]] void Fail(const char *pszFile, int nLine, const std::string &what);

// Fails the run when InvariantProblem finds one.
void CheckInvariants(const CMuString &str, const char *pszFile, int nLine, const char *pszWhich);

// The Windows build calls the real services, and under wine some of them
// answer otherwise than Windows, or crash. Under wine: the list of known
// wine differences (tests/differential/wine-differences.tsv). Elsewhere it
// is empty: on Windows every answer is the reference's, and on Linux the
// services are the rules.
const std::vector<MuDifferential::KnownDifference> &WineDifferences();

// Leaves something of the current input out, for the reason given; the
// replay prints, for each reason, how many inputs had something left out,
// as "N <reason>" ("N inputs left out: ...").
void LeaveOut(const std::string &reason);
// Called by the replay after each input: counts the reasons it met.
void EndInput();
// Each reason and its count of inputs.
const std::map<std::string, size_t> &LeftOut();

}  // namespace MuFuzz

#define FUZZ_CHECK(condition, what)                                                                  \
    do {                                                                                             \
        if (!(condition)) ::MuFuzz::Fail(__FILE__, __LINE__, std::string(#condition ": ") + (what)); \
    } while (0)
#define FUZZ_INVARIANTS(str) ::MuFuzz::CheckInvariants((str), __FILE__, __LINE__, #str)

// The test build's heap fault injector and block counts.
extern "C" void MuTestFailAllocation(unsigned long ulNth);
extern "C" unsigned long MuTestAllocationRequests(void);
extern "C" long MuTestLiveBlocks(void);

#endif  // MU_FUZZ_SUPPORT_H
