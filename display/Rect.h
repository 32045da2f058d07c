/*
 * Holds the whole-pixel rectangles that are clipped and joined as damage, and the float rectangles
 * that place layers before rounding.
 */
#pragma once

#include <algorithm>

namespace vo::display {

// Whole-pixel rectangle, right and bottom exclusive.
struct IntRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    [[nodiscard]] constexpr bool empty() const noexcept { return right <= left || bottom <= top; }
    [[nodiscard]] constexpr int width() const noexcept { return right - left; }
    [[nodiscard]] constexpr int height() const noexcept { return bottom - top; }
    // Rectangles that do not meet give an inverted result, not a zero one: columns 0 to 10 and 20
    // to 30 give left 20, right 10, which empty() reports.
    [[nodiscard]] constexpr IntRect intersected(const IntRect& o) const noexcept {
        return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
    }
    [[nodiscard]] constexpr IntRect united(const IntRect& o) const noexcept {
        // An empty rectangle must not stretch the result: the default one joined with (50, 50, 60,
        // 60) leaves that unchanged.
        if (empty()) return o;
        if (o.empty()) return *this;
        return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom)};
    }
    constexpr bool operator==(const IntRect&) const = default;
};

// A layer's location: single-precision playfield pixels, stored exactly as given.
struct FloatRect {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    constexpr bool operator==(const FloatRect&) const = default;
};

}  // namespace vo::display
