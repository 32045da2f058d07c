#include "game/Game.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <utility>

#include "assets/StoredPictures.h"
#include "common/Errors.h"
#include "common/Geometry.h"
#include "display/Background.h"
#include "display/BrickPainter.h"
#include "display/ImageFiles.h"
#include "levels/LevelFile.h"
#include "levels/LevelSetup.h"

namespace vo::game {

using display::FloatRect;
using display::UpdateBracket;

namespace {

constexpr int kNormalInterval = 20;
constexpr int kDemoInterval = 15;
constexpr std::int32_t kTickCountLimit = 111'111'111;
constexpr float kPaddleTop = 504;
constexpr float kPaddleBottom = 523;
constexpr FloatRect kBallStart{310, 492, 321, 503};
constexpr const char* kCongratulation =
    "Congratulations from the Brumfeld team!!!\rYou are wonderfull !!! :-)";
constexpr const char* kGameOver = "GAME OVER";

bool fileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

// Marks a handler as running for as long as it runs.
class HandlerScope {
public:
    explicit HandlerScope(bool& flag) noexcept : flag_(flag) { flag_ = true; }
    ~HandlerScope() { flag_ = false; }
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;

private:
    bool& flag_;
};

}  // namespace

std::int32_t BerekenVakje(float x, float y) noexcept {
    if (y > static_cast<float>(kBrickAreaHeight)) return 0;
    if (x >= static_cast<float>(kPlayfieldWidth)) return 0;
    const auto column = static_cast<std::int32_t>(x / static_cast<float>(kCellSize));
    const auto row = static_cast<std::int32_t>(y / static_cast<float>(kCellSize));
    return column + row * kGridColumns + 1;
}

Game::Game(Host& host, std::string appDir, std::optional<std::uint32_t> seed)
    : host_(host), seed_(seed) {
    s_.appDir = std::move(appDir);
    s_.scoreDir = s_.appDir;
}

std::string Game::levelFilePath() const { return s_.appDir + levels::kLevelFileName; }
std::string Game::scoreFilePath() const { return s_.scoreDir + scores::kScoreFileName; }

void Game::setScoreFolder(std::string scoreDir) { s_.scoreDir = std::move(scoreDir); }

// ---------------------------------------------------------------- handlers

template <typename Step>
void Game::runHandler(Step&& step) {
    HandlerScope scope(inHandler_);
    try {
        std::forward<Step>(step)();
    } catch (const std::exception& e) {
        reportError(e.what());
    }
    host_.refresh();
}

void Game::reportError(const std::string& message) {
    host_.refresh();
    host_.showError(errorBoxText(message));
}

void Game::FormActivate() {
    if (s_.started || inHandler_) return;
    s_.started = true;
    runHandler([this] { startUp(); });
}

void Game::Image321MouseDown(MouseButton button) {
    if (!s_.started || inHandler_) return;
    runHandler([this, button] {
        if (button == MouseButton::Right) {
            SetPause();
        } else if (s_.levelReady) {
            // A level whose read failed has no ball and no bricks: playing it
            // would count it as cleared at the first tick.
            SetPlaying();
        }
    });
}

void Game::Image321MouseMove(int x) {
    if (!s_.started || inHandler_) return;
    s_.mouseX = static_cast<float>(x);
}

void Game::VrPowerButton1Click() {
    if (!s_.started || inHandler_) return;
    runHandler([this] { startNewGame(true); });
}

void Game::VrPowerButton2Click() {
    if (!s_.started || inHandler_) return;
    runHandler([this] { startNewGame(false); });
}

void Game::VrPowerButton3Click() {
    if (!s_.started || inHandler_) return;
    runHandler([this] {
        setTimerInterval(kDemoInterval);
        setModeLights(false, false, true);
        s_.spinnerVisible = false;
        const auto r = static_cast<std::int32_t>(s_.random.next(100));
        s_.ssLevel.set(r == 0 ? 100 : r);
        s_.ssLifes.set(2);
        s_.ssScore.set(0);
        TekenLevel();
        s_.demoMode = true;
        setTimer(true);
    });
}

void Game::VrSpinner1UpClick() {
    if (!s_.started || inHandler_ || !s_.spinnerVisible) return;
    runHandler([this] {
        const std::int64_t next = s_.ssLevel.value() + 1;
        if (next <= s_.highScores.bestLevel()) s_.ssLevel.set(next);
        TekenLevel();
    });
}

void Game::VrSpinner1DownClick() {
    if (!s_.started || inHandler_ || !s_.spinnerVisible) return;
    runHandler([this] {
        const std::int64_t next = s_.ssLevel.value() - 1;
        if (next >= 1) s_.ssLevel.set(next);
        TekenLevel();
    });
}

void Game::SpeedButton1Click() {
    if (inHandler_) return;
    runHandler([this] { host_.openWebSite(); });
}

// A timer event that arrives while another handler runs (a modal message box
// lets timer events through) is dropped: a tick never runs inside a handler.
void Game::Timer1Timer() {
    if (!s_.started || inHandler_ || !s_.timerEnabled || !s_.levelReady) return;
    runHandler([this] {
        // 1. Time and the points per brick.
        if (s_.tickCount < kTickCountLimit) ++s_.tickCount;
        s_.brickBonus = static_cast<std::int32_t>(s_.ssLevel.value()) + 20 - s_.tickCount / 2000;
        if (s_.brickBonus < 5) s_.brickBonus = 5;

        UpdateBracket bracket(s_.playfield);

        // 3. The paddle: under the mouse, or in Demo mode under a falling ball.
        float paddleLeft = 0;
        float paddleRight = 0;
        if (!s_.demoMode) {
            paddleLeft = s_.mouseX - static_cast<float>(s_.paddleWidth / 2);
            paddleRight = paddleLeft + static_cast<float>(s_.paddleWidth - 1);
            placePaddle(paddleLeft);
        } else {
            placeDemoPaddle(paddleLeft, paddleRight);
        }

        // 4. The safety floor counts down.
        if (s_.floorActive) {
            --s_.floorTicks;
            if (s_.floorTicks < 1) {
                s_.floorActive = false;
                TekenFloor(false);
            }
        }

        // 5. Every ball in play takes its turn.
        for (int slot = 1; slot <= kBallSlots; ++slot) {
            if (s_.balls.ballActive[slot]) ballTurn(slot, paddleLeft, paddleRight);
        }

        // 6. and 7. The level is cleared; after a short pause the next one.
        if (s_.bricksLeft < 1 && s_.cursorHidden) levelCleared();
        if (s_.bricksLeft < 1 && s_.bannerTicks < 5) levelChange();

        // 8. The extra-life banner counts down.
        if (s_.bannerTicks > 0) {
            --s_.bannerTicks;
            if (s_.bannerTicks == 1) s_.playfield.setVisible(kBannerLayer, false);
        }
    });
}

const std::vector<display::IntRect>& Game::composeChanges() {
    static const std::vector<display::IntRect> kNothing;
    if (!s_.playfield.repaintRequested()) return kNothing;
    s_.playfield.clearRepaintRequest();
    return compositor_.composeChanges(s_.playfield);
}

// ---------------------------------------------------------------- start-up

// The start-up sequence. Everything that cannot fail comes first (the layer
// stack and the ball slots), so that a failing file never leaves the game
// without them; each file step reports its own error and the sequence goes on.
void Game::startUp() {
    setTimerInterval(kNormalInterval);
    s_.floorActive = false;
    s_.floorTicks = 0;
    s_.demoMode = false;
    s_.tickCount = 0;
    s_.spinnerVisible = true;
    s_.random.seed(seed_ ? *seed_ : Random::seedFromTimeOfDay());
    // The stored tile is drawn here rather than with the game, so that the
    // window is on the screen before this work is done.
    s_.backgroundTile = assets::defaultTile();
    {
        UpdateBracket bracket(s_.playfield);
        s_.playfield.setupBase(display::kOpaqueBlack);
        buildLayerStack();
        s_.ballsInPlay = 1;
        createScoreFileIfMissing();
        loadWelcomePicture();
    }
    loadScores();
    host_.refresh();
    const std::string offered = s_.highScores.playerName();
    answerNameQuestion(NameAnswered{offered, host_.askName(offered)});
    writeScoreFile();
    TekenLevel();
}

void Game::buildLayerStack() {
    display::Playfield& pf = s_.playfield;
    const int banner = pf.createLayer();
    pf.assignPicture(banner, assets::storedPicture(10));
    pf.setLocation(banner, {216, 480, 414, 492});
    pf.setVisible(banner, false);

    const int bricks = pf.createLayer();
    pf.assignPicture(bricks, assets::storedPicture(0));
    pf.setLocation(bricks, {0, 0, kBrickAreaWidth - 1, kBrickAreaHeight - 1});

    s_.paddleWidth = 48;
    const int paddle = pf.createLayer();
    pf.assignPicture(paddle, assets::storedPicture(7));
    pf.setLocation(paddle, {291, kPaddleTop, 291.0f + static_cast<float>(s_.paddleWidth), kPaddleBottom});

    for (int slot = 1; slot <= kBallSlots; ++slot) {
        const int layer = pf.createLayer();
        pf.assignPicture(layer, assets::storedPicture(1));
        pf.setLocation(layer, kBallStart);
        RandomBalstart(slot, "UP");
        s_.balls.ballKind[slot] = kNormalBall;
        s_.balls.ballActive[slot] = false;
        pf.setVisible(layer, false);
        if (slot == 1) {
            s_.balls.ballActive[slot] = true;
            pf.setVisible(layer, true);
        }
    }
}

void Game::createScoreFileIfMissing() {
    const std::string path = scoreFilePath();
    if (fileExists(path)) return;
    try {
        scores::HighScores::createDefaultFile(path);
    } catch (const InOutError& e) {
        // The folder cannot take the score file: say so once and play on with
        // the scores in memory.
        s_.scoreWriteErrorReported = true;
        reportError(e.what());
    }
}

// The welcome picture fills the playfield during the start-up. A picture of
// another size is placed at the top-left of the black playfield and cut to it,
// so the base picture always keeps the playfield's size.
void Game::loadWelcomePicture() {
    const std::string path = s_.appDir + "Welcome.jpg";
    if (!fileExists(path)) return;
    display::Picture welcome;
    try {
        display::loadJpeg(path, welcome);
    } catch (const std::exception& e) {
        reportError(e.what());
        return;
    }
    display::Picture base(kPlayfieldWidth, kPlayfieldHeight,
                          display::kOpaqueBlack);
    const int w = std::min(welcome.width(), base.width());
    const int h = std::min(welcome.height(), base.height());
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) base.setPixel(x, y, welcome.pixel(x, y));
    }
    s_.playfield.setBase(std::move(base));
}

