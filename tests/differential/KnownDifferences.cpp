/*
 * Reads the tab-separated list of known differences into rows and finds the row that names a given
 * input. Loading checks each row's grade and compiles the regular expressions once; FindKnown then
 * goes through the rows in file order, comparing texts in their escaped form. Escape and HexBytes
 * write that form, and Unescape turns it back into units where their number matters.
 */
#include "KnownDifferences.h"

#include <stdio.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>

namespace MuDifferential {

const char *const kGrades[4] = {"documented", "tested", "reasoned", "open"};

namespace {

bool IsGrade(const std::string &grade) {
    for (const char *pszGrade : kGrades)
        if (grade == pszGrade) return true;
    return false;
}

std::vector<std::string> Fields(const std::string &line) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, '\t')) fields.push_back(field);
    // getline gives no field after a final tab, so "a\t" would count as one field instead of two.
    if (!line.empty() && line.back() == '\t') fields.push_back("");
    return fields;
}

}  // namespace

std::vector<KnownDifference> LoadKnownDifferences(const std::string &file) {
    std::ifstream in(file);
    if (!in) {
        fprintf(stderr, "cannot read the list of known differences: %s\n", file.c_str());
        exit(2);
    }
    std::vector<KnownDifference> list;
    std::string line;
    int nLine = 0;
    while (std::getline(in, line)) {
        // Counted before comments and blank lines are skipped, so that nLine is the line an editor
        // shows and the one --row expects.
        ++nLine;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields = Fields(line);
        // Makes every column below readable in a short row; a missing grade becomes empty and is
        // refused.
        fields.resize(15);
        KnownDifference row;
        row.nLine = nLine;
        row.operation = fields[0];
        row.path = fields[1];
        row.argument = fields[2];
        row.windowsNonzero = fields[7];
        row.windowsLength = fields[8];
        row.windowsText = fields[9];
        row.bWineCrashes = fields[11] == "crash";
        row.grade = fields[14];
        if (!IsGrade(row.grade)) {
            fprintf(stderr,
                    "%s:%d: the row says nothing of its evidence (the last column: documented, tested, "
                    "reasoned or open)\n",
                    file.c_str(), nLine);
            exit(2);
        }
        // "~unitsN" is no regular expression: FindKnown handles it by length.
        if (!row.path.empty() && row.path[0] == '~' && row.path.compare(0, 6, "~units") != 0)
            row.family = std::regex(row.path.substr(1));
        if (!row.argument.empty() && row.argument[0] == '~')
            row.argumentFamily = std::regex(row.argument.substr(1));
        list.push_back(row);
    }
    return list;
}

std::string Escape(const std::u16string *pText) {
    if (!pText) return "^@";
    std::string out;
    for (char16_t c : *pText) {
        if (c == u'^') {
            out += "^^";
        } else if (c >= 0x20 && c < 0x7F) {
            out += char(c);
        } else {
            char sz[8];
            snprintf(sz, sizeof sz, "^%04X", unsigned(c));
            out += sz;
        }
    }
    return out;
}

std::string HexBytes(const unsigned char *pBytes, size_t cb) {
    std::string out;
    char sz[4];
    for (size_t i = 0; i < cb; ++i) {
        snprintf(sz, sizeof sz, "%02X", pBytes[i]);
        out += (i ? " " : "") + std::string(sz);
    }
    return out;
}

std::u16string Unescape(const std::string &text, bool *pbNull) {
    *pbNull = text == "^@";
    std::u16string out;
    for (size_t i = 0; !*pbNull && i < text.size(); ++i) {
        if (text[i] != '^') {
            out += char16_t(static_cast<unsigned char>(text[i]));
        } else if (i + 1 < text.size() && text[i + 1] == '^') {
            out += u'^';
            ++i;
        } else {
            // Takes the four digits after '^'; with the loop's own step, i then stands behind
            // them, so "^00E9x" gives two units.
            out += char16_t(strtoul(text.substr(i + 1, 4).c_str(), nullptr, 16));
            i += 4;
        }
    }
    return out;
}

// The first row that passes every test wins, so a narrow row must stand before a broader one. The
// result points into the list, which must outlive it unchanged; Report derives the row's index
// from it.
const KnownDifference *FindKnown(const std::vector<KnownDifference> &list, const std::string &operation,
                                 const std::string &path, const std::string &argument,
                                 const std::string *pRulesText, bool bCrashesOnly) {
    for (const KnownDifference &row : list) {
        if (row.operation != operation || (bCrashesOnly && !row.bWineCrashes)) continue;
        const bool bFamily = !row.path.empty() && row.path[0] == '~';
        if (row.path.compare(0, 6, "~units") == 0) {
            // ~unitsN: every input of N units or more (a regular expression
            // over a long text would recurse too deep).
            bool bNull = false;
            // Counts units, not escaped characters: "^00E9" is one unit though five characters
            // long.
            if (Unescape(path, &bNull).size() < std::stoul(row.path.substr(6))) continue;
        } else if (bFamily ? !std::regex_search(path, row.family) : row.path != path) {
            continue;
        }
        // A pattern is searched for anywhere in the argument unless it is anchored. An empty
        // argument stands for any beside a family's path, but beside an exact path it matches only
        // an empty one.
        if (!row.argument.empty() && row.argument[0] == '~') {
            if (!std::regex_search(argument, row.argumentFamily)) continue;
        } else if (!(bFamily && row.argument.empty()) && row.argument != argument) {
            continue;
        }
        // Keeps a family from absorbing a difference where the rules gave some other text than the
        // row's; without a rules' text, only a row with '*' can match here.
        if (bFamily && row.windowsText != "*" && (!pRulesText || *pRulesText != row.windowsText)) continue;
        return &row;
    }
    return nullptr;
}

}  // namespace MuDifferential
