#include "app/PlayInput.h"

#include <cstdio>

#include <QFileInfo>
#include <QKeyEvent>
#include <QWidget>

#include "game/Game.h"

namespace vo::app {
namespace {

DevicePointer::Direction directionOf(int key) {
    switch (key) {
        case Qt::Key_Left:
        case Qt::Key_A:
            return DevicePointer::Direction::Left;
        case Qt::Key_Right:
        case Qt::Key_D:
            return DevicePointer::Direction::Right;
        default:
            return DevicePointer::Direction::None;
    }
}

}  // namespace

PlayInput::PlayInput(QWidget& window, const game::Game& game, const QTimer& gameTimer, Hooks hooks)
    : window_(window), game_(game), gameTimer_(gameTimer), hooks_(std::move(hooks)) {}

PlayInput::~PlayInput() = default;

// ---------------------------------------------------------------- keys

void PlayInput::sendDevicePointer() {
    const double ms = sinceDevicePointer_.isValid() ? static_cast<double>(sinceDevicePointer_.restart()) : 0.0;
    if (!sinceDevicePointer_.isValid()) sinceDevicePointer_.start();
    if (const std::optional<int> x = devicePointer_.advance(ms)) play(game::PointerMoved{*x});
}

void PlayInput::beforeTick() { sendDevicePointer(); }

void PlayInput::afterTick() {
    if (gamepads_) pollGamepads();
}

void PlayInput::mouseMoved(int x) { devicePointer_.mouseAt(x); }

void PlayInput::windowDeactivated() { devicePointer_.releaseAll(); }

bool PlayInput::keyPressed(const QKeyEvent& event) {
    // Keys held with Ctrl or Alt belong to the desktop and to the window's
    // own commands, never to play.
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const int key = event.key();
    if (const DevicePointer::Direction d = directionOf(key); d != DevicePointer::Direction::None) {
        if (!event.isAutoRepeat()) {
            // The keys go on from where the paddle's pointer stands now.
            if (!devicePointer_.moving()) devicePointer_.mouseAt(static_cast<int>(game_.state().mouseX));
            devicePointer_.keyDown(d);
            sinceDevicePointer_.restart();
        }
        return true;
    }
    if (event.isAutoRepeat()) return true;
    switch (key) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            play(game::PlayfieldPressed{game::MouseButton::Left});
            return true;
        case Qt::Key_P:
        case Qt::Key_Pause:
        case Qt::Key_Escape:  // pauses, which lets the pointer go
            play(game::PlayfieldPressed{game::MouseButton::Right});
            return true;
        case Qt::Key_M:
            hooks_.toggleSound();
            return true;
        case Qt::Key_F2:
            play(game::ModeClicked{game::Mode::Championship});
            return true;
        case Qt::Key_F3:
            play(game::ModeClicked{game::Mode::FreeLevel});
            return true;
        case Qt::Key_F4:
            play(game::ModeClicked{game::Mode::Demo});
            return true;
        case Qt::Key_Up:
        case Qt::Key_PageUp:
            if (game_.state().spinnerVisible) play(game::SpinnerClicked{game::Arrow::Up});
            return true;
        case Qt::Key_Down:
        case Qt::Key_PageDown:
            if (game_.state().spinnerVisible) play(game::SpinnerClicked{game::Arrow::Down});
            return true;
        default:
            return false;
    }
}

bool PlayInput::keyReleased(const QKeyEvent& event) {
    const DevicePointer::Direction d = directionOf(event.key());
    if (d == DevicePointer::Direction::None || event.isAutoRepeat()) return false;
    devicePointer_.keyUp(d);
    return true;
}

// ---------------------------------------------------------------- gamepads

void PlayInput::useGamepads() {
    gamepads_ = std::make_unique<Gamepads>(devicePointer_, [this](Gamepads::Press p) { gamepadPressed(p); });
    if (!gamepads_->started()) {
        std::fprintf(stderr, "velmora: no gamepads: %s\n", gamepads_->trouble().c_str());
        gamepads_.reset();
        return;
    }
    // The game timer looks at them at each firing; while it stands still
    // (paused, between games, a dialog open) this one does, so that A starts.
    gamepadTimer_.setInterval(50);
    connect(&gamepadTimer_, &QTimer::timeout, this, [this] {
        if (!gameTimer_.isActive() || hooks_.inDialog()) pollGamepads();
    });
    gamepadTimer_.start();
}

void PlayInput::pollGamepads() {
    // The stick and the D-pad go on from where the paddle's pointer stands now.
    const bool wasMoving = devicePointer_.moving();
    if (!wasMoving) devicePointer_.mouseAt(static_cast<int>(game_.state().mouseX));
    gamepads_->poll();
    if (!wasMoving && devicePointer_.moving()) sinceDevicePointer_.restart();
}

void PlayInput::gamepadPressed(Gamepads::Press press) {
    // Inside a dialog of the game a handler is still running; a window in the
    // background is not the one the player plays.
    if (hooks_.inDialog() || !window_.isActiveWindow()) return;
    const game::GameState& s = game_.state();
    switch (press) {
        case Gamepads::Press::Go:
            return play(game::PlayfieldPressed{game::MouseButton::Left});
        case Gamepads::Press::Pause:
            return play(game::PlayfieldPressed{game::MouseButton::Right});
        case Gamepads::Press::Lost:  // a game in play pauses, as a right click pauses it
            if (s.playing && s.timerEnabled) play(game::PlayfieldPressed{game::MouseButton::Right});
            return;
    }
}

}  // namespace vo::app
