// The editor's window on Qt's offscreen platform: the grid's pixels, painting
// by pointer clicks, the history, the checks beside the grid, "Play it" and
// closing with changes that are not saved.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cstring>
#include <filesystem>

#include "editor/EditorWindow.h"
#include "editor/GridView.h"
#include "tests/editor/EditorTestFolder.h"
#include "tools/levels/LevelSet.h"

namespace vo::editor {
namespace {

namespace fs = std::filesystem;
using test::TestFolder;

const std::string kGameDir = VELMORA_TEST_GAME_DIR;

// A set of three of the game's levels, in a sources folder of its own.
LevelSet threeLevels(const TestFolder& folder) {
    LevelSet set;
    set.sourcesDir = folder / "set";
    set.levelFile = folder / "set/VO.lev";
    const auto all = levels::readSourceDir(VELMORA_TEST_SOURCES_DIR);
    for (const int i : {0, 1, 2}) {
        set.levels.push_back(all[static_cast<std::size_t>(i)].source);
        set.headings.push_back("Level " + std::to_string(i + 1));
    }
    return set;
}

QImage grabGrid(EditorWindow& window) { return window.grid()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

QImage gamePicture(const levels::LevelData& level) {
    LevelPicture picture(kGameDir);
    const display::Picture& frame = picture.draw(level);
    QImage image(frame.width(), frame.height(), QImage::Format_ARGB32);
    for (int y = 0; y < frame.height(); ++y)
        std::memcpy(image.scanLine(y), frame.row(y), static_cast<std::size_t>(frame.width()) * 4);
    return image.convertToFormat(QImage::Format_RGB32);
}

void click(EditorWindow& window, Cell cell, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(window.grid(), button, Qt::NoModifier, window.grid()->cellCentre(cell));
}

int brickCode(const EditorWindow& window, Cell cell) {
    return window.session().level(window.currentLevel()).data.brickMap[cellNumber(cell)];
}

class EditorWindowTest : public ::testing::Test {
protected:
    TestFolder folder;
    EditorWindow window{threeLevels(folder), kGameDir, CheckOptions{.seeds = 1, .tickLimit = 3000}};
    void SetUp() override {
        window.checks().setPause(0);
        window.show();
    }
    void TearDown() override {
        // Nothing to ask: the tests leave their changes unsaved on purpose.
        window.setAttribute(Qt::WA_DeleteOnClose, false);
    }
};

TEST_F(EditorWindowTest, TheGridShowsTheGamesPixelsAtEveryZoom) {
    QAction* marks = nullptr;
    for (QAction* a : window.findChildren<QAction*>())
        if (a->isCheckable() && a->text().contains("bonuses")) marks = a;
    ASSERT_NE(marks, nullptr);
    marks->setChecked(false);
    for (const int level : {0, 2}) {
        window.selectLevel(level);
        const QImage game = gamePicture(window.session().level(level).data);
        EXPECT_EQ(grabGrid(window), game) << "level " << level + 1;
        window.grid()->setZoom(3);
        EXPECT_EQ(grabGrid(window), game.scaled(game.size() * 3)) << "level " << level + 1 << " at 3x";
        window.grid()->setZoom(1);
    }
}

TEST_F(EditorWindowTest, ClicksPaintTheBrickAndUndoGivesTheLevelBack) {
    const levels::LevelSource before = window.session().level(0);
    window.setBrick(Brick{33, 2, 3, false});
    click(window, {0, 31});
    click(window, {41, 31});
    EXPECT_EQ(brickCode(window, {0, 31}), 33);
    EXPECT_EQ(brickCode(window, {41, 31}), 33);
    EXPECT_EQ(window.session().level(0).data.bonusMap[cellNumber({0, 31})], 3);
    EXPECT_NE(grabGrid(window), gamePicture(before.data));
    click(window, {41, 31}, Qt::RightButton);  // the right button erases
    EXPECT_EQ(brickCode(window, {41, 31}), 0);
    window.undo();
    window.undo();
    window.undo();
    EXPECT_EQ(window.session().level(0), before);
    EXPECT_FALSE(window.session().modified());
}

TEST_F(EditorWindowTest, ADragIsOneStrokeWithNoGapsAndOneUndo) {
    window.setTool(Tool::Paint);
    window.setBrick(Brick{5});
    GridView* grid = window.grid();
    QTest::mousePress(grid, Qt::LeftButton, Qt::NoModifier, grid->cellCentre({2, 30}));
    QMouseEvent move(QEvent::MouseMove, grid->cellCentre({20, 30}), grid->mapToGlobal(grid->cellCentre({20, 30})),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid, &move);
    QTest::mouseRelease(grid, Qt::LeftButton, Qt::NoModifier, grid->cellCentre({20, 30}));
    for (int column = 2; column <= 20; ++column) EXPECT_EQ(brickCode(window, {column, 30}), 5) << column;
    window.undo();
    for (int column = 2; column <= 20; ++column) EXPECT_EQ(brickCode(window, {column, 30}), 0) << column;
    EXPECT_FALSE(window.session().canUndo());
}

TEST_F(EditorWindowTest, RectangleCopyPasteMirrorAndShiftGoThroughTheHistory) {
    window.selectLevel(1);
    const levels::LevelSource start = window.session().level(1);
    window.setBrick(Brick{7});
    window.setTool(Tool::Rectangle);
    GridView* grid = window.grid();
    QTest::mousePress(grid, Qt::LeftButton, Qt::NoModifier, grid->cellCentre({0, 28}));
    QTest::mouseRelease(grid, Qt::LeftButton, Qt::NoModifier, grid->cellCentre({3, 29}));
    EXPECT_EQ(brickCode(window, {3, 29}), 7);
    window.setSelection(CellRect{{0, 28}, {1, 29}});
    window.copySelection();
    window.pasteAt({30, 28});
    EXPECT_EQ(brickCode(window, {31, 29}), 7);
    window.mirrorLevel();
    EXPECT_EQ(brickCode(window, {41, 29}), 7);
    window.shiftLevel(0, -1);
    EXPECT_EQ(brickCode(window, {41, 28}), 7);
    window.setHeader(HeaderField::PaddleWidth, 30);
    for (int i = 0; i < 6; ++i) window.undo();
    EXPECT_EQ(window.session().level(1), start);
}

TEST_F(EditorWindowTest, TheChecksShowFiguresAndFlagALevelThePerfectPlayerCannotClear) {
    // A wall of bricks of 255 hits each: no player clears it within the checks' 3000 ticks.
    window.setBrick(Brick{12, 255, 0, false});
    window.setTool(Tool::Rectangle);
    GridView* grid = window.grid();
    QTest::mousePress(grid, Qt::LeftButton, Qt::NoModifier, grid->cellCentre({0, 0}));
    QTest::mouseRelease(grid, Qt::LeftButton, Qt::NoModifier, grid->cellCentre({41, 20}));
    QLabel* verdict = window.findChild<QLabel*>("verdict");
    QLabel* perfect = window.findChild<QLabel*>("perfect");
    QLabel* twin = window.findChild<QLabel*>("twin");
    ASSERT_TRUE(verdict && perfect && twin);
    // The grid answers while the checks run.
    EXPECT_TRUE(window.checks().busy());
    click(window, {5, 25});
    EXPECT_NE(brickCode(window, {5, 25}), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return verdict->text().contains("cannot clear"); }, 20000))
        << verdict->text().toStdString();
    EXPECT_TRUE(perfect->text().startsWith("0 of 1 cleared")) << perfect->text().toStdString();
    EXPECT_TRUE(twin->text().startsWith("level ")) << twin->text().toStdString();
}

TEST_F(EditorWindowTest, PlayItHandsTheLevelAsEditedToTheGameAndWaitsForIt) {
    const std::string script = folder / "game.sh";
    test::writeFile(script, "#!/bin/sh\nprintf '%s\\n' \"$@\" > " + (folder / "args.txt") + "\ncp \"$2\" " +
                                (folder / "played.lev") + "\nsleep 0.5\n");
    fs::permissions(script, fs::perms::owner_all);
    qputenv("VELMORA_EDITOR_GAME", QByteArray::fromStdString(script));
    window.selectLevel(2);
    window.setBrick(Brick{40});
    click(window, {10, 10});
    window.playLevel();
    EXPECT_FALSE(window.centralWidget()->isEnabled());
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.centralWidget()->isEnabled(); }, 10000));
    qunsetenv("VELMORA_EDITOR_GAME");
    const std::string args = test::readFile(folder.path() / "args.txt");
    const auto played = levels::readLevelFile(folder / "played.lev");
    EXPECT_EQ(args.substr(0, 9), "--levels\n");
    EXPECT_NE(args.find("\n--try-level\n3\n"), std::string::npos) << args;
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[2].source.data, window.session().level(2).data);
    EXPECT_FALSE(fs::exists(folder / "set/VO.lev")) << "playing does not save";
}

TEST_F(EditorWindowTest, ClosingWithChangesAsksFirst) {
    click(window, {1, 1});
    const auto answer = [](QMessageBox::StandardButton button) {
        QTimer::singleShot(0, [button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box) box->button(button)->click();
        });
    };
    answer(QMessageBox::Cancel);
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    answer(QMessageBox::Save);
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.session().modified());
    EXPECT_EQ(levels::readLevelFile(folder / "set/VO.lev").at(0).source, window.session().level(0));
    EXPECT_TRUE(fs::exists(folder / "set/level003.txt"));
}

}  // namespace
}  // namespace vo::editor
