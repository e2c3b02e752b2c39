/*
 * Gives a running command its options, its output and its ways to fail, and holds small text
 * helpers that commands share. Answers go to standard output; failures, usage errors and warnings
 * go to standard error under the command's name, so a pipe carries answers alone. Fail and
 * UsageError return the status to exit with, so a command can report and return in one statement.
 * ForEachPath runs a callback over one operand or over the lines of standard input, and records
 * for PathMalformed whether the current path was UTF-8.
 */
#include "Command.h"

#include <stdio.h>

#include <algorithm>

#include "Text.h"

namespace Mupath {

const std::u16string *Invocation::Option(const std::string &strName) const {
    const auto it = options.find(strName);
    return it == options.end() ? nullptr : &it->second;
}

void Invocation::Answer(std::u16string_view text) {
    m_streams.out.Write(text);
    m_streams.out.Write(u"\n");
}

int Invocation::Fail(std::u16string_view message) {
    m_streams.err.Write(FromAscii("mupath " + m_command.strName + ": "));
    m_streams.err.Write(message);
    m_streams.err.Write(u"\n");
    return kFailure;
}

int Invocation::Fail(std::string_view message) { return Fail(FromUtf8(message)); }

int Invocation::UsageError(std::string_view message) {
    Fail(message);
    m_streams.err.Write(FromAscii("usage: mupath " + m_command.strName + " " + m_command.strSynopsis +
                                  "\n(mupath " + m_command.strName + " --help tells more)\n"));
    return kUsage;
}

void Invocation::Warn(std::string_view message) {
    m_streams.err.Write(FromAscii("mupath " + m_command.strName + ": warning: "));
    m_streams.err.Write(FromUtf8(message));
    m_streams.err.Write(u"\n");
}

int Invocation::ForEachPath(const std::u16string &strOperand, bool bMalformed,
                            const std::function<int(const std::u16string &)> &answer) {
    if (strOperand != u"-") {
        m_bPathMalformed = bMalformed;
        return answer(strOperand);
    }
    // max finds the worst because the statuses rise with severity; empty input asks nothing and
    // counts as success.
    int nWorst = kSuccess;
    std::u16string strLine;
    unsigned long ulLine = 0;
    while (m_streams.in.ReadLine(strLine, m_bPathMalformed)) {
        ++ulLine;
        if (m_bPathMalformed) {
            Warn("line " + std::to_string(ulLine) + " of standard input is not UTF-8: " + Quoted(strLine) +
                 " has U+FFFD for each part that is not");
        }
        nWorst = std::max(nWorst, answer(strLine));
    }
    // Cleared so that the state of the last line does not outlive the loop.
    m_bPathMalformed = false;
    return nWorst;
}

std::string HelpText(const Command &command) {
    std::string strHelp = "usage: mupath " + command.strName;
    if (!command.strSynopsis.empty()) strHelp += " " + command.strSynopsis;
    strHelp += "\n\n" + command.strSummary + "\n";
    if (!command.strDetails.empty()) strHelp += "\n" + command.strDetails;
    return strHelp;
}

std::string DescribeLastError(DWORD dwCode) {
    static const struct {
        DWORD dwCode;
        const char *pszName;
    } kNames[] = {
        {2, "file not found"},
        {3, "path not found"},
        {5, "access denied"},
        {14, "out of memory"},
        {18, "no more files"},
        {53, "network path not found"},
        {87, "invalid parameter"},
        {122, "buffer too small"},
        {123, "invalid name"},
        {126, "module not found"},
        {203, "environment variable not found"},
        {206, "name too long"},
        {234, "more data"},
        {1168, "not found"},
        {1400, "invalid window handle"},
        {1413, "invalid index"},
        {1812, "no string tables"},
        {1814, "no such string block"},
    };
    if (dwCode == 0) return "no error code";
    // 2 gives "last-error 2 (file not found)"; 0x80070002 is written in hexadecimal and without a
    // name, since the table lists plain codes and is compared with the whole value.
    char szCode[32];
    // Shell result codes (HRESULT) read best in hexadecimal.
    snprintf(szCode, sizeof szCode, dwCode >= 0x80000000u ? "0x%08X" : "%u", unsigned(dwCode));
    std::string strText = std::string("last-error ") + szCode;
    for (const auto &name : kNames)
        if (name.dwCode == dwCode) return strText + " (" + name.pszName + ")";
    return strText;
}

bool ParseUnsigned(const std::u16string &text, unsigned int &uValue) {
    // Ten digits are the length of 4294967295. The bound keeps the sum at 9999999999 or less, far
    // inside 64 bits, so the range check below sees the true value: 4294967296 passes here and
    // fails there. uValue is written on success only.
    if (text.empty() || text.size() > 10) return false;
    unsigned long long ullValue = 0;
    for (char16_t c : text) {
        if (c < u'0' || c > u'9') return false;
        ullValue = ullValue * 10 + (c - u'0');
    }
    if (ullValue > 0xFFFFFFFFull) return false;
    uValue = static_cast<unsigned int>(ullValue);
    return true;
}

}  // namespace Mupath
