/*
 * Turns a number into a square background tile by working out a tone for each pixel and colouring
 * it. The number selects a pattern function, a shape variant, a three-colour palette and a seed.
 * The pattern functions share one signature and keep no state between calls, so whatever is random
 * must come out the same from the seed at each pixel. Tones may leave 0..1, and the colouring step
 * clamps them.
 */
#include "assets/Backgrounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "assets/Paint.h"

namespace vo::assets {

namespace {

constexpr int kSize = kBackgroundSize;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Three tones per colouring: shadow, body and the brightest a tile may get.
struct Palette {
    Rgb dark;
    Rgb mid;
    Rgb light;
};

// The position in this table is part of what a background number means, so reordering entries
// recolours existing backgrounds.
constexpr std::array<Palette, 8> kPalettes{{
    {{12, 16, 38}, {44, 62, 112}, {96, 120, 170}},   // night blue
    {{10, 28, 16}, {40, 90, 54}, {104, 150, 96}},    // forest
    {{34, 8, 18}, {102, 34, 56}, {160, 84, 104}},    // wine
    {{34, 22, 8}, {104, 74, 36}, {168, 132, 80}},    // bronze
    {{6, 30, 34}, {30, 96, 102}, {92, 156, 156}},    // sea
    {{22, 12, 40}, {74, 50, 118}, {136, 110, 176}},  // violet
    {{18, 18, 22}, {70, 72, 82}, {138, 140, 150}},   // graphite
    {{40, 16, 6}, {118, 60, 26}, {178, 118, 64}},    // rust
}};

Rgb tone(const Palette& p, double t) noexcept {
    t = std::clamp(t, 0.0, 1.0);
    return t < 0.6 ? mix(p.dark, p.mid, t / 0.6) : mix(p.mid, p.light, (t - 0.6) / 0.4);
}

// Each family gives a tone 0..1 for a pixel; `v` (0..7) varies its shape.
using Family = double (*)(double x, double y, int v, std::uint32_t seed);

double marble(double x, double y, int v, std::uint32_t seed) {
    const double turbulence = periodicFbm(x / 16.0, y / 16.0, kSize / 16, 5, seed);
    // Whole cycle counts make the sine close up at the tile edges; v = 0 gives one cycle across
    // and two down.
    const int kx = 1 + v % 3;
    const int ky = 1 + (v + 1) % 2;
    const double s = std::sin(kTwoPi * (kx * x + ky * y) / kSize + 7.0 * turbulence);
    // Veins peak where the sine crosses zero. The small exponent keeps them thin: at s = 0.1 the
    // value has already fallen from 1 to about 0.55.
    const double veins = 1.0 - std::pow(std::abs(s), 0.35);
    return 0.25 + 0.45 * turbulence + 0.45 * veins;
}

double wood(double x, double y, int v, std::uint32_t seed) {
    const double warp = periodicFbm(x / 32.0, y / 8.0, kSize / 32, kSize / 8, 3, seed);
    const int rings = 3 + v % 4;
    // A whole number of rings, 3 to 6, lets the pattern meet itself across x. Adding 10 keeps the
    // operand positive, since fmod keeps its operand's sign.
    const double ring = std::fmod(rings * (x / kSize) + 1.4 * warp + 10.0, 1.0);
    const double grain = periodicFbm(x / 2.0, y / 32.0, kSize / 2, kSize / 32, 2, seed + 3);
    // The profile rises until 0.8 and falls back to zero by 1, so there is no jump where ring
    // wraps.
    return 0.25 + 0.5 * smoothstep(0.0, 0.8, ring) * (1.0 - smoothstep(0.85, 1.0, ring)) + 0.25 * grain;
}

double cells(double x, double y, int v, std::uint32_t seed) {
    // Reseeding on each call gives every pixel the same points, at the cost of rebuilding the list
    // each time.
    DrawRandom random(seed);
    const int count = 12 + 6 * v;
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < count; ++i) points.emplace_back(random.range(0, kSize), random.range(0, kSize));
    double d1 = 1e9, d2 = 1e9;
    int nearest = 0;
    for (int i = 0; i < count; ++i) {
        double dx = std::abs(x - points[static_cast<std::size_t>(i)].first);
        double dy = std::abs(y - points[static_cast<std::size_t>(i)].second);
        // Distance is measured around the tile: a pixel 2 from the right edge and a point 3 from
        // the left are 5 apart, so cells continue over the seam.
        dx = std::min(dx, kSize - dx);
        dy = std::min(dy, kSize - dy);
        const double d = std::hypot(dx, dy);
        if (d < d1) {
            d2 = d1;
            d1 = d;
            nearest = i;
        } else if (d < d2) {
            d2 = d;
        }
    }
    // Zero where the two nearest points are equally far, which is the cell border; the last
    // smoothstep darkens that line.
    const double edge = (d2 - d1) * 0.5;
    // Hashing the point's index gives the whole cell one flat shade, from 0.3 to just under 0.55.
    const double shade = 0.3 + 0.25 * ((static_cast<unsigned>(nearest) * 2654435761u >> 8) % 100) / 100.0;
    return (shade + 0.2 * smoothstep(0.0, 5.0, edge)) * smoothstep(0.4, 1.6, edge);
}

double stoneBlocks(double x, double y, int v, std::uint32_t seed) {
    const int bw = v % 2 == 0 ? 32 : 64;
    const int bh = v % 4 < 2 ? 16 : 32;
    const int row = static_cast<int>(y) / bh;
    const double shift = row % 2 == 0 ? 0.0 : bw / 2.0;
    const double bx = std::fmod(x + shift, bw);
    const double by = std::fmod(y, bh);
    // The remainder gives a block cut by the right edge in a shifted row the same column, and so
    // the same shade, as its other half on the left.
    const int col = static_cast<int>((x + shift) / bw) % (kSize / bw);
    const double mortar = std::min({bx, bw - 1 - bx, by, bh - 1 - by});
    const double face = 0.45 + 0.2 * ((static_cast<unsigned>(col * 7 + row * 13) * 2654435761u >> 10) % 100) / 100.0;
    const double rough = periodicFbm(x / 8.0, y / 8.0, kSize / 8, 3, seed);
    // Samples sit at half pixels, so with bw = 32 the joint takes bx 0.5, 30.5 and 31.5. That
    // leaves a one-pixel light edge at 1.5 and a dark one at 29.5.
    const double bevel = (bx < 2 || by < 2) ? 0.12 : (bx > bw - 3 || by > bh - 3) ? -0.12 : 0.0;
    return mortar < 1.0 ? 0.12 + 0.1 * rough : face + 0.3 * (rough - 0.5) + bevel;
}

double waves(double x, double y, int v, std::uint32_t seed) {
    const int kx = 1 + v % 3;
    const int ky = 2 + v % 2;
    const double bend = 0.12 * std::sin(kTwoPi * kx * x / kSize) + 0.05 * periodicFbm(x / 16.0, y / 16.0, 8, 2, seed);
    // The factor 3 keeps the count whole, giving 6 or 9 waves down the tile.
    const double s = std::sin(kTwoPi * (ky * y / kSize + 2 * bend) * 3);
    return 0.3 + 0.3 * s + 0.2 * std::sin(kTwoPi * (x + y) / kSize * (1 + v % 2));
}

double stars(double x, double y, int v, std::uint32_t seed) {
    const double nebula = periodicFbm(x / 32.0, y / 32.0, kSize / 32, 5, seed);
    // An exponent above 1 pushes the nebula towards dark, more so as v grows.
    double t = 0.05 + 0.55 * std::pow(nebula, 1.6 + 0.1 * v);
    DrawRandom random(seed + 99);
    for (int i = 0; i < 28 + 4 * v; ++i) {
        const double sx = random.range(0, kSize);
        const double sy = random.range(0, kSize);
        const double r = random.range(0.4, 1.3);
        double dx = std::abs(x - sx);
        double dy = std::abs(y - sy);
        dx = std::min(dx, kSize - dx);
        dy = std::min(dy, kSize - dy);
        // Each star adds a soft spot that drops to 1/e of its peak at distance r; overlapping
        // spots add up.
        t += 0.9 * std::exp(-(dx * dx + dy * dy) / (r * r));
    }
    return t;
}

// Depends on position and v alone, so numbers 64 apart in this family give identical pictures.
double plasma(double x, double y, int v, std::uint32_t) {
    const double u = kTwoPi * x / kSize;
    const double w = kTwoPi * y / kSize;
    const double s = std::sin(u * (1 + v % 3)) + std::sin(w * (2 + v % 2)) + std::sin(u + w * 2) +
                     std::sin(2 * u - w + std::sin(w * 3));
    // Four sines sum to -4..4, which this scales to 0..1.
    return 0.5 + 0.125 * s;
}

double cloth(double x, double y, int v, std::uint32_t seed) {
    const int thread = v % 2 == 0 ? 8 : 4;  // divides the tile, so the weave repeats
    const int tx = static_cast<int>(x) / thread;
    const int ty = static_cast<int>(y) / thread;
    const bool over = (tx + ty) % 2 == 0;
    // The weave alternates by square: where over is true the thread runs along y and is rounded
    // across x, otherwise the reverse.
    const double along = over ? std::fmod(y, thread) / thread : std::fmod(x, thread) / thread;
    const double across = over ? std::fmod(x, thread) / thread : std::fmod(y, thread) / thread;
    const double round = std::sin(std::numbers::pi * across);
    const double fibre = periodicFbm(x / 2.0, y / 2.0, kSize / 2, 2, seed);
    return 0.2 + 0.45 * round + 0.1 * std::sin(std::numbers::pi * along) + 0.2 * fibre;
}

// Indexed by family number, so the order decides which pattern a background number shows.
constexpr std::array<Family, 8> kFamilies{marble, wood, cells, stoneBlocks, waves, stars, plasma, cloth};

}  // namespace

// Expects n of zero or more, since a negative remainder would index outside the tables. For
// example, 13 gives family 1 (wood), variant 5 and palette (5 + 3) % 8 = 0.
display::Picture drawBackground(int n) {
    const int family = (n / 8) % 8;
    const int variant = n % 8;
    // The colouring moves on with the family, so neighbouring numbers differ in
    // both shape and colour.
    const Palette& palette = kPalettes[static_cast<std::size_t>((variant + family * 3) % 8)];
    const auto seed = static_cast<std::uint32_t>(1000 + n * 7919);
    display::Picture tile(kSize, kSize, display::kOpaqueBlack, display::DrawMode::Opaque);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // The half offset samples at pixel centres.
            const double t = kFamilies[static_cast<std::size_t>(family)](x + 0.5, y + 0.5, variant, seed);
            tile.setPixel(x, y, toColor(tone(palette, t)));
        }
    }
    return tile;
}

}  // namespace vo::assets
