/*
 * Checks pictures and letters that are drawn by code, using measured properties instead of stored
 * images. Background tiles are reduced to luminance to judge their tone, contrast and edges, and
 * their pixels are collected in a set to show that no two are alike. The welcome picture is held
 * to the playfield's size and to full opacity, and the stroke font to its spacing and to points on
 * or off a letter.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "assets/Backgrounds.h"
#include "assets/StrokeFont.h"
#include "common/Geometry.h"

namespace vo::assets {
namespace {

using display::Picture;
using display::TColor32;

// Weighted brightness of a colour. The weights add up to 1, so the result stays within 0 to 255
// and a grey keeps its own level: 100, 100, 100 gives 100.
double luminance(TColor32 c) {
    return 0.299 * display::redOf(c) + 0.587 * display::greenOf(c) + 0.114 * display::blueOf(c);
}

TEST(Backgrounds, SixtyFourDistinctDarkToMiddleOpaqueTiles) {
    std::set<std::vector<TColor32>> seen;
    for (int n = 0; n < kBackgroundCount; ++n) {
        const Picture tile = drawBackground(n);
        ASSERT_EQ(tile.width(), 128);
        ASSERT_EQ(tile.height(), 128);
        double sum = 0;
        // Both start at the opposite end of the range, so the first pixel replaces them.
        double low = 255;
        double high = 0;
        for (const TColor32 c : tile.pixels()) {
            ASSERT_EQ(display::alphaOf(c), 255);
            const double l = luminance(c);
            sum += l;
            low = std::min(low, l);
            high = std::max(high, l);
        }
        const double mean = sum / (128 * 128);
        // Dark to middle tones keep the bricks (faces 75..255) easy to see; a
        // tile of one flat colour would be no texture at all.
        EXPECT_LT(mean, 115) << "background " << n;
        EXPECT_GT(mean, 12) << "background " << n;
        EXPECT_GT(high - low, 30) << "background " << n;
        // Equal tiles would fall together in the set, leaving it smaller than 64.
        seen.insert(tile.pixels());
    }
    EXPECT_EQ(seen.size(), 64u);
}

TEST(Backgrounds, TilesRepeatWithoutASeam) {
    // Across the tile's edges neighbouring pixels differ no more than
    // neighbours inside it do.
    for (int n : {0, 9, 18, 27, 36, 45, 54, 63}) {
        const Picture t = drawBackground(n);
        double inside = 0;
        double across = 0;
        for (int y = 0; y < 128; ++y) {
            // Each sum takes 256 neighbouring pairs, 128 along the rows and 128 along the columns:
            // one from the middle of the tile, one from its opposite edges, which touch when the
            // tile repeats. The 256 added to the limit below allows one level per pair, so a very
            // smooth middle does not fail a tile.
            inside += std::abs(luminance(t.pixel(64, y)) - luminance(t.pixel(63, y)));
            across += std::abs(luminance(t.pixel(0, y)) - luminance(t.pixel(127, y)));
        }
        for (int x = 0; x < 128; ++x) {
            inside += std::abs(luminance(t.pixel(x, 64)) - luminance(t.pixel(x, 63)));
            across += std::abs(luminance(t.pixel(x, 0)) - luminance(t.pixel(x, 127)));
        }
        EXPECT_LT(across, inside * 2.5 + 256) << "background " << n;
    }
}

TEST(WelcomePicture, FillsThePlayfieldOpaque) {
    const Picture welcome = drawWelcomePicture();
    EXPECT_EQ(welcome.width(), kPlayfieldWidth);
    EXPECT_EQ(welcome.height(), kPlayfieldHeight);
    for (const TColor32 c : welcome.pixels()) ASSERT_EQ(display::alphaOf(c), 255);
}

TEST(StrokeFont, LaysLettersSideBySide) {
    // Two letter advances less the gap after the last letter, scaled by 10: 96.
    EXPECT_DOUBLE_EQ(textWidth("VO", 10), (2 * 5.6 - 1.6) * 10);
    const auto strokes = layOutText("T", 0, 0, 10);
    ASSERT_EQ(strokes.size(), 2u);
    EXPECT_TRUE(nearStrokes(strokes, 20, 30, 1));  // the stem
    EXPECT_FALSE(nearStrokes(strokes, 5, 30, 1));
    // A character without a drawing gives no strokes and no error.
    EXPECT_TRUE(layOutText("?", 0, 0, 10).empty());
}

}  // namespace
}  // namespace vo::assets
