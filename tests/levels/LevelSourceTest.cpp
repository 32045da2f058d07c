/*
 * Checks the text form of a level in both directions: parseLevelSource turns settings, grids and
 * cell lists into a level record, and writeLevelSource turns a record back into text. The reading
 * tests build a small source by hand and look at single bytes of the record. The round trips write
 * a record, parse the text and compare the whole level, with odd values that need more than the
 * plain notation. The last tests feed damaged text and compare exact error messages, whose line
 * numbers rest on how the helper functions lay out the text.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "common/Geometry.h"
#include "levels/source/LevelSource.h"

namespace vo::levels {
namespace {

std::string settings(const std::string& extra = "") {
    return "background = 3\npaddle = 4\nspeed = 3\nfloor = 0\n" + extra;
}

std::string emptyRows(int n, char fill = '.') {
    std::string s;
    for (int i = 0; i < n; ++i) s += std::string(kGridColumns, fill) + "\n";
    return s;
}

// Text that the reader refuses throws out of here and fails the calling test, so a round trip also
// proves that the writer's output can be read.
LevelSource roundTrip(const LevelSource& level) {
    const std::string text = writeLevelSource(level, "round trip");
    return parseLevelSource(text, "rt.txt");
}

// ---- reading -------------------------------------------------------------

TEST(LevelSourceRead, SettingsGridsAndListsFillTheRecord) {
    std::string text = "# a small level\n" + settings("byte 17 = 200\nbyte 99 = 7   # trailing note\n") +
                       "legend R = 4\nlegend * = 70\n\nbricks\n";
    // Cells count from 1 along the rows: column + row * 42 + 1. The '*' in column 41 of row 1 is
    // therefore cell 41 + 42 + 1 = 84, written below as kGridColumns + kGridColumns.
    text += "RR" + std::string(40, '.') + "\n";
    text += std::string(41, '.') + "*\n";
    text += emptyRows(30);
    text += "hits\n" + std::string(1, '3') + std::string(41, '.') + "\n" + emptyRows(31);
    // The lists come after the grids and win over them. Cell 41,1 has a '.' in the hits grid,
    // which would give its brick the default 1, but the list makes it 9. The brick entry fills a
    // block of four cells, columns 5 to 6 in rows 2 to 3.
    text += "bonus 1,0 = extra-life\nbonus 41,1 = 200\nhits 41,1 = 9\nbrick 5-6,2-3 = 12\n";
    const LevelSource s = parseLevelSource(text, "t.txt");
    const LevelData& d = s.data;
    EXPECT_EQ(d.levelHeader[0], 3);
    EXPECT_EQ(d.levelHeader[1], 4);
    EXPECT_EQ(d.levelHeader[3], 3);
    EXPECT_EQ(d.levelHeader[5], 0);
    EXPECT_EQ(d.levelHeader[17], 200);
    EXPECT_EQ(d.levelHeader[99], 7);
    EXPECT_EQ(d.brickMap[1], 4);
    EXPECT_EQ(d.brickMap[2], 4);
    EXPECT_EQ(d.brickMap[3], 0);
    EXPECT_EQ(d.brickMap[kGridColumns + kGridColumns], 70);
    EXPECT_EQ(d.hitMap[1], 3);                                // from the grid
    EXPECT_EQ(d.hitMap[2], 1);                                // default under a brick
    EXPECT_EQ(d.hitMap[3], 0);                                // default under an empty cell
    EXPECT_EQ(d.hitMap[kGridColumns + kGridColumns], 9);      // from the list
    EXPECT_EQ(d.bonusMap[2], 3);                              // extra-life by name
    EXPECT_EQ(d.bonusMap[kGridColumns + kGridColumns], 200);  // a code that releases nothing
    for (int cell :
         {5 + 2 * kGridColumns + 1, 6 + 2 * kGridColumns + 1, 5 + 3 * kGridColumns + 1, 6 + 3 * kGridColumns + 1}) {
        EXPECT_EQ(d.brickMap[cell], 12);
        // These cells are empty in the brick grid and '.' in the hits grid. Had the defaults been
        // filled in before the brick list was applied, they would be 0.
        EXPECT_EQ(d.hitMap[cell], 1);  // defaults follow the final brick map
    }
    EXPECT_FALSE(s.solidInvisible);
}

TEST(LevelSourceRead, CrLfLinesAndSolidInvisible) {
    // No grid at all is given, so a source of settings alone is complete. If the carriage return
    // stayed on the line, the last value would not be a plain 'yes'.
    const std::string text = "background = 0\r\npaddle = 0\r\nspeed = 5\r\nfloor = 255\r\nsolid-invisible = yes\r\n";
    const LevelSource s = parseLevelSource(text, "crlf.txt");
    EXPECT_EQ(s.data.levelHeader[5], 255);
    EXPECT_TRUE(s.solidInvisible);
}

TEST(LevelSourceRead, EveryBonusNameReadsAsItsCode) {
    for (int code = 1; code <= kBonusKinds; ++code) {
        const std::string text = settings("bonus 0,0 = " + std::string(bonusName(code)) + "\n");
        EXPECT_EQ(parseLevelSource(text, "b.txt").data.bonusMap[1], code) << bonusName(code);
    }
    // Bonus codes run from 1; a code outside the named ones gives an empty name instead of
    // failing.
    EXPECT_TRUE(bonusName(0).empty());
    EXPECT_TRUE(bonusName(18).empty());
}

// ---- round trip ----------------------------------------------------------

TEST(LevelSourceRoundTrip, FullyRandomRecordsComeBackByteForByte) {
    // A fixed seed gives the same records on each run, so a failure reported by record number can
    // be repeated.
    std::mt19937 rng(20261215);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int n = 0; n < 20; ++n) {
        LevelSource level;
        for (auto& b : level.data.levelHeader) b = static_cast<std::uint8_t>(byte(rng));
        for (auto* map : {&level.data.brickMap, &level.data.bonusMap, &level.data.hitMap})
            for (auto& b : map->bytes) b = static_cast<std::uint8_t>(byte(rng));
        // A source without this setting reads as false, so true has to be written out to come
        // back.
        level.solidInvisible = true;
        EXPECT_EQ(roundTrip(level), level) << "record " << n;
    }
}

TEST(LevelSourceRoundTrip, OddBytesOfAnOrdinaryLevel) {
    LevelSource level;
    auto& d = level.data;
    d.levelHeader = {};
    d.levelHeader[0] = 200;  // background out of range
    d.levelHeader[1] = 37;   // paddle code the game takes as 48 pixels
    d.levelHeader[3] = 9;    // speed class the game takes as 4
    // Bytes 2 and 4 belong to none of the four named settings (those are bytes 0, 1, 3 and 5), so
    // they need another way into the text.
    d.levelHeader[2] = 1;
    d.levelHeader[4] = 255;
    // The top row holds codes 1 to 42, no two alike, so one row asks for 42 different legend
    // characters. Here bytes counts cells from 0, while the index operator used in the reading
    // tests counts from 1.
    for (int c = 0; c < kGridColumns; ++c) d.brickMap.bytes[c] = static_cast<std::uint8_t>(1 + c);
    d.brickMap.bytes[100] = 65;
    d.brickMap.bytes[101] = 255;
    // 18 is the first code without a name, so it can only be written as a number.
    d.bonusMap.bytes[5] = 18;
    d.bonusMap.bytes[6] = 255;
    d.bonusMap.bytes[200] = 4;  // a bonus under an empty cell
    d.hitMap.bytes[7] = 0;      // a brick that goes at once, written as 0
    d.hitMap.bytes[300] = 5;    // hits under an empty cell
    // The hits grid has one character to a cell and ends at 'z' for 35, so 250 can't be written
    // there.
    d.hitMap.bytes[8] = 250;
    // The other bricks of the top row get the default of 1. Left at 0, each of them would be one
    // more exception to write, and cells 7 and 8 would not stand out.
    for (int i = 0; i < kGridColumns; ++i)
        if (i != 7 && i != 8) d.hitMap.bytes[i] = 1;
    d.hitMap.bytes[100] = d.hitMap.bytes[101] = 1;
    level.solidInvisible = true;
    EXPECT_EQ(roundTrip(level), level);

    // Many hits values under 36 use the grid, the rest the list.
    for (int i = 0; i < kGridColumns; ++i) d.hitMap.bytes[i] = static_cast<std::uint8_t>(i * 6);
    // The top row now runs from 0 to 246 in steps of 6: the first six cells, 0 to 30, fit a grid
    // character, and from 36 on they don't.
    EXPECT_EQ(roundTrip(level), level);
}

TEST(LevelSourceRoundTrip, EmptyLevelAndAllSixtyFourColours) {
    LevelSource empty;
    EXPECT_EQ(roundTrip(empty), empty);

    LevelSource all;
    for (int code = 1; code <= 64; ++code) {
        all.data.brickMap.bytes[code * 3] = static_cast<std::uint8_t>(code);
        // The remainder runs through 0 to 5, so some bricks have the default of 1 and others
        // differ from it in both directions.
        all.data.hitMap.bytes[code * 3] = static_cast<std::uint8_t>(code % 6);
    }
    EXPECT_EQ(roundTrip(all), all);
}

// ---- damaged sources -------------------------------------------------------

// Any damage to a good source either still reads or gives a LevelSourceError
// that names the file; nothing else escapes and nothing reads out of bounds.
TEST(LevelSourceDamage, RandomEditsGiveOnlySourceErrors) {
    LevelSource level;
    // Steps of 7 share no factor with 80, 40 or 20, so each remainder turns up: bricks beyond
    // colour 64, hits of 36 to 39 that no grid character holds, and bonus codes 18 and 19 that
    // have no name.
    for (int i = 0; i < kCellCount; i += 7) {
        level.data.brickMap.bytes[i] = static_cast<std::uint8_t>(i % 80);
        level.data.hitMap.bytes[i] = static_cast<std::uint8_t>(i % 40);
        level.data.bonusMap.bytes[i] = static_cast<std::uint8_t>(i % 20);
    }
    level.solidInvisible = true;
    const std::string good = writeLevelSource(level, "damage");
    // Mostly characters the format itself uses, so that many edits give text that is almost right
    // and gets further into the reader than noise would.
    const std::string alphabet = "=.,-#\n 0123456789abcXYZ";
    std::mt19937 rng(7);
    for (int n = 0; n < 3000; ++n) {
        std::string text = good;
        const int edits = 1 + static_cast<int>(rng() % 4);
        // An erase can take the last of the text; the check keeps the remainder by size() below
        // from dividing by zero.
        for (int e = 0; e < edits && !text.empty(); ++e) {
            const std::size_t at = rng() % text.size();
            const char ch = alphabet[rng() % alphabet.size()];
            switch (rng() % 3) {
                case 0:
                    text[at] = ch;
                    break;
                case 1:
                    // Takes 1 to 50 characters. erase stops at the end of the string by itself,
                    // and at is always inside it.
                    text.erase(at, 1 + rng() % 50);
                    break;
                default:
                    text.insert(at, 1, ch);
                    break;
            }
        }
        // Text that still reads is fine and is not looked at further. An exception of another type
        // is not caught here and fails the test.
        try {
            (void)parseLevelSource(text, "damaged.txt");
        } catch (const LevelSourceError& e) {
            ASSERT_EQ(std::string(e.what()).rfind("damaged.txt:", 0), 0u) << e.what();
        }
    }
}

// ---- errors --------------------------------------------------------------

struct BadSource {
    const char* name;
    std::string text;
    std::string message;  // the whole error text
};

// A case is listed and reported by its name, not as the bytes of its struct.
void PrintTo(const BadSource& source, std::ostream* out) { *out << source.name; }

class LevelSourceErrors : public ::testing::TestWithParam<BadSource> {};

TEST_P(LevelSourceErrors, NameFileLineAndColumn) {
    try {
        (void)parseLevelSource(GetParam().text, "level042.txt");
        FAIL() << "no error for " << GetParam().name;
    } catch (const LevelSourceError& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().message);
    }
}

std::string withBricks(const std::string& rows, const std::string& legend = "legend R = 4\n") {
    return settings(legend) + "bricks\n" + rows;
}

// Lines and columns count from 1, and the position is where the faulty part begins: in 'bonus 4,32
// = 4' the row starts at column 9. A row of the wrong length is reported at column 42 if short,
// one past its 41 characters, and at 43 if one too long. A missing setting has no place of its own
// and is reported at 1:1.
INSTANTIATE_TEST_SUITE_P(
    Table, LevelSourceErrors,
    ::testing::Values(
        BadSource{"unknown key", settings("colour = 3\n"), "level042.txt:5:1: unknown setting 'colour'"},
        BadSource{"duplicate setting", settings("  speed = 4\n"),
                  "level042.txt:5:3: 'speed' is set twice (first on line 3)"},
        BadSource{"duplicate byte", settings("byte 9 = 1\nbyte 9 = 2\n"),
                  "level042.txt:6:1: 'byte 9' is set twice (first on line 5)"},
        BadSource{"named byte as byte", settings("byte 3 = 4\n"), "level042.txt:5:6: header byte 3 is set by 'speed'"},
        BadSource{"value too big", "background = 256\n", "level042.txt:1:14: value 256 is out of range (0 to 255)"},
        BadSource{"missing value", "background =\n", "level042.txt:1:13: expected value (a number from 0 to 255)"},
        BadSource{"missing equals", "background 3\n", "level042.txt:1:12: expected '=' after 'background'"},
        BadSource{"trailing text", "background = 3 4\n", "level042.txt:1:16: unexpected text '4'"},
        BadSource{"missing setting", "background = 1\npaddle = 1\nfloor = 0\n",
                  "level042.txt:1:1: missing setting 'speed'"},
        BadSource{"short grid row", withBricks(std::string(41, '.') + "\n" + emptyRows(31)),
                  "level042.txt:7:42: a bricks grid row has 41 characters; it needs 42"},
        BadSource{"long grid row", withBricks(emptyRows(3) + std::string(43, '.') + "\n" + emptyRows(28)),
                  "level042.txt:10:43: a bricks grid row has 43 characters; it needs 42"},
        BadSource{"grid too short", withBricks(emptyRows(31)),
                  "level042.txt:37:1: the bricks grid ends after 31 rows; it needs 32"},
        BadSource{"unknown legend char",
                  withBricks(emptyRows(2) + "...Q" + std::string(38, '.') + "\n" + emptyRows(29)),
                  "level042.txt:9:4: unknown brick character 'Q' (not in the legend)"},
        BadSource{"duplicate legend char", settings("legend R = 4\nlegend R = 5\n"),
                  "level042.txt:6:8: legend character 'R' is defined twice (first on line 5)"},
        BadSource{"bad legend char", settings("legend . = 4\n"), "level042.txt:5:8: '.' cannot be a legend character"},
        BadSource{"duplicate grid", withBricks(emptyRows(32) + "bricks\n" + emptyRows(32)),
                  "level042.txt:39:1: the bricks grid is given twice (first on line 6)"},
        BadSource{"bad hits char",
                  settings("hits\n") + emptyRows(5) + "..A" + std::string(39, '.') + "\n" + emptyRows(26),
                  "level042.txt:11:3: 'A' in the hits grid: use '.', '0'..'9' or 'a'..'z' (0 to 35)"},
        BadSource{"column out of range", settings("hits 42,3 = 4\n"),
                  "level042.txt:5:6: column 42 is out of range (0 to 41)"},
        BadSource{"row out of range", settings("bonus 4,32 = 4\n"),
                  "level042.txt:5:9: row 32 is out of range (0 to 31)"},
        BadSource{"backward range", settings("hits 9-3,0 = 2\n"), "level042.txt:5:8: column range runs backwards"},
        BadSource{"unknown bonus", settings("bonus 1,1 = extra-lives\n"),
                  "level042.txt:5:13: unknown bonus 'extra-lives'"},
        BadSource{"brick without cell", settings("brick\n"),
                  "level042.txt:5:1: a brick entry needs a cell: brick column,row = code"},
        BadSource{"solid-invisible maybe", settings("solid-invisible = maybe\n"),
                  "level042.txt:5:19: expected 'yes' or 'no'"}),
    [](const ::testing::TestParamInfo<BadSource>& param) {
        // GoogleTest takes only letters, digits and underscores in a parameter's name, and no name
        // twice. Spaces and hyphens are replaced here; a case name with another sign would need it
        // added, and two names must not become the same.
        std::string n = param.param.name;
        for (char& ch : n)
            if (ch == ' ' || ch == '-') ch = '_';
        return n;
    });

}  // namespace
}  // namespace vo::levels
