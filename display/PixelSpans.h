#pragma once

// The inner loops of composing: one span of pixels at a time (dst, src, width),
// with the choice of operation made once per span, never per pixel.

#include <algorithm>
#include <cstring>

#include "display/Color.h"

namespace vo::display::spans {

// F over B for 0 < alpha(F) < 255: each of red, green and blue becomes
// ((F - B) * a + 256 * B + 128) div 256, which is (F * a + B * (256 - a) + 128)
// div 256 and never negative; B keeps its alpha. Red and blue are worked out
// side by side in one 32-bit word: each sum stays below 65536, so the two
// never touch.
[[nodiscard]] inline TColor32 blendPartial(TColor32 f, TColor32 b) noexcept {
    const TColor32 a = f >> 24;
    const TColor32 na = 256 - a;
    const TColor32 rb = (((f & 0x00FF00FFu) * a + (b & 0x00FF00FFu) * na + 0x00800080u) >> 8) & 0x00FF00FFu;
    const TColor32 g = ((((f >> 8) & 0xFFu) * a + ((b >> 8) & 0xFFu) * na + 0x80u) >> 8) & 0xFFu;
    return (b & 0xFF000000u) | rb | (g << 8);
}

// The whole blend rule: alpha 0 leaves B, alpha 255 gives F.
[[nodiscard]] inline TColor32 blend(TColor32 f, TColor32 b) noexcept {
    const TColor32 a = f >> 24;
    if (a == 0) return b;
    if (a == 255) return f;
    return blendPartial(f, b);
}

// Spans narrower than a brick (a ball's row, a gap) are copied in place. One
// way for every width from 4 to 16, four blocks of four pixels that overlap as
// the width needs, so that spans of varying widths (balls' rows, the rectangles
// around moved balls) take the same branch every time.
// dst and src never overlap (a frame and a picture).
inline void copy(TColor32* dst, const TColor32* src, int width) noexcept {
    constexpr std::size_t kPixel = sizeof(TColor32);
    constexpr std::size_t kBlock = 4 * kPixel;
    if (width >= 4 && width <= 16) [[likely]] {
        const int second = std::min(4, width - 4);
        const int third = std::max(0, width - 8);
        const int fourth = width - 4;
        TColor32 a[4], b[4], c[4], d[4];
        std::memcpy(a, src, kBlock);
        std::memcpy(b, src + second, kBlock);
        std::memcpy(c, src + third, kBlock);
        std::memcpy(d, src + fourth, kBlock);
        std::memcpy(dst, a, kBlock);
        std::memcpy(dst + second, b, kBlock);
        std::memcpy(dst + third, c, kBlock);
        std::memcpy(dst + fourth, d, kBlock);
    } else if (width > 16) {
        std::memcpy(dst, src, static_cast<std::size_t>(width) * kPixel);
    } else {
        for (int i = 0; i < width; ++i) dst[i] = src[i];
    }
}

inline void fill(TColor32* dst, TColor32 color, int width) noexcept {
    for (int i = 0; i < width; ++i) dst[i] = color;
}

// Every pixel of src has 0 < alpha < 255.
inline void blendPartial(TColor32* dst, const TColor32* src, int width) noexcept {
    for (int i = 0; i < width; ++i) dst[i] = blendPartial(src[i], dst[i]);
}

// The same two for a stretched picture: destination pixel i takes src[columns[i]].
inline void copyGather(TColor32* dst, const TColor32* src, const int* columns, int width) noexcept {
    for (int i = 0; i < width; ++i) dst[i] = src[columns[i]];
}

inline void blendPartialGather(TColor32* dst, const TColor32* src, const int* columns, int width) noexcept {
    for (int i = 0; i < width; ++i) dst[i] = blendPartial(src[columns[i]], dst[i]);
}

}  // namespace vo::display::spans
