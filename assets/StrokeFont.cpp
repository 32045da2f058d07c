/*
 * Turns text into line segments and tests points against them, so that a caller can paint letters
 * at any size and thickness. layOutText() scales each letter's polylines from the grid into
 * picture pixels, and nearStrokes() then measures a point's distance to the resulting segments.
 * textWidth() repeats the advance rule of layOutText(), so the two must be given the same unit and
 * spacing and must change together.
 */
#include "assets/StrokeFont.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace vo::assets {

namespace {

using Point = std::pair<double, double>;
using Polyline = std::vector<Point>;

std::vector<Polyline> glyph(char c) {
    switch (c) {
        case 'A':
            return {{{0, 6}, {2, 0}, {4, 6}}, {{0.7, 4}, {3.3, 4}}};
        case 'E':
            return {{{4, 0}, {0, 0}, {0, 6}, {4, 6}}, {{0, 3}, {3, 3}}};
        case 'L':
            return {{{0, 0}, {0, 6}, {4, 6}}};
        case 'M':
            return {{{0, 6}, {0, 0}, {2, 3.5}, {4, 0}, {4, 6}}};
        case 'N':
            return {{{0, 6}, {0, 0}, {4, 6}, {4, 0}}};
        case 'O':
            return {{{1, 0}, {3, 0}, {4, 1}, {4, 5}, {3, 6}, {1, 6}, {0, 5}, {0, 1}, {1, 0}}};
        case 'R':
            return {{{0, 6}, {0, 0}, {3, 0}, {4, 1}, {4, 2}, {3, 3}, {0, 3}}, {{2, 3}, {4, 6}}};
        case 'S':
            return {{{4, 1}, {3, 0}, {1, 0}, {0, 1}, {0, 2}, {1, 3}, {3, 3}, {4, 4}, {4, 5}, {3, 6}, {1, 6}, {0, 5}}};
        case 'T':
            return {{{0, 0}, {4, 0}}, {{2, 0}, {2, 6}}};
        case 'V':
            return {{{0, 0}, {2, 6}, {4, 0}}};
        case 'Y':
            return {{{0, 0}, {2, 3}, {4, 0}}, {{2, 3}, {2, 6}}};
        default:
            return {};
    }
}

}  // namespace

std::vector<Stroke> layOutText(std::string_view text, double x, double y, double unit, double spacing) {
    std::vector<Stroke> strokes;
    for (const char c : text) {
        for (const Polyline& line : glyph(c)) {
            // Each pair of neighbouring points makes one stroke, so the 'A' with polylines of 3
            // and 2 points gives 2 + 1 = 3 strokes.
            for (std::size_t i = 1; i < line.size(); ++i) {
                strokes.push_back({x + line[i - 1].first * unit, y + line[i - 1].second * unit,
                                   x + line[i].first * unit, y + line[i].second * unit});
            }
        }
        // A character without a glyph still advances x, which matches textWidth() counting every
        // character.
        x += (4 + spacing) * unit;
    }
    return strokes;
}

double textWidth(std::string_view text, double unit, double spacing) {
    // The gap after the last letter is taken off again: 7 letters at unit 12.5 and spacing 1.6
    // give (7 * 5.6 - 1.6) * 12.5 = 470 pixels.
    return text.empty() ? 0.0 : (static_cast<double>(text.size()) * (4 + spacing) - spacing) * unit;
}

bool nearStrokes(const std::vector<Stroke>& strokes, double px, double py, double halfWidth) {
    for (const Stroke& s : strokes) {
        const double dx = s.bx - s.ax;
        const double dy = s.by - s.ay;
        const double len2 = dx * dx + dy * dy;
        // t is the nearest point's position along the stroke, 0 at a and 1 at b. The clamp keeps
        // it on the segment, which gives the round ends; a zero-length stroke takes t = 0 instead
        // of dividing by zero.
        const double t = len2 > 0 ? std::clamp(((px - s.ax) * dx + (py - s.ay) * dy) / len2, 0.0, 1.0) : 0.0;
        const double ex = s.ax + t * dx - px;
        const double ey = s.ay + t * dy - py;
        if (ex * ex + ey * ey <= halfWidth * halfWidth) return true;
    }
    return false;
}

}  // namespace vo::assets
