// mustring-rc: compiles the STRINGTABLE statements of a resource script into
// a C++ source that holds the program's string tables in the layout that
// the library reads on POSIX (src/rules/resources/StringTableImage.h). Windows
// builds give the same script to the resource compiler instead.
//
//   mustring-rc [-I DIR]... [-D NAME[=VALUE]]... [-d DEPFILE] -o OUT.cpp SCRIPT.rc
//
// The script is preprocessed as a resource compiler does (comments,
// #include, object-like #define, #if/#ifdef/#ifndef/#elif/#else/#endif,
// #undef, #pragma code_page, RC_INVOKED defined), then read as a list of
// STRINGTABLE and LANGUAGE statements. Only what the mingw resource compiler
// reads the same way is accepted; anything else is an error with its line.
#include <errno.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "codepages/CodePage.h"
#include "resources/StringTableImage.h"

namespace {

const unsigned kUtf8 = 65001;  // the code page of scripts, unless a #pragma says otherwise

struct Location {
    std::string strFile;
    int nLine = 0;
};

struct Failure {
    std::string strMessage;
};

[[noreturn]] void Fail(const Location &at, const std::string &strMessage) {
    throw Failure{at.strFile + ":" + std::to_string(at.nLine) + ": error: " + strMessage};
}

// ---------------------------------------------------------------- tokens

enum class Kind { Identifier, Number, String, Punct, End };

struct Token {
    Kind kind = Kind::End;
    std::string strText;  // a string's raw body, without quotes or L
    bool bWide = false;
    bool bLineStart = false;
    bool bSpaceBefore = false;
    Location at;
};

// Splits one file's text into tokens. Line splices (a backslash before the
// end of a line) join lines first, as in C, so that a string continues on
// the next line; comments become white space.
std::vector<Token> Tokenize(const std::string &strSource, const std::string &strFile) {
    std::vector<Token> tokens;
    std::string s;
    std::vector<int> lineOf;  // the source line of each kept character
    int nLine = 1;
    for (size_t i = 0; i < strSource.size(); ++i) {
        const char c = strSource[i];
        if (c == '\\' && (i + 1 < strSource.size()) &&
            (strSource[i + 1] == '\n' ||
             (strSource[i + 1] == '\r' && i + 2 < strSource.size() && strSource[i + 2] == '\n'))) {
            i += strSource[i + 1] == '\r' ? 2 : 1;
            ++nLine;
            continue;
        }
        if (c == '\r') continue;
        s += c;
        lineOf.push_back(nLine);
        if (c == '\n') ++nLine;
    }
    lineOf.push_back(nLine);

    bool bLineStart = true, bSpace = false;
    size_t i = 0;
    auto at = [&](size_t k) { return Location{strFile, lineOf[k]}; };
    while (i < s.size()) {
        const char c = s[i];
        if (c == '\n') {
            bLineStart = true;
            bSpace = false;
            ++i;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\f' || c == '\v') {
            bSpace = true;
            ++i;
            continue;
        }
        if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') {
            while (i < s.size() && s[i] != '\n') ++i;
            continue;
        }
        if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
            const size_t iEnd = s.find("*/", i + 2);
            if (iEnd == std::string::npos) Fail(at(i), "unterminated comment");
            for (size_t k = i; k < iEnd; ++k)
                if (s[k] == '\n') bLineStart = true;
            i = iEnd + 2;
            bSpace = true;
            continue;
        }
        Token token;
        token.at = at(i);
        token.bLineStart = bLineStart;
        token.bSpaceBefore = bSpace;
        bLineStart = bSpace = false;
        const bool bWide = c == 'L' && i + 1 < s.size() && s[i + 1] == '"';
        if (c == '"' || bWide) {
            token.kind = Kind::String;
            token.bWide = bWide;
            i += bWide ? 2 : 1;
            for (;;) {
                if (i >= s.size() || s[i] == '\n') Fail(token.at, "unterminated string");
                if (s[i] == '"') {
                    // "" inside a string is one quote.
                    if (i + 1 < s.size() && s[i + 1] == '"') {
                        token.strText += "\\\"";
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] != '\n') {
                    token.strText += s.substr(i, 2);
                    i += 2;
                    continue;
                }
                token.strText += s[i++];
            }
        } else if (isalpha(static_cast<unsigned char>(c)) || c == '_') {
            token.kind = Kind::Identifier;
            while (i < s.size() && (isalnum(static_cast<unsigned char>(s[i])) || s[i] == '_'))
                token.strText += s[i++];
        } else if (isdigit(static_cast<unsigned char>(c))) {
            token.kind = Kind::Number;
            while (i < s.size() && (isalnum(static_cast<unsigned char>(s[i])) || s[i] == '_'))
                token.strText += s[i++];
        } else {
            token.kind = Kind::Punct;
            static const char *const kTwoChar[] = {"<<", ">>", "<=", ">=", "==", "!=", "&&", "||"};
            token.strText = std::string(1, c);
            for (const char *psz : kTwoChar)
                if (s.compare(i, 2, psz) == 0) token.strText = psz;
            i += token.strText.size();
        }
        tokens.push_back(token);
    }
    return tokens;
}

