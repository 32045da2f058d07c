#include "assets/Drawings.h"
#include "assets/Paint.h"

namespace vo::assets {

namespace {

Paint flat(Rgb c) {
    return [c](double, double) { return c; };
}

}  // namespace

// The game screen in miniature: a dark playfield with a few rows of bricks, a
// ball and the paddle, the cartoon figure of the logo in the middle, and the
// blue side panel as a strip along the right edge.
display::Picture drawWindowIcon() {
    display::Picture icon(32, 32, display::color32(14, 12, 30), display::DrawMode::Opaque);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 25; ++x) {
            icon.setPixel(x, y, toColor(mix({30, 16, 40}, {10, 10, 26}, y / 31.0)));
        }
        for (int x = 25; x < 32; ++x) {
            icon.setPixel(x, y, toColor(mix({0, 36, 130}, {102, 145, 255}, (x - 25) / 6.0)));
        }
    }
    const Rgb brickColors[] = {{255, 75, 75}, {255, 195, 75}, {75, 195, 255}, {135, 255, 75}};
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 6; ++col) {
            if ((row + col) % 5 == 4) continue;
            const Rgb c = brickColors[(row + col) % 4];
            for (int y = 2 + row * 3; y < 4 + row * 3; ++y) {
                for (int x = 1 + col * 4; x < 4 + col * 4; ++x)
                    icon.setPixel(x, y, toColor(y % 3 == 2 ? c : scale(c, 0.7)));
            }
        }
    }
    // The figure: the yellow face with a green curl round it.
    fillShape(icon, 0, 0, 25, 32, ring(12.5, 19.0, 4.2, 6.6), flat({80, 190, 60}));
    fillShape(icon, 0, 0, 25, 32, disc(12.5, 19.0, 4.3), flat({250, 214, 40}));
    icon.setPixel(11, 18, display::color32(40, 24, 4));
    icon.setPixel(13, 18, display::color32(40, 24, 4));
    icon.setPixel(11, 20, display::color32(120, 40, 10));
    icon.setPixel(12, 21, display::color32(120, 40, 10));
    icon.setPixel(13, 20, display::color32(120, 40, 10));
    fillShape(icon, 0, 0, 25, 32, disc(20.0, 14.0, 1.3), flat({200, 210, 230}));
    for (int x = 8; x < 17; ++x) {
        icon.setPixel(x, 29, display::color32(230, 230, 230));
        icon.setPixel(x, 30, display::color32(120, 120, 120));
    }
    icon.setPixel(8, 29, display::color32(198, 24, 24));
    icon.setPixel(16, 29, display::color32(198, 24, 24));
    return icon;
}

}  // namespace vo::assets
