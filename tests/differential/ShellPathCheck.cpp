// The shell path functions: the rules against the real services, call by
// call, on the same input: the result, the text left in the buffer and the
// last-error code.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "DifferentialCheck.h"
#include "MuPlatform.h"
#include "PathInputs.h"
#include "shellpath/ShellPathRules.h"

namespace MuDifferential {

namespace {

// The unit type that both the rules and the services take; U() and Buffer convert from char16_t to
// it.
typedef unsigned short Unit;
// Set before each call. A function that leaves the last-error code alone shows this value, so
// setting an error on one side only counts as a difference.
const DWORD kUntouched = 0xC0FFEE;
// Room for what any of the functions writes, wine's longer answers too.
const size_t kRoom = 2048;

// Two runs agree only when all three members do. Each run has its own buffer, so raw pointers
// would differ even for equal answers; an offset can be compared.
struct Outcome {
    long long llResult;  // the result; pointers as an offset into the input
    std::u16string text;
    DWORD dwError;
    bool operator==(const Outcome &o) const {
        return llResult == o.llResult && text == o.text && dwError == o.dwError;
    }
};

// The one buffer is input and output of an operation. The text must leave room for its terminator,
// so it can have at most 2047 units.
struct Buffer {
    Unit aUnits[kRoom];
    explicit Buffer(const std::u16string &text) {
        // The units behind the terminator become 0xABAB, the same for both runs and never zero. A
        // function that overwrites the terminator without writing a new one therefore shows extra
        // units in Text().
        memset(aUnits, 0xAB, sizeof aUnits);
        memcpy(aUnits, text.c_str(), (text.size() + 1) * sizeof(Unit));
    }
    // Stops at the first zero unit, or at the end of the array when there is none.
    std::u16string Text() const {
        std::u16string text;
        for (size_t i = 0; i < kRoom && aUnits[i]; ++i) text += char16_t(aUnits[i]);
        return text;
    }
};

// The pointer is valid only while the string lives and is unchanged, which is why the operations
// below keep the buffer's text in a local variable.
const Unit *U(const std::u16string &text) { return reinterpret_cast<const Unit *>(text.c_str()); }

// Zeroes the stack that a function called next from the same frame will use.
// Wine's PathRelativePathToW reads on past the texts it copies into its
// frame (the list's rows on From paths of X: and \\), so what an earlier call
// left there steers it: after inputs of 260 units or more it damaged the
// state of its caller, and a later answer came back as the untouched input.
// On a zeroed stack it reads zeros, as if each text were padded.
__attribute__((noinline)) void ZeroStackBelow() {
    unsigned char aStack[8192];
    memset(aStack, 0, sizeof aStack);
    __asm__ __volatile__("" : : "r"(aStack) : "memory");
}

// Runs one operation both ways: fn(bRules, input buffer, argument).
typedef std::function<long long(bool bRules, Buffer &buffer, const std::u16string &argument)> Operation;

struct NamedOperation {
    // Also the name that --skip takes and that the list's operation column is compared with.
    const char *pszName;
    int nArgument;  // 0 none, 1 a path, 2 a wildcard pattern, 3 a number
    Operation run;
};

// A BOOL may be any nonzero value for true; reduced to 1 or 0, two answers differ only in their
// truth.
long long Nonzero(BOOL b) { return b ? 1 : 0; }

const std::vector<NamedOperation> &Operations() {
    using namespace MuPlatform;
    static const std::vector<NamedOperation> operations = {
        {"IsRoot", 0,
         [](bool r, Buffer &b, const std::u16string &) {
             return Nonzero(r ? MuRules::PathIsRootW(b.aUnits) : PathIsRootW(b.aUnits));
         }},
        {"StripToRoot", 0,
         [](bool r, Buffer &b, const std::u16string &) {
             return Nonzero(r ? MuRules::PathStripToRootW(b.aUnits) : PathStripToRootW(b.aUnits));
         }},
        {"SkipRoot", 0,
         [](bool r, Buffer &b, const std::u16string &) {
             const Unit *p = r ? MuRules::PathSkipRootW(b.aUnits) : PathSkipRootW(b.aUnits);
             return p ? static_cast<long long>(p - b.aUnits) : -1;
         }},
        {"IsUNC", 0,
         [](bool r, Buffer &b, const std::u16string &) {
             return Nonzero(r ? MuRules::PathIsUNCW(b.aUnits) : PathIsUNCW(b.aUnits));
         }},
        {"IsUNCServer", 0,
         [](bool r, Buffer &b, const std::u16string &) {
             return Nonzero(r ? MuRules::PathIsUNCServerW(b.aUnits) : PathIsUNCServerW(b.aUnits));
         }},
        {"IsUNCServerShare", 0,
         [](bool r, Buffer &b, const std::u16string &) {
             return Nonzero(r ? MuRules::PathIsUNCServerShareW(b.aUnits) : PathIsUNCServerShareW(b.aUnits));
         }},
        {"IsRelative", 0,
         [](bool r, Buffer &b, const std::u16string &) {
             return Nonzero(r ? MuRules::PathIsRelativeW(b.aUnits) : PathIsRelativeW(b.aUnits));
         }},
        {"IsFileSpec", 0,
         [](bool r, Buffer &b, const std::u16string &) {
             return Nonzero(r ? MuRules::PathIsFileSpecW(b.aUnits) : PathIsFileSpecW(b.aUnits));
         }},
        {"IsLFNFileSpec", 0,
         [](bool r, Buffer &b, const std::u16string &) {
             return Nonzero(r ? MuRules::PathIsLFNFileSpecW(b.aUnits) : PathIsLFNFileSpecW(b.aUnits));
         }},
        {"IsURL", 0,
         [](bool r, Buffer &b, const std::u16string &) {
             return Nonzero(r ? MuRules::PathIsURLW(b.aUnits) : PathIsURLW(b.aUnits));
         }},
        {"QuoteSpaces", 0,
         [](bool r, Buffer &b, const std::u16string &) {
             return Nonzero(r ? MuRules::PathQuoteSpacesW(b.aUnits) : PathQuoteSpacesW(b.aUnits));
         }},
        {"UnquoteSpaces", 0,
         [](bool r, Buffer &b, const std::u16string &) {
             r ? MuRules::PathUnquoteSpacesW(b.aUnits) : PathUnquoteSpacesW(b.aUnits);
             return 0LL;
         }},
        {"StripPath", 0,
         [](bool r, Buffer &b, const std::u16string &) {
             r ? MuRules::PathStripPathW(b.aUnits) : PathStripPathW(b.aUnits);
             return 0LL;
         }},
        {"Canonicalize", 0,
         [](bool r, Buffer &b, const std::u16string &) {
             // The source padded with zeros: where a .. climbs to the root,
             // wine's function reads on past the end of the source (on some
             // inputs, c:^00A0*\.. and //?/\.., into memory that is not
             // there); padded, it gives the rules' answers.
             Unit aDest[kRoom] = {}, aSource[kRoom] = {};
             const std::u16string source = b.Text();
             memcpy(aSource, source.c_str(), std::min(source.size(), kRoom - 1) * sizeof(Unit));
             const BOOL bOk =
                 r ? MuRules::PathCanonicalizeW(aDest, aSource) : PathCanonicalizeW(aDest, aSource);
             memcpy(b.aUnits, aDest, sizeof aDest);
             return Nonzero(bOk);
         }},
        {"IsSameRoot", 1,
         [](bool r, Buffer &b, const std::u16string &a) {
             return Nonzero(r ? MuRules::PathIsSameRootW(b.aUnits, U(a)) : PathIsSameRootW(b.aUnits, U(a)));
         }},
        {"IsPrefix", 1,
         [](bool r, Buffer &b, const std::u16string &a) {
             return Nonzero(r ? MuRules::PathIsPrefixW(U(a), b.aUnits) : PathIsPrefixW(U(a), b.aUnits));
         }},
        {"RelativePathTo", 1,
         [](bool r, Buffer &b, const std::u16string &a) {
             Unit aOut[kRoom] = {};
             const std::u16string from = b.Text();
             const DWORD dwFrom = from.size() % 2 ? 0x10 : 0, dwTo = a.size() % 2 ? 0x10 : 0;
             if (!r) ZeroStackBelow();
             const BOOL bOk = r ? MuRules::PathRelativePathToW(aOut, U(from), dwFrom, U(a), dwTo)
                                : PathRelativePathToW(aOut, U(from), dwFrom, U(a), dwTo);
             // What a failure leaves in the destination is no answer: the
             // library returns an empty path then.
             if (!bOk) memset(aOut, 0, sizeof aOut);
             memcpy(b.aUnits, aOut, sizeof aOut);
             return Nonzero(bOk);
         }},
        {"MatchSpec", 2,
         [](bool r, Buffer &b, const std::u16string &a) {
             return Nonzero(r ? MuRules::PathMatchSpecW(b.aUnits, U(a)) : PathMatchSpecW(b.aUnits, U(a)));
         }},
        {"CompactPathEx", 3,
         [](bool r, Buffer &b, const std::u16string &a) {
             Unit aOut[kRoom] = {};
             const std::u16string source = b.Text();
             const unsigned cchMax = a.empty() ? 0 : unsigned(a[0]);
             const BOOL bOk = r ? MuRules::PathCompactPathExW(aOut, U(source), cchMax, 0)
                                : PathCompactPathExW(aOut, U(source), cchMax, 0);
             memcpy(b.aUnits, aOut, sizeof aOut);
             return Nonzero(bOk);
         }},
    };
    return operations;
}

// Each run starts from a fresh copy of the path, so nothing the first run wrote reaches the
// second.
Outcome Run(const NamedOperation &operation, bool bRules, const std::u16string &path,
            const std::u16string &argument) {
    Buffer buffer(path);
    SetLastError(kUntouched);
    Outcome outcome;
    outcome.llResult = operation.run(bRules, buffer, argument);
    // Read right after the call, because building the text allocates memory and could change the
    // last-error code.
    outcome.dwError = GetLastError();
    outcome.text = buffer.Text();
    return outcome;
}

std::string Show(const Outcome &o) {
    return "result " + std::to_string(o.llResult) + ", text \"" + Escape(&o.text) + "\", last-error " +
           std::to_string(o.dwError);
}

}  // namespace

// Runs each operation on the path, the rules first: their text is needed to find a family's row
// before the service is called.
void CheckPath(Report &report, const std::u16string &path, Random &random) {
    for (const NamedOperation &operation : Operations()) {
        // Comes before the argument is drawn, so skipping an operation that takes one changes the
        // later inputs of the same seed.
        if (g_skipped.count(operation.pszName)) continue;
        std::u16string argument;
        if (operation.nArgument == 1) argument = RandomPath(random);
        if (operation.nArgument == 2) argument = RandomPattern(random);
        // Gives 0 to 39. A drawn 0 is still a string of one unit, so argument[0] below exists.
        if (operation.nArgument == 3) argument = std::u16string(1, char16_t(random.Below(40)));
        // This string is also the key for the list, so a limit is looked up as the decimal 12 and
        // not as ^000C.
        const std::string shownArgument =
            operation.nArgument == 3 ? std::to_string(unsigned(argument[0])) : Escape(&argument);
        if (getenv("MUSTRING_RULES_TRACE"))
            fprintf(stderr, "  %s \"%s\"\n", operation.pszName, shownArgument.c_str());
        const Outcome rules = Run(operation, true, path, argument);
        // A known crash is counted as compared and known inside this call, so leaving out Compare
        // does not lose it from the totals.
        if (report.WineCrashes("path", operation.pszName, Escape(&path), shownArgument, Escape(&rules.text)))
            continue;
        const Outcome windows = Run(operation, false, path, argument);
        report.Compare("path", operation.pszName, Escape(&path), shownArgument, rules == windows, Show(rules),
                       Show(windows), Escape(&rules.text));
    }
}

}  // namespace MuDifferential