// ---------------------------------------------------------------- numbers

long long ParseNumber(const Token &token) {
    std::string s = token.strText;
    while (!s.empty() && (s.back() == 'L' || s.back() == 'l' || s.back() == 'U' || s.back() == 'u'))
        s.pop_back();
    int nBase = 10;
    size_t i = 0;
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        nBase = 16;
        i = 2;
    } else if (s.size() > 1 && s[0] == '0') {
        nBase = 8;
        i = 1;
    }
    if (i == s.size()) Fail(token.at, "malformed number '" + token.strText + "'");
    long long llValue = 0;
    for (; i < s.size(); ++i) {
        const char c = static_cast<char>(tolower(static_cast<unsigned char>(s[i])));
        const int nDigit = isdigit(static_cast<unsigned char>(c)) ? c - '0'
                           : c >= 'a' && c <= 'f'                 ? c - 'a' + 10
                                                                  : 99;
        if (nDigit >= nBase) Fail(token.at, "malformed number '" + token.strText + "'");
        llValue = (llValue * nBase + nDigit) & 0xFFFFFFFFLL;
    }
    return llValue;
}

// ---------------------------------------------------------- expressions

// Integer expressions with C's operators and precedence, over tokens whose
// macros are already expanded. The names left over are an error in a
// statement and 0 in #if, as in C.
class Expression {
public:
    Expression(const std::vector<Token> &tokens, size_t &iPos, bool bPreprocessor)
        : m_tokens(tokens), m_iPos(iPos), m_bPreprocessor(bPreprocessor) {}

    long long Parse(const Location &at) {
        m_at = at;
        return Conditional();
    }

private:
    const Token *Peek() const { return m_iPos < m_tokens.size() ? &m_tokens[m_iPos] : nullptr; }
    bool IsPunct(const char *psz) const {
        const Token *p = Peek();
        return p && p->kind == Kind::Punct && p->strText == psz;
    }
    Location Here() const { return Peek() ? Peek()->at : m_at; }

    long long Conditional() {
        const long long llCondition = Binary(0);
        if (!IsPunct("?")) return llCondition;
        ++m_iPos;
        const long long llYes = Conditional();
        if (!IsPunct(":")) Fail(Here(), "expected ':' in a conditional expression");
        ++m_iPos;
        const long long llNo = Conditional();
        return llCondition ? llYes : llNo;
    }

    static int Precedence(const std::string &op) {
        static const std::map<std::string, int> kLevels = {
            {"||", 1}, {"&&", 2}, {"|", 3},  {"^", 4},  {"&", 5}, {"==", 6}, {"!=", 6}, {"<", 7},  {">", 7},
            {"<=", 7}, {">=", 7}, {"<<", 8}, {">>", 8}, {"+", 9}, {"-", 9},  {"*", 10}, {"/", 10}, {"%", 10}};
        const auto it = kLevels.find(op);
        return it == kLevels.end() ? 0 : it->second;
    }

    long long Binary(int nMinLevel) {
        long long llLeft = Unary();
        for (;;) {
            const Token *p = Peek();
            if (!p || p->kind != Kind::Punct) return llLeft;
            const int nLevel = Precedence(p->strText);
            if (nLevel == 0 || nLevel <= nMinLevel) return llLeft;
            const std::string op = p->strText;
            const Location at = p->at;
            ++m_iPos;
            const long long llRight = Binary(nLevel);
            llLeft = Apply(op, llLeft, llRight, at);
        }
    }

