// mupath's text at the edges: UTF-8 both ways, and lines of a byte stream.
#include "MuTestSupport.h"
#include "Text.h"

namespace {

TEST(Utf8, BothWays) {
    EXPECT_EQ(Mupath::FromUtf8("C:\\\xC3\xA9t\xC3\xA9 \xE6\x97\xA5 \xF0\x9F\x98\x80"),
              u"C:\\\u00e9t\u00e9 \u65e5 \U0001F600");
    EXPECT_EQ(Mupath::ToUtf8(u"C:\\\u00e9t\u00e9 \u65e5 \U0001F600"),
              "C:\\\xC3\xA9t\xC3\xA9 \xE6\x97\xA5 \xF0\x9F\x98\x80");
    // Bytes that are no UTF-8 read as U+FFFD; a lone surrogate writes as it.
    EXPECT_EQ(Mupath::FromUtf8("a\xFF"
                               "b\xE1\x80"),
              u"a\uFFFDb\uFFFD");
    EXPECT_EQ(Mupath::ToUtf8(std::u16string(u"a") + char16_t(0xD800) + u"b"),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(Mupath::FromUtf8(""), u"");
}

TEST(Utf8, TellsWhetherTheBytesWereUtf8) {
    const struct {
        std::string bytes;
        bool bMalformed;
    } cases[] = {
        {"", false},
        {"plain", false},
        {"\xC3\xA9t\xC3\xA9", false},
        {"\xEF\xBF\xBD", false},  // U+FFFD itself
        {"a\xFF", true},
        {"\xE1\x80", true},
        {"\xED\xA0\x80", true},  // a surrogate
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bytes);
        bool bMalformed = !c.bMalformed;
        Mupath::FromUtf8(c.bytes, &bMalformed);
        EXPECT_EQ(bMalformed, c.bMalformed);
    }
}

TEST(Quoted, CutsAfterTheEchoLengthOutsideASurrogatePair) {
    EXPECT_EQ(Mupath::Quoted(u"C:\\\u00e9"), "'C:\\\xC3\xA9'");
    const std::u16string strFits(Mupath::kEchoUnits, u'a');
    EXPECT_EQ(Mupath::Quoted(strFits), "'" + std::string(Mupath::kEchoUnits, 'a') + "'");
    EXPECT_EQ(Mupath::Quoted(strFits + u"b"), "'" + std::string(Mupath::kEchoUnits, 'a') + "'...");
    // A pair that the cut would split goes as a whole.
    const std::u16string strPair = std::u16string(Mupath::kEchoUnits - 1, u'a') + u"\U0001F600";
    EXPECT_EQ(Mupath::Quoted(strPair), "'" + std::string(Mupath::kEchoUnits - 1, 'a') + "'...");
}

std::vector<std::string> LinesOf(const std::vector<std::string> &chunks) {
    Mupath::LineSplitter splitter;
    std::vector<std::string> lines;
    std::string strLine;
    for (const std::string &strChunk : chunks) {
        splitter.Add(strChunk.data(), strChunk.size());
        while (splitter.Next(strLine, false)) lines.push_back(strLine);
    }
    while (splitter.Next(strLine, true)) lines.push_back(strLine);
    return lines;
}

TEST(LineSplitter, Lines) {
    const struct {
        std::vector<std::string> chunks;
        std::vector<std::string> lines;
    } cases[] = {
        {{"a\nb\n"}, {"a", "b"}},     {{"a\nb"}, {"a", "b"}},  // the last line needs no LF
        {{"a\r\nb\r\n"}, {"a", "b"}}, {{"a\r\r\n"}, {"a\r"}},  // one CR goes, with its LF
        {{"\n\nx\n"}, {"", "", "x"}}, {{"ab", "c\nd", "", "e\n"}, {"abc", "de"}},  // lines across reads
        {{"a\r", "\nb"}, {"a", "b"}}, {{""}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.chunks.front());
        EXPECT_EQ(LinesOf(c.chunks), c.lines);
    }
}

}  // namespace
