// Every public operation that can allocate, run with the heap failing its
// 1st, 2nd, 3rd, ... allocation until the operation no longer reaches the
// failing one. Each failed run must leave what the operation promises for an
// exhausted heap (the objects unchanged, or exactly the partial result it
// describes), the last-error code it promises, strings that hold their
// invariants and no block left behind; the run past the last allocation
// must give exactly the answer of a heap that never fails.
//
// A row is one operation: the texts its two strings start from (the
// subject, a CMuSysPathString so that every class's operations apply, and a
// second string serving as token, source or argument), what is done to them
// before the heap is armed, the call, and what a failed allocation leaves. The tables stay out of
// clang-format, which would spread each row over six lines.
#include <stdarg.h>

#include <CMuPathString.h>
#include <CMuStringLessNoCase.h>
#include <CMuSysPathString.h>

#include <algorithm>
#include <functional>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "MuTestServices.h"
#include "PathTestSupport.h"
#include "StringResourceTest.h"

namespace {

const DWORD kUntouched = 0xC0FFEE;
const DWORD kNoPosition = 0xFFFFFFFF;

// What can be seen of one string.
struct State {
    bool bBuffer = false;
    const unsigned short *pBuffer = nullptr;
    DWORD dwCapacity = 0;
    DWORD dwLength = 0;
    std::u16string text;
    bool bNarrow = false;
};

State StateOf(const CMuString &str) {
    const Fields f = FieldsOf(str);
    State state;
    state.bBuffer = f.pszBuffer != nullptr;
    state.pBuffer = f.pszBuffer;
    state.dwCapacity = f.dwCapacity;
    state.dwLength = f.dwLength;
    state.text = Text(str);
    state.bNarrow = f.pszNarrow != nullptr;
    return state;
}

std::string Show(const State &state) {
    if (!state.bBuffer) return "(no buffer)";
    return Escape(state.text) + " capacity " + std::to_string(state.dwCapacity);
}

// What a call reports besides the strings it works on.
struct Outcome {
    int nResult = 0;  // 0 for calls without a result
    bool bPiece = false;
    State piece;  // a string the call returned or constructed
    DWORD dwPositionBefore = kNoPosition;
    DWORD dwPosition = kNoPosition;  // GetToken's position, before and after
    bool bThrew = false;
};

Outcome Result(int nResult) {
    Outcome outcome;
    outcome.nResult = nResult;
    return outcome;
}

Outcome Piece(const CMuString &str) {
    EXPECT_TRUE(HoldsInvariants(str)) << "the returned string";
    Outcome outcome;
    outcome.bPiece = true;
    outcome.piece = StateOf(str);
    return outcome;
}

Outcome Position(int nResult, DWORD dwBefore, DWORD dwAfter) {
    Outcome outcome = Result(nResult);
    outcome.dwPositionBefore = dwBefore;
    outcome.dwPosition = dwAfter;
    return outcome;
}

// One run of a row, as a test sees it.
struct Run {
    unsigned long ulFailing = 0;  // the allocation that failed; 0: none did
    unsigned long cRequests = 0;  // allocations the call asked for
    State subjectBefore, subject, otherBefore, other;
    Outcome outcome;
    DWORD dwError = 0;
};

typedef std::function<void(CMuSysPathString &subject, CMuPathString &other)> Prepare;
typedef std::function<Outcome(CMuSysPathString &subject, CMuPathString &other)> Call;
// Checks a failed run against the run with a heap that never fails.
typedef std::function<void(const Run &run, const Run &reference)> Failure;

const std::u16string kPath260(260, u'a');

struct Row {
    const char *pszName;
    const char16_t *pszSubject;
    const char16_t *pszOther;
    Prepare prepare;  // may be empty
    Call call;
    Failure failure;
};

void ExpectSame(const State &after, const State &before, const char *pszWhich) {
    EXPECT_EQ(after.bBuffer, before.bBuffer) << pszWhich;
    EXPECT_EQ(after.pBuffer, before.pBuffer) << pszWhich << " moved";
    EXPECT_EQ(after.dwCapacity, before.dwCapacity) << pszWhich;
    EXPECT_EQ(after.dwLength, before.dwLength) << pszWhich;
    EXPECT_EQ(Escape(after.text), Escape(before.text)) << pszWhich;
}

void ExpectUnchanged(const Run &run) {
    ExpectSame(run.subject, run.subjectBefore, "the subject");
    ExpectSame(run.other, run.otherBefore, "the second string");
    EXPECT_EQ(run.outcome.dwPosition, run.outcome.dwPositionBefore) << "the position";
}

// The strings unchanged, this result and this last-error code.
Failure Unchanged(int nResult, DWORD dwError) {
    return [nResult, dwError](const Run &run, const Run &) {
        ExpectUnchanged(run);
        EXPECT_EQ(run.outcome.nResult, nResult);
        EXPECT_EQ(run.dwError, dwError);
    };
}

// A constructor: the new string has no buffer, nothing else moves and no
// code is set.
Failure NoBuffer() {
    return [](const Run &run, const Run &) {
        ExpectUnchanged(run);
        ASSERT_TRUE(run.outcome.bPiece);
        EXPECT_FALSE(run.outcome.piece.bBuffer) << Show(run.outcome.piece);
        EXPECT_EQ(run.dwError, kUntouched);
    };
}

// A string returned by value: the strings unchanged, an empty result (with
// or without a buffer) and this last-error code.
Failure EmptyPiece(DWORD dwError) {
    return [dwError](const Run &run, const Run &) {
        ExpectUnchanged(run);
        ASSERT_TRUE(run.outcome.bPiece);
        EXPECT_EQ(Escape(run.outcome.piece.text), Escape(u"")) << Show(run.outcome.piece);
        EXPECT_EQ(run.dwError, dwError);
    };
}

// An empty result with whatever code a heap that never fails leaves.
Failure EmptyPieceAsTheShellLeft() {
    return [](const Run &run, const Run &reference) { EmptyPiece(reference.dwError)(run, reference); };
}

// A query that empties the object when the system refuses: length 0 with
// the capacity it had, this result and the system's code.
Failure Emptied(DWORD dwError) {
    return [dwError](const Run &run, const Run &) {
        ExpectSame(run.other, run.otherBefore, "the second string");
        EXPECT_EQ(Escape(run.subject.text), Escape(u""));
        EXPECT_EQ(run.subject.dwCapacity, run.subjectBefore.dwCapacity);
        EXPECT_EQ(run.outcome.nResult, 0);
        EXPECT_EQ(run.dwError, dwError);
    };
}

// operator+: no buffer for the working copy or the result, or a copy of the
// unchanged object when the append could not grow; 14 either way.
Failure CopyOrNoBuffer() {
    return [](const Run &run, const Run &) {
        ExpectUnchanged(run);
        ASSERT_TRUE(run.outcome.bPiece);
        if (run.outcome.piece.bBuffer) {
            EXPECT_EQ(Escape(run.outcome.piece.text), Escape(run.subjectBefore.text));
        }
        EXPECT_EQ(run.dwError, 14u);
    };
}

// The narrow conversion: std::bad_alloc leaves the operator, the string
// keeps its text and has no narrow buffer. The operator puts the code back
// as it leaves, but what the code is in the handler is the C++ runtime's
// affair: on Windows an exception that leaves a DLL is unwound by the
// system, which clears the code (the same with two modules of plain code).
Failure Throws() {
    return [](const Run &run, const Run &) {
        EXPECT_TRUE(run.outcome.bThrew);
        EXPECT_FALSE(run.subject.bNarrow);
        EXPECT_EQ(Escape(run.subject.text), Escape(run.subjectBefore.text));
        EXPECT_EQ(run.subject.dwCapacity, run.subjectBefore.dwCapacity);
    };
}

// Replace for texts grows once per occurrence that no longer fits, in
// order, and stops at the first growth that fails: the occurrences before
// it are replaced, the later ones are not, the length is right. The model
// replays that on the text from the subject's capacity before the call.
Failure ReplacedSoFar(std::u16string old, std::u16string with, unsigned long cCopies) {
    return [old, with, cCopies](const Run &run, const Run &) {
        EXPECT_EQ(run.outcome.nResult, 0);
        EXPECT_EQ(run.dwError, 14u);
        ExpectSame(run.other, run.otherBefore, "the second string");
        // The copies of arguments that lie in the subject come first.
        if (run.ulFailing <= cCopies) {
            ExpectUnchanged(run);
            return;
        }
        std::u16string text = run.subjectBefore.text;
        DWORD dwCapacity = run.subjectBefore.dwCapacity;
        unsigned long ulGrowth = cCopies;
        for (size_t nFrom = 0;;) {
            const size_t nAt = text.find(old, nFrom);
            if (nAt == std::u16string::npos) break;
            const size_t cNeeded = text.size() - old.size() + with.size() + 1;
            if (cNeeded > dwCapacity) {
                if (++ulGrowth == run.ulFailing) break;
                while (dwCapacity < cNeeded) dwCapacity *= 2;
            }
            text.replace(nAt, old.size(), with);
            nFrom = nAt + with.size();
        }
        EXPECT_EQ(Escape(run.subject.text), Escape(text));
        EXPECT_EQ(run.subject.dwCapacity, dwCapacity);
    };
}

// Append: when the component cannot be added, the backslash added before it
// stays. cBackslashGrowths is 1 when adding the backslash grows the buffer.
Failure BackslashStays(unsigned long cBackslashGrowths) {
    return [cBackslashGrowths](const Run &run, const Run &) {
        EXPECT_EQ(run.outcome.nResult, 0);
        EXPECT_EQ(run.dwError, 14u);
        if (run.ulFailing <= cBackslashGrowths) {
            ExpectUnchanged(run);
        } else {
            EXPECT_EQ(Escape(run.subject.text), Escape(run.subjectBefore.text + u"\\"));
        }
    };
}

// The string's text as it was, in a buffer with more room than a copy of
// it gets (a longer text was there before).
void MakeRoomy(CMuString &str) {
    const std::u16string text = Text(str);
    str = W(u"a text that needs a buffer of sixty-four units, not sixteen");
    str = W(text.c_str());
}

// Formats through the list forms.
int FormatList(CMuString &str, bool bAppend, const unsigned short *pszFormat, ...) {
    va_list listArguments;
    va_start(listArguments, pszFormat);
    const int nResult =
        bAppend ? str.AppendFormatV(pszFormat, listArguments) : str.FormatV(pszFormat, listArguments);
    va_end(listArguments);
    return nResult;
}

// One run: fresh strings, prepared, then the call with the ulFailing-th
// allocation failing (0: none). Live blocks are compared by the caller once
// the strings are gone.
Run RunOnce(const Row &row, unsigned long ulFailing) {
    Run run;
    run.ulFailing = ulFailing;
    // Assigned, which gives the capacity that copying the text would.
    CMuSysPathString subject;
    static_cast<CMuString &>(subject) = W(row.pszSubject);
    CMuPathString other(W(row.pszOther));
    if (row.prepare) row.prepare(subject, other);
    run.subjectBefore = StateOf(subject);
    run.otherBefore = StateOf(other);
    SetLastError(kUntouched);
    const unsigned long ulStart = MuTestAllocationRequests();
    MuTestFailAllocation(ulFailing);
    try {
        run.outcome = row.call(subject, other);
    } catch (const std::bad_alloc &) {
        run.outcome.bThrew = true;
    }
    run.dwError = GetLastError();
    MuTestFailAllocation(0);
    run.cRequests = MuTestAllocationRequests() - ulStart;
    run.subject = StateOf(subject);
    run.other = StateOf(other);
    EXPECT_TRUE(HoldsInvariants(subject)) << "the subject";
    EXPECT_TRUE(HoldsInvariants(other)) << "the second string";
    return run;
}

void Sweep(const Row &row) {
    SCOPED_TRACE(row.pszName);
    const long lLive = MuTestLiveBlocks();
    const Run reference = RunOnce(row, 0);
    EXPECT_FALSE(reference.outcome.bThrew);
    ASSERT_GT(reference.cRequests, 0u) << "the call allocates nothing: no row for it here";
    EXPECT_EQ(MuTestLiveBlocks(), lLive);
    for (unsigned long ulFailing = 1;; ++ulFailing) {
        SCOPED_TRACE("allocation " + std::to_string(ulFailing) + " of " +
                     std::to_string(reference.cRequests) + " fails");
        const Run run = RunOnce(row, ulFailing);
        EXPECT_EQ(MuTestLiveBlocks(), lLive) << "blocks left behind";
        if (ulFailing > reference.cRequests) {
            // Armed but never reached: the answer of a heap that never fails.
            EXPECT_EQ(run.cRequests, reference.cRequests);
            EXPECT_EQ(run.outcome.nResult, reference.outcome.nResult);
            EXPECT_EQ(run.outcome.bThrew, false);
            EXPECT_EQ(Escape(run.subject.text), Escape(reference.subject.text));
            EXPECT_EQ(run.subject.dwCapacity, reference.subject.dwCapacity);
            EXPECT_EQ(Escape(run.other.text), Escape(reference.other.text));
            EXPECT_EQ(Show(run.outcome.piece), Show(reference.outcome.piece));
            EXPECT_EQ(run.outcome.dwPosition, reference.outcome.dwPosition);
            EXPECT_EQ(run.dwError, reference.dwError);
            break;
        }
        ASSERT_GE(run.cRequests, ulFailing) << "the failure was never reached";
        row.failure(run, reference);
    }
}

void SweepAll(const std::vector<Row> &rows) {
    for (const Row &row : rows) Sweep(row);
}

// Texts of the rows. A string of 3 units has capacity 4, so one more unit
// makes it grow; kSeven fills a capacity of 8.
const char16_t kAbc[] = u"abc";
const char16_t kSeven[] = u"C:\\abcd";
const char16_t kNone[] = u"";

TEST(AllocationSweep, Construction) {
    // clang-format off
    SweepAll({
        {"CMuString()", kNone, kNone, {}, [](CMuPathString &, CMuPathString &) { return Piece(CMuString()); },
         NoBuffer()},
        {"CMuString(const CMuString &)", kNone, u"abcdefghij", {},
         [](CMuPathString &, CMuPathString &o) {
             return Piece(CMuString(static_cast<const CMuString &>(o)));
         },
         NoBuffer()},
        {"CMuString(text)", kNone, kNone, {},
         [](CMuPathString &, CMuPathString &) { return Piece(CMuString(W(u"abcdefghij"))); }, NoBuffer()},
        {"CMuString(narrow text)", kNone, kNone, {},
         [](CMuPathString &, CMuPathString &) { return Piece(CMuString("abcdefghij")); }, NoBuffer()},
        {"CMuPathString()", kNone, kNone, {},
         [](CMuPathString &, CMuPathString &) { return Piece(CMuPathString()); }, NoBuffer()},
        {"CMuPathString(const CMuPathString &)", kNone, u"C:\\dir\\file", {},
         [](CMuPathString &, CMuPathString &o) { return Piece(CMuPathString(o)); }, NoBuffer()},
        {"CMuPathString(const CMuString &)", kNone, u"C:\\dir", {},
         [](CMuPathString &, CMuPathString &o) {
             return Piece(CMuPathString(static_cast<const CMuString &>(o)));
         },
         NoBuffer()},
        {"CMuPathString(text)", kNone, kNone, {},
         [](CMuPathString &, CMuPathString &) { return Piece(CMuPathString(W(u"C:\\dir\\file"))); },
         NoBuffer()},
        {"CMuPathString(narrow text)", kNone, kNone, {},
         [](CMuPathString &, CMuPathString &) { return Piece(CMuPathString("C:\\dir\\file")); }, NoBuffer()},
    });
    // clang-format on
}

TEST(AllocationSweep, Assignment) {
    // clang-format off
    SweepAll({
        {"operator=(const CMuString &)", kAbc, u"abcdefghij", {},
         [](CMuPathString &s, CMuPathString &o) {
             static_cast<CMuString &>(s) = static_cast<const CMuString &>(o);
             return Result(0);
         },
         Unchanged(0, 14)},
        {"operator=(text)", kAbc, kNone, {},
         [](CMuPathString &s, CMuPathString &) {
             static_cast<CMuString &>(s) = W(u"abcdefghij");  // not through a new path string
             return Result(0);
         },
         Unchanged(0, 14)},
        {"CMuPathString::operator=", kAbc, u"C:\\dir\\file", {},
         [](CMuPathString &s, CMuPathString &o) {
             s = o;
             return Result(0);
         },
         Unchanged(0, 14)},
    });
    // clang-format on
}

TEST(AllocationSweep, NarrowTextAndResources) {
    // clang-format off
    SweepAll({
        {"operator const char *", u"abcdefgh", kNone, {},
         [](CMuPathString &s, CMuPathString &) {
             static_cast<void>(static_cast<const char *>(s));
             return Result(0);
         },
         Throws()},
        // The second conversion releases the first buffer before it asks
        // for a new one.
        {"operator const char *, again", u"abcdefgh", kNone,
         [](CMuPathString &s, CMuPathString &) { static_cast<void>(static_cast<const char *>(s)); },
         [](CMuPathString &s, CMuPathString &) {
             static_cast<void>(static_cast<const char *>(s));
             return Result(0);
         },
         Throws()},
        {"LoadStringW", kNone, kNone, {},
         [](CMuPathString &s, CMuPathString &) { return Result(s.LoadStringW(IDS_FOUR)); }, Unchanged(0, 14)},
    });
    // clang-format on
}

TEST(AllocationSweep, Formatting) {
    // clang-format off
    SweepAll({
        {"Format", u"ab", kNone, {},
         [](CMuPathString &s, CMuPathString &) { return Result(s.Format(W(u"%d-%s"), 12345, W(u"wxyz"))); },
         Unchanged(0, 14)},
        {"FormatV", u"ab", kNone, {},
         [](CMuPathString &s, CMuPathString &) { return Result(FormatList(s, false, W(u"%05d"), 42)); },
         Unchanged(0, 14)},
        {"AppendFormat", kAbc, kNone, {},
         [](CMuPathString &s, CMuPathString &) { return Result(s.AppendFormat(W(u"%d"), 12)); },
         Unchanged(0, 14)},
        {"AppendFormatV", kAbc, kNone, {},
         [](CMuPathString &s, CMuPathString &) { return Result(FormatList(s, true, W(u"%s!"), W(u"xy"))); },
         Unchanged(0, 14)},
        // An output longer than the scratch buffer is written a second time.
        {"Format, long output", kAbc, kNone, {},
         [](CMuPathString &s, CMuPathString &) { return Result(s.Format(W(u"%400d|%ls"), 7, W(u"end"))); },
         Unchanged(0, 14)},
    });
    // clang-format on
}

TEST(AllocationSweep, Tokenizing) {
    // The token starts as u"t" (capacity 4): a longer token makes it grow.
    // clang-format off
    SweepAll({
        {"ExtractToken", u"first second", u"t", {},
         [](CMuPathString &s, CMuPathString &o) { return Result(s.ExtractToken(W(u" "), o)); },
         Unchanged(0, 14)},
        {"ExtractToken, no delimiter", u"wholetext", u"t", {},
         [](CMuPathString &s, CMuPathString &o) { return Result(s.ExtractToken(W(u" "), o)); },
         Unchanged(0, 14)},
        {"GetToken(text, position)", u"x  second third", u"t", {},
         [](CMuPathString &s, CMuPathString &o) {
             DWORD dwPosition = 3;
             const int nResult = s.GetToken(W(u" "), o, &dwPosition);
             return Position(nResult, 3, dwPosition);
         },
         Unchanged(0, 14)},
        {"GetToken(CMuString, position)", u"x  second third", u"t", {},
         [](CMuPathString &s, CMuPathString &o) {
             const CMuString strDelimiters(W(u" "));
             DWORD dwPosition = 3;
             const int nResult = s.GetToken(strDelimiters, o, &dwPosition);
             return Position(nResult, 3, dwPosition);
         },
         Unchanged(0, 14)},  // also a set left without a buffer
        {"GetToken(text, number)", u"x second third", u"t", {},
         [](CMuPathString &s, CMuPathString &o) { return Result(s.GetToken(W(u" "), o, DWORD(2))); },
         Unchanged(0, 14)},
        {"GetToken(CMuString, number)", u"x second third", u"t", {},
         [](CMuPathString &s, CMuPathString &o) {
             const CMuString strDelimiters(W(u" "));
             return Result(s.GetToken(strDelimiters, o, DWORD(2)));
         },
         Unchanged(0, 14)},
    });
    // clang-format on
}

TEST(AllocationSweep, Substrings) {
    // No code is set: an empty piece is all that tells the failure.
    // clang-format off
    SweepAll({
        {"Left", u"abcdefghij", kNone, {},
         [](CMuPathString &s, CMuPathString &) { return Piece(s.Left(5)); }, EmptyPiece(kUntouched)},
        {"Right", u"abcdefghij", kNone, {},
         [](CMuPathString &s, CMuPathString &) { return Piece(s.Right(5)); }, EmptyPiece(kUntouched)},
        {"Mid(start, count)", u"abcdefghij", kNone, {},
         [](CMuPathString &s, CMuPathString &) { return Piece(s.Mid(2, 5)); }, EmptyPiece(kUntouched)},
        {"Mid(start)", u"abcdefghij", kNone, {},
         [](CMuPathString &s, CMuPathString &) { return Piece(s.Mid(2)); }, EmptyPiece(kUntouched)},
        {"Mid, empty piece", u"abcdefghij", kNone, {},
         [](CMuPathString &s, CMuPathString &) { return Piece(s.Mid(10)); }, EmptyPiece(kUntouched)},
    });
    // clang-format on
}

TEST(AllocationSweep, InsertionAndReplacement) {
    // clang-format off
    SweepAll({
        {"Insert(character)", kAbc, kNone, {},
         [](CMuPathString &s, CMuPathString &) { return Result(s.Insert(u'x', 1)); }, Unchanged(0, 14)},
        {"Insert(text)", kAbc, kNone, {},
         [](CMuPathString &s, CMuPathString &) { return Result(s.Insert(W(u"xyz"), 1)); }, Unchanged(0, 14)},
        // Its own text is copied first, then the buffer grows.
        {"Insert(own text)", kAbc, kNone, {},
         [](CMuPathString &s, CMuPathString &) {
             return Result(s.Insert(static_cast<const unsigned short *>(s) + 1, 1));
         },
         Unchanged(0, 14)},
        // a.b.c.d in capacity 8: the first replacement grows to 16, the
        // third to 32.
        {"Replace(text, longer text)", u"a.b.c.d", kNone, {},
         [](CMuPathString &s, CMuPathString &) { return Result(s.Replace(W(u"."), W(u"1234"))); },
         ReplacedSoFar(u".", u"1234", 0)},
        {"Replace(text, own text)", u"a.b.c.d", kNone, {},
         [](CMuPathString &s, CMuPathString &) {
             return Result(s.Replace(W(u"."), static_cast<const unsigned short *>(s)));
         },
         ReplacedSoFar(u".", u"a.b.c.d", 1)},
        // Only the copy of the old text allocates.
        {"Replace(own text, shorter text)", u"abcabc", kNone, {},
         [](CMuPathString &s, CMuPathString &) {
             return Result(s.Replace(static_cast<const unsigned short *>(s) + 3, W(u"x")));
         },
         Unchanged(0, 14)},
    });
    // clang-format on
}

TEST(AllocationSweep, Concatenation) {
    // clang-format off
    SweepAll({
        {"operator+=(text)", kAbc, kNone, {},
         [](CMuPathString &s, CMuPathString &) {
             s += W(u"d");
             return Result(0);
         },
         Unchanged(0, 14)},
        {"operator+=(character)", kAbc, kNone, {},
         [](CMuPathString &s, CMuPathString &) {
             s += u'd';
             return Result(0);
         },
         Unchanged(0, 14)},
        {"operator+=(own text)", kAbc, kNone, {},
         [](CMuPathString &s, CMuPathString &) {
             s += static_cast<const unsigned short *>(s);
             return Result(0);
         },
         Unchanged(0, 14)},
        {"operator+(text)", kAbc, kNone, {},
         [](CMuPathString &s, CMuPathString &) { return Piece(s + W(u"defg")); }, CopyOrNoBuffer()},
        {"operator+(character)", kAbc, kNone, {},
         [](CMuPathString &s, CMuPathString &) { return Piece(s + u'd'); }, CopyOrNoBuffer()},
        {"operator+(null text)", kAbc, kNone, {},
         [](CMuPathString &s, CMuPathString &) {
             return Piece(s + static_cast<const unsigned short *>(nullptr));
         },
         CopyOrNoBuffer()},
        {"operator+(own text)", kAbc, kNone, {},
         [](CMuPathString &s, CMuPathString &) { return Piece(s + static_cast<const unsigned short *>(s)); },
         CopyOrNoBuffer()},
    });
    // clang-format on
}

TEST(AllocationSweep, PathEditing) {
    // clang-format off
    SweepAll({
        {"AddBackslash", kSeven, kNone, {},
         [](CMuPathString &s, CMuPathString &) { return Result(s.AddBackslash()); }, Unchanged(0, 14)},
        {"AddExtension", kSeven, kNone, {},
         [](CMuPathString &s, CMuPathString &) { return Result(s.AddExtension(W(u".txt"))); },
         Unchanged(0, 14)},
        {"RenameExtension", u"a.txt", kNone, {},
         [](CMuPathString &s, CMuPathString &) { return Result(s.RenameExtension(W(u"longer"))); },
         Unchanged(0, 14)},
        {"Append, component grows", u"C:\\ab", kNone, {},
         [](CMuPathString &s, CMuPathString &) { return Result(s.Append(W(u"component"))); },
         BackslashStays(0)},
        {"Append, backslash and component grow", kSeven, kNone, {},
         [](CMuPathString &s, CMuPathString &) { return Result(s.Append(W(u"longer component"))); },
         BackslashStays(1)},
        {"QuoteSpaces", u"a b c d", kNone, {},
         [](CMuPathString &s, CMuPathString &) { return Result(s.QuoteSpaces()); }, Unchanged(0, 14)},
        {"Canonicalize", u"C:\\a\\..\\b", kNone, {},
         [](CMuPathString &s, CMuPathString &) { return Result(s.Canonicalize()); }, Unchanged(0, 14)},
        {"CompactPath", u"C:\\dir\\file", kNone, {},
         [](CMuPathString &s, CMuPathString &) { return Result(s.CompactPath(nullptr, 100)); },
         Unchanged(0, 14)},
        {"MakeShortPath", u"C:\\dir\\file", kNone, {},
         [](CMuPathString &s, CMuPathString &) {
             s.MakeShortPath();
             return Result(0);
         },
         Unchanged(0, 14)},
    });
    // clang-format on
}

TEST(AllocationSweep, PathDecomposition) {
    TempDirectory dir;
    dir.MakeFile(u"sweep.mu");
    const char *pszPath = getenv("PATH");
    const std::string saved = pszPath ? pszPath : "";
    SetEnvironment("PATH", dir.NativePath() + TempDirectory::PathListSeparator() + saved);
    // clang-format off
    SweepAll({
        {"FindExtension", u"C:\\dir\\report.text", kNone, {},
         [](CMuPathString &s, CMuPathString &) { return Piece(s.FindExtension()); }, EmptyPiece(14)},
        {"FindExtension, none", u"C:\\dir.d\\file", kNone, {},
         [](CMuPathString &s, CMuPathString &) { return Piece(s.FindExtension()); }, EmptyPiece(14)},
        {"FindFileName", u"C:\\dir\\file.txt", kNone, {},
         [](CMuPathString &s, CMuPathString &) { return Piece(s.FindFileName()); }, EmptyPiece(14)},
        {"FindFileName, no backslash", u"file.txt", kNone, {},
         [](CMuPathString &s, CMuPathString &) { return Piece(s.FindFileName()); }, EmptyPiece(14)},
        {"FindFileName, trailing backslash", u"C:\\dir\\subdirectory\\", kNone, {},
         [](CMuPathString &s, CMuPathString &) { return Piece(s.FindFileName()); }, EmptyPiece(14)},
        {"SkipRoot", u"C:\\dir\\file", kNone, {},
         [](CMuPathString &s, CMuPathString &) { return Piece(s.SkipRoot()); }, EmptyPiece(14)},
        {"FindOnPath", u"sweep.mu", kNone, {},
         [](CMuPathString &s, CMuPathString &) { return Piece(s.FindOnPath()); }, EmptyPiece(14)},
        {"FindOnPath, not found", u"no-such-file.mu", kNone, {},
         [](CMuPathString &s, CMuPathString &) { return Piece(s.FindOnPath()); }, EmptyPiece(14)},
        // Too long to look for (87) and no buffer for the piece: 14 wins.
        {"FindOnPath, 260 units", kPath260.c_str(), kNone, {},
         [](CMuPathString &s, CMuPathString &) { return Piece(s.FindOnPath()); }, EmptyPiece(14)},
        // No code of its own: the result reads as empty, as when the shell
        // finds no relative path.
        {"RelativePathTo", kNone, kNone, {},
         [](CMuPathString &s, CMuPathString &) {
             return Piece(s.RelativePathTo(W(u"C:\\a\\b"), 1, W(u"C:\\a\\c\\d"), 0));
         },
         EmptyPieceAsTheShellLeft()},
    });
    // clang-format on
    SetEnvironment("PATH", saved);
}

// Operations without a failure path for the heap must not allocate at all.
TEST(AllocationSweep, TheOtherOperationsNeverAllocate) {
    CMuPathString path(W(u"  C:\\dir.d\\file.txt  "));
    CMuPathString other(W(u"C:\\dir"));
    CMuString strText(W(u"a text")), strMore(W(u"another text")), strRoomy(W(u"roomy"));
    MakeRoomy(strRoomy);
    DWORD dwIndex = 0;
    const std::vector<std::pair<const char *, std::function<void()>>> calls = {
        {"Find(character)", [&] { path.Find(u'.', &dwIndex, 0); }},
        {"Find(text)", [&] { path.Find(W(u"file"), &dwIndex, 0); }},
        {"FindOneOf", [&] { path.FindOneOf(W(u".\\"), &dwIndex, 0); }},
        {"ReverseFind", [&] { path.ReverseFind(u'\\', &dwIndex); }},
        {"ReverseFindOneOf", [&] { path.ReverseFindOneOf(W(u".\\"), &dwIndex); }},
        {"GetNbOccurrences(character)", [&] { path.GetNbOccurrences(u'i'); }},
        {"GetNbOccurrences(text)", [&] { path.GetNbOccurrences(W(u"i")); }},
        {"Compare", [&] { path.Compare(W(u"C:")); }},
        {"CompareNoCase", [&] { path.CompareNoCase(W(u"C:")); }},
        {"operator<", [&] { static_cast<void>(path < W(u"C:")); }},
        {"CMuStringLessNoCase", [&] { static_cast<void>(CMuStringLessNoCase()(path, other)); }},
        {"GetAt, SetAt", [&] { path.SetAt(path.GetAt(3), 3); }},
        {"operator=(character)", [&] { static_cast<CMuString &>(other) = u'x'; }},
        // Swaps and moves: only buffers change hands, roomy ones included.
        {"swap", [&] { swap(path, other); }},
        {"CMuString(CMuString &&), CMuString::operator=(CMuString &&), std::swap",
         [&] {
             CMuString strTaken(std::move(strText));
             strText = std::move(strMore);
             std::swap(strText, strTaken);
             CMuString strRoomyTaken(std::move(strRoomy));
             strText = std::move(strRoomyTaken);
         }},
        {"MakeUpper, MakeLower",
         [&] {
             path.MakeUpper();
             path.MakeLower();
         }},
        {"Replace(character)", [&] { path.Replace(u'/', u'\\'); }},
        {"Replace(text, shorter)", [&] { path.Replace(W(u"dir"), W(u"d")); }},
        {"TrimLeft(set), TrimRight(set)",
         [&] {
             path.TrimLeft(W(u"#"));
             path.TrimRight(W(u"#"));
         }},
        {"TrimLeft(character), TrimRight(character)",
         [&] {
             path.TrimLeft(u'#');
             path.TrimRight(u'#');
         }},
        {"RemoveBlanks (TrimLeft, TrimRight)", [&] { path.RemoveBlanks(); }},
        {"UnquoteSpaces", [&] { path.UnquoteSpaces(); }},
        {"CompactPathEx", [&] { path.CompactPathEx(12); }},
        {"IsRelative, MatchSpec, IsPrefix",
         [&] {
             path.IsRelative();
             path.MatchSpec(W(u"*.txt"));
             path.IsPrefix(W(u"C:"));
         }},
        {"RemoveExtension", [&] { path.RemoveExtension(); }},
        {"RemoveFileSpec", [&] { path.RemoveFileSpec(); }},
        {"RemoveBackslash", [&] { path.RemoveBackslash(); }},
        {"StripPath", [&] { other.StripPath(); }},
        {"StripToRoot", [&] { path.StripToRoot(); }},
        {"Empty", [&] { path.Empty(); }},
    };
    for (const auto &call : calls) {
        SCOPED_TRACE(call.first);
        const unsigned long ulStart = MuTestAllocationRequests();
        call.second();
        EXPECT_EQ(MuTestAllocationRequests(), ulStart);
    }
}

}  // namespace