    static long long Apply(const std::string &op, long long a, long long b, const Location &at) {
        if ((op == "/" || op == "%") && b == 0) Fail(at, "division by zero");
        const int32_t x = static_cast<int32_t>(a), y = static_cast<int32_t>(b);
        if (op == "||") return a || b;
        if (op == "&&") return a && b;
        if (op == "|") return x | y;
        if (op == "^") return x ^ y;
        if (op == "&") return x & y;
        if (op == "==") return x == y;
        if (op == "!=") return x != y;
        if (op == "<") return x < y;
        if (op == ">") return x > y;
        if (op == "<=") return x <= y;
        if (op == ">=") return x >= y;
        if (op == "<<") return static_cast<int32_t>(static_cast<uint32_t>(x) << (y & 31));
        if (op == ">>") return x >> (y & 31);
        if (op == "+") return static_cast<int32_t>(static_cast<uint32_t>(x) + static_cast<uint32_t>(y));
        if (op == "-") return static_cast<int32_t>(static_cast<uint32_t>(x) - static_cast<uint32_t>(y));
        if (op == "*") return static_cast<int32_t>(static_cast<uint32_t>(x) * static_cast<uint32_t>(y));
        if (op == "/") return x / y;
        return x % y;
    }

    long long Unary() {
        const Token *p = Peek();
        if (!p) Fail(m_at, "expression expected");
        if (p->kind == Kind::Punct) {
            const std::string op = p->strText;
            if (op == "-" || op == "+" || op == "~" || op == "!") {
                ++m_iPos;
                const int32_t x = static_cast<int32_t>(Unary());
                if (op == "-") return static_cast<int32_t>(0u - static_cast<uint32_t>(x));
                if (op == "+") return x;
                if (op == "~") return ~x;
                return !x;
            }
            if (op == "(") {
                ++m_iPos;
                const long long llValue = Conditional();
                if (!IsPunct(")")) Fail(Here(), "expected ')'");
                ++m_iPos;
                return llValue;
            }
        }
        if (p->kind == Kind::Number) {
            ++m_iPos;
            return static_cast<int32_t>(ParseNumber(*p));
        }
        if (p->kind == Kind::Identifier && m_bPreprocessor) {
            ++m_iPos;
            return 0;
        }
        if (p->kind == Kind::Identifier) Fail(p->at, "'" + p->strText + "' is not defined");
        Fail(p->at, "expression expected");
    }

    const std::vector<Token> &m_tokens;
    size_t &m_iPos;
    bool m_bPreprocessor;
    Location m_at;
};

// ----------------------------------------------------------- preprocessor

struct Macro {
    bool bFunctionLike = false;
    std::vector<Token> body;
};

class Preprocessor {
public:
    std::vector<std::string> includeDirs;
    std::map<std::string, Macro> macros;
    std::set<std::string> dependencies;
    unsigned uCodePage = kUtf8;

    // The script's statement tokens, macros expanded; a string token
    // carries the code page in force where it stands.
    std::vector<Token> Run(const std::string &strFile) {
        std::vector<Token> out;
        Process(strFile, out, 0);
        return out;
    }

