#pragma once

#include <cstdint>

namespace vo::levels {

// The paddle's width at start-up and the narrowest a level or a bonus makes it.
inline constexpr std::int32_t kNarrowestPaddleWidth = 48;

// Paddle width from header byte 1: code w gives w * 16 + 48 pixels for w 0..36;
// any larger code gives the narrowest paddle.
[[nodiscard]] constexpr std::int32_t paddleWidthFromCode(std::uint8_t w) noexcept {
    return w <= 36 ? w * 16 + kNarrowestPaddleWidth : kNarrowestPaddleWidth;
}

// Safety floor from header byte 5: code f keeps the floor for f x 100 ticks; 0 gives none.
[[nodiscard]] constexpr std::int32_t floorTicksFromCode(std::uint8_t f) noexcept { return f * 100; }

// Ball speed class from header byte 3: 3, 4 or 5; anything else is 4.
[[nodiscard]] constexpr std::uint8_t normalizedSpeedClass(std::uint8_t c) noexcept { return (c < 3 || c > 5) ? 4 : c; }

}  // namespace vo::levels
