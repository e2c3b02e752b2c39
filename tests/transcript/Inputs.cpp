/*
 * Builds the texts and units that serve as test inputs, by picking entries from fixed tables and
 * joining them. The makers write into a caller's Text and clear it before they add anything, so
 * one buffer can be used again and again. MakeText hands over to the word, path and long makers,
 * and MakePath in turn to the dotted one. Each choice is drawn from the Random passed in, so
 * adding, dropping or reordering a draw changes what later draws from that generator are used for.
 */
#include "Inputs.h"

namespace {

const char16_t *const kWords[] = {
    u"",
    u"a",
    u"abc",
    u"ABC",
    u"Hello",
    u"hello world",
    u"The quick brown fox",
    u"  padded  ",
    u"\t\r\n x \v\f",
    u"a,b;c",
    u"1,,2,3",
    u"aaaa",
    u"AbCdEf",
    u"caf\u00E9",
    u"\u00C9T\u00C9 \u00E0 la plage",
    u"\u65E5\u672C\u8A9E",
    u"\u00A0nbsp\u00A0",
    u"\u2003em\u3000",
    u"smile \u263A",
    u"pair \U0001F600",
    u"100% %d",
    u"x.y",
    u"report.txt",
    u"*.txt",
    u"\"quoted\"",
    u"back\\slash",
    u"zZ",
    u";",
    u"::",
};

// Roots, each with the separator that follows it, if any; and the names
// between separators, the dot names among them more than once.
// clang-format off
const char16_t *const kRoots[] = {
    u"", u"", u"", u"C:\\", u"C:\\", u"c:\\", u"D:\\", u"C:", u"\\", u".\\", u"..\\",
    u"\\\\server\\share\\", u"\\\\srv\\", u"\\\\srv", u"\\\\?\\C:\\", u"\\\\?\\UNC\\srv\\sh\\",
    u"http://host/", u"file:///C:/", u"Q:",
};

// No entry holds a separator, so each stays a single component until MakePath joins them.
const char16_t *const kComponents[] = {
    u"a", u"b", u"c", u"dir", u"Sub Dir", u"report.txt", u"archive.tar.gz", u"x.", u".hidden",
    u"file.TXT", u"*.txt", u"a?c", u"..", u"..", u"..", u".", u".", u"caf\u00E9", u"\u65E5\u672C",
    u"name.with.dots", u"trail ", u" lead", u"LONGFILENAME.HTML", u"PROGRA~1", u"x.y.z",
    u"eight8ch.abc", u"two  spaces", u"page.htm", u"a;b",
};
// clang-format on

const char16_t *const kExtensions[] = {
    u"txt", u".txt", u"", u"bak", u".tar.gz", u".", u"caf\u00E9", u".x y", u"..", u"TXT",
};

const char16_t *const kSpecs[] = {
    u"*", u"*.*",   u"*.txt", u"*.TXT",   u"*.doc;*.txt", u"a?c", u"report.*", u"*a*", u"",
    u";", u"*.gz;", u"?",     u"*.tar.*", u"caf\u00E9*",  u"\\*", u"*\\*.txt", u"dir",
};

const unsigned short kUnits[] = {
    'a', 'A',  'z',  'Z',  ' ',    '.',  '\\',   ',', ';', '*',
    '?', '\t', 0xE9, 0xC9, 0x263A, 0xA0, 0x3000, 0,   '0', 'x',
};

// The last entry is several adjacent literals joined into one long run closed by a byte above
// 0x7F. A \x escape takes in every hexadecimal digit after it, so a letter from a to f right
// behind one needs a split literal.
const char *const kNarrow[] = {
    "",
    "plain",
    "C:\\dir\\file.txt",
    "caf\xE9",
    "\x80\x81\x8D\x8F\x90\x9D\x9F",
    "\xA0\xFF\xE0 \xC9T\xC9",
    "multi word text",
    "  blanks\t",
    "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn"
    "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn"
    "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn\xE9",
};

const char *const kNarrowAscii[] = {"", "narrow", "C:\\x", "%d", "two words"};

}  // namespace

void MakeWord(Random &rng, Text &text) {
    text.Clear();
    text.Add(rng.Pick(kWords));
}