    std::vector<unsigned> stringPages;  // the code page of each string token of Run's result

private:
    static std::string ReadFile(const std::string &strPath, const Location &at) {
        std::ifstream in(strPath, std::ios::binary);
        if (!in) Fail(at, "cannot read '" + strPath + "': " + strerror(errno));
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static std::string DirOf(const std::string &strPath) {
        const size_t iSlash = strPath.find_last_of('/');
        return iSlash == std::string::npos ? "." : strPath.substr(0, iSlash);
    }

    static bool Exists(const std::string &strPath) {
        std::ifstream in(strPath);
        return static_cast<bool>(in);
    }

    // Headers of the Windows SDK that resource scripts include for their
    // own macros; where they are not on the include path they are skipped.
    static bool IsSystemHeader(const std::string &strName) {
        static const char *const kNames[] = {"windows.h", "winres.h",   "winresrc.h", "afxres.h",
                                             "winver.h",  "commctrl.h", "winuser.h",  "winnt.h"};
        std::string strLower;
        for (char c : strName) strLower += static_cast<char>(tolower(static_cast<unsigned char>(c)));
        for (const char *psz : kNames)
            if (strLower == psz) return true;
        return false;
    }

    void Expand(const std::vector<Token> &in, size_t iFrom, size_t iTo, std::vector<Token> &out,
                std::set<std::string> &active, bool bInIf) {
        for (size_t i = iFrom; i < iTo; ++i) {
            const Token &token = in[i];
            if (token.kind == Kind::Identifier && bInIf && token.strText == "defined") {
                // defined NAME or defined(NAME): 1 or 0, not expanded.
                size_t k = i + 1;
                const bool bParen = k < iTo && in[k].kind == Kind::Punct && in[k].strText == "(";
                if (bParen) ++k;
                if (k >= iTo || in[k].kind != Kind::Identifier) Fail(token.at, "'defined' needs a name");
                Token value = token;
                value.kind = Kind::Number;
                value.strText = macros.count(in[k].strText) ? "1" : "0";
                ++k;
                if (bParen) {
                    if (k >= iTo || in[k].strText != ")") Fail(token.at, "expected ')' after 'defined('");
                    ++k;
                }
                out.push_back(value);
                i = k - 1;
                continue;
            }
            const auto it = token.kind == Kind::Identifier ? macros.find(token.strText) : macros.end();
            if (it == macros.end() || active.count(token.strText)) {
                out.push_back(token);
                continue;
            }
            if (it->second.bFunctionLike) {
                if (bInIf) Fail(token.at, "function-like macro '" + token.strText + "' is not supported");
                out.push_back(token);
                continue;
            }
            active.insert(token.strText);
            std::vector<Token> body = it->second.body;
            for (Token &t : body) t.at = token.at;
            Expand(body, 0, body.size(), out, active, bInIf);
            active.erase(token.strText);
        }
    }

    struct Conditional {
        bool bTaking;  // this branch is read
        bool bTaken;   // some branch of this #if was read
        bool bOuterTaking;
        bool bSeenElse;
    };

    bool EvaluateIf(const std::vector<Token> &line, size_t iFrom, const Location &at) {
        std::vector<Token> expanded;
        std::set<std::string> active;
        Expand(line, iFrom, line.size(), expanded, active, true);
        size_t iPos = 0;
        Expression expression(expanded, iPos, true);
        const long long llValue = expression.Parse(at);
        if (iPos != expanded.size()) Fail(at, "unexpected '" + expanded[iPos].strText + "' in #if");
        return llValue != 0;
    }

    void Process(const std::string &strFile, std::vector<Token> &out, int nDepth) {
        if (nDepth > 32) Fail(Location{strFile, 0}, "#include nested too deeply");
        dependencies.insert(strFile);
        const std::vector<Token> tokens = Tokenize(ReadFile(strFile, Location{strFile, 0}), strFile);
        std::vector<Conditional> conditionals;
        auto taking = [&] { return conditionals.empty() || conditionals.back().bTaking; };
        size_t i = 0;
        while (i < tokens.size()) {
            const Token &first = tokens[i];
            const bool bDirective = first.bLineStart && first.kind == Kind::Punct && first.strText == "#";
            size_t iEnd = i + 1;
            if (bDirective)
                while (iEnd < tokens.size() && !tokens[iEnd].bLineStart) ++iEnd;
            if (!bDirective) {
                // Statement tokens up to the next directive.
                while (iEnd < tokens.size() &&
                       !(tokens[iEnd].bLineStart && tokens[iEnd].kind == Kind::Punct &&
                         tokens[iEnd].strText == "#"))
                    ++iEnd;
                if (taking()) {
                    const size_t cBefore = out.size();
                    std::set<std::string> active;
                    Expand(tokens, i, iEnd, out, active, false);
                    for (size_t k = cBefore; k < out.size(); ++k)
                        if (out[k].kind == Kind::String) stringPages.push_back(uCodePage);
                }
                i = iEnd;
                continue;
            }
            const std::vector<Token> line(tokens.begin() + static_cast<long>(i),
                                          tokens.begin() + static_cast<long>(iEnd));
            i = iEnd;
            if (line.size() == 1) continue;  // a lone '#'
            const std::string strName = line[1].strText;
            const Location at = line[1].at;
            if (strName == "if" || strName == "ifdef" || strName == "ifndef") {
                bool bValue = false;
                if (taking()) {
                    if (strName == "if") {
                        bValue = EvaluateIf(line, 2, at);
                    } else {
                        if (line.size() < 3 || line[2].kind != Kind::Identifier)
                            Fail(at, "#" + strName + " needs a name");
                        bValue = macros.count(line[2].strText) == (strName == "ifdef" ? 1u : 0u);
                    }
                }
                const bool bOuter = taking();
                conditionals.push_back(Conditional{bOuter && bValue, bOuter && bValue, bOuter, false});
                continue;
            }
            if (strName == "elif" || strName == "else" || strName == "endif") {
                if (conditionals.empty()) Fail(at, "#" + strName + " without #if");
                Conditional &c = conditionals.back();
                if (strName == "endif") {
                    conditionals.pop_back();
                    continue;
                }
                if (c.bSeenElse) Fail(at, "#" + strName + " after #else");
                if (strName == "else") {
                    c.bSeenElse = true;
                    c.bTaking = c.bOuterTaking && !c.bTaken;
                } else {
                    c.bTaking = c.bOuterTaking && !c.bTaken && EvaluateIf(line, 2, at);
                }
                c.bTaken = c.bTaken || c.bTaking;
                continue;
            }
            if (!taking()) continue;
            if (strName == "define") {
                if (line.size() < 3 || line[2].kind != Kind::Identifier) Fail(at, "#define needs a name");
                Macro macro;
                size_t iBody = 3;
                if (iBody < line.size() && line[iBody].kind == Kind::Punct && line[iBody].strText == "(" &&
                    !line[iBody].bSpaceBefore)
                    macro.bFunctionLike = true;
                macro.body.assign(line.begin() + static_cast<long>(iBody), line.end());
                macros[line[2].strText] = macro;
            } else if (strName == "undef") {
                if (line.size() < 3) Fail(at, "#undef needs a name");
                macros.erase(line[2].strText);
            } else if (strName == "include") {
                std::string strTarget;
                bool bAngle = false;
                if (line.size() >= 3 && line[2].kind == Kind::String && !line[2].bWide) {
                    strTarget = line[2].strText;
                } else if (line.size() >= 3 && line[2].strText == "<") {
                    bAngle = true;
                    for (size_t k = 3; k < line.size() && line[k].strText != ">"; ++k)
                        strTarget += line[k].strText;
                } else {
                    Fail(at, "#include needs \"file\" or <file>");
                }
                std::vector<std::string> candidates;
                if (!bAngle) candidates.push_back(DirOf(strFile) + "/" + strTarget);
                for (const std::string &strDir : includeDirs) candidates.push_back(strDir + "/" + strTarget);
                std::string strFound;
                for (const std::string &strCandidate : candidates)
                    if (strFound.empty() && Exists(strCandidate)) strFound = strCandidate;
                if (strFound.empty()) {
                    if (bAngle || IsSystemHeader(strTarget)) continue;
                    Fail(at, "cannot find '" + strTarget + "'");
                }
                Process(strFound, out, nDepth + 1);
            } else if (strName == "pragma") {
                if (line.size() >= 3 && line[2].strText == "code_page") {
                    if (line.size() < 6 || line[3].strText != "(" || line[5].strText != ")")
                        Fail(at, "expected #pragma code_page(NUMBER)");
                    if (line[4].kind == Kind::Identifier && line[4].strText == "DEFAULT") {
                        uCodePage = kUtf8;
                    } else {
                        if (line[4].kind != Kind::Number) Fail(at, "expected #pragma code_page(NUMBER)");
                        const unsigned uPage = static_cast<unsigned>(ParseNumber(line[4]));
                        if (uPage != kUtf8 && !MuCodePage::FindSingleByteTable(uPage))
                            Fail(at, "code page " + std::to_string(uPage) +
                                         " is not supported here (65001, 874 and 1250-1258 are)");
                        uCodePage = uPage;
                    }
                }
            } else if (strName == "error") {
                Fail(at, "#error");
            } else if (strName != "line") {
                Fail(at, "unknown directive #" + strName);
            }
        }
        if (!conditionals.empty())
            Fail(Location{strFile, tokens.empty() ? 0 : tokens.back().at.nLine}, "#if without #endif");
    }
};

// ----------------------------------------------------------------- strings

// The escapes that the mingw resource compiler and the Windows one read
// alike; \a (which they read differently) and unknown escapes are errors.
std::u16string DecodeString(const Token &token, unsigned uCodePage) {
    std::u16string units;
    std::string bytes;  // a narrow string's bytes, decoded at the end
    const std::string &s = token.strText;
    auto put = [&](unsigned long ulValue) {
        if (token.bWide)
            units += static_cast<char16_t>(ulValue);
        else
            bytes += static_cast<char>(ulValue);
    };
    for (size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c != '\\') {
            if (token.bWide && c >= 0x80)
                Fail(token.at,
                     "non-ASCII text in an L\"...\" string is read differently by the resource "
                     "compilers; write it in a \"...\" string, or as \\x escapes");
            put(c);
            continue;
        }
        const char e = s[++i];
        switch (e) {
            case 'n':
                put('\n');
                break;
            case 't':
                put('\t');
                break;
            case 'r':
                put('\r');
                break;
            case 'b':
                put('\b');
                break;
            case 'f':
                put('\f');
                break;
            case 'v':
                put('\v');
                break;
            case '\\':
                put('\\');
                break;
            case '"':
                put('"');
                break;
            case 'x': {
                const size_t cMax = token.bWide ? 4 : 2;
                unsigned long ulValue = 0;
                size_t cDigits = 0;
                while (cDigits < cMax && i + 1 < s.size() && isxdigit(static_cast<unsigned char>(s[i + 1]))) {
                    const char d = static_cast<char>(tolower(static_cast<unsigned char>(s[++i])));
                    ulValue = ulValue * 16 + static_cast<unsigned long>(isdigit(static_cast<unsigned char>(d))
                                                                            ? d - '0'
                                                                            : d - 'a' + 10);
                    ++cDigits;
                }
                if (cDigits == 0) Fail(token.at, "\\x without hexadecimal digits");
                put(ulValue);
                break;
            }
            default:
                if (e >= '0' && e <= '7') {
                    unsigned long ulValue = static_cast<unsigned long>(e - '0');
                    for (int k = 0; k < 2 && i + 1 < s.size() && s[i + 1] >= '0' && s[i + 1] <= '7'; ++k)
                        ulValue = ulValue * 8 + static_cast<unsigned long>(s[++i] - '0');
                    put(ulValue & (token.bWide ? 0xFFFF : 0xFF));
                    break;
                }
                Fail(token.at, std::string("escape \\") + e +
                                   " is not supported (\\n \\t \\r \\b \\f \\v \\\\ \\\" \\x \\ooo are)");
        }
    }
    if (token.bWide) return units;
    // Narrow text is in the script's code page, escapes included.
    const unsigned char *pBytes = reinterpret_cast<const unsigned char *>(bytes.data());
    std::u16string decoded(bytes.size(), u'\0');
    MuCodePage::Unit *pOut = reinterpret_cast<MuCodePage::Unit *>(&decoded[0]);
    if (uCodePage == kUtf8) {
        const MuCodePage::Converted result =
            MuCodePage::Utf8ToWide(pBytes, bytes.size(), pOut, decoded.size());
        if (result.bInvalid) Fail(token.at, "the string is not valid UTF-8 (the script's code page)");
        decoded.resize(result.cOut);
    } else {
        const MuCodePage::SingleByteTable *pTable = MuCodePage::FindSingleByteTable(uCodePage);
        for (size_t k = 0; k < bytes.size(); ++k)
            pOut[k] = pBytes[k] < 0x80 ? pBytes[k] : pTable->awHigh[pBytes[k] - 0x80];
    }
    return decoded;
}

