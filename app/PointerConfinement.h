#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QRect>
#include <functional>
#include <memory>

#include "app/PointerHold.h"

class QWidget;

namespace vo::app {

// Where the pointer is kept while the player plays: 621 x 492 pixels over the
// playfield, from one pixel left of it to ten short of its right edge and from
// 25 below its top to 11 above its bottom, so it can reach neither the side
// panel nor the title bar. `playfieldInWindow` is the playfield's top-left
// pixel in the window's coordinates; the rectangle is in the same coordinates,
// so it moves with the window and needs no screen coordinates (which a Wayland
// desktop does not give). A window zoomed `zoom` times holds the pointer in
// the rectangle as large as it is shown.
[[nodiscard]] QRect confinementRect(QPoint playfieldInWindow, int zoom = 1);

// Keeps the pointer inside a rectangle of the game's window while the game
// wants it confined, by the desktop's own means: a pointer grab confined to the
// rectangle on X11 (Xwayland passes it on to the Wayland compositor), the
// compositor's pointer constraints on a native Wayland session, nothing on
// other platforms (offscreen).
//
// What the game asked (confined or not) and whether the desktop holds the
// pointer now are kept apart: a hold the desktop refused (another program
// holds the pointer) or could not give yet (its seat had no pointer when the
// game asked) leaves the game playable and is tried again when the mouse
// button that started play is let go and at every later confinement;
// while one of the game's modal boxes is open the hold is let go, so the box
// can be clicked, and taken again when the last box closes.
class PointerConfinement : public QObject {
public:
    // Makes the desktop's means, or null when it has none to give now.
    using MakeHold = std::function<std::unique_ptr<PointerHold>()>;

    // `window`: the game's top-level window. `hold`: the desktop's means; by
    // default made from the platform the program runs on at the first
    // confinement, and asked for again at each try until it is there.
    explicit PointerConfinement(QWidget& window, std::unique_ptr<PointerHold> hold = nullptr);
    PointerConfinement(QWidget& window, MakeHold makeHold);
    ~PointerConfinement() override;
    PointerConfinement(const PointerConfinement&) = delete;
    PointerConfinement& operator=(const PointerConfinement&) = delete;

    // Replaces any earlier confinement. `windowRect` is in the window's
    // coordinates.
    void confine(QRect windowRect);
    void release();
    [[nodiscard]] bool isConfined() const noexcept { return confined_; }
    [[nodiscard]] QRect rect() const noexcept { return rect_; }
    // Whether the desktop holds the pointer right now.
    [[nodiscard]] bool isHeld() const noexcept { return held_; }

    // A modal box of the game opens or closes; boxes may nest.
    void modalOpened();
    void modalClosed();

    // How often a moving pointer asks a desktop that had no means to give.
    static constexpr int kAskAgainEveryMs = 250;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void takeHold();
    bool tryHold();
    void letGo();
    void tryAgainLater(bool on);

    QWidget& window_;
    std::unique_ptr<PointerHold> hold_;
    MakeHold makeHold_;
    QElapsedTimer lastAsked_;
    bool confined_ = false;
    bool held_ = false;
    bool retryPending_ = false;
    int modalDepth_ = 0;
    QRect rect_;
};

// The desktop's means for the platform this program runs on ("xcb",
// "wayland"), or null where there are none.
[[nodiscard]] std::unique_ptr<PointerHold> pointerHoldForPlatform();

}  // namespace vo::app
