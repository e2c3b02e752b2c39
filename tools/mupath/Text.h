// Text at mupath's edges: the command line and standard input arrive as
// UTF-8 bytes (or as UTF-16 from Windows), answers leave as UTF-8, and the
// library in between speaks 16-bit code units.
#ifndef MUPATH_TEXT_H
#define MUPATH_TEXT_H

#include <CMuString.h>

#include <string>
#include <string_view>

namespace Mupath {

// Ill-formed UTF-8 reads as U+FFFD, one for each maximal ill-formed part
// (and sets *pbMalformed, when given); a lone surrogate writes as U+FFFD.
std::u16string FromUtf8(std::string_view text, bool *pbMalformed = nullptr);
std::string ToUtf8(std::u16string_view text);
// ASCII literals of the program's own messages.
std::u16string FromAscii(std::string_view text);

// A string's text up to its length.
std::u16string TextOf(const CMuString &str);

// A text as a message echoes it: in single quotes, cut after kEchoUnits
// units (never inside a surrogate pair), which "..." then follows.
const size_t kEchoUnits = 200;
std::string Quoted(std::u16string_view text);

// The lines of a byte stream, split at LF with a CR before it dropped; a
// last line without LF counts when it holds anything.
class LineSplitter {
public:
    // Appends bytes of the stream.
    void Add(const char *pBytes, size_t cb);
    // The next complete line, or, once bAtEnd, what is left.
    bool Next(std::string &strLine, bool bAtEnd);

private:
    std::string m_strBuffer;
    size_t m_iStart = 0;
};

}  // namespace Mupath

#endif  // MUPATH_TEXT_H
