// Steps over CMuString's members: construction, assignment, moves and swaps,
// conversions, element access, searching and counting, tokenizing,
// trimming, substrings, case, insertion and replacement, comparison and
// concatenation, string resources; CMuStringLessNoCase and the hashes.
// Any slot is a CMuString, the paths included.
#include "CMuStringLessNoCase.h"
#include "Steps.h"

namespace {

// The string table of the transcript (Strings.rc).
const int kStringIds[] = {0, 1, 2, 3, 4, 5, 6, 15, 16, 17, 31, 32, 100, 4095, 65535, 65536, -1};

// Puts a newly constructed string in a slot by building a local and swapping it in, so the pool's
// object stays in place and a path slot can take the text too. The slot's old text moves to the
// local, which is destroyed at the end of its branch, after Done, so freeing it can't alter the
// code that End prints. The generator is shared through the context: one draw more or less here
// changes the values that later steps get.
void Construct(Context &ctx) {
    const int iSlot = ctx.AnySlot();
    CMuString &target = ctx.pool.String(iSlot);
    const uint32_t uForm = ctx.rng.Below(6);
    Text &scratch = ctx.Scratch(0);
    if (uForm == 0) {
        ctx.BeginNew(iSlot, "CMuString");
        ctx.Arm();
        CMuString str;
        target.swap(str);
        ctx.Done();
    } else if (uForm == 1) {
        const int iOther = ctx.AnySlot();
        ctx.BeginNew(iSlot, "CMuString");
        ctx.line.Put(Pool::Name(iOther));
        ctx.Arm();
        // The cast to a const reference asks for a copy, where form 4 casts to an rvalue reference
        // to ask for a move.
        CMuString str(static_cast<const CMuString &>(ctx.pool.String(iOther)));
        target.swap(str);
        ctx.Done();
    } else if (uForm == 2) {
        const TextArgument arg = ctx.Argument(scratch, MakeText, iSlot, true);
        ctx.BeginNew(iSlot, "CMuString");
        ctx.Put(arg);
        ctx.Arm();
        // The argument may point into the target's own buffer. The new string is built while that
        // buffer still belongs to the target, and the swap comes after.
        CMuString str(arg.psz);
        target.swap(str);
        ctx.Done();
    } else if (uForm == 3) {
        const char *pszNarrow = ctx.rng.OneIn(20) ? nullptr : PickNarrow(ctx.rng);
        ctx.BeginNew(iSlot, "CMuString");
        ctx.line.Narrow(pszNarrow);
        ctx.Arm();
        CMuString str(pszNarrow);
        target.swap(str);
        ctx.Done();
    } else if (uForm == 4) {
        // The move leaves the other without a buffer.
        const int iOther = ctx.AnySlot();
        ctx.BeginNew(iSlot, "CMuString");
        ctx.line.Put("move ").Put(Pool::Name(iOther));
        ctx.Arm();
        // When iOther is iSlot, the target hands its text to the local and the swap brings it
        // back, so the result shows the text and not an empty string.
        CMuString str(static_cast<CMuString &&>(ctx.pool.String(iOther)));
        target.swap(str);
        ctx.Done();
        ctx.Result().Put(Pool::Name(iOther)).Char(' ');
        ctx.Value(ctx.pool.String(iOther));
    } else {
        // The header's form for literals.
        ctx.BeginNew(iSlot, "CMuString");
        ctx.line.Put("u\"literal\"");
        ctx.Arm();
        CMuString str(u"literal");
        target.swap(str);
        ctx.Done();
    }
    ctx.End(target);
}

// Gives a slot new text through five forms of operator=: copy, text pointer, single unit, move and
// literal. Source and target are drawn independently, so a slot can be copied or moved onto
// itself. The left side has the static type CMuString even for a path slot, so overload resolution
// looks at CMuString's operators.
void Assign(Context &ctx) {
    const int iSlot = ctx.AnySlot();
    CMuString &target = ctx.pool.String(iSlot);
    const uint32_t uForm = ctx.rng.Below(5);
    Text &scratch = ctx.Scratch(0);
    if (uForm == 0) {
        const int iOther = ctx.AnySlot();
        ctx.Begin(iSlot, "operator=");
        ctx.line.Put(Pool::Name(iOther));
        ctx.Arm();
        target = static_cast<const CMuString &>(ctx.pool.String(iOther));
        ctx.Done();
    } else if (uForm == 1) {
        const TextArgument arg = ctx.Argument(scratch, MakeText, iSlot, true);
        ctx.Begin(iSlot, "operator=");
        ctx.Put(arg);
        ctx.Arm();
        // The source may lie inside the buffer being assigned to: for a slot holding "abcd" and an
        // offset of 2, the text passed is "cd".
        target = arg.psz;
        ctx.Done();
    } else if (uForm == 2) {
        const unsigned short wUnit = PickUnit(ctx.rng);
        ctx.Begin(iSlot, "operator=");
        ctx.line.Unit(wUnit);
        ctx.Arm();
        target = wUnit;
        ctx.Done();
    } else if (uForm == 3) {
        const int iOther = ctx.AnySlot();
        ctx.Begin(iSlot, "operator=");
        ctx.line.Put("move ").Put(Pool::Name(iOther));
        ctx.Arm();
        target = static_cast<CMuString &&>(ctx.pool.String(iOther));
        ctx.Done();
        // End prints the target alone, so the state that the move leaves in the source has to go
        // into the result.
        ctx.Result().Put(Pool::Name(iOther)).Char(' ');
        ctx.Value(ctx.pool.String(iOther));
    } else {
        ctx.Begin(iSlot, "operator=");
        ctx.line.Put("u\"assigned\"");
        ctx.Arm();
        target = u"assigned";
        ctx.Done();
    }
    ctx.End(target);
}

// Exchanges two slots, possibly one slot with itself, through the member (form 0) or a free
// function (forms 1 and 2). The static type that the pool's accessor returns picks the free
// overload, so the branches below must agree with the name given to Begin. For example, slots 8
// and 9 use the CMuSysPathString overload, 4 and 9 the CMuPathString one, and 2 and 5 the
// CMuString one.
void Swap(Context &ctx) {
    const int iSlot = ctx.AnySlot();
    const int iOther = ctx.AnySlot();
    const uint32_t uForm = ctx.rng.Below(3);
    CMuString &target = ctx.pool.String(iSlot);
    CMuString &other = ctx.pool.String(iOther);
    // The free functions of each class, where both slots are of it.
    const bool bPaths = iSlot >= Pool::kFirstPath && iOther >= Pool::kFirstPath;
    // Two system slots satisfy bPaths as well, since 8 and 9 are not below kFirstPath, so bSystem
    // must be tested before bPaths both in the name and in the call.
    const bool bSystem = iSlot >= Pool::kFirstSystem && iOther >= Pool::kFirstSystem;
    ctx.Begin(iSlot, uForm == 0 ? "swap"
                     : bSystem  ? "::swap(CMuSysPathString &)"
                     : bPaths   ? "::swap(CMuPathString &)"
                                : "::swap(CMuString &)");
    ctx.line.Put(Pool::Name(iOther));
    ctx.Arm();
    if (uForm == 0)
        target.swap(other);
    else if (bSystem)
        swap(ctx.pool.System(iSlot), ctx.pool.System(iOther));
    else if (bPaths)
        swap(ctx.pool.Path(iSlot), ctx.pool.Path(iOther));
    else
        swap(target, other);
    ctx.Done();
    ctx.Result().Put(Pool::Name(iOther)).Char(' ');
    ctx.Value(other);
    ctx.End(target);
}

// Converts the string to a narrow pointer three times in 4 and to a wide one otherwise. The
// pointer is printed after Done, so that printing can't disturb the last-error code, and before
// End, which then shows whether converting changed the string.
void Conversions(Context &ctx) {
    const int iSlot = ctx.AnySlot();
    CMuString &target = ctx.pool.String(iSlot);
    const bool bNarrow = !ctx.rng.OneIn(4);
    ctx.Begin(iSlot, bNarrow ? "operator const char *" : "operator const unsigned short *");
    ctx.Arm();
    if (bNarrow) {
        const char *pszNarrow = static_cast<const char *>(target);
        ctx.Done();
        ctx.Result().Narrow(pszNarrow);
    } else {
        // The wide conversion is asked of a const string, while the narrow one above is called on
        // the non-const object.
        const unsigned short *pszText =
            static_cast<const unsigned short *>(static_cast<const CMuString &>(target));
        ctx.Done();
        ctx.Result().Text(pszText);
    }
    ctx.End(target);
}

// Form 0 empties the string, 1 and 2 ask IsEmpty, and 3 and 4 ask GetLength. Empty has no result
// in the line: its effect shows in the length, capacity and text that End prints.
void Sizes(Context &ctx) {
    const int iSlot = ctx.AnySlot();
    CMuString &target = ctx.pool.String(iSlot);
    const uint32_t uForm = ctx.rng.Below(5);
    if (uForm == 0) {
        ctx.Begin(iSlot, "Empty");
        ctx.Arm();
        target.Empty();
        ctx.Done();
    } else if (uForm < 3) {
        ctx.Begin(iSlot, "IsEmpty");
        ctx.Arm();
        const int nEmpty = target.IsEmpty();
        ctx.Done();
        ctx.Result().Signed(nEmpty);
    } else {
        ctx.Begin(iSlot, "GetLength");
        ctx.Arm();
        const DWORD dwLength = target.GetLength();
        ctx.Done();
        ctx.Result().Unsigned(dwLength);
    }
    ctx.End(target);
}

// Loads a string resource into a slot. The returned number is printed as it comes, and End shows
// what the call did to the slot's former text, whether or not the id was found.
void LoadString(Context &ctx) {
    const int iSlot = ctx.AnySlot();
    CMuString &target = ctx.pool.String(iSlot);
    // Windows stores string tables in blocks of 16, so 15 and 16, like 31 and 32, fall in
    // neighbouring blocks. 65536 and -1 don't fit in a 16-bit id.
    const int nId = ctx.rng.Pick(kStringIds);
    ctx.Begin(iSlot, "LoadStringW");
    ctx.line.Signed(nId);
    ctx.Arm();
    const int nResult = target.LoadStringW(nId);
    ctx.Done();
    ctx.Result().Signed(nResult);
    ctx.End(target);
}

// Two forms in 8 each go to GetAt, SetAt, reads through operator[] and writes through it. GetAt
// and SetAt get indexes from Index, which may lie far outside the text; operator[] gets only
// indexes kept in range here, up to the length for a read and below it for a write.
void ElementAccess(Context &ctx) {
    const int iSlot = ctx.AnySlot();
    CMuString &target = ctx.pool.String(iSlot);
    const DWORD cLength = target.GetLength();
    const uint32_t uForm = ctx.rng.Below(8);
    if (uForm < 2) {
        const DWORD dwIndex = ctx.Index(cLength);
        ctx.Begin(iSlot, "GetAt");
        ctx.line.Unsigned(dwIndex);
        ctx.Arm();
        const unsigned short wUnit = target.GetAt(dwIndex);
        ctx.Done();
        ctx.Result().Unit(wUnit);
    } else if (uForm < 4) {
        const unsigned short wUnit = PickUnit(ctx.rng);
        const DWORD dwIndex = ctx.Index(cLength);
        ctx.Begin(iSlot, "SetAt");
        ctx.line.Unit(wUnit).Put(", ").Unsigned(dwIndex);
        ctx.Arm();
        const int nResult = target.SetAt(wUnit, dwIndex);
        ctx.Done();
        ctx.Result().Signed(nResult);
    } else if (uForm < 6) {
        // Reads, the terminator included; the index types pick the overload.
        const DWORD dwIndex = ctx.rng.Below(cLength + 1);
        // Two separate draws reach four calls: an int or a DWORD index, on the const or the
        // non-const string. The index has the same value either way; the static types alone decide
        // which overload runs.
        const bool bInt = ctx.rng.OneIn(2);
        const bool bConst = ctx.rng.OneIn(2);
        ctx.Begin(iSlot, bConst ? "operator[] const" : "operator[]");
        ctx.line.Put(bInt ? "int " : "DWORD ").Unsigned(dwIndex);
        ctx.Arm();
        unsigned short wUnit;
        const CMuString &constTarget = target;
        if (bInt)
            wUnit = bConst ? constTarget[static_cast<int>(dwIndex)] : target[static_cast<int>(dwIndex)];
        else
            wUnit = bConst ? constTarget[dwIndex] : target[dwIndex];
        ctx.Done();
        ctx.Result().Unit(wUnit);
    } else {
        // A write through the reference, below the length.
        if (!cLength) {
            // An empty string has no unit to write, and Below(0) would divide by zero. The step
            // asks IsEmpty instead, so that it still prints a complete line under its number.
            ctx.Begin(iSlot, "IsEmpty");
            ctx.Arm();
            const int nEmpty = target.IsEmpty();
            ctx.Done();
            ctx.Result().Signed(nEmpty);
            ctx.End(target);
            return;
        }
        const DWORD dwIndex = ctx.rng.Below(cLength);
        const unsigned short wUnit = PickUnit(ctx.rng);
        const bool bInt = ctx.rng.OneIn(2);
        ctx.Begin(iSlot, "operator[] =");
        ctx.line.Put(bInt ? "int " : "DWORD ").Unsigned(dwIndex).Put(", ").Unit(wUnit);
        ctx.Arm();
        if (bInt)
            target[static_cast<int>(dwIndex)] = wUnit;
        else
            target[dwIndex] = wUnit;
        // The assignment has no result to print: the written unit shows in the text that End
        // prints.
        ctx.Done();
    }
    ctx.End(target);
}

// The searches write their index only on some paths: it starts at a value
// none of them writes.
const DWORD kUnwritten = 0xDEADu;

// Prints a search's return value and the index it wrote, or `-` when the index still holds
// kUnwritten. That covers both a search that wrote nothing and one that was given a null pointer,
// since the caller's variable is untouched in both cases.
void PutIndex(Context &ctx, int nResult, DWORD dwIndex) {
    ctx.Result().Signed(nResult).Put(" at ");
    if (dwIndex == kUnwritten)
        ctx.line.Char('-');
    else
        ctx.line.Unsigned(dwIndex);
}

// Runs one of the searches: Find by unit, by text or by literal, FindOneOf, ReverseFind and
// ReverseFindOneOf. Each branch ends with its call, so that the single Done after the branches
// reads the last-error code before anything else runs. The forward searches take a start index;
// the reverse ones take none.
void Searches(Context &ctx) {
    const int iSlot = ctx.AnySlot();
    CMuString &target = ctx.pool.String(iSlot);
    const uint32_t uForm = ctx.rng.Below(6);
    const bool bNullIndex = ctx.rng.OneIn(25);
    DWORD dwIndex = kUnwritten;
    // One time in 25 the search gets no place for its index. The printed argument is chosen from
    // this pointer, so the line tells `null` from `&i`.
    DWORD *pdwIndex = bNullIndex ? nullptr : &dwIndex;
    Text &scratch = ctx.Scratch(0);
    int nResult = 0;
    if (uForm < 3) {
        // The start can be far past the end: Index returns 0xFFFFFFFF or 0x80000000 in 2 kinds of
        // 20.
        const DWORD dwStart = ctx.Index(target.GetLength());
        if (uForm == 0) {
            const unsigned short wUnit = PickUnit(ctx.rng);
            ctx.Begin(iSlot, "Find");
            ctx.line.Unit(wUnit);
            ctx.line.Put(pdwIndex ? ", &i, " : ", null, ").Unsigned(dwStart);
            ctx.Arm();
            nResult = target.Find(wUnit, pdwIndex, dwStart);
        } else {
            // The text searched for may be null, or a tail of the very string being searched:
            // offset 1 of "abc" passes "bc".
            const TextArgument arg = ctx.Argument(scratch, MakeWord, iSlot, true);
            ctx.Begin(iSlot, uForm == 1 ? "Find" : "FindOneOf");
            ctx.Put(arg);
            ctx.line.Put(pdwIndex ? ", &i, " : ", null, ").Unsigned(dwStart);
            ctx.Arm();
            nResult = uForm == 1 ? target.Find(arg.psz, pdwIndex, dwStart)
                                 : target.FindOneOf(arg.psz, pdwIndex, dwStart);
        }
    } else if (uForm == 3) {
        const unsigned short wUnit = PickUnit(ctx.rng);
        ctx.Begin(iSlot, "ReverseFind");
        ctx.line.Unit(wUnit).Put(pdwIndex ? ", &i" : ", null");
        ctx.Arm();
        nResult = target.ReverseFind(wUnit, pdwIndex);
    } else if (uForm == 4) {
        const TextArgument arg = ctx.Argument(scratch, MakeWord, iSlot, true);
        ctx.Begin(iSlot, "ReverseFindOneOf");
        ctx.Put(arg);
        ctx.line.Put(pdwIndex ? ", &i" : ", null");
        ctx.Arm();
        nResult = target.ReverseFindOneOf(arg.psz, pdwIndex);
    } else {
        // The header's forms for literals.
        const DWORD dwStart = ctx.rng.Below(target.GetLength() + 1);
        ctx.Begin(iSlot, "Find");
        ctx.line.Put("u\"a\"").Put(pdwIndex ? ", &i, " : ", null, ").Unsigned(dwStart);
        ctx.Arm();
        nResult = target.Find(u"a", pdwIndex, dwStart);
    }
    ctx.Done();
    PutIndex(ctx, nResult, dwIndex);
    ctx.End(target);
}

// Counts a unit or a text in the string, each form half of the time. A null argument still reaches
// the text overload, because arg.psz keeps its pointer type.
void Occurrences(Context &ctx) {
    const int iSlot = ctx.AnySlot();
    CMuString &target = ctx.pool.String(iSlot);
    Text &scratch = ctx.Scratch(0);
    DWORD dwCount;
    if (ctx.rng.OneIn(2)) {
        const unsigned short wUnit = PickUnit(ctx.rng);
        ctx.Begin(iSlot, "GetNbOccurrences");
        ctx.line.Unit(wUnit);
        ctx.Arm();
        dwCount = target.GetNbOccurrences(wUnit);
    } else {
        const TextArgument arg = ctx.Argument(scratch, MakeWord, iSlot, true);
        ctx.Begin(iSlot, "GetNbOccurrences");
        ctx.Put(arg);
        ctx.Arm();
        dwCount = target.GetNbOccurrences(arg.psz);
    }
    ctx.Done();
    ctx.Result().Unsigned(dwCount);
    ctx.End(target);
}

// Written as char16_t literals, which W turns into the unsigned short pointers that the token
// members take.
const char16_t *const kDelimiters[] = {u",", u" ", u";,", u"\\", u"", u" \t", u"a", u".\\"};

// Takes a token out of a string by extraction (form 0), by position (1 and 2) or by number (3 and
// 4). In the last two pairs the even form passes the delimiters as another slot and the odd one as
// text. The slots for the string, the token and the delimiters are drawn independently, so two or
// all three can be the same object.
void Tokens(Context &ctx) {
    const int iSlot = ctx.AnySlot();
    CMuString &target = ctx.pool.String(iSlot);
    // The token may be the string itself, which the members refuse.
    const int iToken = ctx.AnySlot();
    CMuString &token = ctx.pool.String(iToken);
    const uint32_t uForm = ctx.rng.Below(5);
    const bool bNull = ctx.rng.OneIn(20);
    // A null skips the draw of Pick. The choice is made for every form, though forms 2 and 4 take
    // their delimiters from a slot and leave this pointer unused.
    const unsigned short *pszDelimiters = bNull ? nullptr : W(ctx.rng.Pick(kDelimiters));
    int nResult;
    DWORD dwPosition = 0;
    if (uForm == 0) {
        ctx.Begin(iSlot, "ExtractToken");
        ctx.line.Text(pszDelimiters).Put(", ").Put(Pool::Name(iToken));
        ctx.Arm();
        nResult = target.ExtractToken(pszDelimiters, token);
        ctx.Done();
        ctx.Result().Signed(nResult);
    } else if (uForm < 3) {
        // By position; the delimiters as text, or as another string.
        const bool bNullPosition = ctx.rng.OneIn(25);
        dwPosition = ctx.Index(target.GetLength());
        const bool bString = uForm == 2;
        // Drawn even when the delimiters are text, so that forms 1 and 2 use up the same number of
        // values.
        const int iDelimiters = ctx.AnySlot();
        ctx.Begin(iSlot, "GetToken");
        if (bString)
            ctx.line.Put(Pool::Name(iDelimiters));
        else
            ctx.line.Text(pszDelimiters);
        ctx.line.Put(", ").Put(Pool::Name(iToken)).Put(", ");
        if (bNullPosition)
            ctx.line.Put("null");
        else
            ctx.line.Put("&").Unsigned(dwPosition);
        // The pointer picks the GetToken overload that works by position; the DWORD passed further
        // down picks the one that works by number. The position is printed before the call as an
        // argument and after it as a result, which shows whether the call advanced it. With a null
        // pointer the result repeats the drawn value.
        DWORD *pdwPosition = bNullPosition ? nullptr : &dwPosition;
        ctx.Arm();
        nResult = bString ? target.GetToken(ctx.pool.String(iDelimiters), token, pdwPosition)
                          : target.GetToken(pszDelimiters, token, pdwPosition);
        ctx.Done();
        ctx.Result().Signed(nResult).Put(" at ").Unsigned(dwPosition);
    } else {
        // One time in 12 the token number is 0xFFFFFFFF, otherwise 0 to 5. The expression may hold
        // two draws because ?: evaluates its condition first, on every compiler.
        const DWORD dwNumber = ctx.rng.Below(12) == 0 ? 0xFFFFFFFFu : ctx.rng.Below(6);
        const bool bString = uForm == 4;
        const int iDelimiters = ctx.AnySlot();
        ctx.Begin(iSlot, "GetToken");
        if (bString)
            ctx.line.Put(Pool::Name(iDelimiters));
        else
            ctx.line.Text(pszDelimiters);
        ctx.line.Put(", ").Put(Pool::Name(iToken)).Put(", #").Unsigned(dwNumber);
        ctx.Arm();
        nResult = bString ? target.GetToken(ctx.pool.String(iDelimiters), token, dwNumber)
                          : target.GetToken(pszDelimiters, token, dwNumber);
        ctx.Done();
        ctx.Result().Signed(nResult);
    }
    // The token is printed whatever the call returned, so a failed call also shows what it left
    // there. When the token is the string itself, this and End print the same object.
    ctx.line.Put(" token ");
    ctx.Value(token);
    ctx.End(target);
}

// Trims one end of the string with no argument, with a unit or with a text. No result is printed,
// and the effect is read from the state in End. The side is drawn before the form, and both
// overloads of a side share one name in the line, told apart by the argument.
void Trims(Context &ctx) {
    const int iSlot = ctx.AnySlot();
    CMuString &target = ctx.pool.String(iSlot);
    const bool bLeft = ctx.rng.OneIn(2);
    const uint32_t uForm = ctx.rng.Below(3);
    Text &scratch = ctx.Scratch(0);
    if (uForm == 0) {
        ctx.Begin(iSlot, bLeft ? "TrimLeft" : "TrimRight");
        ctx.Arm();
        if (bLeft)
            target.TrimLeft();
        else
            target.TrimRight();
    } else if (uForm == 1) {
        const unsigned short wUnit = PickUnit(ctx.rng);
        ctx.Begin(iSlot, bLeft ? "TrimLeft" : "TrimRight");
        ctx.line.Unit(wUnit);
        ctx.Arm();
        if (bLeft)
            target.TrimLeft(wUnit);
        else
            target.TrimRight(wUnit);
    } else {
        const TextArgument arg = ctx.Argument(scratch, MakeWord, iSlot, true);
        ctx.Begin(iSlot, bLeft ? "TrimLeft" : "TrimRight");
        ctx.Put(arg);
        ctx.Arm();
        // The text given may lie in the buffer that is being trimmed.
        if (bLeft)
            target.TrimLeft(arg.psz);
        else
            target.TrimRight(arg.psz);
    }
    ctx.Done();
    ctx.End(target);
}

// Takes a piece of a string with Left, Right or Mid. The target is const here, so the step prints
// two objects: the piece as the result and the source, which should match its former state, in
// End. Both numbers come from Index, so a start or a count may be past the end or close to the
// 32-bit limit.
void Substrings(Context &ctx) {
    const int iSlot = ctx.AnySlot();
    const CMuString &target = ctx.pool.String(iSlot);
    const uint32_t uForm = ctx.rng.Below(4);
    const DWORD dwFirst = ctx.Index(target.GetLength());
    // Drawn for each form but printed and passed by form 2 alone; the other forms simply discard
    // it.
    const DWORD dwSecond = ctx.Index(target.GetLength());
    static const char *const kNames[] = {"Left", "Right", "Mid", "Mid"};
    ctx.Begin(iSlot, kNames[uForm]);
    ctx.line.Unsigned(dwFirst);
    if (uForm == 2) ctx.line.Put(", ").Unsigned(dwSecond);
    ctx.Arm();
    // The order of these choices must stay that of kNames, or the line would name another member
    // than the one called. Forms 2 and 3 are both Mid, with and without a count.
    const CMuString piece = uForm == 0   ? target.Left(dwFirst)
                            : uForm == 1 ? target.Right(dwFirst)
                            : uForm == 2 ? target.Mid(dwFirst, dwSecond)
                                         : target.Mid(dwFirst);
    ctx.Done();
    ctx.Result();
    ctx.Value(piece);
    ctx.End(target);
}

// Changes the case in place. The line carries no result, so the changed text shows in End.
void Case(Context &ctx) {
    const int iSlot = ctx.AnySlot();
    CMuString &target = ctx.pool.String(iSlot);
    const bool bLower = ctx.rng.OneIn(2);
    ctx.Begin(iSlot, bLower ? "MakeLower" : "MakeUpper");
    ctx.Arm();
    if (bLower)
        target.MakeLower();
    else
        target.MakeUpper();
    ctx.Done();
    ctx.End(target);
}

// Inserts a unit or a text, or replaces units or texts; forms 3 and 4 both replace texts, making
// that 2 steps in 5. Each branch sets nResult and ends with its call, so that the shared Done
// follows at once.
void Insertions(Context &ctx) {
    const int iSlot = ctx.AnySlot();
    CMuString &target = ctx.pool.String(iSlot);
    const uint32_t uForm = ctx.rng.Below(5);
    Text &scratch = ctx.Scratch(0);
    Text &other = ctx.Scratch(1);
    int nResult;
    if (uForm < 2) {
        // Positions beyond the end are drawn on purpose: for a length of 5, most kinds give 0 to
        // 6, where 5 is the end and 6 is past it.
        const DWORD dwPosition = ctx.Index(target.GetLength());
        if (uForm == 0) {
            const unsigned short wUnit = PickUnit(ctx.rng);
            ctx.Begin(iSlot, "Insert");
            ctx.line.Unit(wUnit).Put(", ").Unsigned(dwPosition);
            ctx.Arm();
            nResult = target.Insert(wUnit, dwPosition);
        } else {
            const TextArgument arg = ctx.Argument(scratch, MakeText, iSlot, true);
            ctx.Begin(iSlot, "Insert");
            ctx.Put(arg);
            ctx.line.Put(", ").Unsigned(dwPosition);
            ctx.Arm();
            // The inserted text may be a tail of the target, in the buffer that the insertion
            // works on.
            nResult = target.Insert(arg.psz, dwPosition);
        }
    } else if (uForm == 2) {
        // The two units may be equal. They are drawn in separate statements, which fixes which one
        // is the old unit.
        const unsigned short wOld = PickUnit(ctx.rng);
        const unsigned short wNew = PickUnit(ctx.rng);
        ctx.Begin(iSlot, "Replace");
        ctx.line.Unit(wOld).Put(", ").Unit(wNew);
        ctx.Arm();
        nResult = target.Replace(wOld, wNew);
    } else {
        const TextArgument argOld = ctx.Argument(scratch, MakeWord, iSlot, true);
        // The second text needs its own scratch: both arguments are in use during the call, and
        // sharing one would overwrite the old text with the new. Either argument can also point
        // into the target or be null, independently of the other.
        const TextArgument argNew = ctx.Argument(other, MakeText, iSlot, true);
        ctx.Begin(iSlot, "Replace");
        ctx.Put(argOld);
        ctx.line.Put(", ");
        ctx.Put(argNew);
        ctx.Arm();
        nResult = target.Replace(argOld.psz, argNew.psz);
    }
    ctx.Done();
    ctx.Result().Signed(nResult);
    ctx.End(target);
}

// Compares a string with a text in eight ways. The form indexes kNames and selects the case, so
// the two lists must keep one order: 0 is Compare, 6 is operator== and 7, the default, is
// operator!=. Every outcome goes into an int, so that one Signed call prints them all.
void Comparisons(Context &ctx) {
    const int iSlot = ctx.AnySlot();
    const CMuString &target = ctx.pool.String(iSlot);
    Text &scratch = ctx.Scratch(0);
    // With an offset of 0 in the slot's own buffer, the string is compared with itself.
    const TextArgument arg = ctx.Argument(scratch, MakeWord, iSlot, true);
    const uint32_t uForm = ctx.rng.Below(8);
    static const char *const kNames[] = {"Compare",   "CompareNoCase", "operator<",  "operator<=",
                                         "operator>", "operator>=",    "operator==", "operator!="};
    ctx.Begin(iSlot, kNames[uForm]);
    ctx.Put(arg);
    ctx.Arm();
    int nResult;
    switch (uForm) {
        case 0:
            nResult = target.Compare(arg.psz);
            break;
        case 1:
            nResult = target.CompareNoCase(arg.psz);
            break;
        case 2:
            nResult = target < arg.psz;
            break;
        case 3:
            nResult = target <= arg.psz;
            break;
        case 4:
            nResult = target > arg.psz;
            break;
        case 5:
            nResult = target >= arg.psz;
            break;
        case 6:
            nResult = target == arg.psz;
            break;
        default:
            nResult = target != arg.psz;
            break;
    }
    ctx.Done();
    ctx.Result().Signed(nResult);
    ctx.End(target);
}

// Appends in place with operator+= (forms 0 to 3) or builds a new string with operator+ (4 and 5).
// The first group shows its effect in End alone; the second prints the sum as a result and then
// the operand, which is reached through a const reference.
void Concatenation(Context &ctx) {
    const int iSlot = ctx.AnySlot();
    CMuString &target = ctx.pool.String(iSlot);
    const uint32_t uForm = ctx.rng.Below(6);
    Text &scratch = ctx.Scratch(0);
    if (uForm == 0) {
        const TextArgument arg = ctx.Argument(scratch, MakeText, iSlot, true);
        ctx.Begin(iSlot, "operator+=");
        ctx.Put(arg);
        ctx.Arm();
        // The text may be a tail of the target: appending offset 1 of "abc" passes "bc" while the
        // target's own buffer may have to grow.
        target += arg.psz;
        ctx.Done();
    } else if (uForm == 1) {
        const unsigned short wUnit = PickUnit(ctx.rng);
        ctx.Begin(iSlot, "operator+=");
        ctx.line.Unit(wUnit);
        ctx.Arm();
        target += wUnit;
        ctx.Done();
    } else if (uForm == 2) {
        const int iOther = ctx.AnySlot();
        ctx.Begin(iSlot, "operator+=");
        ctx.line.Put(Pool::Name(iOther));
        ctx.Arm();
        // iOther may be iSlot, which appends the string to itself.
        target += static_cast<const CMuString &>(ctx.pool.String(iOther));
        ctx.Done();
    } else if (uForm == 3) {
        ctx.Begin(iSlot, "operator+=");
        ctx.line.Put("u\"+lit\"");
        ctx.Arm();
        target += u"+lit";
        ctx.Done();
    } else {
        const CMuString &constTarget = target;
        const TextArgument arg = ctx.Argument(scratch, MakeText, iSlot, true);
        // Both operands are drawn in each of the two forms, though only the one that the form adds
        // is printed.
        const unsigned short wUnit = PickUnit(ctx.rng);
        ctx.Begin(iSlot, "operator+");
        if (uForm == 4)
            ctx.Put(arg);
        else
            ctx.line.Unit(wUnit);
        ctx.Arm();
        const CMuString sum = uForm == 4 ? constTarget + arg.psz : constTarget + wUnit;
        ctx.Done();
        ctx.Result();
        ctx.Value(sum);
    }
    ctx.End(target);
}

// Exercises the function objects that let strings serve as keys: the case-blind order and
// equality, on two slots that may be the same, and two hashes of one slot. The second slot is
// drawn for each form but printed only where it is used, in forms 1 and 2.
void Ordering(Context &ctx) {
    const int iSlot = ctx.AnySlot();
    const int iOther = ctx.AnySlot();
    const CMuString &target = ctx.pool.String(iSlot);
    const CMuString &other = ctx.pool.String(iOther);
    const uint32_t uForm = ctx.rng.Below(5);
    if (uForm == 0) {
        CMuStringLessNoCase less, copy;
        ctx.Begin(iSlot, "CMuStringLessNoCase=");
        ctx.Arm();
        // Only the reference that the assignment returns is of interest. Its address is compared
        // after Done, and "itself" means that it refers to the object on the left.
        CMuStringLessNoCase &assigned = (copy = less);
        ctx.Done();
        ctx.Result().Put(&assigned == &copy ? "itself" : "another");
    } else if (uForm == 1) {
        ctx.Begin(iSlot, "CMuStringLessNoCase");
        ctx.line.Put(Pool::Name(iOther));
        ctx.Arm();
        const bool bLess = CMuStringLessNoCase()(target, other);
        ctx.Done();
        ctx.Result().Signed(bLess);
    } else if (uForm == 2) {
        ctx.Begin(iSlot, "CMuStringEqualNoCase");
        ctx.line.Put(Pool::Name(iOther));
        ctx.Arm();
        const bool bEqual = CMuStringEqualNoCase()(target, other);
        ctx.Done();
        ctx.Result().Signed(bEqual);
    } else {
        const bool bFold = uForm == 3;
        ctx.Begin(iSlot, bFold ? "CMuStringHashNoCase" : "std::hash");
        ctx.Arm();
        // The hash value itself goes into the line, so changing either hash function changes the
        // transcript.
        const size_t cHash = bFold ? CMuStringHashNoCase()(target) : std::hash<CMuString>()(target);
        ctx.Done();
        ctx.Result().Hex(cHash);
    }
    ctx.End(target);
}

// The functions above have internal linkage, so this table is how they reach the code that runs
// steps; a step without an entry isn't offered to it. The weights add up to 58, from 1 for Swap
// and Case to 6 for Searches and Concatenation.
const StepKind kSteps[] = {
    {Construct, 4},     {Assign, 5},     {Swap, 1},        {Conversions, 3},   {Sizes, 2},    {LoadString, 2},
    {ElementAccess, 4}, {Searches, 6},   {Occurrences, 2}, {Tokens, 5},        {Trims, 3},    {Substrings, 3},
    {Case, 1},          {Insertions, 5}, {Comparisons, 4}, {Concatenation, 6}, {Ordering, 2},
};

}  // namespace

// Writes the number of entries, 17 here, through pcKinds, which must not be null. The count comes
// from the array's size and so follows the table when entries are added. The returned table is
// static: it stays valid for the whole run and the caller must not free it.
const StepKind *StringSteps(unsigned *pcKinds) {
    *pcKinds = sizeof kSteps / sizeof kSteps[0];
    return kSteps;
}
