// PathCompactPathExW (a count of units) and PathCompactPathW (pixels).
#include "MuPlatform.h"
#include "PathTestSupport.h"

namespace {

// Checks how a path is shortened by putting ... in place of its directories and, when that is not
// enough, of the end of its name. PathCompactPathExW gets a limit in units and writes to a second
// buffer; PathCompactPathW gets a width in pixels, changes the buffer in place and tells by its
// result whether the text fits. The pixel tests are split in two: very large and zero widths give
// the same answer with any font, while exact widths need the fixed metric and are skipped
// elsewhere.
const DWORD kUntouched = 0xC0FFEE;

TEST(PathCompactPathExW, Table) {
    struct Row {
        std::u16string source;
        unsigned int cchMax;
        std::u16string compact;
    };
    const std::u16string path = u"C:\\dir\\file.txt";  // 15 units
    const std::u16string longName = std::u16string(252, u'a');
    // cchMax includes the terminator, and a shortened text may fill all the rest: in 16,
    // C:\...\file.txt takes 15 units. The directory part shrinks first, unit by unit, then the
    // name, and at last the dots themselves.
    const Row cases[] = {
        {path, 17, path},
        {path, 16, u"C:\\...\\file.txt"},  // max - 1 units is already too many
        {path, 15, u"C:...\\file.txt"},
        {path, 14, u"C...\\file.txt"},
        {path, 13, u"...\\file.txt"},
        {path, 12, u"...\\file..."},  // then the name is cut too
        {path, 9, u"...\\f..."},
        {path, 8, u"...\\..."},
        {path, 5, u"...\\"},
        {path, 4, u"..."},
        {path, 3, u".."},
        {path, 2, u"."},
        {path, 1, u""},
        {u"file.txt", 9, u"file...."},
        {u"file.txt", 8, u"file..."},
        {u"file.txt", 5, u"f..."},
        {u"file.txt", 3, u".."},
        {u"", 5, u""},
        {u"C:\\a\\b\\c\\d\\e\\f", 11, u"C:\\a\\...\\f"},
        {u"C:\\a\\b\\c\\d\\e\\f", 10, u"C:\\a...\\f"},
        {u"C:\\a\\b\\c\\d\\e\\f", 6, u"...\\f"},
        {u"\\\\server\\share\\file.txt", 15, u"\\\\...\\file.txt"},
        {u"C:\\dir\\", 9, u"C:\\dir\\"},
        {u"C:\\dir\\", 8, u"...\\..."},  // the name of a trailing-backslash path is dir\ .
        {u"C:\\dir\\", 6, u"...\\."},
        {u"C:\\dir\\" + longName, 260, u"C:\\...\\" + longName},  // 259 units
        {u"C:\\dir\\" + longName + u"a", 260, u"C:...\\" + longName + u"a"},
        {u"C:\\dir\\" + longName, 261, u"C:\\dir\\" + longName},
    };
    for (const Row &c : cases) {
        SCOPED_TRACE(Escape(c.source) + " in " + std::to_string(c.cchMax));
        std::u16string source = Padded(c.source);
        std::u16string dest(1024, u'#');
        SetLastError(kUntouched);
        // The call succeeds for every limit in the table, even for 1, which leaves room for the
        // terminator only.
        EXPECT_NE(MuPlatform::PathCompactPathExW(Buffer(dest), Buffer(source), c.cchMax, 0), 0);
        EXPECT_EQ(UpToZero(Buffer(dest)), c.compact);
        EXPECT_EQ(GetLastError(), kUntouched);
    }
}

TEST(PathCompactPathW, WidthsThatHoldEverythingOrNothing) {
    struct Row {
        std::u16string path;
        unsigned int uWidth;
        bool bFits;
        std::u16string compact;
    };
    // At width 0 a name behind a directory is kept whole and reported as not fitting, whereas a
    // path that is only a name is emptied.
    const Row cases[] = {
        {u"C:\\dir\\file.txt", 100000, true, u"C:\\dir\\file.txt"},
        {u"", 5, true, u""},
        {u"C:\\dir\\file.txt", 0, false, u"...\\file.txt"},  // the name always stays
        {u"abcdef", 0, false, u""},
    };
    for (const Row &c : cases) {
        SCOPED_TRACE(Escape(c.path) + " in " + std::to_string(c.uWidth));
        std::u16string buffer = Padded(c.path);
        EXPECT_EQ(MuPlatform::PathCompactPathW(nullptr, Buffer(buffer), c.uWidth) != 0, c.bFits);
        EXPECT_EQ(UpToZero(Buffer(buffer)), c.compact);
    }
}

TEST(PathCompactPathW, FixedMetricOfTheStandIn) {
    // Every unit is 8 pixels wide, whatever the device context.
    if (!UsesPosixStandIns()) GTEST_SKIP() << "the system measures with its fonts";
    struct Row {
        std::u16string path;
        unsigned int uWidth;
        bool bFits;
        std::u16string compact;
    };
    // Widths round down to whole units: 120 / 8 = 15 holds the full path, 119 gives 14. At 103
    // there is room for 12 units, exactly the length of ...\file.txt, yet the result is still
    // false because nothing of the directory is left.
    const Row cases[] = {
        {u"C:\\dir\\file.txt", 120, true, u"C:\\dir\\file.txt"},  // 15 units
        {u"C:\\dir\\file.txt", 119, true, u"C:...\\file.txt"},    // 14 units
        {u"C:\\dir\\file.txt", 104, true, u"C...\\file.txt"},
        {u"C:\\dir\\file.txt", 103, false, u"...\\file.txt"},  // one unit of the directory at least
        {u"abcdef", 48, true, u"abcdef"},
        {u"abcdef", 47, true, u"ab..."},
        {u"abcdef", 32, true, u"a..."},
        {u"abcdef", 31, false, u"..."},
        {u"abcdef", 16, false, u".."},
        {u"\\abcdef", 32, true, u"\\..."},
        {u"C:\\f", 0, false, u"...\\f"},  // longer than the path
    };
    for (const Row &c : cases) {
        SCOPED_TRACE(Escape(c.path) + " in " + std::to_string(c.uWidth));
        // The padding matters because the text can grow in place: C:\f has 4 units and becomes
        // ...\f with 5.
        std::u16string buffer = Padded(c.path);
        EXPECT_EQ(MuPlatform::PathCompactPathW(nullptr, Buffer(buffer), c.uWidth) != 0, c.bFits);
        EXPECT_EQ(UpToZero(Buffer(buffer)), c.compact);
    }
}

}  // namespace
