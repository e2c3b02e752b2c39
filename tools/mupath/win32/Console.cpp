// Windows console: the arguments come from the wide command line; a console
// is read and written in UTF-16 (ReadConsoleW, WriteConsoleW), redirected
// streams (files, pipes) in UTF-8, with LF line ends. Input ends at the end
// of a file or pipe, or at a console line that begins with Ctrl+Z.
#include "../Console.h"

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include "../Text.h"

namespace Mupath {

namespace {

bool IsConsole(HANDLE hHandle) {
    DWORD dwMode = 0;
    return GetFileType(hHandle) == FILE_TYPE_CHAR && GetConsoleMode(hHandle, &dwMode);
}

class HandleInput : public Input {
public:
    HandleInput() : m_hInput(GetStdHandle(STD_INPUT_HANDLE)), m_bConsole(IsConsole(m_hInput)) {}

    bool ReadLine(std::u16string &strLine, bool &bMalformed) override {
        bMalformed = false;
        return m_bConsole ? ReadConsoleLine(strLine) : ReadFileLine(strLine, bMalformed);
    }

private:
    bool ReadConsoleLine(std::u16string &strLine) {
        if (m_bAtEnd) return false;
        strLine.clear();
        for (;;) {
            wchar_t wch = 0;
            DWORD cchRead = 0;
            if (!ReadConsoleW(m_hInput, &wch, 1, &cchRead, nullptr) || cchRead == 0 ||
                (wch == 0x1A && strLine.empty())) {
                m_bAtEnd = true;
                return !strLine.empty();
            }
            if (wch == L'\n') break;
            if (wch != L'\r') strLine += static_cast<char16_t>(wch);
        }
        return true;
    }

    bool ReadFileLine(std::u16string &strLine, bool &bMalformed) {
        std::string strBytes;
        while (!m_splitter.Next(strBytes, m_bAtEnd)) {
            if (m_bAtEnd) return false;
            char achBuffer[65536];
            DWORD cbRead = 0;
            if (!ReadFile(m_hInput, achBuffer, sizeof achBuffer, &cbRead, nullptr) || cbRead == 0)
                m_bAtEnd = true;
            m_splitter.Add(achBuffer, cbRead);
        }
        strLine = FromUtf8(strBytes, &bMalformed);
        return true;
    }

    HANDLE m_hInput;
    bool m_bConsole;
    bool m_bAtEnd = false;
    LineSplitter m_splitter;
};

// Redirected output is buffered; standard output is written out before
// anything goes to standard error, and when the program ends.
class HandleOutput : public Output {
public:
    explicit HandleOutput(DWORD dwWhich)
        : m_hOutput(GetStdHandle(dwWhich)),
          m_bConsole(IsConsole(m_hOutput)),
          m_bError(dwWhich == STD_ERROR_HANDLE) {
        if (!m_bError) s_pStandardOutput = this;
    }
    ~HandleOutput() override {
        Flush();
        if (s_pStandardOutput == this) s_pStandardOutput = nullptr;
    }

    void Write(std::u16string_view text) override {
        if (m_bError && s_pStandardOutput) s_pStandardOutput->Flush();
        DWORD dwWritten = 0;
        if (m_bConsole) {
            WriteConsoleW(m_hOutput, text.data(), static_cast<DWORD>(text.size()), &dwWritten, nullptr);
            return;
        }
        m_strPending += ToUtf8(text);
        if (m_bError || m_strPending.size() >= 32768) Flush();
    }

private:
    void Flush() {
        DWORD dwWritten = 0;
        if (!m_strPending.empty())
            WriteFile(m_hOutput, m_strPending.data(), static_cast<DWORD>(m_strPending.size()), &dwWritten,
                      nullptr);
        m_strPending.clear();
    }

    static HandleOutput *s_pStandardOutput;
    HANDLE m_hOutput;
    bool m_bConsole;
    bool m_bError;
    std::string m_strPending;
};

HandleOutput *HandleOutput::s_pStandardOutput = nullptr;

}  // namespace

// The wide command line holds no bytes to be malformed.
std::vector<std::u16string> ConsoleArguments(int, char **, std::vector<bool> &malformed) {
    std::vector<std::u16string> arguments;
    malformed.clear();
    int nArguments = 0;
    wchar_t **ppszArguments = CommandLineToArgvW(GetCommandLineW(), &nArguments);
    if (!ppszArguments) return arguments;
    for (int i = 1; i < nArguments; ++i)
        arguments.push_back(reinterpret_cast<const char16_t *>(ppszArguments[i]));
    LocalFree(ppszArguments);
    return arguments;
}

std::unique_ptr<Input> ConsoleInput() { return std::make_unique<HandleInput>(); }
std::unique_ptr<Output> ConsoleOutput() { return std::make_unique<HandleOutput>(STD_OUTPUT_HANDLE); }
std::unique_ptr<Output> ConsoleError() { return std::make_unique<HandleOutput>(STD_ERROR_HANDLE); }

}  // namespace Mupath
