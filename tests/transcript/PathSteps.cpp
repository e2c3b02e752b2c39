// Steps over CMuPathString's members: construction and assignment, the
// path edits, the pieces and the tests that answer from the text alone;
// and the transcript's derived class, which writes the buffer itself.
// Those that reach the file system or the search path are system steps
// (SystemSteps.cpp).
#include "Steps.h"
#include "WineRows.h"

namespace {

// Constructs a local path in one of eight forms and swaps it into the slot, so the pool keeps its
// object and only the contents change. Here as in the steps below, the call and its arguments are
// written to the line before Arm, and only the calls under test stand between Arm and Done;
// results follow after Done.
void PathConstruct(Context &ctx) {
    const int iSlot = ctx.AnyPathSlot();
    CMuPathString &target = ctx.pool.Path(iSlot);
    const uint32_t uForm = ctx.rng.Below(8);
    Text &scratch = ctx.Scratch(0);
    ctx.BeginNew(iSlot, "CMuPathString");
    if (uForm == 0) {
        ctx.Arm();
        CMuPathString path;
        // The slot's old contents move into the local and are destroyed with it at the end of the
        // branch, after Done.
        target.swap(path);
        ctx.Done();
    } else if (uForm == 1 || uForm == 2) {
        // Form 1 takes another path slot, form 2 any slot, read as a plain string. Nothing keeps
        // iOther apart from iSlot, so a path may be built from the very slot it replaces.
        const int iOther = uForm == 1 ? ctx.AnyPathSlot() : ctx.AnySlot();
        ctx.line.Put(uForm == 1 ? "(const CMuPathString &)" : "(const CMuString &)").Put(Pool::Name(iOther));
        ctx.Arm();
        if (uForm == 1) {
            CMuPathString path(static_cast<const CMuPathString &>(ctx.pool.Path(iOther)));
            target.swap(path);
        } else {
            // The cast settles the overload: without it, the static type that the pool returns
            // would decide which constructor runs.
            CMuPathString path(static_cast<const CMuString &>(ctx.pool.String(iOther)));
            target.swap(path);
        }
        ctx.Done();
    } else if (uForm == 3) {
        const TextArgument arg = ctx.Argument(scratch, MakePath, iSlot, true);
        ctx.Put(arg);
        ctx.Arm();
        CMuPathString path(arg.psz);
        target.swap(path);
        ctx.Done();
    } else if (uForm == 4) {
        // Held in a typed variable, so that a null still selects the narrow constructor.
        const char *pszNarrow = ctx.rng.OneIn(20) ? nullptr : PickNarrow(ctx.rng);
        ctx.line.Narrow(pszNarrow);
        ctx.Arm();
        CMuPathString path(pszNarrow);
        target.swap(path);
        ctx.Done();
    } else if (uForm == 5 || uForm == 6) {
        const int iOther = uForm == 5 ? ctx.AnyPathSlot() : ctx.AnySlot();
        ctx.line.Put(uForm == 5 ? "move (CMuPathString &&)" : "move (CMuString &&)").Put(Pool::Name(iOther));
        ctx.Arm();
        if (uForm == 5) {
            CMuPathString path(static_cast<CMuPathString &&>(ctx.pool.Path(iOther)));
            target.swap(path);
        } else {
            CMuPathString path(static_cast<CMuString &&>(ctx.pool.String(iOther)));
            target.swap(path);
        }
        ctx.Done();
        // The source of a move is recorded too, so the transcript shows what the move left behind.
        ctx.Result().Put(Pool::Name(iOther)).Char(' ');
        ctx.Value(ctx.pool.String(iOther));
    } else {
        // Must spell the literal passed below by hand: after C++ unescaping, the line shows
        // u"C:\\lit\\x.txt", with the backslashes doubled as Line doubles them.
        ctx.line.Put("u\"C:\\\\lit\\\\x.txt\"");
        ctx.Arm();
        CMuPathString path(u"C:\\lit\\x.txt");
        target.swap(path);
        ctx.Done();
    }
    ctx.End(target);
}

// A path assigned, so that the edits, pieces and tests that follow mostly
// meet paths.
void PathText(Context &ctx) {
    const int iSlot = ctx.AnyPathSlot();
    CMuPathString &target = ctx.pool.Path(iSlot);
    const TextArgument arg = ctx.Argument(ctx.Scratch(0), MakePath, iSlot, false);
    ctx.Begin(iSlot, "operator=");
    ctx.Put(arg);
    ctx.Arm();
    target = arg.psz;
    ctx.Done();
    ctx.End(target);
}

void PathAssign(Context &ctx) {
    const int iSlot = ctx.AnyPathSlot();
    // Drawn independently of iSlot; when both are the same, this is a self-assignment, by copy or
    // by move.
    const int iOther = ctx.AnyPathSlot();
    CMuPathString &target = ctx.pool.Path(iSlot);
    const bool bMove = ctx.rng.OneIn(3);
    ctx.Begin(iSlot, "CMuPathString::operator=");
    ctx.line.Put(bMove ? "move " : "").Put(Pool::Name(iOther));
    ctx.Arm();
    if (bMove)
        target = static_cast<CMuPathString &&>(ctx.pool.Path(iOther));
    else
        target = static_cast<const CMuPathString &>(ctx.pool.Path(iOther));
    ctx.Done();
    ctx.Result().Put(Pool::Name(iOther)).Char(' ');
    ctx.Value(ctx.pool.String(iOther));
    ctx.End(target);
}

// The edits without arguments, by name.
enum PlainEdit {
    kAddBackslash,
    kRemoveBackslash,
    kRemoveExtension,
    kRemoveFileSpec,
    kRemoveBlanks,
    kQuoteSpaces,
    kUnquoteSpaces,
    kCanonicalize,
    kStripPath,
    kStripToRoot,
    // The number of edits, so it has to stay last. The order above is also the order of kNames in
    // PlainEdits.
    kPlainEdits
};

void PlainEdits(Context &ctx) {
    const int iSlot = ctx.AnyPathSlot();
    CMuPathString &target = ctx.pool.Path(iSlot);
    // Canonicalize three times as often as the others: it has the most
    // cases.
    const uint32_t uEdit = ctx.rng.Below(kPlainEdits + 2);
    // Below(12) gives 0 to 11; 10 and 11 fall back to kCanonicalize, which with its own value 7
    // makes 3 chances in 12.
    const PlainEdit edit = uEdit >= kPlainEdits ? kCanonicalize : static_cast<PlainEdit>(uEdit);
    static const char *const kNames[] = {
        "AddBackslash", "RemoveBackslash", "RemoveExtension", "RemoveFileSpec", "RemoveBlanks",
        "QuoteSpaces",  "UnquoteSpaces",   "Canonicalize",    "StripPath",      "StripToRoot"};
    ctx.Begin(iSlot, kNames[edit]);
    // A row that is not null means that this edit on this text is to be skipped. The look-up reads
    // the target before the edit, so it has to stay ahead of the switch.
    const char *pszRow = edit == kCanonicalize  ? WineRowOfCanonicalize(target)
                         : edit == kQuoteSpaces ? WineRowOfQuoteSpaces(target)
                         : edit == kStripToRoot ? WineRowOfStripToRoot(target)
                                                : nullptr;
    if (pszRow) {
        ctx.Skip(pszRow);
        return;
    }
    ctx.Arm();
    // Stays -1 for the edits that return nothing, and then no result is written below.
    // AddBackslash, QuoteSpaces and Canonicalize replace it with their answer.
    int nResult = -1;
    switch (edit) {
        case kAddBackslash:
            nResult = target.AddBackslash();
            break;
        case kRemoveBackslash:
            target.RemoveBackslash();
            break;
        case kRemoveExtension:
            target.RemoveExtension();
            break;
        case kRemoveFileSpec:
            target.RemoveFileSpec();
            break;
        case kRemoveBlanks:
            target.RemoveBlanks();
            break;
        case kQuoteSpaces:
            nResult = target.QuoteSpaces();
            break;
        case kUnquoteSpaces:
            target.UnquoteSpaces();
            break;
        case kCanonicalize:
            nResult = target.Canonicalize();
            break;
        case kStripPath:
            target.StripPath();
            break;
        default:
            target.StripToRoot();
            break;
    }
    ctx.Done();
    if (nResult >= 0) ctx.Result().Signed(nResult);
    ctx.End(target);
}

// Short pieces for Append, with a separator in front, behind or absent, so that joins meet each
// case. This table is local to these steps and separate from the one MakePath uses.
const char16_t *const kComponents[] = {u"sub", u"file.txt", u"\\lead",  u"",
                                       u"..",  u"a b",      u"trail\\", u"caf\u00E9"};

void TextEdits(Context &ctx) {
    const int iSlot = ctx.AnyPathSlot();
    CMuPathString &target = ctx.pool.Path(iSlot);
    const uint32_t uForm = ctx.rng.Below(4);
    // One call in eight passes a char16_t literal instead of the argument's unsigned short
    // pointer, which is a different type and so reaches a different overload. The argument is
    // drawn even then, so the choice does not change the number of draws made here.
    const bool bLiteral = ctx.rng.OneIn(8);
    Text &scratch = ctx.Scratch(0);
    int nResult;
    if (uForm < 2) {
        const TextArgument arg = ctx.Argument(scratch, MakeExtension, iSlot, true);
        ctx.Begin(iSlot, uForm == 0 ? "AddExtension" : "RenameExtension");
        if (bLiteral)
            ctx.line.Put("u\"lit\"");
        else
            ctx.Put(arg);
        ctx.Arm();
        if (uForm == 0)
            nResult = bLiteral ? target.AddExtension(u"lit") : target.AddExtension(arg.psz);
        else
            nResult = bLiteral ? target.RenameExtension(u"lit") : target.RenameExtension(arg.psz);
    } else {
        TextArgument arg = ctx.Argument(scratch, MakePath, iSlot, true);
        // Form 3 swaps the generated path for a short component, but only where the argument is
        // neither null nor tied to an owner. arg itself is left as it is: the new text shows
        // through arg.psz because Clear and Add rewrite the scratch array in place.
        if (uForm == 3 && arg.iOwner < 0 && arg.psz) {
            scratch.Clear();
            scratch.Add(ctx.rng.Pick(kComponents));
        }
        ctx.Begin(iSlot, "Append");
        if (bLiteral)
            ctx.line.Put("u\"lit\"");
        else
            ctx.Put(arg);
        ctx.Arm();
        nResult = bLiteral ? target.Append(u"lit") : target.Append(arg.psz);
    }
    ctx.Done();
    ctx.Result().Signed(nResult);
    ctx.End(target);
}

void Compaction(Context &ctx) {
    const int iSlot = ctx.AnyPathSlot();
    CMuPathString &target = ctx.pool.Path(iSlot);
    int nResult;
    if (ctx.rng.OneIn(3)) {
        // Widths that every font agrees on: none at all, or room for any
        // path; the ones between measure with the device's font.
        const unsigned uWidth = ctx.rng.OneIn(2) ? 0u : 100000u;
        ctx.Begin(iSlot, "CompactPath");
        ctx.line.Put("null, ").Unsigned(uWidth);
        // The function takes a path of at most MAX_PATH units; wine cuts a
        // longer name to MAX_PATH - 1 units, the Linux rules keep it, and
        // Windows' answer is not on record.
        if (target.GetLength() >= 260) {
            ctx.SkipFor("a path of MAX_PATH units or more");
            return;
        }
        ctx.Arm();
        nResult = target.CompactPath(nullptr, uWidth);
    } else {
        // 0 and 0xFFFFFFFF are the two ends of the range of a 32-bit unsigned, and 259, 260 and
        // 261 step across MAX_PATH.
        static const unsigned kMaxima[] = {0,  1,   2,   4,   5,   8,      13,         20,
                                           40, 100, 259, 260, 261, 100000, 0xFFFFFFFFu};
        const unsigned uMax = ctx.rng.Pick(kMaxima);
        ctx.Begin(iSlot, "CompactPathEx");
        ctx.line.Unsigned(uMax);
        ctx.Arm();
        nResult = target.CompactPathEx(uMax);
    }
    ctx.Done();
    ctx.Result().Signed(nResult);
    ctx.End(target);
}

void Pieces(Context &ctx) {
    const int iSlot = ctx.AnyPathSlot();
    CMuPathString &target = ctx.pool.Path(iSlot);
    const uint32_t uForm = ctx.rng.Below(3);
    static const char *const kNames[] = {"FindExtension", "FindFileName", "SkipRoot"};
    ctx.Begin(iSlot, kNames[uForm]);
    ctx.Arm();
    // The piece is a path of its own, built between Arm and Done and destroyed only when the
    // function returns. The order of the forms has to match kNames.
    const CMuPathString piece = uForm == 0   ? target.FindExtension()
                                : uForm == 1 ? target.FindFileName()
                                             : target.SkipRoot();
    ctx.Done();
    ctx.Result();
    ctx.Value(piece);
    ctx.End(target);
}

void RelativePath(Context &ctx) {
    const int iSlot = ctx.AnyPathSlot();
    CMuPathString &target = ctx.pool.Path(iSlot);
    Text &from = ctx.Scratch(0);
    // Both arguments are in use during the same call, so each needs its own scratch; sharing one
    // would let the second text overwrite the first.
    Text &to = ctx.Scratch(1);
    const TextArgument argFrom = ctx.Argument(from, MakePath, iSlot, true);
    const TextArgument argTo = ctx.Argument(to, MakePath, iSlot, true);
    // The flags are ints and the range runs up to 2, so a true value other than 1 is passed as
    // well.
    const int bFromIsDirectory = ctx.rng.Between(0, 2);
    const int bToIsDirectory = ctx.rng.Between(0, 2);
    ctx.Begin(iSlot, "RelativePathTo");
    ctx.Put(argFrom);
    ctx.line.Put(", ").Signed(bFromIsDirectory).Put(", ");
    ctx.Put(argTo);
    ctx.line.Put(", ").Signed(bToIsDirectory);
    // The row depends on the two arguments alone, not on the target. They are already on the line
    // by now, so a skipped call still shows what it would have been given.
    if (const char *pszRow = WineRowOfRelativePathTo(argFrom.psz, argTo.psz)) {
        ctx.Skip(pszRow);
        return;
    }
    ctx.Arm();
    const CMuPathString relative =
        target.RelativePathTo(argFrom.psz, bFromIsDirectory, argTo.psz, bToIsDirectory);
    ctx.Done();
    ctx.Result();
    ctx.Value(relative);
    ctx.End(target);
}

enum PlainTest {
    kIsFileSpec,
    kIsLFNFileSpec,
    kIsNetworkPath,
    kIsRelative,
    kIsRoot,
    kIsUNC,
    kIsUNCServer,
    kIsUNCServerShare,
    kIsURL,
    kIsHTMLFile,
    // The number of tests and the bound of the draw in PlainTests; a new test goes before it, with
    // its name at the same place in kNames.
    kPlainTests
};

void PlainTests(Context &ctx) {
    const int iSlot = ctx.AnyPathSlot();
    const CMuPathString &target = ctx.pool.Path(iSlot);
    const PlainTest test = static_cast<PlainTest>(ctx.rng.Below(kPlainTests));
    // A path that is not UNC is a network path when its drive is one: the
    // system's answer, with the last-error code that its look-up leaves.
    const unsigned short *pszPath = target;
    // Set before Begin and cleared at the end of the step. For IsNetworkPath, C:\dir gives true
    // and \\srv\a false. An empty path gives true as well: its first unit is the terminator, so
    // the second is not read.
    ctx.bSystem = test == kIsNetworkPath && !(pszPath[0] == '\\' && pszPath[1] == '\\');
    static const char *const kNames[] = {"IsFileSpec", "IsLFNFileSpec", "IsNetworkPath", "IsRelative",
                                         "IsRoot",     "IsUNC",         "IsUNCServer",   "IsUNCServerShare",
                                         "IsURL",      "IsHTMLFile"};
    ctx.Begin(iSlot, kNames[test]);
    // IsHTMLFile shares its row with IsContentType, which TextTests looks up through the same
    // function.
    const char *pszRow = test == kIsRoot        ? WineRowOfIsRoot(target)
                         : test == kIsUNC       ? WineRowOfIsUNC(target)
                         : test == kIsUNCServer ? WineRowOfIsUNCServer(target)
                         : test == kIsHTMLFile  ? WineRowOfIsContentType(target)
                                                : nullptr;
    if (pszRow) {
        ctx.Skip(pszRow);
        // Returning here without clearing bSystem is harmless: only tests other than IsNetworkPath
        // can have a row, and for those it was set to false above.
        return;
    }
    ctx.Arm();
    int nResult;
    switch (test) {
        case kIsFileSpec:
            nResult = target.IsFileSpec();
            break;
        case kIsLFNFileSpec:
            nResult = target.IsLFNFileSpec();
            break;
        case kIsNetworkPath:
            nResult = target.IsNetworkPath();
            break;
        case kIsRelative:
            nResult = target.IsRelative();
            break;
        case kIsRoot:
            nResult = target.IsRoot();
            break;
        case kIsUNC:
            nResult = target.IsUNC();
            break;
        case kIsUNCServer:
            nResult = target.IsUNCServer();
            break;
        case kIsUNCServerShare:
            nResult = target.IsUNCServerShare();
            break;
        case kIsURL:
            nResult = target.IsURL();
            break;
        default:
            nResult = target.IsHTMLFile();
            break;
    }
    ctx.Done();
    ctx.Result().Signed(nResult);
    ctx.End(target);
    ctx.bSystem = false;
}

const char16_t *const kContentTypes[] = {u"text/html", u"text/plain", u"", u"image/png",
                                         u"application/x-none"};

// Runs the four tests that take a text. The form picks the kind of argument, the name, the row and
// the call, so the four selections by uForm have to keep the same order.
void TextTests(Context &ctx) {
    const int iSlot = ctx.AnyPathSlot();
    const CMuPathString &target = ctx.pool.Path(iSlot);
    const uint32_t uForm = ctx.rng.Below(4);
    const bool bLiteral = ctx.rng.OneIn(8);
    Text &scratch = ctx.Scratch(0);
    TextArgument arg;
    if (uForm == 0)
        arg = ctx.Argument(scratch, MakePath, iSlot, true);
    else if (uForm == 1)
        arg = ctx.Argument(scratch, MakePath, iSlot, true);
    else if (uForm == 2)
        arg = ctx.Argument(scratch, MakeSpec, iSlot, true);
    else {
        // Content types come from their own table, as text without an owner (-1), and one in ten
        // is null.
        arg = TextArgument{ctx.rng.OneIn(10) ? nullptr : W(ctx.rng.Pick(kContentTypes)), -1, 0};
    }
    static const char *const kNames[] = {"IsPrefix", "IsSameRoot", "MatchSpec", "IsContentType"};
    ctx.Begin(iSlot, kNames[uForm]);
    if (bLiteral)
        ctx.line.Put("u\"C:\\\\\"");
    else
        ctx.Put(arg);
    if (bLiteral) arg.psz = W(u"C:\\");
    // The rows depend on different things: IsPrefix on both texts, IsSameRoot and MatchSpec on the
    // argument only, IsContentType on the target only.
    const char *pszRow = uForm == 0   ? WineRowOfIsPrefix(target, arg.psz)
                         : uForm == 1 ? WineRowOfIsSameRoot(arg.psz)
                         : uForm == 2 ? WineRowOfMatchSpec(arg.psz)
                                      : WineRowOfIsContentType(target);
    if (pszRow) {
        ctx.Skip(pszRow);
        return;
    }
    ctx.Arm();
    int nResult;
    switch (uForm) {
        case 0:
            nResult = bLiteral ? target.IsPrefix(u"C:\\") : target.IsPrefix(arg.psz);
            break;
        case 1:
            nResult = bLiteral ? target.IsSameRoot(u"C:\\") : target.IsSameRoot(arg.psz);
            break;
        case 2:
            nResult = bLiteral ? target.MatchSpec(u"C:\\") : target.MatchSpec(arg.psz);
            break;
        default:
            nResult = bLiteral ? target.IsContentType(u"C:\\") : target.IsContentType(arg.psz);
            break;
    }
    ctx.Done();
    ctx.Result().Signed(nResult);
    ctx.End(target);
}

// Calls the derived class's own writers, so it draws from the derived slots, not from all path
// slots. The name written for each form gives the buffer member in brackets.
void DerivedWrites(Context &ctx) {
    const int iSlot = ctx.AnyDerivedSlot();
    CTranscriptPath &target = ctx.pool.Derived(iSlot);
    const uint32_t uForm = ctx.rng.Below(3);
    Text &scratch = ctx.Scratch(0);
    int nResult;
    if (uForm == 0) {
        const unsigned short wUnit = PickUnit(ctx.rng);
        // Three counts in four are below 20; the others run from 250 to 300 and so lie on both
        // sides of MAX_PATH.
        const DWORD cUnits =
            ctx.rng.OneIn(4) ? static_cast<DWORD>(ctx.rng.Between(250, 300)) : ctx.rng.Below(20);
        ctx.Begin(iSlot, "Fill (Grow)");
        ctx.line.Unit(wUnit).Put(", ").Unsigned(cUnits);
        ctx.Arm();
        nResult = target.Fill(wUnit, cUnits);
    } else if (uForm == 1) {
        TextArgument arg = ctx.Argument(scratch, MakeText, iSlot, false);
        ctx.Begin(iSlot, "Rebuild (Alloc)");
        ctx.Put(arg);
        ctx.Arm();
        nResult = target.Rebuild(arg.psz);
    } else {
        // Goes from 0 to the length plus 1. For a text of 5 units that is 0 to 6: 0 to 4 are its
        // units, 5 is the place of the terminator and 6 lies one beyond it.
        const DWORD dwIndex = ctx.rng.Below(target.GetLength() + 2);
        const unsigned short wUnit = PickUnit(ctx.rng);
        ctx.Begin(iSlot, "WriteUnit (EnsureBuffer)");
        ctx.line.Unsigned(dwIndex).Put(", ").Unit(wUnit);
        ctx.Arm();
        nResult = target.WriteUnit(dwIndex, wUnit);
    }
    ctx.Done();
    ctx.Result().Signed(nResult);
    ctx.End(target);
}

const StepKind kSteps[] = {
    {PathConstruct, 4}, {PathText, 8},   {PathAssign, 2},    {PlainEdits, 12},
    {TextEdits, 6},     {Compaction, 2}, {Pieces, 4},        {RelativePath, 2},
    {PlainTests, 6},    {TextTests, 5},  {DerivedWrites, 3},
};

}  // namespace

// Hands out the table above together with its size, which is computed from the array, so a new
// entry needs no count changed. The table is static: the caller must not free it, and the pointer
// stays valid.
const StepKind *PathSteps(unsigned *pcKinds) {
    *pcKinds = sizeof kSteps / sizeof kSteps[0];
    return kSteps;
}
