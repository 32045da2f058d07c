#include "editor/model/LevelPicture.h"

#include <exception>
#include <optional>

#include "assets/StoredPictures.h"
#include "levels/LevelSetup.h"

namespace vo::editor {

namespace {

std::string withSeparator(std::string dir) {
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir;
}

}  // namespace

LevelPicture::LevelPicture(const std::string& gameDir) : files_(withSeparator(gameDir)), presenter_(s_, scenery_) {
    s_.started = true;
    s_.backdrop = game::Backdrop::Background;
    scenery_.tile = assets::defaultTile();
}

// The tile the level names, read as the game reads it; the default tile when
// the game folder has none (the game would keep the tile shown before).
void LevelPicture::showBackground(int background) {
    if (background < 0 || background > 63) background = 0;
    if (background == backgroundShown_) return;
    const display::DrawMode mode = scenery_.tile.drawMode();
    std::optional<display::Picture> tile;
    try {
        tile = files_.readBackgroundTile(background, mode);
    } catch (const std::exception&) {
        // A damaged tile: the game reports it when the level begins; the
        // editor shows the default tile meanwhile.
    }
    scenery_.tile = tile ? std::move(*tile) : assets::defaultTile();
    backgroundShown_ = background;
}

const display::Picture& LevelPicture::draw(const levels::LevelData& level) {
    const int background = level.levelHeader[levels::kHeaderBackground];
    const bool backgroundChanged = background != backgroundShown_;
    showBackground(background);
    const bool floorLit = level.levelHeader[levels::kHeaderFloor] != 0;
    const bool bricksChanged = !(s_.level.brickMap == level.brickMap) || presenter_.playfield().layerCount() == 0;
    game::PaintRequests asked{
        .bricks = bricksChanged, .backdrop = backgroundChanged, .floor = backgroundChanged || floorLit != s_.floorLit};
    s_.level = level;
    s_.floorLit = floorLit;
    s_.paddleWidth = levels::paddleWidthFromCode(level.levelHeader[levels::kHeaderPaddleWidth]);
    s_.resetPaddle();
    presenter_.present(asked);
    (void)presenter_.composeChanges();
    return presenter_.frame();
}

display::Picture thumbnail(const display::Picture& playfield) {
    display::Picture small(playfield.width() / kThumbnailScale, playfield.height() / kThumbnailScale);
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x)
            small.setPixel(x, y, playfield.pixel(x * kThumbnailScale, y * kThumbnailScale));
    return small;
}

}  // namespace vo::editor
