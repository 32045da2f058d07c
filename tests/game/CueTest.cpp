// What the player hears: the rules say each event as a cue where it happened,
// and the window gets them before anything is shown, modal boxes included.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/Geometry.h"
#include "game/Cue.h"
#include "levels/Bonus.h"
#include "tests/game/GameFixture.h"

namespace vo::game {
namespace {

using testing::GameFixture;

std::vector<Cue> kinds(const CueList& cues) {
    std::vector<Cue> out;
    for (const CueAt& c : cues) out.push_back(c.cue);
    return out;
}

class Cues : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        start();
        state().level = levels::LevelData{};
        state().bricksLeft = 100;
        host_.cues.clear();
    }
    // Ball 1 in play at (left, top), moving by (dirX * stepX, dirY * stepY).
    void aim(float left, float top, float dirX, float dirY, float stepX = 4, float stepY = 4) {
        auto& b = state().balls;
        b.ballActive[1] = true;
        putBall(1, left, top);
        b.ballDirX[1] = dirX;
        b.ballDirY[1] = dirY;
        b.ballStepX[1] = stepX;
        b.ballStepY[1] = stepY;
        b.ballKind[1] = NormalBall;
    }
    CueList turnAndTake(float paddleLeft = -1000, float paddleRight = -900) {
        const std::size_t before = game_->pendingCuesForTesting().size();
        ballTurn(1, paddleLeft, paddleRight);
        const CueList& all = game_->pendingCuesForTesting();
        return CueList(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    }
};

TEST_F(Cues, BouncesAreHeardWhereTheBallIs) {
    struct Case {
        const char* what;
        float left, top, dirX, dirY;
        Cue cue;
    } const cases[] = {
        {"ceiling", 300, 2, 1, -1, Cue::Wall},
        {"right wall", 617, 300, 1, 1, Cue::Wall},
        {"left wall", 2, 300, -1, 1, Cue::Wall},
        {"nothing near", 300, 300, 1, 1, Cue::Wall},  // no cue at all: checked below
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        aim(c.left, c.top, c.dirX, c.dirY);
        const CueList said = turnAndTake();
        if (std::string(c.what) == "nothing near") {
            EXPECT_TRUE(said.empty());
            continue;
        }
        ASSERT_EQ(kinds(said), std::vector<Cue>{c.cue});
        EXPECT_EQ(said[0].x, c.left + 6);
    }
}

TEST_F(Cues, PaddleAndFloorBounces) {
    aim(300, 495, 1, 1);  // bottom 506, above the paddle between 290 and 337
    EXPECT_EQ(kinds(turnAndTake(290, 337)), std::vector<Cue>{Cue::Paddle});
    state().floorActive = true;
    aim(100, 515, 1, 1);  // past the paddle, the floor sends it back
    EXPECT_EQ(kinds(turnAndTake()), std::vector<Cue>{Cue::Wall});
}

TEST_F(Cues, BricksWeakenBreakOrAreFound) {
    struct Case {
        const char* what;
        std::uint8_t code;
        std::uint8_t hits;
        Cue cue;
    } const cases[] = {
        {"a brick that only weakens", 5, 3, Cue::BrickHit},
        {"a brick removed", 5, 0, Cue::BrickBroken},
        {"an invisible brick weakened", 70, 3, Cue::InvisibleFound},
        {"an invisible brick removed", 70, 0, Cue::InvisibleFound},
    };
    const int cell = 20 + 10 * kGridColumns + 1;  // column 20, row 10: x 300..314, y 150..164
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        state().level.brickMap[cell] = c.code;
        state().level.hitMap[cell] = c.hits;
        aim(302, 167, 0, -1);  // straight up into the brick's bottom
        const CueList said = turnAndTake();
        ASSERT_EQ(kinds(said), std::vector<Cue>{c.cue});
        EXPECT_EQ(said[0].x, 307.5f);  // the cell's middle
    }
}