// Loads the table. A file that cannot be read whole is reported, kept aside as
// score.vo2.bak, and the table goes on with default rows where rows are missing,
// so that nothing of the damaged file is lost and the game stays playable.
void Game::loadScores() {
    scores::HighScores& table = s_.highScores;
    const std::string path = scoreFilePath();
    if (!fileExists(path) && s_.scoreWriteErrorReported) {
        table.completeWithDefaultRows();
        syncHighScoreDisplays();
        return;
    }
    try {
        table.load(path);
        syncHighScoreDisplays();
        return;
    } catch (const std::exception& e) {
        syncHighScoreDisplays();
        reportError(e.what());
    }
    if (fileExists(path)) {
        try {
            table.keepDamagedFileAside(path);
        } catch (const std::exception& e) {
            // Without the copy, writing the table would lose the rows after
            // the damage: the file is left as it is for this session.
            s_.scoreFileKeptAsIs = true;
            reportError(e.what());
        }
    }
    table.completeWithDefaultRows();
    syncHighScoreDisplays();
}

// Rewrites the score file. A folder that cannot take it is reported once; the
// scores then live in memory for the session and the game goes on.
void Game::writeScoreFile() {
    if (s_.scoreFileKeptAsIs) return;
    try {
        s_.highScores.write(scoreFilePath());
    } catch (const InOutError& e) {
        if (s_.scoreWriteErrorReported) return;
        s_.scoreWriteErrorReported = true;
        reportError(e.what());
    }
}

