/*
 * Carries out the bonus of a removed brick. applyBonus turns the code into one change of the
 * shared GameState (paddle, lives, balls or floor) and adds a cue placed at the middle of the
 * cell, also where a limit or Demo mode keeps the bonus from changing anything. New balls get
 * their direction and steps from launchBallAtRandom; kind and speed bonuses only rewrite the ball
 * table, which ballTurn reads later.
 */
#include "game/Bonuses.h"

#include "common/Geometry.h"
#include "game/BallMotion.h"
#include "game/LevelFlow.h"
#include "levels/Bonus.h"

namespace vo::game {

using levels::Bonus;

namespace {

// The widest paddle a bonus makes, and what one width bonus adds or takes.
constexpr std::int32_t kWidestPaddleWidth = 600;
constexpr std::int32_t kPaddleWidthStep = 16;

// A new ball of `kind` in the highest free slot, starting down from the cell
// at (`cellLeft`, `cellTop`); nothing when every slot is taken.
void newBall(GameState& s, std::int32_t kind, int cellLeft, int cellTop) {
    // The loop runs on after a find, so the last free slot wins: with slots 1 to 3 in play the new
    // ball gets 32.
    int slot = 0;
    for (int k = 1; k <= kBallSlots; ++k) {
        if (!s.balls.ballActive[k]) slot = k;
    }
    if (slot == 0) return;
    ++s.ballsInPlay;
    const auto l = static_cast<float>(cellLeft);
    const auto t = static_cast<float>(cellTop);
    s.balls.ballRect[slot] = {l + 2, t + 2, l + 13, t + 13};
    s.balls.ballActive[slot] = true;
    s.balls.ballKind[slot] = kind;
    launchBallAtRandom(s.balls, s.random, slot, Launch::Down);
    // Set after the launch, which draws a class of its own. The launch's steps stay as they were;
    // the class counts when paddleBounceAngle next looks up steps.
    if (s.demoMode) s.balls.ballSpeedClass[slot] = 5;
}

void changePaddleWidth(GameState& s, std::int32_t by, PaddleLook look) {
    s.paddleWidth += by;
    // The width is changed first, so that the paddle is placed with its new width.
    s.placePaddle(s.paddleLeftUnderMouse());
    s.paddleLook = look;
}

// Every ball of kind `from`, in play or not, becomes kind `to`.
void changeKinds(GameState& s, std::int32_t from, std::int32_t to) {
    for (int k = 1; k <= kBallSlots; ++k) {
        if (s.balls.ballKind[k] == from) s.balls.ballKind[k] = to;
    }
}

}  // namespace

void applyBonus(Rules& r, std::uint8_t code, int cellLeft, int cellTop) {
    GameState& s = r.s;
    const float x = static_cast<float>(cellLeft) + static_cast<float>(kCellSize) / 2;
    const auto bonus = static_cast<Bonus>(code);
    switch (bonus) {
        case Bonus::PaddleGrows:
            // The width is tested before the step: 584 grows to 600, and 600 stays.
            if (s.paddleWidth < kWidestPaddleWidth) changePaddleWidth(s, kPaddleWidthStep, PaddleLook::Widened);
            r.happened.cue(Cue::BonusWider, x);
            break;
        case Bonus::PaddleShrinks:
            if (s.paddleWidth > levels::kNarrowestPaddleWidth) {
                changePaddleWidth(s, -kPaddleWidthStep, PaddleLook::Narrowed);
            }
            r.happened.cue(Cue::BonusNarrower, x);
            break;
        // hitBrick has already taken this brick off the count, so 41 must still be left without it
        // for a life to be given.
        case Bonus::ExtraLife:
            // A life given brings up the banner with its own jingle; one that
            // gives nothing (Demo mode, few bricks left) still sounds as taken.
            if (s.bricksLeft > 40 && !s.demoMode) {
                s.livesDisplay.set(s.livesDisplay.value() + 1);
                s.bannerVisible = true;
                s.bannerTicks = 40;
                r.happened.cue(Cue::ExtraLife, x);
            } else {
                r.happened.cue(Cue::BonusLife, x);
            }
            break;
        case Bonus::ExtraBall:
        case Bonus::ExtraPiercing:
        case Bonus::ExtraCrusher:
        case Bonus::ExtraSideways:
        case Bonus::ExtraWandering:
        case Bonus::ExtraPiercingSideways:
            // The code less 3 is the ball kind, so these codes must keep the order of BallKind: 5
            // gives 2, a PiercingBall.
            newBall(s, code - 3, cellLeft, cellTop);
            r.happened.cue(Cue::BonusBall, x);
            break;
        case Bonus::Faster:
            for (int k = 1; k <= kBallSlots; ++k) {
                // Only the class moves, up to 5 at most; a ball keeps its present steps until a
                // paddle rebound looks up new ones.
                if (s.balls.ballActive[k] && s.balls.ballSpeedClass[k] < 5) ++s.balls.ballSpeedClass[k];
            }
            r.happened.cue(Cue::BonusFaster, x);
            break;
        case Bonus::Slower:
            if (!s.demoMode) {
                for (int k = 1; k <= kBallSlots; ++k) {
                    if (s.balls.ballActive[k] && s.balls.ballSpeedClass[k] > 3) --s.balls.ballSpeedClass[k];
                }
            }
            r.happened.cue(Cue::BonusSlower, x);
            break;
        case Bonus::Floor:
            s.floorActive = true;
            // Set, not added to: a second floor bonus puts the count back to 500.
            s.floorTicks = 500;
            drawFloor(r, true);
            r.happened.cue(Cue::BonusFloor, x);
            break;
        case Bonus::NormalToPiercing:
        case Bonus::NormalToCrusher:
        case Bonus::NormalToSideways:
        case Bonus::NormalToWandering:
            // Here the code less 11 is the new kind, so 13 gives 2, a PiercingBall.
            changeKinds(s, NormalBall, code - 11);
            r.happened.cue(Cue::BonusKind, x);
            break;
        case Bonus::WanderingToNormal:
            changeKinds(s, WanderingBall, NormalBall);
            r.happened.cue(Cue::BonusKind, x);
            break;
        case Bonus::None:
        default:
            break;
    }
}

}  // namespace vo::game
