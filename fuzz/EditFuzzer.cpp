// Insertion, replacement, trimming, tokenizing, searching, substrings, case
// and appending, as a sequence of operations from the input, each checked
// against a small model of the text on std::u16string that states the rules
// the operations promise: which of them read up to the stored length and
// which up to the first zero unit, what each writes and returns, and the
// last-error code of each path.
//
// Input: the initial text, the separator, then operations. An operation is
// a byte (bit 7: the heap fails at one of its allocations, picked by the
// next byte) and its operands: positions (a byte; 0xF0 and above count back
// from the length, past it included; 0xE0 to 0xEF values near 2^31 and
// 2^32), characters (a byte, or 0xFE and a unit), and texts (a kind byte,
// then: a null pointer, the string's own text from a position of two
// bytes, or a text up to the separator).
#include <CMuString.h>

#include <algorithm>
#include <vector>

#include "FuzzSupport.h"
#include "chartype/WhiteSpace.h"

namespace {

using MuFuzz::Text;
using MuFuzz::W;

// Put into the last-error code before a call. If it is still there afterwards, the call wrote no
// code, which the checks tell apart from a call that wrote 0.
const DWORD kUntouched = 0xC0FFEE;
// Serves both as the count that asks Left, Right and Mid for everything and as the index expected
// from a text search that finds nothing.
const DWORD kAllOnes = 0xFFFFFFFF;
// Texts grow no further than this: an input that doubles its text at every
// step would only make the run slow.
const size_t kMaxText = 1 << 16;

// Its size is the stored length and it may hold zero units, so rules about the stored length and
// about the first zero can both be stated on it.
typedef std::u16string Model;

// A text operand: null, the string's own text from a position, or text of
// its own. Own text is read as the string was at the call.
struct TextOperand {
    // A null operand keeps an empty text and an empty set, so the model treats a null set as one
    // that matches nothing.
    bool bNull = false;
    bool bOwn = false;
    // Lies between 0 and the length at decoding; the length itself points at the terminator and
    // reads as an empty text.
    DWORD dwOwnOffset = 0;
    std::u16string text;  // the text as the operation reads it (up to a zero)
    // The text as a set of characters (zero is never a member).
    std::vector<bool> members = std::vector<bool>(65536, false);
    // Because zero is excluded here, loops that skip or trim members of a set stop at an embedded
    // zero unit.
    bool Has(unsigned short w) const { return w != 0 && members[w]; }
    // Own text is addressed inside the buffer of the very string being operated on, so the call
    // gets an aliasing argument. The address is worked out anew on each call and must not be kept
    // across a growth of the string.
    const unsigned short *Pointer(const CMuString &str) const {
        if (bNull) return nullptr;
        if (bOwn) return static_cast<const unsigned short *>(str) + dwOwnOffset;
        return W(text);
    }
};

// Without a zero, find returns npos and substr then takes the whole text.
std::u16string UpToZero(const std::u16string &text) { return text.substr(0, text.find(u'\0')); }

// Falls back to the size when there is no zero, so the result can be used directly as an end
// bound.
size_t FirstZero(const Model &m) {
    const size_t n = m.find(u'\0');
    return n == Model::npos ? m.size() : n;
}

class Program {
public:
    Program(MuFuzz::Input &input) : m_input(input) {}

