/*
 * Renders levels as still pictures without running the game. One function composes a level from a
 * background, bricks, a paddle and a ball on a playfield; the other two save that picture alone or
 * shrink many of them onto one sheet. Both outputs therefore show a level in the same way.
 */
#include "tools/levels/LevelShow.h"

#include <cstdio>
#include <filesystem>

#include "assets/StoredPictures.h"
#include "common/Geometry.h"
#include "display/Background.h"
#include "display/BrickPainter.h"
#include "display/Compositor.h"
#include "display/ImageFiles.h"
#include "display/Playfield.h"
#include "game/GameState.h"
#include "levels/LevelSetup.h"

namespace vo::levels {

display::Picture drawLevel(const LevelData& level, const std::string& gameDir) {
    int background = level.levelHeader[kHeaderBackground];
    // A background code beyond the 64 tiles falls back to tile 0, so 64 and 200 both draw that
    // one.
    if (background > 63) background = 0;
    char name[32];
    // The number is padded to three digits after the fixed 0: tile 7 is back0007.jpg.
    std::snprintf(name, sizeof name, "PixBack/back0%03d.jpg", background);
    const std::filesystem::path tilePath = std::filesystem::path(gameDir) / name;
    // Set before the file is looked for, so a missing tile file still leaves a picture to paint
    // with.
    display::Picture tile = assets::defaultTile();
    if (std::filesystem::exists(tilePath)) display::loadJpeg(tilePath.string(), tile);

    display::Playfield playfield;
    display::Picture base(kPlayfieldWidth, kPlayfieldHeight);
    display::paintBackground(base, tile);
    if (level.levelHeader[kHeaderFloor] != 0) display::paintFloor(base, true);
    playfield.setBase(std::move(base));

    const int bricks = playfield.createLayer();
    display::Picture brickPicture = assets::storedPicture(0);
    display::paintBricks(brickPicture, level.brickMap.bytes);
    playfield.assignPicture(bricks, brickPicture);
    // Right and bottom are the last pixels covered, hence the minus 1 here and in the paddle's
    // width.
    playfield.setLocation(bricks, {0, 0, kBrickAreaWidth - 1, kBrickAreaHeight - 1});

    const int width = levels::paddleWidthFromCode(level.levelHeader[kHeaderPaddleWidth]);
    const int paddle = playfield.createLayer();
    playfield.assignPicture(paddle, assets::storedPicture(7));
    playfield.setLocation(paddle, {game::kPaddleLeftAtLevelStart, game::kPaddleTop,
                                   game::kPaddleLeftAtLevelStart + static_cast<float>(width - 1), game::kPaddleBottom});

    const int ball = playfield.createLayer();
    playfield.assignPicture(ball, assets::storedPicture(1));
    playfield.setLocation(ball, game::kBallStart);

    return display::composeReference(playfield);
}

void showLevel(const LevelData& level, const std::string& gameDir, const std::string& pngPath) {
    display::savePngRgb(pngPath, drawLevel(level, gameDir));
}

void showSheet(const std::vector<LevelData>& levels, const std::string& gameDir, const std::string& pngPath) {
    constexpr int kScale = 3;
    constexpr int kGap = 4;
    constexpr int kPerRow = 10;
    constexpr int kWidth = kPlayfieldWidth / kScale;
    constexpr int kHeight = kPlayfieldHeight / kScale;
    const int count = static_cast<int>(levels.size());
    // Rounds up so that a part-filled row gets its space: 11 levels take 2 rows.
    const int rows = (count + kPerRow - 1) / kPerRow;
    // Gaps lie only between pictures, so the last one is taken off: 100 levels at 210 x 176 give
    // 2136 x 1796 pixels.
    display::Picture sheet(kPerRow * (kWidth + kGap) - kGap, rows * (kHeight + kGap) - kGap, display::kOpaqueBlack);
    for (int i = 0; i < count; ++i) {
        const display::Picture level = drawLevel(levels[static_cast<std::size_t>(i)], gameDir);
        const int left = (i % kPerRow) * (kWidth + kGap);
        const int top = (i / kPerRow) * (kHeight + kGap);
        // Takes every third pixel without averaging. The last one read is 627, 525, inside the 630
        // x 528 picture.
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) sheet.setPixel(left + x, top + y, level.pixel(x * kScale, y * kScale));
    }
    display::savePngRgb(pngPath, sheet);
}

}  // namespace vo::levels
