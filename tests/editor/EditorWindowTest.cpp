// The editor's window on Qt's offscreen platform: the grid's pixels and its
// marks, painting by pointer clicks, the history, the set's own commands, the
// checks beside the grid, "Play it" and "Play the set", the recovery copy and
// closing with changes that are not saved.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "app/PictureImage.h"
#include "display/BrickPainter.h"
#include "editor/EditorWindow.h"
#include "editor/GridView.h"
#include "editor/SessionEndSignals.h"
#include "editor/model/RecoveryCopy.h"
#include "levels/source/LevelSet.h"
#include "tests/editor/EditorTestFolder.h"

namespace vo::editor {
namespace {

namespace fs = std::filesystem;
using test::TestFolder;

// The build defines this folder. The window and gamePicture both draw from it, which makes their
// pixels comparable.
const std::string kGameDir = VELMORA_TEST_GAME_DIR;

// A set of three of the game's levels, in a sources folder of its own.
LevelSet threeLevels(const TestFolder& folder) {
    // The levels are taken from the test sources in memory, while both paths point into the test's
    // own folder. No level file exists there at first, so a test can tell from its presence
    // whether something was saved.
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

// Pictures compared with each other are brought to the same pixel format, here and in gamePicture.
QImage grabGrid(EditorWindow& window) { return window.grid()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

QImage gamePicture(const levels::LevelData& level) {
    LevelPicture picture(kGameDir);
    const display::Picture& frame = picture.draw(level);
    return app::toQImage(frame).convertToFormat(QImage::Format_RGB32);
}

// The grid itself says where a cell's centre is, so callers can name cells whatever the zoom. A
// click is a press and a release, which makes it a whole stroke and one undo step.
void click(EditorWindow& window, Cell cell, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(window.grid(), button, Qt::NoModifier, window.grid()->cellCentre(cell));
}

// The code comes from the session, not from the screen, and belongs to the level now shown. A test
// has to select the level first if it means another.
int brickCode(const EditorWindow& window, Cell cell) {
    return window.session().level(window.currentLevel()).data.brickMap[cellNumber(cell)];
}

// Answers the next question box by the text of one of its buttons.
void answerWith(const QString& button) {
    // A question box runs its own event loop and holds up the caller, so this must be called
    // before the command that opens the box; the timer then fires inside that loop. If no box is
    // open when it fires, nothing happens. If the box has no button of that name it stays open, so
    // the text has to match exactly apart from the '&' of the shortcut.
    QTimer::singleShot(0, [button] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        for (QAbstractButton* b : box->buttons())
            if (b->text().remove('&') == button) b->click();
    });
}

// The text must match in full once the '&' that marks the shortcut key is gone. The result is null
// when there is no such action.
QAction* actionNamed(const QWidget& window, const QString& name) {
    for (QAction* a : window.findChildren<QAction*>())
        if (a->text().remove('&') == name) return a;
    return nullptr;
}

// The order of the members matters: the window is built from the folder's paths, so the folder
// comes first, and it is destroyed last, after the window that works in it. Every test gets a new
// pair, so changes left by one cannot reach another.
class EditorWindowTest : public ::testing::Test {
protected:
    TestFolder folder;
    // One seed and a limit of 3000 ticks keep the checks short. Tests that read the check labels
    // depend on both values, as with "0 of 1 cleared".
    EditorWindow window{threeLevels(folder), kGameDir, CheckOptions{.seeds = 1, .tickLimit = 3000}};
    void SetUp() override {
        fs::create_directories(folder / "set");  // where a set opened from its files lives
        window.checks().setPause(0);
        // The short delay lets tests wait for the recovery copy to appear. A test that must rule
        // the timer out sets a long delay itself.
        window.setRecoveryDelay(20);
        window.show();
    }
    // The copy is expected beside the level file, under the same name with another ending: VO.lev
    // has VO.recovery.
    [[nodiscard]] std::string recoveryFile() const { return folder / "set/VO.recovery"; }
    // The window is a member that the fixture destroys, so Qt must not delete it as well when it
    // closes.
    void TearDown() override {
        // Nothing to ask: the tests leave their changes unsaved on purpose.
        window.setAttribute(Qt::WA_DeleteOnClose, false);
    }
};

// The marks for bonuses, invisible bricks and hits are drawn over the game's picture, so both are
// switched off before the pixels are compared.
TEST_F(EditorWindowTest, TheGridShowsTheGamesPixelsAtEveryZoom) {
    QAction* marks = nullptr;
    for (QAction* a : window.findChildren<QAction*>())
        if (a->isCheckable() && a->text().contains("bonuses")) marks = a;
    ASSERT_NE(marks, nullptr);
    marks->setChecked(false);
    actionNamed(window, "Show hits")->setChecked(false);
    for (const int level : {0, 2}) {
        window.selectLevel(level);
        const QImage game = gamePicture(window.session().level(level).data);
        EXPECT_EQ(grabGrid(window), game) << "level " << level + 1;
        window.grid()->setZoom(3);
        // By default scaled repeats the nearest pixel without smoothing, so at 3x each game pixel
        // has to be a plain block of 3 by 3.
        EXPECT_EQ(grabGrid(window), game.scaled(game.size() * 3)) << "level " << level + 1 << " at 3x";
        window.grid()->setZoom(1);
    }
}

// The two cells are the ends of the bottom row, where an error in turning a pointer position into
// a cell would show. Two paintings and one erasure are three steps, hence the three undos.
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
    // A single move jumps from column 2 to column 20, so the grid itself has to fill the 17
    // columns between. In a move event no button is the cause, but the left one must be listed as
    // held down for the drag to go on.
    QMouseEvent move(QEvent::MouseMove, grid->cellCentre({20, 30}), grid->mapToGlobal(grid->cellCentre({20, 30})),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid, &move);
    QTest::mouseRelease(grid, Qt::LeftButton, Qt::NoModifier, grid->cellCentre({20, 30}));
    for (int column = 2; column <= 20; ++column) EXPECT_EQ(brickCode(window, {column, 30}), 5) << column;
    window.undo();
    for (int column = 2; column <= 20; ++column) EXPECT_EQ(brickCode(window, {column, 30}), 0) << column;
    EXPECT_FALSE(window.session().canUndo());
}

// The bricks are followed by hand: the rectangle covers columns 0 to 3 of rows 28 and 29, the copy
// of its first two columns lands on columns 30 and 31, mirroring takes column 0 to column 41, and
// the shift moves row 29 up to row 28.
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
    // Rectangle, paste, mirror, shift and header change the level, while copying does not. The
    // loop may go one undo further than there are steps, which leaves the level as it is.
    for (int i = 0; i < 6; ++i) window.undo();
    EXPECT_EQ(window.session().level(1), start);
}

TEST_F(EditorWindowTest, TheChecksShowFiguresAndFlagALevelThePerfectPlayerCannotClear) {
    // A wall of bricks of 255 hits each: no player clears it within the checks' 3000 ticks.
    window.setBrick(Brick{12, 255, 0, false});
    window.setTool(Tool::Rectangle);
    GridView* grid = window.grid();
    // The wall spans 42 columns and 21 rows, so 882 bricks that need 224910 hits together.
    QTest::mousePress(grid, Qt::LeftButton, Qt::NoModifier, grid->cellCentre({0, 0}));
    QTest::mouseRelease(grid, Qt::LeftButton, Qt::NoModifier, grid->cellCentre({41, 20}));
    // The labels are found by their object names, so renaming one in the window makes these
    // pointers null and stops the test at the assertion.
    QLabel* verdict = window.findChild<QLabel*>("verdict");
    QLabel* perfect = window.findChild<QLabel*>("perfect");
    QLabel* twin = window.findChild<QLabel*>("twin");
    ASSERT_TRUE(verdict && perfect && twin);
    // The grid answers while the checks run.
    EXPECT_TRUE(window.checks().busy());
    // The rectangle tool is still chosen, so this click fills a rectangle of one cell. It lies
    // below the wall and must take effect while a check is still running.
    click(window, {5, 25});
    EXPECT_NE(brickCode(window, {5, 25}), 0);
    // qWaitFor keeps handling events while it waits, which the results need to reach the labels.
    // It returns as soon as the condition holds, and 20000 milliseconds is just the upper limit.
    EXPECT_TRUE(QTest::qWaitFor([&] { return verdict->text().contains("cannot clear"); }, 20000))
        << verdict->text().toStdString();
    EXPECT_TRUE(perfect->text().startsWith("0 of 1 cleared")) << perfect->text().toStdString();
    EXPECT_TRUE(twin->text().startsWith("level ")) << twin->text().toStdString();
}

// A shell script stands in for the game. It writes its arguments one to a line and copies the
// second one, the level file that follows "--levels", so the test can read the levels handed over.
// The half second of sleep keeps it running long enough for the window to be seen waiting.
TEST_F(EditorWindowTest, PlayItHandsTheLevelAsEditedToTheGameAndWaitsForIt) {
    const std::string script = folder / "game.sh";
    test::writeFile(script, "#!/bin/sh\nprintf '%s\\n' \"$@\" > " + (folder / "args.txt") + "\ncp \"$2\" " +
                                (folder / "played.lev") + "\nsleep 0.5\n");
    fs::permissions(script, fs::perms::owner_all);
    // The variable names the program that the editor starts. It belongs to the whole process, so
    // it is removed again once the game has ended, or later tests would start this script too.
    qputenv("VELMORA_EDITOR_GAME", QByteArray::fromStdString(script));
    window.selectLevel(2);
    window.setBrick(Brick{40});
    click(window, {10, 10});
    window.playLevel();
    // playLevel has returned while the script still runs, so the waiting shows in the disabled
    // central widget and not in a blocked call.
    EXPECT_FALSE(window.centralWidget()->isEnabled());
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.centralWidget()->isEnabled(); }, 10000));
    qunsetenv("VELMORA_EDITOR_GAME");
    const std::string args = test::readFile(folder.path() / "args.txt");
    const auto played = levels::readLevelFile(folder / "played.lev");
    // "--levels" and its line break are nine characters. The level number is passed counting from
    // 1, so index 2 becomes 3.
    EXPECT_EQ(args.substr(0, 9), "--levels\n");
    EXPECT_NE(args.find("\n--try-level\n3\n"), std::string::npos) << args;
    ASSERT_EQ(played.size(), 3u);
    // The file handed over holds the brick just painted, although the set on disk was never
    // written.
    EXPECT_EQ(played[2].source.data, window.session().level(2).data);
    EXPECT_FALSE(fs::exists(folder / "set/VO.lev")) << "playing does not save";
}

