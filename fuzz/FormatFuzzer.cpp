// Format, AppendFormat and FormatV (through Format) with a format and
// values taken from the input.
//
// Input: a mode byte, the format as text, the separator, then a pool of
// bytes that the values are read from. The format is walked with the
// format engine's own directive parser, so that each value is passed with
// the type its directive reads: integers of 32 or 64 bits, doubles, valid
// zero-terminated wide or narrow text taken from the pool (or null), counted
// strings whose length lies within their text, and pointer values for %p,
// which are only printed. The walk stops at the first directive the parser
// rejects: the library rejects the format there, before it reads a value
// beyond the ones given. Widths and precisions beyond kMaxField are not
// fed (the output would only be long), except a '*' width of INT_MIN, which
// asks for 2^31 units and must fail without allocating; most '*' fields stay
// below kShortField. A text may also be the target string's own, from any
// unit: the call must give what a copy of that text gives.
//
// Checked: the result and last-error (1 and 0, or 0 with 87 or 14), the
// invariants, an object unchanged by a failure, Format into a fresh string
// and into a grown one giving the same text, AppendFormat giving the prefix
// followed by that text, a failed growth (14, nothing changed) and no block
// left behind. Under wine, a format that the list of known wine differences
// says wine's runtime is not to be given (integer conversions of many
// digits, which crash it; numbers beyond 32 bits, which it reads on with
// values never passed) is left out, counted.
#include <limits.h>
#include <locale.h>
#include <stdlib.h>
#include <string.h>

#include <functional>
#include <vector>

#include "FormatKey.h"
#include "FuzzSupport.h"
#include "format/Directive.h"

