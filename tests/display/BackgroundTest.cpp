/*
 * Paints the background and the floor into base pictures and reads the pixels back. The tiles
 * carry their own coordinates as colours, so a wrong offset or repeat shows up as a wrong number.
 */
#include <gtest/gtest.h>

#include "common/Geometry.h"
#include "display/Background.h"

namespace vo::display {
namespace {

// A tile whose every pixel names its own position.
Picture numberedTile(int w, int h) {
    // Column and row must stay below 256 to fit a colour byte, so 256 by 256 is the largest tile
    // that still names each position uniquely.
    Picture tile(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            tile.setPixel(x, y, color32(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7));
    }
    return tile;
}

TEST(Background, TilePositions) {
    Picture base(kPlayfieldWidth, kPlayfieldHeight, 0x12345678u);
    paintBackground(base, numberedTile(128, 128));
    EXPECT_EQ(base.pixel(0, 0), color32(0, 0, 7));
    EXPECT_EQ(base.pixel(300, 200), color32(44, 72, 7));
    EXPECT_EQ(base.pixel(kPlayfieldWidth - 1, kBrickAreaHeight - 1), color32(117, 95, 7));
    EXPECT_EQ(base.pixel(128, 128), color32(0, 0, 7));
    for (int y = 0; y < kBrickAreaHeight; ++y) {
        for (int x = 0; x < kPlayfieldWidth; ++x)
            ASSERT_EQ(base.pixel(x, y),
                      color32(static_cast<std::uint8_t>(x % 128), static_cast<std::uint8_t>(y % 128), 7));
    }
    for (int y = kBrickAreaHeight; y < kPlayfieldHeight; ++y) {
        for (int x = 0; x < kPlayfieldWidth; ++x) ASSERT_EQ(base.pixel(x, y), kOpaqueBlack) << x << "," << y;
    }
}

TEST(Background, OnlyTheTopLeftBlockOfALargeTileIsUsed) {
    Picture base(kPlayfieldWidth, kPlayfieldHeight);
    paintBackground(base, numberedTile(256, 256));
    // The block repeats every 128 pixels, so 129 and 130 give 1 and 2; repeating the whole tile
    // would give 129 and 130.
    EXPECT_EQ(base.pixel(129, 130), color32(1, 2, 7));
}

TEST(Background, SmallTileRepeatsAndEmptyTilePaintsBlack) {
    Picture base(kPlayfieldWidth, kPlayfieldHeight);
    // Column 300 is 44 within its block, which the 50 columns still hold; repeating the tile
    // without blocks would give 300 mod 50, which is 0.
    paintBackground(base, numberedTile(50, 40));
    // Tile position (x mod 128, y mod 128), then repeated inside the block.
    EXPECT_EQ(base.pixel(300, 200), color32(44 % 50, 72 % 40, 7));
    EXPECT_EQ(base.pixel(127, 127), color32(127 % 50, 127 % 40, 7));
    paintBackground(base, Picture{});
    EXPECT_EQ(base.pixel(300, 200), kOpaqueBlack);
}

TEST(Background, FloorOnAndOff) {
    Picture base(kPlayfieldWidth, kPlayfieldHeight, 0x11111111u);
    paintFloor(base, true);
    for (int y = 0; y < kPlayfieldHeight; ++y) {
        for (int x = 0; x < kPlayfieldWidth; ++x)
            ASSERT_EQ(base.pixel(x, y), y >= kFloorTop ? kOpaqueRed : 0x11111111u);
    }
    // Switching the floor off paints its rows black; it does not bring back the colour they had
    // before.
    paintFloor(base, false);
    for (int y = kFloorTop; y < kPlayfieldHeight; ++y) {
        for (int x = 0; x < kPlayfieldWidth; ++x) ASSERT_EQ(base.pixel(x, y), kOpaqueBlack);
    }
    EXPECT_EQ(base.pixel(kPlayfieldWidth - 1, kFloorTop - 1), 0x11111111u);
}

TEST(Background, SmallerBasePictureIsNotWrittenOutside) {
    Picture base(100, 500, 0x11111111u);
    paintBackground(base, numberedTile(128, 128));
    paintFloor(base, true);
    EXPECT_EQ(base.pixel(99, kBrickAreaHeight - 1), color32(99, 95, 7));
    // Row 499 lies below the brick area but above the floor, hence black and not red.
    EXPECT_EQ(base.pixel(99, 499), kOpaqueBlack);
}

}  // namespace
}  // namespace vo::display
