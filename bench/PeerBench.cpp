// The same workloads, in one process, on CMuString and on the string classes
// its users would pick instead: std::u16string, QString and
// icu::UnicodeString, with memchr, memcpy and memmem over the same bytes as
// the limit of what a scan or a copy can cost.
//
// Benchmarks are named Workload/Class/Size; Size is the text's length in code
// units (16, 1 KiB, 1 MiB), or the number of strings for the sort. Every
// benchmark reports items_per_second, one item being one operation, so that
// workloads which run several operations per iteration (a batch of fresh
// copies for the edits, three substrings) still compare per operation.
// bench/report runs this program and writes bench/RESULTS.md.
//
// Where a class has no operation of its own for a workload, the peer runs
// what its users would write (noted at each peer below).
#include <CMuString.h>
#include <CMuStringLessNoCase.h>
#include <benchmark/benchmark.h>
#include <string.h>
#include <unicode/numberformatter.h>
#include <unicode/uniset.h>
#include <unicode/unistr.h>
#include <unicode/ustring.h>

#include <QString>
#include <algorithm>
#include <charconv>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Equals std::u16string::npos, so the Std peer can return find results as they come, while the
// other peers map their own "nothing found" answer to this value.
const size_t kNotFound = static_cast<size_t>(-1);

// Relabels the pointer without converting or copying, as both types are 16 bits wide here. The
// result points into the caller's text and lasts no longer than that text does.
const unsigned short *W(const char16_t *psz) { return reinterpret_cast<const unsigned short *>(psz); }

// Only the 26 ASCII capitals change: u'A' (65) becomes 97, u'a'. Accented and other letters pass
// through, which is enough because the prose and the generated words are plain ASCII.
char16_t FoldAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; }

// ---------------------------------------------------------------------------
// The texts: prose-like words from a small dictionary, separated mostly by
// spaces and now and then by a comma, so that words recur (counting and
// replacing find work) and tokens are short. Deterministic.

const char16_t *const kWords[] = {
    u"the",      u"of",    u"and",    u"string", u"buffer", u"length", u"window", u"path",   u"system",
    u"code",     u"unit",  u"search", u"text",   u"value",  u"format", u"number", u"object", u"module",
    u"is",       u"to",    u"in",     u"a",      u"that",   u"with",   u"for",    u"on",     u"by",
    u"capacity", u"grows", u"token",  u"trim",   u"case",   u"upper",  u"lower",  u"file",   u"name"};

// A linear congruential generator with a fixed seed, relying on uint32_t wraparound, so each run
// and each class sees the same text. The first step gives 3554416254: its upper bits modulo 36
// pick word 20, "in", and the bits from 8 up modulo 11 give 7, hence a plain space.
std::u16string MakeProse(size_t cUnits) {
    std::u16string text;
    uint32_t nSeed = 12345;
    while (text.size() < cUnits) {
        nSeed = nSeed * 1103515245u + 12345u;
        text += kWords[(nSeed >> 16) % (sizeof(kWords) / sizeof(kWords[0]))];
        text += ((nSeed >> 8) % 11 == 0) ? u", " : u" ";
    }
    // The loop stops after a whole word and separator, usually past the goal, so the text is cut
    // to the exact size. The last word may therefore be a fragment, and a shorter text is a prefix
    // of any longer one.
    text.resize(cUnits);
    return text;
}

// Builds the text of a given size once and hands out a reference to it afterwards. std::map nodes
// stay in place when other sizes are added, so a workload may hold the reference while further
// texts are created. Callers that want to alter the text must copy it, as WithNearEnd does.
const std::u16string &Prose(size_t cUnits) {
    static std::map<size_t, std::u16string> cache;
    auto it = cache.find(cUnits);
    if (it == cache.end()) it = cache.emplace(cUnits, MakeProse(cUnits)).first;
    return it->second;
}

// Prose whose last few units hold a marker that occurs nowhere else.
std::u16string WithNearEnd(size_t cUnits, const std::u16string &marker) {
    // A copy, since the cached text is shared by the other workloads.
    std::u16string text = Prose(cUnits);
    // Two prose units are left after the marker: with 1024 units and a marker of 3 it starts at
    // 1019 and ends before 1022. When the text has no room for that, the marker starts at 0, so a
    // 16-unit marker fills a 16-unit text completely.
    const size_t nAt = cUnits > marker.size() + 2 ? cUnits - marker.size() - 2 : 0;
    // Both lengths are clipped to what is left of the text, so the replacement keeps the size at
    // cUnits even where the marker is longer than the text.
    text.replace(nAt, std::min(marker.size(), cUnits - nAt), marker.substr(0, cUnits - nAt));
    return text;
}

// A 16-unit pattern that almost occurs: a piece of the text with one unit in
// its middle changed, so candidates that match the start are frequent.
std::u16string NearMiss(size_t cUnits) {
    // At least 64 units are taken so that 16 can be cut out before the middle. For a 16-unit text
    // the pattern then comes from units 16 to 31 of the longer prose; for 1024 it is units 496 to
    // 511.
    const std::u16string &text = Prose(std::max<size_t>(cUnits, 64));
    std::u16string pattern = text.substr(text.size() / 2 > 16 ? text.size() / 2 - 16 : 0, 16);
    // The prose contains no u'#', so this one change rules out a match, while the eight units
    // before it still agree with real text.
    pattern[8] = u'#';
    return pattern;
}

// No dictionary word contains q or z, so this cannot occur in the prose. If the dictionary
// changes, check this text and the markers below again, because the workloads for absent text
// depend on it.
const char16_t kAbsent3[] = u"qzx";
// The capitals here and in the longer marker keep them apart from the prose, which is all lower
// case. That makes the planted copy the first and only match.
const char16_t kNearEnd3[] = u"QZX";
const char16_t kNearEnd16[] = u"ABCDEFGHIJKLMNOP";
// None of these units is in the prose, so a search for the set has to run through the whole text.
const char16_t kSet3[] = u"#@!";
const char16_t kSet20[] = u"#@!$%&*+/<=>?[]^{}|~\t";  // 20 units, none in the prose
// The two units MakeProse writes between words. After a comma comes a space, so a token walk has
// to skip runs of delimiters and not just single ones.
const char16_t kDelimiters[] = u" ,";
// Seven units, the number by which Padded takes its index modulo; both must change together.
const char16_t kWhiteRun[] = u" \t  \r\n ";

