// The window on the desktops players use: the zoom chosen from the room the
// desktop really gives, the zoom the player asks for and what is said when it
// does not fit, full screen and back, the pointer hidden wherever it can be
// held, and the title bar's buttons of a window of fixed size.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QGraphicsView>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <string>

#include "app/PlayfieldView.h"
#include "app/ZoomStage.h"
#include "settings/Settings.h"
#include "tests/app/AppTestSupport.h"

namespace vo::app {
namespace {

struct FitCase {
    QSize area;
    QSize frame;
    int zoom;
};

// The zoom that fits an area, the frame around the window counted: never
// above the largest zoom, 0 when not even the unzoomed window fits.
TEST(ZoomFittingTest, TheLargestWholeZoomThatFitsNeverAboveTheLargest) {
    const FitCase cases[] = {
        {{792, 532}, {}, 1},          // exactly the window
        {{791, 532}, {}, 0},          // one column short
        {{792, 531}, {}, 0},          // one row short
        {{1920, 1080}, {}, 2},        // full screen at 1080p
        {{1920, 1080}, {16, 48}, 1},  // a window with its title bar at 1080p: 2x does not fit
        {{960, 540}, {0, 33}, 0},     // 1080p at 200 %: the window with its title bar does not fit
        {{960, 540}, {}, 1},          // ... full screen does, unzoomed
        {{2376, 1596}, {}, 3},        // the largest zoom exactly
        {{3840, 2160}, {}, 3},        // room for 4: never above the largest
        {{7680, 4320}, {}, 3},       {{2376, 1595}, {}, 2},
    };
    for (const FitCase& c : cases) {
        EXPECT_EQ(ZoomStage::zoomFitting(c.area, c.frame), c.zoom)
            << c.area.width() << "x" << c.area.height() << " frame " << c.frame.width() << "x" << c.frame.height();
    }
    EXPECT_EQ(ZoomStage::kWidestZoom, settings::kLargestZoom) << "one largest zoom for the settings and the window";
}

class DesktopWindowTest : public ::testing::Test {
protected:
    testing::WindowFixture f;
    std::string settingsPath() const { return f.dir.filePath("settings.ini").toStdString(); }
    settings::Settings savedSettings() const {
        QFile file(QString::fromStdString(settingsPath()));
        if (!file.open(QIODevice::ReadOnly)) return {};
        return settings::readSettings(file.readAll().toStdString());
    }
    void showAndActivate() {
        f.window->show();
        f.window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.window.get()));
        QTest::qWait(20);
    }
    QWindow* handle() const { return f.window->windowHandle(); }
    void clickPlayfield(Qt::MouseButton b) {
        QTest::mouseClick(f.window->playfield(), b, Qt::NoModifier, QPoint(300, 300));
    }
};

// The size the desktop gives the full-screen window decides its zoom, not the
// screen's size as reported (GNOME at 200 % on a 4K screen reports the
// screen twice as large as the window it gives), and never above the largest.
TEST_F(DesktopWindowTest, FullScreenTakesItsZoomFromTheSizeTheDesktopGives) {
    f.window->useSettings("", false, {}, {});
    showAndActivate();
    QTest::keyClick(handle(), Qt::Key_F11);
    ASSERT_TRUE(f.window->fullScreen());
    clickPlayfield(Qt::LeftButton);  // play: the pointer is held over the playfield
    ASSERT_TRUE(f.window->confinement().isConfined());
    struct Given {
        QSize size;
        int zoom;
    };
    for (const Given g :
         {Given{{1920, 1080}, 2}, Given{{3840, 2160}, 3}, Given{{800, 600}, 1}, Given{{2400, 1600}, 3}}) {
        f.window->resize(g.size);  // the desktop's configure
        EXPECT_EQ(f.window->shownZoom(), g.zoom) << g.size.width() << "x" << g.size.height();
        const QRect shown(f.window->playfieldOrigin(), QSize(kPlayfieldWidth, kPlayfieldHeight) * g.zoom);
        EXPECT_TRUE(QRect(QPoint(), g.size).contains(shown)) << "the whole playfield is on the screen";
        EXPECT_EQ(f.window->confinement().rect(), confinementRect(f.window->playfieldOrigin(), g.zoom))
            << "the pointer is held over the playfield as shown";
    }
    EXPECT_EQ(f.window->zoom(), 1) << "the window's own zoom is untouched";
}

