// The keys' and the gamepad's own pointer: its speeds, its ramp, its bounds,
// and that nothing moves it unasked.
#include <gtest/gtest.h>

#include <cmath>

#include "app/DevicePointer.h"

namespace vo::app {
namespace {

using Direction = DevicePointer::Direction;

// Advances in 20 ms steps (the game's tick) for `ms`; returns the x reached.
double run(DevicePointer& p, double ms) {
    for (double t = 0; t < ms; t += 20) (void)p.advance(20);
    return p.x();
}

TEST(DevicePointerTest, KeysStartAtHalfSpeedAndReachFullSpeed) {
    DevicePointer p;
    p.mouseAt(0);
    p.keyDown(Direction::Right);
    (void)p.advance(20);
    EXPECT_NEAR(p.x(), 0.5 * DevicePointer::kFullSpeed * 0.02 + 20.0 / 300 * 0.5 * DevicePointer::kFullSpeed * 0.02, 1);
    run(p, 400);  // past the ramp
    const double before = p.x();
    (void)p.advance(20);
    EXPECT_NEAR(p.x() - before, DevicePointer::kFullSpeed * 0.02, 0.01) << "full speed after 300 ms";

    // Across the playfield: about 0.8 s at full speed, a little more with the ramp.
    DevicePointer q;
    q.mouseAt(DevicePointer::kLeftmost);
    q.keyDown(Direction::Right);
    int ms = 0;
    while (q.x() < DevicePointer::kRightmost && ms < 5000) {
        (void)q.advance(20);
        ms += 20;
    }
    EXPECT_GE(ms, 800);
    EXPECT_LE(ms, 1000);
}

TEST(DevicePointerTest, AChangeOfDirectionStartsAgainAtHalf) {
    DevicePointer p;
    p.mouseAt(300);
    p.keyDown(Direction::Right);
    run(p, 600);
    p.keyDown(Direction::Left);  // both held: the last one pressed wins
    const double at = p.x();
    (void)p.advance(20);
    EXPECT_LT(p.x(), at);
    EXPECT_LT(at - p.x(), 0.6 * DevicePointer::kFullSpeed * 0.02) << "starts at half speed";
    p.keyUp(Direction::Left);  // the right key is still held: right again, from half
    const double back = p.x();
    (void)p.advance(20);
    EXPECT_GT(p.x(), back);
    EXPECT_LT(p.x() - back, 0.6 * DevicePointer::kFullSpeed * 0.02);
}

TEST(DevicePointerTest, StaysInTheHoldAndGivesWholePixelsOnlyWhenTheyChange) {
    DevicePointer p;
    p.mouseAt(10);
    p.keyDown(Direction::Left);
    run(p, 2000);
    EXPECT_EQ(p.x(), DevicePointer::kLeftmost);
    EXPECT_FALSE(p.advance(20)) << "at the edge nothing changes";
    p.releaseAll();
    p.keyDown(Direction::Right);
    run(p, 5000);
    EXPECT_EQ(p.x(), DevicePointer::kRightmost);
    p.mouseAt(5000);  // a mouse far away is held at the edge too
    EXPECT_EQ(p.x(), DevicePointer::kRightmost);
}

// Nothing the player did not do moves the pointer: a stick jittering in its
// dead zone, keys let go that were never pressed, a stalled clock, a stick
// reading that is no number.
TEST(DevicePointerTest, NothingMovesItByItself) {
    DevicePointer p;
    p.mouseAt(200);
    for (int i = 0; i < 500; ++i) {
        p.stickAt((i % 2 ? 1 : -1) * DevicePointer::kDeadZone * (i % 7) / 7.0);
        EXPECT_FALSE(p.advance(20));
    }
    p.keyUp(Direction::Left);
    p.keyUp(Direction::Right);
    p.stickAt(std::nan(""));
    EXPECT_FALSE(p.advance(20));
    EXPECT_FALSE(p.advance(-5));
    EXPECT_FALSE(p.advance(0));
    EXPECT_EQ(p.x(), 200);
    EXPECT_FALSE(p.moving());
}

TEST(DevicePointerTest, TheStickSpeedFollowsHowFarItIsPushed) {
    double moved[3];
    const double pushes[3] = {0.4, 0.7, 1.0};
    for (int k = 0; k < 3; ++k) {
        DevicePointer p;
        p.mouseAt(300);
        p.stickAt(-pushes[k]);
        moved[k] = 300 - run(p, 100);
    }
    EXPECT_GT(moved[0], 0);
    EXPECT_LT(moved[0], moved[1]);
    EXPECT_LT(moved[1], moved[2]);
    EXPECT_NEAR(moved[2], DevicePointer::kFullSpeed * 0.1, 1) << "fully pushed: full speed at once";
}

}  // namespace
}  // namespace vo::app