// The answer has to be queued before close, which does not return until the box is answered.
// Cancel must leave the window open with its change, so that the second close asks again; Save
// then writes both the level file and the sources.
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

// Over every brick colour, at every zoom, a bonus's mark and a brick's hits
// each hold pixels far from the brick's own colour in brightness.
TEST_F(EditorWindowTest, BonusAndHitsMarksShowOnEveryBrickColourAtEveryZoom) {
    // An emptied level gives each of the colours a cell of its own without other bricks around it.
    window.selectLevel(2);
    window.clearLevel();
    for (int colour = 1; colour <= kBrickColours; ++colour) {
        // Hits run from 2 to 9 and bonuses from 1 to 17, so the marks vary along with the colours:
        // colour 17 gets 3 hits and bonus 1. Colour 64 gets 255 hits, to try a number of three
        // digits.
        window.setBrick(Brick{colour, colour == 64 ? 255 : 2 + colour % 8, 1 + colour % 17, false});
        // Colours 1 to 42 fill row 0 and the rest go on in row 2, so colour 43 is at {0, 2} and
        // colour 64 at {21, 2}. The pixel positions x0 and y0 below repeat this sum and must
        // change with it.
        click(window, {(colour - 1) % kGridColumns, 2 * ((colour - 1) / kGridColumns)});
    }
    QAction* marks = actionNamed(window, "Show invisible bricks and bonuses");
    QAction* hits = actionNamed(window, "Show hits");
    ASSERT_TRUE(marks && hits);
    // This is the usual weighting of red, green and blue for perceived brightness, with results
    // from 0 to 255. A mark has to differ from the brick's face by at least 100 of these.
    const auto lightness = [](QRgb c) { return (qRed(c) * 299 + qGreen(c) * 587 + qBlue(c) * 114) / 1000; };
    for (int zoom = 1; zoom <= GridView::kLargestZoom; ++zoom) {
        window.grid()->setZoom(zoom);
        marks->setChecked(false);
        hits->setChecked(false);
        // The same bricks without marks are kept for comparison. Without them a shade that belongs
        // to the brick itself, but is far from its face in brightness, could pass for a mark.
        const QImage bare = grabGrid(window);
        marks->setChecked(true);
        hits->setChecked(true);
        const QImage marked = grabGrid(window);
        const int size = kCellSize * zoom;
        for (int colour = 1; colour <= kBrickColours; ++colour) {
            const int face = lightness(display::brickShades(colour).face);
            const int x0 = ((colour - 1) % kGridColumns) * size;
            const int y0 = 2 * ((colour - 1) / kGridColumns) * size;
            // The bonus in the upper left half of the cell, the hits in its lower right quarter.
            const auto standsOut = [&](int left, int top, int right, int bottom) {
                for (int y = y0 + top; y < y0 + bottom; ++y)
                    for (int x = x0 + left; x < x0 + right; ++x)
                        if (marked.pixel(x, y) != bare.pixel(x, y) &&
                            std::abs(lightness(marked.pixel(x, y)) - face) >= 100)
                            return true;
                return false;
            };
            EXPECT_TRUE(standsOut(0, 0, size / 2, size / 2)) << "bonus on colour " << colour << " at zoom " << zoom;
            EXPECT_TRUE(standsOut(size / 2, size / 2, size, size))
                << "hits on colour " << colour << " at zoom " << zoom;
        }
    }
    window.grid()->setZoom(1);
}

