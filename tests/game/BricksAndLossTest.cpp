/*
 * Checks what follows from a removed brick and from a lost ball: score, counts, bonuses, lives and
 * the end of a game. The Bricks tests call delBrick directly, so hit counts and the ball's flight
 * play no part; brickAt prepares the cell, the count and the hitting ball for it. The Losses tests
 * start play with a press and let dropBall push a ball past the bottom edge through ballTurn. Both
 * set up the shared game state by hand, so the counters they write must fit what the rule under
 * test reads.
 */
#include <gtest/gtest.h>

#include "assets/StoredPictures.h"
#include "common/Geometry.h"
#include "game/Game.h"
#include "tests/game/GameFixture.h"

namespace vo::game {
namespace {

using testing::GameFixture;

class Bricks : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        start();
        state().level = levels::LevelData{};
        state().brickBonus = 20;
    }
    // A brick at column c, row r with a bonus; the hitting ball (slot 1) right beside it.
    int brickAt(int c, int r, int bonus = 0) {
        // Cells count from 1, so column 10 in row 4 is 10 + 4 * 42 + 1 = 179.
        const int cell = c + r * kGridColumns + 1;
        state().level.brickMap[cell] = 5;
        state().level.bonusMap[cell] = static_cast<std::uint8_t>(bonus);
        // The count goes up even when the cell already held a brick, so use a fresh or emptied
        // cell to keep it true to the map. Setting bricksLeft before this call leaves it one
        // higher at the hit.
        ++state().bricksLeft;
        putBall(1, static_cast<float>(c * kCellSize), 300);
        return cell;
    }
    // Starts the count afresh and fills from row 20 down, clear of the upper rows the tests use
    // for their own brick. A large count also keeps the rules for the last bricks from joining in.
    void fillBricks(int n) {
        state().bricksLeft = 0;
        for (int i = 0; i < n; ++i) brickAt(i % kGridColumns, 20 + i / kGridColumns);
    }
    int activeSlots() {
        int n = 0;
        for (int s = 1; s <= kBallSlots; ++s) n += state().balls.ballActive[s];
        return n;
    }
};

// The count goes 50, 51 with the extra brick, then 50 again. The brick's picture covers the 15 x
// 15 pixels from x 10 * 15 = 150 and y 4 * 15 = 60, which must all become transparent.
TEST_F(Bricks, RemovalScoresErasesAndCounts) {
    fillBricks(50);
    const int cell = brickAt(10, 4);
    state().ballsInPlay = 12;
    const std::int64_t score = state().scoreDisplay.value();
    delBrick(cell, 1);
    EXPECT_EQ(state().level.brickMap[cell], 0);
    EXPECT_EQ(state().bricksLeft, 50);
    EXPECT_EQ(state().scoreDisplay.value(), score + 21);  // 20 + 12 div 10
    const auto& pic = playfield().layer(kBrickLayer).picture();
    for (int dy = 0; dy < kCellSize; ++dy) {
        for (int dx = 0; dx < kCellSize; ++dx) EXPECT_EQ(pic.pixel(150 + dx, 60 + dy), 0u);
    }
    // Already gone: nothing changes.
    delBrick(cell, 1);
    EXPECT_EQ(state().bricksLeft, 50);
    EXPECT_EQ(state().scoreDisplay.value(), score + 21);
}

// The brick is worth at least 20, which would carry the total past nine digits, so the display
// stops at its maximum instead.
TEST_F(Bricks, ScoreDisplayNeverPassesItsMaximum) {
    const int cell = brickAt(3, 3);
    state().scoreDisplay.set(999'999'995);
    delBrick(cell, 1);
    EXPECT_EQ(state().scoreDisplay.value(), 999'999'999);
}

// A brick more than 400 pixels across from the hitting ball is left alone; exactly 400 still
// counts. The 270 pixels between them in height do not add to the distance, or the second hit
// would be refused too.
TEST_F(Bricks, DistanceGuard) {
    const int cell = brickAt(30, 2);  // x 450
    putBall(1, 10, 300);              // 440 away
    delBrick(cell, 1);
    EXPECT_EQ(state().level.brickMap[cell], 5);
    putBall(1, 50, 300);  // exactly 400
    delBrick(cell, 1);
    EXPECT_EQ(state().level.brickMap[cell], 0);
}

