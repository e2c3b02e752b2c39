// The path edits that the shell carries out in the object's buffer: the
// length agrees with the text afterwards, the buffer had room, and the
// results and last-error codes are the library's.
#include <CMuPathString.h>

#include "PathTestSupport.h"

namespace {

// Runs each edit on a small path and then compares the text and asks HoldsInvariants whether the
// object's fields still agree with it. Where an edit needs more room, the starting text is one
// that fills its buffer, or the capacity is read through FieldsOf afterwards. Failures are forced
// with MuTestFailAllocation, set to 1 just before the edit and back to 0 right after it, and the
// path must then hold its old text. kUntouched tells an edit that leaves the last-error code alone
// from one that sets it to zero.
const DWORD kUntouched = 0xC0FFEE;
// Windows' MAX_PATH, which counts the terminating zero. Canonicalize and MakeShortPath are
// expected to leave at least this capacity behind, however short the path was.
const DWORD kMaxPath = 260;

// A path whose text holds a zero unit below its length: "ab\0cd" style.
CMuPathString WithZeroAt(const char16_t *pszText, DWORD dwAt) {
    CMuPathString path(W(pszText));
    // The unit comes first and the index second. Callers mark the spot in their text with a #,
    // which this overwrites, so dwAt must be the index of that #.
    path.SetAt(0, dwAt);
    return path;
}

TEST(QuoteSpaces, QuotesATextWithASpace) {
    CMuPathString path(W(u"a b"));  // capacity 4: the quotes need room
    SetLastError(kUntouched);
    // The quoted text is five units and a zero, so six are needed where four were enough before.
    EXPECT_EQ(path.QuoteSpaces(), 1);
    EXPECT_EQ(Text(path), u"\"a b\"");
    EXPECT_TRUE(HoldsInvariants(path));
    CMuPathString plain(W(u"ab"));
    // 1 means success, not that quotes were added: a text without a space also gives 1 and stays
    // as it is.
    EXPECT_EQ(plain.QuoteSpaces(), 1);
    EXPECT_EQ(Text(plain), u"ab");
}

TEST(QuoteSpaces, GrowingFails) {
    CMuPathString path(W(u"a b"));
    // Armed only after the path has its buffer, so the allocation that fails is the one for the
    // growth.
    MuTestFailAllocation(1);
    EXPECT_EQ(path.QuoteSpaces(), 0);
    MuTestFailAllocation(0);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_OUTOFMEMORY));
    EXPECT_EQ(Text(path), u"a b");
}

TEST(UnquoteSpaces, RemovesEnclosingQuotes) {
    CMuPathString path(W(u"\"C:\\my dir\""));
    SetLastError(kUntouched);
    path.UnquoteSpaces();
    EXPECT_EQ(Text(path), u"C:\\my dir");
    EXPECT_EQ(GetLastError(), kUntouched);
    EXPECT_TRUE(HoldsInvariants(path));
}

TEST(Canonicalize, Table) {
    struct Case {
        const char16_t *pszPath;
        const char16_t *pszCanonical;
    };
    const Case cases[] = {
        {u"C:\\a\\.\\b\\..\\c", u"C:\\a\\c"},
        {u"C:", u"C:\\"},  // one unit longer, from a full buffer of 4
        {u"", u"\\"},
        {u"C:\\..\\..", u"C:\\"},
        {u"\\\\server\\share\\..", u"\\\\server"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(Escape(c.pszPath));
        CMuPathString path(W(c.pszPath));
        SetLastError(kUntouched);
        EXPECT_NE(path.Canonicalize(), 0);
        EXPECT_EQ(Text(path), std::u16string(c.pszCanonical));
        EXPECT_TRUE(HoldsInvariants(path));
        EXPECT_GE(FieldsOf(path).dwCapacity, kMaxPath);  // room made first
    }
}

TEST(Canonicalize, FailureLeavesThePath) {
    // Current Windows refuses a path of MAX_PATH units or more; where wine
    // does not, the list of known wine differences says so.
    const std::u16string text = u"C:\\" + std::u16string(300, u'a') + u"\\..\\b";
    CMuPathString path(W(text.c_str()));
    // The input is 3 + 300 + 5 = 308 units. Its canonical form, C:\b, would be short, so a refusal
    // is about the length of what goes in.
    if (path.Canonicalize() != 0) {
        EXPECT_TRUE(MuTestWineDiffers("Canonicalize", ListForm(text))) << Escape(Text(path));
        return;
    }
    EXPECT_EQ(Text(path), text);
    EXPECT_TRUE(HoldsInvariants(path));
}

TEST(Canonicalize, DuplicatingFails) {
    CMuPathString path(W(u"C:\\a\\..\\b"));
    // The allocation that fails here is that of the duplicate which Canonicalize makes of the
    // text.
    MuTestFailAllocation(1);
    SetLastError(kUntouched);
    EXPECT_EQ(path.Canonicalize(), 0);
    MuTestFailAllocation(0);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_OUTOFMEMORY));
    EXPECT_EQ(Text(path), u"C:\\a\\..\\b");
    // The one block still alive is the path's own buffer. The count holds only while no other
    // library string lives in this test.
    EXPECT_EQ(MuTestLiveBlocks(), 1);  // no duplicate left behind
}

TEST(Canonicalize, StopsAtAZeroInsideTheText) {
    // The zero replaces the # at index 7, so the shell reads C:\a\.. and answers C:\. The length
    // must fall from 10 to 3, and the \b behind the zero is gone.
    CMuPathString path = WithZeroAt(u"C:\\a\\..#\\b", 7);
    EXPECT_NE(path.Canonicalize(), 0);
    EXPECT_EQ(Text(path), u"C:\\");
    EXPECT_TRUE(HoldsInvariants(path));
}