// The boxes are told apart by their order among the window's children, so another combo box placed
// before them would shift these numbers.
TEST_F(EditorWindowTest, BonusesAndSpeedsAreNamedForThePlayer) {
    auto* bonus = window.findChildren<QComboBox*>().at(0);
    auto* speed = window.findChildren<QComboBox*>().at(1);
    // One entry for each bonus value from 0 to 17 makes 18.
    ASSERT_EQ(bonus->count(), 18);
    EXPECT_EQ(bonus->itemText(3), "Extra life");
    EXPECT_EQ(bonus->itemText(17), "Wandering balls become normal");
    EXPECT_EQ(speed->itemText(0), "slow");
    EXPECT_EQ(speed->itemText(2), "fast");
}

// A new level goes in after the current one and becomes current itself. From level 0 that is index
// 1; it is empty but takes over the background, and the old second level moves to the end with its
// heading renumbered.
TEST_F(EditorWindowTest, NewClearAndDeleteLevelChangeTheSetAndUndoGivesItBack) {
    const std::vector<levels::LevelSource> start = window.session().levels();
    const auto bricksIn = [&](int level) {
        int n = 0;
        for (const auto code : window.session().level(level).data.brickMap.bytes) n += code != 0;
        return n;
    };
    // Level 3 holds bricks: a new level pushes it off the set's end after asking.
    answerWith("Cancel");
    window.newLevel();
    EXPECT_EQ(window.session().levels(), start);
    // The refused question left the set alone, so the same command is given again, this time with
    // consent.
    answerWith("Yes");
    window.newLevel();
    ASSERT_EQ(window.session().levelCount(), 3);
    EXPECT_EQ(window.currentLevel(), 1);
    EXPECT_EQ(bricksIn(1), 0);
    EXPECT_EQ(headerField(window.session().level(1).data, HeaderField::Background),
              headerField(start[0].data, HeaderField::Background));
    EXPECT_EQ(window.session().level(2), start[1]);
    EXPECT_EQ(window.session().headings()[2], "Level 3");
    // The level now at the end is the old second one, which holds bricks too, so the window asks
    // once more.
    answerWith("Yes");
    window.newLevel();
    EXPECT_EQ(window.currentLevel(), 2);
    window.undo();
    window.undo();
    EXPECT_EQ(window.session().levels(), start);

    window.selectLevel(1);
    // No answer is queued for clearing or deleting, so neither may open a question here: nobody
    // would close it.
    window.clearLevel();
    EXPECT_EQ(bricksIn(1), 0);
    window.deleteLevel();
    EXPECT_EQ(window.session().level(1), start[2]);
    EXPECT_EQ(bricksIn(2), 0);
    window.undo();
    window.undo();
    EXPECT_EQ(window.session().levels(), start);
    // One redo brings back the clearing alone, not the deletion that followed it.
    window.redo();
    EXPECT_EQ(bricksIn(1), 0);
    EXPECT_EQ(window.findChild<QListWidget*>()->count(), 3);
}

