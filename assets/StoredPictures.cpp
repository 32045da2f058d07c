#include "assets/StoredPictures.h"

#include <stdexcept>
#include <string>

#include "assets/Drawings.h"
#include "common/Geometry.h"

namespace vo::assets {

const std::array<display::Picture, kStoredPictureCount>& storedPictures() {
    static const std::array<display::Picture, kStoredPictureCount> list = [] {
        std::array<display::Picture, kStoredPictureCount> pictures;
        // 0: the empty brick area, every pixel 0.
        pictures[0] =
            display::Picture(kBrickAreaWidth, kBrickAreaHeight, display::kTransparent, display::DrawMode::dmBlend);
        for (int kind = 1; kind <= 6; ++kind) pictures[static_cast<std::size_t>(kind)] = drawBall(kind);
        for (int bar = 7; bar <= 9; ++bar) pictures[static_cast<std::size_t>(bar)] = drawPaddle(bar);
        pictures[10] = drawBanner();
        return pictures;
    }();
    return list;
}

const display::Picture& storedPicture(int k) {
    if (k < 0 || k >= kStoredPictureCount) {
        throw std::out_of_range("List index out of bounds (" + std::to_string(k) + ")");
    }
    return storedPictures()[static_cast<std::size_t>(k)];
}

const display::Picture& defaultTile() {
    static const display::Picture tile = drawDefaultTile();
    return tile;
}

const display::Picture& logoPicture() {
    static const display::Picture logo = drawLogo();
    return logo;
}

const display::Picture& windowIcon() {
    static const display::Picture icon = drawWindowIcon();
    return icon;
}

const display::Picture& editorIcon() {
    static const display::Picture icon = drawEditorIcon();
    return icon;
}

}  // namespace vo::assets
