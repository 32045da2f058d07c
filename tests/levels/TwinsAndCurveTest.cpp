/*
 * Checks how alike layouts are measured, how the difficulty curve is read, judged and drawn, and
 * how the simulated human player behaves. Results pass from one part to the next: playtest or
 * summarise gives a level's figures, jsonLine writes them as a line, readCurve reads such lines
 * back, and curveFigures with curveProblems or drawCurve work on the points. Expected values are
 * mostly small enough to work out by hand, as shared cells over joined cells or as steps of a
 * ball. Runs of the player are compared by seed, so they have to be repeatable.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/Geometry.h"
#include "levels/source/Players.h"
#include "levels/source/Playtest.h"
#include "levels/source/Twins.h"
#include "tools/levels/CurvePlot.h"

namespace vo::levels {
namespace {

using ::testing::DoubleNear;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A layout from rows of '#' and '.', its top-left at (column, row).
LevelData layout(const std::vector<std::string>& rows, int column = 0, int row = 0) {
    // Writes to .bytes, which counts from 0, so cell() from the tools test does not apply. The
    // position is one flat index without a check on the width: a row running past the right edge
    // would go on in the next grid row.
    LevelData d;
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            if (rows[r][c] == '#') d.brickMap.bytes[(row + r) * kGridColumns + column + c] = 5;
    return d;
}

// Similarity is the cells both layouts fill divided by the cells either fills, at the best shift
// or mirroring.
double similarity(const LevelData& a, const LevelData& b) { return twinSimilarity(occupancy(a), occupancy(b)); }

// ---- twins ------------------------------------------------------------------

TEST(Twins, SimilarityOverShiftsAndTheMirror) {
    // Seven bricks in an uneven shape, so that its mirror image is not simply a shifted copy.
    const std::vector<std::string> ell = {"#....", "#....", "#....", "####."};
    const LevelData here = layout(ell, 10, 10);
    struct Case {
        const char* what;
        LevelData other;
        double expected;
    };
    // Shifts reach 6 columns and 4 rows. One step beyond, the best fit is still off by one column
    // or row: 3 cells are shared, and 7 + 7 - 3 = 11 are filled by either, giving 3/11. The added
    // brick gives 7 shared of 8.
    const std::vector<Case> cases = {
        {"the same", layout(ell, 10, 10), 1.0},
        {"6 columns right, 4 rows up", layout(ell, 16, 6), 1.0},
        {"6 columns left, 4 rows down", layout(ell, 4, 14), 1.0},
        {"mirrored left to right", layout({"....#", "....#", "....#", ".####"}, 25, 12), 1.0},
        {"7 columns right is too far", layout(ell, 17, 10), 3.0 / 11.0},
        {"5 rows down is too far", layout(ell, 10, 15), 3.0 / 11.0},
        {"a brick more", layout({"#....", "#....", "#..#.", "####."}, 10, 10), 7.0 / 8.0},
        {"nothing in common", layout({"#"}, 0, 31), 0.0},
    };
    for (const Case& c : cases) EXPECT_THAT(similarity(here, c.other), DoubleNear(c.expected, 1e-9)) << c.what;
}

TEST(Twins, ALayoutPushedOffTheGridKeepsItsCells) {
    // Moving one brick row 6 columns right pushes 3 of its 10 bricks off the
    // grid; they still count, so the two are not taken as the same.
    const LevelData a = layout({"##########"}, 32, 0);
    // Columns 26 to 35 land on 32 to 41 after the full 6 columns, just within reach.
    const LevelData b = layout({"##########"}, 26, 0);
    EXPECT_THAT(similarity(a, b), DoubleNear(1.0, 1e-9));
    const LevelData edge = layout({"#######"}, 35, 0);
    // Moved 6 columns, the ten bricks cover 32 to 41 and the edge piece 35 to 41: 7 shared of 10.
    // The three without a partner must stay in the divisor, or the result would be 1.
    EXPECT_THAT(similarity(edge, layout({"##########"}, 26, 0)), DoubleNear(0.7, 1e-9));
    // Two empty layouts would give 0 / 0, so the result is set to count as equal; one empty layout
    // shares nothing and gives 0.
    EXPECT_DOUBLE_EQ(similarity(LevelData{}, LevelData{}), 1.0);
    EXPECT_DOUBLE_EQ(similarity(LevelData{}, a), 0.0);
}

TEST(Twins, NearestTwinsAndTheSetFigures) {
    const std::vector<LevelData> set = {
        layout({"####", "####"}, 2, 2),  // 0: the same as 1, moved
        layout({"####", "####"}, 8, 5),  // 1
        layout({"#.#.#.#.#"}, 20, 20),   // 2: nothing like the others
        layout({"####", "###."}, 5, 5),  // 3: 7 of 8 cells of 0
    };
    const auto twins = nearestTwins(set);
    ASSERT_EQ(twins.size(), 4u);
    EXPECT_EQ(twins[0].twin, 1);
    EXPECT_DOUBLE_EQ(twins[0].similarity, 1.0);
    EXPECT_EQ(twins[1].twin, 0);
    // Levels 0 and 1 are both 7/8 like this one; the lower index wins the tie.
    EXPECT_EQ(twins[3].twin, 0);
    EXPECT_DOUBLE_EQ(twins[3].similarity, 7.0 / 8.0);
    EXPECT_LT(twins[2].similarity, 0.5);
    const TwinFigures f = twinFigures(twins);
    // The figures count levels, not pairs: 0 and 1 are each other's twin and give 2.
    EXPECT_EQ(f.atLeast09, 2);
    EXPECT_EQ(f.atLeast08, 3);
    // The similarities in order are the low one of level 2, then 7/8, 1 and 1, so the middle two
    // give 0.9375.
    EXPECT_DOUBLE_EQ(f.median, (7.0 / 8.0 + 1.0) / 2);  // an even count: the mean of the middle two
    // A set of one has no other level to compare with, which -1 stands for.
    EXPECT_EQ(nearestTwins({set[0]})[0].twin, -1);
}

// ---- the curve --------------------------------------------------------------

TEST(Curve, ReadsPlaytestLinesAndNamesTheBadOne) {
    // The text also holds a blank line, a Windows line end and an unknown key, none of which may
    // stop the reading. Its levels come in falling order to show that the result is sorted.
    const auto points = readCurve(
        "{\"level\":2,\"cleared\":5,\"ticks\":4210,\"losses\":1.5}\n\n"
        "{\"level\":1,\"cleared\":4,\"ticks\":900,\"losses\":0,\"note\":\"kept out\"}\r\n");
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].level, 1);  // in level order
    EXPECT_EQ(points[0].cleared, 4);
    EXPECT_EQ(points[1].ticks, 4210);
    EXPECT_DOUBLE_EQ(points[1].losses, 1.5);

    struct Bad {
        const char* text;
        const char* message;
    };
    // Lines are counted from 1 and the message names the first bad one. Levels 0 and 101 lie just
    // outside 1 to 100, while 1.5 gets a message of its own rather than being rounded.
    const std::vector<Bad> bad = {
        {"{\"level\":1,\"cleared\":5,\"ticks\":9,\"losses\":1}\nlevel 2", "curve line 2: not a JSON object"},
        {"[1,2]", "curve line 1: not a JSON object"},
        {"{\"cleared\":5,\"ticks\":9,\"losses\":1}", "curve line 1: no \"level\""},
        {"{\"level\":0,\"cleared\":5,\"ticks\":9,\"losses\":1}", "curve line 1: \"level\" is out of range"},
        {"{\"level\":101,\"cleared\":5,\"ticks\":9,\"losses\":1}", "curve line 1: \"level\" is out of range"},
        {"{\"level\":1.5,\"cleared\":5,\"ticks\":9,\"losses\":1}", "curve line 1: \"level\" is not a whole number"},
        {"{\"level\":1,\"cleared\":\"5\",\"ticks\":9,\"losses\":1}", "curve line 1: \"cleared\" is not a number"},
        {"{\"level\":1,\"cleared\":5,\"ticks\":-1,\"losses\":1}", "curve line 1: \"ticks\" is out of range"},
        {"{\"level\":1,\"cleared\":5,\"ticks\":9,\"losses\":-0.5}", "curve line 1: \"losses\" is out of range"},
        {"{\"level\":1,\"cleared\":5,\"ticks\":9,\"losses\":1}\n{\"level\":1,\"cleared\":5,\"ticks\":9,\"losses\":1}",
         "curve line 2: level 1 is given twice"},
    };
    for (const Bad& b : bad) {
        try {
            (void)readCurve(b.text);
            // ADD_FAILURE, unlike FAIL, does not leave the function, so the remaining cases still
            // run.
            ADD_FAILURE() << "no error for " << b.text;
        } catch (const CurveError& e) {
            EXPECT_STREQ(e.what(), b.message);
        }
    }
}

TEST(Curve, SpearmanRanksWithTies) {
    // The last value jumps to 400 and the result is still exactly 1, because ranks count and
    // distances do not.
    EXPECT_DOUBLE_EQ(spearman({1, 2, 3, 4}, {10, 20, 30, 400}), 1.0);
    EXPECT_DOUBLE_EQ(spearman({1, 2, 3, 4}, {4, 3, 2, 1}), -1.0);
    // Equal values have no spread, and the formula would divide by zero; 0 means no relation.
    EXPECT_DOUBLE_EQ(spearman({1, 2, 3}, {5, 5, 5}), 0.0);
    // Ties share their mean rank: y ranks 1, 2.5, 2.5, 4.
    EXPECT_NEAR(spearman({1, 2, 3, 4}, {0, 1, 1, 2}), 0.9486832980505138, 1e-12);
}

TEST(Curve, GoalsOfASetOfAHundred) {
    std::vector<CurvePoint> climbing;
    // Losses rise from 0.55 to 5.5. The first ten levels average 0.775 and the last ten 5.275,
    // well over three times as many.
    for (int level = 1; level <= 100; ++level) climbing.push_back({level, 5, 1000 + level, 0.5 + level * 0.05});
    EXPECT_THAT(curveProblems(curveFigures(climbing)), IsEmpty());

    auto flat = climbing;
    // Equal losses break two goals at once: the ranks no longer rise, and the last ten levels lose
    // just as many as the first ten.
    for (auto& p : flat) p.losses = 2;
    // Three clears is one below the four asked for.
    flat[40].cleared = 3;
    EXPECT_THAT(curveProblems(curveFigures(flat)),
                ElementsAre("losses rise with the level number by Spearman 0.00; want 0.6 or more",
                            "levels 91-100 lose 2.00 balls a run against 2.00 on levels 1-10; want 3 x as many, and "
                            "more than none",
                            "1 level(s) not cleared by the perfect player in 4 of 5 seeds"));

    auto none = climbing;
    // With no losses at all, 0 is still 3 x 0, so the ratio alone would let this pass; the goal
    // therefore also asks for more than none.
    for (auto& p : none) p.losses = 0;
    EXPECT_THAT(curveProblems(curveFigures(none)), ::testing::Contains(HasSubstr("more than none")));
    EXPECT_THAT(curveProblems(curveFigures({climbing.begin(), climbing.begin() + 50})),
                ::testing::Contains("the curve has 50 levels, not 100"));
}

TEST(Curve, ThePictureShowsEveryLevel) {
    std::vector<CurvePoint> points;
    // Level 50 alone has too few clears, so a red bar can come only from it.
    for (int level = 1; level <= 100; ++level) points.push_back({level, level == 50 ? 2 : 5, 20000, level / 10.0});
    const display::Picture picture = drawCurve(points);
    EXPECT_GT(picture.width(), 600);
    EXPECT_GT(picture.height(), 400);
    // Every level leaves a mark of its own colour: count the columns holding a dot or a red bar.
    int dots = 0, red = 0;
    for (int x = 0; x < picture.width(); ++x) {
        // The flags are per column, so a column counts once however many matching pixels it holds.
        // The colours are compared exactly; a blended pixel would not count.
        bool dot = false, bar = false;
        for (int y = 0; y < picture.height(); ++y) {
            const auto c = picture.pixel(x, y);
            dot |= c == display::color32(30, 90, 200);
            bar |= c == display::color32(210, 40, 40);
        }
        dots += dot;
        red += bar;
    }
    EXPECT_GE(dots, 100 * 3);  // dots 5 pixels wide, never overlapping across levels
    EXPECT_GT(red, 0);         // level 50 was not cleared often enough
}

// ---- the players ------------------------------------------------------------

TEST(HumanPlayer, ForeseesWhereABallComesDown) {
    struct Case {
        const char* what;
        float left, top, dirX, stepX, stepY, expected;
    };
    // The ball comes down to y 492, so the first case takes (492 - 92) / 8 = 50 steps. Walls
    // reflect it: 40 - 50 * 4 = -160 becomes 160, and 600 + 25 * 8 = 800 turns back at 618 to 436.
    // At 492 no step is left and the x stays.
    const std::vector<Case> cases = {
        {"straight down", 300, 92, 1, 0, 8, 300},           {"across to the right", 100, 92, 1, 2, 8, 200},
        {"off the left wall", 40, 292, -1, 4, 4, 160},      {"off the right wall", 600, 392, 1, 8, 4, 436},
        {"already at the paddle", 250, 492, -1, 8, 1, 250},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(landingLeft(c.left, c.top, c.dirX, c.stepX, c.stepY), c.expected) << c.what;
}

// A row of bricks taking `hits` each, with the given paddle code and speed class.
NamedLevel rowLevel(int paddleCode, int speedClass, int hits) {
    NamedLevel level;
    level.name = "row";
    LevelData& d = level.source.data;
    d.levelHeader[kHeaderPaddleWidth] = static_cast<std::uint8_t>(paddleCode);
    d.levelHeader[kHeaderSpeedClass] = static_cast<std::uint8_t>(speedClass);
    // 34 bricks, columns 4 to 37 of row 6, indexed through .bytes and so without the + 1.
    for (int c = 4; c < 38; ++c) {
        d.brickMap.bytes[static_cast<std::size_t>(6 * kGridColumns + c)] = 20;
        d.hitMap.bytes[static_cast<std::size_t>(6 * kGridColumns + c)] = static_cast<std::uint8_t>(hits);
    }
    return level;
}

TEST(HumanPlayer, LosesMoreWithANarrowPaddleAndFastBallsThanTheWidestAndSlowest) {
    PlaytestOptions options;
    options.seeds = 3;
    // The perfect player's verdict does not matter for these cases, so no clears are asked for.
    options.clearsNeeded = 0;
    options.tickLimit = 20000;
    const auto wide = playtest({rowLevel(10, 3, 3)}, options);
    const auto narrow = playtest({rowLevel(0, 5, 3)}, options);
    ASSERT_EQ(wide[0].humanRuns.size(), 3u);
    EXPECT_LT(wide[0].losses, 1.0);
    // The floor of 1.0 keeps the bar at 3 lost balls even when the wide paddle loses none; without
    // it any loss at all would pass.
    EXPECT_GT(narrow[0].losses, 3 * std::max(wide[0].losses, 1.0));
    // The same seed plays the same way.
    EXPECT_EQ(playtest({rowLevel(0, 5, 3)}, options)[0].humanRuns[1].ticks, narrow[0].humanRuns[1].ticks);
}

TEST(HumanPlayer, PlaysOnAfterTheGameIsOver) {
    // A player that misjudges every fall loses every ball: after the two spare
    // balls the game is over, and the level starts again until the tick limit.
    PlaytestOptions options;
    options.seeds = 1;
    options.clearsNeeded = 0;
    options.tickLimit = 6000;
    // A chance of 1.0 makes the player misjudge each fall.
    options.style.missChance = 1.0;
    const auto results = playtest({rowLevel(4, 4, 9)}, options);
    const PlaytestRun& run = results[0].humanRuns.at(0);
    EXPECT_FALSE(run.cleared);
    // Game over does not end the run; the tick limit does.
    EXPECT_EQ(run.ticks, 6000);
    EXPECT_GE(run.gamesOver, 2);
    // A finished game costs three balls, the one in play and two spares. The game cut off by the
    // limit may have lost some more, hence at least and not exactly.
    EXPECT_GE(run.lastBallsLost, 3 * run.gamesOver);
    // With one seed the mean over the human runs is that run's own count.
    EXPECT_DOUBLE_EQ(results[0].losses, run.lastBallsLost);
}

TEST(PlaytestReport, OneJsonObjectALine) {
    PlaytestRun cleared;
    cleared.cleared = true;
    cleared.ticks = 4210;
    PlaytestRun human = cleared;
    human.lastBallsLost = 3;
    PlaytestRun human2 = cleared;
    human2.lastBallsLost = 0;
    // The fourth argument holds the human runs, which give the losses: (3 + 0) / 2 = 1.5. Clears
    // and the verdict come from the second argument.
    const PlaytestLevel level = summarise(7, {cleared, cleared}, 2, {human, human2});
    EXPECT_DOUBLE_EQ(level.losses, 1.5);
    EXPECT_EQ(jsonLine(level), "{\"level\":7,\"cleared\":2,\"ticks\":4210,\"losses\":1.50}");
    EXPECT_THAT(reportLine(level), HasSubstr("human lost   1.5  ok"));
    // Feeds the written line to the curve reader, so a key renamed on one side alone fails here.
    const auto back = readCurve(jsonLine(level));
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].ticks, 4210);
}

}  // namespace
}  // namespace vo::levels
