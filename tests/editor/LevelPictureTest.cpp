// The editor's grid is the game's playfield: the bricks, the background and the
// floor line of a level are compared byte for byte with what velmora-sim
// writes when the game has just set the level up.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "display/ImageFiles.h"
#include "editor/model/Editing.h"
#include "editor/model/LevelPicture.h"
#include "game/GameState.h"
#include "levels/source/LevelSet.h"
#include "tests/editor/EditorTestFolder.h"

namespace vo::editor {
namespace {

namespace fs = std::filesystem;
using test::TestFolder;

const std::string kGameDir = VELMORA_TEST_GAME_DIR;

// The band the comparison leaves out: the first ball waiting above the paddle
// (12 pixels high) and the paddle itself, which the game places by the pointer.
constexpr int kBandTop = static_cast<int>(game::kPaddleTop) - 12;
constexpr int kBandBottom = static_cast<int>(game::kPaddleBottom);

// The playfield as velmora-sim shows it right after a Championship starts
// on `level`, played as level 1 of a level file of its own beside the game's
// background tiles.
display::Picture gameFrame(const levels::LevelSource& level, const TestFolder& folder) {
    const fs::path dir = folder.path() / "game";
    fs::create_directories(dir);
    fs::create_directory_symlink(fs::path(kGameDir) / "PixBack", dir / "PixBack");
    levels::writeLevelFile((dir / "VO.lev").string(), {{"", level}});
    test::writeFile(dir / "input.txt", "1 championship\n");
    const std::string png = (dir / "frame.png").string();
    const std::string command = std::string(VELMORA_TEST_SIM) + " --dir " + dir.string() + " --steps 1 --input " +
                                (dir / "input.txt").string() + " --frame 1:" + png + " > /dev/null";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("velmora-sim failed: " + command);
    return display::loadPng(png);
}

// The first pixel where the two differ outside the band, as "x,y"; empty when none does.
std::string firstDifference(const display::Picture& game, const display::Picture& editor) {
    if (game.width() != editor.width() || game.height() != editor.height()) return "size";
    for (int y = 0; y < game.height(); ++y) {
        if (y >= kBandTop && y <= kBandBottom) continue;
        for (int x = 0; x < game.width(); ++x)
            if ((game.pixel(x, y) & 0xFFFFFFu) != (editor.pixel(x, y) & 0xFFFFFFu))
                return std::to_string(x) + "," + std::to_string(y);
    }
    return {};
}

std::vector<levels::LevelSource> gameSet() {
    std::vector<levels::LevelSource> set;
    for (auto& level : levels::readSourceDir(VELMORA_TEST_SOURCES_DIR)) set.push_back(level.source);
    return set;
}

TEST(LevelPicture, ShowsTheGamesPixelsForTheLevel) {
    const std::vector<levels::LevelSource> set = gameSet();
    // Levels with and without a floor, over different tiles, and one with every
    // colour, an invisible brick and a background the game folder has no tile for.
    std::vector<levels::LevelSource> cases = {set[0], set[1], set[32], set[63], set[99]};
    levels::LevelSource colours;
    for (int colour = 1; colour <= kBrickColours; ++colour)
        paint(colours, {colour % kGridColumns, colour / kGridColumns * 3}, Brick{colour, 1, colour % 18, false});
    paint(colours, {20, 20}, Brick{9, 1, 0, true});
    setHeaderField(colours.data, HeaderField::Background, 63);
    setHeaderField(colours.data, HeaderField::Floor, 3);
    cases.push_back(colours);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        TestFolder folder;
        LevelPicture picture(kGameDir);
        EXPECT_EQ(firstDifference(gameFrame(cases[i], folder), picture.draw(cases[i].data)), "") << "case " << i;
    }
}

TEST(LevelPicture, RedrawingAfterChangesEqualsAFreshDrawing) {
    const std::vector<levels::LevelSource> set = gameSet();
    LevelPicture kept(kGameDir);
    levels::LevelSource level = set[4];
    const std::vector<std::function<void(levels::LevelSource&)>> edits = {
        [](levels::LevelSource& l) {
            paint(l, {3, 3}, Brick{17});
        },
        [](levels::LevelSource& l) {
            erase(l, {3, 3});
        },
        [](levels::LevelSource& l) {
            eraseRect(l, {{0, 0}, {41, 31}});
        },
        [](levels::LevelSource& l) { setHeaderField(l.data, HeaderField::Floor, 0); },
        [](levels::LevelSource& l) { setHeaderField(l.data, HeaderField::Floor, 9); },
        [](levels::LevelSource& l) { setHeaderField(l.data, HeaderField::Background, 2); },
        [](levels::LevelSource& l) { setHeaderField(l.data, HeaderField::PaddleWidth, 36); },
        [&set](levels::LevelSource& l) { l = set[70]; },
    };
    for (std::size_t i = 0; i < edits.size(); ++i) {
        (void)kept.draw(level.data);
        edits[i](level);
        LevelPicture fresh(kGameDir);
        EXPECT_EQ(kept.draw(level.data), fresh.draw(level.data)) << "after edit " << i;
    }
}

TEST(LevelPicture, AThumbnailIsEveryThirdPixel) {
    LevelPicture picture(kGameDir);
    const display::Picture& full = picture.draw(gameSet()[10].data);
    const display::Picture small = thumbnail(full);
    ASSERT_EQ(small.width(), 210);
    ASSERT_EQ(small.height(), 176);
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{209, 175}, std::pair{100, 50}})
        EXPECT_EQ(small.pixel(x, y), full.pixel(3 * x, 3 * y));
}

}  // namespace
}  // namespace vo::editor
