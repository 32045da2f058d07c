// A game in progress as the player meets it: a mode button asks before it
// throws the game away, the playfield says when the game is paused or waits
// for the next ball, F1 shows the keys, and once play is over the pointer is
// free.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <variant>
#include <vector>

#include "app/PlayfieldView.h"
#include "app/PowerButton.h"
#include "app/SettingsMenu.h"
#include "app/SidePanel.h"
#include "tests/app/AppTestSupport.h"

namespace vo::app {
namespace {

using testing::press;
using testing::release;

class GameInProgressTest : public ::testing::Test {
protected:
    static constexpr std::uint32_t kSeed = 7919;
    testing::WindowFixture f;
    std::vector<game::Input> taken;

    void SetUp() override {
        // The same game every run: with a seed of the time of day, one start
        // in a hundred or so clears the test levels' first level where the
        // tests expect a lost ball.
        f.window->game().setSeed(kSeed);
        f.window->show();
        f.window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.window.get()));
        QTest::qWait(50);
        ASSERT_EQ(f.window->startUpRuns(), 1);
        f.window->game().setInputObserver([this](const game::Input& in) { taken.push_back(in); });
    }
    const game::GameState& state() { return f.window->game().state(); }
    void click(Qt::MouseButton b, QPoint at = {300, 300}) {
        press(f.window->playfield(), at, b);
        release(f.window->playfield(), at, b);
    }
    void moveMouse(int x) {
        testing::sendMouse(f.window->playfield(), QEvent::MouseMove, Qt::NoButton, {x, 300}, Qt::NoButton);
    }
    // Answers the next modal box of the game with `which`, after `look` has
    // seen it; `asked` counts the boxes answered.
    void answerNextBox(QMessageBox::StandardButton which, std::function<void(QMessageBox&)> look = {}) {
        QTimer::singleShot(50, [this, which, look] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr) << "no box came";
            ++asked;
            if (look) look(*box);
            box->button(which)->click();
        });
    }
    int asked = 0;
    // Runs ticks, as the game timer would, until `done` (at most `bound`).
    template <typename Done>
    bool tickUntil(Done done, int bound = 200000) {
        for (int i = 0; i < bound && !done(); ++i) {
            if (state().timerEnabled) {
                f.window->game().timerTick();
            } else {
                return done();
            }
        }
        return done();
    }
    [[nodiscard]] int modesTaken() const {
        int n = 0;
        for (const game::Input& in : taken) n += std::holds_alternative<game::ModeClicked>(in);
        return n;
    }
};

