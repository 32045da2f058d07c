#include "game/Game.h"

#include <exception>
#include <utility>

#include "common/Errors.h"
#include "game/LevelFlow.h"
#include "game/StartUp.h"
#include "game/Tick.h"

namespace vo::game {

namespace {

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

Game::Game(Host& host, std::string appDir, std::optional<std::uint32_t> seed)
    : files_(std::move(appDir)),
      presenter_(s_, scenery_),
      window_(host, s_, happened_, [this] { presenter_.present(happened_.paint); }),
      rules_{s_, window_, files_, scenery_, happened_},
      seed_(seed) {}

// ---------------------------------------------------------------- handlers

template <typename Step>
void Game::runHandler(Step&& step) {
    HandlerScope scope(inHandler_);
    try {
        std::forward<Step>(step)();
    } catch (const std::exception& e) {
        window_.reportError(e.what(), errorDetail(e));
    }
    window_.refresh();
}

void Game::start() {
    if (s_.started || inHandler_) return;
    s_.started = true;
    runHandler([this] { startUp(rules_, seed_ ? *seed_ : Random::seedFromTimeOfDay()); });
}

void Game::pointerPressed(MouseButton button) {
    if (!idle()) return;
    runHandler([this, button] {
        if (button == MouseButton::Right) {
            window_.pausePlay();
        } else if (s_.levelReady) {
            // A level whose read failed has no ball and no bricks: playing it
            // would count it as cleared at the first tick.
            if (!s_.timerEnabled) happened_.cue(Cue::BallReleased, (s_.paddle.left + s_.paddle.right) / 2);
            window_.startPlay();
        }
    });
}

void Game::pointerMoved(int x) {
    if (!idle()) return;
    s_.mouseX = static_cast<float>(x);
}

void Game::championshipClicked() {
    if (!idle()) return;
    runHandler([this] { startNewGame(rules_, true); });
}

void Game::freeLevelClicked() {
    if (!idle()) return;
    runHandler([this] { startNewGame(rules_, false); });
}

void Game::demoClicked() {
    if (!idle()) return;
    runHandler([this] { startDemo(rules_); });
}

void Game::levelUpClicked() {
    if (!idle() || !s_.spinnerVisible) return;
    runHandler([this] { levelUp(rules_); });
}

void Game::levelDownClicked() {
    if (!idle() || !s_.spinnerVisible) return;
    runHandler([this] { levelDown(rules_); });
}

void Game::webSiteClicked() {
    if (inHandler_) return;
    runHandler([this] { window_.openWebSite(); });
}

// A timer event that arrives while another handler runs (a modal message box
// lets timer events through) is dropped: a tick never runs inside a handler.
void Game::timerTick() {
    if (!idle() || !s_.timerEnabled || !s_.levelReady) return;
    runHandler([this] { tick(rules_); });
}

}  // namespace vo::game
