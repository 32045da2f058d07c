#include "assets/Drawings.h"
#include "assets/Paint.h"
#include "display/BrickPainter.h"

#include <utility>

namespace vo::assets {

// The level editor's icon: the brick grid with a few bricks painted in the
// game's own brick colours, and a pencil laying the next one.
display::Picture drawEditorIcon() {
    display::Picture icon(32, 32, display::kTransparent, display::DrawMode::Blend);
    // The grid: a dark board with faint cell lines every four pixels.
    for (int y = 1; y < 31; ++y)
        for (int x = 1; x < 31; ++x) {
            const bool line = x % 4 == 0 || y % 4 == 0;
            icon.setPixel(x, y, toColor(line ? Rgb{44, 40, 74} : mix({30, 16, 40}, {10, 10, 26}, y / 31.0)));
        }
    for (int i = 0; i < 32; ++i)
        for (const auto& [x, y] : {std::pair{i, 0}, std::pair{i, 31}, std::pair{0, i}, std::pair{31, i}})
            icon.setPixel(x, y, toColor({120, 130, 170}));
    // Bricks of three colours of the game, each 7 x 3 with the game's light
    // and dark edges.
    const int codes[] = {49, 13, 61};
    for (int row = 0; row < 3; ++row) {
        const display::BrickShades shades = display::brickShades(codes[row]);
        for (int col = 0; col < 3; ++col) {
            if (row == 2 && col == 2) continue;  // the cell the pencil paints
            const int left = 3 + col * 8, top = 3 + row * 4;
            for (int y = top; y < top + 3; ++y)
                for (int x = left; x < left + 7; ++x) {
                    display::TColor32 c = shades.face;
                    if (y == top || x == left) c = shades.light;
                    if (y == top + 2 || x == left + 6) c = shades.dark;
                    icon.setPixel(x, y, c);
                }
        }
    }
    // The pencil, its point on the empty cell.
    const auto colour = [](Rgb c) { return [c](double, double) { return c; }; };
    fillShape(icon, 0, 0, 32, 32, segment(23.5, 17.0, 28.5, 28.5, 2.4), colour({250, 200, 40}));
    fillShape(icon, 0, 0, 32, 32, segment(22.2, 13.2, 23.5, 17.0, 1.3), colour({240, 210, 170}));
    fillShape(icon, 0, 0, 32, 32, disc(22.2, 12.8, 0.9), colour({40, 30, 30}));
    return icon;
}

}  // namespace vo::assets