// Yields cUnits units in total when cUnits is at least 5: for 16, eleven units of white space and
// the five of "word!". Smaller sizes still give the five-unit core. White space stands on one side
// only, so a class that trims both ends reaches the same result as one that trims the requested
// end.
std::u16string Padded(size_t cUnits, bool bLeft) {
    // White space over all but the core word.
    std::u16string pad;
    while (pad.size() + 5 < cUnits) pad += kWhiteRun[pad.size() % 7];
    return bLeft ? pad + u"word!" : u"word!" + pad;
}

// Takes its text by value, so the cached prose passed to it stays as it was. Spaces and commas are
// left alone.
std::u16string Upper(std::u16string text) {
    for (char16_t &c : text)
        if (c >= u'a' && c <= u'z') c = char16_t(c - 32);
    return text;
}

// ---------------------------------------------------------------------------
// The peers. Each offers the same operations on its own class; an operation
// that takes a text takes it as an object of the class, built before the
// timing starts.

struct Mu {
    // Every peer names its class S and offers the same static functions, and the workload
    // templates reach the class through these alone. A new workload that needs another operation
    // must add it to all four peers, or RegisterPeer will not compile for the one without it.
    typedef CMuString S;
    static const char *Name() { return "CMuString"; }
    static S Make(const std::u16string &text) { return S(W(text.c_str())); }
    static S FromZero(const char16_t *psz) { return S(W(psz)); }
    static void Own(S &) {}
    // char16_t is a type of its own in C++, distinct from unsigned short, so the cast states which
    // unit type the operator receives.
    static void AppendChar(S &s, char16_t c) { s += static_cast<unsigned short>(c); }
    static void AppendText(S &s, const S &t) { s += t; }
    static void AppendZero(S &s, const char16_t *psz) { s += W(psz); }
    static size_t Size(const S &s) { return s.GetLength(); }
    // The position comes back through dw, which is read only when Find reports success; its
    // starting value therefore never matters.
    static size_t FindChar(const S &s, char16_t c) {
        DWORD dw;
        return s.Find(static_cast<unsigned short>(c), &dw, 0) ? dw : kNotFound;
    }
    // The pattern is handed over as a bare pointer, not as an object, so the length that t knows
    // does not travel with it.
    static size_t FindText(const S &s, const S &t) {
        DWORD dw;
        return s.Find(static_cast<const unsigned short *>(t), &dw, 0) ? dw : kNotFound;
    }
    static size_t FindOneOf(const S &s, const S &set) {
        DWORD dw;
        return s.FindOneOf(set, &dw, 0) ? dw : kNotFound;
    }
    static size_t ReverseFind(const S &s, char16_t c) {
        DWORD dw;
        return s.ReverseFind(static_cast<unsigned short>(c), &dw) ? dw : kNotFound;
    }
    static size_t CountChar(const S &s, char16_t c) {
        return s.GetNbOccurrences(static_cast<unsigned short>(c));
    }
    static size_t CountText(const S &s, const S &t) {
        return s.GetNbOccurrences(static_cast<const unsigned short *>(t));
    }
    static void ReplaceChar(S &s, char16_t a, char16_t b) {
        s.Replace(static_cast<unsigned short>(a), static_cast<unsigned short>(b));
    }
    static void ReplaceText(S &s, const S &a, const S &b) {
        s.Replace(static_cast<const unsigned short *>(a), static_cast<const unsigned short *>(b));
    }
    static void InsertFront(S &s, const S &t) { s.Insert(static_cast<const unsigned short *>(t), 0); }
    static void TrimLeft(S &s) { s.TrimLeft(); }
    static void TrimRight(S &s) { s.TrimRight(); }
    static void MakeUpper(S &s) { s.MakeUpper(); }
    static void MakeLower(S &s) { s.MakeLower(); }
    static int Compare(const S &s, const S &t) { return s.Compare(t); }
    static int CompareNoCase(const S &s, const S &t) { return s.CompareNoCase(t); }
    // dwPosition carries the place in the text from one GetToken call to the next, so it has to
    // start at 0 for every walk and live outside the loop. Only tokens with a length count, as in
    // the other peers.
    static size_t TokenWalk(S &s, const S &delimiters) {
        S token;
        DWORD dwPosition = 0;
        size_t cTokens = 0;
        while (s.GetToken(delimiters, token, &dwPosition)) cTokens += token.GetLength() != 0;
        return cTokens;
    }
    static S Mid(const S &s, size_t nStart, size_t n) { return s.Mid(DWORD(nStart), DWORD(n)); }
    static S Left(const S &s, size_t n) { return s.Left(DWORD(n)); }
    static S Right(const S &s, size_t n) { return s.Right(DWORD(n)); }
    static bool LessNoCase(const S &a, const S &b) { return CMuStringLessNoCase()(a, b); }
};

