#include "game/BallMotion.h"

#include "common/Geometry.h"
#include "display/Layer.h"
#include "game/Bricks.h"
#include "game/Cells.h"
#include "game/Losses.h"

namespace vo::game {

using display::FloatRect;

namespace {

// The collision rules. The direction has already been turned to bounce; a
// ball that flies on gets the pass-through direction back, but only where the
// pass-through condition keeps it from being sent through a wall.
void collide(Rules& r, int cell, int slot, std::int32_t kind, float& direction, float passDirection, bool passAllowed) {
    GameState& s = r.s;
    std::uint8_t& hits = s.level.hitMap[cell];
    const bool strong = hits >= 2;
    // A brick that only weakens; one that goes is heard where it is removed.
    auto weaken = [&] {
        --hits;
        r.happened.cue(paintedBrick(s.level.brickMap[cell]) ? Cue::BrickHit : Cue::InvisibleFound, cellMiddleX(cell));
    };
    switch (kind) {
        case PiercingBall:
        case PiercingSidewaysBall:
            if (strong) {
                weaken();
            } else {
                hitBrick(r, cell, slot);
                if (passAllowed) direction = passDirection;
            }
            break;
        case CrusherBall:
            hitBrick(r, cell, slot);
            if (strong && passAllowed) direction = passDirection;
            break;
        default:
            if (strong) {
                weaken();
            } else {
                hitBrick(r, cell, slot);
            }
            break;
    }
}

// Where a ball is heard: the middle of its rectangle.
float middleX(const FloatRect& ball) noexcept { return ball.left + 6.0f; }

// The sideways and wandering kinds choose their steps anew in every turn.
void chooseSteps(GameState& s, int slot, std::int32_t kind, const FloatRect& at) {
    BallTable& b = s.balls;
    const auto d = static_cast<std::int32_t>(s.random.next(32));
    if (kind == SidewaysBall) {
        b.ballStepX[slot] = 8;
        b.ballStepY[slot] = d < 20 ? 1.0f : 0.0f;
    } else if (kind == WanderingBall) {
        if (d >= 1 && d <= 9 && at.top < 450.0f) {
            const StepPair steps = stepLookup(3, d);
            b.ballStepX[slot] = steps.x;
            b.ballStepY[slot] = steps.y;
        }
    } else if (kind == PiercingSidewaysBall) {
        b.ballStepX[slot] = 7;
        b.ballStepY[slot] = d <= 14 ? 0.0f : 1.0f;
    }
}

}  // namespace

void launchBallAtRandom(BallTable& b, Random& random, int slot, Launch direction) {
    b.ballDirY[slot] = direction == Launch::Up ? -1.0f : 1.0f;
    const auto r = static_cast<std::int32_t>(random.next(255));
    b.ballSpeedClass[slot] = r % 3 + 3;
    b.ballAngle[slot] = r % 9 + 1;
    const StepPair steps = stepLookup(b.ballSpeedClass[slot], b.ballAngle[slot]);
    b.ballStepX[slot] = steps.x;
    b.ballStepY[slot] = steps.y;
    const auto side = random.next(10);
    b.ballDirX[slot] = side > 5 ? 1.0f : -1.0f;
}

void resetBallSlots(GameState& s) {
    for (int slot = 1; slot <= kBallSlots; ++slot) {
        s.balls.ballRect[slot] = kBallStart;
        s.balls.ballActive[slot] = false;
        launchBallAtRandom(s.balls, s.random, slot, Launch::Up);
        s.balls.ballKind[slot] = NormalBall;
    }
}

float paddleBounceAngle(GameState& s, int slot, float ballLeft, float paddleLeft) {
    BallTable& b = s.balls;
    const double offset = static_cast<double>(ballLeft) + 6.0 - static_cast<double>(paddleLeft);
    const std::int32_t zone = display::roundHalfEven(offset * 11.0 / static_cast<double>(s.paddleWidth));
    if (zone == 4) return -1.0f;
    const std::int32_t delta = b.ballDirX[slot] >= 0.0f ? zone - 4 : 4 - zone;
    std::int32_t a = b.ballAngle[slot] + delta;
    if (a > 9) a = 9;
    if (a == 0) a = 1;
    if (a < 1) {
        a = -a;
        b.ballDirX[slot] = -b.ballDirX[slot];
        // A far-out zone (a paddle narrower than its width says, in Demo mode)
        // can turn the ball back past the flattest column of the step table.
        if (a > 9) a = 9;
    }
    const StepPair steps = stepLookup(b.ballSpeedClass[slot], a);
    b.ballStepX[slot] = steps.x;
    b.ballStepY[slot] = steps.y;
    b.ballAngle[slot] = a;
    return -1.0f;
}

// The computer steers: the paddle goes under the highest-numbered ball that is
// low enough, with a wobble that changes where the ball meets it.
std::optional<float> demoPaddleLeft(const GameState& s, std::int32_t tick) {
    int target = 0;
    for (int slot = 1; slot <= kBallSlots; ++slot) {
        if (s.balls.ballActive[slot] && s.balls.ballRect[slot].bottom > 420.0f) target = slot;
    }
    if (target == 0) return std::nullopt;
    const float b = s.balls.ballRect[target].left;
    if (s.paddle.left + 14.0f <= b && s.paddle.right - 14.0f >= b && s.paddleWidth >= 90) return std::nullopt;
    const std::int32_t span = s.paddleWidth - 18;
    std::int32_t wobble = tick % span;
    const std::int32_t half = span / 2;
    if (wobble > half) wobble -= half;
    return b + static_cast<float>(wobble) - static_cast<float>(s.paddleWidth / 2);
}

void ballTurn(Rules& r, int slot, float paddleLeft, float paddleRight) {
    GameState& s = r.s;
    BallTable& b = s.balls;
    // The working copy: every test of the turn sees the ball where the tick
    // found it, and the kind it had then.
    FloatRect copy = b.ballRect[slot];
    const std::int32_t kind = b.ballKind[slot];
    chooseSteps(s, slot, kind, copy);

    auto brickAt = [&s](float x, float y) {
        const std::int32_t cell = cellAt(x, y);
        return (cell >= 1 && cell <= kCellCount && s.level.brickMap[cell] != 0) ? cell : 0;
    };

    // Up.
    if (b.ballDirY[slot] == -1.0f) {
        if (copy.top - b.ballStepY[slot] < 0.0f) {
            b.ballDirY[slot] = 1.0f;
            r.happened.cue(Cue::Wall, middleX(copy));
        }
        if (const int cell = brickAt(copy.left + 6.0f, copy.top - b.ballStepY[slot])) {
            b.ballDirY[slot] = 1.0f;
            collide(r, cell, slot, kind, b.ballDirY[slot], -1.0f, copy.top > 12.0f);
        }
    }
    // Down, also for a ball that the up test has just turned.
    if (b.ballDirY[slot] == 1.0f) {
        if (copy.bottom > 502.0f && copy.bottom < 514.0f && copy.right > paddleLeft && copy.left < paddleRight) {
            b.ballDirY[slot] = paddleBounceAngle(s, slot, copy.left, paddleLeft);
            r.happened.cue(Cue::Paddle, middleX(copy));
        }
        if (copy.bottom + b.ballStepY[slot] > static_cast<float>(kPlayfieldHeight)) {
            if (s.floorActive) {
                b.ballDirY[slot] = -1.0f;
                r.happened.cue(Cue::Wall, middleX(copy));
            } else {
                lossProcedure(r, slot, copy);
            }
        }
        if (const int cell = brickAt(copy.left + 6.0f, copy.bottom + b.ballStepY[slot])) {
            b.ballDirY[slot] = -1.0f;
            collide(r, cell, slot, kind, b.ballDirY[slot], 1.0f, copy.bottom < 500.0f);
        }
    }
    // Right.
    if (b.ballDirX[slot] == 1.0f) {
        if (copy.right + b.ballStepX[slot] > static_cast<float>(kPlayfieldWidth)) {
            b.ballDirX[slot] = -1.0f;
            r.happened.cue(Cue::Wall, middleX(copy));
        }
        if (const int cell = brickAt(copy.right + b.ballStepX[slot], copy.top + 6.0f)) {
            b.ballDirX[slot] = -1.0f;
            collide(r, cell, slot, kind, b.ballDirX[slot], 1.0f, copy.right < 588.0f);
        }
    }
    // Left, also for a ball that the right test has just turned.
    if (b.ballDirX[slot] == -1.0f) {
        if (copy.left - b.ballStepX[slot] < 0.0f) {
            b.ballDirX[slot] = 1.0f;
            r.happened.cue(Cue::Wall, middleX(copy));
        }
        if (const int cell = brickAt(copy.left - b.ballStepX[slot], copy.top + 6.0f)) {
            b.ballDirX[slot] = 1.0f;
            collide(r, cell, slot, kind, b.ballDirX[slot], -1.0f, copy.left > 12.0f);
        }
    }
    // Move.
    copy.top = copy.top + b.ballDirY[slot] * b.ballStepY[slot];
    copy.left = copy.left + b.ballDirX[slot] * b.ballStepX[slot];
    copy.bottom = copy.top + 11.0f;
    copy.right = copy.left + 11.0f;
    b.ballRect[slot] = copy;
}

}  // namespace vo::game
