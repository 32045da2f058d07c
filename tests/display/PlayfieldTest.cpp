/*
 * Checks how a playfield gathers repaint requests and records what its layers change on screen.
 * Update brackets nest by a count, and a change asks for a repaint only while that count is zero.
 * Layers are addressed by index and own their pictures; moving, hiding or showing one adds
 * rectangles to the damage list, which stays until it is cleared. Pixel changes inside a picture
 * are tracked apart, by version numbers that a reader can keep and ask about later.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "common/Geometry.h"
#include "display/Playfield.h"

namespace vo::display {
namespace {

TEST(UpdateBracket, ChangedRequestsARepaintOnlyOutsideEveryBracket) {
    Playfield pf;
    pf.beginUpdate();
    pf.beginUpdate();
    pf.changed();
    EXPECT_FALSE(pf.repaintRequested());
    pf.endUpdate();
    pf.changed();  // the inner bracket closes: the outer one still holds
    EXPECT_FALSE(pf.repaintRequested());
    pf.endUpdate();
    // The count went 2, 1, 0, and closing the last bracket by hand does not by itself ask for a
    // repaint.
    EXPECT_FALSE(pf.repaintRequested()) << "changed inside a bracket leaves nothing pending";
    pf.changed();
    EXPECT_TRUE(pf.repaintRequested());
}

TEST(UpdateBracket, UnpairedEndUpdate) {
    Playfield pf;
    try {
        pf.endUpdate();
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Unpaired EndUpdate call");
    }
    // The failed call must not leave the count at -1, or the next beginUpdate would only bring it
    // to 0 and hold nothing back.
    EXPECT_EQ(pf.updateCount(), 0);
}

TEST(UpdateBracket, ScopedBracketClosesOnAnError) {
    Playfield pf;
    try {
        UpdateBracket outer(pf);
        {
            UpdateBracket inner(pf);
            EXPECT_EQ(pf.updateCount(), 2);
        }
        // The inner bracket has closed, but the outer one still holds the count at 1.
        EXPECT_FALSE(pf.repaintRequested());
        throw std::runtime_error("file missing");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(pf.updateCount(), 0);
    // Unwinding closes the outer bracket. Unlike a bare endUpdate, the scoped bracket also leaves
    // a repaint request behind.
    EXPECT_TRUE(pf.repaintRequested());
}

TEST(Layers, NewLayerDefaultsAndListIndexErrors) {
    Playfield pf;
    EXPECT_EQ(pf.createLayer(), 0);
    const Layer& l = pf.layer(0);
    EXPECT_TRUE(l.picture().empty());
    EXPECT_EQ(l.location(), (FloatRect{0, 0, 64, 64}));
    EXPECT_TRUE(l.visible());
    // With one layer only index 0 is valid; -1 and 1 lie just on either side of it.
    for (int bad : {-1, 1, 35}) {
        try {
            (void)pf.layer(bad);
            FAIL() << bad;
        } catch (const std::out_of_range& e) {
            EXPECT_EQ(std::string(e.what()), "List index out of bounds (" + std::to_string(bad) + ")");
        }
    }
    EXPECT_THROW(pf.setVisible(7, true), std::out_of_range);
    // Starts at 1 because layer 0 exists already, so the loop fills the list exactly and the next
    // createLayer must throw.
    for (int i = 1; i < Playfield::kMaxLayers; ++i) pf.createLayer();
    EXPECT_THROW(pf.createLayer(), std::logic_error);
}

TEST(Layers, PictureIsTheLayersOwnCopyAndLocationIsKeptAsGiven) {
    Playfield pf;
    pf.createLayer();
    Picture ball(12, 12, color32(1, 2, 3), DrawMode::Blend);
    pf.assignPicture(0, ball);
    pf.layerPictureForWriting(0).setPixel(0, 0, kTransparent);
    EXPECT_EQ(ball.pixel(0, 0), color32(1, 2, 3));
    EXPECT_EQ(pf.layer(0).picture().drawMode(), DrawMode::Blend);
    // Quarters and halves are exact in a float, so the comparison also proves that nothing was
    // rounded.
    pf.setLocation(0, {310.5f, 492.25f, 321.5f, 503.75f});
    EXPECT_EQ(pf.layer(0).location(), (FloatRect{310.5f, 492.25f, 321.5f, 503.75f}));
}

TEST(Layers, ChangesRecordWhatTheyUncover) {
    Playfield pf;
    pf.createLayer();
    pf.assignPicture(0, Picture(12, 12, kOpaqueRed));
    pf.setLocation(0, {10, 10, 21, 21});
    // Drops what the setup calls recorded, so that the next check sees the move alone.
    pf.clearDamage();
    pf.setLocation(0, {20, 10, 31, 21});
    ASSERT_EQ(pf.damage().size(), 1u) << "a small move: where it was and where it is, as one";
    EXPECT_EQ(pf.damage()[0], (IntRect{10, 10, 31, 21}));
    pf.clearDamage();
    // The old area ends at 31 and the new one starts there. Right edges are exclusive, so they
    // share no pixel, whereas the move before shared column 20.
    pf.setLocation(0, {31, 10, 42, 21});
    ASSERT_EQ(pf.damage().size(), 2u) << "side by side: two areas";
    EXPECT_EQ(pf.damage()[0], (IntRect{20, 10, 31, 21}));
    EXPECT_EQ(pf.damage()[1], (IntRect{31, 10, 42, 21}));
    pf.clearDamage();
    pf.setVisible(0, false);
    pf.setLocation(0, {100, 100, 111, 111});  // hidden: nothing to see
    // The one rectangle comes from hiding the layer.
    EXPECT_EQ(pf.damage().size(), 1u);
    pf.clearDamage();
    pf.setLocation(0, {628, 10, 640, 21});
    pf.setVisible(0, true);
    ASSERT_EQ(pf.damage().size(), 1u);
    EXPECT_EQ(pf.damage()[0], (IntRect{628, 10, kPlayfieldWidth, 21})) << "cut to the playfield";
}

TEST(Layers, PixelChangesSinceAVersion) {
    Playfield pf;
    pf.createLayer();
    pf.assignPicture(0, Picture(kBrickAreaWidth, kBrickAreaHeight));
    const auto v0 = pf.layer(0).pictureVersion();
    pf.invalidateLayerPixels(0, {15, 15, 30, 30});
    const auto v1 = pf.layer(0).pictureVersion();
    pf.invalidateLayerPixels(0, {600, 450, 615, 465});
    EXPECT_NE(v0, v1);
    // The answer is one rectangle around both changes: the left and top of the first, the right
    // and bottom of the second.
    EXPECT_EQ(pf.layer(0).pixelChangesSince(v0), (IntRect{15, 15, 615, 465}));
    EXPECT_EQ(pf.layer(0).pixelChangesSince(v1), (IntRect{600, 450, 615, 465}));
    // Asking from the current version gives an empty rectangle, meaning nothing changed. That
    // differs from no value, which means the changes since that version cannot be told.
    EXPECT_EQ(pf.layer(0).pixelChangesSince(pf.layer(0).pictureVersion()), IntRect{});
    pf.assignPicture(0, Picture(kBrickAreaWidth, kBrickAreaHeight));
    EXPECT_FALSE(pf.layer(0).pixelChangesSince(v1).has_value()) << "the picture was replaced since";
    // A number that was never a version of this layer gets no value either.
    EXPECT_FALSE(pf.layer(0).pixelChangesSince(12345678).has_value());
}

}  // namespace
}  // namespace vo::display