// std::u16string has no case-insensitive comparison, no case conversion and
// no trims: the loops of ASCII folding, std::transform and
// find_first_not_of/erase stand in, as its users write them.
struct Std {
    typedef std::u16string S;
    static const char *Name() { return "std::u16string"; }
    static S Make(const std::u16string &text) { return text; }
    static S FromZero(const char16_t *psz) { return S(psz); }
    static void Own(S &) {}
    static void AppendChar(S &s, char16_t c) { s += c; }
    static void AppendText(S &s, const S &t) { s += t; }
    static void AppendZero(S &s, const char16_t *psz) { s += psz; }
    static size_t Size(const S &s) { return s.size(); }
    static size_t FindChar(const S &s, char16_t c) { return s.find(c); }
    static size_t FindText(const S &s, const S &t) { return s.find(t); }
    static size_t FindOneOf(const S &s, const S &set) { return s.find_first_of(set); }
    static size_t ReverseFind(const S &s, char16_t c) { return s.rfind(c); }
    static size_t CountChar(const S &s, char16_t c) { return size_t(std::count(s.begin(), s.end(), c)); }
    // Each search resumes behind the previous match, so occurrences do not overlap: a "the" found
    // at 10 continues the search at 13. The pattern must not be empty, because n would then stop
    // advancing and the loop would not end.
    static size_t CountText(const S &s, const S &t) {
        size_t cFound = 0;
        for (size_t n = s.find(t); n != S::npos; n = s.find(t, n + t.size())) ++cFound;
        return cFound;
    }
    static void ReplaceChar(S &s, char16_t a, char16_t b) { std::replace(s.begin(), s.end(), a, b); }
    static void ReplaceText(S &s, const S &a, const S &b) {
        // Built anew in one pass: replacing in place moves the rest each time.
        S out;
        // Enough when the text does not grow. With a longer replacement the appends may still
        // enlarge the buffer, and that cost belongs to the measured edit.
        out.reserve(s.size());
        size_t nFrom = 0;
        for (size_t n = s.find(a); n != S::npos; n = s.find(a, nFrom)) {
            // Copies the stretch since the last match, then the replacement. Turning "the" into
            // "those" in "of the x": the match is at 3, so "of " and "those" are written, nFrom
            // becomes 6, and the append after the loop adds " x". As in CountText, an empty
            // pattern would never advance.
            out.append(s, nFrom, n - nFrom).append(b);
            nFrom = n + a.size();
        }
        out.append(s, nFrom, S::npos);
        s.swap(out);
    }
    static void InsertFront(S &s, const S &t) { s.insert(0, t); }
    // With nothing but white space the search returns npos; the minimum turns that into the full
    // size, so the whole text is erased.
    static void TrimLeft(S &s) { s.erase(0, std::min(s.find_first_not_of(u" \t\n\v\f\r\u00a0"), s.size())); }
    static void TrimRight(S &s) {
        // The last unit to keep, or npos when everything is white space. That case is handled
        // separately and erases from 0.
        const size_t n = s.find_last_not_of(u" \t\n\v\f\r\u00a0");
        s.erase(n == S::npos ? 0 : n + 1);
    }
    static void MakeUpper(S &s) {
        std::transform(s.begin(), s.end(), s.begin(),
                       [](char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c; });
    }
    static void MakeLower(S &s) { std::transform(s.begin(), s.end(), s.begin(), FoldAscii); }
    static int Compare(const S &s, const S &t) { return s.compare(t); }
    // Returns the difference of the first folded units that disagree, so only the sign and zero
    // carry meaning, which is all that LessNoCase uses.
    static int CompareNoCase(const S &s, const S &t) {
        const size_t n = std::min(s.size(), t.size());
        for (size_t i = 0; i < n; ++i) {
            const int d = int(FoldAscii(s[i])) - int(FoldAscii(t[i]));
            if (d) return d;
        }
        // With equal beginnings the longer text is the greater: its next unit is set against 0.
        // For "ab" and "ABC" n is 2 and the result is 0 - 99, negative; for equal lengths it is 0
        // - 0.
        return int(s.size() > n ? FoldAscii(s[n]) : 0) - int(t.size() > n ? FoldAscii(t[n]) : 0);
    }
    // Skips delimiters, cuts a token at the next one, and repeats. In "the, of" the first token
    // spans 0 to 3, the next search skips the comma and the space to 5, and finding no further
    // delimiter makes "of" the last token. The token is copied out with substr, so the walk
    // includes making a string for each piece.
    static size_t TokenWalk(S &s, const S &delimiters) {
        size_t cTokens = 0;
        for (size_t n = s.find_first_not_of(delimiters); n != S::npos;) {
            const size_t nEnd = s.find_first_of(delimiters, n);
            const S token = s.substr(n, nEnd == S::npos ? S::npos : nEnd - n);
            cTokens += !token.empty();
            n = nEnd == S::npos ? S::npos : s.find_first_not_of(delimiters, nEnd);
        }
        return cTokens;
    }
    static S Mid(const S &s, size_t nStart, size_t n) { return s.substr(nStart, n); }
    static S Left(const S &s, size_t n) { return s.substr(0, n); }
    // The minimum keeps the subtraction from wrapping below zero when more units are asked for
    // than the text has; substr would throw on such a start.
    static S Right(const S &s, size_t n) { return s.substr(s.size() - std::min(n, s.size())); }
    static bool LessNoCase(const S &a, const S &b) { return CompareNoCase(a, b) < 0; }
};

// QString has no search for a set of characters: std::find_first_of over its
// QChar range stands in (also for the token walk). Its copies share the
// buffer until one is written to.
struct Qt {
    typedef QString S;
    static const char *Name() { return "QString"; }
    // Qt takes the length as an int here, which the largest text of 1048576 units fits easily. The
    // units are copied, so two strings made from the same prose have separate buffers.
    static S Make(const std::u16string &text) { return QString::fromUtf16(text.c_str(), int(text.size())); }
    static S FromZero(const char16_t *psz) { return S(reinterpret_cast<const QChar *>(psz)); }
    // A copied QString still shares its buffer with the original. Detaching makes the private copy
    // now, outside the timing; otherwise the first write of the edit would pay for it.
    static void Own(S &s) { s.detach(); }
    static void AppendChar(S &s, char16_t c) { s += QChar(c); }
    static void AppendText(S &s, const S &t) { s += t; }
    static void AppendZero(S &s, const char16_t *psz) { s += QStringView(psz); }
    static size_t Size(const S &s) { return size_t(s.size()); }
    // Qt reports a failed search as -1; every negative result becomes kNotFound, so all peers
    // speak of failure in the same way.
    static size_t Found(int n) { return n < 0 ? kNotFound : size_t(n); }
    static size_t FindChar(const S &s, char16_t c) { return Found(s.indexOf(QChar(c))); }
    static size_t FindText(const S &s, const S &t) { return Found(s.indexOf(t)); }
    static size_t FindOneOf(const S &s, const S &set) {
        // The const iterators matter throughout this peer: begin() on a non-const QString first
        // checks whether it must detach from a shared buffer.
        const auto it = std::find_first_of(s.cbegin(), s.cend(), set.cbegin(), set.cend());
        return it == s.cend() ? kNotFound : size_t(it - s.cbegin());
    }
    static size_t ReverseFind(const S &s, char16_t c) { return Found(s.lastIndexOf(QChar(c))); }
    static size_t CountChar(const S &s, char16_t c) { return size_t(s.count(QChar(c))); }
    static size_t CountText(const S &s, const S &t) { return size_t(s.count(t)); }
    static void ReplaceChar(S &s, char16_t a, char16_t b) { s.replace(QChar(a), QChar(b)); }
    static void ReplaceText(S &s, const S &a, const S &b) { s.replace(a, b); }
    static void InsertFront(S &s, const S &t) { s.insert(0, t); }
    // trimmed() works on both ends, which comes to the same here because Padded puts white space
    // on one side only. Moving from s picks the overload for temporaries, which may reuse the
    // buffer instead of allocating a new one.
    static void TrimLeft(S &s) { s = std::move(s).trimmed(); }
    static void TrimRight(S &s) { s = std::move(s).trimmed(); }
    static void MakeUpper(S &s) { s = std::move(s).toUpper(); }
    static void MakeLower(S &s) { s = std::move(s).toLower(); }
    static int Compare(const S &s, const S &t) { return s.compare(t); }
    // The leading :: is needed: inside this struct the plain name Qt means the struct itself, not
    // the library's namespace that holds CaseInsensitive.
    static int CompareNoCase(const S &s, const S &t) { return s.compare(t, ::Qt::CaseInsensitive); }
    // The iterator stands on the first unit of a token at the top of each round, or at the end. A
    // token therefore has at least one unit, and a text made of delimiters alone yields a count of
    // 0.
    static size_t TokenWalk(S &s, const S &delimiters) {
        size_t cTokens = 0;
        const auto isDelimiter = [&](QChar c) { return delimiters.contains(c); };
        auto it = std::find_if_not(s.cbegin(), s.cend(), isDelimiter);
        while (it != s.cend()) {
            const auto itEnd = std::find_first_of(it, s.cend(), delimiters.cbegin(), delimiters.cend());
            const S token = s.mid(int(it - s.cbegin()), int(itEnd - it));
            cTokens += !token.isEmpty();
            it = std::find_if_not(itEnd, s.cend(), isDelimiter);
        }
        return cTokens;
    }
    static S Mid(const S &s, size_t nStart, size_t n) { return s.mid(int(nStart), int(n)); }
    static S Left(const S &s, size_t n) { return s.left(int(n)); }
    static S Right(const S &s, size_t n) { return s.right(int(n)); }
    static bool LessNoCase(const S &a, const S &b) { return a.compare(b, ::Qt::CaseInsensitive) < 0; }
};

