#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "common/Geometry.h"
#include "display/Background.h"
#include "display/BrickPainter.h"
#include "display/Compositor.h"

namespace vo::display {
namespace {

// Pictures with fully transparent, half-transparent and opaque pixels mixed.
Picture randomPicture(std::mt19937& rng, int w, int h, DrawMode mode) {
    Picture p(w, h, kTransparent, mode);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int kind = byte(rng) % 4;
            const int a = kind == 0 ? 0 : kind == 1 ? byte(rng) : 255;
            p.setPixel(x, y,
                       color32(static_cast<std::uint8_t>(byte(rng)), static_cast<std::uint8_t>(byte(rng)),
                               static_cast<std::uint8_t>(byte(rng)), static_cast<std::uint8_t>(a)));
        }
    }
    return p;
}

// An opaque disc in a transparent square: one opaque run on every row.
Picture discPicture(int size) {
    Picture p(size, size, kTransparent, DrawMode::Blend);
    const double c = (size - 1) / 2.0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if ((x - c) * (x - c) + (y - c) * (y - c) <= c * c + 1) {
                p.setPixel(
                    x, y,
                    color32(static_cast<std::uint8_t>(40 + 17 * x), static_cast<std::uint8_t>(30 * y % 256), 200));
            }
        }
    }
    return p;
}

class IncrementalCompose : public ::testing::Test {
protected:
    std::mt19937 rng{20260115};
    Playfield pf;
    std::vector<Picture> pictures;  // like the stored list: 0 bricks, 1..6 balls, 7..9 paddles, 10 banner

    void SetUp() override {
        pictures.push_back(Picture(kBrickAreaWidth, kBrickAreaHeight, kTransparent, DrawMode::Blend));
        // Balls 1..3 with every kind of alpha; 4..6 like the real balls: an
        // opaque disc with transparent corners, one opaque run a row.
        for (int k = 1; k <= 3; ++k) pictures.push_back(randomPicture(rng, 12, 12, DrawMode::Blend));
        for (int k = 4; k <= 6; ++k) pictures.push_back(discPicture(12));
        for (int k = 7; k <= 9; ++k) pictures.push_back(randomPicture(rng, 48, 20, DrawMode::Opaque));
        pictures.push_back(randomPicture(rng, 199, 13, DrawMode::Blend));

        pf.setupBase(kOpaqueBlack);
        paintBackground(pf.baseForWriting(), randomPicture(rng, 128, 128, DrawMode::Opaque));
        pf.invalidateAll();
        add(10, {216, 480, 414, 492}, false);
        add(0, {0, 0, kBrickAreaWidth - 1, kBrickAreaHeight - 1}, true);
        std::array<std::uint8_t, kCellCount> map{};
        for (auto& code : map) code = static_cast<std::uint8_t>(rng() % 100);
        paintBricks(pf.layerPictureForWriting(1), map);
        pf.invalidateLayerPixels(1, {0, 0, kBrickAreaWidth, kBrickAreaHeight});
        add(7, {291, 504, 339, 523}, true);
        for (int s = 1; s <= 32; ++s) add(1, {310, 492, 321, 503}, s <= 8);
    }

    void add(int picture, FloatRect where, bool visible) {
        const int i = pf.createLayer();
        pf.assignPicture(i, pictures[static_cast<std::size_t>(picture)]);
        pf.setLocation(i, where);
        pf.setVisible(i, visible);
    }

    float coordinate(float lo, float hi) {
        // Whole, half and odd fractions, so that rounding is exercised.
        const float whole =
            static_cast<float>(std::uniform_int_distribution<int>(static_cast<int>(lo), static_cast<int>(hi))(rng));
        const float fractions[] = {0.0f, 0.5f, 0.25f, 0.75f, 0.4999f};
        return whole + fractions[rng() % 5];
    }

    void randomChange() {
        const int ball = 3 + static_cast<int>(rng() % 32);
        switch (rng() % 10) {
            case 0:
            case 1: {  // a ball flies a few pixels, sometimes off the edges
                const FloatRect l = pf.layer(ball).location();
                const float dx = coordinate(-6, 6);
                const float dy = coordinate(-6, 6);
                pf.setLocation(ball, {l.left + dx, l.top + dy, l.right + dx, l.bottom + dy});
                break;
            }
            case 2: {  // a ball jumps anywhere, 11 x 11 or a stretched 15 x 11
                const float x = coordinate(-20, 640);
                const float y = coordinate(-20, 540);
                pf.setLocation(ball, {x, y, x + ((rng() % 4) == 0 ? 15.0f : 11.0f), y + 11});
                break;
            }
            case 3:
                pf.setVisible(ball, !pf.layer(ball).visible());
                break;
            case 4:
                // Now and then a picture of another size altogether, so that
                // what was prepared for the small one must not linger.
                pf.assignPicture(ball, rng() % 10 == 0 ? pictures[rng() % 2 ? 0 : 10] : pictures[1 + rng() % 6]);
                break;
            case 5: {  // the paddle moves, changes colour or width
                const int width = 48 + 16 * static_cast<int>(rng() % 12);
                const float left = coordinate(-30, 620);
                if (rng() % 3 == 0) pf.assignPicture(2, pictures[7 + rng() % 3]);
                pf.setLocation(2, {left, 504, left + static_cast<float>(width - 1), 523});
                break;
            }
            case 6: {  // a brick is erased
                const int cell = 1 + static_cast<int>(rng() % kCellCount);
                const IntRect r = eraseBrickCell(pf.layerPictureForWriting(1), cell);
                pf.invalidateLayerPixels(1, r);
                break;
            }
            case 7:  // the floor line goes on or off
                paintFloor(pf.baseForWriting(), rng() % 2 == 0);
                pf.invalidate({0, kFloorTop, kPlayfieldWidth, kPlayfieldHeight});
                break;
            case 8:
                pf.setVisible(0, !pf.layer(0).visible());
                break;
            case 9:  // seldom: the brick layer itself hidden or shown
                if (rng() % 8 == 0) pf.setVisible(1, !pf.layer(1).visible());
                break;
        }
    }
};

