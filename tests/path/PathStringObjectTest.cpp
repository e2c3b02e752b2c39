#include <CMuPathString.h>

#include "MuTestSupport.h"

namespace {

const DWORD kUntouched = 0xC0FFEE;

TEST(CMuPathString, Construction) {
    const CMuPathString empty;
    EXPECT_EQ(Text(empty), u"");
    EXPECT_TRUE(HoldsInvariants(empty));

    const CMuPathString wide(W(u"C:\\dir\\file.txt"));
    EXPECT_EQ(Text(wide), u"C:\\dir\\file.txt");
    EXPECT_TRUE(HoldsInvariants(wide));

    const CMuPathString copy(wide);
    EXPECT_EQ(Text(copy), u"C:\\dir\\file.txt");
    // Different buffers mean that editing the copy cannot change the original.
    EXPECT_NE(FieldsOf(copy).pszBuffer, FieldsOf(wide).pszBuffer);

    const CMuString base(W(u"C:\\base"));
    const CMuPathString fromBase(base);
    EXPECT_EQ(Text(fromBase), u"C:\\base");

    const CMuPathString narrow("C:\\narrow");
    EXPECT_EQ(Text(narrow), u"C:\\narrow");
    EXPECT_TRUE(HoldsInvariants(narrow));
}

TEST(CMuPathString, NullTextGivesTheEmptyPath) {
    // The casts choose the constructor; a bare nullptr would fit both the wide and the narrow one.
    const CMuPathString wide(static_cast<const unsigned short *>(nullptr));
    const CMuPathString narrow(static_cast<const char *>(nullptr));
    EXPECT_EQ(Text(wide), u"");
    EXPECT_EQ(Text(narrow), u"");
    EXPECT_TRUE(HoldsInvariants(wide));
    EXPECT_TRUE(HoldsInvariants(narrow));
}

TEST(CMuPathString, IsACMuStringWithNoDataOfItsOwn) {
    // Equal sizes mean that nothing is lost when a path is copied as a plain CMuString. A data
    // member added to the derived class would break this.
    EXPECT_EQ(sizeof(CMuPathString), sizeof(CMuString));
    const CMuPathString path(W(u"C:\\dir"));
    const CMuString &asString = path;
    EXPECT_EQ(asString.GetLength(), 6u);
}

TEST(CMuPathString, Assignment) {
    CMuPathString target(W(u"old"));
    // Longer than the target's text, so the assignment has to grow the buffer and not only copy.
    const CMuPathString source(W(u"C:\\a rather longer path\\than before"));
    SetLastError(kUntouched);
    CMuPathString &result = (target = source);
    EXPECT_EQ(&result, &target);
    EXPECT_EQ(Text(target), Text(source));
    EXPECT_EQ(GetLastError(), 0u);
    EXPECT_TRUE(HoldsInvariants(target));
}

TEST(CMuPathString, AssignmentThatCannotGrowLeavesTheObject) {
    CMuPathString target(W(u"old"));
    const CMuPathString source(W(u"C:\\a rather longer path"));
    MuTestFailAllocation(1);
    // The new buffer must be secured before the old text is given up.
    target = source;
    MuTestFailAllocation(0);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_OUTOFMEMORY));
    EXPECT_EQ(Text(target), u"old");
    EXPECT_TRUE(HoldsInvariants(target));
}

TEST(CMuPathString, ObjectWithoutBufferFailsEveryOperation) {
    MuTestFailAllocation(1);
    CMuPathString path;
    MuTestFailAllocation(0);
    // Without the null buffer none of the checks below would mean anything, so the test stops
    // here.
    ASSERT_EQ(FieldsOf(path).pszBuffer, nullptr);
    // The operation runs while the arguments are evaluated, so the lambda reads the last error
    // just after it.
    const auto expectOutOfMemory = [](int nResult, int nExpected) {
        EXPECT_EQ(nResult, nExpected);
        EXPECT_EQ(GetLastError(), DWORD(ERROR_OUTOFMEMORY));
    };
    SetLastError(kUntouched);
    expectOutOfMemory(path.AddBackslash(), 0);
    expectOutOfMemory(path.AddExtension(W(u".txt")), 0);
    expectOutOfMemory(path.RenameExtension(W(u"bak")), 0);
    expectOutOfMemory(path.Append(W(u"x")), 0);
    expectOutOfMemory(path.QuoteSpaces(), 0);
    expectOutOfMemory(path.Canonicalize(), 0);
    expectOutOfMemory(path.CompactPath(nullptr, 100), 0);
    expectOutOfMemory(path.CompactPathEx(10), 0);
    expectOutOfMemory(path.FileExists(), 0);
    // An empty path that has a buffer does count as relative; here the 0 reports the failure
    // instead.
    expectOutOfMemory(path.IsRelative(), 0);
    expectOutOfMemory(path.MatchSpec(W(u"*")), 0);
    SetLastError(kUntouched);
    // These eight return nothing, so the last error is their only sign of failure.
    path.RemoveBackslash();
    path.RemoveBlanks();
    path.UnquoteSpaces();
    path.MakeShortPath();
    path.StripPath();
    path.StripToRoot();
    path.RemoveExtension();
    path.RemoveFileSpec();
    EXPECT_EQ(GetLastError(), DWORD(ERROR_OUTOFMEMORY));
    EXPECT_EQ(Text(path.FindExtension()), u"");
    EXPECT_EQ(GetLastError(), DWORD(ERROR_OUTOFMEMORY));
    EXPECT_EQ(Text(path.FindFileName()), u"");
    EXPECT_EQ(Text(path.SkipRoot()), u"");
    EXPECT_EQ(Text(path.FindOnPath()), u"");
    EXPECT_EQ(GetLastError(), DWORD(ERROR_OUTOFMEMORY));
    EXPECT_EQ(FieldsOf(path).pszBuffer, nullptr);

    // As an argument: copying from it fails the same way.
    CMuPathString target(W(u"kept"));
    target = path;
    EXPECT_EQ(GetLastError(), DWORD(ERROR_OUTOFMEMORY));
    // The missing source buffer is noticed before the target is touched, so the old text stays.
    EXPECT_EQ(Text(target), u"kept");
}