// The folder "elsewhere" does not exist beforehand, so saving has to create it. The sources go
// into a folder named after the level file, castles.lev giving castles-sources, and from then on
// the window works on the new files.
TEST_F(EditorWindowTest, SaveAsWritesTheSetAnywhereAndOpenReadsItBack) {
    window.setBrick(Brick{33, 4, 3, false});
    click(window, {0, 31});
    ASSERT_TRUE(window.saveAs(QString::fromStdString(folder / "elsewhere/castles.lev")));
    EXPECT_FALSE(window.session().modified());
    EXPECT_EQ(window.levelSet().levelFile, folder / "elsewhere/castles.lev");
    EXPECT_TRUE(window.windowTitle().contains("castles-sources")) << window.windowTitle().toStdString();
    EXPECT_TRUE(fs::exists(folder / "elsewhere/castles-sources/level003.txt"));
    EXPECT_FALSE(fs::exists(folder / "set/VO.lev")) << "the set it came from is left as it was";
    const auto saved = levels::readLevelFile(folder / "elsewhere/castles.lev");
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[0].source.data, window.session().level(0).data);

    // Open: this set's unsaved change is asked about first, then the other set is in the window.
    click(window, {1, 31});
    answerWith("Discard");
    ASSERT_TRUE(window.openSet(QString::fromStdString(folder / "elsewhere/castles.lev")));
    // The brick painted after saving is gone, since its set was discarded. The opened set also
    // starts with an empty history, so no undo can reach back into the one before it.
    EXPECT_EQ(window.session().level(0).data, saved[0].source.data);
    EXPECT_FALSE(window.session().canUndo());
    // This closes the message about the file that cannot be read. openSet then returns false and
    // the set already open stays.
    answerWith("OK");
    EXPECT_FALSE(window.openSet(QString::fromStdString(folder / "nowhere.lev")));
    EXPECT_EQ(window.levelSet().levelFile, folder / "elsewhere/castles.lev")
        << "a set that cannot be read leaves this one";
}

