// The call forms that plain literals give, which must compile (checked with
// -fsyntax-only by CTest). LITERAL(x) is u"x", or L"x" where wchar_t has 16 bits.
#include <CMuPathString.h>
#include <CMuString.h>

#if defined(MU_WIDE_LITERALS)
// Spells out calls on the string and path types with literals, null pointers, single characters
// and other objects of these types, so that a missing or ambiguous overload stops the compile. The
// macro lets the same calls cover both kinds of literal. Its ## joins the prefix to the argument
// before any expansion, so the argument must be a literal itself, not a macro that names one.
#define LITERAL(x) L##x
#else
#define LITERAL(x) u##x
#endif

void StringForms(CMuString &str, CMuString &strToken, const unsigned short *pszNull) {
    // nullptr converts to any pointer type while pszNull has exactly one, so the two can fail in
    // overload resolution separately.
    CMuString strText(LITERAL("abc")), strNull(nullptr), strFromNullVariable(pszNull);
    // This form of initialisation needs a constructor that is not explicit.
    CMuString strCopied = LITERAL("abc");
    str = LITERAL("abc");
    str = nullptr;
    str = pszNull;
    str += LITERAL("abc");
    str += nullptr;
    // 'x' is a char and 0x263A an int; neither is the 16-bit unit type, yet each must find one
    // best overload.
    str += 'x';
    str += 0x263A;
    str += strText;
    str.Format(LITERAL("%d %s"), 1, LITERAL("a"));
    str.AppendFormat(LITERAL("%d"), 2);
    DWORD dw = 0;
    // A literal 0 is an int and also a null pointer constant, so an overload with a pointer in
    // this place could compete.
    str.Find(LITERAL("b"), &dw, 0);
    str.Find('b', &dw, 0);
    str.FindOneOf(LITERAL("bc"), &dw, 0);
    str.ReverseFindOneOf(LITERAL("bc"), &dw);
    (void)str.GetNbOccurrences(LITERAL("b"));
    (void)str.GetNbOccurrences('b');
    str.ExtractToken(LITERAL(" "), strToken);
    str.GetToken(LITERAL(" "), strToken, &dw);
    // The third argument is a value here and a pointer in the call above, and the two must stay
    // distinct.
    str.GetToken(LITERAL(" "), strToken, DWORD(1));
    str.TrimLeft(LITERAL(" "));
    str.TrimLeft('x');
    str.TrimRight(LITERAL(" "));
    str.Insert(LITERAL("x"), 0);
    str.Insert('x', 0);
    str.Replace(LITERAL("a"), LITERAL("b"));
    str.Replace(LITERAL("a"), nullptr);
    str.Replace(pszNull, LITERAL("b"));
    str.Replace('a', 'b');
    str.Replace(LITERAL("a"), strText);
    (void)str.Compare(LITERAL("abc"));
    (void)str.CompareNoCase(LITERAL("abc"));
    (void)(str < LITERAL("b") || str <= LITERAL("b") || str > LITERAL("b") || str >= LITERAL("b") ||
           str == LITERAL("b") || str != LITERAL("b") || str == nullptr || str == pszNull || str == strText);
    CMuString strJoined = str + LITERAL("d");
    strJoined = str + 'd';
    strJoined = str + strText;
}

void PathForms(CMuPathString &path, const unsigned short *pszNull) {
    CMuPathString pathText(LITERAL("C:\\dir")), pathNull(nullptr);
    CMuPathString pathCopied = LITERAL("C:\\dir");
    path = LITERAL("C:\\dir\\file.txt");
    path.AddExtension(LITERAL(".txt"));
    path.RenameExtension(LITERAL("bak"));
    path.Append(LITERAL("file"));
    path.Append(pszNull);
    CMuPathString relative = path.RelativePathTo(LITERAL("C:\\a"), 1, LITERAL("C:\\b\\c"), 0);
    relative = path.RelativePathTo(pszNull, 1, LITERAL("C:\\b"), 1);
    // A path object stands where the calls above pass a literal.
    relative = path.RelativePathTo(LITERAL("C:\\a"), 1, path, 0);
    (void)path.IsContentType(LITERAL("text/html"));
    (void)path.IsPrefix(LITERAL("C:\\"));
    (void)path.IsSameRoot(LITERAL("C:\\x"));
    (void)path.MatchSpec(LITERAL("*.txt"));
    path += LITERAL("x");
    (void)(path == LITERAL("x"));
}
