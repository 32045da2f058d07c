/*
 * Turns brick codes into pixels in three steps: a code gives red, green and blue levels, the
 * levels pick intensities from three shade tables, and a bevel mask built at compile time says
 * which shade each pixel of a cell takes. paintBricks redraws the whole grid this way and hands
 * cells without a brick to eraseBrickCell, which can also clear a single cell later.
 */
#include "display/BrickPainter.h"

#include <algorithm>

namespace vo::display {

namespace {

// Channel intensity of a level 0..3 for each of the three shades of a brick.
struct ShadeRow {
    std::array<std::uint8_t, 4> byLevel;
};
// Each level adds 60. Light is 40 above the face and dark 40 below, except that light stops at 255
// for level 3.
constexpr ShadeRow kFaceShade{{75, 135, 195, 255}};
constexpr ShadeRow kLightShade{{115, 175, 235, 255}};
constexpr ShadeRow kDarkShade{{35, 95, 155, 215}};

// These values index `byShade` in paintBricks, so the order here and there must agree.
enum Shade : std::uint8_t { kFace, kLight, kDark };

// The bevel: a face square of 9 x 9 in a three-pixel frame, light above and to
// the left of the diagonal dx + dy = 14, dark below and to the right of it.
constexpr std::array<std::array<Shade, kCellSize>, kCellSize> makeBevel() {
    std::array<std::array<Shade, kCellSize>, kCellSize> bevel{};
    for (int dy = 0; dy < kCellSize; ++dy) {
        for (int dx = 0; dx < kCellSize; ++dx) {
            Shade s = kFace;
            const bool centre = dx >= 3 && dx <= 11 && dy >= 3 && dy <= 11;
            if (!centre) {
                // Frame pixels exactly on the diagonal, such as (0, 14) and (13, 1), keep the face
                // shade.
                if (dx + dy < 14) s = kLight;
                if (dx + dy > 14) s = kDark;
            }
            bevel[dy][dx] = s;
        }
    }
    return bevel;
}
constexpr auto kBevel = makeBevel();

// The levels index four-entry tables unchecked; brickLevels keeps them within 0..3.
TColor32 shadeColor(const ShadeRow& shade, const BrickLevels& levels) noexcept {
    return color32(shade.byLevel[levels.red], shade.byLevel[levels.green], shade.byLevel[levels.blue], 255);
}

}  // namespace

BrickLevels brickLevels(int code) noexcept {
    const int k = std::clamp(code, 1, 64) - 1;
    const int b = k / 8;
    const int p = k % 8;
    // Red climbs 0..3 and falls back over the eight values of p, green does so over b, and blue
    // tells the halves apart, so the 64 codes give 64 different colours. Code 30: k = 29, b = 3, p
    // = 5, hence red 2, green 3, blue 1.
    return {p < 4 ? p : 7 - p, b < 4 ? b : 7 - b, p / 4 + (b >= 4 ? 2 : 0)};
}

BrickShades brickShades(int code) noexcept {
    const BrickLevels levels = brickLevels(code);
    return {shadeColor(kFaceShade, levels), shadeColor(kLightShade, levels), shadeColor(kDarkShade, levels)};
}

int paintBricks(Picture& brickPicture, const std::array<std::uint8_t, kCellCount>& brickMap) {
    int bricks = 0;
    for (int r = 0; r < kGridRows; ++r) {
        for (int c = 0; c < kGridColumns; ++c) {
            const int code = brickMap[static_cast<std::size_t>(c + r * kGridColumns)];
            if (code < 1 || code > 64) {
                eraseBrickCell(brickPicture, c + r * kGridColumns + 1);
                continue;
            }
            ++bricks;
            const BrickShades shades = brickShades(code);
            const std::array<TColor32, 3> byShade{shades.face, shades.light, shades.dark};
            for (int dy = 0; dy < kCellSize; ++dy) {
                // Rows are written through a bare pointer, so the picture must span the whole
                // grid.
                TColor32* out = brickPicture.row(r * kCellSize + dy) + c * kCellSize;
                for (int dx = 0; dx < kCellSize; ++dx) out[dx] = byShade[kBevel[dy][dx]];
            }
        }
    }
    return bricks;
}

IntRect eraseBrickCell(Picture& brickPicture, int cellNumber) noexcept {
    // Cell numbers start at 1: cell 42 is column 41 of row 0, and cell 43 is column 0 of row 1,
    // the rectangle (0, 15, 15, 30) with right and bottom exclusive.
    const int c = (cellNumber - 1) % kGridColumns;
    const int r = (cellNumber - 1) / kGridColumns;
    const IntRect cell{c * kCellSize, r * kCellSize, (c + 1) * kCellSize, (r + 1) * kCellSize};
    for (int y = cell.top; y < cell.bottom; ++y) {
        std::fill_n(brickPicture.row(y) + cell.left, kCellSize, kTransparent);
    }
    return cell;
}

}  // namespace vo::display
