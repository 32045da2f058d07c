#pragma once

#include <cstdint>

namespace vo::display {

// A 32-bit colour: alpha in bits 24..31, then red, green, blue. Alpha 0 is fully
// transparent, 255 opaque. The memory layout is that of QImage::Format_ARGB32.
using TColor32 = std::uint32_t;

// From four bytes red, green, blue, alpha.
[[nodiscard]] constexpr TColor32 color32(std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                         std::uint8_t a = 255) noexcept {
    return (TColor32{a} << 24) | (TColor32{r} << 16) | (TColor32{g} << 8) | TColor32{b};
}

// From a window-system colour value 0x00BBGGRR (red in the low byte): opaque.
[[nodiscard]] constexpr TColor32 color32FromWinColor(std::uint32_t winColor) noexcept {
    return color32(static_cast<std::uint8_t>(winColor & 0xFF), static_cast<std::uint8_t>((winColor >> 8) & 0xFF),
                   static_cast<std::uint8_t>((winColor >> 16) & 0xFF), 255);
}

[[nodiscard]] constexpr std::uint8_t alphaOf(TColor32 c) noexcept { return c >> 24; }
[[nodiscard]] constexpr std::uint8_t redOf(TColor32 c) noexcept { return (c >> 16) & 0xFF; }
[[nodiscard]] constexpr std::uint8_t greenOf(TColor32 c) noexcept { return (c >> 8) & 0xFF; }
[[nodiscard]] constexpr std::uint8_t blueOf(TColor32 c) noexcept { return c & 0xFF; }

inline constexpr TColor32 kOpaqueBlack = 0xFF000000u;
inline constexpr TColor32 kOpaqueRed = 0xFFFF0000u;
inline constexpr TColor32 kTransparent = 0x00000000u;

}  // namespace vo::display
