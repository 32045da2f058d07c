// Keeping the pointer over the playfield: what the game asked and what the
// desktop holds, a desktop that refuses, the game's own boxes, and the
// rectangle in each desktop's units.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <memory>
#include <vector>

#include "app/PointerConfinement.h"
#include "app/PointerConstraintWayland.h"
#include "app/PointerGrabX11.h"

namespace vo::app {
namespace {

// A desktop that records what it is asked and refuses while told to.
struct FakeDesktop {
    int refusalsLeft = 0;
    bool holding = false;
    std::vector<QRect> holds;
    int letGos = 0;
};

class FakeHold : public PointerHold {
public:
    explicit FakeHold(FakeDesktop& desktop) : d_(desktop) {}
    bool hold(QWindow&, QRect rect) override {
        d_.holds.push_back(rect);
        if (d_.refusalsLeft > 0) {
            --d_.refusalsLeft;
            return false;
        }
        d_.holding = true;
        return true;
    }
    void letGo() override {
        ++d_.letGos;
        d_.holding = false;
    }

private:
    FakeDesktop& d_;
};

class PointerConfinementTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(792, 532);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void pointerMoved() {
        QMouseEvent move(QEvent::MouseMove, QPointF(301, 300), QPointF(301, 300), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&window, &move);
    }
    void buttonUp() {
        QMouseEvent up(QEvent::MouseButtonRelease, QPointF(300, 300), QPointF(300, 300), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
        QApplication::sendEvent(&window, &up);
    }

    QWidget window;
    FakeDesktop desktop;
    PointerConfinement confinement{window, std::make_unique<FakeHold>(desktop)};
    const QRect rect = confinementRect({2, 2});
};

TEST_F(PointerConfinementTest, ConfineHoldsReleaseLetsGoAndAConfinementReplacesTheLast) {
    confinement.confine(rect);
    EXPECT_TRUE(confinement.isConfined());
    EXPECT_TRUE(confinement.isHeld());
    EXPECT_TRUE(desktop.holding);
    confinement.confine(rect.translated(5, 0));
    EXPECT_EQ(desktop.letGos, 1) << "the old hold goes before the new one";
    EXPECT_EQ(desktop.holds.back(), rect.translated(5, 0));
    confinement.release();
    EXPECT_FALSE(confinement.isConfined());
    EXPECT_FALSE(desktop.holding);
    confinement.release();
    EXPECT_EQ(desktop.letGos, 2) << "a second release asks the desktop nothing";
}

TEST_F(PointerConfinementTest, ARefusedHoldIsTriedOnceMoreWhenTheButtonGoesUp) {
    struct Case {
        int refusals;
        bool heldAfterButtonUp;
        int holdsAfterSecondButtonUp;
    };
    // Refused once (the click's own button still down): held at the button's
    // release. Refused for good (another program holds the pointer): one more
    // try, then none until the next confinement; the game plays on meanwhile.
    for (const Case c : {Case{1, true, 2}, Case{5, false, 2}}) {
        FakeDesktop d;
        d.refusalsLeft = c.refusals;
        PointerConfinement pc(window, std::make_unique<FakeHold>(d));
        pc.confine(rect);
        EXPECT_TRUE(pc.isConfined());
        EXPECT_FALSE(pc.isHeld());
        buttonUp();
        EXPECT_EQ(pc.isHeld(), c.heldAfterButtonUp) << "refusals " << c.refusals;
        buttonUp();
        EXPECT_EQ(static_cast<int>(d.holds.size()), c.holdsAfterSecondButtonUp);
        if (!c.heldAfterButtonUp) {
            d.refusalsLeft = 0;
            pc.confine(rect);  // the next left click
            EXPECT_TRUE(pc.isHeld());
        }
    }
}

// A desktop with no means to give at the first confinement (a Wayland seat
// whose pointer has not joined yet, or a game started by a key) is asked
// again at each release and move of the pointer until it gives: the pointer
// is held from then on, never given up for the session.
TEST_F(PointerConfinementTest, ADesktopWithNoHoldToGiveYetIsAskedAgainUntilItGives) {
    for (const bool byMoves : {false, true}) {
        FakeDesktop d;
        int asked = 0;
        PointerConfinement pc(window, [&]() -> std::unique_ptr<PointerHold> {
            if (++asked <= 2) return nullptr;
            return std::make_unique<FakeHold>(d);
        });
        pc.confine(rect);
        EXPECT_TRUE(pc.isConfined());
        EXPECT_FALSE(pc.isHeld());
        for (int i = 0; i < 4; ++i) {
            if (byMoves) {
                QTest::qWait(PointerConfinement::kAskAgainEveryMs + 10);
                pointerMoved();
                pointerMoved();  // at once: not asked again
            } else {
                buttonUp();
            }
        }
        EXPECT_TRUE(pc.isHeld()) << (byMoves ? "moves" : "releases");
        EXPECT_TRUE(d.holding);
        EXPECT_EQ(asked, 3) << "asked until it gave, then no more";
        pc.release();
        pc.confine(rect);  // the next left click
        EXPECT_TRUE(pc.isHeld());
        EXPECT_EQ(asked, 3);
    }
}

TEST_F(PointerConfinementTest, NoRetryAfterTheGameReleased) {
    desktop.refusalsLeft = 1;
    confinement.confine(rect);
    confinement.release();
    buttonUp();
    EXPECT_EQ(desktop.holds.size(), 1u);
    EXPECT_FALSE(desktop.holding);
}

TEST_F(PointerConfinementTest, TheGamesBoxesCanBeReachedWhileTheyAreOpen) {
    confinement.confine(rect);
    confinement.modalOpened();
    EXPECT_FALSE(desktop.holding) << "the pointer may reach the box";
    EXPECT_TRUE(confinement.isConfined()) << "the game's own state is untouched";
    confinement.modalOpened();  // a box from a box
    confinement.modalClosed();
    EXPECT_FALSE(desktop.holding);
    confinement.modalClosed();
    EXPECT_TRUE(desktop.holding) << "held again when the last box closes";
    EXPECT_EQ(desktop.holds.back(), rect);

    // Confined while a box is open (Space on a button behind it cannot, but a
    // handler can): held only once the box is gone. Released meanwhile: never.
    confinement.release();
    confinement.modalOpened();
    confinement.confine(rect);
    EXPECT_FALSE(desktop.holding);
    confinement.modalClosed();
    EXPECT_TRUE(desktop.holding);
    confinement.modalOpened();
    confinement.release();
    confinement.modalClosed();
    EXPECT_FALSE(desktop.holding);
}

TEST_F(PointerConfinementTest, AHiddenWindowIsNotHeld) {
    window.hide();
    confinement.confine(rect);
    EXPECT_TRUE(confinement.isConfined());
    EXPECT_TRUE(desktop.holds.empty());
}

TEST(PointerUnitsTest, TheRectangleInEachDesktopsUnits) {
    const QRect r = confinementRect({2, 2});
    ASSERT_EQ(r, QRect(1, 27, 621, 492));
    struct Case {
        QMargins frame;
        double scale;
        QRect surface;
    };
    // On Wayland the window's surface includes the decoration the toolkit
    // draws; the region is in surface units, the toolkit's own scale applied.
    for (const Case& c : {Case{{}, 1.0, {1, 27, 621, 492}}, Case{{3, 30, 3, 3}, 1.0, {4, 57, 621, 492}},
                          Case{{3, 30, 3, 3}, 2.0, {8, 114, 1242, 984}}}) {
        EXPECT_EQ(toSurfaceRect(r, c.frame, c.scale), c.surface) << "frame " << c.frame.top() << " scale " << c.scale;
    }
    // On X11 the window is the client area, in device pixels.
    EXPECT_EQ(toNativePixels(r, 1.0), r);
    EXPECT_EQ(toNativePixels(r, 2.0), QRect(2, 54, 1242, 984));
    EXPECT_EQ(toNativePixels(r, 3.0), QRect(3, 81, 1863, 1476));
}

}  // namespace
}  // namespace vo::app
