#include <algorithm>
#include <cmath>
#include <vector>

#include "assets/Drawings.h"
#include "assets/Paint.h"

namespace vo::assets {

namespace {

constexpr int kTile = 128;

struct CellSeed {
    double x;
    double y;
    Rgb color;
};

// The two nearest cell centres of a point, on a plane that wraps at the tile's
// edges so that the tile repeats without a seam.
void nearestTwo(const std::vector<CellSeed>& seeds, double x, double y, int& nearest, double& d1, double& d2) {
    d1 = d2 = 1e9;
    nearest = 0;
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        double dx = std::abs(x - seeds[i].x);
        double dy = std::abs(y - seeds[i].y);
        dx = std::min(dx, kTile - dx);
        dy = std::min(dy, kTile - dy);
        const double d = std::sqrt(dx * dx + dy * dy);
        if (d < d1) {
            d2 = d1;
            d1 = d;
            nearest = static_cast<int>(i);
        } else if (d < d2) {
            d2 = d;
        }
    }
}

}  // namespace

// Irregular rounded cells, dark red to magenta, each darker towards its rim,
// parted by thin grey lines.
display::Picture drawDefaultTile() {
    DrawRandom random(75);
    std::vector<CellSeed> seeds;
    for (int i = 0; i < 46; ++i) {
        const double hue = random.unit();
        const Rgb color = mix({128, 22, 40}, {118, 30, 104}, hue * hue);
        seeds.push_back({random.range(0, kTile), random.range(0, kTile), scale(color, random.range(0.8, 1.15))});
    }
    display::Picture tile(kTile, kTile, display::kOpaqueBlack, display::DrawMode::Opaque);
    const Rgb line{122, 116, 122};
    for (int y = 0; y < kTile; ++y) {
        for (int x = 0; x < kTile; ++x) {
            int cell = 0;
            double d1 = 0, d2 = 0;
            nearestTwo(seeds, x + 0.5, y + 0.5, cell, d1, d2);
            // Distance to the border between the two nearest cells.
            const double edge = (d2 - d1) * 0.5;
            const double rounded = 0.45 + 0.55 * smoothstep(0.0, 6.0, edge);
            const double grain = 0.9 + 0.2 * periodicFbm(x / 8.0, y / 8.0, kTile / 8, 3, 5);
            Rgb c = scale(seeds[static_cast<std::size_t>(cell)].color, rounded * grain);
            c = mix(c, line, 1.0 - smoothstep(0.35, 1.1, edge));
            tile.setPixel(x, y, toColor(c));
        }
    }
    shiftAverage(tile, {75, 44, 56});
    return tile;
}

}  // namespace vo::assets