// icu::UnicodeString: a frozen UnicodeSet searches for a set of characters,
// std::count counts a character; case conversion, trimming and
// case-insensitive comparison follow full Unicode rules, as ICU defines them.
// Strings of up to 27 units live inside the object.
struct Icu {
    typedef icu::UnicodeString S;
    static const char *Name() { return "icu::UnicodeString"; }
    static S Make(const std::u16string &text) { return S(text.c_str(), int32_t(text.size())); }
    static S FromZero(const char16_t *psz) { return S(psz); }
    // Copies of a longer UnicodeString share a counted buffer. Asking for a writable one forces a
    // private copy before the timing restarts. The string cannot be used until releaseBuffer
    // closes the request, and the old length must be passed there to keep the text unchanged.
    static void Own(S &s) {
        const int32_t cUnits = s.length();
        s.getBuffer(cUnits + 1);
        s.releaseBuffer(cUnits);
    }
    static void AppendChar(S &s, char16_t c) { s.append(c); }
    static void AppendText(S &s, const S &t) { s.append(t); }
    // A length of -1 tells ICU to look for the terminator itself, so the text is measured on every
    // call.
    static void AppendZero(S &s, const char16_t *psz) { s.append(psz, -1); }
    static size_t Size(const S &s) { return size_t(s.length()); }
    static size_t Found(int32_t n) { return n < 0 ? kNotFound : size_t(n); }
    static size_t FindChar(const S &s, char16_t c) { return Found(s.indexOf(c)); }
    static size_t FindText(const S &s, const S &t) { return Found(s.indexOf(t)); }
    static size_t FindOneOf(const S &s, const icu::UnicodeSet &set) {
        // The span is the length of the leading run that holds no member of the set, and so also
        // the index of the first member. If it covers the whole text, there is none.
        const int32_t n = set.span(s.getBuffer(), s.length(), USET_SPAN_NOT_CONTAINED);
        return n == s.length() ? kNotFound : size_t(n);
    }
    static size_t ReverseFind(const S &s, char16_t c) { return Found(s.lastIndexOf(c)); }
    static size_t CountChar(const S &s, char16_t c) {
        return size_t(std::count(s.getBuffer(), s.getBuffer() + s.length(), c));
    }
    static size_t CountText(const S &s, const S &t) {
        size_t cFound = 0;
        for (int32_t n = s.indexOf(t); n >= 0; n = s.indexOf(t, n + t.length())) ++cFound;
        return cFound;
    }
    // findAndReplace works on strings, so each unit is wrapped in a one-unit string, short enough
    // to live inside the object without a heap allocation.
    static void ReplaceChar(S &s, char16_t a, char16_t b) { s.findAndReplace(S(a), S(b)); }
    static void ReplaceText(S &s, const S &a, const S &b) { s.findAndReplace(a, b); }
    static void InsertFront(S &s, const S &t) { s.insert(0, t); }
    static void TrimLeft(S &s) { s.trim(); }
    static void TrimRight(S &s) { s.trim(); }
    // The root locale is named because the overload without an argument follows the process's
    // default locale, under which the result could differ between machines.
    static void MakeUpper(S &s) { s.toUpper(icu::Locale::getRoot()); }
    static void MakeLower(S &s) { s.toLower(icu::Locale::getRoot()); }
    static int Compare(const S &s, const S &t) { return s.compare(t); }
    static int CompareNoCase(const S &s, const S &t) { return s.caseCompare(t, U_FOLD_CASE_DEFAULT); }
    // Alternates two spans: over units outside the set to find the end of a token, then over
    // delimiters to find the next start. For "the, of" i is 0, iEnd is 3, and the second span of 2
    // moves i to 5. The pointer p stays valid because nothing in the loop changes s.
    static size_t TokenWalk(S &s, const icu::UnicodeSet &delimiters) {
        size_t cTokens = 0;
        const UChar *p = s.getBuffer();
        const int32_t n = s.length();
        int32_t i = delimiters.span(p, n, USET_SPAN_CONTAINED);
        while (i < n) {
            const int32_t iEnd = i + delimiters.span(p + i, n - i, USET_SPAN_NOT_CONTAINED);
            const S token(s, i, iEnd - i);
            cTokens += !token.isEmpty();
            i = iEnd + delimiters.span(p + iEnd, n - iEnd, USET_SPAN_CONTAINED);
        }
        return cTokens;
    }
    static S Mid(const S &s, size_t nStart, size_t n) { return S(s, int32_t(nStart), int32_t(n)); }
    static S Left(const S &s, size_t n) { return S(s, 0, int32_t(n)); }
    // Clipping n to the length keeps the start index from going negative when the text is shorter
    // than the piece asked for.
    static S Right(const S &s, size_t n) { return S(s, s.length() - std::min(int32_t(n), s.length())); }
    static bool LessNoCase(const S &a, const S &b) { return a.caseCompare(b, U_FOLD_CASE_DEFAULT) < 0; }
};

// The set argument of FindOneOf and of the token walk: ICU's is a frozen
// UnicodeSet, the others' an object of their own class.
template <class P>
struct SetOf {
    // The two versions return different types, so callers hold the result in an auto variable and
    // pass it to the peer's own FindOneOf or TokenWalk.
    static typename P::S Make(const char16_t *psz) { return P::FromZero(psz); }
};
template <>
struct SetOf<Icu> {
    static icu::UnicodeSet Make(const char16_t *psz) {
        icu::UnicodeSet set;
        // Adds one unit at a time as a code point of its own, which fits sets of simple characters
        // such as those above; a character written as a surrogate pair would enter as two separate
        // members.
        for (const char16_t *p = psz; *p; ++p) set.add(*p);
        // Freezing makes the set immutable and lets ICU prepare it for fast spans. It must come
        // last, because later additions would have no effect.
        set.freeze();
        return set;
    }
};