TEST_F(Bricks, LastSixBricksGoAtTheNextHit) {
    fillBricks(7);
    // Hit counts of 4 do not hold delBrick back, since the decision to remove was already taken by
    // its caller. They are here so that the change to 1 shows when the count falls from 7 to 6.
    state().level.hitMap.bytes.fill(4);
    delBrick(21 * kGridColumns + 1 - kGridColumns, 1);  // one of the seven (column 0, row 20)
    EXPECT_EQ(state().bricksLeft, 6);
    for (std::uint8_t h : state().level.hitMap.bytes) ASSERT_EQ(h, 1);  // empty cells too
}

// The counter says one brick while the map holds three. Removing one brings the counter to 0, and
// the 2 expected afterwards can come only from counting the map again, so a wrong counter cannot
// end the level early.
TEST_F(Bricks, RecountFindsUnpaintedBricks) {
    const int cell = brickAt(2, 2);
    state().level.brickMap[500] = 70;
    state().level.brickMap[600] = 70;
    state().bricksLeft = 1;
    delBrick(cell, 1);
    EXPECT_EQ(state().bricksLeft, 2);
}

// Bonus 1 widens the paddle by 16 up to 608 and bonus 2 narrows it by 16 down to 48. A bonus that
// changes nothing still leaves picture 7, even though the case before it left another one on the
// layer.
TEST_F(Bricks, PaddleBonuses) {
    state().mouseX = 300;
    struct Case {
        int bonus;
        int widthBefore;
        int widthAfter;
        int picture;  // 0: unchanged
    };
    // The last case must end at width 80, because the location checked after the loop depends on
    // it: left 300 - 80 / 2 = 260, right 260 + 79 = 339.
    const Case cases[] = {{1, 592, 608, 9}, {1, 608, 608, 0}, {2, 64, 48, 8}, {2, 48, 48, 0}, {1, 64, 80, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bonus * 1000 + c.widthBefore);
        state().paddleLook = PaddleLook::Normal;
        state().paddleWidth = c.widthBefore;
        delBrick(brickAt(5, 5, c.bonus), 1);
        EXPECT_EQ(state().paddleWidth, c.widthAfter);
        const int picture = c.picture ? c.picture : 7;
        EXPECT_EQ(playfield().layer(kPaddleLayer).picture(), assets::storedPicture(picture));
    }
    // With mouseX 300 and width 80 the paddle stands at (260, 504, 339, 523).
    EXPECT_EQ(playfield().layer(kPaddleLayer).location(), (display::FloatRect{260, 504, 339, 523}));
}

TEST_F(Bricks, ExtraLifeNeedsMoreThanFortyBricksAndNoDemo) {
    fillBricks(41);
    delBrick(brickAt(1, 1, 3), 1);  // 41 left after the removal
    EXPECT_EQ(state().livesDisplay.value(), 3);
    EXPECT_TRUE(playfield().layer(kBannerLayer).visible());
    EXPECT_EQ(state().bannerTicks, 40);
    // brickAt raises this to 41 and the removal lowers it to 40, so the limit is tested on the
    // count after the removal.
    state().bricksLeft = 40;
    delBrick(brickAt(1, 2, 3), 1);  // 40 left
    EXPECT_EQ(state().livesDisplay.value(), 3);
    fillBricks(60);
    state().demoMode = true;
    delBrick(brickAt(1, 3, 3), 1);
    EXPECT_EQ(state().livesDisplay.value(), 3);
}

// The new ball starts 2 pixels inside the brick's cell: 10 * 15 + 2 = 152 across and 4 * 15 + 2 =
// 62 down. The search for a slot runs from the top, so 32 is taken although 4 is free as well.
TEST_F(Bricks, ExtraBallStartsInTheHighestFreeSlotFromTheCell) {
    for (int s = 1; s <= kBallSlots; ++s) state().balls.ballActive[s] = s <= 3;
    state().ballsInPlay = 3;
    delBrick(brickAt(10, 4, 6), 1);  // crusher ball
    EXPECT_TRUE(state().balls.ballActive[32]);
    EXPECT_EQ(state().balls.ballKind[32], CrusherBall);
    EXPECT_EQ(state().ballsInPlay, 4);
    EXPECT_EQ(ballRect(32), (display::FloatRect{152, 62, 163, 73}));
    EXPECT_TRUE(playfield().layer(ballLayer(32)).visible());
    EXPECT_EQ(playfield().layer(ballLayer(32)).picture(), assets::storedPicture(3));
    EXPECT_EQ(state().balls.ballDirY[32], 1.0f);
    // All slots taken: nothing happens.
    for (int s = 1; s <= kBallSlots; ++s) state().balls.ballActive[s] = true;
    // ballsInPlay is kept apart from the ballActive flags, so the test sets both to agree.
    state().ballsInPlay = 32;
    delBrick(brickAt(11, 4, 4), 1);
    EXPECT_EQ(state().ballsInPlay, 32);
    // In Demo mode a new ball gets class 5.
    state().balls.ballActive[7] = false;
    state().ballsInPlay = 31;
    state().demoMode = true;
    delBrick(brickAt(12, 4, 8), 1);
    EXPECT_EQ(state().balls.ballKind[7], WanderingBall);
    EXPECT_EQ(state().balls.ballSpeedClass[7], 5);
}