// The player who reached a score and pressed a mode button by mistake: No
// leaves the game exactly as it was, paused; the click never reached the game.
TEST_F(GameInProgressTest, AModeButtonAsksFirstAndNoKeepsTheGamePaused) {
    QTest::keyClick(f.window.get(), Qt::Key_F2);  // Championship: nothing under way yet, nothing asked
    ASSERT_EQ(asked, 0);
    EXPECT_FALSE(f.window->gameUnderWay());
    moveMouse(323);  // under the ball
    click(Qt::LeftButton, {323, 300});
    ASSERT_TRUE(state().timerEnabled);
    EXPECT_TRUE(f.window->gameUnderWay());
    tickUntil([&] { return state().tickCount > 60; });
    ASSERT_TRUE(state().timerEnabled);
    const int ticks = state().tickCount;
    const auto score = state().scoreDisplay.value();
    const auto lives = state().livesDisplay.value();
    const int modesBefore = modesTaken();

    // Free Level by its button, then Demo by F4: both asked, both answered No.
    bool pausedWhileAsked = false;
    answerNextBox(QMessageBox::No, [&](QMessageBox& box) {
        EXPECT_EQ(box.text(), "Abandon the game in progress?");
        EXPECT_EQ(box.standardButtons(), QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(static_cast<QAbstractButton*>(box.defaultButton()), box.button(QMessageBox::No));
        pausedWhileAsked = !state().timerEnabled && !f.window->confinement().isConfined();
    });
    QTest::mouseClick(f.window->sidePanel()->modeButton(1), Qt::LeftButton);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(pausedWhileAsked) << "the game waits, the pointer free for the box";
    answerNextBox(QMessageBox::No);
    QTest::keyClick(f.window.get(), Qt::Key_F4);
    EXPECT_EQ(asked, 2);

    EXPECT_EQ(modesTaken(), modesBefore) << "the mode never reached the game";
    EXPECT_EQ(state().modeLights, (std::array<bool, 3>{true, false, false}));
    EXPECT_TRUE(f.window->sidePanel()->modeButton(0)->isActive());
    EXPECT_FALSE(f.window->sidePanel()->modeButton(1)->isActive()) << "the clicked light goes out again";
    EXPECT_EQ(state().tickCount, ticks);
    EXPECT_EQ(state().scoreDisplay.value(), score);
    EXPECT_EQ(state().livesDisplay.value(), lives);
    EXPECT_FALSE(state().timerEnabled) << "paused";
    EXPECT_EQ(f.window->banner(), MainWindow::Banner::Paused);
    EXPECT_EQ(f.window->playfield()->banner(), "Paused");

    // The game goes on where it was; then Yes starts the mode chosen.
    click(Qt::LeftButton);
    EXPECT_TRUE(state().timerEnabled);
    EXPECT_EQ(f.window->banner(), MainWindow::Banner::None);
    answerNextBox(QMessageBox::Yes);
    QTest::keyClick(f.window.get(), Qt::Key_F3);
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(modesTaken(), modesBefore + 1);
    EXPECT_EQ(state().modeLights, (std::array<bool, 3>{false, true, false}));
    EXPECT_EQ(state().scoreDisplay.value(), 0);
    EXPECT_FALSE(f.window->gameUnderWay());
    EXPECT_EQ(f.window->banner(), MainWindow::Banner::None);
    // A new game not yet started, and the Demo, are left without a question.
    QTest::keyClick(f.window.get(), Qt::Key_F4);
    QTest::keyClick(f.window.get(), Qt::Key_F2);
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(modesTaken(), modesBefore + 3);
}

// Lives lost to the end: the waiting paddle says so, a pause says so, and
// once GAME OVER has been shown the pointer is free and a mode button asks
// nothing.
TEST_F(GameInProgressTest, WaitingPausedAndTheFreePointerAfterGameOver) {
    QTest::keyClick(f.window.get(), Qt::Key_F2);
    moveMouse(2);  // the paddle far left: the ball falls past it
    click(Qt::LeftButton, {2, 300});
    ASSERT_TRUE(f.window->confinement().isConfined());
    bool sawWaiting = false;
    bool sawPaused = false;
    for (int life = 0; life < 10 && f.messages.empty(); ++life) {
        ASSERT_TRUE(tickUntil([&] { return !state().timerEnabled; })) << "a ball is lost in time";
        if (!f.messages.empty()) break;
        EXPECT_EQ(f.window->banner(), MainWindow::Banner::Waiting);
        EXPECT_EQ(f.window->playfield()->banner(), "Click or press Space");
        EXPECT_FALSE(f.window->playfield()->bannerRect().intersects(QRect(0, 492, 630, 36)))
            << "the waiting paddle and ball stay in sight";
        EXPECT_TRUE(f.window->confinement().isConfined()) << "the player plays on";
        sawWaiting = true;
        if (!sawPaused) {
            click(Qt::RightButton);
            EXPECT_EQ(f.window->banner(), MainWindow::Banner::Paused);
            EXPECT_FALSE(f.window->confinement().isConfined());
            sawPaused = true;
        }
        click(Qt::LeftButton, {2, 300});
        EXPECT_EQ(f.window->banner(), MainWindow::Banner::None);
    }
    EXPECT_TRUE(sawWaiting);
    ASSERT_EQ(f.messages, std::vector<QString>{"GAME OVER"});
    EXPECT_FALSE(f.window->confinement().isConfined()) << "play is over: the pointer is free";
    EXPECT_EQ(f.window->playfield()->cursor().shape(), Qt::ArrowCursor);
    EXPECT_FALSE(f.window->gameUnderWay());
    EXPECT_EQ(f.window->banner(), MainWindow::Banner::None);

    QTest::mouseClick(f.window->sidePanel()->modeButton(1), Qt::LeftButton);
    EXPECT_EQ(asked, 0) << "nothing left to abandon";
    EXPECT_EQ(state().modeLights, (std::array<bool, 3>{false, true, false}));
}

// The banner is the window's: drawn over the shown picture, never into the
// game's own.
TEST_F(GameInProgressTest, TheBannerIsDrawnOverThePictureNotIntoIt) {
    QTest::keyClick(f.window.get(), Qt::Key_F2);
    click(Qt::LeftButton);
    const QImage frameWhilePlaying = f.window->playfield()->image().copy();
    click(Qt::RightButton);
    ASSERT_EQ(f.window->banner(), MainWindow::Banner::Paused);
    EXPECT_EQ(f.window->playfield()->image(), frameWhilePlaying) << "the game's picture is untouched";
    const QRect where = f.window->playfield()->bannerRect();
    ASSERT_FALSE(where.isEmpty());
    const QImage shown = f.window->playfield()->grab().toImage();
    EXPECT_NE(shown.copy(where), frameWhilePlaying.copy(where).convertToFormat(shown.format()))
        << "the banner is on screen";
    const QRect away(0, 0, 100, 100);
    EXPECT_EQ(shown.copy(away), frameWhilePlaying.copy(away).convertToFormat(shown.format())) << "and nowhere else";
}

// F1 shows the keys' help; in the middle of play the game pauses first.
TEST_F(GameInProgressTest, F1ShowsTheKeysAndPausesPlay) {
    QTest::keyClick(f.window.get(), Qt::Key_F2);
    click(Qt::LeftButton);
    ASSERT_TRUE(state().timerEnabled);
    QString shown;
    answerNextBox(QMessageBox::Ok, [&](QMessageBox& box) {
        EXPECT_EQ(box.objectName(), "KeysHelpBox");
        shown = box.text();
    });
    QTest::keyClick(f.window.get(), Qt::Key_F1);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(shown, SettingsMenu::keysHelpText());
    EXPECT_TRUE(shown.contains("F1"));
    EXPECT_FALSE(state().timerEnabled);
    EXPECT_EQ(f.window->banner(), MainWindow::Banner::Paused);
    EXPECT_EQ(modesTaken(), 1) << "F2 alone: F1 is no mode";
}

}  // namespace
}  // namespace vo::app