// ---------------------------------------------------------------------------
// The workloads.

typedef void (*Workload)(benchmark::State &, size_t);

// Call it after the timing loop, when iterations() tells how many rounds ran. Ten rounds over a
// batch of 16384 copies count as 163840 items.
void Count(benchmark::State &state, size_t cOpsPerIteration) {
    state.SetItemsProcessed(int64_t(state.iterations() * cOpsPerIteration));
}

// Edits change their text, so each runs on a fresh copy; copies are made in
// batches outside the timing, sized so that the pause is paid rarely.
size_t BatchSize(size_t cUnits) {
    // Aims at 2^18 units per batch: 16384 copies of 16 units or 256 of 1024. For 1048576 units the
    // division gives 0, which the outer maximum raises to 1; the inner one prevents a division by
    // zero for an empty text.
    return std::max<size_t>(1, (size_t(1) << 18) / std::max<size_t>(cUnits, 1));
}

// Applies the edit once to each copy in the batch and counts one item per copy. The edit must take
// its string by reference and leave the original alone, since every later round starts from it
// again.
template <class P, class Edit>
void EditBatches(benchmark::State &state, const typename P::S &original, size_t cUnits, Edit edit) {
    const size_t cBatch = BatchSize(cUnits);
    std::vector<typename P::S> copies;
    for (auto _ : state) {
        state.PauseTiming();
        // Overwrites the strings edited in the previous round with the original text, still under
        // the pause.
        copies.assign(cBatch, original);
        // Each copy must own its buffer before the timing restarts.
        for (auto &s : copies) P::Own(s);
        state.ResumeTiming();
        for (auto &s : copies) edit(s);
        benchmark::DoNotOptimize(copies.data());
    }
    Count(state, cBatch);
}

// The class receives only a pointer and must find the end itself. The prose holds no zero unit, so
// the result has all n units. Destroying the string falls inside the timing too.
template <class P>
void Construct(benchmark::State &state, size_t n) {
    const std::u16string &text = Prose(n);
    for (auto _ : state) {
        typename P::S s = P::FromZero(text.c_str());
        benchmark::DoNotOptimize(P::Size(s));
    }
    Count(state, 1);
}

// P::Own is deliberately absent from this loop: a class whose copies share a buffer shows the
// price of sharing here, not that of moving the units.
template <class P>
void Copy(benchmark::State &state, size_t n) {
    const typename P::S original = P::Make(Prose(n));
    for (auto _ : state) {
        typename P::S s(original);
        benchmark::DoNotOptimize(P::Size(s));
    }
    Count(state, 1);
}

// Starts from an empty string without reserving, so the growth of the buffer is part of the
// result. The letters cycle through the alphabet, and one item is a single append, hence the count
// of n.
template <class P>
void AppendChar(benchmark::State &state, size_t n) {
    for (auto _ : state) {
        typename P::S s;
        for (size_t i = 0; i < n; ++i) P::AppendChar(s, char16_t(u'a' + i % 26));
        benchmark::DoNotOptimize(P::Size(s));
    }
    Count(state, n);
}

template <class P>
void AppendText(benchmark::State &state, size_t n) {
    const typename P::S word = P::FromZero(u"word ");
    // "word " has five units, so the final text comes close to n without passing it: 3 appends
    // make 15 units for 16, and 204 make 1020 for 1024.
    const size_t cAppends = std::max<size_t>(1, n / 5);
    for (auto _ : state) {
        typename P::S s;
        for (size_t i = 0; i < cAppends; ++i) P::AppendText(s, word);
        benchmark::DoNotOptimize(P::Size(s));
    }
    Count(state, cAppends);
}

// Texts of 16 units, given as zero-terminated text: each class measures the
// text on every append, as a caller passing a literal or a C string makes it.
template <class P>
void AppendText16(benchmark::State &state, size_t n) {
    static const char16_t kText16[] = u"words of sixteen";
    // One append for 16 units, 64 for 1024 and 65536 for the largest size, each adding exactly 16
    // units.
    const size_t cAppends = std::max<size_t>(1, n / 16);
    for (auto _ : state) {
        typename P::S s;
        for (size_t i = 0; i < cAppends; ++i) P::AppendZero(s, kText16);
        benchmark::DoNotOptimize(P::Size(s));
    }
    Count(state, cAppends);
}

template <class P>
void Scan(benchmark::State &state, const typename P::S &s,
          size_t (*scan)(const typename P::S &, const typename P::S &), const typename P::S &arg) {
    for (auto _ : state) benchmark::DoNotOptimize(scan(s, arg));
    Count(state, 1);
}

// The prose has no u'#', so the search must reach the end before it can answer.
template <class P>
void FindCharAbsent(benchmark::State &state, size_t n) {
    const typename P::S s = P::Make(Prose(n));
    for (auto _ : state) benchmark::DoNotOptimize(P::FindChar(s, u'#'));
    Count(state, 1);
}

// The marker lands at n - 3, position 1021 of 1024, so nearly the whole text is scanned before the
// hit. Set beside the absent case, this shows what reporting a match costs.
template <class P>
void FindCharNearEnd(benchmark::State &state, size_t n) {
    const typename P::S s = P::Make(WithNearEnd(n, u"#"));
    for (auto _ : state) benchmark::DoNotOptimize(P::FindChar(s, u'#'));
    Count(state, 1);
}

// Shared by the four text searches. Text and pattern both become objects of the class before the
// loop, leaving only the search itself in the timing.
template <class P>
void FindTextIn(benchmark::State &state, const std::u16string &text, const std::u16string &pattern) {
    const typename P::S s = P::Make(text);
    const typename P::S t = P::Make(pattern);
    for (auto _ : state) benchmark::DoNotOptimize(P::FindText(s, t));
    Count(state, 1);
}

template <class P>
void FindText3Absent(benchmark::State &state, size_t n) {
    FindTextIn<P>(state, Prose(n), kAbsent3);
}
template <class P>
void FindText3NearEnd(benchmark::State &state, size_t n) {
    FindTextIn<P>(state, WithNearEnd(n, kNearEnd3), kNearEnd3);
}
template <class P>
void FindText16Absent(benchmark::State &state, size_t n) {
    FindTextIn<P>(state, Prose(n), NearMiss(n));
}
template <class P>
void FindText16NearEnd(benchmark::State &state, size_t n) {
    const std::u16string text = WithNearEnd(n, kNearEnd16);
    // Cuts the marker back out of the text. With 1024 units it starts 18 from the end, at 1006;
    // with 16 units the marker is the whole text and the start is 0.
    FindTextIn<P>(state, text, text.substr(text.size() - std::min<size_t>(18, text.size()), 16));
}

