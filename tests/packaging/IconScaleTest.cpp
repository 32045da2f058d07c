#include <gtest/gtest.h>

#include <stdexcept>

#include "assets/StoredPictures.h"
#include "packaging/IconScale.h"

namespace vo::packaging {
namespace {

using display::color32;
using display::Picture;

// A 4 x 4 test icon: four 2 x 2 quarters of distinct colours, the bottom right
// one half transparent.
Picture quarters() {
    Picture p(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const int q = (y / 2) * 2 + x / 2;
            const display::TColor32 colors[] = {color32(255, 0, 0), color32(0, 255, 0), color32(0, 0, 255),
                                                color32(200, 100, 50, 128)};
            p.setPixel(x, y, colors[q]);
        }
    return p;
}

TEST(ScaleIcon, WholeMultiplesRepeatEveryPixel) {
    const Picture& icon = assets::windowIcon();
    for (const int size : {32, 64, 128, 256}) {
        const Picture big = scaleIcon(icon, size);
        ASSERT_EQ(big.width(), size);
        ASSERT_EQ(big.height(), size);
        const int f = size / 32;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                ASSERT_EQ(big.pixel(x, y), icon.pixel(x / f, y / f)) << size << " at " << x << "," << y;
    }
}

TEST(ScaleIcon, HalfSizeAveragesEachSquareWeightedByAlpha) {
    const Picture half = scaleIcon(quarters(), 2);
    EXPECT_EQ(half.pixel(0, 0), color32(255, 0, 0));
    EXPECT_EQ(half.pixel(1, 0), color32(0, 255, 0));
    EXPECT_EQ(half.pixel(0, 1), color32(0, 0, 255));
    EXPECT_EQ(half.pixel(1, 1), color32(200, 100, 50, 128));

    // A transparent pixel lends no colour to its neighbour: black with alpha 0
    // beside opaque white averages to white at half alpha, not to grey.
    Picture pair(2, 2, display::kTransparent);
    pair.setPixel(0, 0, color32(255, 255, 255));
    const Picture one = scaleIcon(pair, 1);
    EXPECT_EQ(one.pixel(0, 0), color32(255, 255, 255, 64));
    EXPECT_EQ(scaleIcon(Picture(2, 2, display::kTransparent), 1).pixel(0, 0), display::kTransparent);
}

TEST(ScaleIcon, InBetweenSizesBlendOnlyAtTheSeams) {
    // 4 -> 6: each 2 x 2 quarter becomes 3 x 3, the seams fall between pixels
    // and nothing blends.
    const Picture q = scaleIcon(quarters(), 6);
    EXPECT_EQ(q.pixel(2, 2), color32(255, 0, 0));
    EXPECT_EQ(q.pixel(3, 2), color32(0, 255, 0));
    EXPECT_EQ(q.pixel(3, 3), color32(200, 100, 50, 128));
    // 2 -> 3: the middle row and column straddle the seams, a half of each side.
    Picture four(2, 2);
    four.setPixel(0, 0, color32(255, 0, 0));
    four.setPixel(1, 0, color32(0, 255, 0));
    four.setPixel(0, 1, color32(0, 0, 255));
    four.setPixel(1, 1, color32(255, 255, 255));
    const Picture p = scaleIcon(four, 3);
    EXPECT_EQ(p.pixel(0, 0), color32(255, 0, 0));
    EXPECT_EQ(p.pixel(1, 0), color32(128, 128, 0));
    EXPECT_EQ(p.pixel(1, 1), color32(128, 128, 128));
    EXPECT_EQ(p.pixel(2, 2), color32(255, 255, 255));
    // The real icon at 48: opaque everywhere, as the icon is.
    const Picture icon48 = scaleIcon(assets::windowIcon(), 48);
    for (const display::TColor32 c : icon48.pixels()) ASSERT_EQ(display::alphaOf(c), 255);
}

TEST(ScaleIcon, RefusesWhatIsNoIcon) {
    EXPECT_THROW((void)scaleIcon(Picture(), 16), std::invalid_argument);
    EXPECT_THROW((void)scaleIcon(Picture(4, 2), 16), std::invalid_argument);
    EXPECT_THROW((void)scaleIcon(quarters(), 0), std::invalid_argument);
}

}  // namespace
}  // namespace vo::packaging
