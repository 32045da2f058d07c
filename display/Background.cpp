#include "display/Background.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "common/Geometry.h"

namespace vo::display {

namespace {

constexpr int kTileSize = 128;

}  // namespace

// The tile is laid from its own rows: each tile pixel is read once and copied to
// every place it covers (up to 5 x 5 of them). Writes stay inside the base
// picture even if it is smaller than the playfield.
void paintBackground(Picture& base, const Picture& tile) {
    const int width = std::min(base.width(), kPlayfieldWidth);
    const int brickRows = std::min(base.height(), kBrickAreaHeight);
    const int rows = std::min(base.height(), kPlayfieldHeight);

    std::array<TColor32, kTileSize> tileRow{};
    for (int i = 0; i < kTileSize && i < brickRows; ++i) {
        // A tile smaller than 128 x 128 repeats over the block; none paints black.
        if (tile.empty()) {
            tileRow.fill(kOpaqueBlack);
        } else {
            const TColor32* src = tile.row(i % tile.height());
            for (int j = 0; j < kTileSize; ++j) tileRow[static_cast<std::size_t>(j)] = src[j % tile.width()];
        }
        for (int y = i; y < brickRows; y += kTileSize) {
            TColor32* out = base.row(y);
            for (int x = 0; x < width; x += kTileSize) {
                const int n = std::min(kTileSize, width - x);
                std::memcpy(out + x, tileRow.data(), static_cast<std::size_t>(n) * sizeof(TColor32));
            }
        }
    }
    for (int y = brickRows; y < rows; ++y) std::fill_n(base.row(y), width, kOpaqueBlack);
}

void paintFloor(Picture& base, bool on) {
    const int width = std::min(base.width(), kPlayfieldWidth);
    const int rows = std::min(base.height(), kPlayfieldHeight);
    const TColor32 color = on ? kOpaqueRed : kOpaqueBlack;
    for (int y = kFloorTop; y < rows; ++y) std::fill_n(base.row(y), width, color);
}

}  // namespace vo::display
