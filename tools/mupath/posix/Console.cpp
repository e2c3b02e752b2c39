// POSIX console: arguments and standard input are UTF-8 (ill-formed bytes
// read as U+FFFD); answers are written as UTF-8, standard output buffered
// and flushed before anything goes to standard error.
#include "../Console.h"

#include <stdio.h>

#include "../Text.h"

namespace Mupath {

namespace {

class FileInput : public Input {
public:
    bool ReadLine(std::u16string &strLine, bool &bMalformed) override {
        std::string strBytes;
        // When fread returns 0, the loop asks the splitter once more with m_bAtEnd set, which
        // yields a last line without LF. Only after that does ReadLine return false.
        while (!m_splitter.Next(strBytes, m_bAtEnd)) {
            if (m_bAtEnd) return false;
            char achBuffer[65536];
            const size_t cb = fread(achBuffer, 1, sizeof achBuffer, stdin);
            if (cb == 0) m_bAtEnd = true;
            m_splitter.Add(achBuffer, cb);
        }
        // Decoding waits for the whole line, so a character split between two reads is joined
        // again first.
        strLine = FromUtf8(strBytes, &bMalformed);
        return true;
    }

private:
    LineSplitter m_splitter;
    bool m_bAtEnd = false;
};

class FileOutput : public Output {
public:
    explicit FileOutput(FILE *pFile) : m_pFile(pFile) {}
    void Write(std::u16string_view text) override {
        // Keeps the order when both streams go to one place: answers given before a message appear
        // before it.
        if (m_pFile == stderr) fflush(stdout);
        const std::string strBytes = ToUtf8(text);
        fwrite(strBytes.data(), 1, strBytes.size(), m_pFile);
    }

private:
    // Not owned: it is stdout or stderr, and this class does not close it.
    FILE *m_pFile;
};

}  // namespace

std::vector<std::u16string> ConsoleArguments(int argc, char **argv, std::vector<bool> &malformed) {
    std::vector<std::u16string> arguments;
    malformed.clear();
    // Starts after the program's name. Both vectors grow together, so malformed[i] belongs to
    // arguments[i].
    for (int i = 1; i < argc; ++i) {
        bool bMalformed = false;
        arguments.push_back(FromUtf8(argv[i], &bMalformed));
        malformed.push_back(bMalformed);
    }
    return arguments;
}

std::unique_ptr<Input> ConsoleInput() { return std::make_unique<FileInput>(); }
std::unique_ptr<Output> ConsoleOutput() { return std::make_unique<FileOutput>(stdout); }
std::unique_ptr<Output> ConsoleError() { return std::make_unique<FileOutput>(stderr); }

}  // namespace Mupath