// A class of a caller's that writes into the buffer itself, as the header
// tells it to: room through Grow(), the length set, and TextChangedFrom()
// where it stored text that the record may not cover.
class CRawPath : public CMuPathString {
public:
    explicit CRawPath(const char16_t *pszText) : CMuPathString(W(pszText)) {}
    // The whole text replaced.
    void WriteWhole(const std::u16string &text) {
        ASSERT_TRUE(EnsureBuffer() && Grow(static_cast<DWORD>(text.size()) + 1));
        for (size_t i = 0; i < text.size(); ++i) pszBuffer[i] = text[i];
        pszBuffer[text.size()] = 0;
        dwLength = static_cast<DWORD>(text.size());
        TextChangedFrom(0);
    }
    // A zero stored inside the text, the length kept.
    void CutAt(DWORD dwIndex) {
        pszBuffer[dwIndex] = 0;
        TextChangedFrom(dwIndex);
    }
    // A text without zero units written behind the current one: its length
    // is its text's, so the record needs no word.
    void Extend(const std::u16string &text) {
        ASSERT_TRUE(Grow(dwLength + static_cast<DWORD>(text.size()) + 1));
        for (size_t i = 0; i < text.size(); ++i) pszBuffer[dwLength + i] = text[i];
        dwLength += static_cast<DWORD>(text.size());
        pszBuffer[dwLength] = 0;
    }
    // The mistake that the record cannot survive: a zero stored without
    // saying so.
    void CutSilently(DWORD dwIndex) { pszBuffer[dwIndex] = 0; }
};

TEST(DerivedClass, WritingTheBufferAsTheHeaderSaysKeepsAppendsRight) {
    CRawPath path(u"C:\\dir\\file.txt");
    path += W(u"x");
    path.WriteWhole(u"C:\\a");
    path += W(u"bc");
    EXPECT_EQ(Text(path), u"C:\\abc");
    EXPECT_EQ(path.Append(W(u"d e")), 1);
    EXPECT_EQ(Text(path), u"C:\\abc\\d e");
    EXPECT_TRUE(HoldsInvariants(path));

    path.CutAt(3);
    EXPECT_TRUE(HoldsInvariants(path));
    path += W(u"XY");
    // Behind the first zero, the length grown by the text's.
    EXPECT_EQ(TextToZero(path), u"C:\\XY");
    EXPECT_EQ(path.GetLength(), 12u);
    EXPECT_TRUE(HoldsInvariants(path));

    path.WriteWhole(std::u16string(40, u'p'));
    path.Extend(u".txt");
    EXPECT_EQ(path.AddExtension(W(u".bak")), 1);
    EXPECT_EQ(Text(path), std::u16string(40, u'p') + u".txt");
    EXPECT_EQ(path.RenameExtension(W(u"log")), 1);
    path += W(u"!");
    EXPECT_EQ(Text(path), std::u16string(40, u'p') + u".log!");
    EXPECT_TRUE(HoldsInvariants(path));
}

// The checker of the tests sees a zero that the record rules out, and a
// debug build of the library stops at the next append instead of putting
// the text behind the wrong unit.
TEST(DerivedClass, AZeroStoredWithoutSayingSoIsCaught) {
    CRawPath path(u"abcdef");
    path += W(u"g");
    path.CutSilently(2);
    EXPECT_FALSE(HoldsInvariants(path));
#ifdef NDEBUG
    GTEST_SKIP() << "the library's checks are in its debug builds";
#else
    EXPECT_DEATH(path += W(u"x"), "TextChangedFrom");
#endif
}

}  // namespace
