// format FMT [ARG...]: CMuString::Format from the shell. Arguments arrive
// as text, so each one is converted to the type that its directive reads
// (integer, floating, character, text) and the format is run one directive
// at a time, each with exactly the arguments it takes: text from the
// command line never reaches the library as an argument it does not expect.
// The directives are read with the format engine's own parser, which
// speaks the language of the Windows C runtime.
#include <CMuString.h>

#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include "Command.h"
#include "Text.h"
#include "format/Directive.h"

namespace Mupath {

namespace {

// What a directive's value is passed as.
enum class ValueType { Int32, Int64, Double, WideChar, NarrowChar, WideText, NarrowText };

// Text that passes can be narrowed from char16_t to char unit by unit without loss, which the
// number parsers and the narrow text directives rely on.
bool IsAsciiText(const std::u16string &text) {
    for (char16_t c : text)
        if (c >= 0x80) return false;
    return true;
}

// An integer of nBits bits, decimal or 0x hexadecimal, with an optional sign:
// any value from -2^(nBits-1) to 2^nBits - 1, kept as its bit pattern.
bool ParseInteger(const std::u16string &text, int nBits, uint64_t &ullValue) {
    if (!IsAsciiText(text) || text.empty()) return false;
    std::string strText(text.begin(), text.end());
    const bool bNegative = strText[0] == '-';
    // The sign comes off before the prefix is looked for, so -0x10 is read in base 16 and gives
    // -16.
    if (strText[0] == '-' || strText[0] == '+') strText.erase(0, 1);
    int nBase = 10;
    // A bare "0x" keeps its prefix; the decimal reading then stops at the x and the text is
    // refused.
    if (strText.size() > 2 && strText[0] == '0' && (strText[1] == 'x' || strText[1] == 'X')) {
        strText.erase(0, 2);
        nBase = 16;
    }
    uint64_t ullMagnitude = 0;
    const char *pEnd = strText.data() + strText.size();
    const auto result = std::from_chars(strText.data(), pEnd, ullMagnitude, nBase);
    // from_chars takes no sign for an unsigned type, so "--5" fails here, as do a lone sign,
    // trailing characters and a magnitude beyond 64 bits.
    if (strText.empty() || result.ec != std::errc() || result.ptr != pEnd) return false;
    // Shifting a 64-bit value by 64 is undefined, hence the separate case. For 8 bits the limits
    // are 255 and, after a minus, 128.
    const uint64_t ullMax = nBits == 64 ? ~uint64_t(0) : (uint64_t(1) << nBits) - 1;
    const uint64_t ullMaxNegative = uint64_t(1) << (nBits - 1);
    if (bNegative ? ullMagnitude > ullMaxNegative : ullMagnitude > ullMax) return false;
    // Unsigned subtraction wraps to the two's complement pattern. It fills all 64 bits whatever
    // nBits is: -1 becomes 0xFFFFFFFFFFFFFFFF, and AppendDirective cuts it to 32 bits where the
    // directive reads 32.
    ullValue = bNegative ? uint64_t(0) - ullMagnitude : ullMagnitude;
    return true;
}

// An int, for a * width or precision.
bool ParseInt(const std::u16string &text, int &nValue) {
    uint64_t ullValue = 0;
    if (!ParseInteger(text, 32, ullValue)) return false;
    // Above 2^31 - 1 only as a negative number's bit pattern.
    if (text[0] != u'-' && ullValue > 0x7FFFFFFF) return false;
    // -5 arrives as 0xFFFFFFFFFFFFFFFB, is cut to 0xFFFFFFFB and reads as -5 again.
    nValue = static_cast<int>(static_cast<int32_t>(static_cast<uint32_t>(ullValue)));
    return true;
}

// A floating-point number as C writes one: 2.5, -1e-3, 0x1.8p1, inf, nan.
bool ParseDouble(const std::u16string &text, double &dValue) {
    if (!IsAsciiText(text) || text.empty()) return false;
    std::string strText(text.begin(), text.end());
    const bool bNegative = strText[0] == '-';
    if (strText[0] == '-' || strText[0] == '+') strText.erase(0, 1);
    // from_chars wants hexadecimal digits without their 0x and is told the base by the format, so
    // the prefix is removed here.
    std::chars_format format = std::chars_format::general;
    if (strText.size() > 2 && strText[0] == '0' && (strText[1] == 'x' || strText[1] == 'X')) {
        strText.erase(0, 2);
        format = std::chars_format::hex;
    }
    // For floating types from_chars accepts a minus of its own, so without this test "--5" would
    // pass as 5.
    if (strText.empty() || strText[0] == '-' || strText[0] == '+') return false;
    const char *pEnd = strText.data() + strText.size();
    const auto result = std::from_chars(strText.data(), pEnd, dValue, format);
    // A number outside the range of double, such as 1e999, sets ec and is refused rather than
    // turned into infinity.
    if (result.ec != std::errc() || result.ptr != pEnd) return false;
    if (bNegative) dValue = -dValue;
    return true;
}

// The directive as the user wrote it, for messages: from the % up to the
// first character that is no flag, width, precision or size prefix.
std::string DirectiveText(const std::u16string &strFormat, size_t iPercent, char16_t &cType) {
    // Serves messages and the test for %n; where a directive really ends is decided by
    // ParseDirective. In "%-6s|" the scan stops at index 3, so cType is s and the text is "%-6s".
    // If the format ends first, as in "%5", cType is zero and the text is what there is.
    size_t i = iPercent + 1;
    while (i < strFormat.size() &&
           std::u16string_view(u"-+ #0123456789.*hlwLIjztT").find(strFormat[i]) != std::u16string_view::npos)
        ++i;
    cType = i < strFormat.size() ? strFormat[i] : u'\0';
    return ToUtf8(strFormat.substr(iPercent, i + (cType ? 1 : 0) - iPercent));
}

// Chooses the conversion for the directive's value, or returns false if a command line cannot
// supply one. For characters and text the width comes from IsWideText, which looks at the whole
// directive, because a size prefix counts as well as the letter: %hs is narrow though %s is wide.
bool ValueTypeOf(const MuFormat::Directive &directive, ValueType &type) {
    if (MuFormat::IsIntegerType(directive.wType)) {
        type = directive.nIntegerBits == 64 ? ValueType::Int64 : ValueType::Int32;
        return true;
    }
    if (MuFormat::IsFloatingType(directive.wType)) {
        type = ValueType::Double;
        return true;
    }
    const bool bWide = MuFormat::IsWideText(directive);
    switch (directive.wType) {
        case u'c':
        case u'C':
            type = bWide ? ValueType::WideChar : ValueType::NarrowChar;
            return true;
        case u's':
        case u'S':
            type = bWide ? ValueType::WideText : ValueType::NarrowText;
            return true;
        default:
            return false;  // p and Z read pointers and structures
    }
}

// One directive's arguments, converted.
struct Values {
    std::vector<int> stars;  // width and precision given as *
    // Selects the field below that holds the value: ullInteger for both integer types, dFloating
    // for Double, strText for wide text and for both kinds of character, strNarrow for narrow
    // text.
    ValueType type = ValueType::Int32;
    uint64_t ullInteger = 0;
    double dFloating = 0;
    std::u16string strText;
    std::string strNarrow;
};

// Passes the * arguments ahead of the value, width before precision, as a printf directive
// consumes them. T must be the type that the directive in strSegment reads, which is why callers
// cast first. There are at most two stars, so the default case means both. Returns the library's
// result, zero when it refuses.
template <typename T>
int AppendWith(CMuString &strOut, const std::u16string &strSegment, const std::vector<int> &stars, T value) {
    const char16_t *pszSegment = strSegment.c_str();
    switch (stars.size()) {
        case 0:
            return strOut.AppendFormat(pszSegment, value);
        case 1:
            return strOut.AppendFormat(pszSegment, stars[0], value);
        default:
            return strOut.AppendFormat(pszSegment, stars[0], stars[1], value);
    }
}

// The segment must hold the one directive that values was converted for: values.type alone decides
// what is passed. The text pointers point into values, which has to live until the call returns.
int AppendDirective(CMuString &strOut, const std::u16string &strSegment, const Values &values) {
    switch (values.type) {
        case ValueType::Int32:
            return AppendWith(strOut, strSegment, values.stars, static_cast<uint32_t>(values.ullInteger));
        case ValueType::Int64:
            return AppendWith(strOut, strSegment, values.stars, values.ullInteger);
        case ValueType::Double:
            return AppendWith(strOut, strSegment, values.stars, values.dFloating);
        case ValueType::WideChar:
        case ValueType::NarrowChar:
            // Characters travel as int, as the language's promotion makes them.
            return AppendWith(strOut, strSegment, values.stars, static_cast<int>(values.strText[0]));
        case ValueType::WideText:
            return AppendWith(strOut, strSegment, values.stars, values.strText.c_str());
        case ValueType::NarrowText:
            return AppendWith(strOut, strSegment, values.stars, values.strNarrow.c_str());
    }
    // Zero reads as a refusal in Append.
    return 0;
}

// One run of the command. Run cuts the format into segments that end with a directive; for each,
// ConvertValues draws the arguments through Next and Append hands segment and values to the
// library. A step that fails has already reported its error, and its nonzero status ends the run.
// The format is held by reference and taken from operand 0, so the invocation must have an operand
// and must outlive this object.
class Formatter {
public:
    explicit Formatter(Invocation &invocation)
        : m_invocation(invocation), m_strFormat(invocation.operands[0]) {}

