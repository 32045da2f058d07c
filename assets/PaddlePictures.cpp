#include <array>

#include "assets/Drawings.h"
#include "assets/Paint.h"

namespace vo::assets {

namespace {

constexpr int kWidth = 48;
constexpr int kHeight = 20;
constexpr int kBrightRow = 10;

// A column's colours at row 0, at the brightest row 10 and at row 19.
struct BarShading {
    Rgb top;
    Rgb bright;
    Rgb bottom;
};

constexpr std::array<BarShading, 3> kBars{{
    {{115, 115, 115}, {255, 255, 255}, {99, 99, 99}},  // 7: grey metal
    {{112, 106, 18}, {255, 247, 0}, {92, 88, 10}},     // 8: yellow, after shrinking
    {{12, 96, 110}, {0, 231, 255}, {8, 82, 96}},       // 9: cyan, after growing
}};
constexpr BarShading kEndCap{{198, 24, 24}, {255, 255, 255}, {198, 0, 0}};

Rgb shade(const BarShading& s, int row) noexcept {
    if (row <= kBrightRow) {
        const double t = static_cast<double>(row) / kBrightRow;
        return mix(s.top, s.bright, t * t * (3 - 2 * t) * 0.4 + t * 0.6);
    }
    const double t = static_cast<double>(row - kBrightRow) / (kHeight - 1 - kBrightRow);
    return mix(s.bright, s.bottom, t * 0.7 + t * t * 0.3);
}

}  // namespace

// A metal bar, brightest along row 10, with red end caps in columns 1, 2, 45
// and 46 and slightly darker outermost columns that round the ends.
display::Picture drawPaddle(int picture) {
    const BarShading& bar = kBars[static_cast<std::size_t>(picture - 7)];
    display::Picture paddle(kWidth, kHeight, display::kOpaqueBlack, display::DrawMode::Opaque);
    for (int y = 0; y < kHeight; ++y) {
        const Rgb body = shade(bar, y);
        const Rgb cap = shade(kEndCap, y);
        for (int x = 0; x < kWidth; ++x) {
            Rgb c = body;
            if (x == 1 || x == 2 || x == 45 || x == 46) c = cap;
            if (x == 0 || x == 47) c = scale(body, 0.72);
            // A faint groove next to each cap.
            if (x == 3 || x == 44) c = scale(body, 0.86);
            paddle.setPixel(x, y, toColor(c));
        }
    }
    return paddle;
}

}  // namespace vo::assets
