// The file specification and quoting: PathQuoteSpacesW, PathUnquoteSpacesW,
// PathStripPathW, PathIsFileSpecW, PathIsLFNFileSpecW.
#include "MuPlatform.h"
#include "PathTestSupport.h"

namespace {

// Checks the functions that quote, unquote and strip a path in its own buffer, and those that tell
// whether a text is a bare file name or a long one. Editing functions go through RunEdits, which
// compares the text left in the buffer, and yes or no functions through RunTests. Both helpers set
// the last error to a marker before the call and expect to find it unchanged. The result of
// PathQuoteSpacesW has a test of its own, because RunEdits ignores what an edit returns.
const DWORD kUntouched = 0xC0FFEE;

// Holds strings rather than pointers because some rows are joined at run time from long runs of a
// letter; for that reason a row cannot stand for a null path.
struct EditRow {
    std::u16string before;
    std::u16string after;
};

template <typename Edit>
void RunEdits(const EditRow *pRows, size_t cRows, Edit edit) {
    for (size_t i = 0; i < cRows; ++i) {
        SCOPED_TRACE(Escape(pRows[i].before));
        // Edits happen in place, so each row gets a fresh writable copy and the table keeps its
        // original text.
        std::u16string buffer = Padded(pRows[i].before);
        SetLastError(kUntouched);
        edit(Buffer(buffer));
        // Compares up to the first zero only; units that an edit leaves behind the new terminator
        // do not matter.
        EXPECT_EQ(UpToZero(Buffer(buffer)), pRows[i].after);
        EXPECT_EQ(GetLastError(), kUntouched);
    }
}

// The length limit lies between two rows: 255 letters and a space make 256 units, which become 258
// with quotes, while 256 letters and a space would become 259 and are left as they are.
TEST(PathQuoteSpacesW, Table) {
    const EditRow rows[] = {
        {u"a b", u"\"a b\""},
        {u" ", u"\" \""},
        {u"\"a b\"", u"\"\"a b\"\""},  // quoted again
        {u"ab", u"ab"},
        {u"", u""},
        {u"a\tb", u"a\tb"},  // only the space (32) counts
        {u"a\u00a0b", u"a\u00a0b"},
        {std::u16string(255, u'a') + u" ", u"\"" + std::u16string(255, u'a') + u" \""},
        {std::u16string(256, u'a') + u" ", std::u16string(256, u'a') + u" "},  // quoted, it would not fit
        {std::u16string(258, u'a') + u" ", std::u16string(258, u'a') + u" "},
        {std::u16string(260, u'a') + u" ", std::u16string(260, u'a') + u" "},
    };
    RunEdits(rows, sizeof rows / sizeof rows[0], [](unsigned short *p) { MuPlatform::PathQuoteSpacesW(p); });
}

// TRUE if spaces were found, as the documentation says, whether or not the
// quotes fit.
TEST(PathQuoteSpacesW, ResultTellsWhetherTheTextHasASpace) {
    struct Row {
        std::u16string text;
        bool bSpace;
    };
    // Length and answer are independent: 300 letters with a space report TRUE though no quotes are
    // added, and 300 letters without one report FALSE.
    const Row cases[] = {
        {u"a b", true},
        {u"ab", false},
        {u"", false},
        {std::u16string(255, u'a') + u" ", true},
        {std::u16string(256, u'a') + u" ", true},  // left unquoted
        {std::u16string(300, u'a') + u" ", true},
        {std::u16string(300, u'a'), false},
    };
    for (const Row &c : cases) {
        // Names the row by its length, since the long rows differ in little else and would flood
        // the trace.
        SCOPED_TRACE(c.text.size());
        std::u16string buffer = Padded(c.text);
        EXPECT_EQ(MuPlatform::PathQuoteSpacesW(Buffer(buffer)) != 0, c.bSpace);
    }
}

// Quotes are removed only when the first and the last unit are both quotes, so one at a single end
// stays, and so does a pair with spaces outside it. Quotes inside the pair are kept: "a"b" becomes
// a"b.
TEST(PathUnquoteSpacesW, Table) {
    const EditRow rows[] = {
        {u"\"a b\"", u"a b"},
        {u"\"a\"", u"a"},
        {u"\"\"", u""},
        {u"\"", u""},  // a lone quote both opens and closes
        {u"\"a b", u"\"a b"},
        {u"a b\"", u"a b\""},
        {u" \"a\" ", u" \"a\" "},
        {u"\"a\"b\"", u"a\"b"},
        {u"\"\"a\"\"", u"\"a\""},  // one pair at a time
        {u"", u""},
    };
    RunEdits(rows, sizeof rows / sizeof rows[0], MuPlatform::PathUnquoteSpacesW);
}

TEST(PathStripPathW, Table) {
    const EditRow rows[] = {
        {u"C:\\dir\\file.txt", u"file.txt"},
        {u"C:\\dir\\", u"dir\\"},  // a trailing backslash stays with its name
        {u"C:\\", u"C:\\"},
        {u"C:", u"C:"},
        {u"C:dir", u"dir"},
        {u"C:/dir/file", u"file"},
        {u"x:y", u"y"},
        {u"\\\\server\\share", u"share"},
        {u"\\\\server", u"server"},
        {u"\\\\?\\UNC\\", u"UNC\\"},
        {u"\\", u"\\"},
        {u"//", u"//"},
        {u"file", u"file"},
        {u"", u""},
    };
    RunEdits(rows, sizeof rows / sizeof rows[0], MuPlatform::PathStripPathW);
}

// Uses pointers, unlike EditRow, so that a row can pass null.
struct TestRow {
    const char16_t *pszPath;
    bool bYes;
};

template <typename Test>
void RunTests(const TestRow *pRows, size_t cRows, Test test) {
    for (size_t i = 0; i < cRows; ++i) {
        SCOPED_TRACE(Show(pRows[i].pszPath));
        SetLastError(kUntouched);
        EXPECT_EQ(test(Arg(pRows[i].pszPath)) != 0, pRows[i].bYes);
        EXPECT_EQ(GetLastError(), kUntouched);
    }
}

// One backslash or colon anywhere is enough for a no. The empty text has neither and passes, while
// null fails.
TEST(PathIsFileSpecW, Table) {
    const TestRow rows[] = {
        {nullptr, false}, {u"", true},    {u"file.txt", true},
        {u"a b", true},   {u"a/b", true},  // a forward slash is not a separator here
        {u"a\\b", false}, {u"\\", false}, {u"a:b", false},
        {u":", false},    {u"C:", false}, {u"C:\\dir", false},
    };
    RunTests(rows, sizeof rows / sizeof rows[0], MuPlatform::PathIsFileSpecW);
}

// A name is long when it does not fit 8.3: more than 8 units before the dot, more than 3 after it,
// a second dot or a space. Characters such as + or * do not make it long. Paths are not split
// first, so dir\file has 8 units and fits, \dir\file has 9 and does not, and .\file has 5 after
// its dot.
TEST(PathIsLFNFileSpecW, Table) {
    const TestRow rows[] = {
        {nullptr, false},
        {u"", false},
        {u"abc", false},
        {u"ABC.TXT", false},
        {u"Abc", false},  // case does not make a long name
        {u"abcdefgh.txt", false},
        {u"abcdefgh", false},
        {u"abcdefghi", true},
        {u"abcdefghi.txt", true},
        {u"ab.cdef", true},
        {u"a.b.c", true},
        {u"a b", true},
        {u".a", false},
        {u"a.", false},
        {u".", false},
        {u"..", true},  // a second dot
        {u"ab+c", false},
        {u"ab;c", false},
        {u"ab[c", false},
        {u"a*", false},
        {u"ABC~1", false},
        {u"dir\\file", false},  // the separators count as name units
        {u"\\dir\\file", true},
        {u"c:\\dir", false},
        {u"C:\\dir\\file.txt", true},
        {u".\\file", true},
    };
    RunTests(rows, sizeof rows / sizeof rows[0], MuPlatform::PathIsLFNFileSpecW);
}

}  // namespace
