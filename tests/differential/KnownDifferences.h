// The known differences between wine and Windows (wine-differences.tsv):
// where wine's answer is not Windows', a difference between the rules and
// the service under wine is wine's, not the rules'.
#ifndef MU_KNOWN_DIFFERENCES_H
#define MU_KNOWN_DIFFERENCES_H

#include <regex>
#include <string>
#include <vector>

namespace MuDifferential {

// One row: the operation, its path and first argument as the list writes
// them (Escape() below), Windows' answer and how strong the evidence for it
// is. A path or an argument that starts with '~' is a regular expression
// naming a family of inputs (an empty argument beside a family's path stands
// for any); "~unitsN" names every input of N units or more. '*' in an answer
// column means any answer.
struct KnownDifference {
    int nLine;  // in the file, to name the row
    std::string operation;
    std::string path;
    std::string argument;
    std::string windowsNonzero;
    std::string windowsLength;
    std::string windowsText;
    bool bWineCrashes;          // wine's column says "crash": the service is not called
    std::string grade;          // one of kGrades
    std::regex family;          // for a family's row
    std::regex argumentFamily;  // for a family of arguments
};

// How strong a row's evidence is: Microsoft's documentation states Windows'
// answer; a test suite run on Windows (wine's, ReactOS') records it; it is
// reasoned from such answers; or none is on record and the rules keep
// their own.
extern const char *const kGrades[4];

// The list's rows; fails the program when the file cannot be read or a row
// carries no grade of kGrades.
std::vector<KnownDifference> LoadKnownDifferences(const std::string &file);

// The list's escaping: '^^' for '^', '^XXXX' (four hex digits) for a unit
// outside printable ASCII, '^@' for a null pointer.
std::string Escape(const std::u16string *pText);
std::u16string Unescape(const std::string &text, bool *pbNull);
// How the list writes the bytes of a code-page input: two hex digits each,
// separated by spaces ("F0 9F 98 80").
std::string HexBytes(const unsigned char *pBytes, size_t cb);

// The row that names this input of this operation, or null. A family's row
// with a Windows text names only the inputs where the rules give that text
// (pRulesText; null when the rules' text is not known yet).
const KnownDifference *FindKnown(const std::vector<KnownDifference> &list, const std::string &operation,
                                 const std::string &path, const std::string &argument,
                                 const std::string *pRulesText, bool bCrashesOnly = false);

}  // namespace MuDifferential

#endif  // MU_KNOWN_DIFFERENCES_H
