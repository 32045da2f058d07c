/*
 * Checks how a brick code becomes three shades and how a map of codes becomes a picture of
 * bevelled cells. The colour tests pin codes to levels and shades; the painting tests then take
 * brickShades as given and look at where each shade lands. Cells without a valid code come out
 * transparent, and erasing a brick makes its cell transparent too.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "common/Geometry.h"
#include "display/BrickPainter.h"

namespace vo::display {
namespace {

using BrickMap = std::array<std::uint8_t, kCellCount>;

// The filler is neither transparent nor a brick shade, so a pixel the painter skipped can be told
// from one it cleared.
Picture brickArea() { return Picture(kBrickAreaWidth, kBrickAreaHeight, 0xDEADBEEFu, DrawMode::Blend); }

TEST(BrickColours, LevelsRunThroughAllCombinationsInTheTableOrder) {
    struct Case {
        int code;
        BrickLevels levels;
    };
    const Case cases[] = {{1, {0, 0, 0}},  {2, {1, 0, 0}},  {5, {3, 0, 1}},  {8, {0, 0, 1}},
                          {9, {0, 1, 0}},  {32, {0, 3, 1}}, {33, {0, 3, 2}}, {37, {3, 3, 3}},
                          {44, {3, 2, 2}}, {50, {1, 1, 2}}, {63, {1, 0, 3}}, {64, {0, 0, 3}}};
    for (const Case& c : cases) {
        const BrickLevels l = brickLevels(c.code);
        EXPECT_EQ(l.red, c.levels.red) << "code " << c.code;
        EXPECT_EQ(l.green, c.levels.green) << "code " << c.code;
        EXPECT_EQ(l.blue, c.levels.blue) << "code " << c.code;
    }
    std::array<bool, 64> seen{};
    for (int code = 1; code <= 64; ++code) {
        const BrickLevels l = brickLevels(code);
        // Levels run from 0 to 3, so this packs each combination into its own slot from 0 to 63.
        // With 64 codes for 64 slots, all slots are filled only if no two codes share a
        // combination.
        seen[static_cast<std::size_t>(l.red * 16 + l.green * 4 + l.blue)] = true;
    }
    for (bool s : seen) EXPECT_TRUE(s);
}

TEST(BrickColours, ShadesOfTheNamedCodes) {
    struct Case {
        int code;
        TColor32 face, light, dark;
    };
    // Level 0 gives a face value of 75 and level 3 gives 255. Light adds 40 and stops at 255, dark
    // takes 40 away: 75 becomes 115 and 35, 255 becomes 255 and 215.
    const Case cases[] = {
        {1, color32(75, 75, 75), color32(115, 115, 115), color32(35, 35, 35)},
        {4, color32(255, 75, 75), color32(255, 115, 115), color32(215, 35, 35)},
        {37, color32(255, 255, 255), color32(255, 255, 255), color32(215, 215, 215)},
        {64, color32(75, 75, 255), color32(115, 115, 255), color32(35, 35, 215)},
    };
    for (const Case& c : cases) {
        const BrickShades s = brickShades(c.code);
        EXPECT_EQ(s.face, c.face) << "code " << c.code;
        EXPECT_EQ(s.light, c.light) << "code " << c.code;
        EXPECT_EQ(s.dark, c.dark) << "code " << c.code;
    }
}

TEST(BrickPainting, BevelPatternOfOneBrick) {
    BrickMap map{};
    // Code 4 has three different shades; with code 37 face and light are both white and the counts
    // below would merge.
    map[0] = 4;
    Picture bricks = brickArea();
    EXPECT_EQ(paintBricks(bricks, map), 1);
    const BrickShades s = brickShades(4);
    int face = 0, light = 0, dark = 0;
    for (int dy = 0; dy < kCellSize; ++dy) {
        for (int dx = 0; dx < kCellSize; ++dx) {
            const TColor32 p = bricks.pixel(dx, dy);
            face += p == s.face;
            light += p == s.light;
            dark += p == s.dark;
        }
    }
    // The bevel is 3 pixels wide around a 9 by 9 face. Of the 225 - 81 = 144 bevel pixels, 6 on
    // the diagonal at two corners keep the face colour, leaving 69 light and 69 dark; the face has
    // 81 + 6 = 87.
    EXPECT_EQ(face, 87);
    EXPECT_EQ(light, 69);
    EXPECT_EQ(dark, 69);
    EXPECT_EQ(bricks.pixel(14, 0), s.face);
    EXPECT_EQ(bricks.pixel(0, 14), s.face);
    EXPECT_EQ(bricks.pixel(13, 1), s.face);
    EXPECT_EQ(bricks.pixel(14, 1), s.dark);
    EXPECT_EQ(bricks.pixel(0, 13), s.light);
    EXPECT_EQ(bricks.pixel(2, 12), s.face);
    EXPECT_EQ(bricks.pixel(3, 12), s.dark);
    EXPECT_EQ(bricks.pixel(2, 7), s.light);
    EXPECT_EQ(bricks.pixel(3, 3), s.face);
    EXPECT_EQ(bricks.pixel(11, 11), s.face);
    EXPECT_EQ(bricks.pixel(12, 11), s.dark);
}

TEST(BrickPainting, EmptyAndUnknownCodesAreTransparentAndNotCounted) {
    BrickMap map{};
    map[1] = 65;
    map[2] = 255;
    map[3] = 64;
    Picture bricks = brickArea();
    EXPECT_EQ(paintBricks(bricks, map), 1);
    for (int cell : {0, 1, 2}) {
        for (int dy = 0; dy < kCellSize; ++dy) {
            for (int dx = 0; dx < kCellSize; ++dx) EXPECT_EQ(bricks.pixel(cell * kCellSize + dx, dy), kTransparent);
        }
    }
    EXPECT_EQ(bricks.pixel(45, 0), brickShades(64).light);
}

TEST(BrickPainting, EveryPixelIsWrittenAndCountsFollowTheMap) {
    BrickMap map{};
    // 200 bricks and 30 codes above 64, spread over the grid.
    for (int i = 0; i < 200; ++i) map[static_cast<std::size_t>(i * 6)] = static_cast<std::uint8_t>(1 + i % 64);
    // These cells sit one after a multiple of 6, so they overwrite none of the bricks; the codes
    // run from 65 to 239.
    for (int i = 0; i < 30; ++i) map[static_cast<std::size_t>(i * 6 + 1)] = static_cast<std::uint8_t>(65 + i * 6);
    Picture bricks = brickArea();
    EXPECT_EQ(paintBricks(bricks, map), 200);
    for (const TColor32 p : bricks.pixels()) ASSERT_NE(p, 0xDEADBEEFu);
    // The last cell, column 41 of row 31, covers x 615..629 and y 465..479.
    map.fill(0);
    map[kCellCount - 1] = 1;
    EXPECT_EQ(paintBricks(bricks, map), 1);
    EXPECT_EQ(bricks.pixel(615, 465), brickShades(1).light);
    EXPECT_EQ(bricks.pixel(629, 479), brickShades(1).dark);
    EXPECT_EQ(bricks.pixel(614, 479), kTransparent);
}

TEST(BrickPainting, EraseWritesOnlyItsCell) {
    BrickMap map{};
    map.fill(1);
    Picture bricks = brickArea();
    paintBricks(bricks, map);
    // Cell 44: column 1 of row 1.
    const IntRect r = eraseBrickCell(bricks, 44);
    EXPECT_EQ(r, (IntRect{15, 15, 30, 30}));
    for (int y = 14; y <= 30; ++y) {
        for (int x = 14; x <= 30; ++x) {
            // The loops reach one pixel beyond the cell on each side, where bricks must remain;
            // right and bottom edges are exclusive.
            const bool inside = x >= 15 && x < 30 && y >= 15 && y < 30;
            EXPECT_EQ(bricks.pixel(x, y) == kTransparent, inside) << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace vo::display
