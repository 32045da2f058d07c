#pragma once

#include <cstdint>

namespace vo::game {

// A seven-segment numeric display as game state: a value within Min..Max. Every
// set stores the nearest bound for a value outside the range; nothing is refused.
class NumericDisplay {
public:
    constexpr NumericDisplay(std::int64_t min, std::int64_t max, std::int64_t value,
                             int digits) noexcept
        : min_(min), max_(max), value_(clamp(value)), digits_(digits) {}

    [[nodiscard]] constexpr std::int64_t value() const noexcept { return value_; }
    // Returns whether the stored value changed (the widget repaints only then).
    constexpr bool set(std::int64_t v) noexcept {
        const std::int64_t c = clamp(v);
        if (c == value_) return false;
        value_ = c;
        return true;
    }
    [[nodiscard]] constexpr std::int64_t min() const noexcept { return min_; }
    [[nodiscard]] constexpr std::int64_t max() const noexcept { return max_; }
    [[nodiscard]] constexpr int digits() const noexcept { return digits_; }

private:
    [[nodiscard]] constexpr std::int64_t clamp(std::int64_t v) const noexcept {
        return v < min_ ? min_ : (v > max_ ? max_ : v);
    }
    std::int64_t min_;
    std::int64_t max_;
    std::int64_t value_;
    int digits_;
};

}  // namespace vo::game
