#pragma once

#include <array>
#include <cstdint>

#include "display/Rect.h"
#include "game/BallTable.h"
#include "game/NumericDisplay.h"
#include "game/Random.h"
#include "levels/LevelData.h"
#include "levels/LevelSetup.h"
#include "scores/HighScores.h"

namespace vo::game {

// The paddle's row on the playfield.
inline constexpr float kPaddleTop = 504;
inline constexpr float kPaddleBottom = 523;
// Where the paddle's left edge stands when a level is set up or a new ball
// waits, and where it stands after the start-up: two rules, two places.
inline constexpr float kPaddleLeftAtLevelStart = 270;
inline constexpr float kPaddleLeftAtStartUp = 291;
// Where a ball waits above the paddle for its launch, at a level's set-up.
inline constexpr display::FloatRect kBallStart{310, 492, 321, 503};
// Where the replacement ball after a lost life waits, 16 pixels wide, above the
// paddle: it climbs from there until its first paddle rebound.
inline constexpr display::FloatRect kReplacementBall{316, 492, 331, 503};

// The game timer's interval in milliseconds while a player plays, and in Demo mode.
inline constexpr int kNormalInterval = 20;
inline constexpr int kDemoInterval = 15;

// How the paddle looks: it shows the last width bonus that changed it.
enum class PaddleLook { Normal, Widened, Narrowed };

// What the playfield's base picture shows under the layers.
enum class Backdrop { Black, Welcome, Background };

// The game as its rules see it: the counters, the level, the balls, the paddle,
// the displays, the side panel's lights and the timer. No pictures: the
// presenter shows this on the playfield.
struct GameState {
    std::int32_t tickCount = 0;
    std::int32_t brickBonus = 0;
    std::int32_t bannerTicks = 0;
    bool bannerVisible = false;  // the EXTRA LIFE banner
    bool floorActive = false;
    std::int32_t floorTicks = 0;
    float mouseX = 0;
    std::int32_t paddleWidth = levels::kNarrowestPaddleWidth;
    display::FloatRect paddle{};
    PaddleLook paddleLook = PaddleLook::Normal;
    // The balls in play as the rules count them. It is a count of its own, not
    // the number of active slots: the loss rule counts it down before it looks
    // at it, a replacement ball sets it to 1, and the points of a brick read it
    // as it stands, so it can differ from the ball table for a while.
    std::int32_t ballsInPlay = 0;
    std::int32_t bricksLeft = 0;
    bool demoMode = false;

    levels::LevelData level;
    BallTable balls;
    Random random;

    NumericDisplay levelDisplay{kLevelRange};
    NumericDisplay scoreDisplay{kScoreRange};
    NumericDisplay livesDisplay{kLifesRange};
    // The ten rows of the score file, and what the side panel shows of them.
    scores::HighScores highScores;

    // Lights of championshipButton..3: Championship, Free Level, Demo.
    std::array<bool, 3> modeLights{false, true, false};
    bool spinnerVisible = true;
    bool timerEnabled = false;
    int timerInterval = kNormalInterval;
    // The player is playing: the ball moves under the player's hand. The
    // window hides its cursor over the playfield then; the tick reads this.
    bool playing = false;

    // What the playfield's base picture shows, and whether its floor line is
    // lit; the paint requests (Happenings.h) say when to paint them again.
    Backdrop backdrop = Backdrop::Black;
    bool floorLit = false;

    bool started = false;     // the start-up sequence has run
    bool levelReady = false;  // the level in levelDisplay is set up: its read did not fail

    // The paddle stands with its left edge at `left`.
    void placePaddle(float left) noexcept {
        paddle = {left, kPaddleTop, left + static_cast<float>(paddleWidth - 1), kPaddleBottom};
    }
    // The left edge that puts the paddle's middle under the mouse.
    [[nodiscard]] float paddleLeftUnderMouse() const noexcept { return mouseX - static_cast<float>(paddleWidth / 2); }
    // Where the paddle waits for a new ball or a new level.
    void resetPaddle() noexcept { placePaddle(kPaddleLeftAtLevelStart); }
    // The value the side panel's high-score row shows.
    [[nodiscard]] std::int64_t highScoreShown(int row) const noexcept {
        return kHighScoreRange.clamp(highScores.panel()[static_cast<std::size_t>(row)].value);
    }
};

}  // namespace vo::game
