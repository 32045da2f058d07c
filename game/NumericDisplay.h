#pragma once

#include <cstdint>

namespace vo::game {

// What a seven-segment display of the side panel may show: its bounds, its
// digits and the value it shows before the game sets one. The game's displays
// and the window's widgets are both made from these.
struct DisplayRange {
    std::int64_t min;
    std::int64_t max;
    std::int64_t initial;
    int digits;

    // The nearest bound for a value outside the range: nothing is refused.
    [[nodiscard]] constexpr std::int64_t clamp(std::int64_t v) const noexcept {
        return v < min ? min : (v > max ? max : v);
    }
};

// The last level of the set: clearing it ends the game with the congratulation.
inline constexpr std::int64_t kLastLevel = 100;
// The lives a new game (and the Demo) starts with.
inline constexpr std::int64_t kStartingLives = 2;

inline constexpr DisplayRange kLevelRange{1, kLastLevel, 1, 3};        // levelDisplay
inline constexpr DisplayRange kScoreRange{0, 999'999'999, 0, 8};       // scoreDisplay
inline constexpr DisplayRange kLifesRange{0, 999, kStartingLives, 3};  // livesDisplay
inline constexpr DisplayRange kHighScoreRange{0, 9'999'999, 0, 7};     // VrNum2..VrNum11

// A seven-segment numeric display as game state: a value within its range.
// Every set stores the nearest bound for a value outside the range.
class NumericDisplay {
public:
    constexpr explicit NumericDisplay(const DisplayRange& range) noexcept
        : range_(range), value_(range.clamp(range.initial)) {}

    [[nodiscard]] constexpr std::int64_t value() const noexcept { return value_; }
    // Returns whether the stored value changed (the widget repaints only then).
    constexpr bool set(std::int64_t v) noexcept {
        const std::int64_t c = range_.clamp(v);
        if (c == value_) return false;
        value_ = c;
        return true;
    }
    [[nodiscard]] constexpr const DisplayRange& range() const noexcept { return range_; }
    [[nodiscard]] constexpr std::int64_t min() const noexcept { return range_.min; }
    [[nodiscard]] constexpr std::int64_t max() const noexcept { return range_.max; }
    [[nodiscard]] constexpr int digits() const noexcept { return range_.digits; }

private:
    DisplayRange range_;
    std::int64_t value_;
};

}  // namespace vo::game
