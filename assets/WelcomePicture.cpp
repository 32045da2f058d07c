/*
 * Composes the welcome picture by painting layers from back to front into one opaque picture: sky,
 * bricks, two title lines, then the paddle and balls. Each step writes over the pixels left by the
 * ones before, so the order of the calls decides what covers what. Bricks and stored pictures are
 * copied only where fully opaque, while the title is painted from stroke distances and its shadow
 * is mixed with what already lies beneath.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "assets/Backgrounds.h"
#include "assets/Paint.h"
#include "assets/StoredPictures.h"
#include "assets/StrokeFont.h"
#include "common/Geometry.h"
#include "display/BrickPainter.h"

namespace vo::assets {

namespace {

constexpr int kWidth = kPlayfieldWidth;
constexpr int kHeight = kPlayfieldHeight;

// A night sky: deep blue to violet, with stars of several sizes.
void paintSky(display::Picture& p) {
    for (int y = 0; y < kHeight; ++y) {
        const Rgb row = mix({6, 6, 26}, {34, 10, 48}, static_cast<double>(y) / kHeight);
        for (int x = 0; x < kWidth; ++x) {
            const double haze = periodicFbm(x / 64.0, y / 64.0, 16, 4, 77);
            // Squaring the haze holds back its weaker parts: a value of 0.5 gives a weight of
            // 0.125, a value of 1 gives 0.5.
            p.setPixel(x, y, toColor(mix(row, {40, 30, 90}, 0.5 * haze * haze)));
        }
    }
    // The seed is constant, and each star draws x, y, radius and colour in that order; an added or
    // reordered draw changes the numbers that all later stars get.
    DrawRandom random(2026);
    for (int i = 0; i < 260; ++i) {
        const double x = random.range(0, kWidth);
        const double y = random.range(0, kHeight);
        const double r = random.range(0.35, 1.25);
        const Rgb c = mix({180, 190, 255}, {255, 240, 200}, random.unit());
        // The box reaches at least 3 pixels from the centre on each side, enough for the largest
        // radius of 1.25.
        fillShape(p, static_cast<int>(x) - 3, static_cast<int>(y) - 3, static_cast<int>(x) + 4, static_cast<int>(y) + 4,
                  disc(x, y, r), [c](double, double) { return c; });
    }
}

// Three rows of the game's own bricks along the top.
void paintBrickRows(display::Picture& p) {
    std::array<std::uint8_t, kCellCount> map{};
    for (int r = 1; r <= 3; ++r) {
        for (int c = 2; c < kGridColumns - 2; ++c) {
            // The leading 1 keeps the value in 1..64, since 0 marks a cell without a brick. For r
            // = 1, c = 2 it is 1 + 21 % 64 = 22.
            map[static_cast<std::size_t>(c + r * kGridColumns)] = static_cast<std::uint8_t>(1 + (c * 5 + r * 11) % 64);
        }
    }
    display::Picture bricks(kBrickAreaWidth, kBrickAreaHeight, display::kTransparent, display::DrawMode::Blend);
    display::paintBricks(bricks, map);
    for (int y = 0; y < kBrickAreaHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // Pixels that are not fully opaque are skipped, so the sky stays visible between and
            // below the bricks.
            if (display::alphaOf(bricks.pixel(x, y)) == 255) p.setPixel(x, y, bricks.pixel(x, y));
        }
    }
}

// A stored picture drawn over the welcome picture, scaled by whole pixels.
void stamp(display::Picture& p, const display::Picture& picture, int left, int top, int scale) {
    for (int y = 0; y < picture.height() * scale; ++y) {
        for (int x = 0; x < picture.width() * scale; ++x) {
            // Integer division repeats each source pixel in a scale x scale block: at scale 3, x =
            // 0, 1 and 2 all read column 0.
            const display::TColor32 c = picture.pixel(x / scale, y / scale);
            // Tested per pixel, so a picture may hang over any edge and only its visible part is
            // drawn.
            const bool inside = left + x >= 0 && top + y >= 0 && left + x < kWidth && top + y < kHeight;
            if (inside && display::alphaOf(c) == 255) p.setPixel(left + x, top + y, c);
        }
    }
}

void paintTitleLine(display::Picture& p, std::string_view text, double top, double unit) {
    const double left = (kWidth - textWidth(text, unit)) / 2.0;
    const auto strokes = layOutText(text, left, top, unit);
    const double half = 0.55 * unit;
    const int x0 = static_cast<int>(left - 2 * unit);
    // The box leaves 2 units round the letters, which are 6 units high, hence 8 below top. At unit
    // 12.5 that is 25 pixels, more than the outline's reach of 6.875 + 3 = 9.875.
    const int x1 = static_cast<int>(left + textWidth(text, unit) + 2 * unit);
    const int y0 = static_cast<int>(top - 2 * unit);
    const int y1 = static_cast<int>(top + 8 * unit);
    const auto near = [&](double dx, double dy, double width) {
        // Subtracting the offset from the sampled point moves the shape by (+dx, +dy). The strokes
        // are captured by reference, so the returned function must not outlive this call.
        return [&strokes, dx, dy, width](double x, double y) { return nearStrokes(strokes, x - dx, y - dy, width); };
    };
    // A shadow cast down and to the right, a dark outline, then the golden
    // faces, lighter at the top.
    display::Picture shadow = p;
    fillShape(shadow, x0, y0, x1 + 8, y1 + 8, near(6, 6, half + 3.0), [](double, double) { return Rgb{4, 2, 10}; });
    for (int y = std::max(y0, 0); y < std::min(y1 + 8, kHeight); ++y) {
        for (int x = std::max(x0, 0); x < std::min(x1 + 8, kWidth); ++x) {
            // Outside the shadow both pictures hold the same pixel, so the mix changes only what
            // the shadow covers and lets the background show through it.
            p.setPixel(x, y, toColor(mix(toRgb(p.pixel(x, y)), toRgb(shadow.pixel(x, y)), 0.6)));
        }
    }
    fillShape(p, x0, y0, x1, y1, near(0, 0, half + 3.0), [](double, double) { return Rgb{60, 20, 8}; });
    fillShape(p, x0, y0, x1, y1, near(0, 0, half), [top, unit](double, double y) {
        // t runs from 0 at the top of the letters to 1 at their foot; both halves meet in the same
        // gold at 0.45, so no seam shows. With top 128 and unit 12.5 that is y = 128 + 0.45 * 75 =
        // 161.75.
        const double t = (y - top) / (6.0 * unit);
        return t < 0.45 ? mix({255, 246, 170}, {255, 206, 60}, t / 0.45)
                        : mix({255, 206, 60}, {232, 96, 24}, (t - 0.45) / 0.55);
    });
}

}  // namespace

display::Picture drawWelcomePicture() {
    display::Picture p(kWidth, kHeight, display::kOpaqueBlack, display::DrawMode::Opaque);
    paintSky(p);
    paintBrickRows(p);
    paintTitleLine(p, "VELMORA", 128, 12.5);
    paintTitleLine(p, "OSTRANY", 262, 12.5);
    // The paddle with a ball above it, as a level begins; more balls flying.
    stamp(p, storedPicture(7), 243, 456, 3);
    stamp(p, storedPicture(1), 297, 416, 3);
    stamp(p, storedPicture(2), 120, 400, 2);
    stamp(p, storedPicture(5), 486, 380, 2);
    stamp(p, storedPicture(4), 60, 236, 2);
    stamp(p, storedPicture(3), 548, 214, 2);
    return p;
}

}  // namespace vo::assets
