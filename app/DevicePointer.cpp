/*
 * Turns held keys or a stick position into pointer steps. The input methods only record state;
 * advance turns it into speed and distance, with held keys overriding the stick. Mouse and devices
 * share x_, so either continues where the other stopped.
 */
#include "app/DevicePointer.h"

#include <algorithm>
#include <cmath>

namespace vo::app {

void DevicePointer::mouseAt(int x) noexcept {
    x_ = std::clamp(static_cast<double>(x), static_cast<double>(kLeftmost), static_cast<double>(kRightmost));
    // Kept unclamped: after a mouse position out of range, the next movement reports the clamped x
    // even when pushing against that edge.
    shownX_ = x;
}

void DevicePointer::keyDown(Direction d) noexcept {
    if (d == Direction::Left) leftHeld_ = true;
    if (d == Direction::Right) rightHeld_ = true;
    if (d != Direction::None) lastHeld_ = d;
}

void DevicePointer::keyUp(Direction d) noexcept {
    if (d == Direction::Left) leftHeld_ = false;
    if (d == Direction::Right) rightHeld_ = false;
    // Releasing the newer key hands the direction back to the one still held.
    if (d == lastHeld_) lastHeld_ = leftHeld_ ? Direction::Left : rightHeld_ ? Direction::Right : Direction::None;
}

void DevicePointer::releaseAll() noexcept {
    leftHeld_ = rightHeld_ = false;
    lastHeld_ = Direction::None;
    stick_ = 0;
}

void DevicePointer::stickAt(double position) noexcept {
    stick_ = std::isfinite(position) ? std::clamp(position, -1.0, 1.0) : 0.0;
}

DevicePointer::Direction DevicePointer::keyDirection() const noexcept {
    if (leftHeld_ && rightHeld_) return lastHeld_;
    if (leftHeld_) return Direction::Left;
    if (rightHeld_) return Direction::Right;
    return Direction::None;
}

bool DevicePointer::moving() const noexcept {
    return keyDirection() != Direction::None || std::fabs(stick_) > kDeadZone;
}

std::optional<int> DevicePointer::advance(double ms) noexcept {
    // Written this way round to reject NaN as well.
    if (!(ms > 0)) return std::nullopt;
    ms = std::min(ms, 250.0);  // a stalled window does not send the paddle across at once
    double speed = 0;          // pixels a second, signed
    const Direction keys = keyDirection();
    if (keys != Direction::None) {
        if (keys != rampDirection_) {
            rampDirection_ = keys;
            heldMs_ = 0;
        }
        heldMs_ += ms;
        // After 150 ms held the share is 0.75.
        const double share = 0.5 + 0.5 * std::min(heldMs_ / kRampMs, 1.0);
        speed = (keys == Direction::Left ? -1 : 1) * share * kFullSpeed;
    } else {
        rampDirection_ = Direction::None;
        heldMs_ = 0;
        const double reach = std::fabs(stick_);
        if (reach > kDeadZone) {
            // Rescaled so speed rises from zero at the dead zone's edge: 0.625 gives half speed.
            const double share = (reach - kDeadZone) / (1 - kDeadZone);
            speed = (stick_ < 0 ? -1 : 1) * share * kFullSpeed;
        }
    }
    if (speed == 0) return std::nullopt;
    x_ = std::clamp(x_ + speed * ms / 1000.0, static_cast<double>(kLeftmost), static_cast<double>(kRightmost));
    const int whole = static_cast<int>(std::lround(x_));
    // x_ keeps its fraction, so slow movement adds up across calls until a whole pixel changes.
    if (whole == shownX_) return std::nullopt;
    shownX_ = whole;
    return whole;
}

}  // namespace vo::app