TEST_F(IncrementalCompose, MatchesWholeComposingAndTheRulesOverARandomGame) {
    Compositor incremental;
    incremental.composeChanges(pf);
    for (int step = 0; step < 400; ++step) {
        const int changes = 1 + static_cast<int>(rng() % 40);
        for (int c = 0; c < changes; ++c) randomChange();
        // Now and then a whole frame in between, as a window exposed anew might ask.
        if (rng() % 16 == 0) incremental.composeWhole(pf);
        const Picture before = incremental.frame();
        const std::vector<IntRect> redone = incremental.composeChanges(pf);
        EXPECT_TRUE(pf.damage().empty());
        for (const IntRect& r : redone) EXPECT_FALSE(r.intersected(Playfield::kBounds).empty());
        // The window repaints only the rectangles returned: every pixel that
        // changed must lie in one of them.
        for (int y = 0; y < kPlayfieldHeight; ++y) {
            if (std::equal(before.row(y), before.row(y) + kPlayfieldWidth, incremental.frame().row(y))) continue;
            for (int x = 0; x < kPlayfieldWidth; ++x) {
                if (before.pixel(x, y) == incremental.frame().pixel(x, y)) continue;
                const bool inside = std::any_of(redone.begin(), redone.end(), [&](const IntRect& r) {
                    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
                });
                ASSERT_TRUE(inside) << "pixel (" << x << ", " << y << ") changed outside the rectangles, step " << step;
            }
        }

        // Every step against the plain rules: the incremental frame, and a
        // whole frame from a compositor that has prepared nothing yet.
        const Picture reference = composeReference(pf);
        ASSERT_TRUE(incremental.frame() == reference) << "step " << step;
        Compositor whole;
        whole.composeWhole(pf);
        ASSERT_TRUE(whole.frame() == reference) << "step " << step;
    }
}

TEST_F(IncrementalCompose, KeptCompositorFollowsRewrittenBricks) {
    // One compositor composing whole frames again and again, as the first frame
    // of each level does, must not keep stale brick runs.
    Compositor kept;
    for (int level = 0; level < 5; ++level) {
        std::array<std::uint8_t, kCellCount> map{};
        for (auto& code : map) code = static_cast<std::uint8_t>(rng() % 80);
        paintBricks(pf.layerPictureForWriting(1), map);
        pf.invalidateLayerPixels(1, {0, 0, kBrickAreaWidth, kBrickAreaHeight});
        for (int i = 0; i < 70; ++i) {
            const IntRect r = eraseBrickCell(pf.layerPictureForWriting(1), 1 + static_cast<int>(rng() % kCellCount));
            pf.invalidateLayerPixels(1, r);
            if (i % 10 == 0) kept.composeWhole(pf);
        }
        kept.composeWhole(pf);
        ASSERT_TRUE(kept.frame() == composeReference(pf)) << "level " << level;
    }
}

TEST_F(IncrementalCompose, CopiedAndMovedCompositorsStayRight) {
    Compositor first;
    first.composeChanges(pf);
    for (int c = 0; c < 30; ++c) randomChange();
    Compositor copy = first;
    Compositor moved = std::move(first);
    Playfield other = pf;  // a second playfield the copy now composes
    copy.composeChanges(other);
    moved.composeChanges(pf);
    EXPECT_TRUE(copy.frame() == composeReference(other));
    EXPECT_TRUE(moved.frame() == composeReference(pf));
}

TEST_F(IncrementalCompose, ReadsOnlyThePicturesOfThePlayfieldItComposes) {
    // Layers drawn at their own size are read in their pictures: a compositor
    // that composed a playfield now gone, whose twin has the very same
    // pictures, must read the twin's (the sanitizer build sees a stale read).
    Compositor compositor;
    {
        auto gone = std::make_unique<Playfield>(pf);
        compositor.composeWhole(*gone);
    }
    compositor.composeWhole(pf);
    EXPECT_TRUE(compositor.frame() == composeReference(pf));
    for (int c = 0; c < 30; ++c) randomChange();
    compositor.composeChanges(pf);
    EXPECT_TRUE(compositor.frame() == composeReference(pf));
}

TEST(MergeDamage, OverlappingRectanglesBecomeOneSeparateOnesStay) {
    const std::vector<IntRect> merged =
        mergeDamage({{10, 10, 21, 21}, {12, 10, 23, 21}, {400, 300, 411, 311}, {5, 5, 5, 9}});
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged[0], (IntRect{10, 10, 23, 21}));
    EXPECT_EQ(merged[1], (IntRect{400, 300, 411, 311}));
}

}  // namespace
}  // namespace vo::display