// --------------------------------------------------------------- statements

struct StringEntry {
    std::u16string text;
    Location at;
};

class Script {
public:
    std::map<unsigned, StringEntry> strings;

    Script(const std::vector<Token> &tokens, const std::vector<unsigned> &stringPages) : m_tokens(tokens) {
        size_t iString = 0;
        for (size_t i = 0; i < tokens.size(); ++i)
            if (tokens[i].kind == Kind::String) m_pageOfToken[i] = stringPages[iString++];
    }

    void Parse() {
        while (m_iPos < m_tokens.size()) {
            const Token &token = m_tokens[m_iPos];
            if (IsWord("STRINGTABLE")) {
                ++m_iPos;
                StringTable(token.at);
            } else if (IsWord("LANGUAGE")) {
                ++m_iPos;
                Language();
            } else {
                Fail(token.at,
                     "'" + token.strText +
                         "': only STRINGTABLE and LANGUAGE statements are compiled here; keep other "
                         "resources in a script of their own");
            }
        }
    }

private:
    bool IsWord(const char *psz) const {
        return m_iPos < m_tokens.size() && m_tokens[m_iPos].kind == Kind::Identifier &&
               m_tokens[m_iPos].strText == psz;
    }
    bool IsPunct(const char *psz) const {
        return m_iPos < m_tokens.size() && m_tokens[m_iPos].kind == Kind::Punct &&
               m_tokens[m_iPos].strText == psz;
    }
    Location Here(const Location &fallback) const {
        return m_iPos < m_tokens.size() ? m_tokens[m_iPos].at : fallback;
    }

