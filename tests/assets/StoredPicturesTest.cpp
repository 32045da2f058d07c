/*
 * Checks the stored pictures, which are fetched by number, against their expected sizes, draw
 * modes, masks and colours. The number ties the tests together: 0 is the empty brick area, 1 to 6
 * are the balls, 7 to 9 the paddle bars and 10 the banner. Some pixels are compared exactly, while
 * larger areas are judged by average colour or by how brightness changes. The default tile, the
 * logo and the window icon have functions of their own and are checked last.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <stdexcept>

#include "assets/StoredPictures.h"
#include "common/Geometry.h"

namespace vo::assets {
namespace {

using display::DrawMode;
using display::Picture;
using display::TColor32;

struct Average {
    double r = 0, g = 0, b = 0;
};

// Averages each channel over the pixels that are not fully transparent, so a ball's empty corners
// do not darken its colour; any other alpha counts in full. The picture needs at least one such
// pixel, as the sums are divided by their number.
Average averageOfOpaque(const Picture& p) {
    Average a;
    int n = 0;
    for (const TColor32 c : p.pixels()) {
        if (display::alphaOf(c) == 0) continue;
        a.r += display::redOf(c);
        a.g += display::greenOf(c);
        a.b += display::blueOf(c);
        ++n;
    }
    return {a.r / n, a.g / n, a.b / n};
}

// Each channel may be off by 6, which checks the overall colour without fixing single pixels.
void expectAverageNear(const Picture& p, double r, double g, double b, const char* what) {
    const Average a = averageOfOpaque(p);
    EXPECT_NEAR(a.r, r, 6) << what;
    EXPECT_NEAR(a.g, g, 6) << what;
    EXPECT_NEAR(a.b, b, 6) << what;
}

TEST(StoredPictures, SizesAndDrawModes) {
    struct Case {
        int w, h;
        DrawMode mode;
    };
    // The position in this array is the picture number, so the order matters.
    const Case cases[kStoredPictureCount] = {{kBrickAreaWidth, kBrickAreaHeight, DrawMode::Blend},
                                             {12, 12, DrawMode::Blend},
                                             {12, 12, DrawMode::Blend},
                                             {12, 12, DrawMode::Blend},
                                             {12, 12, DrawMode::Blend},
                                             {12, 12, DrawMode::Blend},
                                             {12, 12, DrawMode::Blend},
                                             {48, 20, DrawMode::Opaque},
                                             {48, 20, DrawMode::Opaque},
                                             {48, 20, DrawMode::Opaque},
                                             {199, 13, DrawMode::Blend}};
    for (int k = 0; k < kStoredPictureCount; ++k) {
        const Picture& p = storedPicture(k);
        EXPECT_EQ(p.width(), cases[k].w) << k;
        EXPECT_EQ(p.height(), cases[k].h) << k;
        EXPECT_EQ(p.drawMode(), cases[k].mode) << k;
    }
    // Zero in all four channels: the brick area starts fully transparent.
    for (const TColor32 c : storedPicture(0).pixels()) ASSERT_EQ(c, 0u);
}

TEST(StoredPictures, ListIndexOutOfBounds) {
    // The nearest numbers outside the valid range 0 to 10, one on each side.
    for (int bad : {-1, 11}) {
        try {
            (void)storedPicture(bad);
            // Reached when nothing was thrown; FAIL returns from the test, so the other number is
            // then not tried.
            FAIL();
        } catch (const std::out_of_range& e) {
            EXPECT_EQ(std::string(e.what()), "List index out of bounds (" + std::to_string(bad) + ")");
        }
    }
}

TEST(StoredPictures, BallsHaveTheDiscMaskAndTheirColours) {
    // Row 0 is a filler that lets the ball's number index the table directly.
    const double averages[7][3] = {{0, 0, 0},     {122, 133, 158}, {215, 170, 36}, {81, 143, 236},
                                   {211, 73, 82}, {78, 181, 100},  {218, 218, 218}};
    for (int kind = 1; kind <= 6; ++kind) {
        const Picture& ball = storedPicture(kind);
        int transparent = 0;
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 12; ++x) {
                // The mask cuts three pixels from each end of the first and last row and one from
                // each end of the two rows next to them: 2 x 6 + 4 x 2 = 20 transparent pixels,
                // the total checked after the loops.
                const bool corner = ((y == 0 || y == 11) && (x <= 2 || x >= 9)) ||
                                    ((y == 1 || y == 2 || y == 9 || y == 10) && (x == 0 || x == 11));
                const int alpha = display::alphaOf(ball.pixel(x, y));
                EXPECT_EQ(alpha, corner ? 0 : 255) << "ball " << kind << " at " << x << "," << y;
                transparent += alpha == 0;
            }
        }
        EXPECT_EQ(transparent, 20);
        expectAverageNear(ball, averages[kind][0], averages[kind][1], averages[kind][2], "ball");
        // Lit from the upper left: the highlight is brighter than the lower right.
        const auto brightness = [&](int x, int y) {
            const TColor32 c = ball.pixel(x, y);
            return display::redOf(c) + display::greenOf(c) + display::blueOf(c);
        };
        EXPECT_GT(brightness(4, 3), brightness(8, 8)) << kind;
    }
}

TEST(StoredPictures, PaddleBarsShadeByRowWithRedEndCaps) {
    for (int k = 7; k <= 9; ++k) {
        const Picture& bar = storedPicture(k);
        for (const TColor32 c : bar.pixels()) ASSERT_EQ(display::alphaOf(c), 255);
        // Two columns near each end of the 48 pixel bar, mirrored: 1 pairs with 46 and 2 with 45.
        // Column 0 and column 47 are not looked at.
        for (int x : {1, 2, 45, 46}) {
            EXPECT_EQ(bar.pixel(x, 0), display::color32(198, 24, 24)) << k;
            EXPECT_EQ(bar.pixel(x, 10), display::color32(255, 255, 255)) << k;
            EXPECT_EQ(bar.pixel(x, 19), display::color32(198, 0, 0)) << k;
        }
        // Every body column darkest at the top and bottom, brightest at row 10.
        const auto sum = [&](int x, int y) {
            const TColor32 c = bar.pixel(x, y);
            return display::redOf(c) + display::greenOf(c) + display::blueOf(c);
        };
        // Column 20 stands for the body between the caps. Equal neighbouring rows are allowed, so
        // the shading may rise and fall in steps.
        for (int y = 1; y <= 10; ++y) EXPECT_GE(sum(20, y), sum(20, y - 1)) << k;
        for (int y = 11; y <= 19; ++y) EXPECT_LE(sum(20, y), sum(20, y - 1)) << k;
    }
    EXPECT_EQ(storedPicture(7).pixel(20, 0), display::color32(115, 115, 115));
    EXPECT_EQ(storedPicture(7).pixel(20, 10), display::color32(255, 255, 255));
    EXPECT_EQ(storedPicture(7).pixel(20, 19), display::color32(99, 99, 99));
    EXPECT_EQ(storedPicture(8).pixel(20, 10), display::color32(255, 247, 0));
    EXPECT_EQ(storedPicture(9).pixel(20, 10), display::color32(0, 231, 255));
}

TEST(StoredPictures, BannerLettersShadowAndPlaces) {
    const Picture& banner = storedPicture(10);
    std::set<int> alphas;
    // The minimums start beyond the picture and the maximums below zero, so any opaque pixel
    // replaces them, and a half without one would fail the checks below.
    int firstCol = 999, lastCol = -1, secondFirst = 999, secondLast = -1, top = 99, bottom = -1;
    for (int y = 0; y < 13; ++y) {
        for (int x = 0; x < 199; ++x) {
            const TColor32 c = banner.pixel(x, y);
            const int a = display::alphaOf(c);
            alphas.insert(a);
            // Just full opacity counts towards the edges; otherwise the soft shadow would widen
            // the measured letters.
            if (a == 255) {
                // Splits the banner in the gap between its two groups of letters: 114 lies midway
                // between the last column of the first, 108, and the first column of the second,
                // 120.
                if (x < 114) {
                    firstCol = std::min(firstCol, x);
                    lastCol = std::max(lastCol, x);
                } else {
                    secondFirst = std::min(secondFirst, x);
                    secondLast = std::max(secondLast, x);
                }
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    EXPECT_EQ(firstCol, 5);
    EXPECT_EQ(lastCol, 108);
    EXPECT_EQ(secondFirst, 120);
    EXPECT_EQ(secondLast, 193);
    EXPECT_EQ(top, 2);
    EXPECT_EQ(bottom, 12);
    // Alphas are either the two extremes or a faint shadow from 7 to 69; nothing may lie between
    // 69 and 255.
    for (int a : alphas) EXPECT_TRUE(a == 0 || a == 255 || (a >= 7 && a <= 69)) << a;
    EXPECT_TRUE(alphas.count(0) && alphas.count(255));
    // More than four values means at least three shadow levels besides 0 and 255.
    EXPECT_GT(alphas.size(), 4u) << "a soft shadow has several alphas";
    // The outline is yellow and the faces red-orange.
    bool yellow = false, red = false;
    for (const TColor32 c : banner.pixels()) {
        yellow = yellow || c == display::color32(247, 239, 66);
        red = red || c == display::color32(255, 66, 57);
    }
    EXPECT_TRUE(yellow);
    EXPECT_TRUE(red);
}

TEST(StoredPictures, DefaultTileLogoAndIcon) {
    const Picture& tile = defaultTile();
    ASSERT_EQ(tile.width(), 128);
    ASSERT_EQ(tile.height(), 128);
    for (const TColor32 c : tile.pixels()) ASSERT_EQ(display::alphaOf(c), 255);
    expectAverageNear(tile, 75, 44, 56, "tile");

    const Picture& logo = logoPicture();
    ASSERT_EQ(logo.width(), 53);
    ASSERT_EQ(logo.height(), 59);
    // The bottom left pixel must belong to the field that is treated as transparent.
    EXPECT_EQ(logo.pixel(0, 58), kLogoTransparent);
    EXPECT_EQ(kLogoTransparent, display::color32(24, 106, 10));
    int field = 0;
    for (const TColor32 c : logo.pixels()) field += c == kLogoTransparent;
    // The logo has 53 x 59 = 3127 pixels, so with whole number division the field must be larger
    // than 625 and smaller than 2501.
    EXPECT_GT(field, 53 * 59 / 5) << "a field around the drawing";
    EXPECT_LT(field, 53 * 59 * 4 / 5) << "a drawing on the field";

    const Picture& icon = windowIcon();
    EXPECT_EQ(icon.width(), 32);
    EXPECT_EQ(icon.height(), 32);
    for (const TColor32 c : icon.pixels()) ASSERT_EQ(display::alphaOf(c), 255);
}

}  // namespace
}  // namespace vo::assets