namespace {

using MuFuzz::Text;
using MuFuzz::W;

const int kMaxField = 70000;
const int kShortField = 4096;
// Values per format: each call below is instantiated for every sequence of
// value types up to this length.
const size_t kMaxValues = 5;
const DWORD kUntouched = 0xC0FFEE;

enum class Kind { Int32, Int64, Double, Pointer };
struct Value {
    Kind kind;
    uint32_t u32;
    uint64_t u64;
    double d;
    const void *p;
};

// The counted strings of %Z, as Windows lays them out.
struct CountedString {
    unsigned short usLength;
    unsigned short usMaximumLength;
    const void *pBuffer;
};

// Storage for the texts that the values point to; stable while a run lasts.
struct Texts {
    std::vector<std::u16string> wide;
    std::vector<std::string> narrow;
    std::vector<CountedString> counted;
    Texts() {
        // No reallocation may move a text after a pointer to it was taken.
        wide.reserve(kMaxValues);
        narrow.reserve(kMaxValues);
        counted.reserve(kMaxValues);
    }
};

int32_t FieldArgument(MuFuzz::Input &pool) {
    const int32_t n = static_cast<int32_t>(pool.Int32());
    if (n == INT_MIN) return n;
    return n % ((n & 0x40000000) ? kMaxField + 1 : kShortField + 1);
}

// A text of the string that is formatted into, from a unit of it: stands
// for the pointer until the call, which resolves it against the string
// that owns the text (the target itself, or a string of the same text).
char g_ownMarks[0x10000];
const void *OwnMark(uint16_t uOffset) { return g_ownMarks + uOffset; }
const void *Resolve(const void *p, const CMuString &owner) {
    const char *pMark = static_cast<const char *>(p);
    if (pMark < g_ownMarks || pMark >= g_ownMarks + sizeof g_ownMarks) return p;
    const size_t nOffset = static_cast<size_t>(pMark - g_ownMarks) % (owner.GetLength() + 1);
    return static_cast<const unsigned short *>(owner) + nOffset;
}
template <typename T>
T Resolve(T value, const CMuString &) {
    return value;
}

// Text from the pool: a length byte (255: a null pointer; 254, where an
// own text may stand: the target's own text from the unit that two bytes
// give), then that many units or bytes. Zero units and bytes end the text
// where they fall; every text ends in four zero bytes, so that it reads as
// zero-terminated in either width.
const void *TextArgument(MuFuzz::Input &pool, bool bWide, bool bOwnAllowed, Texts &texts, size_t *pcBytes) {
    const uint8_t cUnits = pool.Byte();
    if (cUnits == 255) {
        *pcBytes = 0;
        return nullptr;
    }
    if (cUnits == 254 && bOwnAllowed) {
        *pcBytes = 0;
        return OwnMark(pool.Unit());
    }
    if (bWide) {
        std::u16string text;
        for (uint8_t i = 0; i < cUnits; ++i) text += static_cast<char16_t>(pool.Unit());
        text.append(2, u'\0');
        texts.wide.push_back(text);
        *pcBytes = size_t(cUnits) * 2;
        return texts.wide.back().data();
    }
    std::string text;
    for (uint8_t i = 0; i < cUnits; ++i) text += static_cast<char>(pool.Byte());
    text.append(4, '\0');
    texts.narrow.push_back(text);
    *pcBytes = cUnits;
    return texts.narrow.back().data();
}

Value MakeValue(Kind kind) {
    Value value = {kind, 0, 0, 0.0, nullptr};
    return value;
}

// The values that the directive reads, in order; false when the format
// must end before it.
bool ValuesOf(const MuFormat::Directive &directive, MuFuzz::Input &pool, Texts &texts,
              std::vector<Value> &values) {
    const size_t cNeeded = (directive.bWidthArgument ? 1 : 0) + (directive.bPrecisionArgument ? 1 : 0) + 1;
    if (values.size() + cNeeded > kMaxValues) return false;
    if (directive.nWidth > kMaxField || directive.nPrecision > kMaxField) return false;
    if (directive.bWidthArgument) {
        Value value = MakeValue(Kind::Int32);
        value.u32 = static_cast<uint32_t>(FieldArgument(pool));
        values.push_back(value);
    }
    if (directive.bPrecisionArgument) {
        Value value = MakeValue(Kind::Int32);
        value.u32 = static_cast<uint32_t>(FieldArgument(pool));
        values.push_back(value);
    }
    Value value = MakeValue(Kind::Pointer);
    if (MuFormat::IsIntegerType(directive.wType)) {
        if (directive.nIntegerBits == 64) {
            value.kind = Kind::Int64;
            value.u64 = pool.Int64();
        } else {
            value.kind = Kind::Int32;
            value.u32 = pool.Int32();
        }
        values.push_back(value);
        return true;
    }
    if (MuFormat::IsFloatingType(directive.wType)) {
        value.kind = Kind::Double;
        const uint64_t ullBits = pool.Int64();
        memcpy(&value.d, &ullBits, sizeof(value.d));
        values.push_back(value);
        return true;
    }
    switch (directive.wType) {
        case u'c':
        case u'C':
            value.kind = Kind::Int32;
            value.u32 = pool.Int32();
            break;
        case u'p':
            // Printed, never followed.
            value.p = reinterpret_cast<const void *>(static_cast<uintptr_t>(pool.Int64()));
            break;
        case u's':
        case u'S': {
            size_t cBytes = 0;
            value.p = TextArgument(pool, MuFormat::IsWideText(directive), true, texts, &cBytes);
            break;
        }
        case u'Z': {
            size_t cBytes = 0;
            const void *pText = TextArgument(pool, MuFormat::IsWideText(directive), false, texts, &cBytes);
            const uint8_t bShape = pool.Byte();
            if (bShape == 255) {
                value.p = nullptr;  // a null counted string
                break;
            }
            CountedString counted;
            // Any length up to the text's own, odd ones included.
            counted.usLength = static_cast<unsigned short>(cBytes ? bShape % (cBytes + 1) : 0);
            counted.usMaximumLength = static_cast<unsigned short>(cBytes);
            counted.pBuffer = pText;
            texts.counted.push_back(counted);
            value.p = &texts.counted.back();
            break;
        }
        default:
            return false;
    }
    values.push_back(value);
    return true;
}

// Walks the format as the engine does and cuts it where values would run
// out or a field would be too wide; fills the values it reads.
std::u16string Walk(std::u16string format, MuFuzz::Input &pool, Texts &texts, std::vector<Value> &values) {
    const size_t nZero = format.find(u'\0');
    if (nZero != std::u16string::npos) format.resize(nZero);
    const MuFormat::Unit *pFormat = reinterpret_cast<const MuFormat::Unit *>(format.c_str());
    size_t i = 0;
    while (i < format.size()) {
        if (format[i] != u'%') {
            ++i;
            continue;
        }
        if (format[i + 1] == u'%') {
            i += 2;
            continue;
        }
        MuFormat::Directive directive;
        const MuFormat::Unit *pNext = MuFormat::ParseDirective(pFormat + i + 1, directive);
        if (!pNext) break;  // rejected here; nothing after it is read
        if (!ValuesOf(directive, pool, texts, values)) {
            format.resize(i);
            break;
        }
        i = static_cast<size_t>(pNext - pFormat);
    }
    return format;
}

// Under wine: whether the list says that wine's runtime is not to be
// called on this format (it crashes, or reads values that were never
// passed).
bool WineCrashesOn(const std::u16string &format, const std::vector<Value> &values) {
    const auto &list = MuFuzz::WineDifferences();
    if (list.empty()) return false;
    // The values as the Windows x64 convention passes them.
    std::vector<uint64_t> slots;
    for (const Value &value : values) {
        uint64_t ullSlot = 0;
        switch (value.kind) {
            case Kind::Int32:
                ullSlot = value.u32;
                break;
            case Kind::Int64:
                ullSlot = value.u64;
                break;
            case Kind::Double:
                memcpy(&ullSlot, &value.d, sizeof ullSlot);
                break;
            case Kind::Pointer:
                ullSlot = reinterpret_cast<uintptr_t>(value.p);
                break;
        }
        slots.push_back(ullSlot);
    }
    const std::string key = MuDifferential::FormatKey(format, slots.data(), slots.size());
    return MuDifferential::FindKnown(list, "Format", key, "", nullptr, true) != nullptr;
}

// The call on str, its own texts taken from owner.
typedef std::function<int(CMuString &str, bool bAppend, const CMuString &owner)> Caller;

template <typename... Ts>
Caller MakeCaller(const unsigned short *pszFormat, Ts... values) {
    return [=](CMuString &str, bool bAppend, const CMuString &owner) {
        return bAppend ? str.AppendFormat(pszFormat, Resolve(values, owner)...)
                       : str.Format(pszFormat, Resolve(values, owner)...);
    };
}

// Binds the values, one type at a time, into a call with exactly those
// argument types.
template <typename... Ts>
Caller Bind(const unsigned short *pszFormat, const std::vector<Value> &values, size_t i, Ts... bound) {
    if (i == values.size()) return MakeCaller(pszFormat, bound...);
    if constexpr (sizeof...(Ts) < kMaxValues) {
        const Value &value = values[i];
        switch (value.kind) {
            case Kind::Int32:
                return Bind(pszFormat, values, i + 1, bound..., value.u32);
            case Kind::Int64:
                return Bind(pszFormat, values, i + 1, bound..., value.u64);
            case Kind::Double:
                return Bind(pszFormat, values, i + 1, bound..., value.d);
            case Kind::Pointer:
                return Bind(pszFormat, values, i + 1, bound..., value.p);
        }
    }
    abort();
}

// The target's own texts, as the owner of the texts of every other call.
std::u16string OwnerText(size_t cPrefix) { return std::u16string(cPrefix, u'p') + u"0123456789"; }

void Check(const Caller &call, size_t cPrefix) {
    const CMuString strOwner(W(OwnerText(cPrefix)));
    // Into a fresh string.
    CMuString strFresh;
    SetLastError(kUntouched);
    const int nResult = call(strFresh, false, strOwner);
    const DWORD dwError = GetLastError();
    FUZZ_INVARIANTS(strFresh);
    const std::u16string output = Text(strFresh);
    if (nResult == 1) {
        FUZZ_CHECK(dwError == 0, std::to_string(dwError));
    } else {
        FUZZ_CHECK(nResult == 0, std::to_string(nResult));
        FUZZ_CHECK(dwError == ERROR_INVALID_PARAMETER || dwError == ERROR_OUTOFMEMORY,
                   std::to_string(dwError));
        FUZZ_CHECK(output.empty() && MuFuzz::FieldsOf(strFresh).dwCapacity == 4, MuFuzz::Escape(output));
    }

    // Into a string that needs no growth, over an older text: the same.
    CMuString strGrown(W(std::u16string(output.size() + 40, u'o')));
    const std::u16string old = Text(strGrown);
    SetLastError(kUntouched);
    FUZZ_CHECK(call(strGrown, false, strOwner) == nResult, "Format into a grown string");
    FUZZ_CHECK(GetLastError() == dwError, "last-error into a grown string");
    FUZZ_INVARIANTS(strGrown);
    FUZZ_CHECK(Text(strGrown) == (nResult ? output : old), MuFuzz::Escape(Text(strGrown)));

    // Appended to a prefix of cPrefix units: the prefix, then the output.
    const std::u16string prefix(cPrefix, u'p');
    CMuString strAppend(W(prefix));
    SetLastError(kUntouched);
    FUZZ_CHECK(call(strAppend, true, strOwner) == nResult, "AppendFormat");
    FUZZ_CHECK(GetLastError() == dwError, "last-error of AppendFormat");
    FUZZ_INVARIANTS(strAppend);
    FUZZ_CHECK(Text(strAppend) == (nResult ? prefix + output : prefix), MuFuzz::Escape(Text(strAppend)));

    // The growth fails: 14 and nothing changed, when there was one.
    CMuString strFailing(W(u"f"));
    const unsigned long ulStart = MuTestAllocationRequests();
    SetLastError(kUntouched);
    MuTestFailAllocation(1);
    const int nFailing = call(strFailing, false, strOwner);
    const DWORD dwFailing = GetLastError();
    MuTestFailAllocation(0);
    FUZZ_INVARIANTS(strFailing);
    if (MuTestAllocationRequests() != ulStart) {
        FUZZ_CHECK(nFailing == 0 && dwFailing == ERROR_OUTOFMEMORY, std::to_string(dwFailing));
        FUZZ_CHECK(Text(strFailing) == u"f", MuFuzz::Escape(Text(strFailing)));
    } else {
        FUZZ_CHECK(nFailing == nResult && dwFailing == dwError, "without growth");
        FUZZ_CHECK(Text(strFailing) == (nResult ? output : u"f"), MuFuzz::Escape(Text(strFailing)));
    }

    // Texts of the target's own: what the same texts of another string
    // give, replaced or appended to, with the result, the last-error code
    // and the capacity.
    for (int bAppend = 0; bAppend < 2; ++bAppend) {
        CMuString strOwn(W(OwnerText(cPrefix)));
        CMuString strTwin(W(OwnerText(cPrefix)));
        SetLastError(kUntouched);
        const int nOwn = call(strOwn, bAppend, strOwn);
        const DWORD dwOwn = GetLastError();
        SetLastError(kUntouched);
        const int nTwin = call(strTwin, bAppend, strOwner);
        FUZZ_INVARIANTS(strOwn);
        FUZZ_CHECK(nOwn == nTwin && dwOwn == GetLastError(),
                   bAppend ? "AppendFormat of its own text" : "Format of its own text");
        FUZZ_CHECK(Text(strOwn) == Text(strTwin) &&
                       MuFuzz::FieldsOf(strOwn).dwCapacity == MuFuzz::FieldsOf(strTwin).dwCapacity,
                   MuFuzz::Escape(Text(strOwn)) + " instead of " + MuFuzz::Escape(Text(strTwin)));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *pData, size_t cData) {
    MuFuzz::Input input(pData, cData);
    const uint8_t bMode = input.Byte();
    // Narrow text as the runtime's "C" locale reads it, or as UTF-8.
    setlocale(LC_ALL, (bMode & 1) ? "C.UTF-8" : "C");
    // Prefixes of up to 300 units cross the growth and the scratch sizes.
    const size_t cPrefix = (bMode >> 1) * 300 / 127;
    const std::u16string raw = input.Text();
    Texts texts;
    std::vector<Value> values;
    const std::u16string format = Walk(raw, input, texts, values);
    if (WineCrashesOn(format, values)) {
        MuFuzz::LeaveOut("inputs left out: wine's runtime crashes on them, or reads values never passed");
        return 0;
    }

    const long lLive = MuTestLiveBlocks();
    Check(Bind(W(format), values, 0), cPrefix);
    FUZZ_CHECK(MuTestLiveBlocks() == lLive, "blocks left behind");
    return 0;
}
