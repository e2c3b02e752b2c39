// The call forms that plain literals give, which must compile (checked with
// -fsyntax-only by CTest). TEXT(x) is u"x", or L"x" where wchar_t has 16 bits.
#include <CMuPathString.h>
#include <CMuString.h>

#if defined(MU_WIDE_LITERALS)
#define TEXT(x) L##x
#else
#define TEXT(x) u##x
#endif

// The body is only type-checked, never run, so what counts is the type of each argument. pszNull
// gives the null text as a pointer variable, which overload resolution treats differently from the
// literal nullptr, so both forms appear.
void StringForms(CMuString &str, CMuString &strToken, const unsigned short *pszNull) {
    CMuString strText(TEXT("abc")), strNull(nullptr), strFromNullVariable(pszNull);
    // Copy-initialization needs a converting constructor: marking it explicit would break this
    // line but not the one above.
    CMuString strCopied = TEXT("abc");
    str = TEXT("abc");
    str = nullptr;
    str = pszNull;
    str += TEXT("abc");
    str += nullptr;
    str += 'x';
    // An int constant other than 0 cannot become a pointer, so it can only be a character. A
    // literal 0 could be either, which is why RefusedAmbiguousZero.cpp must fail.
    str += 0x263A;
    str += strText;
    str.Format(TEXT("%d %s"), 1, TEXT("a"));
    str.AppendFormat(TEXT("%d"), 2);
    DWORD dw = 0;
    str.Find(TEXT("b"), &dw, 0);
    str.Find('b', &dw, 0);
    str.FindOneOf(TEXT("bc"), &dw, 0);
    str.ReverseFindOneOf(TEXT("bc"), &dw);
    (void)str.GetNbOccurrences(TEXT("b"));
    (void)str.GetNbOccurrences('b');
    str.ExtractToken(TEXT(" "), strToken);
    str.GetToken(TEXT(" "), strToken, &dw);
    // The third argument goes by value here and by address in the line above, so the two calls
    // must stay distinct.
    str.GetToken(TEXT(" "), strToken, DWORD(1));
    str.TrimLeft(TEXT(" "));
    str.TrimLeft('x');
    str.TrimRight(TEXT(" "));
    str.Insert(TEXT("x"), 0);
    str.Insert('x', 0);
    str.Replace(TEXT("a"), TEXT("b"));
    str.Replace(TEXT("a"), nullptr);
    str.Replace(pszNull, TEXT("b"));
    str.Replace('a', 'b');
    str.Replace(TEXT("a"), strText);
    (void)str.Compare(TEXT("abc"));
    (void)str.CompareNoCase(TEXT("abc"));
    (void)(str < TEXT("b") || str <= TEXT("b") || str > TEXT("b") || str >= TEXT("b") || str == TEXT("b") ||
           str != TEXT("b") || str == nullptr || str == pszNull || str == strText);
    CMuString strJoined = str + TEXT("d");
    strJoined = str + 'd';
    strJoined = str + strText;
}

void PathForms(CMuPathString &path, const unsigned short *pszNull) {
    CMuPathString pathText(TEXT("C:\\dir")), pathNull(nullptr);
    CMuPathString pathCopied = TEXT("C:\\dir");
    path = TEXT("C:\\dir\\file.txt");
    path.AddExtension(TEXT(".txt"));
    path.RenameExtension(TEXT("bak"));
    path.Append(TEXT("file"));
    path.Append(pszNull);
    CMuPathString relative = path.RelativePathTo(TEXT("C:\\a"), 1, TEXT("C:\\b\\c"), 0);
    relative = path.RelativePathTo(pszNull, 1, TEXT("C:\\b"), 1);
    // One end is a literal and the other a path object, so each must be accepted independently of
    // the other.
    relative = path.RelativePathTo(TEXT("C:\\a"), 1, path, 0);
    (void)path.IsContentType(TEXT("text/html"));
    (void)path.IsPrefix(TEXT("C:\\"));
    (void)path.IsSameRoot(TEXT("C:\\x"));
    (void)path.MatchSpec(TEXT("*.txt"));
    path += TEXT("x");
    (void)(path == TEXT("x"));
}
