// Every CMuPathString operation on arbitrary text.
//
// Input: a fault byte, the path as text, the separator, an argument text
// (extension, component, prefix, wildcard pattern, other path), the separator,
// then numbers (widths and maximum lengths; their top values stand for values
// near 2^31 and 2^32), then where the argument comes from (two bytes: 0 for
// the argument text, else the path's own text from the unit they give).
// Every operation runs on its own copy of the path; the fault byte picks one
// of them, and which of its allocations fails. An operation given its own
// text runs again on a twin given a copy of that text: the two must agree.
//
// Checked: the invariants after every operation, also on the results that
// come back by value; the length recounted where the shell rewrote the text;
// the object unchanged by the tests and the decompositions; a few answers
// that hold for every text (a backslash at the end after AddBackslash, the
// text up to the last dot or backslash after RemoveExtension and
// RemoveFileSpec, CompactPathEx never lengthening the path); a failed
// allocation reported as 14; no block left behind.
#include <CMuPathString.h>

#include <functional>
#include <vector>

#include "FuzzSupport.h"

namespace {

using MuFuzz::Text;
using MuFuzz::TextToZero;
using MuFuzz::W;

const DWORD kUntouched = 0xC0FFEE;

struct Arguments {
    std::u16string argument;
    unsigned uNumber1;
    unsigned uNumber2;
    // 0: the argument text; n: the path's own text from unit n - 1.
    unsigned uOwn;
    const unsigned short *Text(const CMuPathString &path) const {
        if (!uOwn) return W(argument);
        return static_cast<const unsigned short *>(path) + (uOwn - 1) % (path.GetLength() + 1);
    }
};

// Widths and lengths: mostly small, the top ones at the 32-bit edges.
unsigned Number(unsigned uValue, unsigned uModulus) {
    return uValue >= 0xFFFFFF00u ? MuFuzz::EdgeValue(static_cast<uint8_t>(uValue)) : uValue % uModulus;
}

// An operation: what it does to the path, and whether it must leave the
// path as it was (tests and decompositions).
struct Operation {
    const char *pszName;
    bool bKeepsPath;
    std::function<void(CMuPathString &path, const Arguments &args)> run;
};

void CheckPiece(const CMuPathString &piece) { FUZZ_INVARIANTS(piece); }

// The length agrees with the text wherever the shell rewrote it in place.
void CheckRecounted(const CMuPathString &path) {
    FUZZ_CHECK(Text(path) == TextToZero(path), MuFuzz::Escape(Text(path)));
}

bool EndsWith(const std::u16string &text, char16_t c) { return !text.empty() && text.back() == c; }

const std::vector<Operation> &Operations() {
    static const std::vector<Operation> operations = {
        {"AddBackslash", false,
         [](CMuPathString &p, const Arguments &) {
             if (p.AddBackslash()) FUZZ_CHECK(EndsWith(Text(p), u'\\'), MuFuzz::Escape(Text(p)));
         }},
        {"RemoveBackslash", false,
         [](CMuPathString &p, const Arguments &) {
             const std::u16string before = Text(p);
             p.RemoveBackslash();
             if (EndsWith(before, u'\\'))
                 FUZZ_CHECK(Text(p) == before.substr(0, before.size() - 1), "one fewer");
         }},
        {"AddExtension", false, [](CMuPathString &p, const Arguments &a) { p.AddExtension(a.Text(p)); }},
        {"RemoveExtension", false,
         [](CMuPathString &p, const Arguments &) {
             // Up to the last dot, when no backslash follows it.
             const std::u16string before = Text(p);
             const size_t nLast = before.find_last_of(u".\\");
             p.RemoveExtension();
             const bool bExtension = nLast != std::u16string::npos && before[nLast] == u'.';
             FUZZ_CHECK(Text(p) == (bExtension ? before.substr(0, nLast) : before), MuFuzz::Escape(Text(p)));
         }},
        {"RenameExtension", false,
         [](CMuPathString &p, const Arguments &a) { p.RenameExtension(a.Text(p)); }},
        {"RemoveFileSpec", false,
         [](CMuPathString &p, const Arguments &) {
             // Up to the last backslash.
             const std::u16string before = Text(p);
             const size_t nLast = before.rfind(u'\\');
             p.RemoveFileSpec();
             FUZZ_CHECK(Text(p) == (nLast != std::u16string::npos ? before.substr(0, nLast) : before),
                        MuFuzz::Escape(Text(p)));
         }},
        {"Append", false, [](CMuPathString &p, const Arguments &a) { p.Append(a.Text(p)); }},
        {"RemoveBlanks", false, [](CMuPathString &p, const Arguments &) { p.RemoveBlanks(); }},
        {"QuoteSpaces", false,
         [](CMuPathString &p, const Arguments &) {
             if (p.QuoteSpaces()) CheckRecounted(p);
         }},
        {"UnquoteSpaces", false,
         [](CMuPathString &p, const Arguments &) {
             p.UnquoteSpaces();
             CheckRecounted(p);
         }},
        {"Canonicalize", false,
         [](CMuPathString &p, const Arguments &) {
             p.Canonicalize();
             CheckRecounted(p);
         }},
        {"CompactPath", false,
         [](CMuPathString &p, const Arguments &a) {
             if (p.CompactPath(nullptr, Number(a.uNumber1, 2000))) CheckRecounted(p);
         }},
        {"CompactPathEx", false,
         [](CMuPathString &p, const Arguments &a) {
             const std::u16string before = Text(p);
             const unsigned uMax = Number(a.uNumber2, 300);
             p.CompactPathEx(uMax);
             // Never longer than the path (the shell's answer may be: it
             // keeps the file name whole).
             FUZZ_CHECK(Text(p).size() <= before.size(), MuFuzz::Escape(Text(p)));
         }},
        {"MakeShortPath", false,
         [](CMuPathString &p, const Arguments &) {
             p.MakeShortPath();
             CheckRecounted(p);
         }},
        {"StripPath", false,
         [](CMuPathString &p, const Arguments &) {
             p.StripPath();
             CheckRecounted(p);
         }},
        {"StripToRoot", false,
         [](CMuPathString &p, const Arguments &) {
             p.StripToRoot();
             CheckRecounted(p);
         }},
        {"FindExtension", true, [](CMuPathString &p, const Arguments &) { CheckPiece(p.FindExtension()); }},
        {"FindFileName", true, [](CMuPathString &p, const Arguments &) { CheckPiece(p.FindFileName()); }},
        {"SkipRoot", true, [](CMuPathString &p, const Arguments &) { CheckPiece(p.SkipRoot()); }},
        {"FindOnPath", true, [](CMuPathString &p, const Arguments &) { CheckPiece(p.FindOnPath()); }},
        {"RelativePathTo", true,
         [](CMuPathString &p, const Arguments &a) {
             CheckPiece(p.RelativePathTo(p, a.uNumber1 & 1, a.Text(p), a.uNumber1 & 2));
         }},
        {"tests", true,
         [](CMuPathString &p, const Arguments &a) {
             p.FileExists();
             p.IsContentType(a.Text(p));
             p.IsDirectory();
             p.IsDirectoryEmpty();
             p.IsFileSpec();
             p.IsHTMLFile();
             p.IsLFNFileSpec();
             p.IsNetworkPath();
             p.IsPrefix(a.Text(p));
             p.IsRelative();
             p.IsRoot();
             p.IsSameRoot(a.Text(p));
             p.IsSystemFolder();
             p.IsUNC();
             p.IsUNCServer();
             p.IsUNCServerShare();
             p.IsURL();
             p.MatchSpec(a.Text(p));
         }},
        {"copy and assignment", true,
         [](CMuPathString &p, const Arguments &) {
             CMuPathString copy(p);
             FUZZ_INVARIANTS(copy);
             CMuPathString other(W(u"x"));
             other = p;
             FUZZ_INVARIANTS(other);
             if (MuFuzz::FieldsOf(copy).pszBuffer) FUZZ_CHECK(Text(copy) == Text(p), "copy");
         }},
    };
    return operations;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *pData, size_t cData) {
    MuFuzz::Input input(pData, cData);
    const uint8_t bFault = input.Byte();
    const std::u16string path = input.Text();
    Arguments args;
    args.argument = input.Text();
    args.uNumber1 = input.Int32();
    args.uNumber2 = input.Int32();
    args.uOwn = input.Unit();

    const std::vector<Operation> &operations = Operations();
    // Fault byte: 0 for none, else the operation (high bits) and which of
    // its allocations fails (1 to 4).
    const size_t iFaulty = bFault ? (bFault >> 2) % operations.size() : operations.size();
    const unsigned long ulFailing = (bFault & 3) + 1;

    const long lLive = MuTestLiveBlocks();
    for (size_t i = 0; i < operations.size(); ++i) {
        const Operation &operation = operations[i];
        {
            CMuPathString subject(W(path));
            const std::u16string before = Text(subject);
            const unsigned long ulStart = MuTestAllocationRequests();
            SetLastError(kUntouched);
            if (i == iFaulty) MuTestFailAllocation(ulFailing);
            operation.run(subject, args);
            const DWORD dwError = GetLastError();
            MuTestFailAllocation(0);
            FUZZ_INVARIANTS(subject);
            if (operation.bKeepsPath) FUZZ_CHECK(Text(subject) == before, operation.pszName);
            if (args.uOwn && i != iFaulty) {
                CMuPathString original(W(path));
                Arguments copied = args;
                copied.argument = TextToZero(original).substr((args.uOwn - 1) % (original.GetLength() + 1));
                copied.uOwn = 0;
                CMuPathString twin(W(path));
                SetLastError(kUntouched);
                operation.run(twin, copied);
                FUZZ_CHECK(Text(subject) == Text(twin) && GetLastError() == dwError &&
                               MuFuzz::FieldsOf(subject).dwCapacity == MuFuzz::FieldsOf(twin).dwCapacity,
                           std::string(operation.pszName) + " of its own text: " +
                               MuFuzz::Escape(Text(subject)) + " instead of " + MuFuzz::Escape(Text(twin)));
            }
            if (i == iFaulty && MuTestAllocationRequests() - ulStart >= ulFailing) {
                // The failure was reached: the operations of the library
                // report it (the tests' copies in the last row excepted).
                if (std::string(operation.pszName) != "copy and assignment" &&
                    std::string(operation.pszName) != "RelativePathTo")
                    FUZZ_CHECK(dwError == ERROR_OUTOFMEMORY,
                               std::string(operation.pszName) + " " + std::to_string(dwError));
            }
        }
        FUZZ_CHECK(MuTestLiveBlocks() == lLive, std::string("blocks left behind by ") + operation.pszName);
    }
    return 0;
}
