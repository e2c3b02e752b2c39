// The path commands: each one runs its own operation, reads its operands
// and standard input, answers one line a path and reports failures.
#include "MupathRun.h"

namespace {

// One row or more for each editing command, all with status 0 and a silent standard error: an edit
// that leaves the path as it was is still a success.
TEST(PathEdits, EachCommandItsOperation) {
    // The dot in `dir.d` belongs to a directory, so `file` still gets its extension, while
    // `file.tar` has one and stays as it is. Only the last extension goes from `archive.tar.gz`.
    // The compacted path has 19 units because MAX, here 20, counts the terminator too.
    ExpectRuns({
        {{u"add-backslash", u"C:\\dir"}, u"", u"C:\\dir\\\n", u"", 0},
        {{u"remove-backslash", u"C:\\dir\\\\"}, u"", u"C:\\dir\\\n", u"", 0},  // one goes
        {{u"add-extension", u"C:\\dir.d\\file", u".txt"}, u"", u"C:\\dir.d\\file.txt\n", u"", 0},
        {{u"add-extension", u"file.tar", u".txt"}, u"", u"file.tar\n", u"", 0},
        {{u"remove-extension", u"archive.tar.gz"}, u"", u"archive.tar\n", u"", 0},
        {{u"rename-extension", u"report.txt", u"bak"}, u"", u"report.bak\n", u"", 0},
        {{u"remove-file-name", u"C:\\dir\\file"}, u"", u"C:\\dir\n", u"", 0},
        {{u"append", u"C:\\dir", u"file"}, u"", u"C:\\dir\\file\n", u"", 0},
        {{u"remove-blanks", u"  C:\\my dir \t"}, u"", u"C:\\my dir\n", u"", 0},
        {{u"quote-spaces", u"C:\\My Files"}, u"", u"\"C:\\My Files\"\n", u"", 0},
        {{u"unquote-spaces", u"\"C:\\My Files\""}, u"", u"C:\\My Files\n", u"", 0},
        {{u"canonicalize", u"C:\\a\\.\\b\\..\\c"}, u"", u"C:\\a\\c\n", u"", 0},
        {{u"compact-path-ex", u"C:\\Reports\\2026\\summary.txt", u"20"},
         u"",
         u"C:\\R...\\summary.txt\n",
         u"",
         0},
        {{u"strip-path", u"C:\\dir\\file.txt"}, u"", u"file.txt\n", u"", 0},
        {{u"strip-to-root", u"\\\\server\\share\\dir"}, u"", u"\\\\server\\share\n", u"", 0},
        {{u"strip-path", u"C:\\dossier\\\u00e9t\u00e9 \u65e5.txt"},
         u"",
         u"\u00e9t\u00e9 \u65e5.txt\n",
         u"",
         0},
    });
}

// AddExtension wants the dot and RenameExtension does not: the other habit
// draws a warning, and the answer is the operation's.
TEST(PathEdits, TheDotOfAnExtensionTheOperationDoesNotWant) {
    // The warning goes to standard error only; the status stays 0. RenameExtension puts in its own
    // dot, so `.bak` gives `report..bak`, while AddExtension appends the text as given, so `txt`
    // gives `filetxt`. The last two rows use each command's wanted form and, with an empty error
    // column, require that no warning appears.
    ExpectRuns({
        {{u"rename-extension", u"report.txt", u".bak"},
         u"",
         u"report..bak\n",
         u"'.bak' begins with a dot",
         0},
        {{u"add-extension", u"C:\\dir\\file", u"txt"}, u"", u"C:\\dir\\filetxt\n", u"'txt' has no dot", 0},
        {{u"add-extension", u"C:\\dir\\file", u".txt"}, u"", u"C:\\dir\\file.txt\n", u"", 0},
        {{u"rename-extension", u"report.txt", u"bak"}, u"", u"report.bak\n", u"", 0},
    });
}

TEST(PathPieces, EachCommandItsOperation) {
    // The extension keeps its dot, and the dot in `dir.d` does not count as one. A path without an
    // extension still gets its line, an empty one with status 0. The search is different: finding
    // nothing writes no line at all, reports on standard error and exits with 1.
    ExpectRuns({
        {{u"find-extension", u"archive.tar.gz"}, u"", u".gz\n", u"", 0},
        {{u"find-extension", u"C:\\dir.d\\file"}, u"", u"\n", u"", 0},  // none: an empty answer
        {{u"find-file-name", u"C:\\dir\\sub\\"}, u"", u"sub\n", u"", 0},
        {{u"skip-root", u"C:\\dir\\file"}, u"", u"dir\\file\n", u"", 0},
        {{u"skip-root", u"\\\\server\\share\\dir"}, u"", u"dir\n", u"", 0},
        {{u"find-on-path", u"no-such-program-7f3a.exe"},
         u"",
         u"",
         u"'no-such-program-7f3a.exe': not found",
         1},
    });
}

// A test answers in two ways that must agree: `yes` with status 0, `no` with status 1. Standard
// error stays empty for both, which sets a `no` apart from a failure such as a search that finds
// nothing.
TEST(PathTests, YesAndNo) {
    // The current directory `.` lets the first two rows run without creating a file. The two rows
    // with a listed call may differ under wine; is-html-file is listed as IsContentType with
    // `text/html`. `README.TXT` fits the 8.3 form and `readme.markdown` does not. In `*.doc;*.txt`
    // one matching pattern is enough, and the spaces inside `* . ext` keep it from matching
    // `filename.ext`.
    ExpectRuns({
        {{u"file-exists", u"."}, u"", u"yes\n", u"", 0},
        {{u"is-directory", u"."}, u"", u"yes\n", u"", 0},
        {{u"is-content-type", u"page.htm", u"text/html"},
         u"",
         u"yes\n",
         u"",
         0,
         {"IsContentType", "page.htm", "text/html"}},
        {{u"is-content-type", u"page.htm", u"text/plain"}, u"", u"no\n", u"", 1},
        {{u"is-file-name", u"file.txt"}, u"", u"yes\n", u"", 0},
        {{u"is-file-name", u"dir\\file.txt"}, u"", u"no\n", u"", 1},
        {{u"is-html-file", u"index.html"},
         u"",
         u"yes\n",
         u"",
         0,
         {"IsContentType", "index.html", "text/html"}},
        {{u"is-long-file-name", u"readme.markdown"}, u"", u"yes\n", u"", 0},
        {{u"is-long-file-name", u"README.TXT"}, u"", u"no\n", u"", 1},
        {{u"is-network-path", u"\\\\server\\share"}, u"", u"yes\n", u"", 0},
        {{u"is-prefix", u"C:\\dir\\file", u"C:\\dir"}, u"", u"yes\n", u"", 0},
        {{u"is-prefix", u"C:\\dir", u"C:\\dir\\file"}, u"", u"no\n", u"", 1},  // never the reverse
        {{u"is-relative", u"dir\\file"}, u"", u"yes\n", u"", 0},
        {{u"is-relative", u"C:\\dir"}, u"", u"no\n", u"", 1},
        {{u"is-root", u"C:\\"}, u"", u"yes\n", u"", 0},
        {{u"is-same-root", u"C:\\a", u"D:\\a"}, u"", u"no\n", u"", 1},
        {{u"is-same-root", u"C:\\a", u"C:\\b"}, u"", u"yes\n", u"", 0},
        {{u"is-unc", u"\\\\server\\share\\file"}, u"", u"yes\n", u"", 0},
        {{u"is-unc-server", u"\\\\server"}, u"", u"yes\n", u"", 0},
        {{u"is-unc-server", u"\\\\server\\share"}, u"", u"no\n", u"", 1},
        {{u"is-unc-server-share", u"\\\\server\\share"}, u"", u"yes\n", u"", 0},
        {{u"is-url", u"https://example.com/"}, u"", u"yes\n", u"", 0},
        {{u"is-url", u"C:\\dir"}, u"", u"no\n", u"", 1},
        {{u"match", u"report.txt", u"*.doc;*.txt"}, u"", u"yes\n", u"", 0},
        {{u"match", u"report.txt", u"*.doc"}, u"", u"no\n", u"", 1},
        {{u"match", u"c:\\foo\\bar\\filename.ext", u"* . ext"}, u"", u"no\n", u"", 1},
    });
}

// A `-` among the paths is replaced, at its place, by the lines of standard input, and the answers
// keep that order.
TEST(PathCommands, ManyPathsAndStandardInput) {
    // The second row reads three lines, the last without a newline; the empty one in the middle
    // canonicalizes to a single backslash. For `a`, `C:\b`, `c` the status is 1: the later `yes`
    // does not set it back to 0. A fixed operand such as `*.txt` or `bak` applies to each line
    // read, and `b`, which has no extension to rename, comes back unchanged. The last row looks
    // for the second name's message, which shows that the first miss did not end the run.
    ExpectRuns({
        {{u"canonicalize", u"C:\\a\\..\\b", u"C:\\x\\.\\y"}, u"", u"C:\\b\nC:\\x\\y\n", u"", 0},
        // Every line of standard input is a path, the empty one included.
        {{u"canonicalize", u"-"}, u"C:\\a\\..\\b\n\nD:\\x\\.\\y", u"C:\\b\n\\\nD:\\x\\y\n", u"", 0},
        {{u"canonicalize", u"C:\\first", u"-", u"C:\\last"},
         u"C:\\middle\n",
         u"C:\\first\nC:\\middle\nC:\\last\n",
         u"",
         0},
        {{u"find-extension", u"-"}, u"", u"", u"", 0},  // no lines, no answers
        // The worst answer decides the status; every path is answered.
        {{u"is-relative", u"-"}, u"a\nC:\\b\nc\n", u"yes\nno\nyes\n", u"", 1},
        {{u"match", u"-", u"*.txt"}, u"a.txt\nb.doc\n", u"yes\nno\n", u"", 1},
        {{u"rename-extension", u"-", u"bak"}, u"a.txt\nb\n", u"a.bak\nb\n", u"", 0},
        // A search that finds nothing reports it and the others still answer.
        {{u"find-on-path", u"no-such-program-7f3a.exe", u"no-such-program-7f3b.exe"},
         u"",
         u"",
         u"'no-such-program-7f3b.exe': not found",
         1},
    });
}

TEST(PathCommands, UsageErrors) {
    // add-extension takes exactly two operands, so both one and three are refused. 4294967296 is
    // 2^32, one more than 32 unsigned bits can hold. `-8` begins with a single dash, so it is
    // taken as an operand and fails as a number, not as an unknown option.
    ExpectRuns({
        {{u"canonicalize"}, u"", u"", u"mupath canonicalize: no PATH given", 2},
        {{u"find-on-path"}, u"", u"", u"no NAME given", 2},
        {{u"add-extension", u"file"}, u"", u"", u"takes a PATH and a EXT", 2},
        {{u"add-extension", u"a", u"b", u"c"}, u"", u"", u"takes a PATH and a EXT", 2},
        {{u"compact-path-ex", u"C:\\dir", u"ten"}, u"", u"", u"MAX must be a number", 2},
        {{u"compact-path-ex", u"C:\\dir", u"4294967296"}, u"", u"", u"MAX must be a number", 2},
        {{u"compact-path", u"C:\\dir", u"-8"}, u"", u"", u"PIXELS must be a number", 2},
        {{u"match", u"a.txt"}, u"", u"", u"usage: mupath match NAME PATTERN", 2},
    });
}

// Covers both ways to give a value, `--from X` and `--from=X`, and the options in either order.
TEST(Relative, FromAndTo) {
    // From `C:\work\src` to `C:\work\docs\a.txt` the path goes up one level and down into `docs`.
    // With `--from` the last part, `main.cpp`, is a file and does not count as a level, so the
    // second row also needs just one `..`. A target below the start begins with `.\`. Between two
    // drives no relative path exists: that is a failed operation with status 1, not a usage error.
    ExpectRuns({
        {{u"relative", u"--from-dir", u"C:\\work\\src", u"--to", u"C:\\work\\docs\\a.txt"},
         u"",
         u"..\\docs\\a.txt\n",
         u"",
         0},
        // A file as the start: the path goes from its directory.
        {{u"relative", u"--from=C:\\work\\src\\main.cpp", u"--to-dir=C:\\work\\docs"},
         u"",
         u"..\\docs\n",
         u"",
         0},
        {{u"relative", u"--to", u"C:\\work\\b", u"--from-dir", u"C:\\work"}, u"", u".\\b\n", u"", 0},
        {{u"relative", u"--from-dir", u"C:\\work", u"--to", u"-"},
         u"C:\\work\\a\nC:\\b\n",
         u".\\a\n..\\b\n",
         u"",
         0},
        {{u"relative", u"--from-dir", u"C:\\work", u"--to", u"D:\\work"},
         u"",
         u"",
         u"no relative path from 'C:\\work' to 'D:\\work'",
         1},
    });
}

TEST(Relative, UsageErrors) {
    // Exactly one option of each pair is needed, so giving neither and giving both draw the same
    // message. Paths go in through options alone, which makes the stray `C:\c` an error, and a
    // repeated `--from` is refused instead of one value silently winning.
    ExpectRuns({
        {{u"relative", u"--to", u"C:\\b"}, u"", u"", u"give one of --from and --from-dir", 2},
        {{u"relative", u"--from", u"C:\\a", u"--from-dir", u"C:\\a", u"--to", u"C:\\b"},
         u"",
         u"",
         u"give one of --from and --from-dir",
         2},
        {{u"relative", u"--from", u"C:\\a"}, u"", u"", u"give one of --to and --to-dir", 2},
        {{u"relative", u"--from", u"C:\\a", u"--to", u"C:\\b", u"C:\\c"}, u"", u"", u"takes no operands", 2},
        {{u"relative", u"--from", u"C:\\a", u"--from", u"C:\\b"}, u"", u"", u"'--from' is given twice", 2},
        {{u"relative", u"--from"}, u"", u"", u"'--from' needs a value", 2},
        {{u"relative", u"--form", u"C:\\a"}, u"", u"", u"unknown option '--form'", 2},
    });
}

}  // namespace
