// The CMuPathString commands: every editing operation, every piece and
// every test, one table row each, run over one path or the lines of
// standard input.
#include <CMuPathString.h>

#include <algorithm>

#include "Command.h"
#include "Text.h"

namespace Mupath {

namespace {

typedef CMuPathString Path;

// The second operand: none, any text, or a number of 0 to 2^32 - 1.
enum class Extra { None, Text, Number };

// What a command does with one path (or file name) and, for some, one
// more text; pszExtra is null without a second operand.
enum class Kind {
    Edit,    // edits the path and prints it; 0 from the edit fails
    Piece,   // prints the piece of the path that it returns
    Search,  // prints what it finds; nothing found fails
    Test,    // prints yes or no
};

// A row holds one working function pointer and two null ones, and kind tells AnswerOne which to
// call: Edit takes pfnEdit, Piece and Search take pfnPiece, Test takes pfnTest. A kind that
// disagrees with the pointer set would call through null, so rows are made by the builders below.
struct PathCommand {
    const char *pszName;
    Kind kind;
    const char *pszOperand;  // PATH or NAME, as the usage line shows them
    // Also fixes the operand count: with None a command accepts one or more paths, otherwise it
    // takes exactly two operands.
    Extra extra;
    const char *pszExtra;
    const char *pszSummary;
    const char *pszExample;  // "OPERANDS => ANSWER", or null
    // Zero means failure. Rows whose library call has no result to pass on return 1 themselves.
    int (*pfnEdit)(Path &path, const char16_t *pszExtra);
    Path (*pfnPiece)(Path &path, const char16_t *pszExtra);
    int (*pfnTest)(const Path &path, const char16_t *pszExtra);
};

// Rows without a second operand receive a null X, and their lambdas leave the parameter unnamed.
typedef const char16_t *X;

// The result of ParseUnsigned can be ignored because RunPathCommand has already rejected a second
// operand that does not parse. Use this only in kNumber rows: elsewhere the text is unchecked or
// null, and a std::u16string cannot be built from null.
unsigned int NumberOf(X pszExtra) {
    unsigned int uValue = 0;
    ParseUnsigned(std::u16string(pszExtra), uValue);
    return uValue;
}

PathCommand Edit(const char *pszName, Extra extra, const char *pszExtra, const char *pszSummary,
                 const char *pszExample, int (*pfn)(Path &, X)) {
    return {pszName, Kind::Edit, "PATH", extra, pszExtra, pszSummary, pszExample, pfn, nullptr, nullptr};
}

// Kind is a parameter because two kinds share pfnPiece. It decides what an empty result means: an
// answer for Piece, a failure for Search.
PathCommand Piece(const char *pszName, Kind kind, const char *pszOperand, const char *pszSummary,
                  const char *pszExample, Path (*pfn)(Path &, X)) {
    return {pszName, kind, pszOperand, Extra::None, nullptr, pszSummary, pszExample, nullptr, pfn, nullptr};
}

// The operand type follows from pszExtra: a name such as "PREFIX" gives Text, null gives None. A
// test that needs a number would need a change here.
PathCommand Test(const char *pszName, const char *pszOperand, const char *pszExtra, const char *pszSummary,
                 const char *pszExample, int (*pfn)(const Path &, X)) {
    const Extra extra = pszExtra ? Extra::Text : Extra::None;
    return {pszName, Kind::Test, pszOperand, extra, pszExtra, pszSummary, pszExample, nullptr, nullptr, pfn};
}

const Extra kNone = Extra::None;
const Extra kText = Extra::Text;
const Extra kNumber = Extra::Number;

// clang-format off
const PathCommand kCommands[] = {
    Edit("add-backslash", kNone, nullptr, "Adds a trailing backslash if there is none.",
         "'C:\\dir' => C:\\dir\\", [](Path &p, X) { return p.AddBackslash(); }),
    Edit("remove-backslash", kNone, nullptr, "Removes one trailing backslash.",
         "'C:\\dir\\' => C:\\dir", [](Path &p, X) { p.RemoveBackslash(); return 1; }),
    Edit("add-extension", kText, "EXT", "Adds EXT (with its dot) unless there is one.",
         "'C:\\dir.d\\file' .txt => C:\\dir.d\\file.txt", [](Path &p, X x) { return p.AddExtension(x); }),
    Edit("remove-extension", kNone, nullptr, "Removes the last extension.",
         "archive.tar.gz => archive.tar", [](Path &p, X) { p.RemoveExtension(); return 1; }),
    Edit("rename-extension", kText, "EXT", "Replaces the extension by EXT (no dot).",
         "report.txt bak => report.bak", [](Path &p, X x) { return p.RenameExtension(x); }),
    Edit("remove-file-name", kNone, nullptr, "Removes the last backslash and what follows.",
         "'C:\\dir\\file' => C:\\dir", [](Path &p, X) { p.RemoveFileSpec(); return 1; }),
    Edit("append", kText, "COMPONENT", "Adds a backslash if needed, and COMPONENT.",
         "'C:\\dir' file => C:\\dir\\file", [](Path &p, X x) { return p.Append(x); }),
    Edit("remove-blanks", kNone, nullptr, "Removes the white space at both ends.",
         nullptr, [](Path &p, X) { p.RemoveBlanks(); return 1; }),
    Edit("quote-spaces", kNone, nullptr, "Quotes a path that holds a space.",
         "'C:\\My Files' => \"C:\\My Files\"", [](Path &p, X) { return p.QuoteSpaces(); }),
    Edit("unquote-spaces", kNone, nullptr, "Removes the quotes around a path.",
         "'\"C:\\My Files\"' => C:\\My Files", [](Path &p, X) { p.UnquoteSpaces(); return 1; }),
    Edit("canonicalize", kNone, nullptr, "Resolves the . and .. components.",
         "'C:\\a\\.\\b\\..\\c' => C:\\a\\c", [](Path &p, X) { return p.Canonicalize(); }),
    Edit("compact-path", kNumber, "PIXELS",
         "Shortens the path to a width in pixels.",
         nullptr, [](Path &p, X x) { return p.CompactPath(nullptr, NumberOf(x)); }),
    Edit("compact-path-ex", kNumber, "MAX", "Shortens the path to at most MAX - 1 units.",
         "'C:\\Reports\\2026\\summary.txt' 20 => C:\\R...\\summary.txt",
         [](Path &p, X x) { return p.CompactPathEx(NumberOf(x)); }),
    Edit("make-short-path", kNone, nullptr, "The short (8.3) form of an existing path.",
         nullptr, [](Path &p, X) { p.MakeShortPath(); return 1; }),
    Edit("strip-path", kNone, nullptr, "Keeps the file name only.",
         "'C:\\dir\\file.txt' => file.txt", [](Path &p, X) { p.StripPath(); return 1; }),
    Edit("strip-to-root", kNone, nullptr, "Keeps the root only.",
         "'\\\\server\\share\\dir' => \\\\server\\share", [](Path &p, X) { p.StripToRoot(); return 1; }),

    Piece("find-extension", Kind::Piece, "PATH", "The extension with its dot, or nothing.",
          "archive.tar.gz => .gz", [](Path &p, X) { return p.FindExtension(); }),
    Piece("find-file-name", Kind::Piece, "PATH", "The file name, or the last directory's name.",
          "'C:\\dir\\sub\\' => sub", [](Path &p, X) { return p.FindFileName(); }),
    Piece("skip-root", Kind::Piece, "PATH", "What follows the root, or nothing.",
          "'C:\\dir\\file' => dir\\file", [](Path &p, X) { return p.SkipRoot(); }),
    Piece("find-on-path", Kind::Search, "NAME",
          "Finds NAME in the current directory or PATH.",
          nullptr, [](Path &p, X) { return p.FindOnPath(); }),

    Test("file-exists", "PATH", nullptr, "Does the path exist?",
         nullptr, [](const Path &p, X) { return p.FileExists(); }),
    Test("is-content-type", "PATH", "TYPE", "Is the file's content type TYPE?",
         "page.htm text/html => yes", [](const Path &p, X x) { return p.IsContentType(x); }),
    Test("is-directory", "PATH", nullptr, "Is it a directory?",
         nullptr, [](const Path &p, X) { return p.IsDirectory(); }),
    Test("is-directory-empty", "PATH", nullptr, "Is it an empty directory?",
         nullptr, [](const Path &p, X) { return p.IsDirectoryEmpty(); }),
    Test("is-file-name", "PATH", nullptr, "Is it a name without any path element?",
         "file.txt => yes", [](const Path &p, X) { return p.IsFileSpec(); }),
    Test("is-html-file", "PATH", nullptr, "Is the file's content type text/html?",
         "index.html => yes", [](const Path &p, X) { return p.IsHTMLFile(); }),
    Test("is-long-file-name", "PATH", nullptr, "Is it a long name (not an 8.3 name)?",
         "readme.markdown => yes", [](const Path &p, X) { return p.IsLFNFileSpec(); }),
    Test("is-network-path", "PATH", nullptr, "Is it on the network?",
         "'\\\\server\\share' => yes", [](const Path &p, X) { return p.IsNetworkPath(); }),
    Test("is-prefix", "PATH", "PREFIX", "Is PREFIX a path prefix of PATH?",
         "'C:\\dir\\file' 'C:\\dir' => yes", [](const Path &p, X x) { return p.IsPrefix(x); }),
    Test("is-relative", "PATH", nullptr, "Is it relative?",
         "'dir\\file' => yes", [](const Path &p, X) { return p.IsRelative(); }),
    Test("is-root", "PATH", nullptr, "Is it a root?",
         "'C:\\' => yes", [](const Path &p, X) { return p.IsRoot(); }),
    Test("is-same-root", "PATH", "OTHER", "Do PATH and OTHER have the same root?",
         "'C:\\a' 'D:\\a' => no", [](const Path &p, X x) { return p.IsSameRoot(x); }),
    Test("is-system-folder", "PATH", nullptr, "Is it a system folder?",
         nullptr, [](const Path &p, X) { return p.IsSystemFolder(); }),
    Test("is-unc", "PATH", nullptr, "Is it a UNC path?",
         "'\\\\server\\share\\file' => yes", [](const Path &p, X) { return p.IsUNC(); }),
    Test("is-unc-server", "PATH", nullptr, "Is it a UNC path to a server only?",
         "'\\\\server' => yes", [](const Path &p, X) { return p.IsUNCServer(); }),
    Test("is-unc-server-share", "PATH", nullptr, "Is it a UNC path to a share only?",
         "'\\\\server\\share' => yes", [](const Path &p, X) { return p.IsUNCServerShare(); }),
    Test("is-url", "PATH", nullptr, "Is it a URL?",
         "https://example.com/ => yes", [](const Path &p, X) { return p.IsURL(); }),
    Test("match", "NAME", "PATTERN", "Does NAME match the wildcards of PATTERN (several: separated by ;)?",
         "report.txt '*.doc;*.txt' => yes", [](const Path &p, X x) { return p.MatchSpec(x); }),
};
// clang-format on

const char *GroupOf(Kind kind) {
    switch (kind) {
        case Kind::Edit:
            return "Editing a path (prints the edited path)";
        case Kind::Test:
            return "Tests (print yes or no)";
        // Piece and Search share this heading, so find-on-path is listed with the pieces.
        default:
            return "Pieces of a path";
    }
}

// The tests that ask the file system about the file that the path names.
bool AsksTheFileSystem(const PathCommand &pathCommand) {
    // Rows are recognized by their command name, so renaming one of these four in the table means
    // renaming it here too. Otherwise the test would run on a path in which U+FFFD replaces the
    // real bytes.
    for (const char *pszName : {"file-exists", "is-directory", "is-directory-empty", "is-system-folder"})
        if (std::string(pathCommand.pszName) == pszName) return true;
    return false;
}

// Runs one command on one path, writes the answer or the failure, and returns the status for that
// path alone; RunPathCommand combines the statuses. pExtra is null for commands without a second
// operand.
int AnswerOne(Invocation &invocation, const PathCommand &pathCommand, const std::u16string &strPath,
              const std::u16string *pExtra) {
    const char16_t *pszExtra = pExtra ? pExtra->c_str() : nullptr;
    Path path(strPath.c_str());
    // Messages quote the text as given, not path, which an edit changes in place.
    const std::string strQuoted = Quoted(strPath);
    // Only these tests are refused. Edits, pieces, searches and the remaining tests go on with
    // U+FFFD in the text.
    if (pathCommand.kind == Kind::Test && AsksTheFileSystem(pathCommand) && invocation.PathMalformed()) {
        // U+FFFD stands where the bytes were: the name that the file has
        // cannot be written as a Windows path, so there is nothing to ask.
        return invocation.Fail(strQuoted + ": the name is not UTF-8, so it has no Windows form and " +
                               pathCommand.pszName + " cannot answer for it");
    }
    // The library sets no last-error code on some paths: start from 0.
    SetLastError(0);
    // Edit, Piece and Search return from inside the switch. Only Test breaks out of it, so the
    // code after the switch is for tests alone.
    switch (pathCommand.kind) {
        case Kind::Edit:
            if (!pathCommand.pfnEdit(path, pszExtra))
                return invocation.Fail(strQuoted + ": failed, " + DescribeLastError(GetLastError()));
            invocation.Answer(TextOf(path));
            return kSuccess;
        case Kind::Piece:
        case Kind::Search: {
            const Path piece = pathCommand.pfnPiece(path, pszExtra);
            // Read directly after the library call, before building the messages or the answer can
            // replace the code.
            const DWORD dwError = GetLastError();
            // Out of memory is singled out because the piece could then be empty for the wrong
            // reason. Other codes are ignored here, since an empty piece is a normal answer:
            // find-extension on a name without a dot has nothing to return.
            if (dwError == ERROR_OUTOFMEMORY)
                return invocation.Fail(strQuoted + ": failed, " + DescribeLastError(dwError));
            // For a search, empty means not found, and the saved code goes into the message.
            if (pathCommand.kind == Kind::Search && piece.IsEmpty())
                return invocation.Fail(strQuoted + ": not found, " + DescribeLastError(dwError));
            invocation.Answer(TextOf(piece));
            return kSuccess;
        }
        case Kind::Test:
            break;
    }
    // The library tests return int, and any nonzero value counts as yes.
    const bool bYes = pathCommand.pfnTest(path, pszExtra) != 0;
    invocation.Answer(bYes ? u"yes" : u"no");
    // A no gives status 1, the same as a failed operation. A script tells them apart by the "no"
    // that is written as the answer.
    return bYes ? kSuccess : kFailure;
}

// relative (--from A | --from-dir A) (--to B | --to-dir B): the object's
// own text takes no part in RelativePathTo.
int RunRelative(Invocation &invocation) {
    if (!invocation.operands.empty()) return invocation.UsageError("takes no operands, only options");
    const std::u16string *pFrom = invocation.Option("from");
    const std::u16string *pFromDir = invocation.Option("from-dir");
    const std::u16string *pTo = invocation.Option("to");
    const std::u16string *pToDir = invocation.Option("to-dir");
    // The two negations are equal when both options are given or both are missing, and either case
    // is an error. With --from alone the comparison is false == true, so the command goes on.
    if (!pFrom == !pFromDir) return invocation.UsageError("give one of --from and --from-dir");
    if (!pTo == !pToDir) return invocation.UsageError("give one of --to and --to-dir");
    // After the checks above exactly one pointer of each pair is non-null, so when pFrom is null,
    // pFromDir can be dereferenced.
    const std::u16string &strFrom = pFrom ? *pFrom : *pFromDir;
    // Only the target goes through ForEachPath, so a - given for B stands for lines of input, each
    // compared with the same A. A itself goes to RelativePathTo as it stands.
    return invocation.ForEachPath(pTo ? *pTo : *pToDir, false, [&](const std::u16string &strTo) {
        Path path;
        // Cleared for each target, so that a failure that sets no code does not report one left by
        // an earlier target.
        SetLastError(0);
        // The flags say whether each end is a directory. With --from-dir C:\work\src the way
        // starts in src itself; with --from, src counts as a file and the way starts in C:\work.
        const Path relative =
            path.RelativePathTo(strFrom.c_str(), pFromDir != nullptr, strTo.c_str(), pToDir != nullptr);
        if (relative.IsEmpty()) {
            return invocation.Fail("no relative path from " + Quoted(strFrom) + " to " + Quoted(strTo) +
                                   ", " + DescribeLastError(GetLastError()));
        }
        invocation.Answer(TextOf(relative));
        // The cast gives the lambda one return type. A bare kSuccess would be deduced as Status,
        // which conflicts with the int from Fail, and the lambda would not compile.
        return int(kSuccess);
    });
}

// AddExtension wants the dot and RenameExtension does not: each takes its
// extension as it is, so the other habit is worth a word.
void WarnOfTheDot(Invocation &invocation, const PathCommand &pathCommand,
                  const std::u16string &strExtension) {
    // Called for every command with two operands, but only these two names can draw a warning. The
    // extension is not corrected: the command still runs with EXT as typed.
    const std::string strName = pathCommand.pszName;
    // An empty EXT has no dot, and it draws no warning from either branch: the first needs a dot,
    // the second a non-empty text.
    const bool bDot = !strExtension.empty() && strExtension[0] == u'.';
    if (strName == "rename-extension" && bDot) {
        invocation.Warn(
            "EXT " + Quoted(strExtension) +
            " begins with a dot, which RenameExtension keeps behind the path's own (report.txt .bak "
            "=> report..bak); give it without the dot");
    } else if (strName == "add-extension" && !bDot && !strExtension.empty()) {
        invocation.Warn(
            "EXT " + Quoted(strExtension) +
            " has no dot, and AddExtension adds none (file txt => filetxt); give it with the dot");
    }
}

// Checks the operands, then runs AnswerOne for each path through ForEachPath, which also handles a
// path of "-". Usage errors are returned before any path is processed, so a command line with the
// wrong operands produces no answers.
int RunPathCommand(Invocation &invocation, const PathCommand &pathCommand) {
    const std::vector<std::u16string> &operands = invocation.operands;
    if (pathCommand.extra == Extra::None) {
        if (operands.empty())
            return invocation.UsageError(std::string("no ") + pathCommand.pszOperand + " given");
        // The statuses grow with severity, so the maximum is the one to return. Three tests
        // answering yes, no, yes give 0, 1, 0 and an exit status of 1. A failure does not stop the
        // loop: the later paths are still answered.
        int nWorst = kSuccess;
        for (size_t i = 0; i < operands.size(); ++i) {
            // The list of flags may be shorter than the operands, or empty as with the default
            // argument of Run. An operand without a flag counts as well formed.
            const bool bMalformed =
                i < invocation.malformedOperands.size() && invocation.malformedOperands[i];
            nWorst = std::max(
                nWorst, invocation.ForEachPath(operands[i], bMalformed, [&](const std::u16string &strPath) {
                    return AnswerOne(invocation, pathCommand, strPath, nullptr);
                }));
        }
        return nWorst;
    }
    // The second position belongs to the extra operand, so these commands take a single path on
    // the command line; several paths can only come from standard input.
    if (operands.size() != 2)
        return invocation.UsageError(std::string("takes a ") + pathCommand.pszOperand + " and a " +
                                     pathCommand.pszExtra);
    unsigned int uNumber = 0;
    // uNumber serves this check alone. The commands get the text and parse it again in NumberOf,
    // which relies on the check having passed.
    if (pathCommand.extra == Extra::Number && !ParseUnsigned(operands[1], uNumber))
        return invocation.UsageError(std::string(pathCommand.pszExtra) +
                                     " must be a number of 0 to 4294967295");
    // Placed outside ForEachPath so that the warning comes once for the command and not once for
    // each line of input.
    WarnOfTheDot(invocation, pathCommand, operands[1]);
    const bool bMalformed = !invocation.malformedOperands.empty() && invocation.malformedOperands[0];
    return invocation.ForEachPath(operands[0], bMalformed, [&](const std::u16string &strPath) {
        // The address is never null here, so an empty second operand reaches the library as an
        // empty string, not as a null pointer. operands refers to the invocation's own vector,
        // which outlives these calls.
        return AnswerOne(invocation, pathCommand, strPath, &operands[1]);
    });
}

}  // namespace

// Turns the table into the Command list, in table order, with the help text assembled from each
// row. A new row therefore needs no change here unless its help differs.
std::vector<Command> PathCommands() {
    std::vector<Command> commands;
    for (const PathCommand &pathCommand : kCommands) {
        Command command;
        command.strName = pathCommand.pszName;
        command.strGroup = GroupOf(pathCommand.kind);
        const std::string strOperand = pathCommand.pszOperand;
        // The dots show that several paths are accepted: is-root gets "PATH...", while append gets
        // "PATH COMPONENT".
        command.strSynopsis =
            pathCommand.extra == Extra::None ? strOperand + "..." : strOperand + " " + pathCommand.pszExtra;
        command.strSummary = pathCommand.pszSummary;
        // This assigns where the later steps append, so it has to stay the first part of
        // strDetails.
        if (pathCommand.extra == Extra::Number)
            command.strDetails =
                "The ellipsis (...) stands for what is left out; on Linux every unit is 8 pixels.\n";
        // A row may have no example, and a null pointer must not be added to a std::string.
        if (pathCommand.pszExample)
            command.strDetails +=
                std::string("Example: mupath ") + pathCommand.pszName + " " + pathCommand.pszExample + "\n";
        command.strDetails += "A " + strOperand + " of - reads them from standard input, one a line.\n";
        if (pathCommand.kind == Kind::Test)
            command.strDetails += "Exit status 0 when every answer is yes, 1 when one is no.\n";
        // The lambda keeps a reference to the row, which stays valid after this function returns
        // because kCommands lives as long as the program. If the loop variable were a copy instead
        // of a reference, the stored function would refer to a destroyed object.
        command.run = [&pathCommand](Invocation &invocation) {
            return RunPathCommand(invocation, pathCommand);
        };
        // A copy, not a move: strName and strGroup of command are still read below.
        commands.push_back(command);
        // relative takes options instead of operands, so it does not fit a table row and is added
        // by hand after find-on-path. The position hangs on that name: if the row were renamed or
        // removed, relative would disappear from the list.
        if (command.strName == "find-on-path") {
            Command relative;
            relative.strName = "relative";
            relative.strGroup = command.strGroup;
            relative.strSynopsis = "(--from A | --from-dir A) (--to B | --to-dir B)";
            relative.strSummary = "The relative path from A to B.";
            relative.strDetails =
                "Example: mupath relative --from-dir 'C:\\work\\src' --to 'C:\\work\\docs\\a.txt'"
                " => ..\\docs\\a.txt\n"
                "A B of - reads them from standard input, one a line. Paths on different\n"
                "roots have no relative path: exit status 1.\n";
            // These spellings must match the names that RunRelative passes to Option.
            relative.valueOptions = {"from", "from-dir", "to", "to-dir"};
            relative.run = RunRelative;
            commands.push_back(relative);
        }
    }
    return commands;
}

}  // namespace Mupath
