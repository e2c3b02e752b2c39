// The path edits that are the library's own logic.
#include <CMuPathString.h>

#include "MuTestSupport.h"

namespace {

// As dwError in a row, this value means that the edit must leave the last error alone; a 0 means
// that the edit must set it to 0.
const DWORD kUntouched = 0xC0FFEE;

// One row of an edit table. The text, the result and the last error are checked together, so a row
// for a failing edit also states what text must remain.
struct EditCase {
    const char16_t *pszBefore;
    const char16_t *pszArgument;  // for the edits that take one
    // For edits that return nothing the lambda supplies 0, so a 0 in those rows says nothing about
    // success.
    int nResult;
    const char16_t *pszAfter;
    DWORD dwError;
};

template <typename Edit>
void RunEdits(const EditCase *pCases, size_t cCases, Edit edit) {
    for (size_t i = 0; i < cCases; ++i) {
        const EditCase &c = pCases[i];
        SCOPED_TRACE(Escape(c.pszBefore) + " / " + (c.pszArgument ? Escape(c.pszArgument) : "null"));
        CMuPathString path(W(c.pszBefore));
        SetLastError(kUntouched);
        // A null argument is passed on as null and not as an empty text, because the edits may
        // tell them apart: AddExtension refuses null but accepts an empty extension.
        EXPECT_EQ(edit(path, c.pszArgument ? W(c.pszArgument) : nullptr), c.nResult);
        EXPECT_EQ(Text(path), std::u16string(c.pszAfter));
        // W and Text run between SetLastError and this check, so neither helper may change the
        // last error.
        EXPECT_EQ(GetLastError(), c.dwError);
        EXPECT_TRUE(HoldsInvariants(path));
    }
}

// The count is taken here because cases is still an array at the place of use; inside RunEdits it
// is only a pointer. Give it an array, not a pointer.
#define RUN_EDITS(cases, edit) RunEdits(cases, sizeof(cases) / sizeof(cases[0]), edit)

// The result is 1 whether or not a backslash had to be added, so callers cannot learn from it that
// the text changed.
TEST(AddBackslash, Table) {
    const EditCase cases[] = {
        {u"", nullptr, 1, u"\\", 0},
        {u"C:\\dir", nullptr, 1, u"C:\\dir\\", 0},
        {u"C:\\dir\\", nullptr, 1, u"C:\\dir\\", 0},
        {u"C:", nullptr, 1, u"C:\\", 0},
        {u"abc", nullptr, 1, u"abc\\", 0},  // the buffer (4 units) was exactly full
    };
    RUN_EDITS(cases, [](CMuPathString &p, const unsigned short *) { return p.AddBackslash(); });
}

TEST(AddBackslash, GrowingFails) {
    CMuPathString path(W(u"abc"));
    // The text abc and its zero fill the 4 units of the buffer, so the backslash forces the
    // allocation that fails here. The old text has to survive.
    MuTestFailAllocation(1);
    SetLastError(kUntouched);
    EXPECT_EQ(path.AddBackslash(), 0);
    MuTestFailAllocation(0);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_OUTOFMEMORY));
    EXPECT_EQ(Text(path), u"abc");
    EXPECT_TRUE(HoldsInvariants(path));
}

TEST(RemoveBackslash, Table) {
    const EditCase cases[] = {
        {u"C:\\dir\\", nullptr, 0, u"C:\\dir", kUntouched},
        {u"C:\\dir\\\\", nullptr, 0, u"C:\\dir\\", kUntouched},  // one at a time
        {u"C:\\", nullptr, 0, u"C:", kUntouched},                // roots too
        {u"\\", nullptr, 0, u"", kUntouched},
        {u"C:\\dir", nullptr, 0, u"C:\\dir", kUntouched},
        {u"", nullptr, 0, u"", kUntouched},
    };
    // RemoveBackslash has no result, so the lambda returns the 0 that the rows expect.
    RUN_EDITS(cases, [](CMuPathString &p, const unsigned short *) {
        p.RemoveBackslash();
        return 0;
    });
}

// An extension is added only when the last component has none, and leaving the text alone still
// counts as success. The argument is appended as given: txt without its dot turns file into
// filetxt.
TEST(AddExtension, Table) {
    const EditCase cases[] = {
        {u"C:\\dir.d\\file", u".txt", 1, u"C:\\dir.d\\file.txt", 0},  // the directory's dot does not count
        {u"file.tar", u".txt", 1, u"file.tar", 0},
        {u"file.", u".txt", 1, u"file.", 0},  // a lone dot is an extension
        {u"file", u"txt", 1, u"filetxt", 0},
        {u"file", u"", 1, u"file", 0},
        {u"", u".txt", 1, u".txt", 0},
        {u"C:\\dir\\", u".txt", 1, u"C:\\dir\\.txt", 0},
        {u"file", nullptr, 0, u"file", ERROR_INVALID_PARAMETER},
    };
    RUN_EDITS(cases, [](CMuPathString &p, const unsigned short *pszArg) { return p.AddExtension(pszArg); });
}

TEST(AddExtension, GrowingFails) {
    CMuPathString path(W(u"abc"));
    // abc.txt needs 8 units with its zero, more than the 4 that abc has, so growing is certain.
    MuTestFailAllocation(1);
    EXPECT_EQ(path.AddExtension(W(u".txt")), 0);
    MuTestFailAllocation(0);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_OUTOFMEMORY));
    EXPECT_EQ(Text(path), u"abc");
}