TEST(CompactPath, AlwaysOneAndLastErrorZero) {
    struct Case {
        const char16_t *pszPath;
        unsigned int uWidth;
        const char16_t *pszCompact;
    };
    const Case cases[] = {
        {u"C:\\dir\\file.txt", 100000, u"C:\\dir\\file.txt"},
        {u"C:\\dir\\file.txt", 0, u"...\\file.txt"},
        {u"C:\\f", 0, u"...\\f"},  // longer than the path: room was made
        {u"", 10, u""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(Escape(c.pszPath));
        CMuPathString path(W(c.pszPath));
        SetLastError(kUntouched);
        // No device context is given, and the width is in pixels. A width of 0 still keeps the
        // file name behind "...\", so C:\f grows from four units to five.
        EXPECT_EQ(path.CompactPath(nullptr, c.uWidth), 1);
        EXPECT_EQ(GetLastError(), 0u);
        EXPECT_EQ(Text(path), std::u16string(c.pszCompact));
        EXPECT_TRUE(HoldsInvariants(path));
    }
}

TEST(CompactPathEx, Table) {
    struct Case {
        std::u16string path;
        // Counts the terminating zero: "...\file.txt" is 12 units and needs 13, and a limit of 1
        // leaves room for the zero only, hence the empty text.
        unsigned int uMax;
        std::u16string compact;
    };
    // 307 units. Cut to a limit of 260 it keeps 4 units of "...\", 252 letters and 3 dots, which
    // is 259 and the zero.
    const std::u16string longPath = u"C:\\dir\\" + std::u16string(300, u'a');
    const Case cases[] = {
        {u"C:\\dir\\file.txt", 13, u"...\\file.txt"},
        {u"C:\\dir\\file.txt", 100, u"C:\\dir\\file.txt"},
        {u"C:\\dir\\file.txt", 1, u""},
        {longPath, 260, u"...\\" + std::u16string(252, u'a') + u"..."},
        {longPath, 261, longPath},  // above the working buffer: left alone
        {longPath, 100000, longPath},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(Escape(c.path.substr(0, 20)) + " in " + std::to_string(c.uMax));
        CMuPathString path(W(c.path.c_str()));
        SetLastError(kUntouched);
        EXPECT_EQ(path.CompactPathEx(c.uMax), 1);
        EXPECT_EQ(GetLastError(), 0u);
        EXPECT_EQ(Text(path), c.compact);
        EXPECT_TRUE(HoldsInvariants(path));
    }
}

TEST(MakeShortPath, MissingPathStays) {
    TempDirectory dir;
    const std::u16string missing = dir.Path(u"no such file.txt");
    CMuPathString path(W(missing.c_str()));
    path.MakeShortPath();
    EXPECT_EQ(Text(path), missing);
    EXPECT_TRUE(HoldsInvariants(path));
    // The room is made before the shell is asked, so the capacity has grown even though the text
    // has not changed.
    EXPECT_GE(FieldsOf(path).dwCapacity, kMaxPath);
}

TEST(MakeShortPath, ExistingEightDotThreePath) {
    TempDirectory dir;
    dir.MakeFile(u"SHORT.TXT");
    const std::u16string file = dir.Path(u"SHORT.TXT");
    CMuPathString path(W(file.c_str()));
    path.MakeShortPath();
    EXPECT_EQ(Text(path), file);
    EXPECT_TRUE(HoldsInvariants(path));
}

TEST(StripPath, Table) {
    CMuPathString path(W(u"C:\\dir\\file.txt"));
    SetLastError(kUntouched);
    path.StripPath();
    EXPECT_EQ(Text(path), u"file.txt");
    EXPECT_EQ(GetLastError(), kUntouched);
    EXPECT_TRUE(HoldsInvariants(path));
    // A trailing backslash belongs to the last component, so the result is "dir\" and not an empty
    // text.
    CMuPathString dir(W(u"C:\\dir\\"));
    dir.StripPath();
    EXPECT_EQ(Text(dir), u"dir\\");
}

TEST(StripToRoot, Table) {
    struct Case {
        const char16_t *pszPath;
        const char16_t *pszRoot;
    };
    // The root of a network path is server and share without a backslash behind them. A relative
    // path has no root, and its text becomes empty with length 0.
    const Case cases[] = {
        {u"C:\\dir\\file", u"C:\\"},
        {u"\\\\server\\share\\dir", u"\\\\server\\share"},
        {u"dir\\file", u""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(Escape(c.pszPath));
        CMuPathString path(W(c.pszPath));
        SetLastError(kUntouched);
        path.StripToRoot();
        EXPECT_EQ(Text(path), std::u16string(c.pszRoot));
        EXPECT_EQ(GetLastError(), kUntouched);
        EXPECT_TRUE(HoldsInvariants(path));
    }
}

TEST(StripToRoot, LengthFollowsAZeroInsideTheText) {
    // The text is 12 units with the zero at index 3. StripPath finds nothing to remove from C:\,
    // yet the length must still drop to 3.
    CMuPathString path = WithZeroAt(u"C:\\#dir\\file", 3);
    path.StripPath();  // reads C:\ only
    EXPECT_EQ(Text(path), u"C:\\");
    EXPECT_TRUE(HoldsInvariants(path));
}

}  // namespace