    long long Value(const Location &at) {
        Expression expression(m_tokens, m_iPos, false);
        return expression.Parse(Here(at));
    }

    void Language() {
        const Location at = Here(Location{});
        Value(at);
        if (!IsPunct(",")) Fail(Here(at), "LANGUAGE needs a language and a sublanguage");
        ++m_iPos;
        Value(at);
    }

    void StringTable(const Location &at) {
        static const char *const kMemoryFlags[] = {"DISCARDABLE", "MOVEABLE", "FIXED",     "PURE",
                                                   "IMPURE",      "PRELOAD",  "LOADONCALL"};
        for (;;) {
            if (IsWord("LANGUAGE")) {
                ++m_iPos;
                Language();
                continue;
            }
            if (IsWord("CHARACTERISTICS") || IsWord("VERSION")) {
                ++m_iPos;
                Value(at);
                continue;
            }
            bool bFlag = false;
            for (const char *psz : kMemoryFlags) bFlag = bFlag || IsWord(psz);
            if (!bFlag) break;
            ++m_iPos;
        }
        if (!IsWord("BEGIN") && !IsPunct("{")) Fail(Here(at), "STRINGTABLE needs BEGIN or {");
        ++m_iPos;
        while (!IsWord("END") && !IsPunct("}")) {
            if (m_iPos >= m_tokens.size()) Fail(at, "STRINGTABLE without END");
            const Location atEntry = m_tokens[m_iPos].at;
            const long long llId = Value(atEntry);
            if (llId < 0 || llId > 0xFFFF)
                Fail(atEntry, "string id " + std::to_string(llId) + " is not within 0-65535");
            if (IsPunct(",")) ++m_iPos;
            if (m_iPos >= m_tokens.size() || m_tokens[m_iPos].kind != Kind::String)
                Fail(Here(atEntry), "a string id needs a string");
            std::u16string text;
            while (m_iPos < m_tokens.size() && m_tokens[m_iPos].kind == Kind::String) {
                text += DecodeString(m_tokens[m_iPos], m_pageOfToken[m_iPos]);
                ++m_iPos;
            }
            if (text.size() > 0xFFFF) Fail(atEntry, "a string holds at most 65535 units");
            const unsigned uId = static_cast<unsigned>(llId);
            const auto it = strings.find(uId);
            if (it != strings.end())
                Fail(atEntry, "string id " + std::to_string(uId) + " is already defined at line " +
                                  std::to_string(it->second.at.nLine) + " of " + it->second.at.strFile);
            strings[uId] = StringEntry{text, atEntry};
        }
        ++m_iPos;
    }