    DWORD Position(size_t cLength) {
        const uint8_t b = m_input.Byte();
        if (b >= 0xF0) return static_cast<DWORD>(cLength + (b - 0xF0)) - 8;  // around the end
        if (b >= 0xE0) return MuFuzz::EdgeValue(b);                          // where 32 bits wrap
        return b;
    }
    unsigned short Char() {
        const uint8_t b = m_input.Byte();
        return b == MuFuzz::kAnyUnit ? m_input.Unit() : b;
    }
    TextOperand Text(const Model &m) {
        TextOperand operand;
        const uint8_t bKind = m_input.Byte();
        if (bKind % 16 == 0) {
            operand.bNull = true;
        } else if (bKind % 16 == 1) {
            operand.bOwn = true;
            // The whole text, or a part from any unit, but never past the
            // terminator.
            operand.dwOwnOffset = static_cast<DWORD>(m_input.Unit() % (m.size() + 1));
            operand.text = UpToZero(m.substr(operand.dwOwnOffset));
        } else {
            operand.text = UpToZero(m_input.Text());
        }
        for (char16_t w : operand.text) operand.members[w] = true;
        return operand;
    }

private:
    MuFuzz::Input &m_input;
};

bool IsWhiteSpace(unsigned short w) {
    // Below 256 the accepted units are 9 to 13, 32 and 160. Zero is not among them, so trimming
    // white space stops at an embedded zero.
    if (w < 256) return (w >= 9 && w <= 13) || w == 32 || w == 160;
    return w != 0xFFFF && MuRules::IsSpaceUnit(w);
}

// The first occurrence of the needle at or after nFrom, or npos (an empty
// needle is found at nFrom itself), in linear time: the model must stay
// cheap on any input.
size_t FindText(const std::u16string &hay, const std::u16string &needle, size_t nFrom) {
    // Has to be handled first, since the loops below read needle[0].
    if (needle.empty()) return nFrom <= hay.size() ? nFrom : std::u16string::npos;
    // border[i] is the length of the longest proper prefix of the needle's first i units that is
    // also their suffix. For "abab" the table is 0, 0, 0, 1, 2.
    std::vector<size_t> border(needle.size() + 1, 0);
    for (size_t i = 1, k = 0; i < needle.size(); ++i) {
        while (k > 0 && needle[i] != needle[k]) k = border[k];
        if (needle[i] == needle[k]) ++k;
        border[i + 1] = k;
    }
    // k counts the needle units matched so far, ending at i. On a mismatch k falls back through
    // the table while i never moves back, which keeps the search linear. For "ab" in "aab", k is
    // 1, then 0 and 1 again, then 2 at i = 2, so the result is 2 + 1 - 2 = 1.
    for (size_t i = nFrom, k = 0; i < hay.size(); ++i) {
        while (k > 0 && hay[i] != needle[k]) k = border[k];
        if (hay[i] == needle[k]) ++k;
        if (k == needle.size()) return i + 1 - k;
    }
    return std::u16string::npos;
}

// Only the 26 ASCII letters change case in the model; every other unit passes through, accented
// letters included.
unsigned short Lower(unsigned short w) { return w >= 'A' && w <= 'Z' ? w + 32 : w; }
unsigned short Upper(unsigned short w) { return w >= 'a' && w <= 'z' ? w - 32 : w; }

// The piece of Mid: from the start, count units at most, up to a zero.
std::u16string MidOf(const Model &m, DWORD dwStart, DWORD dwCount) {
    // A start equal to the size is valid and gives an empty piece. A larger one must return here,
    // because substr would throw and the subtraction in the next line would wrap.
    if (dwStart > m.size()) return u"";
    const std::u16string piece = m.substr(dwStart, std::min<size_t>(dwCount, m.size() - dwStart));
    // The count is applied first and the cut at a zero second, so units behind a zero use up the
    // count without appearing in the piece.
    return UpToZero(piece);
}

// Occurrences found from the left without overlap in [0, first zero).
std::vector<size_t> Occurrences(const Model &m, const std::u16string &old) {
    // The old text must not be empty: FindText would then return the same position on each pass
    // and the loop would not end. Callers test for that first. For "aa" in "aaaa" the result is 0
    // and 2, not 0, 1 and 2.
    std::vector<size_t> at;
    const std::u16string searched = m.substr(0, FirstZero(m));
    for (size_t n = FindText(searched, old, 0); n != std::u16string::npos;
         n = FindText(searched, old, n + old.size()))
        at.push_back(n);
    return at;
}

// The text with the first cReplaced occurrences replaced.
Model ReplacedUpTo(const Model &m, const std::u16string &old, const std::u16string &with, size_t cReplaced) {
    const std::vector<size_t> at = Occurrences(m, old);
    Model out;
    size_t nFrom = 0;
    for (size_t i = 0; i < cReplaced && i < at.size(); ++i) {
        out += m.substr(nFrom, at[i] - nFrom) + with;
        nFrom = at[i] + old.size();
    }
    return out + m.substr(nFrom);
}

// The capacity that the doubling rule gives for cLength units and the
// terminator, grown from dwFrom (a new string: from 4).
DWORD DoubledFor(DWORD dwFrom, size_t cLength) {
    unsigned long long ullCapacity = dwFrom;
    while (ullCapacity <= cLength) ullCapacity *= 2;
    return static_cast<DWORD>(ullCapacity);
}

// A disagreement with the model, reported with the operation's name.
#define EXPECT_MODEL(condition, pszOperation, what) \
    FUZZ_CHECK(condition, std::string(pszOperation) + ": " + (what))

// One run of the program; the string and the model must agree after each
// operation.
void RunProgram(MuFuzz::Input &input) {
    Model m = input.Text();
    // A zero in the initial text is stored after construction.
    Model noZero = m;
    std::replace(noZero.begin(), noZero.end(), u'\0', u'#');
    CMuString s(W(noZero));
    for (size_t i = 0; i < m.size(); ++i)
        if (m[i] == 0) s.SetAt(0, static_cast<DWORD>(i));
    CMuString token(W(u"t"));
    Model tokenModel = u"t";
    DWORD dwWalk = 0;
    Program program(input);
    // Writable references from operator[], each usable until the buffer
    // moves (a growth changes the capacity); writing through one later is
    // the caller's fault, so the program never does.
    struct Held {
        unsigned short *pUnit;
        DWORD dwIndex;
        DWORD dwCapacity;
    };
    std::vector<Held> held;

    while (!input.AtEnd() && m.size() <= kMaxText) {
        const uint8_t bOperation = input.Byte();
        const unsigned long ulFailing = (bOperation & 0x80) ? (input.Byte() % 4) + 1 : 0;
        const Model before = m;
        const Model tokenBefore = tokenModel;
        const DWORD dwCapacityBefore = MuFuzz::FieldsOf(s).dwCapacity;
        int nResult = 0;
        int nExpected = 0;
        DWORD dwExpected = kUntouched;
        const char *pszName = "";
        // Set when the heap failure was reached: the expectations of an
        // exhausted heap replace those of the model.
        bool bFailed = false;
        auto arm = [&] {
            SetLastError(kUntouched);
            MuTestFailAllocation(ulFailing);
            return MuTestAllocationRequests();
        };
        auto disarm = [&](unsigned long ulStart) {
            const DWORD dwError = GetLastError();
            MuTestFailAllocation(0);
            bFailed = ulFailing && MuTestAllocationRequests() - ulStart >= ulFailing;
            return dwError;
        };
        DWORD dwError = 0;

        // 0x78 to 0x7F: the references; below, one of the 20 operations.
        const unsigned uKind = (bOperation & 0x7F) >= 0x78 ? 20 + (bOperation & 1) : (bOperation & 0x7F) % 20;
        switch (uKind) {
            case 0: {
                pszName = "Insert(character)";
                const unsigned short w = program.Char();
                const DWORD dwAt = program.Position(m.size());
                const unsigned long ul = arm();
                nResult = s.Insert(w, dwAt);
                dwError = disarm(ul);
                if (dwAt > m.size()) {
                    dwExpected = ERROR_INVALID_PARAMETER;
                } else {
                    m.insert(dwAt, 1, w);
                    nExpected = 1;
                    dwExpected = 0;
                }
                break;
            }
            case 1: {
                pszName = "Insert(text)";
                const TextOperand text = program.Text(m);
                const DWORD dwAt = program.Position(m.size());
                const unsigned long ul = arm();
                nResult = s.Insert(text.Pointer(s), dwAt);
                dwError = disarm(ul);
                if (text.bNull || dwAt > m.size()) {
                    dwExpected = ERROR_INVALID_PARAMETER;
                } else {
                    m.insert(dwAt, text.text);
                    nExpected = 1;
                    dwExpected = 0;
                }
                break;
            }
            case 2: {
                pszName = "Replace(character)";
                const unsigned short wOld = program.Char();
                const unsigned short wNew = program.Char();
                const unsigned long ul = arm();
                nResult = s.Replace(wOld, wNew);
                dwError = disarm(ul);
                const size_t nZero = FirstZero(before);
                for (size_t i = 0; i < nZero; ++i)
                    if (m[i] == wOld) m[i] = wNew;
                nExpected = 1;
                dwExpected = 0;
                break;
            }
            case 3: {
                pszName = "Replace(text)";
                const TextOperand old = program.Text(m);
                const TextOperand with = program.Text(m);
                if (!old.text.empty() && Occurrences(before, old.text).size() * with.text.size() > kMaxText)
                    continue;
                const unsigned long ul = arm();
                nResult = s.Replace(old.Pointer(s), with.Pointer(s));
                dwError = disarm(ul);
                if (old.bNull || old.text.empty()) {
                    dwExpected = ERROR_INVALID_PARAMETER;
                    break;
                }
                const size_t cFound = Occurrences(before, old.text).size();
                if (bFailed) {
                    // Some occurrences replaced, the later ones not: only a
                    // longer new text grows, so the length tells how many.
                    const Model got = Text(s);
                    const size_t cGain =
                        with.text.size() > old.text.size() ? with.text.size() - old.text.size() : 0;
                    const size_t cReplaced =
                        cGain && got.size() > before.size() ? (got.size() - before.size()) / cGain : 0;
                    EXPECT_MODEL(cReplaced < std::max<size_t>(cFound, 1) &&
                                     got == ReplacedUpTo(before, old.text, with.text, cReplaced) &&
                                     nResult == 0 && dwError == ERROR_OUTOFMEMORY,
                                 pszName, MuFuzz::Escape(got));
                    m = Text(s);
                    bFailed = false;  // checked here
                    nExpected = nResult;
                    dwExpected = dwError;
                    break;
                }
                m = ReplacedUpTo(before, old.text, with.text, cFound);
                nExpected = cFound ? 1 : 0;
                dwExpected = 0;
                break;
            }
            case 4:
            case 5: {
                const bool bLeft = (bOperation & 0x7F) % 20 == 4;
                pszName = bLeft ? "TrimLeft()" : "TrimRight()";
                const unsigned long ul = arm();
                bLeft ? s.TrimLeft() : s.TrimRight();
                dwError = disarm(ul);
                if (bLeft) {
                    size_t n = 0;
                    while (n < m.size() && IsWhiteSpace(m[n])) ++n;
                    m.erase(0, n);
                } else {
                    while (!m.empty() && IsWhiteSpace(m.back())) m.pop_back();
                }
                break;
            }
            case 6:
            case 7: {
                const bool bLeft = (bOperation & 0x7F) % 20 == 6;
                pszName = bLeft ? "TrimLeft(character)" : "TrimRight(character)";
                const unsigned short w = program.Char();
                const unsigned long ul = arm();
                bLeft ? s.TrimLeft(w) : s.TrimRight(w);
                dwError = disarm(ul);
                if (bLeft) {
                    size_t n = 0;
                    while (n < m.size() && m[n] == w) ++n;
                    m.erase(0, n);
                } else {
                    while (!m.empty() && m.back() == w) m.pop_back();
                }
                break;
            }
            case 8:
            case 9: {
                const bool bLeft = (bOperation & 0x7F) % 20 == 8;
                pszName = bLeft ? "TrimLeft(set)" : "TrimRight(set)";
                const TextOperand set = program.Text(m);
                const unsigned long ul = arm();
                bLeft ? s.TrimLeft(set.Pointer(s)) : s.TrimRight(set.Pointer(s));
                dwError = disarm(ul);
                if (m.empty()) break;
                dwExpected = 0;
                if (bLeft) {
                    size_t n = 0;
                    while (n < m.size() && set.Has(m[n])) ++n;
                    m.erase(0, n);
                } else {
                    while (!m.empty() && set.Has(m.back())) m.pop_back();
                }
                break;
            }
            case 10: {
                pszName = "ExtractToken";
                const TextOperand set = program.Text(m);
                const unsigned long ul = arm();
                nResult = s.ExtractToken(set.Pointer(s), token);
                dwError = disarm(ul);
                dwExpected = 0;
                if (m.empty()) break;
                nExpected = 1;
                size_t nDelimiter = 0;
                const size_t nZero = FirstZero(m);
                while (nDelimiter < nZero && !set.Has(m[nDelimiter])) ++nDelimiter;
                if (nDelimiter == nZero) {
                    // The whole string, as a copy: its length, and its text up
                    // to the first zero (what follows is not fixed).
                    EXPECT_MODEL(MuFuzz::FieldsOf(token).dwLength == m.size() || bFailed, pszName,
                                 "token length");
                    EXPECT_MODEL(MuFuzz::TextToZero(token) == UpToZero(m) || bFailed, pszName, "token");
                    tokenModel = bFailed ? tokenModel : Text(token);
                    m.clear();
                } else {
                    tokenModel = m.substr(0, nDelimiter);
                    size_t nRest = nDelimiter + 1;
                    while (nRest < m.size() && set.Has(m[nRest])) ++nRest;
                    m.erase(0, nRest);
                }
                break;
            }
            case 11: {
                pszName = "GetToken(position)";
                const TextOperand set = program.Text(m);
                const DWORD dwGiven = (input.Byte() & 1) ? program.Position(m.size()) : dwWalk;
                DWORD dwPosition = dwGiven;
                const unsigned long ul = arm();
                nResult = s.GetToken(set.Pointer(s), token, &dwPosition);
                dwError = disarm(ul);
                dwExpected = 0;
                DWORD dwWanted = dwGiven;
                if (dwGiven < m.size()) {
                    nExpected = 1;
                    size_t nEnd = dwGiven;
                    while (m[nEnd] != 0 && !set.Has(m[nEnd])) ++nEnd;
                    const bool bDelimiter = nEnd < m.size() && m[nEnd] != 0;
                    tokenModel = m.substr(dwGiven, nEnd - dwGiven);
                    if (!bDelimiter) {
                        dwWanted = static_cast<DWORD>(m.size());
                    } else {
                        size_t nNext = nEnd + 1;
                        while (nNext < m.size() && set.Has(m[nNext])) ++nNext;
                        dwWanted = static_cast<DWORD>(nNext);
                    }
                }
                if (bFailed) dwWanted = dwGiven;
                EXPECT_MODEL(dwPosition == dwWanted, pszName,
                             std::to_string(dwPosition) + " " + std::to_string(dwWanted));
                dwWalk = dwPosition;
                break;
            }
            case 12: {
                pszName = "GetToken(number)";
                const TextOperand set = program.Text(m);
                const uint8_t bNumber = input.Byte();
                const DWORD dwNumber = bNumber >= 0xF0 ? MuFuzz::EdgeValue(bNumber) : bNumber % 8;
                const unsigned long ul = arm();
                nResult = s.GetToken(set.Pointer(s), token, dwNumber);
                dwError = disarm(ul);
                if (m.empty()) {
                    dwExpected = ERROR_INVALID_PARAMETER;
                    break;
                }
                size_t nBegin = 0, nEnd = 0, cFound = 0;
                while (cFound < dwNumber) {
                    nBegin = nEnd;
                    while (nBegin < m.size() && set.Has(m[nBegin])) ++nBegin;
                    if (nBegin == m.size()) break;
                    nEnd = nBegin;
                    while (m[nEnd] != 0 && !set.Has(m[nEnd])) ++nEnd;
                    if (nEnd < m.size() && m[nEnd] == 0) nEnd = m.size();
                    ++cFound;
                }
                if (cFound != dwNumber) {
                    dwExpected = ERROR_NOT_FOUND;
                } else {
                    tokenModel = UpToZero(m.substr(nBegin, nEnd - nBegin));
                    nExpected = 1;
                    dwExpected = 0;
                }
                break;
            }
            case 13: {
                pszName = "SetAt";
                const unsigned short w = program.Char();
                const DWORD dwAt = program.Position(m.size());
                const unsigned long ul = arm();
                nResult = s.SetAt(w, dwAt);
                dwError = disarm(ul);
                if (dwAt < m.size()) {
                    m[dwAt] = w;
                    nExpected = 1;
                    dwExpected = 0;
                } else {
                    dwExpected = ERROR_INVALID_INDEX;
                }
                break;
            }
            case 14: {
                pszName = "operator+=(text)";
                const TextOperand text = program.Text(m);
                const size_t nZero = FirstZero(m);
                const unsigned long ul = arm();
                s += text.Pointer(s);
                dwError = disarm(ul);
                if (text.bNull) break;
                dwExpected = 0;
                if (nZero == m.size()) {
                    m += text.text;
                } else {
                    // Behind the first zero; the units after the appended text
                    // and its terminator, up to the new length, are not fixed
                    // (a growth may leave them uninitialised): they are set
                    // to '?' in both before the comparison.
                    if (bFailed) break;
                    const size_t cLength = MuFuzz::FieldsOf(s).dwLength;
                    EXPECT_MODEL(cLength == m.size() + text.text.size() &&
                                     MuFuzz::TextToZero(s) == m.substr(0, nZero) + text.text,
                                 pszName, MuFuzz::Escape(MuFuzz::TextToZero(s)));
                    m = m.substr(0, nZero) + text.text;
                    m += u'\0';
                    while (m.size() < cLength) {
                        s.SetAt(u'?', static_cast<DWORD>(m.size()));
                        m += u'?';
                    }
                }
                break;
            }
            case 15: {
                pszName = "operator+=(character)";
                const unsigned short w = program.Char();
                const unsigned long ul = arm();
                s += w;
                dwError = disarm(ul);
                m += w;
                dwExpected = 0;
                break;
            }
            case 16: {
                pszName = "Left, Right, Mid";
                const DWORD dwStart = program.Position(m.size());
                const DWORD dwCount = (input.Byte() & 1) ? kAllOnes : program.Position(m.size());
                const unsigned long ul = arm();
                const CMuString strLeft = s.Left(dwCount);
                const CMuString strRight = s.Right(dwCount);
                const CMuString strMid = s.Mid(dwStart, dwCount);
                const CMuString strMidRest = s.Mid(dwStart);
                dwError = disarm(ul);
                FUZZ_INVARIANTS(strLeft);
                FUZZ_INVARIANTS(strRight);
                FUZZ_INVARIANTS(strMid);
                FUZZ_INVARIANTS(strMidRest);
                const DWORD dwLength = static_cast<DWORD>(m.size());
                const std::u16string pieces[4] = {
                    MidOf(m, 0, dwCount), MidOf(m, dwCount < dwLength ? dwLength - dwCount : 0, dwCount),
                    MidOf(m, dwStart, dwCount), MidOf(m, dwStart, dwLength - dwStart)};
                const CMuString *apGot[4] = {&strLeft, &strRight, &strMid, &strMidRest};
                for (int k = 0; k < 4; ++k) {
                    EXPECT_MODEL(Text(*apGot[k]) == pieces[k] || (bFailed && Text(*apGot[k]).empty()),
                                 pszName,
                                 MuFuzz::Escape(Text(*apGot[k])) + " for " + MuFuzz::Escape(pieces[k]));
                    // The capacity of a copy of the piece; an empty one when the
                    // heap refused the piece's block (none when it refused that too).
                    const DWORD dwCapacity = MuFuzz::FieldsOf(*apGot[k]).dwCapacity;
                    EXPECT_MODEL(dwCapacity == DoubledFor(4, Text(*apGot[k]).size()) ||
                                     (bFailed && Text(*apGot[k]).empty() && dwCapacity == 0),
                                 pszName, "capacity " + std::to_string(dwCapacity));
                }
                bFailed = false;  // no code either way
                break;
            }
            case 17: {
                pszName = "searches";
                const unsigned short w = program.Char();
                const TextOperand text = program.Text(m);
                const DWORD dwStart = program.Position(m.size());
                const size_t nZero = FirstZero(m);
                DWORD dwIndex = 12345;
                // Find for a character, and FindOneOf.
                for (int bSet = 0; bSet < 2; ++bSet) {
                    dwIndex = 12345;
                    SetLastError(kUntouched);
                    const int n =
                        bSet ? s.FindOneOf(text.Pointer(s), &dwIndex, dwStart) : s.Find(w, &dwIndex, dwStart);
                    if (dwStart > m.size()) {
                        EXPECT_MODEL(n == 0 && dwIndex == 12345 && GetLastError() == ERROR_INVALID_PARAMETER,
                                     "Find start", std::to_string(dwIndex));
                        continue;
                    }
                    size_t nAt = dwStart;
                    while (nAt < m.size() && m[nAt] != 0 && !(bSet ? text.Has(m[nAt]) : m[nAt] == w)) ++nAt;
                    const bool bFound = nAt < m.size() && m[nAt] != 0;
                    const DWORD dwWanted = bFound ? static_cast<DWORD>(nAt) : static_cast<DWORD>(nAt) - 1;
                    EXPECT_MODEL(n == (bFound ? 1 : 0) && dwIndex == dwWanted && GetLastError() == 0,
                                 bSet ? "FindOneOf" : "Find(character)", std::to_string(dwIndex));
                }
                // Find for a text.
                dwIndex = 12345;
                SetLastError(kUntouched);
                int n = s.Find(text.Pointer(s), &dwIndex, dwStart);
                if (text.bNull || dwStart > m.size()) {
                    EXPECT_MODEL(n == 0 && dwIndex == 12345 && GetLastError() == ERROR_INVALID_PARAMETER,
                                 "Find(text)", "rejected");
                } else {
                    // As wcsstr from the start: up to the next zero unit; an
                    // empty text matches at the start itself.
                    const size_t nAt = FindText(UpToZero(m.substr(dwStart)), text.text, 0);
                    if (nAt != Model::npos) {
                        EXPECT_MODEL(n == 1 && dwIndex == dwStart + nAt && GetLastError() == 0, "Find(text)",
                                     std::to_string(dwIndex));
                    } else {
                        EXPECT_MODEL(n == 0 && dwIndex == kAllOnes && GetLastError() == kUntouched,
                                     "Find(text)", "not found");
                    }
                }
                // The reverse searches cover the stored length.
                for (int bSet = 0; bSet < 2; ++bSet) {
                    dwIndex = 12345;
                    SetLastError(kUntouched);
                    n = bSet ? s.ReverseFindOneOf(text.Pointer(s), &dwIndex) : s.ReverseFind(w, &dwIndex);
                    size_t nAt = m.size();
                    while (nAt > 0 && !(bSet ? text.Has(m[nAt - 1]) : m[nAt - 1] == w)) --nAt;
                    EXPECT_MODEL(
                        n == (nAt > 0 ? 1 : 0) && dwIndex == (nAt > 0 ? nAt - 1 : 0) && GetLastError() == 0,
                        bSet ? "ReverseFindOneOf" : "ReverseFind", std::to_string(dwIndex));
                }
                // The counts, up to the first zero, without overlap.
                SetLastError(kUntouched);
                const DWORD dwCount = s.GetNbOccurrences(w);
                EXPECT_MODEL(dwCount == DWORD(std::count(m.begin(), m.begin() + long(nZero), w)) &&
                                 GetLastError() == kUntouched,
                             "GetNbOccurrences(character)", std::to_string(dwCount));
                SetLastError(kUntouched);
                const DWORD dwTexts = s.GetNbOccurrences(text.Pointer(s));
                if (text.bNull || text.text.empty())
                    EXPECT_MODEL(dwTexts == 0 && GetLastError() == ERROR_INVALID_PARAMETER,
                                 "GetNbOccurrences(text)", "");
                else
                    EXPECT_MODEL(dwTexts == Occurrences(m, text.text).size() && GetLastError() == kUntouched,
                                 "GetNbOccurrences(text)", std::to_string(dwTexts));
                SetLastError(kUntouched);
                dwError = kUntouched;
                break;
            }
            case 18: {
                pszName = "MakeUpper, MakeLower";
                const bool bUpper = input.Byte() & 1;
                SetLastError(kUntouched);
                bUpper ? s.MakeUpper() : s.MakeLower();
                dwError = GetLastError();
                const size_t nZero = FirstZero(before);
                for (size_t i = 0; i < nZero; ++i) m[i] = bUpper ? Upper(m[i]) : Lower(m[i]);
                break;
            }
            case 20: {
                pszName = "operator[] (a reference kept)";
                const DWORD dwAt = program.Position(m.size());
                if (dwAt < m.size()) held.push_back({&s[dwAt], dwAt, MuFuzz::FieldsOf(s).dwCapacity});
                SetLastError(kUntouched);
                dwError = kUntouched;
                break;
            }
            case 21: {
                pszName = "a write through a kept reference";
                const size_t nWhich = input.Byte();
                const unsigned short w = program.Char();
                dwError = dwExpected;
                if (held.empty()) break;
                const Held &h = held[nWhich % held.size()];
                if (h.dwCapacity == MuFuzz::FieldsOf(s).dwCapacity && h.dwIndex < m.size()) {
                    *h.pUnit = w;
                    m[h.dwIndex] = w;
                }
                break;
            }
            case 19: {
                pszName = "Compare, CompareNoCase";
                const TextOperand text = program.Text(m);
                SetLastError(kUntouched);
                const int nCompare = s.Compare(text.Pointer(s));
                const DWORD dwCompare = GetLastError();
                SetLastError(kUntouched);
                const int nNoCase = s.CompareNoCase(text.Pointer(s));
                dwError = GetLastError();
                if (text.bNull) {
                    EXPECT_MODEL(nCompare == -1 && nNoCase == -1 && dwCompare == ERROR_INVALID_PARAMETER &&
                                     dwError == ERROR_INVALID_PARAMETER,
                                 pszName, "null");
                    dwExpected = ERROR_INVALID_PARAMETER;
                    break;
                }
                const std::u16string a = UpToZero(m), &b = text.text;
                const int nWanted = a < b ? -1 : (a == b ? 0 : 1);
                size_t i = 0;
                while (i < a.size() && Lower(a[i]) == Lower(i < b.size() ? b[i] : 0)) ++i;
                const int nWantedNoCase =
                    int(Lower(i < a.size() ? a[i] : 0)) - int(Lower(i < b.size() ? b[i] : 0));
                EXPECT_MODEL(nCompare == nWanted && dwCompare == kUntouched, "Compare",
                             std::to_string(nCompare));
                EXPECT_MODEL(nNoCase == nWantedNoCase, "CompareNoCase", std::to_string(nNoCase));
                break;
            }
        }

        FUZZ_INVARIANTS(s);
        FUZZ_INVARIANTS(token);
        if (bFailed) {
            // An exhausted heap: the objects as they were, and 14.
            EXPECT_MODEL(Text(s) == before && Text(token) == tokenBefore, pszName,
                         "changed by a failed allocation");
            EXPECT_MODEL(MuFuzz::FieldsOf(s).dwCapacity == dwCapacityBefore, pszName, "capacity");
            EXPECT_MODEL(nResult == 0 && dwError == ERROR_OUTOFMEMORY, pszName, std::to_string(dwError));
            m = before;
            tokenModel = tokenBefore;
            continue;
        }
        EXPECT_MODEL(Text(s) == m, pszName, MuFuzz::Escape(Text(s)) + " instead of " + MuFuzz::Escape(m));
        EXPECT_MODEL(Text(token) == tokenModel, pszName,
                     "token " + MuFuzz::Escape(Text(token)) + " instead of " + MuFuzz::Escape(tokenModel));
        EXPECT_MODEL(nResult == nExpected, pszName, "result " + std::to_string(nResult));
        EXPECT_MODEL(dwError == dwExpected, pszName, "last-error " + std::to_string(dwError));
        // Room is made by doubling, and only when the text would not fit.
        const DWORD dwCapacity = MuFuzz::FieldsOf(s).dwCapacity;
        EXPECT_MODEL(dwCapacity == DoubledFor(dwCapacityBefore, MuFuzz::FieldsOf(s).dwLength), pszName,
                     "capacity " + std::to_string(dwCapacity) + " from " + std::to_string(dwCapacityBefore));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *pData, size_t cData) {
    MuFuzz::Input input(pData, cData);
    // Taken before the run and compared after it, so blocks that were already live do not count.
    const long lLive = MuTestLiveBlocks();
    // The strings are local to this function, so they are destroyed before the blocks are counted
    // again.
    RunProgram(input);
    FUZZ_CHECK(MuTestLiveBlocks() == lLive, "blocks left behind");
    return 0;
}