template <class P>
void FindOneOfIn(benchmark::State &state, size_t n, const char16_t *pszSet) {
    const typename P::S s = P::Make(Prose(n));
    const auto set = SetOf<P>::Make(pszSet);
    for (auto _ : state) benchmark::DoNotOptimize(P::FindOneOf(s, set));
    Count(state, 1);
}
template <class P>
void FindOneOf3(benchmark::State &state, size_t n) {
    FindOneOfIn<P>(state, n, kSet3);
}
template <class P>
void FindOneOf20(benchmark::State &state, size_t n) {
    FindOneOfIn<P>(state, n, kSet20);
}

// Scans backwards from the end to the very first unit, because nothing matches on the way.
template <class P>
void ReverseFindAbsent(benchmark::State &state, size_t n) {
    const typename P::S s = P::Make(Prose(n));
    for (auto _ : state) benchmark::DoNotOptimize(P::ReverseFind(s, u'#'));
    Count(state, 1);
}

template <class P>
void CountChar(benchmark::State &state, size_t n) {
    const typename P::S s = P::Make(Prose(n));
    for (auto _ : state) benchmark::DoNotOptimize(P::CountChar(s, u'e'));
    Count(state, 1);
}

// In this dictionary "the" occurs only as the word itself, so the matches lie some distance apart.
template <class P>
void CountText(benchmark::State &state, size_t n) {
    const typename P::S s = P::Make(Prose(n));
    const typename P::S t = P::FromZero(u"the");
    for (auto _ : state) benchmark::DoNotOptimize(P::CountText(s, t));
    Count(state, 1);
}

// A text of two units, with many occurrences.
template <class P>
void CountText2(benchmark::State &state, size_t n) {
    const typename P::S s = P::Make(Prose(n));
    // Found in "in" and also inside "string" and "window", so the matches come more often than
    // those of "the".
    const typename P::S t = P::FromZero(u"in");
    for (auto _ : state) benchmark::DoNotOptimize(P::CountText(s, t));
    Count(state, 1);
}

template <class P>
void ReplaceChar(benchmark::State &state, size_t n) {
    // One string serves all rounds without a batch of copies: the prose has no underscore, so the
    // second replacement restores exactly the text that the first one changed.
    typename P::S s = P::Make(Prose(n));
    // Back and forth: every call rewrites the same number of units.
    for (auto _ : state) {
        P::ReplaceChar(s, u' ', u'_');
        P::ReplaceChar(s, u'_', u' ');
        benchmark::DoNotOptimize(P::Size(s));
    }
    Count(state, 2);
}

template <class P>
void ReplaceTextLonger(benchmark::State &state, size_t n) {
    // Every match lengthens the text by two units, so the units behind it must move or be written
    // anew, and the buffer may have to grow.
    const typename P::S a = P::FromZero(u"the"), b = P::FromZero(u"those");
    EditBatches<P>(state, P::Make(Prose(n)), n, [&](typename P::S &s) { P::ReplaceText(s, a, b); });
}

// One unit by three: the comma, rare in the prose and absent from its first
// 16 units.
template <class P>
void ReplaceText1to3(benchmark::State &state, size_t n) {
    const typename P::S a = P::FromZero(u","), b = P::FromZero(u" ; ");
    EditBatches<P>(state, P::Make(Prose(n)), n, [&](typename P::S &s) { P::ReplaceText(s, a, b); });
}

template <class P>
void InsertFront(benchmark::State &state, size_t n) {
    // Three units at position 0, so the existing text has to end up behind them.
    const typename P::S t = P::FromZero(u"abc");
    EditBatches<P>(state, P::Make(Prose(n)), n, [&](typename P::S &s) { P::InsertFront(s, t); });
}

template <class P>
void TrimLeft(benchmark::State &state, size_t n) {
    // At 1024 units the trim passes 1019 units of white space and keeps five.
    EditBatches<P>(state, P::Make(Padded(n, true)), n, [](typename P::S &s) { P::TrimLeft(s); });
}

template <class P>
void TrimRight(benchmark::State &state, size_t n) {
    EditBatches<P>(state, P::Make(Padded(n, false)), n, [](typename P::S &s) { P::TrimRight(s); });
}

template <class P>
void MakeUpper(benchmark::State &state, size_t n) {
    EditBatches<P>(state, P::Make(Prose(n)), n, [](typename P::S &s) { P::MakeUpper(s); });
}

template <class P>
void MakeLower(benchmark::State &state, size_t n) {
    // The prose is already lower case, so it is raised first; otherwise the conversion would find
    // nothing to change.
    EditBatches<P>(state, P::Make(Upper(Prose(n))), n, [](typename P::S &s) { P::MakeLower(s); });
}

template <class P>
void Compare(benchmark::State &state, size_t n) {
    // Made by two separate calls, so the strings are equal but do not share a buffer. A shortcut
    // for identical pointers cannot apply, and equality is known only after the last unit.
    const typename P::S s = P::Make(Prose(n)), t = P::Make(Prose(n));
    for (auto _ : state) benchmark::DoNotOptimize(P::Compare(s, t));
    Count(state, 1);
}

template <class P>
void CompareNoCase(benchmark::State &state, size_t n) {
    // Every letter differs in case, yet the texts are equal once folded, so the comparison folds
    // its way to the end of both.
    const typename P::S s = P::Make(Prose(n)), t = P::Make(Upper(Prose(n)));
    for (auto _ : state) benchmark::DoNotOptimize(P::CompareNoCase(s, t));
    Count(state, 1);
}

template <class P>
void TokenWalk(benchmark::State &state, size_t n) {
    // Not const because the peers take the text by plain reference. One item is a complete walk
    // over the text, not a single token.
    typename P::S s = P::Make(Prose(n));
    const auto delimiters = SetOf<P>::Make(kDelimiters);
    for (auto _ : state) benchmark::DoNotOptimize(P::TokenWalk(s, delimiters));
    Count(state, 1);
}

