/*
 * Hands out shared pictures from function-local statics: each is drawn on the first request, and
 * later calls return a const reference to the same object. Numbered pictures go through one
 * range-checked lookup, while the tile, logo and icons have functions of their own.
 * emptyBrickArea() differs in returning a new picture by value, which the caller owns and may
 * paint on.
 */
#include "assets/StoredPictures.h"

#include <array>
#include <stdexcept>
#include <string>

#include "assets/Drawings.h"
#include "common/Geometry.h"

namespace vo::assets {

display::Picture emptyBrickArea() {
    return display::Picture(kBrickAreaWidth, kBrickAreaHeight, display::kTransparent, display::DrawMode::Blend);
}

const display::Picture& storedPicture(int k) {
    if (k < 0 || k >= kStoredPictureCount) {
        throw std::out_of_range("List index out of bounds (" + std::to_string(k) + ")");
    }
    if (k == 0) {
        // Made only when asked for by number (the level tools); see emptyBrickArea().
        static const display::Picture empty = emptyBrickArea();
        return empty;
    }
    // The first request for any number from 1 to 10 draws all ten; slot 0 stays
    // default-constructed, because k == 0 has already returned above.
    static const std::array<display::Picture, kStoredPictureCount> drawn = [] {
        std::array<display::Picture, kStoredPictureCount> pictures;
        for (int kind = 1; kind <= 6; ++kind) pictures[static_cast<std::size_t>(kind)] = drawBall(kind);
        for (int bar = 7; bar <= 9; ++bar) pictures[static_cast<std::size_t>(bar)] = drawPaddle(bar);
        pictures[10] = drawBanner();
        return pictures;
    }();
    return drawn[static_cast<std::size_t>(k)];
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