// Plain names with dot names among them, under a drive, a backslash or no
// root: the paths whose "." and ".." canonicalising resolves. Each ".."
// leaves a name below the root, where wine's function answers as Windows'
// (WineRows.cpp).
void MakeDottedPath(Random &rng, Text &text) {
    static const char16_t *const kRootsOfDotted[] = {u"C:\\", u"", u"\\", u"d:\\"};
    static const char16_t *const kNames[] = {u"a", u"b", u"dir", u"x.y", u"Sub Dir", u"..", u"..", u"."};
    text.Clear();
    text.Add(rng.Pick(kRootsOfDotted));
    const int cNames = rng.Between(1, 7);
    int cDepth = 0;
    for (int i = 0; i < cNames; ++i) {
        if (i) text.AddUnit('\\');
        const char16_t *pszName = rng.Pick(kNames);
        const bool bUp = pszName[0] == u'.' && pszName[1] == u'.';
        // cDepth counts the names still standing. A ".." drawn below two is replaced by a name, so
        // that one is left after each step up: "a", "..", ".." becomes a\c\.. with depths 1, 2, 1.
        if (bUp && cDepth < 2) pszName = u"c";
        // Tells the three cases apart by the first two units, which works because only "." and
        // ".." in kNames start with a dot.
        cDepth += pszName[0] != u'.' ? 1 : pszName[1] == u'.' ? -1 : 0;
        text.Add(pszName);
    }
    if (rng.OneIn(6)) text.AddUnit('\\');
}

void MakePath(Random &rng, Text &text) {
    if (rng.OneIn(3)) {
        MakeDottedPath(rng, text);
        return;
    }
    text.Clear();
    const bool bQuoted = rng.OneIn(12);
    if (bQuoted) text.AddUnit('"');
    // No separator is added between root and first component, so "C:" with "dir" gives the
    // drive-relative C:dir, and "\\srv" with "a" gives \\srva.
    text.Add(rng.Pick(kRoots));
    const int cComponents = rng.Between(0, 5);
    for (int i = 0; i < cComponents; ++i) {
        if (i) {
            // Of 16 values, 0 gives a slash, 1 a doubled backslash and the other 14 a single
            // backslash.
            const uint32_t uSeparator = rng.Below(16);
            text.Add(uSeparator == 0 ? u"/" : uSeparator == 1 ? u"\\\\" : u"\\");
        }
        text.Add(rng.Pick(kComponents));
    }
    const uint32_t uEnd = rng.Below(10);
    if (uEnd == 0) text.AddUnit('\\');
    if (uEnd == 1) text.AddUnit(' ');
    if (bQuoted) text.AddUnit('"');
}

void MakeLong(Random &rng, Text &text) {
    const DWORD cWanted = static_cast<DWORD>(rng.Between(200, 320));
    if (rng.OneIn(2)) {
        // A path with one long component.
        text.Clear();
        text.Add(rng.OneIn(2) ? u"C:\\dir\\" : u"\\\\server\\share\\");
        const unsigned short wFill = rng.OneIn(3) ? 0xE9 : 'a';
        while (text.cUnits < cWanted) text.AddUnit(wFill);
        // Added once the wanted length is reached, so the text ends four units longer: 300 wanted
        // gives 7 units of C:\dir\, 293 of fill and the extension, 304 in all.
        text.Add(u".txt");
        return;
    }
    const char16_t *pszWord = rng.Pick(kWords);
    // The loop below reads a unit before it tests for the end, so an empty word would send it past
    // the terminator.
    if (!*pszWord) pszWord = u"w";
    text.Clear();
    // The step wraps p to the word's start as soon as it reaches the terminator, so no zero is
    // copied: "abc" gives abcabc and so on, cut at cWanted.
    for (const char16_t *p = pszWord; text.cUnits < cWanted; p = *p ? p : pszWord)
        text.AddUnit(static_cast<unsigned short>(*p++));
}

void MakeText(Random &rng, Text &text) {
    // Values 0 to 8 give a word, 9 to 16 a path and 17 to 19 a long text.
    const uint32_t uKind = rng.Below(20);
    if (uKind < 9)
        MakeWord(rng, text);
    else if (uKind < 17)
        MakePath(rng, text);
    else
        MakeLong(rng, text);
}

void MakeExtension(Random &rng, Text &text) {
    text.Clear();
    text.Add(rng.Pick(kExtensions));
}

void MakeSpec(Random &rng, Text &text) {
    text.Clear();
    text.Add(rng.Pick(kSpecs));
}

unsigned short PickUnit(Random &rng) { return rng.Pick(kUnits); }

const char *PickNarrow(Random &rng) { return rng.Pick(kNarrow); }

const char *PickNarrowAscii(Random &rng) { return rng.Pick(kNarrowAscii); }