// Bonus 10 raises the class of the balls in play by one up to 5, and bonus 11 lowers it down to 3.
// Slot 2 goes 3, 4, 3, 3: the second slowing finds it at the limit.
TEST_F(Bricks, SpeedBonusesStayWithinTheClasses) {
    for (int s = 1; s <= kBallSlots; ++s) state().balls.ballActive[s] = s <= 3;
    state().balls.ballSpeedClass[1] = 5;
    state().balls.ballSpeedClass[2] = 3;
    state().balls.ballSpeedClass[3] = 4;
    state().balls.ballSpeedClass[4] = 3;  // not in play: untouched
    delBrick(brickAt(1, 1, 10), 1);
    EXPECT_EQ(state().balls.ballSpeedClass[1], 5);
    EXPECT_EQ(state().balls.ballSpeedClass[2], 4);
    EXPECT_EQ(state().balls.ballSpeedClass[3], 5);
    EXPECT_EQ(state().balls.ballSpeedClass[4], 3);
    delBrick(brickAt(1, 2, 11), 1);
    delBrick(brickAt(1, 3, 11), 1);
    EXPECT_EQ(state().balls.ballSpeedClass[2], 3);
    EXPECT_EQ(state().balls.ballSpeedClass[3], 3);
    state().demoMode = true;
    state().balls.ballSpeedClass[1] = 4;
    delBrick(brickAt(1, 4, 11), 1);
    EXPECT_EQ(state().balls.ballSpeedClass[1], 4);  // no slower balls in Demo mode
}

TEST_F(Bricks, FloorBonusAndKindChanges) {
    state().floorActive = true;
    // The bonus sets the ticks to 500 rather than adding to them, so a floor with 2000 left is cut
    // short.
    state().floorTicks = 2000;
    delBrick(brickAt(1, 1, 12), 1);
    EXPECT_EQ(state().floorTicks, 500);
    EXPECT_EQ(playfield().base().pixel(kPlayfieldWidth - 1, kPlayfieldHeight - 1), display::kOpaqueRed);

    for (int s = 1; s <= kBallSlots; ++s) state().balls.ballKind[s] = NormalBall;
    state().balls.ballActive[5] = false;
    state().balls.ballKind[6] = WanderingBall;
    delBrick(brickAt(1, 2, 13), 1);
    EXPECT_EQ(state().balls.ballKind[5], PiercingBall);  // inactive slots change too
    EXPECT_EQ(state().balls.ballKind[6], WanderingBall);
    EXPECT_EQ(playfield().layer(ballLayer(5)).picture(), assets::storedPicture(2));
    // Bonus 17 turns other kinds back to normal, so it reaches the wandering ball in slot 6 that
    // bonus 13 had passed over.
    delBrick(brickAt(1, 3, 17), 1);
    EXPECT_EQ(state().balls.ballKind[6], NormalBall);
    // Codes without a bonus of their own must remove the brick without touching the kinds.
    for (int code : {18, 200}) {
        const auto before = state().balls;
        delBrick(brickAt(1, 4, code), 1);
        EXPECT_EQ(state().balls.ballKind, before.ballKind);
    }
}

class Losses : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        start();
        // The press sets play going, so the tests can see whether a loss stops the timer.
        game_->handle(game::PlayfieldPressed{MouseButton::Left});
    }
    // The bottom edge goes from 526 to 534, past the limit of 528, and the paddle is far to the
    // left, so this turn loses the ball unless the floor is active.
    void dropBall(int slot) {
        state().balls.ballActive[slot] = true;
        putBall(slot, 400, 515);
        state().balls.ballDirY[slot] = 1;
        state().balls.ballStepY[slot] = 8;
        state().balls.ballStepX[slot] = 1;
        ballTurn(slot, -1000, -900);
    }
};

TEST_F(Losses, OneOfTwoBallsCostsNothing) {
    state().ballsInPlay = 2;
    dropBall(2);
    EXPECT_EQ(state().ballsInPlay, 1);
    EXPECT_EQ(state().livesDisplay.value(), 2);
    EXPECT_TRUE(state().timerEnabled);
    EXPECT_FALSE(playfield().layer(ballLayer(2)).visible());
}

