/*
 * Pins down what one ball does in a turn: which grid cell a point falls in, which steps a speed
 * class and angle give, and how walls, bricks, paddle and floor turn the ball. The BallRules tests
 * work on the state of a started game: putBall places the ball, aim sets its direction, steps and
 * kind, and turn or ballTurn moves it once, after which the state is read back. Directions are
 * signs (-1 up or left, 1 down or right) and steps are the pixels moved along them, with y growing
 * downwards.
 */
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "game/BallTable.h"
#include "game/Cells.h"
#include "game/Game.h"
#include "tests/game/GameFixture.h"

namespace vo::game {
namespace {

using testing::GameFixture;

// Cells count from 1 along rows of 42 columns, 15 pixels a side, and 0 means outside the grid.
// Fractions are cut towards zero, so -14.9 still falls in column 0. The y limit includes 480
// itself, which gives 32 * 42 + 1 = 1345, one row past the last full one.
TEST(BerekenVakjeTest, CellsAtTheEdgesOfTheGrid) {
    const std::tuple<float, float, std::int32_t> cases[] = {
        {0, 0, 1},  {14.9f, 14.9f, 1}, {15, 0, 2},       {629.9f, 0, 42}, {630, 0, 0},    {-14.9f, 0, 1},
        {6, -4, 1}, {0, 479.9f, 1303}, {615, 465, 1344}, {0, 480, 1345},  {0, 480.5f, 0}, {300, 200, 20 + 13 * 42 + 1},
    };
    for (const auto& [x, y, cell] : cases) EXPECT_EQ(cellAt(x, y), cell) << x << "," << y;
}

// The first argument is the speed class and the second the angle. Classes outside 3..5 take the
// nearest rows, so a class of 2 or 7 still gives usable steps.
TEST(StepTableTest, RowChoiceByClass) {
    EXPECT_EQ(stepLookup(3, 4).x, 3);
    EXPECT_EQ(stepLookup(3, 4).y, 6);  // steeper than angle 3 on purpose
    EXPECT_EQ(stepLookup(2, 1).y, 7);  // below 4: the class 3 rows
    EXPECT_EQ(stepLookup(4, 1).y, 8);
    EXPECT_EQ(stepLookup(7, 9).x, 8);  // above 4: the class 5 rows
    EXPECT_EQ(stepLookup(5, 1).y, 9);
}

class BallRules : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        start();
        state().level = levels::LevelData{};
        state().bricksLeft = 100;  // keep the last-six rule out of the way
        state().brickBonus = 20;
    }
    BallTable& balls() { return state().balls; }
    void aim(int slot, float dirX, float dirY, float stepX, float stepY, int kind = NormalBall) {
        state().balls.ballActive[slot] = true;
        balls().ballDirX[slot] = dirX;
        balls().ballDirY[slot] = dirY;
        balls().ballStepX[slot] = stepX;
        balls().ballStepY[slot] = stepY;
        balls().ballKind[slot] = kind;
    }
    void brick(int cell, int hits = 0) {
        state().level.brickMap[cell] = 1;
        state().level.hitMap[cell] = static_cast<std::uint8_t>(hits);
    }
    // A paddle far away, so only walls and bricks matter.
    void turn(int slot = 1) { ballTurn(slot, -1000, -900); }
};

