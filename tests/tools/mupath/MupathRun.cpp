/*
 * Runs the command-line tool's entry point inside the test process and checks table rows against
 * it. RunMupath() serves the input string line by line and collects each output in a string of its
 * own. ExpectRuns() sends each row through it and compares standard output, standard error and
 * exit status. A row that differs is let pass only when it names a service call and
 * MuTestWineDiffers() accepts that call.
 */
#include "MupathRun.h"

#include "MuTestSupport.h"
#include "Text.h"

namespace {

class StringInput : public Mupath::Input {
public:
    explicit StringInput(const std::u16string &strText) : m_strText(strText) {}
    bool ReadLine(std::u16string &strLine, bool &bMalformed) override {
        bMalformed = false;
        if (m_iNext >= m_strText.size()) return false;
        size_t iEnd = m_strText.find(u'\n', m_iNext);
        if (iEnd == std::u16string::npos) iEnd = m_strText.size();
        strLine = m_strText.substr(m_iNext, iEnd - m_iNext);
        // Steps over the newline. After "a\n" the index is 2, the size, so no empty second line
        // follows; after "a" it is also 2, already past the end.
        m_iNext = iEnd + 1;
        return true;
    }

private:
    std::u16string m_strText;
    size_t m_iNext = 0;
};

class StringOutput : public Mupath::Output {
public:
    void Write(std::u16string_view text) override { strText += text; }
    std::u16string strText;
};

std::string Joined(const std::vector<std::u16string> &arguments) {
    std::string strText = "mupath";
    for (const std::u16string &strArgument : arguments) strText += " [" + Escape(strArgument) + "]";
    return strText;
}

}  // namespace

MupathRun RunMupath(const std::vector<std::u16string> &arguments, const std::u16string &strInput) {
    StringInput input(strInput);
    StringOutput output;
    StringOutput error;
    Mupath::Streams streams{input, output, error};
    const int nStatus = Mupath::Run(arguments, streams);
    return {nStatus, output.strText, error.strText};
}

void ExpectRuns(const std::vector<MupathCase> &cases) {
    for (const MupathCase &c : cases) {
        SCOPED_TRACE(Joined(c.arguments));
        const MupathRun run = RunMupath(c.arguments, c.strInput);
        // Worked out before any EXPECT runs, because a listed wine difference must skip the row
        // without recording a failure.
        const bool bSame = run.strOut == c.strOut && run.nStatus == c.nStatus &&
                           (c.strErrHolds.empty() ? run.strErr.empty()
                                                  : run.strErr.find(c.strErrHolds) != std::u16string::npos);
        if (!bSame && c.call.pszOperation &&
            MuTestWineDiffers(c.call.pszOperation, c.call.input, c.call.argument))
            continue;
        EXPECT_EQ(Escape(run.strOut), Escape(c.strOut));
        if (c.strErrHolds.empty())
            EXPECT_EQ(Escape(run.strErr), Escape(u""));
        else
            EXPECT_NE(run.strErr.find(c.strErrHolds), std::u16string::npos) << Escape(run.strErr);
        EXPECT_EQ(run.nStatus, c.nStatus);
    }
}
