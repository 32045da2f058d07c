/*
 * Exercises the level tools from linting through storage and drawing to automatic play. The lint
 * cases build levels with plainLevel or fullSet, spoil known things and match the problem lines by
 * their text, so wording and order belong to what is tested. fullSet has to lint without a problem
 * before it is spoiled; otherwise its own faults would mix with those a case expects. The file
 * cases write that set to a temporary folder, read it back and then damage the files. The playtest
 * cases either feed invented runs to summarise or play small levels from fixed seeds.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "assets/StoredPictures.h"
#include "common/Geometry.h"
#include "display/Background.h"
#include "display/BrickPainter.h"
#include "levels/source/LevelSet.h"
#include "levels/source/Playtest.h"
#include "tests/common/TempFolder.h"
#include "tools/levels/LevelCheck.h"
#include "tools/levels/LevelShow.h"

namespace vo::levels {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The maps' own index counts from 1 while their bytes array counts from 0, hence the + 1. cell(0,
// 0) is 1, and cell(1, 0) is 2. Code that goes through .bytes must leave the + 1 out.
constexpr int cell(int column, int row) { return column + row * kGridColumns + 1; }

// A plain level: background, paddle code 4, speed class 4 and the given bricks.
NamedLevel plainLevel(const std::string& name, std::initializer_list<std::pair<int, int>> bricks) {
    // Fields not set below keep the defaults of NamedLevel, and the lint cases rely on those
    // defaults raising no problem of their own.
    NamedLevel level;
    level.name = name;
    level.source.data.levelHeader[kHeaderPaddleWidth] = 4;
    level.source.data.levelHeader[kHeaderSpeedClass] = 4;
    for (auto [c, code] : bricks) {
        level.source.data.brickMap[c] = static_cast<std::uint8_t>(code);
        // A brick gets one hit along with its code, so the two maps agree until a test makes them
        // differ.
        level.source.data.hitMap[c] = 1;
    }
    return level;
}

// GoogleTest builds a new fixture object for each test, so a test starts with its own folder_ and
// dir_.
class TempDir : public ::testing::Test {
protected:
    // Must stay declared before dir_: members are initialised in order of declaration, and dir_
    // takes its path from this one.
    vo::test::TempFolder folder_{"levels-tool"};
    fs::path dir_ = folder_.path();
};

// ---- the lints --------------------------------------------------------------

TEST(LevelCheck, OneLevelsFaultsAreNamed) {
    // Code 70 lies above the 64 painted colours, so this one brick causes two problems: no
    // paintable brick, and an unmarked solid one.
    NamedLevel empty = plainLevel("level001.txt", {{cell(0, 0), 70}});
    NamedLevel stray = plainLevel("level002.txt", {{cell(1, 1), 5}});
    // Hits and a bonus go into two separate cells without bricks, so each map is shown to be
    // checked by itself.
    stray.source.data.hitMap[cell(2, 1)] = 3;
    stray.source.data.bonusMap[cell(3, 1)] = 4;
    NamedLevel header = plainLevel("level003.txt", {{cell(4, 4), 9}});
    // The three header values each lie one past the end of their range: 63 for the background, 36
    // for the paddle and 5 for the speed class.
    header.source.data.levelHeader[kHeaderBackground] = 64;
    header.source.data.levelHeader[kHeaderPaddleWidth] = 37;
    header.source.data.levelHeader[kHeaderSpeedClass] = 6;
    NamedLevel marked = plainLevel("level004.txt", {{cell(0, 0), 7}, {cell(1, 0), 200}});
    // The mark silences the complaint about code 200. This level also stays out of the twin lines:
    // it has two bricks, so against a one-brick level at most 1 of 2 cells agrees, well under 0.9.
    marked.source.solidInvisible = true;

    const auto problems = checkLevels({empty, stray, header, marked});
    // ElementsAre fixes the order too: problems of single levels in set order, then twins, then
    // the size of the set. With four levels the unused colours and bonuses are not reported,
    // although most go unused. Where several twins are equally close the first one is named, as
    // level003 shows with level001.
    EXPECT_THAT(
        problems,
        ElementsAre("level001.txt: no brick of colour 1 to 64",
                    "level001.txt: 1 brick(s) with codes above 64 (solid but not painted); mark the "
                    "level 'solid-invisible = yes' if meant",
                    "level002.txt: cell 2,1 has hits 3 but no brick", "level002.txt: cell 3,1 has bonus 4 but no brick",
                    "level003.txt: background 64 is not 0 to 63", "level003.txt: paddle code 37 is not 0 to 36",
                    "level003.txt: speed class 6 is not 3 to 5",
                    // One brick each: the same layout moved, so each is the other's twin.
                    "level001.txt: layout 1.00 like level002.txt (0.9 or more is a twin)",
                    "level002.txt: layout 1.00 like level001.txt (0.9 or more is a twin)",
                    "level003.txt: layout 1.00 like level001.txt (0.9 or more is a twin)",
                    "the set has 4 levels, not 100"));
}

// A set of 100 distinct levels that uses every colour, bonus and background,
// three paddle widths and all speed classes, each layout a scatter of its own;
// each case below spoils one thing.
std::vector<NamedLevel> fullSet() {
    std::vector<NamedLevel> set;
    // A fixed start makes each call return the same set, so a test can compare a spoiled copy with
    // what it knows of the original.
    std::uint32_t random = 12345;
    for (int i = 0; i < kLevelCount; ++i) {
        // One brick goes to a cell that differs from level to level, and the bonus below is put on
        // it. The colour runs 1 to 64 and begins again at level 65.
        NamedLevel level =
            plainLevel("level" + std::to_string(i + 1), {{cell(i % kGridColumns, i / kGridColumns), i % 64 + 1}});
        auto& d = level.source.data;
        for (int k = 0; k < 40; ++k) {
            // Unsigned arithmetic wraps at 32 bits by definition, which this generator needs. The
            // shift in the next line drops the low bits, which vary least in generators of this
            // kind.
            random = random * 1664525u + 1013904223u;
            // The remainder is 0 to kCellCount - 1, and the + 1 turns it into the maps' index.
            // Draws may repeat a cell, so a level has at most 41 bricks, not exactly 41.
            const int at = static_cast<int>((random >> 8) % static_cast<std::uint32_t>(kCellCount)) + 1;
            d.brickMap[at] = static_cast<std::uint8_t>(i % 64 + 1);
            d.hitMap[at] = 1;
        }
        d.levelHeader[kHeaderBackground] = static_cast<std::uint8_t>(i % 64);
        d.levelHeader[kHeaderPaddleWidth] = static_cast<std::uint8_t>(i % 3);
        d.levelHeader[kHeaderSpeedClass] = static_cast<std::uint8_t>(3 + i % 3);
        // Same cell as the brick from plainLevel, since a bonus without a brick is itself a
        // problem. The 100 levels go through bonuses 1 to 17 several times.
        d.bonusMap[cell(i % kGridColumns, i / kGridColumns)] = static_cast<std::uint8_t>(i % 17 + 1);
        set.push_back(level);
    }
    return set;
}

TEST(LevelCheck, WholeSetRules) {
    // The unspoiled set has to pass first; the exact lists below make sense only from there.
    EXPECT_THAT(checkLevels(fullSet()), IsEmpty());

    auto same = fullSet();
    // Index 70 is level71 and index 6 is level7. Both use colour 7 (70 % 64 + 1 and 6 + 1), so the
    // copy takes no colour out of the set.
    same[70].source.data.brickMap = same[6].source.data.brickMap;
    same[70].source.data.hitMap = same[6].source.data.hitMap;
    // The bonus map moves along with the bricks; level71's own bonus could otherwise be left in a
    // cell without one.
    same[70].source.data.bonusMap = same[6].source.data.bonusMap;
    EXPECT_THAT(checkLevels(same), ElementsAre("level7: layout 1.00 like level71 (0.9 or more is a twin)",
                                               "level71: layout 1.00 like level7 (0.9 or more is a twin)",
                                               "level71: same brick map as level7"));

    // A layout mirrored left to right is still a twin.
    auto moved = fullSet();
    auto& copy = moved[40].source.data.brickMap.bytes;
    // Only the brick map is rewritten. Old hits and the old bonus stay behind in cells that may
    // now be empty, which adds further problems, so the checks below use Contains rather than a
    // full list.
    copy.fill(0);
    const auto& original = moved[39].source.data.brickMap.bytes;
    for (int i = 0; i < kCellCount; ++i) {
        const int c = i % kGridColumns, r = i / kGridColumns;
        // Column c goes to kGridColumns - 1 - c in the same row. The bricks get 41, level41's own
        // colour (40 % 64 + 1), so no colour drops out of the set and the brick maps still differ
        // in their codes.
        if (original[static_cast<std::size_t>(i)] != 0)
            copy[static_cast<std::size_t>(r * kGridColumns + (kGridColumns - 1 - c))] = 41;
    }
    const auto problems = checkLevels(moved);
    EXPECT_THAT(problems, ::testing::Contains("level41: layout 1.00 like level40 (0.9 or more is a twin)"));
    EXPECT_THAT(problems, ::testing::Contains("level40: layout 1.00 like level41 (0.9 or more is a twin)"));

    // Takes some values out of use across the whole set while each level stays valid, so that just
    // the set-wide lines remain.
    auto narrow = fullSet();
    for (auto& level : narrow) {
        auto& h = level.source.data.levelHeader;
        // Backgrounds 60 to 63 become 0 to 3, which other levels already use.
        h[kHeaderBackground] = static_cast<std::uint8_t>(h[kHeaderBackground] % 60);
        h[kHeaderPaddleWidth] = 5;
        h[kHeaderSpeedClass] = h[kHeaderSpeedClass] == 5 ? 4 : h[kHeaderSpeedClass];
        // Bonuses 2 and 17 turn into 1 instead of vanishing. The report lists the missing numbers
        // in rising order.
        for (auto& b : level.source.data.bonusMap.bytes)
            if (b == 17 || b == 2) b = 1;
        // Recoloured, not removed: a cell emptied here would still have hits and so bring in a
        // problem of its own.
        for (auto& b : level.source.data.brickMap.bytes)
            if (b == 64) b = 63;
    }
    EXPECT_THAT(checkLevels(narrow),
                ElementsAre("set: colours never used: 64", "set: bonuses never used: 2 17",
                            "set: backgrounds never used: 60 61 62 63", "set: only 1 paddle width(s); use at least 3",
                            "set: speed classes never used: 5"));
}

TEST(LevelCheck, ABonusUnderNoBrickDoesNotCountAsUsed) {
    auto set = fullSet();
    for (auto& level : set) {
        auto& bonus = level.source.data.bonusMap;
        // Goes through the index that counts from 1, so kCellCount itself is included.
        for (int i = 1; i <= kCellCount; ++i)
            if (bonus[i] == 12) bonus[i] = 1;
    }
    // The one bonus 12 left in the set lies in an empty cell. It has to be reported as stray and
    // still be missing from the used bonuses.
    set[0].source.data.bonusMap[cell(41, 31)] = 12;  // no brick there
    const auto problems = checkLevels(set);
    EXPECT_THAT(problems, ElementsAre("level1: cell 41,31 has bonus 12 but no brick", "set: bonuses never used: 12"));
}

// ---- files ----------------------------------------------------------------

using LevelFiles = TempDir;

TEST_F(LevelFiles, LevelFileRoundTripAndBadSizes) {
    auto set = fullSet();
    // A code above 64 has to survive the trip as a plain byte, although the lint objects to it
    // without a mark.
    set[3].source.data.brickMap[cell(9, 9)] = 99;
    const std::string path = (dir_ / "VO.lev").string();
    writeLevelFile(path, set);
    // 100 levels of 4132 bytes each.
    EXPECT_EQ(fs::file_size(path), 413200u);
    // No file of this name may be left beside the finished one.
    EXPECT_FALSE(fs::exists(path + ".part"));
    const auto back = readLevelFile(path);
    ASSERT_EQ(back.size(), set.size());
    // Data is compared but not names, because levels read from a level file are named after the
    // file and their number, such as 'VO.lev level 4'.
    for (std::size_t i = 0; i < set.size(); ++i) EXPECT_EQ(back[i].source.data, set[i].source.data) << i;
    // A level file has no marks, so the lint speaks up for the code above 64.
    EXPECT_FALSE(back[3].source.solidInvisible);
    EXPECT_THAT(checkLevels(back), ElementsAre("VO.lev level 4: 1 brick(s) with codes above 64 (solid but not "
                                               "painted); mark the level 'solid-invisible = yes' if meant"));

    // One byte short, so the size no longer divides by 4132 and the reader has to refuse the file
    // instead of dropping the last level.
    fs::resize_file(path, 413199);
    try {
        (void)readLevelFile(path);
        FAIL() << "a cut level file was read";
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), HasSubstr("413199 bytes is not a whole number of 4132-byte level records"));
    }
}

TEST_F(LevelFiles, SourceFolderErrorsNameTheFile) {
    auto set = fullSet();
    writeSourceDir(dir_.string(), set);
    // File names carry the level number in three digits, whatever the level's own name is: fullSet
    // calls this one level100 and the fiftieth level50, yet that is stored as level050.txt.
    EXPECT_TRUE(fs::exists(dir_ / "level100.txt"));
    const auto back = readSourceDir(dir_.string());
    for (std::size_t i = 0; i < set.size(); ++i) EXPECT_EQ(back[i].source.data, set[i].source.data) << i;

    {
        // Appending keeps the valid text, so the unknown setting is the one fault. The inner block
        // closes the stream, which flushes the line to disk before the folder is read again.
        std::ofstream bad(dir_ / "level050.txt", std::ios::app);
        bad << "sped = 4\n";
    }
    try {
        (void)readSourceDir(dir_.string());
        FAIL() << "a bad source was read";
    } catch (const LevelSourceError& e) {
        EXPECT_THAT(e.what(), HasSubstr("level050.txt:"));
        EXPECT_THAT(e.what(), HasSubstr(": unknown setting 'sped'"));
    }
    // With its file gone, level 50 has to be reported by name; skipping it would shift the later
    // levels down by one.
    fs::remove(dir_ / "level050.txt");
    try {
        (void)readSourceDir(dir_.string());
        FAIL() << "a missing source went unnoticed";
    } catch (const LevelSourceError& e) {
        EXPECT_THAT(e.what(), HasSubstr("level050.txt: cannot open the level source"));
    }
}

// ---- pictures of levels ----------------------------------------------------------

TEST(LevelShow, BricksFloorAndPaddleAsTheGameDrawsThem) {
    NamedLevel level = plainLevel("show", {{cell(0, 0), 4}, {cell(41, 31), 64}, {cell(5, 5), 70}});
    level.source.data.levelHeader[kHeaderFloor] = 3;
    level.source.data.levelHeader[kHeaderPaddleWidth] = 0;  // 48 pixels
    // The game folder does not exist, so the drawing has to fall back on the built-in tile, the
    // one base is painted with further down.
    const display::Picture picture = drawLevel(level.source.data, "/nonexistent-game-folder");
    ASSERT_EQ(picture.width(), kPlayfieldWidth);
    ASSERT_EQ(picture.height(), kPlayfieldHeight);
    // Pixel 7,7 is the middle of the first cell and shows the face; the corner 0,0 belongs to the
    // light edge.
    EXPECT_EQ(picture.pixel(7, 7), display::brickShades(4).face);
    EXPECT_EQ(picture.pixel(0, 0), display::brickShades(4).light);
    // The brick layer is drawn one pixel smaller than its picture, as in the game,
    // so the last cell is looked at in its middle.
    EXPECT_EQ(picture.pixel(622, 472), display::brickShades(64).face);
    // Code 70 is not painted: the background shows through, as it does in the game.
    display::Picture base(kPlayfieldWidth, kPlayfieldHeight);
    display::paintBackground(base, assets::defaultTile());
    // Compared before the floor is painted on base, so this looks at the background alone.
    EXPECT_EQ(picture.pixel(5 * kCellSize + 7, 5 * kCellSize + 7), base.pixel(5 * kCellSize + 7, 5 * kCellSize + 7));
    // From here on base has background and floor but no paddle, so a difference at paddle height
    // comes from the paddle.
    display::paintFloor(base, true);
    EXPECT_EQ(picture.pixel(100, 526), base.pixel(100, 526));
    // The paddle stands from x 270 for its 48 pixels.
    EXPECT_NE(picture.pixel(290, 512), base.pixel(290, 512));
    EXPECT_EQ(picture.pixel(330, 512), base.pixel(330, 512));
}

// ---- the playtest -----------------------------------------------------------

TEST(PlaytestVerdict, FourOfFiveClearsPass) {
    const auto run = [](bool cleared, int ticks) {
        PlaytestRun r;
        r.cleared = cleared;
        r.ticks = ticks;
        return r;
    };
    struct Case {
        std::vector<PlaytestRun> runs;
        bool passed;
        int median, worst;
    };
    // Median and worst count cleared runs only; the 60000 ticks of a failed run enter neither. In
    // the second case 100, 300, 500 and 700 remain, and the median is the upper of the middle two,
    // 500, not their mean. With no clear at all both are 0.
    const std::vector<Case> cases = {
        {{run(true, 500), run(true, 900), run(true, 100), run(true, 700), run(true, 300)}, true, 500, 900},
        {{run(true, 500), run(false, 60000), run(true, 100), run(true, 700), run(true, 300)}, true, 500, 700},
        {{run(true, 500), run(false, 60000), run(false, 60000), run(true, 700), run(true, 300)}, false, 500, 700},
        {{run(false, 60000), run(false, 60000), run(false, 60000), run(false, 60000), run(false, 60000)}, false, 0, 0},
    };
    for (const Case& c : cases) {
        // The last argument is the number of clears needed, so four of five pass and three do not.
        const PlaytestLevel level = summarise(7, c.runs, 4);
        EXPECT_EQ(level.passed, c.passed);
        EXPECT_EQ(level.medianTicks, c.median);
        EXPECT_EQ(level.worstTicks, c.worst);
    }
}

TEST(PlaytestVerdict, ALevelThatCannotBeClearedFails) {
    const auto set = readLevels(std::string(VELMORA_TEST_DATA) + "/unclearable.txt");
    PlaytestOptions options;
    options.seeds = 2;
    options.clearsNeeded = 2;
    // A run that does not clear the level stops at this limit and reports it as its ticks.
    options.tickLimit = 3000;
    const auto results = playtest(set, options);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].passed);
    EXPECT_EQ(results[0].clears, 0);
    for (const PlaytestRun& r : results[0].runs) {
        EXPECT_FALSE(r.cleared);
        EXPECT_EQ(r.ticks, 3000);
    }
    EXPECT_THAT(reportLine(results[0]), HasSubstr("0/2 cleared"));
    EXPECT_THAT(reportLine(results[0]), HasSubstr("FAILED"));
    // The summary gives 0 ticks, not 3000, because neither run cleared the level.
    EXPECT_EQ(summaryLine(results), "playtest: 0 of 1 levels cleared; slowest level 1 (worst 0 ticks, median 0)");
}

TEST(PlaytestVerdict, ASmallLevelIsClearedTheSameWayEveryTimeForOneSeed) {
    // Three bricks above the waiting ball, one holding an extra ball.
    NamedLevel level = plainLevel("small", {{cell(19, 20), 4}, {cell(20, 20), 4}, {cell(21, 20), 4}});
    level.source.data.bonusMap[cell(20, 20)] = 4;
    PlaytestOptions options;
    options.seeds = 3;
    // As many clears as seeds, so a single failed run would fail the level.
    options.clearsNeeded = 3;
    const auto first = playtest({level}, options);
    // A second call with the same options has to repeat the ticks seed by seed; a random source
    // not set from the seed would show up here.
    const auto again = playtest({level}, options);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_TRUE(first[0].passed);
    for (std::size_t k = 0; k < first[0].runs.size(); ++k) {
        const PlaytestRun& r = first[0].runs[k];
        EXPECT_TRUE(r.cleared);
        EXPECT_GT(r.ticks, 0);
        // One brick holds a bonus, so one release is the most a run can have.
        EXPECT_LE(r.bonusesReleased, 1);
        EXPECT_EQ(r.ticks, again[0].runs[k].ticks) << "seed " << r.seed;
    }
    // Seeds count up from 1 in the order of the runs, so run k has seed k + 1.
    EXPECT_EQ(first[0].runs[0].seed, 1u);
    EXPECT_EQ(first[0].runs[2].seed, 3u);
    EXPECT_THAT(summaryLine(first), HasSubstr("playtest: 1 of 1 levels cleared; slowest level 1"));
}

}  // namespace
}  // namespace vo::levels
