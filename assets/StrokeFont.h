#pragma once

// Capital letters drawn as strokes, for titles: each letter is a few polylines
// on a grid 4 units wide and 6 high, drawn with round ends at any size.

#include <string_view>
#include <vector>

namespace vo::assets {

struct Stroke {
    double ax, ay, bx, by;  // picture pixels
};

// The strokes of `text` with its top-left at (x, y), `unit` pixels per grid
// unit, letters 4 units wide and `spacing` units apart. Letters the font does
// not have are left blank.
[[nodiscard]] std::vector<Stroke> layOutText(std::string_view text, double x, double y, double unit,
                                             double spacing = 1.6);
[[nodiscard]] double textWidth(std::string_view text, double unit, double spacing = 1.6);

// Is (px, py) within `halfWidth` of any stroke?
[[nodiscard]] bool nearStrokes(const std::vector<Stroke>& strokes, double px, double py, double halfWidth);

}  // namespace vo::assets