void Game::syncHighScoreDisplays() {
    const auto& panel = s_.highScores.panel();
    for (int row = 0; row < scores::kRows; ++row) {
        s_.highScoreDisplays[static_cast<std::size_t>(row)].set(panel[static_cast<std::size_t>(row)].value);
    }
}

// ---------------------------------------------------------------- modes

void Game::startNewGame(bool championship) {
    s_.demoMode = false;
    SetPause();
    setTimerInterval(kNormalInterval);
    setModeLights(championship, !championship, false);
    s_.spinnerVisible = !championship;
    s_.ssLevel.set(1);
    s_.ssLifes.set(2);
    s_.ssScore.set(0);
    TekenLevel();
}

void Game::SetPause() {
    setTimer(false);
    host_.releasePointer();
    setCursorHidden(false);
}

void Game::SetPlaying() {
    setTimer(true);
    host_.confinePointer();
    setCursorHidden(true);
}

void Game::setTimer(bool enabled) {
    if (s_.timerEnabled == enabled) return;
    s_.timerEnabled = enabled;
    host_.timerChanged(s_.timerEnabled, s_.timerInterval);
}

void Game::setTimerInterval(int ms) {
    if (s_.timerInterval == ms) return;
    s_.timerInterval = ms;
    host_.timerChanged(s_.timerEnabled, s_.timerInterval);
}

