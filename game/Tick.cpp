#include "game/Tick.h"

#include <optional>

#include "game/BallMotion.h"
#include "game/LevelFlow.h"

namespace vo::game {

namespace {

// The tick count stops here, so that the points per brick never overflow.
constexpr std::int32_t kTickCountLimit = 111'111'111;

struct PaddleEdges {
    float left = 0;
    float right = 0;
};

void countTimeAndBrickPoints(GameState& s) {
    s.tickCount = comingTickCount(s);
    s.brickBonus = static_cast<std::int32_t>(s.levelDisplay.value()) + 20 - s.tickCount / 2000;
    if (s.brickBonus < 5) s.brickBonus = 5;
}

// The paddle goes under the mouse, or in Demo mode under a falling ball.
PaddleEdges movePaddle(GameState& s) {
    PaddleEdges edges{s.paddle.left, s.paddle.right};
    std::optional<float> left;
    if (!s.demoMode) {
        left = s.paddleLeftUnderMouse();
    } else {
        left = demoPaddleLeft(s, s.tickCount);
    }
    if (left) {
        s.placePaddle(*left);
        edges = {*left, *left + static_cast<float>(s.paddleWidth - 1)};
    }
    return edges;
}

void countDownFloor(Rules& r) {
    GameState& s = r.s;
    if (!s.floorActive) return;
    --s.floorTicks;
    if (s.floorTicks < 1) {
        s.floorActive = false;
        drawFloor(r, false);
    }
}

void turnBalls(Rules& r, const PaddleEdges& paddle) {
    for (int slot = 1; slot <= kBallSlots; ++slot) {
        if (r.s.balls.ballActive[slot]) ballTurn(r, slot, paddle.left, paddle.right);
    }
}

void countDownBanner(GameState& s) {
    if (s.bannerTicks <= 0) return;
    --s.bannerTicks;
    if (s.bannerTicks == 1) s.bannerVisible = false;
}

}  // namespace

std::int32_t comingTickCount(const GameState& s) noexcept {
    return s.tickCount < kTickCountLimit ? s.tickCount + 1 : s.tickCount;
}

void tick(Rules& r) {
    GameState& s = r.s;
    countTimeAndBrickPoints(s);                                 // 1. time and the points per brick
    const PaddleEdges paddle = movePaddle(s);                   // 2. the paddle
    countDownFloor(r);                                          // 3. the safety floor
    turnBalls(r, paddle);                                       // 4. every ball in play
    if (s.bricksLeft < 1 && s.playing) levelCleared(r);         // 5. the level is cleared
    if (s.bricksLeft < 1 && s.bannerTicks < 5) levelChange(r);  // 6. after a short pause the next one
    countDownBanner(s);                                         // 7. the extra-life banner
}

}  // namespace vo::game
