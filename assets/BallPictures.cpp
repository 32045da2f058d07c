#include <algorithm>
#include <array>
#include <cmath>

#include "assets/Drawings.h"
#include "assets/Paint.h"

namespace vo::assets {

namespace {

constexpr int kBallSize = 12;

// The twenty transparent corner pixels: columns 0..2 and 9..11 of rows 0 and 11,
// columns 0 and 11 of rows 1, 2, 9 and 10.
bool inDiscMask(int x, int y) noexcept {
    if (y == 0 || y == 11) return x >= 3 && x <= 8;
    if (y == 1 || y == 2 || y == 9 || y == 10) return x >= 1 && x <= 10;
    return true;
}

// The average colour each kind comes out at.
constexpr std::array<Rgb, 7> kBallAverage{
    {{0, 0, 0}, {122, 133, 158}, {215, 170, 36}, {81, 143, 236}, {211, 73, 82}, {78, 181, 100}, {218, 218, 218}}};

}  // namespace

// A sphere lit from the upper left: a pale highlight near (4, 3), the colour
// deepening towards the lower right, and a lighter rim of reflected light along
// the lower right edge.
display::Picture drawBall(int kind) {
    display::Picture ball(kBallSize, kBallSize, display::kTransparent, display::DrawMode::Blend);
    const Rgb base = kBallAverage[static_cast<std::size_t>(kind)];
    const double lx = -0.55, ly = -0.62, lz = 0.56;
    for (int y = 0; y < kBallSize; ++y) {
        for (int x = 0; x < kBallSize; ++x) {
            if (!inDiscMask(x, y)) continue;
            const double nx = (x + 0.5 - 6.0) / 6.2;
            const double ny = (y + 0.5 - 6.0) / 6.2;
            const double nz = std::sqrt(std::max(0.0, 1.0 - nx * nx - ny * ny));
            const double diffuse = std::max(0.0, nx * lx + ny * ly + nz * lz);
            Rgb c = scale(base, 0.32 + 0.95 * diffuse);
            // The highlight, centred near (4, 3).
            const double hx = x + 0.5 - 4.3;
            const double hy = y + 0.5 - 3.4;
            const double spot = std::exp(-(hx * hx + hy * hy) / 3.2);
            c = mix(c, {255, 255, 250}, 0.85 * spot);
            // Reflected light along the lower right rim.
            const double rim = smoothstep(0.55, 1.0, (nx + ny) / 1.41421356) * (1.0 - nz);
            c = mix(c, mix(base, {255, 255, 255}, 0.5), 0.8 * rim);
            ball.setPixel(x, y, toColor(c));
        }
    }
    shiftAverage(ball, base);
    return ball;
}

}  // namespace vo::assets
