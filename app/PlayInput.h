#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/DevicePointer.h"
#include "app/Gamepads.h"
#include "game/Input.h"

class QKeyEvent;
class QWidget;

namespace vo::game {
class Game;
}

namespace vo::app {

// The player's keys and gamepads beside the mouse: the keys and the stick
// move the paddle through their own pointer (DevicePointer), their buttons
// start, go on and pause. What they do reaches the game through `play`, as
// the window's other inputs do.
class PlayInput : public QObject {
public:
    // What the input needs of its window.
    struct Hooks {
        // Hands an input of the player to the game.
        std::function<void(const game::Input&)> play;
        // A dialog of the game is open (a handler of the game is still running).
        std::function<bool()> inDialog;
        // The player pressed M: sound on or off.
        std::function<void()> toggleSound;
    };

    // `window` is the game's window (the gamepads play only while it is the
    // active one), `gameTimer` the timer that runs the game's ticks.
    PlayInput(QWidget& window, const game::Game& game, const QTimer& gameTimer, Hooks hooks);
    ~PlayInput() override;
    PlayInput(const PlayInput&) = delete;
    PlayInput& operator=(const PlayInput&) = delete;

    // A key of the window went down or up. Returns whether it was one of
    // play's; the others (those held with Ctrl, Alt or Meta among them) are
    // the window's to pass on.
    bool keyPressed(const QKeyEvent& event);
    bool keyReleased(const QKeyEvent& event);
    // The mouse moved over the playfield: it takes the paddle back.
    void mouseMoved(int x);
    // The window lost the focus: no key-up comes now, so no key stays held.
    void windowDeactivated();

    // Around a tick of the game timer: before it, the keys' and gamepad's
    // pointer, moved since the last firing, reaches the game as a pointer
    // move; after it, the gamepads are looked at (the stick moves at the next
    // firing, as a key would).
    void beforeTick();
    void afterTick();

    // Lets the gamepads play beside the keys and the mouse. Without SDL's
    // game controllers the game plays on without them and says so on
    // standard error.
    void useGamepads();
    [[nodiscard]] const Gamepads* gamepads() const noexcept { return gamepads_.get(); }

private:
    void play(const game::Input& input) { hooks_.play(input); }
    void sendDevicePointer();
    // What the gamepads did since the last look.
    void pollGamepads();
    void gamepadPressed(Gamepads::Press press);

    QWidget& window_;
    const game::Game& game_;
    const QTimer& gameTimer_;
    Hooks hooks_;
    DevicePointer devicePointer_;
    QElapsedTimer sinceDevicePointer_;
    std::unique_ptr<Gamepads> gamepads_;
    QTimer gamepadTimer_;  // looks at the gamepads while the game timer does not
};

}  // namespace vo::app