// Pieces of half the text: from a quarter in, from the start, at the end.
template <class P>
void Mid(benchmark::State &state, size_t n) {
    const typename P::S s = P::Make(Prose(n));
    for (auto _ : state) {
        const typename P::S piece = P::Mid(s, n / 4, n / 2);
        benchmark::DoNotOptimize(P::Size(piece));
    }
    Count(state, 1);
}
template <class P>
void Left(benchmark::State &state, size_t n) {
    const typename P::S s = P::Make(Prose(n));
    for (auto _ : state) {
        const typename P::S piece = P::Left(s, n / 2);
        benchmark::DoNotOptimize(P::Size(piece));
    }
    Count(state, 1);
}
template <class P>
void Right(benchmark::State &state, size_t n) {
    const typename P::S s = P::Make(Prose(n));
    for (auto _ : state) {
        const typename P::S piece = P::Right(s, n / 2);
        benchmark::DoNotOptimize(P::Size(piece));
    }
    Count(state, 1);
}

// n words of 4 to 15 letters in mixed case, the same on every call.
template <class P>
std::vector<typename P::S> Words(size_t n) {
    std::vector<typename P::S> words;
    uint32_t nSeed = 99;
    for (size_t i = 0; i < n; ++i) {
        std::u16string word;
        const size_t cUnits = 4 + i % 12;
        for (size_t k = 0; k < cUnits; ++k) {
            nSeed = nSeed * 1103515245u + 12345u;
            const char16_t c = char16_t(u'a' + (nSeed >> 16) % 26);
            // Other bits of the same seed decide the case, and about one letter in three becomes a
            // capital. Neighbouring words in the sorted order thus often differ in case, which a
            // comparison has to fold.
            word += (nSeed >> 8) % 3 ? c : char16_t(c - 32);
        }
        words.push_back(P::Make(word));
    }
    return words;
}

// The words sorted ignoring case; each iteration sorts a fresh copy of the
// same shuffled vector.
template <class P>
void SortNoCase(benchmark::State &state, size_t n) {
    const std::vector<typename P::S> words = Words<P>(n);
    std::vector<typename P::S> work;
    for (auto _ : state) {
        state.PauseTiming();
        // The previous round left work sorted, so the shuffled order is restored before the clock
        // restarts. One item is a sort of the entire vector.
        work = words;
        state.ResumeTiming();
        std::sort(work.begin(), work.end(), P::LessNoCase);
        benchmark::DoNotOptimize(work.data());
    }
    Count(state, 1);
}

// A vector that grows by push_back without a reserve: each word is copied in
// once, and every growth of the vector moves (or copies) what it holds.
template <class P>
void VectorGrowth(benchmark::State &state, size_t n) {
    const std::vector<typename P::S> words = Words<P>(n);
    for (auto _ : state) {
        // Created inside the loop so that each round starts without capacity; destroying the
        // vector and its strings is therefore timed as well.
        std::vector<typename P::S> grown;
        for (const auto &word : words) grown.push_back(word);
        benchmark::DoNotOptimize(grown.data());
    }
    Count(state, 1);
}

// ---------------------------------------------------------------------------
// Formatting: size-independent.

void FormatIntMu(benchmark::State &state) {
    CMuString s;
    int i = 0;
    // The argument runs from 1234567 to 1234822, so it changes from round to round but always has
    // seven digits, and the work stays even. The other integer formatters use the same values.
    for (auto _ : state) benchmark::DoNotOptimize(s.Format(W(u"%d"), 1234567 + (i++ & 255)));
    Count(state, 1);
}
void FormatDoubleMu(benchmark::State &state) {
    CMuString s;
    int i = 0;
    // Runs from 3.14159 to 258.14159, so the text has between 8 and 11 characters at most, six of
    // them decimals.
    for (auto _ : state) benchmark::DoNotOptimize(s.Format(W(u"%f"), 3.14159 + (i++ & 255)));
    Count(state, 1);
}

// std::u16string has no formatting: std::to_chars, then widening, is what
// its users write for the fastest result. For %f that is to_chars in fixed
// notation with six places (the same text; snprintf is several times
// slower), so that the row shows the floor rather than the C library.
void FormatIntStd(benchmark::State &state) {
    std::u16string s;
    int i = 0;
    for (auto _ : state) {
        char sz[32];
        const auto r = std::to_chars(sz, sz + sizeof(sz), 1234567 + (i++ & 255));
        // to_chars writes no terminator; r.ptr marks the end. Assigning the range widens each char
        // to a char16_t, which is correct because the digits are ASCII.
        s.assign(sz, r.ptr);
        benchmark::DoNotOptimize(s.data());
    }
    Count(state, 1);
}
void FormatDoubleStd(benchmark::State &state) {
    std::u16string s;
    int i = 0;
    for (auto _ : state) {
        char sz[64];
        const auto r = std::to_chars(sz, sz + sizeof(sz), 3.14159 + (i++ & 255), std::chars_format::fixed, 6);
        s.assign(sz, r.ptr);
        benchmark::DoNotOptimize(s.data());
    }
    Count(state, 1);
}
void FormatIntQt(benchmark::State &state) {
    QString s;
    int i = 0;
    for (auto _ : state) {
        // asprintf returns a new string every time, so this row includes making that string and
        // releasing the one it replaces.
        s = QString::asprintf("%d", 1234567 + (i++ & 255));
        benchmark::DoNotOptimize(s.data());
    }
    Count(state, 1);
}
void FormatDoubleQt(benchmark::State &state) {
    QString s;
    int i = 0;
    for (auto _ : state) {
        s = QString::asprintf("%f", 3.14159 + (i++ & 255));
        benchmark::DoNotOptimize(s.data());
    }
    Count(state, 1);
}
void FormatIntIcu(benchmark::State &state) {
    UErrorCode status = U_ZERO_ERROR;
    // Built once before the loop, so the timing covers formatting and not the setup of locale and
    // options. Grouping is off to give 1234567 without separators, like the other rows.
    const icu::number::LocalizedNumberFormatter formatter =
        icu::number::NumberFormatter::withLocale(icu::Locale::getRoot()).grouping(UNUM_GROUPING_OFF);
    int i = 0;
    // The same status goes into every call. ICU functions do nothing once it holds a failure, so
    // it has to start as U_ZERO_ERROR.
    for (auto _ : state) {
        icu::UnicodeString s = formatter.formatInt(1234567 + (i++ & 255), status).toString(status);
        benchmark::DoNotOptimize(s.length());
    }
    Count(state, 1);
}
void FormatDoubleIcu(benchmark::State &state) {
    UErrorCode status = U_ZERO_ERROR;
    // Exactly six decimals, as %f gives: 3.14159 becomes 3.141590.
    const icu::number::LocalizedNumberFormatter formatter =
        icu::number::NumberFormatter::withLocale(icu::Locale::getRoot())
            .grouping(UNUM_GROUPING_OFF)
            .precision(icu::number::Precision::fixedFraction(6));
    int i = 0;
    for (auto _ : state) {
        icu::UnicodeString s = formatter.formatDouble(3.14159 + (i++ & 255), status).toString(status);
        benchmark::DoNotOptimize(s.length());
    }
    Count(state, 1);
}

