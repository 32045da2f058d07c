#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "display/Compositor.h"
#include "display/Picture.h"
#include "display/Playfield.h"
#include "display/Rect.h"
#include "game/BallTable.h"
#include "game/Host.h"
#include "game/Input.h"
#include "game/NumericDisplay.h"
#include "game/Random.h"
#include "levels/LevelData.h"
#include "scores/HighScores.h"

namespace vo::game {

// Places of the layers in the playfield's stack.
inline constexpr int kBannerLayer = 0;
inline constexpr int kBrickLayer = 1;
inline constexpr int kPaddleLayer = 2;
[[nodiscard]] constexpr int ballLayer(int slot) noexcept { return slot + 2; }

// The cell number (1..kCellCount) of a playfield point, or 0 beyond the right
// wall or below the brick grid. Rows and columns are the point's coordinates
// divided by kCellSize and truncated towards zero, so a point a little above or left of the grid
// still counts as row or column 0.
[[nodiscard]] std::int32_t BerekenVakje(float x, float y) noexcept;

// All state of a game: the counters, the level data, the ball slots, the
// playfield, the numeric displays, the side panel's lights and the timer.
struct GameState {
    std::string appDir;    // the game folder, with its trailing separator
    std::string scoreDir;  // where score.vo2 lives: the game folder, or the player's
                           // data folder for an installed game; trailing separator

    std::int32_t tickCount = 0;
    std::int32_t brickBonus = 0;
    std::int32_t bannerTicks = 0;
    bool floorActive = false;
    std::int32_t floorTicks = 0;
    float mouseX = 0;
    std::int32_t paddleWidth = 48;
    std::int32_t ballsInPlay = 0;
    std::int32_t bricksLeft = 0;
    bool demoMode = false;

    levels::LevelData level;
    BallTable balls;
    Random random;

    NumericDisplay ssLevel{1, 100, 1, 3};
    NumericDisplay ssScore{0, 999'999'999, 0, 8};
    NumericDisplay ssLifes{0, 999, 2, 3};
    // VrNum2..VrNum11, the score displays of the ten high-score rows.
    std::array<NumericDisplay, scores::kRows> highScoreDisplays{
        NumericDisplay{0, 9'999'999, 0, 7}, NumericDisplay{0, 9'999'999, 0, 7},
        NumericDisplay{0, 9'999'999, 0, 7}, NumericDisplay{0, 9'999'999, 0, 7},
        NumericDisplay{0, 9'999'999, 0, 7}, NumericDisplay{0, 9'999'999, 0, 7},
        NumericDisplay{0, 9'999'999, 0, 7}, NumericDisplay{0, 9'999'999, 0, 7},
        NumericDisplay{0, 9'999'999, 0, 7}, NumericDisplay{0, 9'999'999, 0, 7}};
    scores::HighScores highScores;

    // Lights of VrPowerButton1..3: Championship, Free Level, Demo.
    std::array<bool, 3> modeLights{false, true, false};
    bool spinnerVisible = true;
    bool timerEnabled = false;
    int timerInterval = 20;
    bool cursorHidden = false;

    display::Playfield playfield;
    display::Picture backgroundTile;  // the hidden picture control Image5

    bool started = false;                // the start-up sequence has run
    bool scoreWriteErrorReported = false;  // an unwritable folder is reported once
    bool scoreFileKeptAsIs = false;  // a damaged score file that could not be copied
                                     // aside is never written over
    bool levelReady = false;  // the level in ssLevel is set up: its read did not fail
};

// The game: every rule of it, driven by handler calls. Each handler is an error
// boundary: an input/output or conversion error ends the handler where it
// happened, its text goes to the host's error box, and the game goes on.
class Game {
public:
    // `appDir` is the game folder with its trailing separator. Without a seed the
    // random generator is seeded from the time of day at start-up.
    Game(Host& host, std::string appDir, std::optional<std::uint32_t> seed = std::nullopt);
    // Keeps the score file in another folder than the game's data (an installed
    // game whose data folder is not the player's). Call before FormActivate.
    void setScoreFolder(std::string scoreDir);

    // --- the player's input: the one way in for the window and the tools ---
    // Runs one input through the handler the game has for it. An input that
    // comes before the start-up or while another handler runs is dropped, as
    // the window framework drops it; so is a name answer with no question open.
    void handle(const Input& input);
    // Sees every input that the game takes, just before it acts on it, the
    // name answer of the start-up included (the recorder listens here).
    void setInputObserver(std::function<void(const Input&)> observer) { inputObserver_ = std::move(observer); }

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
    // Composes what changed since the last call when the playfield asked to be
    // repainted; returns the rectangles redone (empty when nothing was asked).
    const std::vector<display::IntRect>& composeChanges();
    // The composed playfield, kPlayfieldWidth x kPlayfieldHeight, memory layout of QImage::Format_ARGB32.
    [[nodiscard]] const display::Picture& frame() const noexcept { return compositor_.frame(); }

    // --- the game's own steps, public so that tests can drive single rules ---
    GameState& stateForTesting() noexcept { return s_; }
    void TekenLevel();
    void HertekenBricks();
    void Draw_Background(int n);
    void TekenFloor(bool on);
    bool RandomBalstart(int slot, const std::string& direction);
    float Berekenterugkaatshoek(int slot, float ballLeft, float paddleLeft);
    bool DelBrick(int cell, int slot);
    void HighScore();
    void SetPause();
    void SetPlaying();
    // Where the demo paddle goes in a tick whose tickCount is `tick`: the left
    // edge under the highest-numbered ball in play that has come low enough, or
    // nullopt when the paddle stays where it stands. The tick uses it in Demo
    // mode; the playtest steers with it in place of the mouse.
    [[nodiscard]] std::optional<float> demoPaddleLeft(std::int32_t tick) const;
    // One ball's turn within a tick, with the paddle edges the tick placed.
    void ballTurn(int slot, float paddleLeft, float paddleRight);
    [[nodiscard]] std::string levelFilePath() const;
    [[nodiscard]] std::string scoreFilePath() const;

private:
    template <typename Step>
    void runHandler(Step&& step);
    void answerNameQuestion(const NameAnswered& answer);
    void reportError(const std::string& message);
    void startUp();
    void buildLayerStack();
    void loadWelcomePicture();
    void createScoreFileIfMissing();
    void loadScores();
    void writeScoreFile();
    void syncHighScoreDisplays();
    void setTimer(bool enabled);
    void setTimerInterval(int ms);
    void setCursorHidden(bool hidden);
    void setModeLights(bool championship, bool freeLevel, bool demo);
    void startNewGame(bool championship);
    void placePaddle(float left);
    void placeDemoPaddle(float& paddleLeft, float& paddleRight);
    void collide(int cell, int slot, std::int32_t kind, float& direction, float passDirection,
                 bool passAllowed);
    void lossProcedure(int slot, display::FloatRect& copy);
    void levelCleared();
    void levelChange();
    void newBall(int kind, int cellLeft, int cellTop);
    void setPaddlePicture(int picture);

    Host& host_;
    GameState s_;
    std::optional<std::uint32_t> seed_;
    display::Compositor compositor_;
    bool inHandler_ = false;
    std::function<void(const Input&)> inputObserver_;
};

}  // namespace vo::game
