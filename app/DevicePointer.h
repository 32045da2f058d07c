#pragma once

#include <optional>

#include "common/Geometry.h"

namespace vo::app {

// The pointer that the keys and the gamepad move, beside the mouse. The game
// never learns which device played: a change of this pointer reaches it as a
// pointer move at the tick, as a mouse move would.
//
// Keys: held left or right, the pointer starts at half speed and comes to
// full speed over kRampMs; a change of direction starts again at half. At
// full speed it crosses the playfield in about 0.8 s. The stick: past its dead
// zone, the speed follows how far it is pushed, without a ramp.
class DevicePointer {
public:
    static constexpr double kFullSpeed = kPlayfieldWidth / 0.8;  // playfield pixels a second
    static constexpr double kRampMs = 300;
    // The part of the stick's reach (0..1) that moves nothing: worn sticks
    // rest a little off their middle.
    static constexpr double kDeadZone = 0.25;
    // Where the pointer can go: the rectangle the game holds the mouse in.
    static constexpr int kLeftmost = kPointerHoldLeft;
    static constexpr int kRightmost = kPointerHoldRight;

    enum class Direction { None, Left, Right };

    // The mouse moved to x: the mouse has the pointer again, and the keys and
    // stick go on from there.
    void mouseAt(int x) noexcept;
    // A movement key went down or up. A key released that is not held (its
    // press was never seen) changes nothing.
    void keyDown(Direction d) noexcept;
    void keyUp(Direction d) noexcept;
    // Every key let go (the window lost the focus: no key-up will come).
    void releaseAll() noexcept;
    // The stick's horizontal position, -1 (left) .. 1 (right); the D-pad
    // counts as a held key.
    void stickAt(double position) noexcept;

    // The time since the last advance passed; returns the new x when the
    // pointer moved to another whole pixel, else nothing.
    std::optional<int> advance(double ms) noexcept;
    [[nodiscard]] double x() const noexcept { return x_; }
    [[nodiscard]] bool moving() const noexcept;

private:
    [[nodiscard]] Direction keyDirection() const noexcept;

    double x_ = 315;
    int shownX_ = 315;
    bool leftHeld_ = false;
    bool rightHeld_ = false;
    Direction lastHeld_ = Direction::None;  // the key pressed last wins while both are held
    Direction rampDirection_ = Direction::None;
    double heldMs_ = 0;
    double stick_ = 0;
};

}  // namespace vo::app
