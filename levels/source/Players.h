#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "game/Game.h"

namespace vo::levels {

// The players of the playtest. Each one steers the way a person does, by
// moving the pointer over the playfield: before every tick the playtest asks
// the player where the pointer goes, and hands that to the game as a pointer
// move. Players only read the game; they never change it.

// Steers the way the demo paddle does: the paddle goes under the lowest
// falling ball at once, with the demo paddle's wobble. It tells whether a
// level can be cleared, not how hard it is.
class PerfectPlayer {
public:
    [[nodiscard]] int pointerX(const game::Game& game);
};

// How the human-like player plays (written down in data/levels/README.md).
struct HumanStyle {
    int reactionTicks = 12;    // sees the balls as they were 12 ticks (240 ms) ago
    int pointerSpeed = 12;     // moves the pointer at most 12 pixels a tick (600 pixels a second)
    double aimError = 18;      // spread (standard deviation) of where it meets a ball, in pixels
    double missChance = 0.01;  // chance that it misjudges a falling ball altogether
    int missDistance = 30;     // how far beyond the paddle's edge a misjudged ball is expected, at most
};

// Plays like a person: it follows the ball it sees falling soonest, foresees
// where the ball comes down (its flight straight on, off the side walls, from
// what it saw a reaction time ago), and moves the pointer there at a limited
// speed. Each time a ball starts to fall it picks where on the paddle to meet
// it, off by its aim error; now and then it misjudges the ball altogether and
// waits beside it. A seed makes its errors the same at every run.
class HumanPlayer {
public:
    HumanPlayer(const HumanStyle& style, std::uint32_t seed);
    [[nodiscard]] int pointerX(const game::Game& game);

private:
    struct Seen {
        int slot;
        float left, top, dirX, dirY, stepX, stepY;
    };
    [[nodiscard]] double uniform();  // 0 <= u < 1
    [[nodiscard]] double normal();
    void newFall(int paddleWidth);

    HumanStyle style_;
    std::uint64_t random_;
    std::deque<std::vector<Seen>> seen_;  // the balls of the last ticks, newest last
    double pointer_ = 315;
    int followed_ = 0;   // the slot whose fall it is meeting, 0 for none
    double offset_ = 0;  // where on the paddle it means to meet that ball
};

// Where the ball whose left edge is `left`, moving `dirX` * `stepX` across and
// `stepY` down a tick from `top`, comes down to the paddle (top 492): its left
// edge there, off the side walls. Exposed for tests.
[[nodiscard]] float landingLeft(float left, float top, float dirX, float stepX, float stepY);

}  // namespace vo::levels