// The class follows from the angle, (angle - 1) % 3 + 3, so angle 4 gives class 3 and angle 9
// gives class 5. With nine angles there are therefore exactly nine launches, and 2000 seeds must
// meet each of them.
TEST(RandomBalstartTest, DirectionAndTheNineLaunches) {
    testing::RecordingHost host;
    Game g(host, "/nonexistent/");
    std::set<std::tuple<int, int, float, float>> seen;
    for (int i = 0; i < 2000; ++i) {
        g.stateForTesting().random.seed(static_cast<std::uint32_t>(i * 7919));
        const std::uint32_t before = g.stateForTesting().random.state();
        launchBallAtRandom(g.stateForTesting().balls, g.stateForTesting().random, 1, i % 2 ? Launch::Up : Launch::Down);
        const BallTable& b = g.state().balls;
        EXPECT_EQ(b.ballDirY[1], i % 2 ? -1.0f : 1.0f);
        const int angle = b.ballAngle[1];
        const int cls = b.ballSpeedClass[1];
        EXPECT_EQ(cls, (angle - 1) % 3 + 3);
        EXPECT_EQ(b.ballStepX[1], stepLookup(cls, angle).x);
        EXPECT_EQ(b.ballStepY[1], stepLookup(cls, angle).y);
        seen.emplace(angle, cls, b.ballStepX[1], b.ballStepY[1]);
        // Exactly two draws: 255, then 10.
        Random r;
        // Replaying the draws from the saved state shows both how many there are and their order.
        // An added, dropped or swapped draw would shift every later random choice of the game.
        r.seed(before);
        const auto first = r.next(255);
        const auto second = r.next(10);
        EXPECT_EQ(r.state(), g.state().random.state());
        EXPECT_EQ(angle, static_cast<int>(first % 9 + 1));
        EXPECT_EQ(b.ballDirX[1], second > 5 ? 1.0f : -1.0f);
    }
    EXPECT_EQ(seen.size(), 9u);
}

// A hit count of 0 or 1 goes with the brick at this hit and stays as it was; a higher count drops
// by one and the brick stays. A crusher removes the brick at any count tried here, but flies on at
// count 5 and bounces at count 1. Both flying kinds bounce after all when the brick is in the top
// row.
TEST_F(BallRules, CollisionRulesByKindAndHits) {
    struct Case {
        int kind;
        int hits;
        float top;  // ball moving up; the probe above finds the brick
        bool removed;
        int hitsAfter;
        float dirYAfter;  // +1 bounced, -1 flew on
    };
    const Case cases[] = {
        {NormalBall, 3, 101, false, 2, 1},   {NormalBall, 1, 101, true, 1, 1},
        {NormalBall, 0, 101, true, 0, 1},    {PiercingBall, 1, 101, true, 1, -1},
        {PiercingBall, 1, 10, true, 1, 1},   {PiercingBall, 5, 101, false, 4, 1},
        {CrusherBall, 5, 101, true, 5, -1},  {CrusherBall, 1, 101, true, 1, 1},
        {CrusherBall, 5, 10, true, 5, 1},    {SidewaysBall, 2, 101, false, 1, 1},
        {WanderingBall, 0, 101, true, 0, 1}, {PiercingSidewaysBall, 0, 101, true, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " hits " << c.hits << " top " << c.top);
        state().level = levels::LevelData{};
        state().bricksLeft = 100;
        putBall(1, 100, c.top);
        // Steps 0 across and 5 down; the sideways kinds take 0 or 1 down, which
        // probes the same cell from these tops.
        aim(1, 1, -1, 0, 5, c.kind);
        // The probe column is the ball's left + 6. From top 101 the probe lies between 96 and 101,
        // all in row 6; from top 10 it lies in row 0.
        const int cell = cellAt(106, c.top - 1);
        brick(cell, c.hits);
        const std::int64_t scoreBefore = state().scoreDisplay.value();
        turn();
        EXPECT_EQ(state().level.brickMap[cell] == 0, c.removed);
        EXPECT_EQ(state().level.hitMap[cell], c.hitsAfter);
        EXPECT_EQ(balls().ballDirY[1], c.dirYAfter);
        EXPECT_EQ(state().scoreDisplay.value() > scoreBefore, c.removed);
    }
}

