/*
 * Does the colour arithmetic, shape filling and tileable noise in floating point, returning to
 * 8-bit channels only when a pixel is written. Shapes and paints are small callables: the shape
 * constructors return point tests, and fillShape samples them and blends the paint over what the
 * picture already holds, so later fills cover earlier ones. The noise hashes wrapped lattice
 * points, which makes it repeat exactly and give the same result for the same seed.
 */
#include "assets/Paint.h"

#include <algorithm>
#include <cmath>

namespace vo::assets {

using display::Picture;
using display::TColor32;

namespace {

// Clamping here lets the other colour helpers run out of range in between: -3 becomes 0 and 300
// becomes 255.
std::uint8_t channel(double v) noexcept { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

// Works in unsigned arithmetic, where overflow wraps by definition, so large products are well
// defined.
std::uint32_t hash(int x, int y, std::uint32_t seed) noexcept {
    std::uint32_t h =
        seed ^ (static_cast<std::uint32_t>(x) * 374761393u) ^ (static_cast<std::uint32_t>(y) * 668265263u);
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// The % of a negative number is negative or zero in C++, hence the second step: wrap(-1, 16) is
// (-1 + 16) % 16 = 15. The period must be positive.
int wrap(int v, int period) noexcept { return ((v % period) + period) % period; }

}  // namespace

TColor32 toColor(const Rgb& c, std::uint8_t alpha) noexcept {
    return display::color32(channel(c.r), channel(c.g), channel(c.b), alpha);
}

Rgb toRgb(TColor32 c) noexcept {
    return {static_cast<double>(display::redOf(c)), static_cast<double>(display::greenOf(c)),
            static_cast<double>(display::blueOf(c))};
}

// t is not clamped; values outside 0..1 extrapolate past a or b.
Rgb mix(const Rgb& a, const Rgb& b, double t) noexcept {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb scale(const Rgb& c, double f) noexcept { return {c.r * f, c.g * f, c.b * f}; }

double smoothstep(double edge0, double edge1, double x) noexcept {
    // The two edges must differ, or this divides by zero. With edges 0 and 6, x = 1.5 gives t =
    // 0.25 and a result of 0.15625.
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// The rectangle is cut to the picture, but it must enclose the whole shape, since parts outside it
// are not painted.
void fillShape(Picture& picture, int x0, int y0, int x1, int y1, const Shape& shape, const Paint& paint) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, picture.width());
    y1 = std::min(y1, picture.height());
    constexpr int kSamples = 4;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            int inside = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    inside += shape(x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples);
                }
            }
            if (inside == 0) continue;
            const double cover = static_cast<double>(inside) / (kSamples * kSamples);
            const TColor32 old = picture.pixel(x, y);
            // The paint is asked once, at the pixel's centre, which may lie just outside the shape
            // at an edge. With 8 of 16 samples inside, old and new colour mix half and half.
            const Rgb c = mix(toRgb(old), paint(x + 0.5, y + 0.5), cover);
            // The old alpha is kept, so filling over a fully transparent pixel leaves it
            // transparent.
            picture.setPixel(x, y, toColor(c, display::alphaOf(old)));
        }
    }
}

Shape disc(double cx, double cy, double r) {
    // The parameters are captured by value, so the returned shape can outlive this call.
    return [=](double x, double y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}

Shape ring(double cx, double cy, double inner, double outer) {
    return [=](double x, double y) {
        const double d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
        return d2 <= outer * outer && d2 >= inner * inner;
    };
}

Shape ellipse(double cx, double cy, double rx, double ry) {
    return [=](double x, double y) {
        const double u = (x - cx) / rx;
        const double v = (y - cy) / ry;
        return u * u + v * v <= 1.0;
    };
}

Shape box(double x0, double y0, double x1, double y1) {
    // The far edges are left out, so boxes that share an edge do not both claim a point on it.
    return [=](double x, double y) { return x >= x0 && x < x1 && y >= y0 && y < y1; };
}

Shape segment(double ax, double ay, double bx, double by, double halfWidth) {
    return [=](double x, double y) {
        const double dx = bx - ax;
        const double dy = by - ay;
        const double len2 = dx * dx + dy * dy;
        // Projects the point onto the line; clamping t to the ends is what rounds them. From (0,
        // 0) to (10, 0), the point (12, 0) gives t = 1.2, cut to 1, and so a distance of 2. A line
        // of no length becomes a disc.
        double t = len2 > 0 ? ((x - ax) * dx + (y - ay) * dy) / len2 : 0.0;
        t = std::clamp(t, 0.0, 1.0);
        const double px = ax + t * dx - x;
        const double py = ay + t * dy - y;
        return px * px + py * py <= halfWidth * halfWidth;
    };
}

Rgb averageColor(const Picture& picture) {
    Rgb sum;
    int n = 0;
    for (const TColor32 c : picture.pixels()) {
        // Partly transparent pixels count in full; only alpha 0 is left out. With no pixel counted
        // the result is black.
        if (display::alphaOf(c) == 0) continue;
        const Rgb v = toRgb(c);
        sum.r += v.r;
        sum.g += v.g;
        sum.b += v.b;
        ++n;
    }
    return n == 0 ? Rgb{} : scale(sum, 1.0 / n);
}

void shiftAverage(Picture& picture, const Rgb& target) {
    // Clamped channels move less than the shift, so one pass can fall short: a channel at 250
    // shifted by 10 moves only 5. Each pass measures again and makes up part of the rest.
    for (int pass = 0; pass < 4; ++pass) {
        const Rgb avg = averageColor(picture);
        const Rgb shift{target.r - avg.r, target.g - avg.g, target.b - avg.b};
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const TColor32 c = picture.pixel(x, y);
                if (display::alphaOf(c) == 0) continue;
                const Rgb v = toRgb(c);
                picture.setPixel(x, y, toColor({v.r + shift.r, v.g + shift.g, v.b + shift.b}, display::alphaOf(c)));
            }
        }
    }
}

double periodicNoise(double x, double y, int periodX, int periodY, std::uint32_t seed) noexcept {
    // Floor, unlike a plain cast, also rounds negative coordinates down, which keeps the fraction
    // in 0..1.
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const double tx = smoothstep(0, 1, x - fx);
    const double ty = smoothstep(0, 1, y - fy);
    const auto at = [&](int gx, int gy) {
        // Wrapping the corners joins the tile: with a period of 16, x = 15.5 blends columns 15 and
        // 0.
        return (hash(wrap(gx, periodX), wrap(gy, periodY), seed) & 0xFFFF) / 65535.0;
    };
    const double top = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * tx;
    const double bottom = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * tx;
    return top + (bottom - top) * ty;
}

double periodicFbm(double x, double y, int periodX, int periodY, int octaves, std::uint32_t seed) noexcept {
    double sum = 0;
    double weight = 0.5;
    double total = 0;
    for (int o = 0; o < octaves; ++o) {
        // Each octave gets its own seed, so the layers do not share one pattern.
        sum += weight * periodicNoise(x, y, periodX, periodY, seed + static_cast<std::uint32_t>(o) * 7919u);
        total += weight;
        weight *= 0.5;
        x *= 2;
        y *= 2;
        // The periods double along with the coordinates, so each octave still repeats over the
        // original period.
        periodX *= 2;
        periodY *= 2;
    }
    // Three octaves weigh 0.5 + 0.25 + 0.125 = 0.875, and dividing by that restores the 0..1
    // range. At least one octave is needed, or the total is zero.
    return sum / total;
}

}  // namespace vo::assets