    int Run();

private:
    // The next argument, or null after a usage error.
    const std::u16string *Next(const std::string &strDirective, const char *pszWhat);
    int ConvertValues(const MuFormat::Directive &directive, const std::string &strDirective, Values &values);
    // A null pValues means a segment without a directive.
    int Append(const std::u16string &strSegment, const Values *pValues);
    void WarnOfLong(const MuFormat::Directive &directive, const std::string &strDirective);

    Invocation &m_invocation;
    const std::u16string &m_strFormat;
    // Operand 0 is the format, so this index is also the number of the ARG as the user counts
    // them, from 1.
    size_t m_iNextArgument = 1;
    // Collects the whole result; it is printed once everything has succeeded, so a failing run
    // leaves standard output empty.
    CMuString m_strOut;
    bool m_bWarnedOfLong = false;
};

// %ld reads a Windows long, 32 bits, also where a long has 64 (Linux): the
// habit of Linux code then loses the high half, so it is worth a word, once.
void Formatter::WarnOfLong(const MuFormat::Directive &directive, const std::string &strDirective) {
    // An l together with 32 bits marks the case: %lld reads 64 bits, and plain %d has no l.
    if (m_bWarnedOfLong || !MuFormat::IsIntegerType(directive.wType) || directive.nIntegerBits != 32 ||
        strDirective.find('l') == std::string::npos)
        return;
    m_bWarnedOfLong = true;
    m_invocation.Warn(strDirective + " reads 32 bits, as a long has on Windows (not 64, as on Linux); " +
                      "%lld or %I64d read 64");
}

const std::u16string *Formatter::Next(const std::string &strDirective, const char *pszWhat) {
    // The pointer leads into the operands, which must not change while it is in use.
    if (m_iNextArgument < m_invocation.operands.size()) return &m_invocation.operands[m_iNextArgument++];
    m_invocation.UsageError(strDirective + " needs " + pszWhat + ", argument " +
                            std::to_string(m_iNextArgument) + " is missing");
    return nullptr;
}

int Formatter::ConvertValues(const MuFormat::Directive &directive, const std::string &strDirective,
                             Values &values) {
    // Width comes before precision, the order in which the format consumes them: '%*.*f' 8 2
    // 3.14159 takes 8, then 2, then the value.
    for (bool bStar : {directive.bWidthArgument, directive.bPrecisionArgument}) {
        if (!bStar) continue;
        const std::u16string *pText = Next(strDirective, "a width or precision for its *");
        if (!pText) return kUsage;
        int nStar = 0;
        if (!ParseInt(*pText, nStar)) {
            return m_invocation.UsageError(strDirective + ": " + Quoted(*pText) +
                                           " is no width or precision (-2147483648 to 2147483647)");
        }
        values.stars.push_back(nStar);
    }
    // Tested before a value is fetched, so %p without an argument is told that pointers cannot be
    // given, not that a value is lacking.
    if (!ValueTypeOf(directive, values.type)) {
        return m_invocation.UsageError(strDirective +
                                       " reads a pointer or a structure, which a command line cannot give");
    }
    const std::u16string *pText = Next(strDirective, "a value");
    if (!pText) return kUsage;
    const std::string strQuoted = Quoted(*pText);
    switch (values.type) {
        case ValueType::Int32:
        case ValueType::Int64: {
            // Int32 also carries the smaller sizes, so the range comes from the directive and not
            // from the type: %hhd refuses 300, which 32 bits would hold.
            const int nBits = directive.nIntegerBits;
            if (!ParseInteger(*pText, nBits, values.ullInteger)) {
                return m_invocation.UsageError(strDirective + ": " + strQuoted + " is no integer of " +
                                               std::to_string(nBits) + " bits");
            }
            return kSuccess;
        }
        case ValueType::Double:
            if (!ParseDouble(*pText, values.dFloating))
                return m_invocation.UsageError(strDirective + ": " + strQuoted +
                                               " is no floating-point number");
            return kSuccess;
        case ValueType::WideChar:
            // Counts UTF-16 units, so a character that needs a surrogate pair is refused: %c reads
            // a single unit.
            if (pText->size() != 1)
                return m_invocation.UsageError(strDirective + ": " + strQuoted + " is not one character");
            values.strText = *pText;
            return kSuccess;
        case ValueType::NarrowChar:
            if (pText->size() != 1 || !IsAsciiText(*pText)) {
                return m_invocation.UsageError(
                    strDirective + ": " + strQuoted +
                    " is not one ASCII character (narrow characters are ASCII here)");
            }
            values.strText = *pText;
            return kSuccess;
        case ValueType::WideText:
            values.strText = *pText;
            return kSuccess;
        case ValueType::NarrowText:
            if (!IsAsciiText(*pText)) {
                return m_invocation.UsageError(
                    strDirective + ": " + strQuoted +
                    " is not ASCII (narrow text is ASCII here; %s takes any text)");
            }
            values.strNarrow.assign(pText->begin(), pText->end());
            return kSuccess;
    }
    return kSuccess;
}

int Formatter::Append(const std::u16string &strSegment, const Values *pValues) {
    // Without values the segment holds plain text and %% pairs, so the library reads no argument
    // for it.
    const int bAppended =
        pValues ? AppendDirective(m_strOut, strSegment, *pValues) : m_strOut.AppendFormat(strSegment.c_str());
    if (bAppended) return kSuccess;
    return m_invocation.Fail("the library refused " + Quoted(strSegment) + ", " +
                             DescribeLastError(GetLastError()));
}

// Walks the format and appends it piece by piece, each piece running from the end of the last
// directive to the end of the next. 'a%%b%dc%s' with 5 and x is appended as "a%%b%d" with 5, then
// "c%s" with x, and answers "a%b5cx".
int Formatter::Run() {
    size_t iSegment = 0;
    size_t i = 0;
    while (i < m_strFormat.size()) {
        if (m_strFormat[i] != u'%') {
            ++i;
            continue;
        }
        // Both units are skipped, so the second % is not taken for the start of a directive. The
        // pair stays in the segment, and the library makes one % of it.
        if (i + 1 < m_strFormat.size() && m_strFormat[i + 1] == u'%') {
            i += 2;
            continue;
        }
        char16_t cType = 0;
        const std::string strDirective = DirectiveText(m_strFormat, i, cType);
        MuFormat::Directive directive;
        const auto *pStart = reinterpret_cast<const MuFormat::Unit *>(m_strFormat.c_str());
        // The parser starts behind the % and returns the position after the directive, or null
        // when it is not valid. The text ends in a zero unit, so a format that ends in a lone %
        // still gives it a unit to read.
        const MuFormat::Unit *pEnd = MuFormat::ParseDirective(pStart + i + 1, directive);
        if (!pEnd) {
            if (cType == u'n')
                return m_invocation.UsageError(strDirective +
                                               " writes through a pointer, which the library refuses");
            return m_invocation.UsageError("'" + strDirective + "' is no valid directive");
        }
        WarnOfLong(directive, strDirective);
        Values values;
        // kSuccess is zero, so a nonzero status here is an error already reported.
        if (const int nStatus = ConvertValues(directive, strDirective, values)) return nStatus;
        i = static_cast<size_t>(pEnd - pStart);
        if (const int nStatus = Append(m_strFormat.substr(iSegment, i - iSegment), &values)) return nStatus;
        iSegment = i;
    }
    // The text behind the last directive, or the whole format if it has none. An empty format
    // appends nothing and answers an empty line.
    if (iSegment < m_strFormat.size()) {
        if (const int nStatus = Append(m_strFormat.substr(iSegment), nullptr)) return nStatus;
    }
    // Checked before the answer is written, so surplus arguments give an error and no output. '%d'
    // 1 2 3 has 4 operands and stops at index 2: 2 are left over and the format takes 1.
    if (m_iNextArgument < m_invocation.operands.size()) {
        return m_invocation.UsageError(std::to_string(m_invocation.operands.size() - m_iNextArgument) +
                                       " argument(s) left over: the format takes " +
                                       std::to_string(m_iNextArgument - 1));
    }
    m_invocation.Answer(TextOf(m_strOut));
    return kSuccess;
}

// The constructor of Formatter reads operand 0, so an empty list has to be turned away first.
int RunFormat(Invocation &invocation) {
    if (invocation.operands.empty()) return invocation.UsageError("no FMT given");
    return Formatter(invocation).Run();
}

}  // namespace

// The command declares no valueOptions, so an ARG that begins with two dashes must follow "--"; a
// negative number such as -5 can stand anywhere.
std::vector<Command> FormatCommands() {
    Command command;
    command.strName = "format";
    command.strGroup = "Formatting";
    command.strSynopsis = "FMT [ARG...]";
    command.strSummary = "Formats ARGs as CMuString::Format does.";
    command.strDetails =
        "The language is the wide printf of the Windows C runtime, on every platform.\n"
        "Each ARG is read as its directive asks: an integer for %d %i %o %u %x %X\n"
        "(decimal or 0x hexadecimal, of the directive's size: %hhd 8 bits, %hd 16,\n"
        "%d and %ld 32, %lld and %I64d 64), a floating-point number for %f %e %g %a,\n"
        "one character for %c, any text for %s; %S, %hs and %C take ASCII text. A *\n"
        "width or precision takes an argument of its own. %n and %p are refused.\n"
        "Example: mupath format '%-6s|%5.1f|%#x|%c' name 3.14159 255 Z\n"
        "  => name  |  3.1|0xff|Z\n";
    command.run = RunFormat;
    return {command};
}

}  // namespace Mupath