void Game::setCursorHidden(bool hidden) {
    if (s_.cursorHidden == hidden) return;
    s_.cursorHidden = hidden;
    host_.cursorChanged(hidden);
}

void Game::setModeLights(bool championship, bool freeLevel, bool demo) {
    s_.modeLights = {championship, freeLevel, demo};
}

// ---------------------------------------------------------------- level set-up

void Game::TekenLevel() {
    s_.tickCount = 0;
    s_.levelReady = false;
    {
        UpdateBracket bracket(s_.playfield);
        setTimer(false);
        setCursorHidden(false);
        display::Playfield& pf = s_.playfield;
        for (int slot = 1; slot <= kBallSlots; ++slot) {
            const int layer = ballLayer(slot);
            pf.setVisible(layer, false);
            pf.assignPicture(layer, assets::storedPicture(1));
            pf.setLocation(layer, kBallStart);
            s_.balls.ballActive[slot] = false;
            RandomBalstart(slot, "UP");
            s_.balls.ballKind[slot] = kNormalBall;
        }
        const auto level = static_cast<int>(s_.ssLevel.value());
        levels::readLevelRecord(levelFilePath(), level, s_.level);
        auto& header = s_.level.levelHeader;
        s_.paddleWidth = levels::paddleWidthFromCode(header[levels::kHeaderPaddleWidth]);
        pf.assignPicture(kPaddleLayer, assets::storedPicture(7));
        s_.ballsInPlay = 1;
        s_.floorActive = false;
        s_.floorTicks = 0;
        if (header[levels::kHeaderFloor] != 0) {
            s_.floorActive = true;
            s_.floorTicks = header[levels::kHeaderFloor] * 100;
        }
        header[levels::kHeaderSpeedClass] = levels::normalizedSpeedClass(header[levels::kHeaderSpeedClass]);
        for (int slot = 1; slot <= s_.ballsInPlay; ++slot) {
            pf.setVisible(ballLayer(slot), true);
            s_.balls.ballActive[slot] = true;
            s_.balls.ballSpeedClass[slot] = header[levels::kHeaderSpeedClass];
        }
    }
    s_.bricksLeft = 0;
    HertekenBricks();
    s_.levelReady = true;
    Draw_Background(s_.level.levelHeader[levels::kHeaderBackground]);
}

void Game::HertekenBricks() {
    UpdateBracket bracket(s_.playfield);
    display::Picture& bricks = s_.playfield.layerPictureForWriting(kBrickLayer);
    s_.bricksLeft += display::paintBricks(bricks, s_.level.brickMap.bytes);
    s_.playfield.invalidateLayerPixels(kBrickLayer, {0, 0, bricks.width(), bricks.height()});
}

