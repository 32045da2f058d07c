#pragma once

#include <string>

#include "display/Picture.h"
#include "game/GameFiles.h"
#include "game/GameState.h"
#include "game/Happenings.h"
#include "game/Presenter.h"
#include "levels/LevelData.h"

namespace vo::editor {

// A level drawn as the game shows it when the level begins: the game's own
// presenter composes its background tile, its floor line, its bricks and the
// paddle at its start width, from a model that holds the level. Kept between
// drawings, so that a changed brick or header redoes only what changed.
class LevelPicture {
public:
    // `gameDir` is the game folder whose PixBack/ tiles are used (with or
    // without its trailing '/'); a missing tile gives the game's default tile.
    explicit LevelPicture(const std::string& gameDir);

    // The 630 x 528 playfield for `level`, memory layout of QImage::Format_ARGB32.
    const display::Picture& draw(const levels::LevelData& level);

private:
    void showBackground(int background);

    game::GameFiles files_;
    game::GameState s_;
    game::Scenery scenery_;
    game::Presenter presenter_;
    int backgroundShown_ = -1;
};

// A level at a third of its size, one pixel of every three in each direction,
// as the set's review sheet shows it: 210 x 176.
inline constexpr int kThumbnailScale = 3;
[[nodiscard]] display::Picture thumbnail(const display::Picture& playfield);

}  // namespace vo::editor