// The probe is at 3 - 7 = -4, past the wall, yet cellAt cuts that to row 0. The brick there goes,
// and the ball must not be turned a second time, which would send it back up into the wall.
TEST_F(BallRules, TopWallTurnsTheBallAndTheProbeAboveStillFindsRowZero) {
    putBall(1, 100, 3);
    aim(1, 1, -1, 0, 7);
    brick(cellAt(106, -4));
    turn();
    EXPECT_EQ(state().level.brickMap[cellAt(106, 0)], 0);
    EXPECT_EQ(balls().ballDirY[1], 1.0f);
    EXPECT_EQ(ballRect(1).top, 10);
}

TEST_F(BallRules, WallBounceWithoutBricks) {
    putBall(1, 100, 3);
    aim(1, 1, -1, 0, 7);
    turn();
    EXPECT_EQ(balls().ballDirY[1], 1.0f);
    EXPECT_EQ(ballRect(1).top, 10);
    EXPECT_EQ(ballRect(1).bottom, 21);

    putBall(1, 619, 100);  // right 630: right + 0 is not beyond the wall
    aim(1, 1, 1, 0, 0);
    turn();
    EXPECT_EQ(balls().ballDirX[1], 1.0f);
    putBall(1, 619, 100);
    aim(1, 1, 1, 1, 0);  // right + 1 = 631: the wall
    turn();
    EXPECT_EQ(balls().ballDirX[1], -1.0f);
    EXPECT_EQ(ballRect(1).left, 618);
}

// The turn upwards probes y 95 in row 6 and flips the ball, so the same turn also probes below at
// 111 + 5 = 116 in row 7. Two flips leave the ball moving up again.
TEST_F(BallRules, BounceOffABrickAboveThenTheDownProbeHitsTheBrickBelow) {
    putBall(1, 100, 100);
    aim(1, 1, -1, 0, 5);
    brick(cellAt(106, 95));
    brick(cellAt(106, 116));
    turn();
    EXPECT_EQ(state().level.brickMap[cellAt(106, 95)], 0);
    EXPECT_EQ(state().level.brickMap[cellAt(106, 116)], 0);
    EXPECT_EQ(balls().ballDirY[1], -1.0f);
}

// The rebound needs a bottom edge within 503..513, both included, and a real overlap sideways:
// touching edges do not count. At left 290 the right edge is 301, one past the paddle's left edge.
TEST_F(BallRules, PaddleWindowAndEdges) {
    struct Case {
        float bottom;
        float left;
        bool rebound;
    };
    // Paddle from 300 to 347 (width 48).
    const Case cases[] = {
        {502, 310, false}, {503, 310, true},  {513, 310, true},
        {514, 310, false}, {508, 289, false},  // right edge 300 equals the paddle's left edge
        {508, 290, true},  {508, 346, true},  {508, 347, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "bottom " << c.bottom << " left " << c.left);
        putBall(1, c.left, c.bottom - 11);
        // Zero steps keep the ball where it was put, so the edges in the table are the ones the
        // paddle test sees.
        aim(1, 1, 1, 0, 0);
        balls().ballAngle[1] = 5;
        balls().ballSpeedClass[1] = 4;
        ballTurn(1, 300, 347);
        EXPECT_EQ(balls().ballDirY[1] == -1.0f, c.rebound);
    }
}

TEST_F(BallRules, BottomEdgeAt528IsNotYetALoss) {
    putBall(1, 100, 510);  // bottom 521; the paddle is elsewhere
    aim(1, 1, 1, 0, 7);    // 528: not past
    turn();
    EXPECT_TRUE(balls().ballActive[1]);
    putBall(1, 100, 510);
    aim(1, 1, 1, 0, 8);  // 529: lost
    // A second ball in play keeps this loss from being the last one, which would bring in the
    // lives and the replacement ball.
    state().ballsInPlay = 2;
    turn();
    EXPECT_FALSE(balls().ballActive[1]);
    EXPECT_EQ(state().ballsInPlay, 1);
}