void Game::Draw_Background(int n) {
    UpdateBracket bracket(s_.playfield);
    if (n < 0 || n > 63) n = 0;
    s_.level.levelHeader[levels::kHeaderBackground] = static_cast<std::uint8_t>(n);
    char name[32];
    std::snprintf(name, sizeof name, "PixBack/back0%03d.jpg", n);
    const std::string path = s_.appDir + name;
    if (fileExists(path)) {
        // Decoded aside first: a damaged file leaves the last good tile in place.
        display::Picture tile;
        tile.setDrawMode(s_.backgroundTile.drawMode());
        display::loadJpeg(path, tile);
        s_.backgroundTile = std::move(tile);
    }
    display::paintBackground(s_.playfield.baseForWriting(), s_.backgroundTile);
    s_.playfield.invalidate(display::Playfield::kBounds);
    if (s_.floorActive) TekenFloor(true);
}

void Game::TekenFloor(bool on) {
    display::paintFloor(s_.playfield.baseForWriting(), on);
    s_.playfield.invalidate({0, kFloorTop, kPlayfieldWidth, kPlayfieldHeight});
}

// ---------------------------------------------------------------- balls

bool Game::RandomBalstart(int slot, const std::string& direction) {
    BallTable& b = s_.balls;
    b.ballDirY[slot] = direction == "UP" ? -1.0f : 1.0f;
    const auto r = static_cast<std::int32_t>(s_.random.next(255));
    b.ballSpeedClass[slot] = r % 3 + 3;
    b.ballAngle[slot] = r % 9 + 1;
    const StepPair steps = stepLookup(b.ballSpeedClass[slot], b.ballAngle[slot]);
    b.ballStepX[slot] = steps.x;
    b.ballStepY[slot] = steps.y;
    const auto side = s_.random.next(10);
    b.ballDirX[slot] = side > 5 ? 1.0f : -1.0f;
    return true;
}

void Game::placePaddle(float left) {
    s_.playfield.setLocation(kPaddleLayer, {left, kPaddleTop, left + static_cast<float>(s_.paddleWidth - 1), kPaddleBottom});
}

// The computer steers: the paddle goes under the highest-numbered ball that is
// low enough, with a wobble that changes where the ball meets it.
std::optional<float> Game::demoPaddleLeft(std::int32_t tick) const {
    const FloatRect paddle = s_.playfield.layer(kPaddleLayer).location();
    int target = 0;
    for (int slot = 1; slot <= kBallSlots; ++slot) {
        if (s_.balls.ballActive[slot] && s_.playfield.layer(ballLayer(slot)).location().bottom > 420.0f) {
            target = slot;
        }
    }
    if (target == 0) return std::nullopt;
    const float b = s_.playfield.layer(ballLayer(target)).location().left;
    if (paddle.left + 14.0f <= b && paddle.right - 14.0f >= b && s_.paddleWidth >= 90) return std::nullopt;
    const std::int32_t span = s_.paddleWidth - 18;
    std::int32_t wobble = tick % span;
    const std::int32_t half = span / 2;
    if (wobble > half) wobble -= half;
    return b + static_cast<float>(wobble) - static_cast<float>(s_.paddleWidth / 2);
}

void Game::placeDemoPaddle(float& paddleLeft, float& paddleRight) {
    const FloatRect paddle = s_.playfield.layer(kPaddleLayer).location();
    paddleLeft = paddle.left;
    paddleRight = paddle.right;
    if (const std::optional<float> left = demoPaddleLeft(s_.tickCount)) {
        paddleLeft = *left;
        paddleRight = paddleLeft + static_cast<float>(s_.paddleWidth - 1);
        placePaddle(paddleLeft);
    }
}