TEST_F(Cues, EachBonusSaysItsKindOfEffect) {
    using levels::Bonus;
    struct Case {
        Bonus bonus;
        Cue cue;
    } const cases[] = {
        {Bonus::PaddleGrows, Cue::BonusWider},
        {Bonus::PaddleShrinks, Cue::BonusNarrower},
        {Bonus::ExtraLife, Cue::ExtraLife},  // enough bricks left: the banner comes up
        {Bonus::ExtraBall, Cue::BonusBall},
        {Bonus::ExtraPiercingSideways, Cue::BonusBall},
        {Bonus::Faster, Cue::BonusFaster},
        {Bonus::Slower, Cue::BonusSlower},
        {Bonus::Floor, Cue::BonusFloor},
        {Bonus::NormalToCrusher, Cue::BonusKind},
        {Bonus::WanderingToNormal, Cue::BonusKind},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.bonus));
        const int cell = 3 + 2 * kGridColumns + 1;  // x 45..59
        state().level.brickMap[cell] = 5;
        state().level.bonusMap[cell] = static_cast<std::uint8_t>(c.bonus);
        putBall(1, 45, 300);
        const std::size_t before = game_->pendingCuesForTesting().size();
        delBrick(cell, 1);
        const CueList& all = game_->pendingCuesForTesting();
        ASSERT_EQ(all.size(), before + 2);
        EXPECT_EQ(all[before].cue, Cue::BrickBroken);
        EXPECT_EQ(all[before + 1].cue, c.cue);
        EXPECT_EQ(all[before + 1].x, 52.5f);
    }
    // An extra life that gives none (few bricks left) is still heard as taken.
    state().bricksLeft = 10;
    const int cell = 5;
    state().level.brickMap[cell] = 5;
    state().level.bonusMap[cell] = static_cast<std::uint8_t>(Bonus::ExtraLife);
    putBall(1, 60, 300);
    delBrick(cell, 1);
    EXPECT_EQ(game_->pendingCuesForTesting().back().cue, Cue::BonusLife);
}

// Through the handlers: the window gets the cues at the end of the handler,
// and before a modal box, so that GAME OVER sounds with its box.
TEST_F(Cues, PlayLossesAndTheEndReachTheWindowInOrder) {
    state().bricksLeft = 100;
    state().level.brickMap[1000] = 5;  // something left to play for
    game_->handle(PlayfieldPressed{MouseButton::Left});
    ASSERT_EQ(kinds(host_.cues), std::vector<Cue>{Cue::BallReleased});
    game_->handle(PlayfieldPressed{MouseButton::Left});  // already in play: nothing new
    EXPECT_EQ(host_.cues.size(), 1u);

    auto dropAll = [&] {
        for (int slot = 1; slot <= kBallSlots; ++slot) {
            if (!state().balls.ballActive[slot]) continue;
            putBall(slot, 400, 520);
            state().balls.ballDirY[slot] = 1;
            state().balls.ballStepY[slot] = 8;
        }
    };
    // Two balls: the first is lost, the second costs a life.
    state().balls.ballActive[2] = true;
    state().ballsInPlay = 2;
    dropAll();
    state().mouseX = -1000;
    game_->timerTick();
    ASSERT_EQ(kinds(host_.cues), (std::vector<Cue>{Cue::BallReleased, Cue::BallLost, Cue::LifeLost}));

    // No life left: GAME OVER, heard before its box opens.
    state().livesDisplay.set(0);
    game_->handle(PlayfieldPressed{MouseButton::Left});
    dropAll();
    host_.cues.clear();
    host_.messagesBeforeCue.clear();
    game_->timerTick();
    ASSERT_EQ(host_.messages, std::vector<std::string>{"GAME OVER"});
    ASSERT_EQ(kinds(host_.cues), std::vector<Cue>{Cue::GameOver});
    EXPECT_EQ(host_.messagesBeforeCue[0], 0u);
}

TEST_F(Cues, ClearingALevelAndTheLastOne) {
    for (const std::int64_t level : {std::int64_t{7}, kLastLevel}) {
        SCOPED_TRACE(level);
        state().levelDisplay.set(level);
        state().level.brickMap.bytes.fill(0);
        const int cell = 20 + 10 * kGridColumns + 1;
        state().level.brickMap[cell] = 5;
        state().bricksLeft = 1;
        game_->handle(PlayfieldPressed{MouseButton::Left});
        aim(302, 167, 0, -1);
        state().mouseX = -1000;
        host_.cues.clear();
        host_.messagesBeforeCue.clear();
        host_.messages.clear();
        game_->timerTick();
        const Cue end = level == kLastLevel ? Cue::Congratulation : Cue::LevelCleared;
        ASSERT_EQ(kinds(host_.cues), (std::vector<Cue>{Cue::BrickBroken, end}));
        EXPECT_EQ(host_.cues[1].x, kPlayfieldWidth / 2.0f);
        EXPECT_EQ(host_.messagesBeforeCue[1], 0u);  // heard with the box, not after it
    }
}

TEST(CueNames, EveryCueHasItsOwnName) {
    std::vector<std::string_view> names(kCueNames.begin(), kCueNames.end());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
    for (int k = 0; k < kCueKinds; ++k) {
        const Cue cue = static_cast<Cue>(k);
        EXPECT_EQ(cueNamed(cueName(cue)), cue);
    }
    EXPECT_FALSE(cueNamed("bounce"));
}

}  // namespace
}  // namespace vo::game