// The bottom edge would reach 526 + 5 = 531, past the loss limit of 528. With the floor active the
// ball turns first and moves up to 515 - 5 = 510.
TEST_F(BallRules, FloorBouncesInsteadOfLosing) {
    state().floorActive = true;
    putBall(1, 100, 515);
    aim(1, 1, 1, 0, 5);
    turn();
    EXPECT_TRUE(balls().ballActive[1]);
    EXPECT_EQ(balls().ballDirY[1], -1.0f);
    EXPECT_EQ(ballRect(1).top, 510);
}

struct ReboundCase {
    int angle;
    float dirX;
    float offset;  // ball left + 6 - paddle left
    int width;
    int angleAfter;
    float dirXAfter;
};

// The rows agree with zone = offset * 11 / width, rounded, and a = angle + (zone - 4) moving right
// or angle - (zone - 4) moving left. A negative a reverses the ball and its size becomes the
// angle, held to 1..9. Angle 1 at offset 0 gives 1 - 4 = -3, so angle 3 to the left.
TEST_F(BallRules, PaddleRebound) {
    const ReboundCase cases[] = {
        {1, 1, 0, 44, 3, -1},                          // zone 0 moving right: a = -3, turned back at angle 3
        {4, -1, 32, 44, 1, -1},                        // zone 8 moving left: a = 0, taken as 1, direction kept
        {5, 1, 16, 48, 5, 1},                          // zone 4 (offsets 16..19 at width 48): unchanged
        {5, 1, 19, 48, 5, 1},   {5, 1, 20, 48, 6, 1},  // zone 5
        {5, 1, 24, 48, 7, 1},                          // zone 6 (5.5 rounds to 6)
        {5, 1, 28, 48, 7, 1},   {8, 1, 48, 48, 9, 1},  // beyond 9: 9
        {1, -1, 200, 48, 9, 1},                        // a far-out zone turns the ball back beyond column 9: 9
    };
    for (const ReboundCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "angle " << c.angle << " offset " << c.offset);
        state().paddleWidth = c.width;
        balls().ballAngle[1] = c.angle;
        balls().ballDirX[1] = c.dirX;
        balls().ballSpeedClass[1] = 4;
        // No table step is meant to be 99, so finding it afterwards shows that the steps were not
        // looked up again.
        balls().ballStepX[1] = 99;
        EXPECT_EQ(paddleBounceAngle(state(), 1, 100 + c.offset - 6, 100), -1.0f);
        EXPECT_EQ(balls().ballAngle[1], c.angleAfter);
        EXPECT_EQ(balls().ballDirX[1], c.dirXAfter);
        if (c.angleAfter != c.angle || c.dirXAfter != c.dirX) {
            EXPECT_EQ(balls().ballStepX[1], stepLookup(4, c.angleAfter).x);
        } else {
            EXPECT_EQ(balls().ballStepX[1], 99);  // zone 4 changes nothing
        }
    }
}

// The sideways kinds replace the aimed steps of 0 at each turn, and the loop repeats because the
// step down may be 0 or 1. The wandering ball is put back before every turn, so that it stays low
// on the field.
TEST_F(BallRules, SidewaysAndWanderingSteps) {
    for (int i = 0; i < 50; ++i) {
        putBall(1, 300, 200);
        aim(1, 1, 1, 0, 0, SidewaysBall);
        turn();
        EXPECT_EQ(balls().ballStepX[1], 8);
        EXPECT_TRUE(balls().ballStepY[1] == 0 || balls().ballStepY[1] == 1);
        aim(1, 1, 1, 0, 0, PiercingSidewaysBall);
        putBall(1, 300, 200);
        turn();
        EXPECT_EQ(balls().ballStepX[1], 7);
    }
    // A wandering ball low on the field keeps its steps.
    putBall(1, 300, 450);
    aim(1, 1, -1, 3, 3, WanderingBall);
    for (int i = 0; i < 30; ++i) {
        putBall(1, 300, 450);
        turn();
        EXPECT_EQ(balls().ballStepX[1], 3);
        EXPECT_EQ(balls().ballStepY[1], 3);
    }
}

}  // namespace
}  // namespace vo::game