void Game::ballTurn(int slot, float paddleLeft, float paddleRight) {
    BallTable& b = s_.balls;
    // The working copy: every test of the turn sees the ball where the tick
    // found it, and the kind it had then.
    FloatRect copy = s_.playfield.layer(ballLayer(slot)).location();
    const std::int32_t kind = b.ballKind[slot];

    const auto d = static_cast<std::int32_t>(s_.random.next(32));
    if (kind == kSidewaysBall) {
        b.ballStepX[slot] = 8;
        b.ballStepY[slot] = d < 20 ? 1.0f : 0.0f;
    } else if (kind == kWanderingBall) {
        if (d >= 1 && d <= 9 && copy.top < 450.0f) {
            const StepPair steps = stepLookup(3, d);
            b.ballStepX[slot] = steps.x;
            b.ballStepY[slot] = steps.y;
        }
    } else if (kind == kPiercingSidewaysBall) {
        b.ballStepX[slot] = 7;
        b.ballStepY[slot] = d <= 14 ? 0.0f : 1.0f;
    }

    auto brickAt = [this](float x, float y) {
        const std::int32_t cell = BerekenVakje(x, y);
        return (cell >= 1 && cell <= kCellCount && s_.level.brickMap[cell] != 0) ? cell : 0;
    };

    // Up.
    if (b.ballDirY[slot] == -1.0f) {
        if (copy.top - b.ballStepY[slot] < 0.0f) b.ballDirY[slot] = 1.0f;
        if (const int cell = brickAt(copy.left + 6.0f, copy.top - b.ballStepY[slot])) {
            b.ballDirY[slot] = 1.0f;
            collide(cell, slot, kind, b.ballDirY[slot], -1.0f, copy.top > 12.0f);
        }
    }
    // Down, also for a ball that the up test has just turned.
    if (b.ballDirY[slot] == 1.0f) {
        if (copy.bottom > 502.0f && copy.bottom < 514.0f && copy.right > paddleLeft && copy.left < paddleRight) {
            b.ballDirY[slot] = Berekenterugkaatshoek(slot, copy.left, paddleLeft);
        }
        if (copy.bottom + b.ballStepY[slot] > static_cast<float>(kPlayfieldHeight)) {
            if (s_.floorActive) {
                b.ballDirY[slot] = -1.0f;
            } else {
                lossProcedure(slot, copy);
            }
        }
        if (const int cell = brickAt(copy.left + 6.0f, copy.bottom + b.ballStepY[slot])) {
            b.ballDirY[slot] = -1.0f;
            collide(cell, slot, kind, b.ballDirY[slot], 1.0f, copy.bottom < 500.0f);
        }
    }
    // Right.
    if (b.ballDirX[slot] == 1.0f) {
        if (copy.right + b.ballStepX[slot] > static_cast<float>(kPlayfieldWidth)) b.ballDirX[slot] = -1.0f;
        if (const int cell = brickAt(copy.right + b.ballStepX[slot], copy.top + 6.0f)) {
            b.ballDirX[slot] = -1.0f;
            collide(cell, slot, kind, b.ballDirX[slot], 1.0f, copy.right < 588.0f);
        }
    }
    // Left, also for a ball that the right test has just turned.
    if (b.ballDirX[slot] == -1.0f) {
        if (copy.left - b.ballStepX[slot] < 0.0f) b.ballDirX[slot] = 1.0f;
        if (const int cell = brickAt(copy.left - b.ballStepX[slot], copy.top + 6.0f)) {
            b.ballDirX[slot] = 1.0f;
            collide(cell, slot, kind, b.ballDirX[slot], -1.0f, copy.left > 12.0f);
        }
    }
    // Move.
    copy.top = copy.top + b.ballDirY[slot] * b.ballStepY[slot];
    copy.left = copy.left + b.ballDirX[slot] * b.ballStepX[slot];
    copy.bottom = copy.top + 11.0f;
    copy.right = copy.left + 11.0f;
    s_.playfield.setLocation(ballLayer(slot), copy);
}

// The collision rules. The direction has already been turned to bounce; a
// ball that flies on gets the pass-through direction back, but only where the
// pass-through condition keeps it from being sent through a wall.
void Game::collide(int cell, int slot, std::int32_t kind, float& direction, float passDirection,
                   bool passAllowed) {
    std::uint8_t& hits = s_.level.hitMap[cell];
    const bool strong = hits >= 2;
    switch (kind) {
        case kPiercingBall:
        case kPiercingSidewaysBall:
            if (strong) {
                --hits;
            } else {
                DelBrick(cell, slot);
                if (passAllowed) direction = passDirection;
            }
            break;
        case kCrusherBall:
            DelBrick(cell, slot);
            if (strong && passAllowed) direction = passDirection;
            break;
        default:
            if (strong) {
                --hits;
            } else {
                DelBrick(cell, slot);
            }
            break;
    }
}