// The copy holds the changed levels and not the whole set, hence one entry for one painted cell.
// It is there only while something is unsaved: undoing back to the saved state removes it and a
// redo makes it appear again.
TEST_F(EditorWindowTest, TheRecoveryCopyFollowsUnsavedChangesAndGoesWithASave) {
    window.setBrick(Brick{21, 3, 0, false});
    click(window, {4, 30});
    ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(recoveryFile()); }, 5000));
    const auto kept = readRecovery(test::readFile(recoveryFile()), 3);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].index, 0);
    EXPECT_EQ(kept[0].source, window.session().level(0));
    window.undo();  // nothing unsaved: the copy goes
    EXPECT_TRUE(QTest::qWaitFor([&] { return !fs::exists(recoveryFile()); }, 5000));
    window.redo();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(recoveryFile()); }, 5000));
    ASSERT_TRUE(window.save());
    // There is no waiting here, so save must have removed the copy by the time it returns.
    EXPECT_FALSE(fs::exists(recoveryFile()));
    // A session that ends writes it at once, whatever the delay.
    window.setRecoveryDelay(60000);
    click(window, {5, 30});
    // With a delay of 60000 the timer cannot have fired yet, so the copy found next was written by
    // this call itself. The close after it has no answer queued and would hang on a question.
    window.endForSession();
    EXPECT_TRUE(fs::exists(recoveryFile()));
    EXPECT_TRUE(window.close()) << "an ending session closes without asking";
}

// The copy is put in place by hand and offerRecovery is called directly, because the window was
// already built before the file existed. The file is written anew for each answer, since throwing
// it away deletes it.
TEST_F(EditorWindowTest, ARecoveryCopyIsOfferedAndRestoredOrThrownAway) {
    const std::vector<levels::LevelSource> start = window.session().levels();
    levels::LevelSource changed = start[1];
    paint(changed, {7, 7}, Brick{9, 2, 4, false});
    const std::string copy = writeRecovery({{1, "Level 2: kept", changed}});

    test::writeFile(recoveryFile(), copy);
    answerWith("Throw away");
    window.offerRecovery();
    EXPECT_EQ(window.session().levels(), start);
    EXPECT_FALSE(fs::exists(recoveryFile()));

    test::writeFile(recoveryFile(), copy);
    answerWith("Restore");
    window.offerRecovery();
    // Restoring also shows the restored level, here index 1, and brings back its heading with it.
    // Both count as a single step, so the one undo below is enough to return to the start.
    EXPECT_EQ(window.currentLevel(), 1);
    EXPECT_EQ(window.session().level(1), changed);
    EXPECT_EQ(window.session().headings()[1], "Level 2: kept");
    EXPECT_TRUE(window.session().modified());
    EXPECT_TRUE(fs::exists(recoveryFile())) << "restored changes are still unsaved";
    window.undo();
    EXPECT_EQ(window.session().levels(), start);

    // A damaged copy is kept aside and said so; nothing is changed.
    test::writeFile(recoveryFile(), copy.substr(0, copy.size() / 2));
    // A copy cut in half offers no choice, just a message to confirm. The file is then found under
    // the added ending ".damaged" with its bytes unchanged, and the usual name is free for a new
    // copy.
    answerWith("OK");
    window.offerRecovery();
    EXPECT_EQ(window.session().levels(), start);
    EXPECT_FALSE(fs::exists(recoveryFile()));
    EXPECT_EQ(test::readFile(recoveryFile() + ".damaged"), copy.substr(0, copy.size() / 2));
}

