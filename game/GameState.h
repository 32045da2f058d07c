#pragma once

#include <array>
#include <cstdint>

#include "display/Rect.h"
#include "game/BallTable.h"
#include "game/NumericDisplay.h"
#include "game/Random.h"
#include "levels/LevelData.h"
#include "scores/HighScores.h"

namespace vo::game {

// The paddle's row on the playfield.
inline constexpr float kPaddleTop = 504;
inline constexpr float kPaddleBottom = 523;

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
    std::int32_t paddleWidth = 48;
    display::FloatRect paddle{};
    PaddleLook paddleLook = PaddleLook::Normal;
    std::int32_t ballsInPlay = 0;
    std::int32_t bricksLeft = 0;
    bool demoMode = false;

    levels::LevelData level;
    BallTable balls;
    Random random;

    NumericDisplay ssLevel{kLevelRange};
    NumericDisplay ssScore{kScoreRange};
    NumericDisplay ssLifes{kLifesRange};
    // The ten rows of the score file, and what the side panel shows of them.
    scores::HighScores highScores;

    // Lights of VrPowerButton1..3: Championship, Free Level, Demo.
    std::array<bool, 3> modeLights{false, true, false};
    bool spinnerVisible = true;
    bool timerEnabled = false;
    int timerInterval = 20;
    bool cursorHidden = false;

    // What the playfield's pictures are asked to show. Each count grows when
    // its picture is to be painted again: the bricks from the brick map, the
    // backdrop, the floor line (lit or dark, as floorLit says).
    std::uint32_t brickPaints = 0;
    Backdrop backdrop = Backdrop::Black;
    std::uint32_t backdropPaints = 0;
    bool floorLit = false;
    std::uint32_t floorPaints = 0;

    bool started = false;     // the start-up sequence has run
    bool levelReady = false;  // the level in ssLevel is set up: its read did not fail

    // The paddle stands with its left edge at `left`.
    void placePaddle(float left) noexcept {
        paddle = {left, kPaddleTop, left + static_cast<float>(paddleWidth - 1), kPaddleBottom};
    }
    // The left edge that puts the paddle's middle under the mouse.
    [[nodiscard]] float paddleLeftUnderMouse() const noexcept { return mouseX - static_cast<float>(paddleWidth / 2); }
    // Where the paddle waits for a new ball or a new level. One pixel wider
    // than the paddle: its right edge is 269 + width.
    void resetPaddle() noexcept { paddle = {270, kPaddleTop, static_cast<float>(paddleWidth + 269), kPaddleBottom}; }
    // The value the side panel's high-score row shows.
    [[nodiscard]] std::int64_t highScoreShown(int row) const noexcept {
        return kHighScoreRange.clamp(highScores.panel()[static_cast<std::size_t>(row)].value);
    }
};

}  // namespace vo::game
