/*
 * Composes small scenes of layers over a base picture and compares single pixels with numbers
 * worked out by hand. Each scene goes through compose, which draws it by the plain reference rules
 * and by the fast compositor and demands equal frames, so a pixel checked on the reference holds
 * for both. The resampling tests fix which picture column each drawn column takes, and the layer
 * tests build on those maps. Rounding of edges, clipping, blending and layer order follow, then
 * base pictures of other sizes and extreme rectangles.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "display/Compositor.h"
#include "display/PixelSpans.h"
#include "display/Resampling.h"

namespace vo::display {
namespace {

// Red 16, green 32, blue 48. The numbered pictures have blue 99, so their pixels cannot be
// mistaken for the base.
constexpr TColor32 kBase = 0xFF102030u;

// A picture whose every pixel names its own column and row, fully opaque.
Picture numbered(int w, int h, DrawMode mode = DrawMode::Blend) {
    Picture p(w, h, kTransparent, mode);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            p.setPixel(x, y, color32(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 99));
    }
    return p;
}

struct Scene {
    Playfield pf;
    Scene() { pf.setupBase(kBase); }
    // Layers stack in the order they are added, later ones on top. The returned index lets a test
    // move or hide the layer between two frames.
    int add(const Picture& picture, FloatRect location, bool visible = true) {
        const int i = pf.createLayer();
        pf.assignPicture(i, picture);
        pf.setLocation(i, location);
        pf.setVisible(i, visible);
        return i;
    }
};

// Composes with the plain rules and with the fast compositor, which must agree
// to the bit; returns the frame.
Picture compose(const Playfield& pf) {
    Picture reference = composeReference(pf);
    // A new compositor for each call starts without anything from an earlier frame.
    Compositor fast;
    fast.composeWhole(pf);
    // EXPECT and not ASSERT, because gtest's fatal checks need a function that returns void.
    EXPECT_TRUE(fast.frame() == reference) << "fast composing differs from the rules";
    return reference;
}

// The map expected when a picture is drawn one pixel smaller: for size 12 without 5 it is 0 to 4,
// then 6 to 11, so drawn column 5 takes picture column 6.
std::vector<int> columnsExcept(int size, int leftOut) {
    std::vector<int> cols;
    for (int i = 0; i < size; ++i) {
        if (i != leftOut) cols.push_back(i);
    }
    return cols;
}

TEST(Resampling, OnePixelSmallerRectanglesLeaveOutTheTablesColumn) {
    struct Case {
        const char* what;
        int picture, drawn, leftOut;
    };
    // The column left out is near the middle but not simply half the size: 48 loses 24, while 12
    // loses 5 and not 6. The exact numbers matter, since a neighbouring choice would shift a
    // visible column.
    const Case cases[] = {{"ball", 12, 11, 5},
                          {"paddle width", 48, 47, 24},
                          {"paddle height", 20, 19, 9},
                          {"bricks width", 630, 629, 314},
                          {"bricks height", 480, 479, 240},
                          {"banner width", 199, 198, 99},
                          {"banner height", 13, 12, 6}};
    for (const Case& c : cases)
        EXPECT_EQ(resampleMap(c.picture, c.drawn), columnsExcept(c.picture, c.leftOut)) << c.what;
}

TEST(Resampling, StretchingAndTheOneWideCase) {
    // Three columns are doubled to fill 15 from 12: 2, 5 and 9. A drawn width of 1 takes the
    // middle column, the lower of the two when the size is even, so 12 gives 5 and 13 gives 6.
    EXPECT_EQ(resampleMap(12, 15), (std::vector<int>{0, 1, 2, 2, 3, 4, 5, 5, 6, 7, 8, 9, 9, 10, 11}));
    EXPECT_EQ(resampleMap(12, 1), (std::vector<int>{5}));
    EXPECT_EQ(resampleMap(13, 1), (std::vector<int>{6}));
    EXPECT_EQ(resampleMap(7, 7), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    // A wider paddle repeats columns and still ends on the last one.
    const std::vector<int> wide = resampleMap(48, 63);
    EXPECT_EQ(wide.front(), 0);
    EXPECT_EQ(wide.back(), 47);
}

TEST(ComposeRules, FirstBallIsDrawnElevenByElevenWithoutColumnAndRowFive) {
    Scene s;
    s.add(numbered(12, 12), {310, 492, 321, 503});
    const Picture frame = compose(s.pf);
    const std::vector<int> keep = columnsExcept(12, 5);
    for (int j = 0; j < 11; ++j) {
        for (int i = 0; i < 11; ++i) {
            EXPECT_EQ(frame.pixel(310 + i, 492 + j),
                      color32(static_cast<std::uint8_t>(keep[i]), static_cast<std::uint8_t>(keep[j]), 99));
        }
    }
    // Right and bottom edges are exclusive: the ball ends at column 320 and row 502, and the
    // pixels just outside must still show the base.
    for (int j = 491; j <= 503; ++j) {
        EXPECT_EQ(frame.pixel(309, j), kBase);
        EXPECT_EQ(frame.pixel(321, j), kBase);
    }
    for (int i = 309; i <= 321; ++i) EXPECT_EQ(frame.pixel(i, 503), kBase);
}

TEST(ComposeRules, EdgesRoundHalfToEven) {
    Scene s;
    // Both edges round to the even neighbour, so the width stays 12 and no column is dropped.
    // Rounding halves up would start the ball at 311 instead of 310.
    const int ball = s.add(numbered(12, 12), {310.5f, 100, 322.5f, 112});
    Picture frame = compose(s.pf);
    EXPECT_EQ(frame.pixel(310, 100), color32(0, 0, 99)) << "310.5 gives 310";
    EXPECT_EQ(frame.pixel(321, 100), color32(11, 0, 99)) << "322.5 gives 322";
    EXPECT_EQ(frame.pixel(322, 100), kBase);
    s.pf.setLocation(ball, {311.5f, 100, 323.5f, 112});
    frame = compose(s.pf);
    EXPECT_EQ(frame.pixel(311, 100), kBase) << "311.5 gives 312";
    EXPECT_EQ(frame.pixel(312, 100), color32(0, 0, 99));
    EXPECT_EQ(frame.pixel(323, 100), color32(11, 0, 99));
}

TEST(ComposeRules, RectangleEdgesRoundLikeEachEdgeAlone) {
    // The four edges are rounded together; each must come out as it would
    // alone, for halves, values near them, huge values and values that are
    // not numbers.
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Some of these catch common shortcuts: 0.49999997 plus 0.5 becomes 1 in float arithmetic,
    // 8388607.5 is the largest float with a fraction of one half, and 3e9 does not fit a 32-bit
    // int.
    std::vector<float> values{0.5f,
                              1.5f,
                              2.5f,
                              -0.5f,
                              -1.5f,
                              310.5f,
                              311.5f,
                              0.49999997f,
                              -2.5f,
                              629.5f,
                              1e9f,
                              -1e9f,
                              3e9f,
                              -3e9f,
                              8388607.5f,
                              16777216.0f,
                              inf,
                              -inf,
                              nan,
                              std::nextafter(0.5f, 1.0f),
                              std::nextafter(310.5f, 0.0f),
                              -0.0f,
                              1e-30f};
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> any(-2000.0f, 2000.0f);
    // Even steps are rounded to a multiple of 0.5, so many of them are exact ties, which plain
    // random values would hardly ever hit. The fixed seed keeps the values the same from run to
    // run.
    for (int i = 0; i < 2000; ++i) values.push_back(i % 2 ? any(rng) : std::round(any(rng) * 2.0f) / 2.0f);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const float a = values[i];
        const float b = values[(i * 7 + 3) % values.size()];
        // The negated edge tests ties on both sides of zero, and adding 0.5 turns a whole number
        // into a tie and a tie into a whole number.
        const FloatRect at{a, b, -a, b + 0.5f};
        const IntRect expected{roundHalfEven(at.left), roundHalfEven(at.top), roundHalfEven(at.right),
                               roundHalfEven(at.bottom)};
        ASSERT_EQ(destinationRect(at), expected) << a << ", " << b;
    }
}

TEST(ComposeRules, ReplacementBallIsStretchedToFifteenByEleven) {
    Scene s;
    s.add(numbered(12, 12), {316, 492, 331, 503});
    const Picture frame = compose(s.pf);
    // The axes are resampled apart from each other: here the columns are stretched from 12 to 15
    // while the rows shrink from 12 to 11.
    const std::vector<int> cols = resampleMap(12, 15);
    const std::vector<int> rows = columnsExcept(12, 5);
    for (int j = 0; j < 11; ++j) {
        for (int i = 0; i < 15; ++i) {
            EXPECT_EQ(frame.pixel(316 + i, 492 + j),
                      color32(static_cast<std::uint8_t>(cols[i]), static_cast<std::uint8_t>(rows[j]), 99));
        }
    }
    EXPECT_EQ(frame.pixel(331, 492), kBase);
}

TEST(ComposeRules, OneWideRectangleTakesTheMiddleColumn) {
    Scene s;
    s.add(numbered(12, 12), {10, 10, 11, 11});
    const Picture frame = compose(s.pf);
    EXPECT_EQ(frame.pixel(10, 10), color32(5, 5, 99));
    EXPECT_EQ(frame.pixel(11, 10), kBase);
}

TEST(ComposeRules, ClippingKeepsThePixelsWhereTheyAre) {
    Scene s;
    s.add(numbered(12, 12), {625, 100, 636, 111});  // beyond the right edge
    s.add(numbered(12, 12), {-3, 200, 8, 211});     // beyond the left edge
    s.add(numbered(12, 12), {300, 522, 311, 533});  // beyond the bottom
    s.add(numbered(12, 12), {300, -4, 311, 7});     // beyond the top
    s.add(numbered(12, 12), {700, 100, 711, 111});  // wholly outside
    const Picture frame = compose(s.pf);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(frame.pixel(625 + i, 100), color32(static_cast<std::uint8_t>(i), 0, 99));
    // Destination column 5 takes picture column 6 however much is cut away.
    EXPECT_EQ(frame.pixel(0, 200), color32(3, 0, 99));
    // The ball starts at -3, so frame column 2 is its drawn column 5, which takes picture column
    // 6. Fitting the map to the visible part alone would give another column.
    EXPECT_EQ(frame.pixel(2, 200), color32(6, 0, 99));
    // Row 527 is the last of the playfield and the ball's drawn row 5, hence picture row 6.
    EXPECT_EQ(frame.pixel(300, 527), color32(0, 6, 99));
    EXPECT_EQ(frame.pixel(300, 0), color32(0, 4, 99));
    EXPECT_EQ(frame.pixel(300, 1), color32(0, 6, 99));
}

TEST(ComposeRules, BlendByAlpha) {
    Scene s;
    Picture p(4, 1, kTransparent, DrawMode::Blend);
    p.setPixel(0, 0, color32(200, 100, 0, 0));
    p.setPixel(1, 0, color32(200, 100, 0, 255));
    p.setPixel(2, 0, color32(200, 100, 0, 128));
    p.setPixel(3, 0, color32(0, 255, 255, 7));
    s.add(p, {50, 50, 54, 51});
    const Picture frame = compose(s.pf);
    EXPECT_EQ(frame.pixel(50, 50), kBase) << "alpha 0 leaves the playfield";
    EXPECT_EQ(frame.pixel(51, 50), color32(200, 100, 0, 255)) << "alpha 255 gives the picture";
    // ((F - B) * a + 256 * B + 128) div 256 with B = (16, 32, 48).
    EXPECT_EQ(frame.pixel(52, 50), color32(108, 66, 24, 255));
    // Green is ((255 - 32) * 7 + 256 * 32 + 128) / 256 = 9881 / 256, cut to 38. The result keeps
    // the alpha of the base, 255, and not the 7 of the picture.
    EXPECT_EQ(frame.pixel(53, 50), color32(16, 38, 54, 255));
}

TEST(ComposeRules, BlendFormulaOverEveryAlphaAndChannelValue) {
    for (int a = 0; a < 256; ++a) {
        // Steps of 5 and 3 both land on 255, so the two ends of the channel range are covered
        // without trying every pair.
        for (int f = 0; f < 256; f += 5) {
            for (int b = 0; b < 256; b += 3) {
                const auto fc = static_cast<std::uint8_t>(f);
                const auto bc = static_cast<std::uint8_t>(b);
                const TColor32 out =
                    spans::blend(color32(fc, bc, fc, static_cast<std::uint8_t>(a)), color32(bc, fc, bc, 200));
                const auto expect = [a](int x, int y) {
                    // Alpha 255 needs its own case: the formula would turn 255 over 0 into 65153 /
                    // 256 = 254. The sum is never negative, so integer division rounds down
                    // throughout.
                    return a == 255 ? x : a == 0 ? y : ((x - y) * a + 256 * y + 128) / 256;
                };
                ASSERT_EQ(redOf(out), expect(f, b));
                ASSERT_EQ(greenOf(out), expect(b, f));
                ASSERT_EQ(blueOf(out), expect(f, b));
                // The alpha underneath, 200, survives blending; only a fully opaque pixel brings
                // its own.
                ASSERT_EQ(alphaOf(out), a == 255 ? 255 : 200);
            }
        }
    }
}

TEST(ComposeRules, OpaquePicturesReplaceWhatLiesBelow) {
    Scene s;
    // With alpha 0 this bar would vanish in Blend mode; Opaque copies the pixel as it is, alpha
    // included.
    Picture bar(4, 1, color32(9, 9, 9, 0), DrawMode::Opaque);
    s.add(bar, {0, 0, 4, 1});
    const Picture frame = compose(s.pf);
    EXPECT_EQ(frame.pixel(0, 0), color32(9, 9, 9, 0));
}

TEST(ComposeRules, LayerOrderHiddenAndEmptyLayers) {
    Scene s;
    s.add(Picture(10, 10, kOpaqueRed, DrawMode::Opaque), {0, 0, 10, 10});
    s.add(Picture(10, 10, color32(0, 255, 0), DrawMode::Blend), {5, 0, 15, 10});
    s.add(Picture(10, 10, color32(0, 0, 255), DrawMode::Blend), {0, 0, 10, 10}, false);
    // A picture without pixels in a rectangle that has an area: there is nothing to sample, so
    // nothing may be drawn.
    s.add(Picture{}, {0, 0, 10, 10});
    s.add(Picture(10, 10, color32(1, 1, 1), DrawMode::Blend), {20, 20, 20, 30});  // zero width
    s.add(Picture(10, 10, color32(1, 1, 1), DrawMode::Blend), {40, 30, 50, 20});  // upside down
    const Picture frame = compose(s.pf);
    EXPECT_EQ(frame.pixel(4, 4), kOpaqueRed);
    EXPECT_EQ(frame.pixel(5, 4), color32(0, 255, 0)) << "a higher layer is drawn over a lower one";
    EXPECT_EQ(frame.pixel(20, 20), kBase);
    // This point would be covered if the upside-down rectangle had its edges swapped into order.
    EXPECT_EQ(frame.pixel(45, 25), kBase);
}

TEST(ComposeRules, LargestLayerOverLowerLayersAndUnderHigherOnes) {
    // The largest layer is drawn together with the base where it can be; a
    // lower layer beneath it and a higher one over it must keep their order.
    Scene s;
    // Blocks of 15 pixels in three kinds, opaque, alpha 100 and fully transparent, so the layers
    // below are hidden, mixed and left visible in turn. It is drawn one pixel smaller each way,
    // which brings in resampling as well.
    Picture holes(300, 200, kTransparent, DrawMode::Blend);
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 300; ++x) {
            if ((x / 15 + y / 15) % 3 == 0) holes.setPixel(x, y, color32(0, 0, 200));
            if ((x / 15 + y / 15) % 3 == 1) holes.setPixel(x, y, color32(0, 200, 0, 100));
        }
    }
    s.add(Picture(40, 40, kOpaqueRed, DrawMode::Opaque), {110, 110, 150, 150});
    s.add(holes, {100, 100, 399, 299});
    s.add(numbered(12, 12), {140, 140, 151, 151});
    Picture frame = compose(s.pf);
    EXPECT_EQ(frame.pixel(100, 100), color32(0, 0, 200));
    EXPECT_EQ(frame.pixel(111, 111), color32(0, 0, 200)) << "the larger layer is drawn over the lower one";
    EXPECT_EQ(frame.pixel(141, 141), color32(1, 1, 99)) << "and under the higher one";
    // Drawn without the lower layer in its way as well.
    s.pf.setVisible(0, false);
    // The frame is not needed here; the comparison inside compose is the check.
    compose(s.pf);
}

TEST(ComposeRules, BlackWhereTheBasePictureDoesNotReach) {
    Playfield pf;
    // Without any base picture the whole frame is black.
    Picture frame = compose(pf);
    EXPECT_EQ(frame.pixel(0, 0), kOpaqueBlack);
    pf.setBase(Picture(100, 50, kOpaqueRed));
    frame = compose(pf);
    EXPECT_EQ(frame.pixel(99, 49), kOpaqueRed);
    EXPECT_EQ(frame.pixel(100, 49), kOpaqueBlack);
    EXPECT_EQ(frame.pixel(99, 50), kOpaqueBlack);
    // A layer across the base picture's edge: black, not the base picture,
    // shows through its transparent and half-transparent pixels out there.
    Picture holes(60, 40, kTransparent, DrawMode::Blend);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 60; ++x) {
            if ((x / 7 + y / 5) % 3 == 1) holes.setPixel(x, y, color32(0, 0, 200));
            if ((x / 7 + y / 5) % 3 == 2) holes.setPixel(x, y, color32(0, 200, 0, 100));
        }
    }
    const int layer = pf.createLayer();
    pf.assignPicture(layer, holes);
    // The base ends at column 100 and row 50, so the layer crosses both its right and its bottom
    // edge.
    pf.setLocation(layer, {70, 30, 130, 70});
    frame = compose(pf);
    EXPECT_EQ(frame.pixel(70, 30), kOpaqueRed) << "the base picture under a transparent pixel";
    // This is picture pixel (35, 20), where 35 / 7 + 20 / 5 = 9 is a multiple of 3 and the pixel
    // stays transparent.
    EXPECT_EQ(frame.pixel(105, 50), kOpaqueBlack) << "beyond it, black";
    pf.setVisible(layer, false);
    // A base larger than the playfield is cut off at the playfield's edges, so its last pixel at
    // (629, 527) is still red.
    pf.setBase(Picture(700, 600, kOpaqueRed));
    frame = compose(pf);
    EXPECT_EQ(frame.pixel(629, 527), kOpaqueRed);
}

TEST(ComposeRules, AbsurdRectanglesAreDrawnLikeAnyOther) {
    Scene s;
    // Two million columns are drawn from 12, with only the playfield's part visible. The next
    // rectangle lies beyond the range of an int and has both edges far outside; for both, the two
    // ways of composing must agree.
    s.add(numbered(12, 12), {-1.0e6f, 10, 1.0e6f, 30});
    s.add(numbered(12, 12), {1.0e30f, 10, 2.0e30f, 30});
    compose(s.pf);
}

}  // namespace
}  // namespace vo::display