// The cut is made at the last dot after the last backslash. archive.tar.gz therefore loses only
// .gz, while .profile counts as an extension in full and leaves just the directory.
TEST(RemoveExtension, Table) {
    const EditCase cases[] = {
        {u"archive.tar.gz", nullptr, 0, u"archive.tar", 0},
        {u"file.", nullptr, 0, u"file", 0},
        {u"C:\\dir\\.profile", nullptr, 0, u"C:\\dir\\", 0},
        {u"C:\\dir.d\\file", nullptr, 0, u"C:\\dir.d\\file", 0},
        {u"", nullptr, 0, u"", 0},
    };
    RUN_EDITS(cases, [](CMuPathString &p, const unsigned short *) {
        p.RemoveExtension();
        return 0;
    });
}

// The old dot stays and only what follows it is replaced, so the argument is given without a dot.
// A name without an extension is left as it is and still answers 1.
TEST(RenameExtension, Table) {
    const EditCase cases[] = {
        {u"report.txt", u"bak", 1, u"report.bak", 0},
        {u"report.txt", u"longer-extension", 1, u"report.longer-extension", 0},
        {u"report.txt", u"c", 1, u"report.c", 0},
        {u"report.txt", u".bak", 1, u"report..bak", 0},
        {u"report.txt", u"", 1, u"report.", 0},
        {u"report.txt", nullptr, 1, u"report.", 0},  // null is the empty extension
        {u"report", u"bak", 1, u"report", 0},
        {u"C:\\dir.d\\report", u"bak", 1, u"C:\\dir.d\\report", 0},
        {u"report.", u"bak", 1, u"report.bak", 0},
    };
    RUN_EDITS(cases,
              [](CMuPathString &p, const unsigned short *pszArg) { return p.RenameExtension(pszArg); });
}

TEST(RenameExtension, GrowingFails) {
    CMuPathString path(W(u"report.txt"));
    MuTestFailAllocation(1);
    // The new text would have 7 + 23 = 30 units against the old 10. Room must be made before the
    // old extension is cut, or a failure would leave report. behind.
    EXPECT_EQ(path.RenameExtension(W(u"a-much-longer-extension")), 0);
    MuTestFailAllocation(0);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_OUTOFMEMORY));
    EXPECT_EQ(Text(path), u"report.txt");
    EXPECT_TRUE(HoldsInvariants(path));
}

// The cut falls on the last backslash and takes it along, so C:\file leaves C: and not the root
// C:\. Without a backslash the text stays whole.
TEST(RemoveFileSpec, Table) {
    const EditCase cases[] = {
        {u"C:\\dir\\file", nullptr, 0, u"C:\\dir", 0},
        {u"C:\\file", nullptr, 0, u"C:", 0},  // the backslash goes too
        {u"C:\\dir\\", nullptr, 0, u"C:\\dir", 0},
        {u"\\file", nullptr, 0, u"", 0},
        {u"file", nullptr, 0, u"file", 0},
        {u"", nullptr, 0, u"", 0},
    };
    RUN_EDITS(cases, [](CMuPathString &p, const unsigned short *) {
        p.RemoveFileSpec();
        return 0;
    });
}

TEST(Append, Table) {
    const EditCase cases[] = {
        {u"C:\\dir", u"file", 1, u"C:\\dir\\file", 0},
        {u"C:\\dir\\", u"file", 1, u"C:\\dir\\file", 0},
        {u"", u"file", 1, u"\\file", 0},
        {u"C:\\dir", u"\\file", 1, u"C:\\dir\\\\file", 0},  // separators are not merged
        {u"C:\\dir", nullptr, 1, u"C:\\dir\\", 0},
        {u"C:\\dir", u"", 1, u"C:\\dir\\", 0},
    };
    RUN_EDITS(cases, [](CMuPathString &p, const unsigned short *pszArg) { return p.Append(pszArg); });
}

TEST(Append, GrowingForTheComponentFailsAfterTheBackslash) {
    // Six units, the backslash and the zero make exactly 8, so the first allocation is the one for
    // the component.
    CMuPathString path(W(u"C:\\dir"));  // capacity 8: the backslash fits
    MuTestFailAllocation(1);
    EXPECT_EQ(path.Append(W(u"a-component-that-needs-room")), 0);
    MuTestFailAllocation(0);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_OUTOFMEMORY));
    // A result of 0 does not mean an unchanged path: the backslash is already in place when the
    // component fails.
    EXPECT_EQ(Text(path), u"C:\\dir\\");
    EXPECT_TRUE(HoldsInvariants(path));
}

// Blanks go from both ends only, so the one in my dir stays. The no-break space U+00A0 counts as a
// blank too.
TEST(RemoveBlanks, Table) {
    const EditCase cases[] = {
        {u"  C:\\my dir\\file \t", nullptr, 0, u"C:\\my dir\\file", kUntouched},
        {u" \t\r\n ", nullptr, 0, u"", kUntouched},
        {u"\u00a0x\u00a0", nullptr, 0, u"x", kUntouched},
        {u"", nullptr, 0, u"", kUntouched},
    };
    RUN_EDITS(cases, [](CMuPathString &p, const unsigned short *) {
        p.RemoveBlanks();
        return 0;
    });
}

}  // namespace
