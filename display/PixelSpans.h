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

// A span of 4 to 16 pixels is copied as four blocks of four pixels, at 0 and at
// these three offsets, overlapping as the width needs: the same few moves for
// every width, with no branch on it.
struct Blocks {
    int second;
    int third;
    int fourth;
};

constexpr Blocks blocksFor(int width) noexcept {
    return {width - 4 < 4 ? width - 4 : 4, width - 8 > 0 ? width - 8 : 0, width - 4};
}

// All four blocks are read before any is written.
[[gnu::always_inline]] inline void copyBlocks(TColor32* dst, const TColor32* src, const Blocks& at) noexcept {
    constexpr std::size_t kBlock = 4 * sizeof(TColor32);
    TColor32 a[4], b[4], c[4], d[4];
    std::memcpy(a, src, kBlock);
    std::memcpy(b, src + at.second, kBlock);
    std::memcpy(c, src + at.third, kBlock);
    std::memcpy(d, src + at.fourth, kBlock);
    std::memcpy(dst, a, kBlock);
    std::memcpy(dst + at.second, b, kBlock);
    std::memcpy(dst + at.third, c, kBlock);
    std::memcpy(dst + at.fourth, d, kBlock);
}

// Spans narrower than a brick (a ball's row, a gap) are copied in place, in
// blocks; one way for every width from 4 to 16, so that spans of varying widths
// (balls' rows, the rectangles around moved balls) take the same branch every
// time. dst and src never overlap (a frame and a picture).
inline void copy(TColor32* dst, const TColor32* src, int width) noexcept {
    if (width >= 4 && width <= 16) [[likely]] {
        copyBlocks(dst, src, blocksFor(width));
    } else if (width > 16) {
        std::memcpy(dst, src, static_cast<std::size_t>(width) * sizeof(TColor32));
    } else {
        for (int i = 0; i < width; ++i) dst[i] = src[i];
    }
}

// `rows` rows of `width` pixels, each row as copy() does it, with the choice
// made once for all of them.
inline void copyRows(TColor32* dst, std::size_t dstStride, const TColor32* src, std::size_t srcStride, int width,
                     int rows) noexcept {
    if (width >= 4 && width <= 16) [[likely]] {
        const Blocks blocks = blocksFor(width);
        for (int y = 0; y < rows; ++y, dst += dstStride, src += srcStride) copyBlocks(dst, src, blocks);
    } else {
        for (int y = 0; y < rows; ++y, dst += dstStride, src += srcStride) copy(dst, src, width);
    }
}

inline void fill(TColor32* dst, TColor32 color, int width) noexcept {
    for (int i = 0; i < width; ++i) dst[i] = color;
}

// Every pixel of src has 0 < alpha < 255.
inline void blendPartial(TColor32* dst, const TColor32* src, int width) noexcept {
    for (int i = 0; i < width; ++i) dst[i] = blendPartial(src[i], dst[i]);
}

}  // namespace vo::display::spans
