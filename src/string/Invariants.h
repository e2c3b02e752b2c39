// Debug builds check, as each operation returns, that a string it was given
// in a sound state is still sound: the terminator at the length, the length
// below the capacity, the capacity a power of two from 4 to 2^31 (or no
// buffer at all), and a record that claims no zero unit where there is one.
// They also assert the preconditions that a caller can break (a derived
// class that stored a zero without saying so). Release builds compile none
// of it; nothing here replaces a result or a last-error code.
#ifndef MU_STRING_INVARIANTS_H
#define MU_STRING_INVARIANTS_H

#include "CMuString.h"

namespace MuString {

struct Invariants {
    // What is broken in str, or null. The record's claim is checked in full
    // for short texts and near its ends for long ones, so that a check stays
    // cheap next to the operation it follows.
    static const char *Problem(const CMuString &str) noexcept;
    // Whether the record's claim holds: no zero unit below its bound, apart
    // from the units that references handed out may have written.
    static bool RecordHolds(const CMuString &str) noexcept;
    // The record's fields, for the test build's hook.
    static void ReadRecord(const CMuString &str, DWORD *pdwZeroFree, DWORD *pdwRefLow,
                           DWORD *pdwRefHigh) noexcept;
    // Prints the problem and stops the process (the assert of a debug build).
    [[noreturn]] static void Fail(const char *pszWhat, const char *pszProblem) noexcept;
};

#ifdef NDEBUG
class Checked {
public:
    explicit Checked(const CMuString &) noexcept {}
};
inline void AssertRecordHolds(const CMuString &) noexcept {}
inline void Require(bool, const char *) noexcept {}
#else
// Declared first in a member that changes a string.
class Checked {
public:
    explicit Checked(const CMuString &str) noexcept : m_str(str), m_bSound(!Invariants::Problem(str)) {}
    ~Checked() {
        if (!m_bSound) return;
        if (const char *pszProblem = Invariants::Problem(m_str)) Invariants::Fail("left broken", pszProblem);
    }
    Checked(const Checked &) = delete;
    Checked &operator=(const Checked &) = delete;

private:
    const CMuString &m_str;
    bool m_bSound;
};
// A derived class that writes into the buffer must say where it changed
// the text (TextChangedFrom) before the next append reads the record.
inline void AssertRecordHolds(const CMuString &str) noexcept {
    if (!Invariants::RecordHolds(str))
        Invariants::Fail("given",
                         "a zero unit below the record's bound: a write into the buffer "
                         "without TextChangedFrom()");
}
// A precondition of the caller's (an index in range, a first buffer asked
// for only once).
inline void Require(bool bHolds, const char *pszWhat) noexcept {
    if (!bHolds) Invariants::Fail("given", pszWhat);
}
#endif

}  // namespace MuString

#endif  // MU_STRING_INVARIANTS_H