// Losing the last ball takes one life, stops play until the next press and puts a new ball in the
// same slot above the paddle. It keeps the old direction across, which shows in its place: left
// 317 going right, 315 going left.
TEST_F(Losses, LastBallWithASpareBringsAReplacement) {
    for (float dirX : {1.0f, -1.0f}) {
        state().livesDisplay.set(1);
        state().ballsInPlay = 1;
        state().balls.ballDirX[1] = dirX;
        // The pass before ended with play stopped, so a press is needed before the next ball can
        // be dropped.
        game_->handle(game::PlayfieldPressed{MouseButton::Left});
        dropBall(1);
        EXPECT_EQ(state().livesDisplay.value(), 0);
        EXPECT_FALSE(state().timerEnabled);
        EXPECT_FALSE(state().playing);
        EXPECT_TRUE(host_.confined);  // the confinement stays
        EXPECT_TRUE(state().balls.ballActive[1]);
        EXPECT_EQ(ballRect(1), (display::FloatRect{dirX > 0 ? 317.0f : 315.0f, 488, dirX > 0 ? 328.0f : 326.0f, 499}));
        EXPECT_EQ(state().balls.ballStepY[1], 4);
        EXPECT_EQ(state().balls.ballStepX[1], 1);
        EXPECT_EQ(state().balls.ballSpeedClass[1], 4);
        EXPECT_EQ(state().balls.ballDirY[1], -1.0f);
        EXPECT_EQ(playfield().layer(kPaddleLayer).location(),
                  (display::FloatRect{270, 504, static_cast<float>(state().paddleWidth + 269), 523}));
    }
    EXPECT_TRUE(host_.messages.empty());
}

// With no life left the count stays at 0 instead of going below it. The score lands in the first
// row, as eight digits with leading zeros from position 16.
TEST_F(Losses, GameOverEntersTheScore) {
    state().livesDisplay.set(0);
    state().scoreDisplay.set(4321);
    state().ballsInPlay = 1;
    dropBall(1);
    ASSERT_EQ(host_.messages.size(), 1u);
    EXPECT_EQ(host_.messages[0], "GAME OVER");
    EXPECT_EQ(state().livesDisplay.value(), 0);
    EXPECT_EQ(state().ballsInPlay, 0);
    EXPECT_EQ(state().highScores.scoreLines()[0].substr(16, 8), "00004321");
}

TEST_F(Losses, GameOverInDemoEntersNothing) {
    state().demoMode = true;
    state().livesDisplay.set(0);
    state().scoreDisplay.set(4321);
    state().ballsInPlay = 1;
    dropBall(1);
    EXPECT_EQ(host_.messages.size(), 1u);
    EXPECT_EQ(state().highScores.scoreLines()[0].substr(16, 8), "00000000");
}

}  // namespace
}  // namespace vo::game

namespace vo::game {
namespace {

class KindBonuses : public testing::GameFixture {};

TEST_F(KindBonuses, NormalBallsBecomeTheBonusKind) {
    start();
    const std::pair<int, int> cases[] = {
        {13, PiercingBall}, {14, CrusherBall}, {15, SidewaysBall}, {16, WanderingBall}};
    for (const auto& [bonus, kind] : cases) {
        state().level = levels::LevelData{};
        // Odd slots are normal and even ones are crushers, so a bonus that changed every ball, or
        // just the hitting one, would fail here.
        for (int s = 1; s <= kBallSlots; ++s) state().balls.ballKind[s] = s % 2 ? NormalBall : CrusherBall;
        state().level.brickMap[100] = 3;
        state().level.bonusMap[100] = static_cast<std::uint8_t>(bonus);
        state().bricksLeft = 50;
        // Cell 100 is column 15 of row 2, at x 225. The ball at 200 is 25 away, well within the
        // reach of 400 that delBrick asks for.
        putBall(1, 200, 300);
        delBrick(100, 1);
        for (int s = 1; s <= kBallSlots; ++s) {
            const int expected = s % 2 ? kind : CrusherBall;
            ASSERT_EQ(state().balls.ballKind[s], expected) << "bonus " << bonus << " slot " << s;
            ASSERT_EQ(playfield().layer(ballLayer(s)).picture().pixels(),
                      assets::storedPicture(s % 2 ? kind : CrusherBall).pixels())
                << "bonus " << bonus << " slot " << s;
        }
    }
}

}  // namespace
}  // namespace vo::game
