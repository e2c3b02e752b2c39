/*
 * Checks the three ways of splitting a CMuString into tokens: a walk that advances a caller's
 * position, a lookup by token number, and ExtractToken, which removes each token from the object
 * itself. Shared tables hold the expected tokens, and Delimiters repeats the GetToken cases with
 * the set as plain text and as an object. Most checks store a marker in the last error and a
 * sentinel in the token first, so that a reset code and an untouched token both become visible.
 * The later tests cover refused arguments, failing allocations and a set that shares memory with
 * the token or the text.
 */
#include <functional>
#include <string>
#include <vector>

#include "MuTestSupport.h"

namespace {

// Differs from each code expected below, 0 included, so a call that forgets to set the last error
// is noticed.
const DWORD kUntouched = 0xC0FFEE;
// Content of the token before a call; finding it afterwards proves that the call wrote no token,
// not even an empty one.
const char16_t kSentinel[] = u"sentinel";

// Every GetToken test runs with the delimiters as wide text and as a
// CMuString: both must give the same tokens, positions, results and codes.
struct Delimiters {
    const char16_t *pszSet;  // null allowed
    bool bObject;
    // The type of the last argument selects the overload: a DWORD pointer means the walk, a DWORD
    // value means the token number.
    int Walk(CMuString &str, CMuString &strToken, DWORD *pdwPosition) const {
        if (!bObject) return str.GetToken(W(pszSet), strToken, pdwPosition);
        // A null pszSet goes through the constructor here, and the resulting object has to act as
        // a set without members, just as the null pointer does in the text form.
        const CMuString strSet(W(pszSet));
        return str.GetToken(strSet, strToken, pdwPosition);
    }
    int Number(CMuString &str, CMuString &strToken, DWORD dwNumber) const {
        if (!bObject) return str.GetToken(W(pszSet), strToken, dwNumber);
        const CMuString strSet(W(pszSet));
        return str.GetToken(strSet, strToken, dwNumber);
    }
    // Names the set and its form in a failure message; null is spelled out because Escape needs a
    // text.
    std::string Trace() const {
        return (pszSet ? Escape(pszSet) : std::string("null")) + (bObject ? " as a string" : " as text");
    }
};

// Only the pointer is stored, so the set must outlive the returned vector; the callers pass
// literals and static arrays.
std::vector<Delimiters> BothForms(const char16_t *pszSet) { return {{pszSet, false}, {pszSet, true}}; }

// The worked example: delimiters at 0, 1, 4, 5 and 7, a first word at 2 and
// 3 and a second word at 6.
const char16_t kExample[] = u", ab ,c ";
const char16_t kExampleSet[] = u" ,";

TEST(GetTokenWalk, WorkedExample) {
    // Each row starts where the one before ended. From 2 the token "ab" stops at the delimiter at
    // 4, the run at 4 and 5 is skipped, and the position becomes 6. From 0 the scan is on a
    // delimiter at once, hence the empty token.
    const struct {
        DWORD dwBefore;
        int nResult;
        const char16_t *pszToken;
        DWORD dwAfter;
    } calls[] = {
        {0, 1, u"", 2},
        {2, 1, u"ab", 6},
        {6, 1, u"c", 8},
        {8, 0, u"c", 8},  // the end: the token keeps the last one
    };
    for (const Delimiters &d : BothForms(kExampleSet)) {
        SCOPED_TRACE(d.Trace());
        CMuString str(W(kExample));
        CMuString strToken(W(kSentinel));
        // Declared outside the loop because each call continues from the position that the
        // previous one wrote.
        DWORD dwPosition = 0;
        for (const auto &c : calls) {
            SCOPED_TRACE(c.dwBefore);
            ASSERT_EQ(dwPosition, c.dwBefore);
            SetLastError(kUntouched);
            EXPECT_EQ(d.Walk(str, strToken, &dwPosition), c.nResult);
            EXPECT_EQ(Text(strToken), c.pszToken);
            EXPECT_EQ(dwPosition, c.dwAfter);
            // The code is 0 in the last row too, where the result is 0: this is how a caller tells
            // the end of the text from a failure.
            EXPECT_EQ(GetLastError(), 0u);
            EXPECT_TRUE(HoldsInvariants(strToken));
        }
        EXPECT_EQ(Text(str), kExample);
    }
}

TEST(ExtractToken, WorkedExample) {
    // What remains is the text from the position that the walk would have reached: after the first
    // call that is 2, so "ab ,c " is left.
    const struct {
        int nResult;
        const char16_t *pszToken;
        const char16_t *pszAfter;
    } calls[] = {
        {1, u"", u"ab ,c "},
        {1, u"ab", u"c "},
        {1, u"c", u""},
        {0, u"c", u""},  // an empty object: the token stays as it was
    };
    Probe str(W(kExample));
    // Taken before the loop, since each extraction must shorten the text without changing the
    // capacity.
    const DWORD dwCapacity = str.dwCapacity;
    CMuString strToken(W(kSentinel));
    for (const auto &c : calls) {
        SCOPED_TRACE(Escape(Text(str)));
        SetLastError(kUntouched);
        // The object is its own position, so the same call repeated yields the next token.
        EXPECT_EQ(str.ExtractToken(W(kExampleSet), strToken), c.nResult);
        EXPECT_EQ(Text(strToken), c.pszToken);
        EXPECT_EQ(Text(str), c.pszAfter);
        EXPECT_EQ(GetLastError(), 0u);
        EXPECT_EQ(str.dwCapacity, dwCapacity);
        EXPECT_TRUE(HoldsInvariants(str));
    }
}

TEST(GetTokenNumber, WorkedExample) {
    // In this text number 0 is the empty token before the leading delimiters and the words count
    // from 1. The largest DWORD checks that a huge number is reported as missing and does not wrap
    // round to an existing token.
    const struct {
        DWORD dwNumber;
        int nResult;
        const char16_t *pszToken;
        DWORD dwError;
    } calls[] = {
        {0, 1, u"", 0},
        {1, 1, u"ab", 0},
        {2, 1, u"c", 0},
        {3, 0, kSentinel, 1168},
        {4294967295u, 0, kSentinel, 1168},
    };
    for (const Delimiters &d : BothForms(kExampleSet)) {
        SCOPED_TRACE(d.Trace());
        CMuString str(W(kExample));
        for (const auto &c : calls) {
            SCOPED_TRACE(c.dwNumber);
            // A new token for each call, so that a missing number shows the sentinel and not the
            // word found before it.
            CMuString strToken(W(kSentinel));
            SetLastError(kUntouched);
            EXPECT_EQ(d.Number(str, strToken, c.dwNumber), c.nResult);
            EXPECT_EQ(Text(strToken), c.pszToken);
            EXPECT_EQ(GetLastError(), c.dwError);
        }
        EXPECT_EQ(Text(str), kExample);
    }
}

// A text, its delimiters, and the tokens that the walk and the consuming
// form yield in turn, and that the number form gives for 1, 2, ...
struct TokensCase {
    std::u16string text;
    const char16_t *pszSet;  // null allowed
    // An empty first element stands for delimiters at the start of the text.
    std::vector<std::u16string> walked;
    // Element 0 belongs to token number 1; number 0 is not covered by this table.
    std::vector<std::u16string> numbered;
};

// The two lists differ only where the text starts with delimiters. In "  a" the walk first yields
// an empty token and moves to 2, then yields "a"; by number, "a" is already token 1.
const TokensCase kTokensCases[] = {
    {u"abc", u" ,", {u"abc"}, {u"abc"}},    // no delimiter: one token
    {u", ,", u" ,", {u""}, {}},             // delimiters only
    {u"a b", nullptr, {u"a b"}, {u"a b"}},  // no delimiters at all
    {u"a b", u"", {u"a b"}, {u"a b"}},
    {u"a,,,b", u",", {u"a", u"b"}, {u"a", u"b"}},  // no empty token between doubled delimiters
    {u"a,b,", u",", {u"a", u"b"}, {u"a", u"b"}},   // nor after a delimiter at the end
    {u"  a", u" ", {u"", u"a"}, {u"a"}},           // the number form skips leading delimiters
    {u"x\u4e2dy\u0100\u4e2dz", u"\u0100\u4e2d", {u"x", u"y", u"z"}, {u"x", u"y", u"z"}},
    {u"aXb", u"x", {u"aXb"}, {u"aXb"}},  // exact membership
};

TEST(GetTokenWalk, Tokens) {
    for (const TokensCase &c : kTokensCases) {
        for (const Delimiters &d : BothForms(c.pszSet)) {
            SCOPED_TRACE(Escape(c.text) + " / " + d.Trace());
            CMuString str(W(c.text.c_str()));
            CMuString strToken;
            std::vector<std::u16string> tokens;
            DWORD dwPosition = 0;
            while (d.Walk(str, strToken, &dwPosition)) tokens.push_back(Text(strToken));
            EXPECT_EQ(tokens, c.walked);
            // The walk ends exactly at the length, whether or not the text ends with a delimiter:
            // "a,b," ends at 4 with no further token.
            EXPECT_EQ(dwPosition, c.text.size());
            EXPECT_EQ(GetLastError(), 0u);
        }
    }
}

TEST(ExtractToken, Tokens) {
    for (const TokensCase &c : kTokensCases) {
        SCOPED_TRACE(Escape(c.text) + " / " + (c.pszSet ? Escape(c.pszSet) : "null"));
        CMuString str(W(c.text.c_str()));
        CMuString strToken;
        // The result of the call ends the loop below, not an empty token: ", ," yields one empty
        // token with result 1 before the object is used up.
        std::vector<std::u16string> tokens;
        while (str.ExtractToken(W(c.pszSet), strToken)) tokens.push_back(Text(strToken));
        EXPECT_EQ(tokens, c.walked);
        EXPECT_EQ(Text(str), u"");
        EXPECT_EQ(GetLastError(), 0u);
    }
}

TEST(GetTokenNumber, Tokens) {
    for (const TokensCase &c : kTokensCases) {
        for (const Delimiters &d : BothForms(c.pszSet)) {
            SCOPED_TRACE(Escape(c.text) + " / " + d.Trace());
            CMuString str(W(c.text.c_str()));
            // Runs one number past the list to check the first missing token; for ", ," the list
            // is empty and number 1 already fails.
            for (DWORD dwNumber = 1; dwNumber <= c.numbered.size() + 1; ++dwNumber) {
                CMuString strToken(W(kSentinel));
                SetLastError(kUntouched);
                const bool bExists = dwNumber <= c.numbered.size();
                EXPECT_EQ(d.Number(str, strToken, dwNumber), bExists ? 1 : 0);
                EXPECT_EQ(Text(strToken), bExists ? c.numbered[dwNumber - 1] : kSentinel);
                EXPECT_EQ(GetLastError(), bExists ? 0u : 1168u);
            }
        }
    }
}

TEST(GetTokenWalk, FromAnyPosition) {
    // The text is "ab,,cd", with delimiters at 2 and 3 and length 6. A start at the length or
    // beyond gives 0 with code 0, and the position stays as passed: 7 is not pulled back to 6.
    const struct {
        DWORD dwBefore;
        int nResult;
        const char16_t *pszToken;
        DWORD dwAfter;
    } cases[] = {
        {1, 1, u"b", 4},                             // inside a token: the rest of it
        {2, 1, u"", 4},                              // on a delimiter: an empty token, past the run
        {5, 1, u"d", 6},      {6, 0, kSentinel, 6},  // the length
        {7, 0, kSentinel, 7}, {4294967295u, 0, kSentinel, 4294967295u},
    };
    for (const Delimiters &d : BothForms(u",")) {
        for (const auto &c : cases) {
            SCOPED_TRACE(d.Trace() + " from " + std::to_string(c.dwBefore));
            // Built anew for each row, because the rows are independent starts and not one
            // continued walk.
            CMuString str(W(u"ab,,cd"));
            CMuString strToken(W(kSentinel));
            DWORD dwPosition = c.dwBefore;
            SetLastError(kUntouched);
            EXPECT_EQ(d.Walk(str, strToken, &dwPosition), c.nResult);
            EXPECT_EQ(Text(strToken), c.pszToken);
            EXPECT_EQ(dwPosition, c.dwAfter);
            EXPECT_EQ(GetLastError(), 0u);
        }
    }
}

TEST(Tokens, EmptyObject) {
    for (const Delimiters &d : BothForms(u",")) {
        SCOPED_TRACE(d.Trace());
        CMuString str;
        CMuString strToken(W(kSentinel));
        DWORD dwPosition = 0;
        SetLastError(kUntouched);
        EXPECT_EQ(d.Walk(str, strToken, &dwPosition), 0);
        EXPECT_EQ(GetLastError(), 0u);
        // Asking an empty object for a number gives code 87, not the 1168 of a number that a
        // filled text lacks, and number 0 is no exception.
        for (DWORD dwNumber : {0u, 1u}) {
            SetLastError(kUntouched);
            EXPECT_EQ(d.Number(str, strToken, dwNumber), 0);
            EXPECT_EQ(GetLastError(), 87u);
        }
        SetLastError(kUntouched);
        // For the consuming form, as for the walk, an empty object is just the end: result 0 with
        // code 0.
        EXPECT_EQ(str.ExtractToken(W(d.pszSet), strToken), 0);
        EXPECT_EQ(GetLastError(), 0u);
        EXPECT_EQ(Text(strToken), kSentinel);
        EXPECT_EQ(dwPosition, 0u);
    }
}

// Forward scans end at a zero stored inside the text; the consuming form
// then takes the whole text as a copy of the string does.
TEST(Tokens, ZeroInsideTheText) {
    // The count is passed explicitly, since a string built from the literal alone would end at the
    // zero.
    const std::u16string text(u"a\0,b", 4);
    CMuString str = MakeString(text);
    CMuString strToken;
    DWORD dwPosition = 0;
    EXPECT_EQ(str.GetToken(W(u","), strToken, &dwPosition), 1);
    EXPECT_EQ(Text(strToken), u"a");
    // The token stops at the zero at 1, yet the position goes to the full length 4, so ",b" is not
    // visited by a further call.
    EXPECT_EQ(dwPosition, 4u);
    EXPECT_EQ(str.GetToken(W(u","), strToken, DWORD(1)), 1);
    EXPECT_EQ(Text(strToken), u"a");
    EXPECT_EQ(str.GetToken(W(u","), strToken, DWORD(2)), 0);
    EXPECT_EQ(GetLastError(), 1168u);
    // The scan meets the zero before the comma and so finds no delimiter; the token therefore
    // receives all four units, the zero and ",b" included.
    EXPECT_EQ(str.ExtractToken(W(u","), strToken), 1);
    EXPECT_EQ(strToken.GetLength(), 4u);
    EXPECT_EQ(TextToZero(strToken), u"a");
    EXPECT_EQ(Text(str), u"");
    EXPECT_TRUE(HoldsInvariants(strToken));
}

// Outside the contract, refused without reading or writing anything: a
// null position, and the object given as its own token.
TEST(Tokens, RefusedArguments) {
    CMuString str(W(kExample));
    const CMuString strSet(W(kExampleSet));
    // A position valid for this text, so that the refusal can only come from the other arguments;
    // it must still be 2 after each call.
    DWORD dwPosition = 2;
    const std::function<int()> calls[] = {
        [&] { return str.GetToken(W(kExampleSet), str, &dwPosition); },
        [&] { return str.GetToken(strSet, str, &dwPosition); },
        [&] { return str.GetToken(W(kExampleSet), str, DWORD(1)); },
        [&] { return str.GetToken(strSet, str, DWORD(1)); },
        [&] { return str.ExtractToken(W(kExampleSet), str); },
        [&] { return str.GetToken(W(kExampleSet), str, static_cast<DWORD *>(nullptr)); },
        [&] {
            // A separate token leaves the null position as the only reason for the refusal.
            CMuString strToken(W(kSentinel));
            return str.GetToken(strSet, strToken, static_cast<DWORD *>(nullptr));
        },
    };
    for (const auto &call : calls) {
        SetLastError(kUntouched);
        EXPECT_EQ(call(), 0);
        EXPECT_EQ(GetLastError(), 87u);
        EXPECT_EQ(Text(str), kExample);
        EXPECT_EQ(dwPosition, 2u);
    }
}

// Only the token's buffer may grow: with the token roomy enough no form
// calls the heap, and when it must grow and cannot, nothing changes.
TEST(Tokens, HeapUse) {
    const std::u16string text = u"one \u3000two,three\u3000 ";
    const char16_t *pszSet = u", \u3000";
    CMuString str(W(text.c_str()));
    // Sixteen units leave room for the longest token taken here, "three", so no call has to grow
    // this buffer.
    Probe strToken(W(u"0123456789abcdef"));
    // Counted after both objects exist, so that the final comparison covers only what the calls in
    // between allocate and release.
    const long lLive = MuTestLiveBlocks();
    MuTestFailAllocation(1);
    DWORD dwPosition = 0;
    // Succeeds with the failure still armed, which shows that the walk allocates nothing.
    EXPECT_EQ(str.GetToken(W(pszSet), strToken, &dwPosition), 1);
    // The temporary set object is the first to allocate and uses up the armed failure; a set
    // without a buffer is then reported as code 14.
    EXPECT_EQ(str.GetToken(CMuString(W(pszSet)), strToken, DWORD(3)), 0);  // the set's copy is ours
    EXPECT_EQ(GetLastError(), 14u);
    // Armed again because the failure strikes once; the next two calls must not meet it.
    MuTestFailAllocation(1);
    EXPECT_EQ(str.GetToken(W(pszSet), strToken, DWORD(3)), 1);
    EXPECT_EQ(Text(strToken), u"three");
    // The GetToken calls left the text whole, so extraction still starts at "one".
    EXPECT_EQ(str.ExtractToken(W(pszSet), strToken), 1);
    EXPECT_EQ(Text(strToken), u"one");
    MuTestFailAllocation(0);
    EXPECT_EQ(MuTestLiveBlocks(), lLive);

    // The last form uses a delimiter that the text lacks, so the whole text becomes the token;
    // this case has to fail as cleanly as the cutting one.
    const struct {
        const char *pszForm;
        std::function<int(CMuString &, CMuString &, DWORD *)> call;
    } forms[] = {
        {"walk", [](CMuString &s, CMuString &t, DWORD *p) { return s.GetToken(W(u","), t, p); }},
        {"number", [](CMuString &s, CMuString &t, DWORD *) { return s.GetToken(W(u","), t, DWORD(1)); }},
        {"consume", [](CMuString &s, CMuString &t, DWORD *) { return s.ExtractToken(W(u","), t); }},
        {"consume all", [](CMuString &s, CMuString &t, DWORD *) { return s.ExtractToken(W(u";"), t); }},
    };
    for (const auto &form : forms) {
        SCOPED_TRACE(form.pszForm);
        // The first token, "abcdefgh", does not fit in the buffer of "x", so each form must
        // allocate before it can store anything.
        Probe strLong(W(u"abcdefgh,ij"));
        Probe strSmall(W(u"x"));
        // Compared after the call: the old buffer may be given up only once the new one exists.
        const unsigned short *pBefore = strSmall.pszBuffer;
        dwPosition = 0;
        SetLastError(kUntouched);
        MuTestFailAllocation(1);
        EXPECT_EQ(form.call(strLong, strSmall, &dwPosition), 0);
        MuTestFailAllocation(0);
        EXPECT_EQ(GetLastError(), 14u);
        EXPECT_EQ(Text(strSmall), u"x");
        EXPECT_EQ(strSmall.pszBuffer, pBefore);
        EXPECT_EQ(Text(strLong), u"abcdefgh,ij");
        // The position may move only after the token is stored; otherwise a retry would skip a
        // token.
        EXPECT_EQ(dwPosition, 0u);
    }
}

// The set may be the token's own text or the object's: it is read as it was
// at the call, before the token or the object changes.
TEST(Tokens, SetSharedWithTheTokenOrTheObject) {
    CMuString str(W(u"abcdefghijklmnop,q"));
    CMuString strToken(W(u",\u4e2d"));
    DWORD dwPosition = 0;
    // The set lives in the buffer that this call replaces, so the delimiter scans must be finished
    // before the token is written. The comma is at 16, which puts the position at 17.
    EXPECT_EQ(str.GetToken(strToken, strToken, &dwPosition), 1);  // the token's buffer grows and moves
    EXPECT_EQ(Text(strToken), u"abcdefghijklmnop");
    EXPECT_EQ(dwPosition, 17u);

    CMuString strSelf(W(u"ab,cd"));
    CMuString strPiece;
    // The set points into the object's own text, giving the members ',', 'c' and 'd'. After "ab"
    // the remaining units are all delimiters, so the object ends up empty.
    EXPECT_EQ(strSelf.ExtractToken(static_cast<const unsigned short *>(strSelf) + 2, strPiece),
              1);  // set ",cd"
    EXPECT_EQ(Text(strPiece), u"ab");
    EXPECT_EQ(Text(strSelf), u"");
}

TEST(Tokens, ObjectsWithoutBufferFailAsExhaustedHeap) {
    CMuString str(W(kExample));
    // The order matters: str is built before the failure is armed, strNone takes it, and strToken
    // allocates normally afterwards.
    MuTestFailAllocation(1);
    CMuString strNone;
    DWORD dwPosition = 0;
    CMuString strToken(W(kSentinel));
    // The object without a buffer appears in each role: as the text, as the set and as the token.
    // Number 0 is included because even an empty token cannot be stored without a buffer.
    const std::function<int()> calls[] = {
        [&] { return strNone.GetToken(W(u","), strToken, &dwPosition); },
        [&] { return strNone.GetToken(W(u","), strToken, DWORD(1)); },
        [&] { return strNone.ExtractToken(W(u","), strToken); },
        [&] { return str.GetToken(strNone, strToken, &dwPosition); },  // as the delimiters
        [&] { return str.GetToken(strNone, strToken, DWORD(1)); },
        [&] { return str.GetToken(W(u","), strNone, &dwPosition); },  // as the token
        [&] { return str.GetToken(W(u","), strNone, DWORD(0)); },
        [&] { return str.ExtractToken(W(u"#"), strNone); },
    };
    for (const auto &call : calls) {
        SetLastError(kUntouched);
        EXPECT_EQ(call(), 0);
        // Unlike an empty object, for which the walk and the consuming form report code 0, one
        // without a buffer gives 14 in each form.
        EXPECT_EQ(GetLastError(), 14u);
        EXPECT_EQ(dwPosition, 0u);
        EXPECT_EQ(Text(str), kExample);
        EXPECT_EQ(Text(strToken), kSentinel);
        EXPECT_TRUE(HoldsInvariants(strNone));
    }
}

}  // namespace
