#pragma once

// Small drawing helpers shared by the code that draws the game's pictures:
// colour arithmetic, shapes painted with anti-aliased edges, and a periodic
// noise for textures that tile without seams. Everything is deterministic.

#include <cstdint>
#include <functional>

#include "display/Picture.h"

namespace vo::assets {

struct Rgb {
    double r = 0;
    double g = 0;
    double b = 0;
};

[[nodiscard]] display::TColor32 toColor(const Rgb& c, std::uint8_t alpha = 255) noexcept;
[[nodiscard]] Rgb toRgb(display::TColor32 c) noexcept;
[[nodiscard]] Rgb mix(const Rgb& a, const Rgb& b, double t) noexcept;
[[nodiscard]] Rgb scale(const Rgb& c, double f) noexcept;
[[nodiscard]] double smoothstep(double edge0, double edge1, double x) noexcept;

// A point of the picture plane (pixel centres at x + 0.5, y + 0.5) inside a shape?
using Shape = std::function<bool(double x, double y)>;
// The colour a shape paints at a point.
using Paint = std::function<Rgb(double x, double y)>;

// Paints the shape over the picture within [x0, x1) x [y0, y1), each pixel
// mixed with the paint by the share of its 4 x 4 sample points inside.
void fillShape(display::Picture& picture, int x0, int y0, int x1, int y1, const Shape& shape, const Paint& paint);

// Shapes.
[[nodiscard]] Shape disc(double cx, double cy, double r);
[[nodiscard]] Shape ring(double cx, double cy, double inner, double outer);
[[nodiscard]] Shape ellipse(double cx, double cy, double rx, double ry);
[[nodiscard]] Shape box(double x0, double y0, double x1, double y1);
// A thick line with round ends.
[[nodiscard]] Shape segment(double ax, double ay, double bx, double by, double halfWidth);

// Moves each channel of the picture's opaque pixels by the same amount so that
// their average comes out at `target` (clamped, so a second pass comes closer).
void shiftAverage(display::Picture& picture, const Rgb& target);
[[nodiscard]] Rgb averageColor(const display::Picture& picture);

// A small fixed pseudo-random sequence for the drawings (not the game's).
class DrawRandom {
public:
    explicit DrawRandom(std::uint32_t seed) noexcept : state_(seed * 2654435761u + 1u) {}
    std::uint32_t next() noexcept {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // 0 <= value < 1
    double unit() noexcept { return (next() >> 8) * (1.0 / 16777216.0); }
    double range(double lo, double hi) noexcept { return lo + (hi - lo) * unit(); }

private:
    std::uint32_t state_;
};

// Smooth value noise in 0..1 that repeats every periodX units in x and every
// periodY units in y.
[[nodiscard]] double periodicNoise(double x, double y, int periodX, int periodY, std::uint32_t seed) noexcept;
// Octaves of periodicNoise, each of double frequency and half weight, in 0..1.
[[nodiscard]] double periodicFbm(double x, double y, int periodX, int periodY, int octaves,
                                 std::uint32_t seed) noexcept;
// The same with one period for both directions.
[[nodiscard]] inline double periodicFbm(double x, double y, int period, int octaves, std::uint32_t seed) noexcept {
    return periodicFbm(x, y, period, period, octaves, seed);
}

}  // namespace vo::assets
