// What every step of the transcript shares: the objects it works on, the
// line it prints, and the step tables of each group of members.
//
// A step prints one line:
//   <step> <object>.<member>(<arguments>) = <result> e=<last-error> | <length>/<capacity> "<text>"
// where the last-error code is `-` when the call left it as it was (each
// step starts from a code that no member sets), the result is what the
// member returns (with what it wrote through pointers and other objects),
// and the state is the object's after the call. A step that asks the
// system (a folder, the file system, the search path) starts its line with
// `*`: its answer is fixed under wine but not on Linux, whose comparison
// leaves it out; such steps change no object of the pool (an edit works on
// a copy), so that what follows them is the same everywhere. A step whose input wine is known to answer
// otherwise than Windows is not run: its line says `skipped`, with the row
// of tests/differential/wine-differences.tsv.
#ifndef TRANSCRIPT_STEPS_H
#define TRANSCRIPT_STEPS_H

#include "CMuSysPathString.h"
#include "DerivedPath.h"
#include "Inputs.h"
#include "Line.h"
#include "Random.h"

/// The objects of a transcript, in slots: 0-3 strings (s0-s3), 4-7 paths
/// of the transcript's derived class (p0-p3), 8-9 system paths (y0-y1).
struct Pool {
    static const int kSlots = 10;
    static const int kFirstPath = 4;
    static const int kFirstDerived = 4;
    static const int kFirstSystem = 8;

    CMuString aStrings[4];
    CTranscriptPath aPaths[4];
    CMuSysPathString aSystem[2];

    CMuString &String(int iSlot);
    CMuPathString &Path(int iSlot);
    CTranscriptPath &Derived(int iSlot);
    CMuSysPathString &System(int iSlot);
    static const char *Name(int iSlot);
};

/// A text argument: generated, null, or a pointer into an object's own
/// buffer (printed as `&s1[3]`, which the line before shows).
struct TextArgument {
    const unsigned short *psz;
    int iOwner;
    DWORD dwOffset;
};

typedef void (*MakeFunction)(Random &rng, Text &text);

class Context {
public:
    Context(Random &rngIn, Line &lineIn, Pool &poolIn) : rng(rngIn), line(lineIn), pool(poolIn) {}

    Random &rng;
    Line &line;
    Pool &pool;
    unsigned uStep = 0;
    bool bSystem = false;

    /// Any slot, a string's more often than a path's, so that the paths
    /// hold paths mostly.
    int AnySlot() {
        const uint32_t uSlot = rng.Below(16);
        return uSlot < 10 ? static_cast<int>(uSlot % 4) : Pool::kFirstPath + static_cast<int>(uSlot - 10);
    }
    int AnyPathSlot() {
        return Pool::kFirstPath + static_cast<int>(rng.Below(Pool::kSlots - Pool::kFirstPath));
    }
    int AnyDerivedSlot() { return Pool::kFirstDerived + static_cast<int>(rng.Below(4)); }
    int AnySystemSlot() { return Pool::kFirstSystem + static_cast<int>(rng.Below(2)); }

    /// Room for the texts of a step's arguments (@p i 0 or 1), outside the
    /// stack: a frame of a page or more would need the stack probe of the
    /// compiler's runtime.
    static Text &Scratch(int i);
    /// A text made by @p make into @p scratch; one time in 8 a pointer into
    /// slot @p iOwn's buffer (when @p iOwn >= 0), one in 30 null when
    /// @p bMayBeNull.
    TextArgument Argument(Text &scratch, MakeFunction make, int iOwn, bool bMayBeNull);
    /// An index for a text of @p cLength units: mostly within it or just
    /// past it, sometimes far beyond (32-bit wrap included).
    DWORD Index(DWORD cLength);

    /// "<step> <slot>.<member>(" (with `*` in front for a system step).
    void Begin(int iSlot, const char *pszMember);
    /// "<step> <slot> = <constructor>(", for an object replaced by a new one.
    void BeginNew(int iSlot, const char *pszConstructor);
    void Put(const TextArgument &arg);
    /// Closes the arguments and sets the last-error code that no member
    /// sets, just before the call.
    void Arm();
    /// Reads the last-error code, right after the call.
    void Done();
    /// " = " before the result.
    Line &Result() { return line.Put(" = "); }
    /// A returned string: its text, length and capacity.
    void Value(const CMuString &str);
    /// The last-error code and the object's state; ends the line.
    void End(const CMuString &str);
    /// Ends the line of a step that is not run, naming the row of the list
    /// of known wine differences.
    void Skip(const char *pszRow);
    /// Ends the line of a step that is not run, for another reason.
    void SkipFor(const char *pszReason);

private:
    DWORD m_dwError = 0;
};

/// The last-error code that each step starts from: application-defined
/// (bit 29), so neither Windows nor the library ever sets it.
const DWORD kUntouched = 0x20007E57u;

typedef void (*StepFunction)(Context &ctx);
struct StepKind {
    StepFunction pfnStep;
    unsigned uWeight;
};

/// The step tables, one per group of members (each in its own file).
const StepKind *StringSteps(unsigned *pcKinds);
const StepKind *FormatSteps(unsigned *pcKinds);
const StepKind *PathSteps(unsigned *pcKinds);
const StepKind *SystemSteps(unsigned *pcKinds);

#endif  // TRANSCRIPT_STEPS_H