namespace {

// Names and window text as the system services give them, on every
// platform: the size protocols of GetUserNameW (122 and the room needed,
// terminator included), GetComputerNameExW (234, the same) and the window
// text services. The names are longer than a new string's capacity.
const std::u16string kUserName = u"sweep-user-name";
const std::u16string kComputerName = u"sweep-computer.example";
const std::u16string kWindowText = u"the text of a window";

BOOL GiveName(const std::u16string &name, DWORD dwTooSmall, bool bCountTerminator, unsigned short *pszBuffer,
              DWORD *pnSize) {
    if (*pnSize <= name.size()) {
        *pnSize = DWORD(name.size()) + 1;
        SetLastError(dwTooSmall);
        return 0;
    }
    for (size_t i = 0; i <= name.size(); ++i) pszBuffer[i] = name.c_str()[i];
    *pnSize = DWORD(name.size()) + (bCountTerminator ? 1 : 0);
    return 1;
}

BOOL SweepUserName(unsigned short *pszBuffer, DWORD *pnSize) {
    return GiveName(kUserName, ERROR_INSUFFICIENT_BUFFER, true, pszBuffer, pnSize);
}

BOOL SweepComputerNameEx(COMPUTER_NAME_FORMAT, unsigned short *pszBuffer, DWORD *pnSize) {
    return GiveName(kComputerName, ERROR_MORE_DATA, false, pszBuffer, pnSize);
}

int SweepWindowTextLength(HWND) { return int(kWindowText.size()); }

int SweepWindowText(HWND, unsigned short *pszString, int nMaxCount) {
    const int nCopied = std::min(int(kWindowText.size()), nMaxCount - 1);
    for (int i = 0; i < nCopied; ++i) pszString[i] = kWindowText[size_t(i)];
    pszString[nCopied] = 0;
    return nCopied;
}

const COMPUTER_NAME_FORMAT kDnsFullyQualified = COMPUTER_NAME_FORMAT(3);
const int kFolderAppData = 0x1A;

// The path queries ask the real system: a growth that fails leaves the
// object and the code as they were. The name queries ask the services
// above.
TEST(AllocationSweep, SystemQueries) {
    MuPlatform::SystemServices services = {};
    services.pfnGetUserNameW = SweepUserName;
    services.pfnGetComputerNameExW = SweepComputerNameEx;
    services.pfnGetWindowTextLengthW = SweepWindowTextLength;
    services.pfnGetWindowTextW = SweepWindowText;
    const ReplacedServices replaced(services);
    CMuSysPathString source;
    static_cast<CMuString &>(source) = W(u"C:\\dir\\file");
    // clang-format off
    SweepAll({
        {"CMuSysPathString()", kNone, kNone, {},
         [](CMuSysPathString &, CMuPathString &) { return Piece(CMuSysPathString()); }, NoBuffer()},
        {"CMuSysPathString(const CMuSysPathString &)", u"C:\\dir\\file", kNone, {},
         [](CMuSysPathString &s, CMuPathString &) { return Piece(CMuSysPathString(s)); }, NoBuffer()},
        {"CMuSysPathString::operator=", kAbc, kNone, {},
         [&source](CMuSysPathString &s, CMuPathString &) {
             s = source;
             return Result(0);
         },
         Unchanged(0, 14)},
        {"GetCurrentApplicationName", kNone, kNone, {},
         [](CMuSysPathString &s, CMuPathString &) { return Result(s.GetCurrentApplicationName()); },
         Unchanged(0, kUntouched)},
        {"GetCurrentModuleName", kAbc, kNone, {},
         [](CMuSysPathString &s, CMuPathString &) { return Result(s.GetCurrentModuleName()); },
         Unchanged(0, kUntouched)},
        {"GetWindowsDirectoryW", kNone, kNone, {},
         [](CMuSysPathString &s, CMuPathString &) { return Result(s.GetWindowsDirectoryW()); },
         Unchanged(0, kUntouched)},
        {"GetSystemDirectoryW", kNone, kNone, {},
         [](CMuSysPathString &s, CMuPathString &) { return Result(s.GetSystemDirectoryW()); },
         Unchanged(0, kUntouched)},
        {"GetSystemWow64DirectoryW", kNone, kNone, {},
         [](CMuSysPathString &s, CMuPathString &) { return Result(s.GetSystemWow64DirectoryW()); },
         Unchanged(0, kUntouched)},
        {"GetSpecialFolderPath", kNone, kNone, {},
         [](CMuSysPathString &s, CMuPathString &) {
             return Result(s.GetSpecialFolderPath(kFolderAppData, 0));
         },
         Unchanged(0, kUntouched)},
        {"GetComputerNameW", kNone, kNone, {},
         [](CMuSysPathString &s, CMuPathString &) { return Result(s.GetComputerNameW()); },
         Unchanged(0, kUntouched)},
        // No room for the retry: it fails as the system refuses it.
        {"GetComputerNameExW", kAbc, kNone, {},
         [](CMuSysPathString &s, CMuPathString &) {
             return Result(s.GetComputerNameExW(kDnsFullyQualified));
         },
         Unchanged(0, ERROR_MORE_DATA)},
        {"GetUserNameW", kAbc, kNone, {},
         [](CMuSysPathString &s, CMuPathString &) { return Result(s.GetUserNameW()); },
         Emptied(ERROR_INSUFFICIENT_BUFFER)},
        {"GetWindowTextW", kAbc, kNone, {},
         [](CMuSysPathString &s, CMuPathString &) { return Result(s.GetWindowTextW(nullptr)); },
         Unchanged(0, 14)},
    });
    // clang-format on
}

}  // namespace