// On a screen where 2x does not fit (the offscreen screen is 800 x 600), a
// zoom key that asks for it is said once and changes nothing; the menu marks
// the zoom in force; a zoom given for one run is not written with full screen.
TEST_F(DesktopWindowTest, AZoomThatDoesNotFitIsSaidOnceAndNeverTakenOrWritten) {
    ASSERT_EQ(f.window->largestZoom(), 1) << "the offscreen screen is 800 x 600";
    settings::Settings saved;
    saved.zoom = 1;
    settings::Settings oneRun;
    oneRun.zoom = 3;  // --zoom 3
    f.window->useSettings(settingsPath(), true, saved, oneRun);
    EXPECT_EQ(f.window->zoom(), 1);
    EXPECT_EQ(f.window->size(), MainWindow::kClientSize);
    showAndActivate();
    f.messages.clear();

    QTest::keyClick(handle(), Qt::Key_2, Qt::ControlModifier);
    QTest::keyClick(handle(), Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(handle(), Qt::Key_3, Qt::ControlModifier);
    ASSERT_EQ(f.messages.size(), 1u) << "said once";
    EXPECT_TRUE(f.messages[0].contains("2 x")) << f.messages[0].toStdString();
    EXPECT_EQ(f.window->zoom(), 1);
    EXPECT_EQ(f.window->size(), MainWindow::kClientSize);

    const std::unique_ptr<QMenu> menu = f.window->makeSettingsMenu();
    auto* zoom1 = menu->findChild<QAction*>("Zoom1Action");
    auto* zoom2 = menu->findChild<QAction*>("Zoom2Action");
    ASSERT_TRUE(zoom1 && zoom2);
    EXPECT_TRUE(zoom1->isChecked()) << "the zoom in force is marked";
    EXPECT_FALSE(zoom2->isChecked());
    EXPECT_FALSE(zoom2->isEnabled()) << "a zoom that does not fit is not offered";

    QTest::keyClick(handle(), Qt::Key_F11);
    EXPECT_TRUE(f.window->fullScreen());
    EXPECT_EQ(savedSettings().zoom, 1) << "--zoom holds for one run";
    EXPECT_TRUE(savedSettings().fullScreen);
    QTest::keyClick(handle(), Qt::Key_F11);
    EXPECT_FALSE(savedSettings().fullScreen);
    EXPECT_EQ(savedSettings().zoom, 1);
    EXPECT_EQ(f.messages.size(), 1u);
}

TEST_F(DesktopWindowTest, LeavingFullScreenPutsTheWindowBackWhereItWas) {
    f.window->useSettings("", false, {}, {});
    showAndActivate();
    f.window->move(37, 45);
    QTest::qWait(20);
    const QPoint before = f.window->pos();
    QTest::keyClick(handle(), Qt::Key_F11);
    ASSERT_TRUE(f.window->fullScreen());
    QTest::keyClick(handle(), Qt::Key_F11);
    ASSERT_FALSE(f.window->fullScreen());
    QTest::qWait(20);
    EXPECT_EQ(f.window->pos(), before);
    EXPECT_EQ(f.window->size(), MainWindow::kClientSize);
}

// While the pointer is held no pixel it can reach shows the arrow (the
// column left of the playfield is the playfield's frame's), and a right
// click anywhere in it pauses; in full screen the stage keeps it hidden as
// the pointer moves.
TEST_F(DesktopWindowTest, WhileHeldNoPixelShowsTheArrowAndARightClickAnywherePauses) {
    f.window->useSettings("", false, {}, {});
    showAndActivate();
    for (const bool full : {false, true}) {
        if (full) QTest::keyClick(handle(), Qt::Key_F11);
        clickPlayfield(Qt::LeftButton);
        ASSERT_TRUE(f.window->game().state().timerEnabled);
        ASSERT_TRUE(f.window->confinement().isConfined());
        const QRect held = f.window->confinement().rect();
        PlayfieldView* field = f.window->playfield();
        QWidget* frame = field->parentWidget();
        EXPECT_EQ(field->cursor().shape(), Qt::BlankCursor);
        EXPECT_EQ(frame->cursor().shape(), Qt::BlankCursor) << "the column left of the playfield";
        if (full) {
            auto* view = f.window->findChild<QGraphicsView*>("Stage");
            ASSERT_TRUE(view);
            QTest::mouseMove(view->viewport(), held.center() - view->pos());
            QTest::mouseMove(view->viewport(), held.topLeft() - view->pos());
            EXPECT_EQ(view->viewport()->cursor().shape(), Qt::BlankCursor) << "full screen";
        } else {
            const QPoint column = frame->mapFrom(f.window.get(), held.topLeft() + QPoint(0, 10));
            EXPECT_EQ(frame->childAt(column), nullptr) << "the held rectangle's left column is the frame's";
            QTest::mouseClick(frame, Qt::RightButton, Qt::NoModifier, column);
            EXPECT_FALSE(f.window->game().state().timerEnabled) << "a right click in the left column pauses";
        }
        if (f.window->game().state().timerEnabled) clickPlayfield(Qt::RightButton);
        EXPECT_FALSE(f.window->game().state().timerEnabled);
        EXPECT_NE(field->cursor().shape(), Qt::BlankCursor) << "paused: the arrow is back";
        EXPECT_NE(frame->cursor().shape(), Qt::BlankCursor);
    }
}

// In full screen the click that starts play goes through the stage, whose
// view gives its viewport, at the button's release, the pointer its content
// took from the playfield before play: the hidden one it must be, or the
// arrow shows until the pointer moves.
TEST_F(DesktopWindowTest, TheClickThatStartsPlayInFullScreenLeavesNoArrow) {
    f.window->useSettings("", false, {}, {});
    showAndActivate();
    QTest::keyClick(handle(), Qt::Key_F11);
    ASSERT_TRUE(f.window->fullScreen());
    auto* view = f.window->findChild<QGraphicsView*>("Stage");
    ASSERT_TRUE(view);
    PlayfieldView* field = f.window->playfield();
    const QPoint at = view->mapFromScene(QPointF(field->mapTo(field->window(), QPoint(300, 300))));
    QTest::mouseMove(view->viewport(), at - QPoint(5, 5));
    QTest::mouseMove(view->viewport(), at);
    ASSERT_NE(view->viewport()->cursor().shape(), Qt::BlankCursor) << "before play the arrow shows";
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_TRUE(f.window->game().state().timerEnabled) << "the click reached the playfield";
    EXPECT_EQ(view->viewport()->cursor().shape(), Qt::BlankCursor) << "after the release";
    QTest::mouseClick(view->viewport(), Qt::RightButton, Qt::NoModifier, at);
    EXPECT_FALSE(f.window->game().state().timerEnabled);
    QTest::mouseMove(view->viewport(), at + QPoint(5, 5));
    EXPECT_NE(view->viewport()->cursor().shape(), Qt::BlankCursor) << "paused: the arrow is back";
}

// A fixed window offers no maximise; a desktop that maximises it anyway gets
// full screen.
TEST_F(DesktopWindowTest, NoMaximiseButtonAndMaximisingMeansFullScreen) {
    EXPECT_FALSE(f.window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(f.window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(f.window->windowFlags() & Qt::WindowCloseButtonHint);
    f.window->useSettings("", false, {}, {});
    showAndActivate();
    f.window->setWindowState(Qt::WindowMaximized);
    QTest::qWait(50);
    EXPECT_TRUE(f.window->fullScreen());
}

}  // namespace
}  // namespace vo::app
