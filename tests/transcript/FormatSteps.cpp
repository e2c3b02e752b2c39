// Steps over Format, AppendFormat, FormatV and AppendFormatV (and the
// header's forms for literals): formats generated directive by directive,
// called with arguments of the types the directives read (integers of 8,
// 16, 32 and 64 bits, doubles, wide and narrow text and characters), so
// that the varargs cross the boundary in each build's calling convention.
//
// The generator keeps out of the formats that wine's runtime does not
// answer as Windows' does (tests/differential/wine-differences.tsv, the
// Format rows): no %p, no %Z, no precision on %c; on integers no precision
// of 16 or more, no width above 20 (wine's runtime overruns its buffer on a
// 20-digit value in a width of 23: %23I64u of 2^64 - 1; the list's family of
// integer conversions with many digits), no 0 flag beside a precision, no
// 64-bit octal; %hh only with values that a char and a short read alike; on
// floating conversions no negative precision from '*', no '-' on %a, no NaN
// payloads; an unknown directive only last. Narrow text is ASCII, since the
// narrow directives convert with the C runtime's locale.
#include <stdarg.h>
#include <string.h>

#include "Steps.h"

namespace {

enum ArgumentKind { kInt, kLongLong, kDouble, kWide, kNarrow, kCount };

struct FormatArgument {
    ArgumentKind kind;
    int n;
    long long ll;
    double d;
    const char *pszDoubleName;
    TextArgument text;
    const char *pszNarrow;
};

const int kMaxArguments = 3;

struct FormatCall {
    Text format;
    FormatArgument aArguments[kMaxArguments];
    int cArguments;
    // Texts that the %s arguments point to.
    Text aTexts[kMaxArguments];
};

double FromBits(unsigned long long ullBits) {
    double d;
    memcpy(&d, &ullBits, sizeof d);
    return d;
}

struct NamedDouble {
    const char *pszName;
    unsigned long long ullBits;
};

// By their bits, so that no compiler rounds a literal its own way.
const NamedDouble kDoubles[] = {
    {"0.0", 0x0000000000000000ull},        {"-0.0", 0x8000000000000000ull},
    {"1.0", 0x3FF0000000000000ull},        {"-1.5", 0xBFF8000000000000ull},
    {"0.5", 0x3FE0000000000000ull},        {"2.5", 0x4004000000000000ull},
    {"0.125", 0x3FC0000000000000ull},      {"3.14159", 0x400921F9F01B866Eull},
    {"1e10", 0x4202A05F20000000ull},       {"1.5e-7", 0x3E8421F5F40D8376ull},
    {"123456.789", 0x40FE240C9FBE76C9ull}, {"1e300", 0x7E37E43C8800759Cull},
    {"DBL_MIN", 0x0010000000000000ull},    {"5e-324", 0x0000000000000001ull},
    {"1e21", 0x444B1AE4D6E2EF50ull},       {"0.1", 0x3FB999999999999Aull},
    {"inf", 0x7FF0000000000000ull},        {"-inf", 0xFFF0000000000000ull},
    {"nan", 0x7FF8000000000000ull},        {"-nan", 0xFFF8000000000000ull},
    {"DBL_MAX", 0x7FEFFFFFFFFFFFFFull},    {"-2.675", 0xC005666666666666ull},
    {"1e-5", 0x3EE4F8B588E368F1ull},
};

const int kInts[] = {0,         1,      -1,    7,          42,
                     -42,       255,    256,   1000,       65535,
                     65536,     -32768, 70000, 0x7FFFFFFF, -0x7FFFFFFF - 1,
                     123456789, -987654};
const int kSmallInts[] = {0, 1, 7, 42, 100, 127};
const long long kLongLongs[] = {0,
                                -1,
                                1ll << 40,
                                0x7FFFFFFFFFFFFFFFll,
                                -0x7FFFFFFFFFFFFFFFll - 1,
                                1234567890123ll,
                                -9876543210ll,
                                4294967296ll,
                                4294967295ll};
const unsigned short kWideChars[] = {'A', 'z', ' ', '%', 0xE9, 0x263A, 0x3042, 0};
const char kNarrowChars[] = {'A', 'b', ' ', '%', '9'};

const char16_t *const kLiterals[] = {u"x",      u" ", u"ab", u"=",  u"\u00E9", u"\u263A",
                                     u"\u65E5", u"[", u"]",  u"\t", u"C:\\",   u"%%"};
const char16_t *const kInvalid[] = {u"%y", u"%", u"%l", u"%#", u"%h"};

void AddNumber(Text &text, unsigned uValue) {
    char16_t szDigits[12];
    int cDigits = 0;
    do {
        szDigits[cDigits++] = static_cast<char16_t>(u'0' + uValue % 10);
        uValue /= 10;
    } while (uValue);
    while (cDigits) text.AddUnit(static_cast<unsigned short>(szDigits[--cDigits]));
}

FormatArgument &NewArgument(FormatCall &call, ArgumentKind kind) {
    FormatArgument &arg = call.aArguments[call.cArguments++];
    arg = FormatArgument();
    arg.kind = kind;
    return arg;
}

// A width or a precision: digits from 0 to iMax, or '*' reading an int
// from iStarMin to iStarMax when an argument is left.
void AddCount(Context &ctx, FormatCall &call, int iMax, int iStarMin, int iStarMax) {
    if (call.cArguments < kMaxArguments - 1 && ctx.rng.OneIn(3)) {
        call.format.AddUnit('*');
        NewArgument(call, kInt).n = ctx.rng.Between(iStarMin, iStarMax);
        return;
    }
    AddNumber(call.format, static_cast<unsigned>(ctx.rng.Between(0, iMax)));
}

enum Conversion { kSigned, kUnsigned, kFloating, kWideChar, kNarrowChar, kWideText, kNarrowText };

// bShort: an output that stays within the library's 256-unit scratch buffer
// (no floating conversion, widths of at most 30, short texts of no string's
// own), for the formats that end in a directive that the runtime rejects.
// The library measures before it grows, and wine's measure counts an unknown
// directive on where Windows' rejects it (the list's row Format ~%): given a
// longer output, the library would grow the string under wine before its
// write fails, and not on Windows.
void AddDirective(Context &ctx, FormatCall &call, int iSlot, bool bShort) {
    Conversion conversion = static_cast<Conversion>(ctx.rng.Below(7));
    if (bShort && conversion == kFloating) conversion = kSigned;
    const bool bNumber = conversion <= kFloating;
    const bool bInteger = conversion <= kUnsigned;
    call.format.AddUnit('%');
    // Flags.
    bool bZero = false, bMinus = false;
    if (bNumber) {
        static const char16_t kFlags[] = u"-+ #0";
        for (int i = 0; i < 5; ++i) {
            if (!ctx.rng.OneIn(5)) continue;
            call.format.AddUnit(static_cast<unsigned short>(kFlags[i]));
            if (kFlags[i] == u'0') bZero = true;
            if (kFlags[i] == u'-') bMinus = true;
        }
    } else if (ctx.rng.OneIn(4)) {
        call.format.AddUnit('-');
        bMinus = true;
    }
    // Precision first decided, since it takes the 0 flag off integers.
    const uint32_t uPrecision = conversion == kWideChar || conversion == kNarrowChar ? 0 : ctx.rng.Below(5);
    if (bInteger && uPrecision && bZero) {
        // Drop the 0 just written (it is the last flag written).
        --call.format.cUnits;
        call.format.aUnits[call.format.cUnits] = 0;
        bZero = false;
    }
    const uint32_t uWidth = ctx.rng.Below(6);
    if (uWidth >= 3) {
        if (bInteger && bZero)
            AddCount(ctx, call, 15, -15, 15);
        else if (bInteger)
            AddCount(ctx, call, 20, -20, 20);
        else if (conversion == kFloating)
            AddCount(ctx, call, ctx.rng.OneIn(8) ? 300 : 30, 0, 30);
        else
            AddCount(ctx, call, ctx.rng.OneIn(5) && !bShort ? 300 : 30, -30, 30);
    }
    if (uPrecision >= 3) {
        call.format.AddUnit('.');
        if (uPrecision == 3 && ctx.rng.OneIn(3)) {
            // '.' alone: precision 0.
        } else if (bInteger) {
            AddCount(ctx, call, 15, -3, 15);
        } else if (conversion == kFloating) {
            AddCount(ctx, call, 20, 0, 20);
        } else {
            AddCount(ctx, call, 50, -2, 50);
        }
    }
    static const char16_t *const kIntSizes[] = {u"",    u"",    u"",  u"h", u"hh", u"l", u"ll",
                                                u"I64", u"I32", u"I", u"z", u"t",  u"j"};
    switch (conversion) {
        case kSigned:
        case kUnsigned: {
            const char16_t *pszSize = ctx.rng.Pick(kIntSizes);
            const bool b64 = pszSize[0] == u'z' || pszSize[0] == u't' || pszSize[0] == u'j' ||
                             (pszSize[0] == u'I' && pszSize[1] != u'3') ||
                             (pszSize[0] == u'l' && pszSize[1] == u'l');
            const bool bChar = pszSize[0] == u'h' && pszSize[1] == u'h';
            static const char16_t kSignedTypes[] = u"di";
            static const char16_t kUnsignedTypes[] = u"uxXo";
            const char16_t cType = conversion == kSigned ? kSignedTypes[ctx.rng.Below(2)]
                                                         : kUnsignedTypes[ctx.rng.Below(b64 ? 3 : 4)];
            call.format.Add(pszSize);
            call.format.AddUnit(static_cast<unsigned short>(cType));
            if (b64)
                NewArgument(call, kLongLong).ll = ctx.rng.Pick(kLongLongs);
            else
                NewArgument(call, kInt).n = bChar ? ctx.rng.Pick(kSmallInts) : ctx.rng.Pick(kInts);
            break;
        }
        case kFloating: {
            static const char16_t *const kSizes[] = {u"", u"", u"l", u"L"};
            static const char16_t kTypes[] = u"eEfFgGaA";
            call.format.Add(ctx.rng.Pick(kSizes));
            const char16_t cType = kTypes[ctx.rng.Below(bMinus ? 6 : 8)];
            call.format.AddUnit(static_cast<unsigned short>(cType));
            const NamedDouble &value = ctx.rng.Pick(kDoubles);
            FormatArgument &arg = NewArgument(call, kDouble);
            arg.d = FromBits(value.ullBits);
            arg.pszDoubleName = value.pszName;
            break;
        }
        case kWideChar: {
            static const char16_t *const kForms[] = {u"c", u"lc", u"wc"};
            call.format.Add(ctx.rng.Pick(kForms));
            NewArgument(call, kInt).n = ctx.rng.Pick(kWideChars);
            break;
        }
        case kNarrowChar: {
            static const char16_t *const kForms[] = {u"C", u"hc"};
            call.format.Add(ctx.rng.Pick(kForms));
            NewArgument(call, kInt).n = ctx.rng.Pick(kNarrowChars);
            break;
        }
        case kWideText: {
            static const char16_t *const kForms[] = {u"s", u"s", u"ls", u"ws"};
            call.format.Add(ctx.rng.Pick(kForms));
            const int iText = call.cArguments;
            FormatArgument &arg = NewArgument(call, kWide);
            arg.text = bShort ? ctx.Argument(call.aTexts[iText], MakeWord, -1, true)
                              : ctx.Argument(call.aTexts[iText], MakeText, iSlot, true);
            break;
        }
        case kNarrowText: {
            static const char16_t *const kForms[] = {u"S", u"hs"};
            call.format.Add(ctx.rng.Pick(kForms));
            NewArgument(call, kNarrow).pszNarrow = ctx.rng.OneIn(20) ? nullptr : PickNarrowAscii(ctx.rng);
            break;
        }
    }
}

void MakeFormat(Context &ctx, FormatCall &call, int iSlot) {
    call.format.Clear();
    call.cArguments = 0;
    // Some formats end in a directive that the runtime rejects.
    const uint32_t uEnd = ctx.rng.Below(40);
    const bool bRejected = uEnd < 2;
    const int cPieces = ctx.rng.Between(0, 4);
    for (int i = 0; i < cPieces; ++i) {
        // A directive with a '*' width and precision takes three arguments.
        if (call.cArguments == 0 || (call.cArguments < kMaxArguments && ctx.rng.Below(10) < 6))
            AddDirective(ctx, call, iSlot, bRejected);
        else
            call.format.Add(ctx.rng.Pick(kLiterals));
    }
    if (uEnd == 0) call.format.Add(ctx.rng.Pick(kInvalid));
    if (uEnd == 1 && call.cArguments < kMaxArguments) {
        call.format.Add(u"%n");
        NewArgument(call, kCount);
    }
}

int ThroughList(CMuString &str, int nForm, const unsigned short *pszFormat, ...) {
    va_list listArguments;
    va_start(listArguments, pszFormat);
    const bool bAppend = nForm & 1;
    int nResult;
    if (nForm & 4) {
        const char16_t *pszLiteral = reinterpret_cast<const char16_t *>(pszFormat);
        nResult =
            bAppend ? str.AppendFormatV(pszLiteral, listArguments) : str.FormatV(pszLiteral, listArguments);
    } else {
        nResult =
            bAppend ? str.AppendFormatV(pszFormat, listArguments) : str.FormatV(pszFormat, listArguments);
    }
    va_end(listArguments);
    return nResult;
}

// nForm: 1 appends, 2 passes a va_list, 4 goes through the header's
// template for literals.
template <typename... Arguments>
int Call(CMuString &str, int nForm, const unsigned short *pszFormat, Arguments... arguments) {
    if (nForm & 2) return ThroughList(str, nForm, pszFormat, arguments...);
    const char16_t *pszLiteral = reinterpret_cast<const char16_t *>(pszFormat);
    switch (nForm) {
        case 0:
            return str.Format(pszFormat, arguments...);
        case 1:
            return str.AppendFormat(pszFormat, arguments...);
        case 4:
            return str.Format(pszLiteral, arguments...);
        default:
            return str.AppendFormat(pszLiteral, arguments...);
    }
}

int g_nCount;

// The arguments, each passed as the type of its kind.
template <typename... Arguments>
int Dispatch(CMuString &str, int nForm, const unsigned short *pszFormat, const FormatArgument *pNext,
             int cLeft, Arguments... arguments) {
    if constexpr (sizeof...(Arguments) < kMaxArguments) {
        if (cLeft > 0) {
            switch (pNext->kind) {
                case kInt:
                    return Dispatch(str, nForm, pszFormat, pNext + 1, cLeft - 1, arguments..., pNext->n);
                case kLongLong:
                    return Dispatch(str, nForm, pszFormat, pNext + 1, cLeft - 1, arguments..., pNext->ll);
                case kDouble:
                    return Dispatch(str, nForm, pszFormat, pNext + 1, cLeft - 1, arguments..., pNext->d);
                case kWide:
                    return Dispatch(str, nForm, pszFormat, pNext + 1, cLeft - 1, arguments...,
                                    pNext->text.psz);
                case kNarrow:
                    return Dispatch(str, nForm, pszFormat, pNext + 1, cLeft - 1, arguments...,
                                    pNext->pszNarrow);
                case kCount:
                    return Dispatch(str, nForm, pszFormat, pNext + 1, cLeft - 1, arguments..., &g_nCount);
            }
        }
    }
    return Call(str, nForm, pszFormat, arguments...);
}

bool HoldsPercent(const CMuString &str) {
    for (const unsigned short *p = str; *p; ++p)
        if (*p == '%') return true;
    return false;
}

FormatCall g_call;

void FormatStep(Context &ctx) {
    const int iSlot = ctx.AnySlot();
    CMuString &target = ctx.pool.String(iSlot);
    const int nForm = static_cast<int>(ctx.rng.Below(8));
    FormatCall &call = g_call;
    MakeFormat(ctx, call, iSlot);
    const uint32_t uFormat = ctx.rng.Below(60);
    const unsigned short *pszFormat = call.format.Z();
    if (uFormat == 0) {
        pszFormat = nullptr;
        call.cArguments = 0;
    } else if (uFormat == 1 && !HoldsPercent(target)) {
        // The format in the string's own buffer.
        pszFormat = target;
        call.cArguments = 0;
    }
    static const char *const kNames[] = {"Format",   "AppendFormat",   "FormatV",   "AppendFormatV",
                                         "Format u", "AppendFormat u", "FormatV u", "AppendFormatV u"};
    ctx.Begin(iSlot, kNames[nForm]);
    if (pszFormat == static_cast<const unsigned short *>(target) && pszFormat)
        ctx.line.Char('&').Put(Pool::Name(iSlot)).Put("[0]");
    else
        ctx.line.Text(pszFormat);
    for (int i = 0; i < call.cArguments; ++i) {
        const FormatArgument &arg = call.aArguments[i];
        ctx.line.Put(", ");
        switch (arg.kind) {
            case kInt:
                ctx.line.Signed(arg.n);
                break;
            case kLongLong:
                ctx.line.Signed(arg.ll).Put("LL");
                break;
            case kDouble:
                ctx.line.Put(arg.pszDoubleName);
                break;
            case kWide:
                ctx.Put(arg.text);
                break;
            case kNarrow:
                ctx.line.Narrow(arg.pszNarrow);
                break;
            case kCount:
                ctx.line.Put("&n");
                break;
        }
    }
    ctx.Arm();
    const int nResult = Dispatch(target, nForm, pszFormat, call.aArguments, call.cArguments);
    ctx.Done();
    ctx.Result().Signed(nResult);
    ctx.End(target);
}

const StepKind kSteps[] = {{FormatStep, 14}};

}  // namespace

const StepKind *FormatSteps(unsigned *pcKinds) {
    *pcKinds = sizeof kSteps / sizeof kSteps[0];
    return kSteps;
}