    const std::vector<Token> &m_tokens;
    std::map<size_t, unsigned> m_pageOfToken;
    size_t m_iPos = 0;
};

// ------------------------------------------------------------------ output

std::string Hex(unsigned long ulValue) {
    char sz[8];
    snprintf(sz, sizeof sz, "0x%04lX", ulValue & 0xFFFF);
    return sz;
}

std::string Printable(const std::u16string &text) {
    std::string s;
    for (char16_t c : text) {
        if (s.size() > 60) return s + "...";
        s += c >= 0x20 && c < 0x7F && c != '\\' ? static_cast<char>(c) : '.';
    }
    return s;
}

// The image of StringTableImage.h, as C++ source. Empty strings are absent
// (count 0), as in the resource compilers' output.
std::string Generate(const std::map<unsigned, StringEntry> &strings, const std::string &strScript) {
    std::map<unsigned, std::vector<const std::u16string *>> blocks;  // block number => 16 entries
    for (const auto &entry : strings) {
        if (entry.second.text.empty()) continue;
        std::vector<const std::u16string *> &block = blocks[entry.first / 16 + 1];
        block.resize(16, nullptr);
        block[entry.first % 16] = &entry.second.text;
    }
    const unsigned long cHead = MuStringTable::kHeaderUnits + MuStringTable::kEntryUnits * blocks.size();
    std::vector<unsigned long> offsets, sizes;
    unsigned long cTotal = cHead;
    for (const auto &block : blocks) {
        unsigned long cBlock = 0;
        for (const std::u16string *p : block.second) cBlock += 1 + (p ? p->size() : 0);
        offsets.push_back(cTotal);
        sizes.push_back(cBlock);
        cTotal += cBlock;
    }
    if (cTotal > 0xFFFFFFFFUL) throw Failure{"the string tables are too large"};

    std::ostringstream out;
    out << "// Generated by mustring-rc from " << strScript << ": the program's string tables,\n"
        << "// read by CMuString::LoadStringW. Do not edit; edit the resource script.\n\n"
        << "extern \"C\" __attribute__((visibility(\"default\"), used)) const unsigned short "
        << MuStringTable::kSymbol << "[] = {\n"
        << "    " << Hex(MuStringTable::kMagic0) << ", " << Hex(MuStringTable::kMagic1) << ", "
        << MuStringTable::kVersion << ", " << blocks.size() << ", " << Hex(cTotal & 0xFFFF) << ", "
        << Hex(cTotal >> 16) << ",\n";
    size_t iBlock = 0;
    for (const auto &block : blocks) {
        out << "    " << block.first << ", 0, " << Hex(offsets[iBlock] & 0xFFFF) << ", "
            << Hex(offsets[iBlock] >> 16) << ", " << Hex(sizes[iBlock] & 0xFFFF) << ", "
            << Hex(sizes[iBlock] >> 16) << ",  // block " << block.first << "\n";
        ++iBlock;
    }
    for (const auto &block : blocks) {
        out << "    // block " << block.first << ": ids " << (block.first - 1) * 16 << "-"
            << (block.first - 1) * 16 + 15 << "\n";
        for (size_t k = 0; k < 16; ++k) {
            const std::u16string *p = block.second[k];
            if (!p) {
                out << "    0,\n";
                continue;
            }
            out << "    " << p->size() << ",  // " << (block.first - 1) * 16 + k << ": " << Printable(*p)
                << "\n";
            for (size_t i = 0; i < p->size(); ++i)
                out << (i % 12 == 0 ? "    " : " ") << Hex((*p)[i])
                    << (i % 12 == 11 || i + 1 == p->size() ? ",\n" : ",");
        }
    }
    out << "};\n";
    return out.str();
}

