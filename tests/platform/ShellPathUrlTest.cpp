// PathIsURLW: a scheme of two or more letters, digits, + - or . and a colon.
#include "MuPlatform.h"
#include "PathTestSupport.h"

namespace {

TEST(PathIsURLW, Table) {
    struct Row {
        const char16_t *pszPath;
        bool bYes;
    };
    const Row cases[] = {
        {nullptr, false},         {u"", false},          {u"http://host/x", true}, {u"HTTP://host", true},
        {u"https://host", true},  {u"ftp://host", true}, {u"file:///C:/x", true},  {u"file:x", true},
        {u"mailto:a@b", true},    {u"news:a", true},     {u"about:blank", true},   {u"res://a", true},
        {u"ms-settings:x", true}, {u"xyz://a", true},  // any scheme, known or not
        {u"http:", true},                              // nothing after the colon is needed
        {u"ab:", true},           {u"1a:x", true},       {u"a+b:x", true},         {u"a.b:x", true},
        {u"x:a", false},  // one unit is a drive, not a scheme
        {u"C:\\a", false},        {u":a", false},        {u"a_b:x", false},        {u"a b:x", false},
        {u"ht tp://a", false},    {u"http", false},      {u"\\\\a\\b", false},
    };
    for (const Row &c : cases) {
        SCOPED_TRACE(Show(c.pszPath));
        SetLastError(0xC0FFEE);
        EXPECT_EQ(MuPlatform::PathIsURLW(Arg(c.pszPath)) != 0, c.bYes);
        EXPECT_EQ(GetLastError(), 0xC0FFEEu);
    }
}

}  // namespace