// ---------------------------------------------------------------------------
// The limits: the C library's byte functions over the same bytes.

void MemchrAbsent(benchmark::State &state, size_t n) {
    // Lengths are in bytes, twice the number of units. The prose is ASCII, so each unit has one
    // zero byte and one that is not '#', and the scan covers them all.
    const std::u16string &text = Prose(n);
    for (auto _ : state) benchmark::DoNotOptimize(memchr(text.data(), '#', n * 2));
    Count(state, 1);
}

void MemcpyCopy(benchmark::State &state, size_t n) {
    const std::u16string &text = Prose(n);
    // Allocated once outside the loop, so the row shows the bare copy without any allocation. The
    // extra element takes the terminator, which is copied as well.
    std::vector<char16_t> target(n + 1);
    for (auto _ : state) {
        memcpy(target.data(), text.c_str(), (n + 1) * 2);
        // Makes the compiler treat the written memory as observed; without it the copies could be
        // removed as dead stores.
        benchmark::ClobberMemory();
    }
    Count(state, 1);
}

// Compares bytes, so it could in principle match at an odd offset between two units. That does not
// matter here, as the patterns passed in do not occur in the text.
void MemmemIn(benchmark::State &state, const std::u16string &text, const std::u16string &pattern) {
    for (auto _ : state)
        benchmark::DoNotOptimize(memmem(text.data(), text.size() * 2, pattern.data(), pattern.size() * 2));
    Count(state, 1);
}

// ---------------------------------------------------------------------------

const size_t kSizes[] = {16, 1024, 1024 * 1024};

// Takes a std::function so that lambdas with captured sizes and plain functions can be registered
// in the same way.
void Register(const std::string &name, std::function<void(benchmark::State &)> fn) {
    benchmark::RegisterBenchmark(name.c_str(), fn);
}

// Naming each workload with <P> in the table instantiates it for the peer and turns it into a
// plain function pointer. A new workload needs one entry here and then runs for all peers and
// sizes.
template <class P>
void RegisterPeer() {
    const struct {
        const char *pszName;
        Workload workload;
    } workloads[] = {
        {"Construct", Construct<P>},
        {"Copy", Copy<P>},
        {"AppendChar", AppendChar<P>},
        {"AppendText", AppendText<P>},
        {"AppendText16", AppendText16<P>},
        {"FindCharAbsent", FindCharAbsent<P>},
        {"FindCharNearEnd", FindCharNearEnd<P>},
        {"FindText3Absent", FindText3Absent<P>},
        {"FindText3NearEnd", FindText3NearEnd<P>},
        {"FindText16Absent", FindText16Absent<P>},
        {"FindText16NearEnd", FindText16NearEnd<P>},
        {"FindOneOf3", FindOneOf3<P>},
        {"FindOneOf20", FindOneOf20<P>},
        {"ReverseFind", ReverseFindAbsent<P>},
        {"CountChar", CountChar<P>},
        {"CountText", CountText<P>},
        {"CountText2", CountText2<P>},
        {"ReplaceChar", ReplaceChar<P>},
        {"ReplaceTextLonger", ReplaceTextLonger<P>},
        {"ReplaceText1to3", ReplaceText1to3<P>},
        {"InsertFront", InsertFront<P>},
        {"TrimLeft", TrimLeft<P>},
        {"TrimRight", TrimRight<P>},
        {"MakeUpper", MakeUpper<P>},
        {"MakeLower", MakeLower<P>},
        {"Compare", Compare<P>},
        {"CompareNoCase", CompareNoCase<P>},
        {"TokenWalk", TokenWalk<P>},
        {"Mid", Mid<P>},
        {"Left", Left<P>},
        {"Right", Right<P>},
    };
    for (const auto &w : workloads)
        for (size_t n : kSizes) {
            // The lambda runs long after this function has returned and the table is gone, so it
            // captures copies of the pointer and the size and no reference to w.
            const Workload workload = w.workload;
            Register(std::string(w.pszName) + "/" + P::Name() + "/" + std::to_string(n),
                     [workload, n](benchmark::State &state) { workload(state, n); });
        }
    Register(std::string("SortNoCase/") + P::Name() + "/100000",
             [](benchmark::State &state) { SortNoCase<P>(state, 100000); });
    Register(std::string("VectorGrowth/") + P::Name() + "/100000",
             [](benchmark::State &state) { VectorGrowth<P>(state, 100000); });
}

// Only registers; the texts are made when a benchmark first asks for them. The limit rows reuse
// the workload names, as in "Copy/memcpy/1024", so that they can be set beside the classes' rows
// of the same size.
void RegisterAll() {
    RegisterPeer<Mu>();
    RegisterPeer<Std>();
    RegisterPeer<Qt>();
    RegisterPeer<Icu>();
    Register("FormatInt/CMuString/1", FormatIntMu);
    Register("FormatDouble/CMuString/1", FormatDoubleMu);
    Register("FormatInt/std::u16string/1", FormatIntStd);
    Register("FormatDouble/std::u16string/1", FormatDoubleStd);
    Register("FormatInt/QString/1", FormatIntQt);
    Register("FormatDouble/QString/1", FormatDoubleQt);
    Register("FormatInt/icu::UnicodeString/1", FormatIntIcu);
    Register("FormatDouble/icu::UnicodeString/1", FormatDoubleIcu);
    for (size_t n : kSizes) {
        const std::string size = "/" + std::to_string(n);
        Register("FindCharAbsent/memchr" + size, [n](benchmark::State &s) { MemchrAbsent(s, n); });
        Register("Copy/memcpy" + size, [n](benchmark::State &s) { MemcpyCopy(s, n); });
        // The pattern becomes a temporary string that lasts until MemmemIn returns, so it is built
        // once per call and outside the timed loop.
        Register("FindText3Absent/memmem" + size,
                 [n](benchmark::State &s) { MemmemIn(s, Prose(n), kAbsent3); });
        Register("FindText16Absent/memmem" + size,
                 [n](benchmark::State &s) { MemmemIn(s, Prose(n), NearMiss(n)); });
    }
}

}  // namespace

int main(int argc, char **argv) {
    // Has to precede RunSpecifiedBenchmarks, which can only choose from what is already
    // registered.
    RegisterAll();
    benchmark::Initialize(&argc, argv);
    // Initialize removes the flags it knows from argv. Anything left over is reported and ends the
    // program with 1 before a benchmark runs, so a mistyped flag does not go unnoticed.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
