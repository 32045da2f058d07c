/*
 * Finds the cell under a point, removes bricks and carries out their bonuses, all on one
 * GameState. DelBrick is the centre: it empties the cell, settles count and score, and only then
 * calls applyBonus, whose rules depend on that count. HertekenBricks supplies the count DelBrick
 * lowers, and the helpers for balls and paddle serve applyBonus alone.
 */
#include "game/BricksAndBonuses.h"

#include <algorithm>
#include <cmath>

#include "common/Geometry.h"
#include "game/BallMotion.h"
#include "game/LevelFlow.h"
#include "levels/Bonus.h"

namespace vo::game {

using levels::Bonus;

namespace {

// Codes 1..64 are bricks with a colour; 65..255 are solid but never painted,
// so they are not counted until a recount finds them.
constexpr bool paintedBrick(std::uint8_t code) noexcept { return code >= 1 && code <= 64; }

// A new ball of `kind` in the highest free slot, starting down from the cell
// at (`cellLeft`, `cellTop`); nothing when every slot is taken.
void newBall(GameState& s, std::int32_t kind, int cellLeft, int cellTop) {
    // Zero means no free slot, which works because slots are numbered from 1.
    int slot = 0;
    for (int k = 1; k <= kBallSlots; ++k) {
        if (!s.balls.ballActive[k]) slot = k;
    }
    if (slot == 0) return;
    ++s.ballsInPlay;
    const auto l = static_cast<float>(cellLeft);
    const auto t = static_cast<float>(cellTop);
    // The ball is 11 pixels square and starts 2 pixels inside the cell's corner: a cell at (60,
    // 40) gives 62 to 73 across and 42 to 53 down.
    s.balls.ballRect[slot] = {l + 2, t + 2, l + 13, t + 13};
    s.balls.ballActive[slot] = true;
    s.balls.ballKind[slot] = kind;
    RandomBalstart(s.balls, s.random, slot, Launch::Down);
    // This must follow RandomBalstart to replace whatever class the start gave the ball.
    if (s.demoMode) s.balls.ballSpeedClass[slot] = 5;
}

void changePaddleWidth(GameState& s, std::int32_t by, PaddleLook look) {
    s.paddleWidth += by;
    s.placePaddle(s.paddleLeftUnderMouse());
    s.paddleLook = look;
}

// Every ball of kind `from`, in play or not, becomes kind `to`.
void changeKinds(GameState& s, std::int32_t from, std::int32_t to) {
    // Slots out of play may change too without harm to later balls, since newBall writes the kind
    // of the slot it takes.
    for (int k = 1; k <= kBallSlots; ++k) {
        if (s.balls.ballKind[k] == from) s.balls.ballKind[k] = to;
    }
}

void applyBonus(GameState& s, std::uint8_t code, int cellLeft, int cellTop) {
    const auto bonus = static_cast<Bonus>(code);
    switch (bonus) {
        case Bonus::PaddleGrows:
            if (s.paddleWidth < 600) changePaddleWidth(s, 16, PaddleLook::Widened);
            break;
        case Bonus::PaddleShrinks:
            // A width of 64 shrinks to 48 and then stays there.
            if (s.paddleWidth > 48) changePaddleWidth(s, -16, PaddleLook::Narrowed);
            break;
        case Bonus::ExtraLife:
            if (s.bricksLeft > 40 && !s.demoMode) {
                s.ssLifes.set(s.ssLifes.value() + 1);
                s.bannerVisible = true;
                s.bannerTicks = 40;
            }
            break;
        case Bonus::ExtraBall:
        case Bonus::ExtraPiercing:
        case Bonus::ExtraCrusher:
        case Bonus::ExtraSideways:
        case Bonus::ExtraWandering:
        case Bonus::ExtraPiercingSideways:
            // The ball kind is worked out from the code, so renumbering either the bonuses or the
            // kinds breaks this line.
            newBall(s, code - 3, cellLeft, cellTop);
            break;
        case Bonus::Faster:
            for (int k = 1; k <= kBallSlots; ++k) {
                if (s.balls.ballActive[k] && s.balls.ballSpeedClass[k] < 5) ++s.balls.ballSpeedClass[k];
            }
            break;
        case Bonus::Slower:
            if (!s.demoMode) {
                // Class 3 is the floor for slowing, as 5 is the ceiling for speeding up; balls out
                // of play are left alone.
                for (int k = 1; k <= kBallSlots; ++k) {
                    if (s.balls.ballActive[k] && s.balls.ballSpeedClass[k] > 3) --s.balls.ballSpeedClass[k];
                }
            }
            break;
        case Bonus::Floor:
            s.floorActive = true;
            s.floorTicks = 500;
            TekenFloor(s, true);
            break;
        case Bonus::NormalToPiercing:
        case Bonus::NormalToCrusher:
        case Bonus::NormalToSideways:
        case Bonus::NormalToWandering:
            changeKinds(s, kNormalBall, code - 11);
            break;
        case Bonus::WanderingToNormal:
            changeKinds(s, kWanderingBall, kNormalBall);
            break;
        case Bonus::None:
        default:
            break;
    }
}

}  // namespace

// Cells are numbered from 1, row by row from the top left, so (0, 0) lies in cell 1 and 0 is free
// to mean no cell: a point below the brick area or past the right edge. DelBrick takes the 1 off
// again to get back to a corner.
std::int32_t BerekenVakje(float x, float y) noexcept {
    if (y > static_cast<float>(kBrickAreaHeight)) return 0;
    if (x >= static_cast<float>(kPlayfieldWidth)) return 0;
    const auto column = static_cast<std::int32_t>(x / static_cast<float>(kCellSize));
    const auto row = static_cast<std::int32_t>(y / static_cast<float>(kCellSize));
    return column + row * kGridColumns + 1;
}

void HertekenBricks(GameState& s) {
    // Adds to the count instead of replacing it, so a fresh total needs bricksLeft at 0
    // beforehand.
    s.bricksLeft += static_cast<std::int32_t>(
        std::count_if(s.level.brickMap.bytes.begin(), s.level.brickMap.bytes.end(), paintedBrick));
    ++s.brickPaints;
}

void DelBrick(GameState& s, int cell, int slot) {
    if (s.level.brickMap[cell] == 0) return;
    const int x = (cell - 1) % kGridColumns * kCellSize;
    const int y = (cell - 1) / kGridColumns * kCellSize;
    if (std::fabs(static_cast<float>(x) - s.balls.ballRect[slot].left) > 400.0f) return;

    // Emptied before the recount below, which would otherwise find this brick again.
    s.level.brickMap[cell] = 0;
    --s.bricksLeft;
    s.ssScore.set(s.ssScore.value() + s.brickBonus + s.ballsInPlay / 10);

    // The recount takes in codes above 64, which HertekenBricks leaves out, so a level does not
    // count as empty while invisible bricks stand.
    if (s.bricksLeft < 1) {
        s.bricksLeft = 0;
        for (const std::uint8_t code : s.level.brickMap.bytes) {
            if (code != 0) ++s.bricksLeft;
        }
    }
    // Tested after the recount, so the rule also applies when the recount itself finds 6.
    if (s.bricksLeft == 6) s.level.hitMap.bytes.fill(1);

    applyBonus(s, s.level.bonusMap[cell], x, y);
}

}  // namespace vo::game
