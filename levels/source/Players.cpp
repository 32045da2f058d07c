#include "levels/source/Players.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/Geometry.h"

namespace vo::levels {

namespace {

constexpr float kBallSize = game::kBallStart.right - game::kBallStart.left + 1;
constexpr float kBallTopAtPaddle = game::kBallStart.top;  // a ball this low meets the paddle on its way down
constexpr float kBallTopPastPaddle = 502;
// The pointer cannot leave the rectangle the game holds it in while a game is
// played; the players keep it from the playfield's left edge to the last
// column the held pointer reaches, as the keys' pointer does.
constexpr double kPointerLeft = 0;
constexpr double kPointerRight = kPointerHoldRight;

}  // namespace

int PerfectPlayer::pointerX(const game::Game& game) {
    const game::GameState& s = game.state();
    const float half = static_cast<float>(s.paddleWidth / 2);
    if (const auto left = game.demoPaddleLeftInComingTick()) return static_cast<int>(*left + half);
    return static_cast<int>(s.paddle.left + half);
}

float landingLeft(float left, float top, float dirX, float stepX, float stepY) {
    const float ticks = (kBallTopAtPaddle - top) / std::max(stepY, 0.5f);
    const float span = static_cast<float>(kPlayfieldWidth) - kBallSize;
    float x = left + dirX * stepX * std::max(ticks, 0.0f);
    // Fold the straight flight back off the two side walls.
    x = std::fmod(x, 2 * span);
    if (x < 0) x += 2 * span;
    return x <= span ? x : 2 * span - x;
}

HumanPlayer::HumanPlayer(const HumanStyle& style, std::uint32_t seed)
    : style_(style), random_(0x9E3779B97F4A7C15ull ^ (std::uint64_t{seed} * 0xBF58476D1CE4E5B9ull)) {}

double HumanPlayer::uniform() {
    // splitmix64: the same numbers on every platform.
    std::uint64_t z = (random_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) * 0x1.0p-53;
}

double HumanPlayer::normal() {
    const double u = 1.0 - uniform();
    return std::sqrt(-2.0 * std::log(u)) * std::cos(6.283185307179586 * uniform());
}

void HumanPlayer::newFall(int paddleWidth) {
    if (uniform() < style_.missChance) {
        const double beyond = paddleWidth / 2.0 + kBallSize + uniform() * style_.missDistance;
        offset_ = uniform() < 0.5 ? -beyond : beyond;
    } else {
        offset_ = normal() * style_.aimError;
    }
}

int HumanPlayer::pointerX(const game::Game& game) {
    const game::GameState& s = game.state();
    std::vector<Seen> now;
    for (int slot = 1; slot <= game::kBallSlots; ++slot) {
        if (!s.balls.ballActive[slot]) continue;
        const auto& at = s.balls.ballRect[slot];
        now.push_back({slot, at.left, at.top, s.balls.ballDirX[slot], s.balls.ballDirY[slot], s.balls.ballStepX[slot],
                       s.balls.ballStepY[slot]});
    }
    seen_.push_back(std::move(now));
    while (static_cast<int>(seen_.size()) > style_.reactionTicks + 1) seen_.pop_front();
    const std::vector<Seen>& seen = seen_.front();

    // The ball to meet: the falling one that comes down soonest, as it was seen.
    const Seen* next = nullptr;
    float soonest = 0;
    for (const Seen& b : seen) {
        if (b.dirY <= 0 || b.top > kBallTopPastPaddle) continue;
        const float ticks = (kBallTopAtPaddle - b.top) / std::max(b.stepY, 0.5f);
        if (!next || ticks < soonest) {
            next = &b;
            soonest = ticks;
        }
    }
    double target = pointer_;
    if (next) {
        if (next->slot != followed_) {
            followed_ = next->slot;
            newFall(s.paddleWidth);
        }
        target = landingLeft(next->left, next->top, next->dirX, next->stepX, next->stepY) + kBallSize / 2 + offset_;
    } else {
        followed_ = 0;
        // Nothing falls: drift under the lowest ball, ready for its fall.
        const Seen* lowest = nullptr;
        for (const Seen& b : seen)
            if (!lowest || b.top > lowest->top) lowest = &b;
        if (lowest) target = lowest->left + kBallSize / 2;
    }
    const double step = std::clamp(target - pointer_, -static_cast<double>(style_.pointerSpeed),
                                   static_cast<double>(style_.pointerSpeed));
    pointer_ = std::clamp(pointer_ + step, kPointerLeft, kPointerRight);
    return static_cast<int>(std::lround(pointer_));
}

}  // namespace vo::levels