std::string EscapeForMake(const std::string &strPath) {
    std::string s;
    for (char c : strPath) {
        if (c == ' ' || c == '#') s += '\\';
        if (c == '$') s += '$';
        s += c;
    }
    return s;
}

bool WriteFile(const std::string &strPath, const std::string &strText) {
    std::ofstream out(strPath, std::ios::binary | std::ios::trunc);
    out << strText;
    return static_cast<bool>(out.flush());
}

int Usage() {
    fprintf(stderr,
            "usage: mustring-rc [-I DIR]... [-D NAME[=VALUE]]... [-d DEPFILE] -o OUT.cpp SCRIPT.rc\n");
    return 2;
}

}  // namespace

int main(int argc, char **argv) {
    Preprocessor preprocessor;
    std::string strOut, strDepfile, strScript;
    std::vector<std::string> defines = {"RC_INVOKED=1"};
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](const char *pszOption) -> std::string {
            if (arg.size() > 2) return arg.substr(2);
            if (i + 1 >= argc) {
                fprintf(stderr, "mustring-rc: %s needs a value\n", pszOption);
                exit(Usage());
            }
            return argv[++i];
        };
        if (arg.compare(0, 2, "-I") == 0)
            preprocessor.includeDirs.push_back(value("-I"));
        else if (arg.compare(0, 2, "-D") == 0)
            defines.push_back(value("-D"));
        else if (arg.compare(0, 2, "-o") == 0)
            strOut = value("-o");
        else if (arg.compare(0, 2, "-d") == 0)
            strDepfile = value("-d");
        else if (arg[0] == '-' || !strScript.empty())
            return Usage();
        else
            strScript = arg;
    }
    if (strOut.empty() || strScript.empty()) return Usage();
    try {
        for (const std::string &strDefine : defines) {
            const size_t iEquals = strDefine.find('=');
            const std::string strName = strDefine.substr(0, iEquals);
            const std::string strBody = iEquals == std::string::npos ? "1" : strDefine.substr(iEquals + 1);
            Macro macro;
            macro.body = Tokenize(strBody, "<command line>");
            preprocessor.macros[strName] = macro;
        }
        const std::vector<Token> tokens = preprocessor.Run(strScript);
        Script script(tokens, preprocessor.stringPages);
        script.Parse();
        if (!WriteFile(strOut, Generate(script.strings, strScript))) {
            fprintf(stderr, "mustring-rc: cannot write '%s'\n", strOut.c_str());
            return 1;
        }
        if (!strDepfile.empty()) {
            std::string strDeps = EscapeForMake(strOut) + ":";
            for (const std::string &strDep : preprocessor.dependencies)
                strDeps += " " + EscapeForMake(strDep);
            if (!WriteFile(strDepfile, strDeps + "\n")) {
                fprintf(stderr, "mustring-rc: cannot write '%s'\n", strDepfile.c_str());
                return 1;
            }
        }
    } catch (const Failure &failure) {
        fprintf(stderr, "%s\n", failure.strMessage.c_str());
        remove(strOut.c_str());
        return 1;
    }
    return 0;
}
