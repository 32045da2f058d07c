/*
 * Moves the game from level to level: each path settles levelDisplay first and then calls
 * drawLevel, which loads the record for that number into the model and leaves the timer stopped.
 * The backdrop and floor line are only requested here, through flags in r.happened. After the last
 * brick, levelCleared advances the number and starts the banner count; levelChange settles the
 * score and sets the level up. The Demo then restarts the timer itself.
 */
#include "game/LevelFlow.h"

#include "common/Geometry.h"
#include "game/BallMotion.h"
#include "game/Bricks.h"
#include "game/ScoreEntry.h"
#include "levels/LevelFile.h"
#include "levels/LevelSetup.h"

namespace vo::game {

namespace {

constexpr const char* kCongratulation = "Congratulations from the Brumfeld team!!!\rYou are wonderfull !!! :-)";

// The header's paddle width, floor and ball speed.
void applyHeader(GameState& s) {
    auto& header = s.level.levelHeader;
    s.paddleWidth = levels::paddleWidthFromCode(header[levels::kHeaderPaddleWidth]);
    s.paddleLook = PaddleLook::Normal;
    s.ballsInPlay = 1;
    s.floorActive = false;
    s.floorTicks = 0;
    if (header[levels::kHeaderFloor] != 0) {
        s.floorActive = true;
        s.floorTicks = levels::floorTicksFromCode(header[levels::kHeaderFloor]);
    }
    // The normalised class goes back into the header too, so the ball slots and later readers of
    // the header agree.
    header[levels::kHeaderSpeedClass] = levels::normalizedSpeedClass(header[levels::kHeaderSpeedClass]);
    for (int slot = 1; slot <= s.ballsInPlay; ++slot) {
        s.balls.ballActive[slot] = true;
        s.balls.ballSpeedClass[slot] = header[levels::kHeaderSpeedClass];
    }
}

}  // namespace

void drawLevel(Rules& r) {
    GameState& s = r.s;
    s.tickCount = 0;
    // Stays false until the record, header and bricks are done, so leaving early never marks a
    // half-built level as ready.
    s.levelReady = false;
    r.window.setTimer(false);
    r.window.setPlaying(false);
    resetBallSlots(s);
    levels::readLevelRecord(r.files.levelFilePath(), static_cast<int>(s.levelDisplay.value()), s.level);
    // Runs after resetBallSlots because it activates slot 1, and before showBackground, which
    // reads floorActive.
    applyHeader(s);
    s.bricksLeft = 0;
    redrawBricks(r);
    s.levelReady = true;
    showBackground(r, s.level.levelHeader[levels::kHeaderBackground]);
    r.window.levelSetUp();
}

void showBackground(Rules& r, int n) {
    GameState& s = r.s;
    if (n < 0 || n > 63) n = 0;
    s.level.levelHeader[levels::kHeaderBackground] = static_cast<std::uint8_t>(n);
    // When no tile comes back, the previous one stays and is painted again.
    if (auto tile = r.files.readBackgroundTile(n, r.scenery.tile.drawMode())) r.scenery.tile = std::move(*tile);
    s.backdrop = Backdrop::Background;
    r.happened.paint.backdrop = true;
    s.floorLit = false;  // the background leaves the floor line dark
    if (s.floorActive) drawFloor(r, true);
}

void drawFloor(Rules& r, bool on) {
    r.s.floorLit = on;
    r.happened.paint.floor = true;
}

void levelCleared(Rules& r) {
    GameState& s = r.s;
    r.window.setPlaying(false);
    // Level 100 keeps its number, so outside the Demo levelChange sets up level 100 again.
    if (s.levelDisplay.value() == kLastLevel) {
        r.happened.cue(Cue::Congratulation, kPlayfieldWidth / 2.0f);
        r.window.showMessage(kCongratulation);
    } else {
        r.happened.cue(Cue::LevelCleared, kPlayfieldWidth / 2.0f);
        s.levelDisplay.set(s.levelDisplay.value() + 1);
    }
    s.bannerTicks = 20;
}

void levelChange(Rules& r) {
    GameState& s = r.s;
    r.window.setTimer(false);
    r.window.setPlaying(false);
    if (s.demoMode) {
        auto n = static_cast<std::int32_t>(s.random.next(43));
        if (n < 1) n = 44;
        s.levelDisplay.set(n);
    }
    // Each spare ball is worth 100 points.
    const std::int64_t score = s.scoreDisplay.value();
    // With 2 spare balls a score of 5000 becomes 5200; the display caps the sum at 999,999,999.
    // This must precede enterHighScore, which reads the score from the display.
    s.scoreDisplay.set(score + s.livesDisplay.value() * 100);
    if (!s.demoMode) enterHighScore(r);
    drawLevel(r);
    s.resetPaddle();
    if (s.demoMode) {
        r.window.setTimer(true);
    } else {
        r.window.pausePlay();
    }
}

void startNewGame(Rules& r, bool championship) {
    GameState& s = r.s;
    s.demoMode = false;
    r.window.pausePlay();
    r.window.setTimerInterval(kNormalInterval);
    r.window.setModeLights(championship, !championship, false);
    s.spinnerVisible = !championship;
    s.levelDisplay.set(1);
    s.livesDisplay.set(kStartingLives);
    s.scoreDisplay.set(0);
    drawLevel(r);
}

void startDemo(Rules& r) {
    GameState& s = r.s;
    r.window.setTimerInterval(kDemoInterval);
    r.window.setModeLights(false, false, true);
    s.spinnerVisible = false;
    const auto n = static_cast<std::int32_t>(s.random.next(100));
    // The draw gives 0 to 99 and 0 becomes level 100, so every level from 1 to 100 can come up.
    s.levelDisplay.set(n == 0 ? kLastLevel : n);
    s.livesDisplay.set(kStartingLives);
    s.scoreDisplay.set(0);
    drawLevel(r);
    s.demoMode = true;
    r.window.setTimer(true);
}

void levelUp(Rules& r) {
    GameState& s = r.s;
    const std::int64_t next = s.levelDisplay.value() + 1;
    // At the best level the number stays, but drawLevel still sets that level up afresh.
    if (next <= s.highScores.bestLevel()) s.levelDisplay.set(next);
    drawLevel(r);
}

void levelDown(Rules& r) {
    GameState& s = r.s;
    const std::int64_t next = s.levelDisplay.value() - 1;
    if (next >= 1) s.levelDisplay.set(next);
    drawLevel(r);
}

}  // namespace vo::game