float Game::Berekenterugkaatshoek(int slot, float ballLeft, float paddleLeft) {
    BallTable& b = s_.balls;
    const double offset = static_cast<double>(ballLeft) + 6.0 - static_cast<double>(paddleLeft);
    const std::int32_t zone = display::roundHalfEven(offset * 11.0 / static_cast<double>(s_.paddleWidth));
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

// ---------------------------------------------------------------- bricks

bool Game::DelBrick(int cell, int slot) {
    if (s_.level.brickMap[cell] == 0) return true;
    const int x = (cell - 1) % kGridColumns * kCellSize;
    const int y = (cell - 1) / kGridColumns * kCellSize;
    const float ballLeft = s_.playfield.layer(ballLayer(slot)).location().left;
    if (std::fabs(static_cast<float>(x) - ballLeft) > 400.0f) return true;

    s_.level.brickMap[cell] = 0;
    --s_.bricksLeft;
    s_.ssScore.set(s_.ssScore.value() + s_.brickBonus + s_.ballsInPlay / 10);
    const display::IntRect erased = display::eraseBrickCell(s_.playfield.layerPictureForWriting(kBrickLayer), cell);
    s_.playfield.invalidateLayerPixels(kBrickLayer, erased);

    if (s_.bricksLeft < 1) {
        s_.bricksLeft = 0;
        for (const std::uint8_t code : s_.level.brickMap.bytes) {
            if (code != 0) ++s_.bricksLeft;
        }
    }
    if (s_.bricksLeft == 6) s_.level.hitMap.bytes.fill(1);

    const int bonus = s_.level.bonusMap[cell];
    switch (bonus) {
        case 1:
            if (s_.paddleWidth < 600) {
                s_.paddleWidth += 16;
                placePaddle(s_.mouseX - static_cast<float>(s_.paddleWidth / 2));
                setPaddlePicture(9);
            }
            break;
        case 2:
            if (s_.paddleWidth > 48) {
                s_.paddleWidth -= 16;
                placePaddle(s_.mouseX - static_cast<float>(s_.paddleWidth / 2));
                setPaddlePicture(8);
            }
            break;
        case 3:
            if (s_.bricksLeft > 40 && !s_.demoMode) {
                s_.ssLifes.set(s_.ssLifes.value() + 1);
                s_.playfield.setVisible(kBannerLayer, true);
                s_.bannerTicks = 40;
            }
            break;
        case 4: case 5: case 6: case 7: case 8: case 9:
            newBall(bonus - 3, x, y);
            break;
        case 10:
            for (int s = 1; s <= kBallSlots; ++s) {
                if (s_.balls.ballActive[s] && s_.balls.ballSpeedClass[s] < 5) ++s_.balls.ballSpeedClass[s];
            }
            break;
        case 11:
            if (!s_.demoMode) {
                for (int s = 1; s <= kBallSlots; ++s) {
                    if (s_.balls.ballActive[s] && s_.balls.ballSpeedClass[s] > 3) --s_.balls.ballSpeedClass[s];
                }
            }
            break;
        case 12:
            s_.floorActive = true;
            s_.floorTicks = 500;
            TekenFloor(true);
            break;
        case 13: case 14: case 15: case 16: case 17: {
            const std::int32_t from = bonus == 17 ? kWanderingBall : kNormalBall;
            const std::int32_t to = bonus == 17 ? kNormalBall : bonus - 11;
            for (int s = 1; s <= kBallSlots; ++s) {
                if (s_.balls.ballKind[s] == from) {
                    s_.balls.ballKind[s] = to;
                    s_.playfield.assignPicture(ballLayer(s), assets::storedPicture(to));
                }
            }
            break;
        }
        default:
            break;
    }
    return true;
}

void Game::newBall(int kind, int cellLeft, int cellTop) {
    int slot = 0;
    for (int s = 1; s <= kBallSlots; ++s) {
        if (!s_.balls.ballActive[s]) slot = s;
    }
    if (slot == 0) return;
    ++s_.ballsInPlay;
    const int layer = ballLayer(slot);
    s_.playfield.assignPicture(layer, assets::storedPicture(kind));
    const auto l = static_cast<float>(cellLeft);
    const auto t = static_cast<float>(cellTop);
    s_.playfield.setLocation(layer, {l + 2, t + 2, l + 13, t + 13});
    s_.playfield.setVisible(layer, true);
    s_.balls.ballActive[slot] = true;
    s_.balls.ballKind[slot] = kind;
    RandomBalstart(slot, "DOWN");
    if (s_.demoMode) s_.balls.ballSpeedClass[slot] = 5;
}

void Game::setPaddlePicture(int picture) {
    s_.playfield.assignPicture(kPaddleLayer, assets::storedPicture(picture));
}

// ---------------------------------------------------------------- losses

void Game::lossProcedure(int slot, FloatRect& copy) {
    BallTable& b = s_.balls;
    b.ballActive[slot] = false;
    s_.playfield.setVisible(ballLayer(slot), false);
    --s_.ballsInPlay;
    if (s_.ballsInPlay >= 1) return;

    const std::int64_t lives = s_.ssLifes.value();
    s_.ssLifes.set(lives - 1);
    setTimer(false);
    setCursorHidden(false);
    if (lives < 1) {
        host_.refresh();
        host_.showMessage(kGameOver);
        if (!s_.demoMode) HighScore();
        return;
    }
    // A replacement ball waits above the paddle. It climbs 4 pixels a tick
    // until its first paddle rebound gives it steps from its class.
    const int layer = ballLayer(slot);
    s_.playfield.setVisible(layer, true);
    s_.playfield.assignPicture(layer, assets::storedPicture(1));
    s_.playfield.setLocation(layer, {316, 492, 331, 503});
    s_.playfield.setLocation(kPaddleLayer, {270, kPaddleTop, static_cast<float>(s_.paddleWidth + 269), kPaddleBottom});
    b.ballDirY[slot] = -1.0f;
    b.ballStepX[slot] = 1.0f;
    b.ballStepY[slot] = 4.0f;
    b.ballAngle[slot] = 1;
    b.ballKind[slot] = kNormalBall;
    b.ballSpeedClass[slot] = 4;
    b.ballActive[slot] = true;
    s_.ballsInPlay = 1;
    copy.top = 492;
    copy.left = 316;
}

// ---------------------------------------------------------------- levels

void Game::levelCleared() {
    setCursorHidden(false);
    if (s_.ssLevel.value() == 100) {
        host_.refresh();
        host_.showMessage(kCongratulation);
    } else {
        s_.ssLevel.set(s_.ssLevel.value() + 1);
    }
    s_.bannerTicks = 20;
}

void Game::levelChange() {
    setTimer(false);
    setCursorHidden(false);
    if (s_.demoMode) {
        auto n = static_cast<std::int32_t>(s_.random.next(43));
        if (n < 1) n = 44;
        s_.ssLevel.set(n);
    }
    // Each spare ball is worth 100 points.
    const std::int64_t score = s_.ssScore.value();
    s_.ssScore.set(score + s_.ssLifes.value() * 100);
    if (!s_.demoMode) HighScore();
    TekenLevel();
    s_.playfield.setLocation(kPaddleLayer, {270, kPaddleTop, static_cast<float>(s_.paddleWidth + 269), kPaddleBottom});
    if (s_.demoMode) {
        setTimer(true);
    } else {
        SetPause();
    }
}

// ---------------------------------------------------------------- scores

void Game::HighScore() {
    s_.highScores.enterScore(s_.ssScore.value(), static_cast<int>(s_.ssLevel.value()));
    writeScoreFile();
    try {
        s_.highScores.refreshPanel();
    } catch (...) {
        syncHighScoreDisplays();
        throw;
    }
    syncHighScoreDisplays();
}

}  // namespace vo::game
