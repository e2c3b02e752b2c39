// Every public header, and the templates that callers instantiate, compile
// without a warning at the callers' usual levels (CTest compiles this with
// -Wall -Wextra -Wpedantic -Wconversion -Wshadow -Werror).
#include <CMuError.h>
#include <CMuObject.h>
#include <CMuPathString.h>
#include <CMuString.h>
#include <CMuStringLessNoCase.h>
#include <CMuStringStd.h>
#include <CMuSysPathString.h>
#include <MuPlatformTypes.h>
#include <stddef.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

// Puts the string and path types through assignment, formatting, searching, comparison, ordered
// and hashed containers, streams and standard strings, so that their inline and template code is
// instantiated under the strict warnings. Most results are added to nFound and returned, which
// leaves few values unused.
int Everything(CMuString &str, CMuPathString &path, CMuSysPathString &sys) {
    CMuString strCopy(str), strToken;
    strCopy = u"abc";
    strCopy += u'x';
    strCopy += str;
    str.Format(u"%s %d %s", strCopy, 1, path);
    str.AppendFormat(u"%u", 2u);
    // Pointers to these integer types do not convert into one another, so the searches below must
    // accept each as it stands.
    DWORD dw = 0;
    size_t n = 0;
    unsigned long ul = 0;
    int nFound = str.Find(u'a', &dw) + str.Find(u"a", &n) + str.FindOneOf(u"ab", &ul) +
                 str.ReverseFind(u'a', &n) + str.ReverseFindOneOf(u"ab", &ul) +
                 str.GetToken(u" ", strToken, &n);
    for (unsigned short wUnit : str) nFound += wUnit;
    // size() is cast because adding a size_t to an int would narrow it, which -Wconversion with
    // -Werror turns into a failed build.
    nFound += static_cast<int>(str.size()) + str[n] + str[ul] + str[0];
    nFound += (u"a" == str) + (u"a" < path) + (str == u"a");
    const CMuString strJoined = u"pre-" + str;
    path.RenameExtension(u"bak");
    sys = u"C:\\x";
    std::map<CMuString, int, CMuStringLessNoCase> plain;
    std::map<CMuString, int, CMuTextLessNoCase> transparent;
    nFound += static_cast<int>(plain.count(strJoined) + transparent.count(u"a"));
    // Declaring the map instantiates its class, constructor and destructor; no lookup or insertion
    // is compiled for it.
    std::unordered_map<CMuString, int, CMuStringHashNoCase, CMuStringEqualNoCase> folded;
    std::vector<CMuString> names = {u"b", u"a"};
    std::sort(names.begin(), names.end(), CMuStringLessNoCase());
    // Calling through a const object compiles only if the comparator's call operator is const.
    const CMuStringLessNoCase lessCopy = CMuStringLessNoCase();
    nFound += lessCopy(str, strCopy);
    std::ostringstream out;
    out << str << strJoined;
    std::u16string u16(str);
    const std::u16string_view view(str);
    CMuString strFrom(u16);
    strFrom = view;
    strFrom += u16;
    nFound += (strFrom == u16) + (view < strFrom);
    return nFound + static_cast<int>(MuStringToUtf8(str).size() + MuStringFromUtf8("x").GetLength());
}
