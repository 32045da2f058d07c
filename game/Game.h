#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "display/Picture.h"
#include "display/Playfield.h"
#include "display/Rect.h"
#include "game/BallMotion.h"
#include "game/BallTable.h"
#include "game/BricksAndBonuses.h"
#include "game/Controls.h"
#include "game/GameFiles.h"
#include "game/GameState.h"
#include "game/Host.h"
#include "game/Input.h"
#include "game/Presenter.h"
#include "game/Tick.h"

namespace vo::game {

// The game, driven by handler calls: the model and its rules, the files, the
// window's controls, and the presenter that shows the model on the playfield
// after each handler. Each handler is an error boundary: an input/output or
// conversion error ends the handler where it happened, its text goes to the
// host's error box, and the game goes on.
class Game {
public:
    // `appDir` is the game folder with its trailing separator. Without a seed the
    // random generator is seeded from the time of day at start-up.
    Game(Host& host, std::string appDir, std::optional<std::uint32_t> seed = std::nullopt);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    // Keeps the score file in another folder than the game's data (an installed
    // game whose data folder is not the player's). Call before FormActivate.
    void setScoreFolder(std::string scoreDir) { files_.setScoreFolder(std::move(scoreDir)); }
    // Seeds the random generator with `seed` at start-up in place of the time
    // of day (a recorded run, a replay). Call before FormActivate.
    void setSeed(std::uint32_t seed) noexcept { seed_ = seed; }

    // --- the player's input: the one way in for the window and the tools ---
    // Runs one input through the handler the game has for it. An input that
    // comes before the start-up or while another handler runs is dropped, as
    // the window framework drops it; so is a name answer with no question open.
    void handle(const Input& input);
    // Sees every input that the game takes, just before it acts on it, the
    // name answer of the start-up included (the recorder listens here).
    void setInputObserver(std::function<void(const Input&)> observer) {
        controls_.setInputObserver(std::move(observer));
    }

    // --- handlers ---
    void FormActivate();  // the start-up sequence; runs once, later calls do nothing
    void Image321MouseDown(MouseButton button);
    void Image321MouseMove(int x);
    void VrPowerButton1Click();  // Championship
    void VrPowerButton2Click();  // Free Level
    void VrPowerButton3Click();  // Demo mode
    void VrSpinner1UpClick();
    void VrSpinner1DownClick();
    void SpeedButton1Click();  // the web-site button
    void Timer1Timer();        // one game tick

    // --- what the window, the tools and the tests read ---
    [[nodiscard]] const GameState& state() const noexcept { return s_; }
    [[nodiscard]] const display::Playfield& playfield() const noexcept { return presenter_.playfield(); }
    [[nodiscard]] const Presenter& presenter() const noexcept { return presenter_; }
    // Composes what changed since the last call when the playfield asked to be
    // repainted; returns the rectangles redone (empty when nothing was asked).
    const std::vector<display::IntRect>& composeChanges() { return presenter_.composeChanges(); }
    // The composed playfield, kPlayfieldWidth x kPlayfieldHeight, memory layout of QImage::Format_ARGB32.
    [[nodiscard]] const display::Picture& frame() const noexcept { return presenter_.frame(); }
    // Where the demo paddle goes in the coming tick (see BallMotion.h); the
    // playtest's perfect player puts the pointer there.
    [[nodiscard]] std::optional<float> demoPaddleLeftInComingTick() const {
        return game::demoPaddleLeft(s_, comingTickCount(s_));
    }

    // --- single rules, for tests: each shows its outcome on the playfield ---
    GameState& stateForTesting() noexcept { return s_; }
    void TekenLevel();
    void DelBrick(int cell, int slot);
    void RandomBalstart(int slot, Launch direction);
    float Berekenterugkaatshoek(int slot, float ballLeft, float paddleLeft);
    void ballTurn(int slot, float paddleLeft, float paddleRight);

private:
    template <typename Step>
    void runHandler(Step&& step);
    [[nodiscard]] bool idle() const noexcept { return s_.started && !inHandler_; }

    GameState s_;
    GameFiles files_;
    Presenter presenter_;
    Controls controls_;
    Rules rules_;
    std::optional<std::uint32_t> seed_;
    bool inHandler_ = false;
};

}  // namespace vo::game
