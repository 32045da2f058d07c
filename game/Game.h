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
#include "game/GameFiles.h"
#include "game/GameState.h"
#include "game/Happenings.h"
#include "game/Host.h"
#include "game/Input.h"
#include "game/Presenter.h"
#include "game/Rules.h"
#include "game/Tick.h"
#include "game/WindowLink.h"

namespace vo::game {

// The game, driven by handler calls: the model and its rules, the files, the
// game's side of the window, and the presenter that shows the model on the playfield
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
    // game whose data folder is not the player's). Call before start.
    void setScoreFolder(std::string scoreDir) { files_.setScoreFolder(std::move(scoreDir)); }
    // Plays another level set: its level file, and the name of its score file
    // in the score folder. Call before start.
    void playLevelSet(std::string levelFile, std::string scoreFileName) {
        files_.setLevelFile(std::move(levelFile));
        files_.setScoreFileName(std::move(scoreFileName));
    }
    // Where the level file and the score file are (the recorder reads them
    // as the start-up will find them).
    [[nodiscard]] std::string levelFilePath() const { return files_.levelFilePath(); }
    [[nodiscard]] std::string scoreFilePath() const { return files_.scoreFilePath(); }
    // Seeds the random generator with `seed` at start-up in place of the time
    // of day (a recorded run, a replay). Call before start.
    void setSeed(std::uint32_t seed) noexcept { seed_ = seed; }

    // --- the three ways in ---
    // The start-up sequence, at the window's first activation; runs once,
    // later calls do nothing.
    void start();
    // The player's input: the one way in for the window, the devices and the
    // tools. Runs the handler the game has for it. An input that comes
    // before the start-up or while another handler runs is dropped, as the
    // window framework drops it.
    void handle(const Input& input);
    // One tick of the game timer. A tick that arrives while another handler
    // runs (a modal box lets timer events through) is dropped.
    void timerTick();

    // Sees every input that the game takes, just before it acts on it (the
    // recorder listens here), and apart from them the name question's answer.
    void setInputObserver(std::function<void(const Input&)> observer) { window_.setInputObserver(std::move(observer)); }
    void setNameObserver(std::function<void(const NameAnswered&)> observer) {
        window_.setNameObserver(std::move(observer));
    }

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

    // --- for tests ---
    // Sets up a scene the rules cannot reach in a few steps.
    GameState& stateForTesting() noexcept { return s_; }
    // Runs one rule of the rooms on this game and shows its outcome on the
    // playfield; not a handler: no error boundary, no refresh.
    template <typename Rule>
    void runRuleForTesting(Rule&& rule) {
        std::forward<Rule>(rule)(rules_);
        presenter_.present(happened_.paint);
    }
    // The cues said so far that no window has taken yet.
    [[nodiscard]] const CueList& pendingCuesForTesting() const noexcept { return happened_.cues; }

private:
    // The handlers of the playfield and the side panel, reached through handle().
    void pointerPressed(MouseButton button);
    void pointerMoved(int x);
    void championshipClicked();  // Championship
    void freeLevelClicked();     // Free Level
    void demoClicked();          // Demo mode
    void levelUpClicked();
    void levelDownClicked();
    void webSiteClicked();  // the web-site button

    template <typename Step>
    void runHandler(Step&& step);
    [[nodiscard]] bool idle() const noexcept { return s_.started && !inHandler_; }

    GameState s_;
    GameFiles files_;
    Scenery scenery_;
    Happenings happened_;
    Presenter presenter_;
    WindowLink window_;
    Rules rules_;
    std::optional<std::uint32_t> seed_;
    bool inHandler_ = false;
};

}  // namespace vo::game