// The warning has to follow the edit at once, with no waiting, while the verdict comes from the
// checks and is waited for. Without a run there are no figures, so the label shows a dash and its
// tooltip is filled.
TEST_F(EditorWindowTest, ALevelWithNothingToBreakIsFlaggedAndNotPlayed) {
    QLabel* warning = window.findChild<QLabel*>("warning");
    QLabel* verdict = window.findChild<QLabel*>("verdict");
    QLabel* perfect = window.findChild<QLabel*>("perfect");
    ASSERT_TRUE(warning && verdict && perfect);
    EXPECT_TRUE(warning->isHidden());
    window.clearLevel();
    EXPECT_TRUE(warning->isVisible());
    EXPECT_TRUE(warning->text().contains("No brick to break")) << warning->text().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return verdict->text().contains("over before it begins"); }, 20000))
        << verdict->text().toStdString();
    EXPECT_EQ(perfect->text(), "-");
    EXPECT_FALSE(perfect->toolTip().isEmpty());
    window.undo();
    EXPECT_TRUE(warning->isHidden());
}

// Level 3 is selected on purpose: playing the set must still pass level 1, unlike playing a single
// level, which passes the current one.
TEST_F(EditorWindowTest, PlayTheSetStartsTheGameOnLevelOneAndHelpFindsTheGuide) {
    const std::string script = folder / "game.sh";
    test::writeFile(script, "#!/bin/sh\nprintf '%s\\n' \"$@\" > " + (folder / "args.txt") + "\n");
    fs::permissions(script, fs::perms::owner_all);
    qputenv("VELMORA_EDITOR_GAME", QByteArray::fromStdString(script));
    window.selectLevel(2);
    window.playSet();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.centralWidget()->isEnabled(); }, 10000));
    qunsetenv("VELMORA_EDITOR_GAME");
    EXPECT_NE(test::readFile(folder.path() / "args.txt").find("\n--try-level\n1\n"), std::string::npos);

    const QUrl guide = EditorWindow::guideUrl();
    ASSERT_TRUE(guide.isLocalFile()) << guide.toString().toStdString();
    // The fragment is the guide's heading in lower case with hyphens for spaces. The file is
    // searched for that heading as well, so renaming it there without changing the link fails
    // here.
    EXPECT_EQ(guide.fragment(), "making-your-own-levels");
    EXPECT_NE(test::readFile(guide.toLocalFile().toStdString()).find("\n## Making your own levels\n"),
              std::string::npos);
}

// A logout's SIGHUP, a shutdown's SIGTERM and Ctrl+C's SIGINT each come to
// the window's thread as a call, not as the end of the program.
TEST(SessionEndSignals, EachSignalIsACallOnTheWindowsThread) {
    // The list is declared outside the block because the callback holds a reference to it, and it
    // is still read after sessionEnd is gone.
    std::vector<int> seen;
    {
        const SessionEndSignals sessionEnd([&seen](int number) { seen.push_back(number); });
        for (const int number : {SIGTERM, SIGHUP, SIGINT}) {
            // By default each of these signals ends the process, so the test reaches the next line
            // only if a handler is in place. The call comes through the event loop, which is why
            // it is waited for and not expected as soon as raise returns.
            ASSERT_EQ(std::raise(number), 0);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !seen.empty() && seen.back() == number; }, 5000)) << number;
        }
    }
    // Comparing the whole list also shows that no signal was reported twice.
    EXPECT_EQ(seen, (std::vector<int>{SIGTERM, SIGHUP, SIGINT}));
    // Gone, the signals take their own course again.
    struct sigaction now {};
    // With a null new action sigaction changes nothing and just reports the present handler.
    ASSERT_EQ(::sigaction(SIGTERM, nullptr, &now), 0);
    EXPECT_EQ(now.sa_handler, SIG_DFL);
}

}  // namespace
}  // namespace vo::editor
