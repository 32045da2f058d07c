// How the mode buttons and the spinner answer the mouse and the keyboard.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include "app/PowerButton.h"
#include "app/Spinner.h"
#include "tests/app/AppTestSupport.h"

namespace vo::app {
namespace {

using testing::moveHeld;
using testing::press;
using testing::release;

// The handler notes whether the light was on at the moment of each click. The list therefore tells
// two things at once: how many clicks there were and what state each of them found.
class PowerButtonTest : public ::testing::Test {
protected:
    PowerButton button{" Championship"};
    std::vector<bool> lightSeenByHandler;
    void SetUp() override {
        // The tests below rely on this size: x = 200 lies outside it, and the light's expected
        // place is worked out from 141 and 28.
        button.resize(141, 28);
        QObject::connect(&button, &PowerButton::clicked, [this] { lightSeenByHandler.push_back(button.isActive()); });
    }
    QPoint centre() const { return button.rect().center(); }
};

TEST_F(PowerButtonTest, ReleaseOverTheButtonFlipsTheLightBeforeTheHandlerRuns) {
    press(&button, centre());
    EXPECT_TRUE(button.isSunken());
    EXPECT_TRUE(lightSeenByHandler.empty()) << "a press alone clicks nothing";
    release(&button, centre());
    EXPECT_FALSE(button.isSunken());
    // The light starts off, so the first click finds it on and the second finds it off again. If
    // the signal came before the flip, the values would be the other way round.
    EXPECT_EQ(lightSeenByHandler, std::vector<bool>{true});
    press(&button, centre());
    release(&button, centre());
    EXPECT_EQ(lightSeenByHandler, (std::vector<bool>{true, false}));
}

TEST_F(PowerButtonTest, LeavingWhileHeldRaisesItAndAReleaseOutsideClicksNothing) {
    press(&button, centre());
    // The button stays held while the pointer is outside, so coming back sinks it again without a
    // new press.
    moveHeld(&button, QPoint(200, 10));
    EXPECT_FALSE(button.isSunken());
    moveHeld(&button, centre());
    EXPECT_TRUE(button.isSunken());
    moveHeld(&button, QPoint(200, 10));
    release(&button, QPoint(200, 10));
    EXPECT_TRUE(lightSeenByHandler.empty());
    EXPECT_FALSE(button.isActive());
}

TEST_F(PowerButtonTest, OtherMouseButtonsDoNothing) {
    for (Qt::MouseButton b : {Qt::RightButton, Qt::MiddleButton}) {
        press(&button, centre(), b);
        EXPECT_FALSE(button.isSunken());
        release(&button, centre(), b);
    }
    EXPECT_TRUE(lightSeenByHandler.empty());
    EXPECT_FALSE(button.isActive());
}

TEST_F(PowerButtonTest, SpaceReleasedClicksLikeTheMouse) {
    QTest::keyClick(&button, Qt::Key_Space);
    EXPECT_EQ(lightSeenByHandler, std::vector<bool>{true});
    // Return adds nothing, so the list keeps the one entry that Space made.
    QTest::keyClick(&button, Qt::Key_Return);
    EXPECT_EQ(lightSeenByHandler.size(), 1u);
}

TEST_F(PowerButtonTest, SettingTheLightFromCodeDoesNotClick) {
    button.setActive(true);
    EXPECT_TRUE(button.isActive());
    button.setActive(false);
    // An empty list after two changes of the light shows that clicked comes from the user's input
    // alone.
    EXPECT_TRUE(lightSeenByHandler.empty());
}

TEST_F(PowerButtonTest, LightAndCaptionAreCentredAsOneGroup) {
    const int textWidth = button.fontMetrics().horizontalAdvance(" Championship");
    const QRect light = button.lightRect();
    EXPECT_EQ(light.size(), QSize(12, 12));
    // The light is 12 wide, the gap 5, and what is left over is halved: a caption 90 wide makes a
    // group of 107 and leaves 34, so the light would start at 17.
    EXPECT_EQ(light.left(), (141 - (12 + 5 + textWidth)) / 2);
    // Centred in the height: (28 - 12) / 2 = 8.
    EXPECT_EQ(light.top(), 8);
}

class SpinnerTest : public ::testing::Test {
protected:
    Spinner spinner;
    int ups = 0;
    int downs = 0;
    void SetUp() override {
        spinner.resize(18, 40);
        spinner.show();
        QObject::connect(&spinner, &Spinner::upClicked, [this] { ++ups; });
        QObject::connect(&spinner, &Spinner::downClicked, [this] { ++downs; });
    }
};

TEST_F(SpinnerTest, HalvesAreUpEighteenByTwentyAndDownFromNineteen) {
    // Up covers rows 0 to 19 and down rows 19 to 39, so both hold row 19. The probes use row 20,
    // which is down's alone, and row 40, the first below the widget.
    EXPECT_EQ(spinner.upRect(), QRect(0, 0, 18, 20));
    EXPECT_EQ(spinner.downRect(), QRect(0, 19, 18, 21));
    EXPECT_EQ(spinner.arrowAt({5, 0}), Spinner::Arrow::Up);
    EXPECT_EQ(spinner.arrowAt({5, 20}), Spinner::Arrow::Down);
    EXPECT_EQ(spinner.arrowAt({5, 39}), Spinner::Arrow::Down);
    EXPECT_EQ(spinner.arrowAt({5, 40}), Spinner::Arrow::None);
}

TEST_F(SpinnerTest, PressAndReleaseOverTheSameArrowFiresItOnce) {
    press(&spinner, {9, 8});
    // A short click fires at the release, not at the press.
    EXPECT_EQ(ups, 0);
    release(&spinner, {9, 8});
    EXPECT_EQ(ups, 1);
    press(&spinner, {9, 30});
    release(&spinner, {9, 30});
    EXPECT_EQ(downs, 1);
    // Released over the other arrow or outside: nothing.
    press(&spinner, {9, 8});
    release(&spinner, {9, 30});
    press(&spinner, {9, 30});
    release(&spinner, {40, 30});
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(downs, 1);
    // Other buttons do nothing.
    press(&spinner, {9, 8}, Qt::RightButton);
    release(&spinner, {9, 8}, Qt::RightButton);
    EXPECT_EQ(ups, 1);
}

TEST_F(SpinnerTest, HeldArrowFiresAfter400MsThenEvery100Ms) {
    std::vector<qint64> firedAt;
    QElapsedTimer clock;
    QObject::connect(&spinner, &Spinner::upClicked, [&] { firedAt.push_back(clock.elapsed()); });
    clock.start();
    press(&spinner, {9, 8});
    QTest::qWait(1000);
    // An ASSERT, because the lines below index the list and must not run on an empty one.
    ASSERT_GE(firedAt.size(), 4u);
    // Slightly under 400, as a timer may fire a little early; the upper limit is wide because a
    // busy machine fires late.
    EXPECT_GE(firedAt[0], 395) << "nothing before 400 ms";
    EXPECT_LT(firedAt[0], 900);
    for (std::size_t i = 1; i < firedAt.size(); ++i) {
        EXPECT_GE(firedAt[i] - firedAt[i - 1], 90) << i;
    }
    // About one every 100 ms after the first: 6 or 7 within the first second.
    const qint64 heldFor = clock.elapsed();
    // The limits follow the time really spent, so a slow wait does not fail the test. For 1000 ms
    // they are 600 / 100 + 1 = 7 at most and 600 / 100 - 2 = 4 at least.
    EXPECT_LE(static_cast<qint64>(firedAt.size()), (heldFor - 400) / 100 + 1);
    EXPECT_GE(static_cast<qint64>(firedAt.size()), (heldFor - 400) / 100 - 2);
    const std::size_t beforeRelease = firedAt.size();
    // Released outside after the repeats: nothing more, and the repeats stop.
    release(&spinner, {40, 8});
    // Long enough for two more repeats, had they not stopped.
    QTest::qWait(250);
    EXPECT_EQ(firedAt.size(), beforeRelease);
}

TEST_F(SpinnerTest, ArrowKeysAndSpaceFireWhileFocused) {
    QTest::keyClick(&spinner, Qt::Key_Up);
    QTest::keyClick(&spinner, Qt::Key_Down);
    QTest::keyClick(&spinner, Qt::Key_Down);
    QTest::keyClick(&spinner, Qt::Key_Space);
    // Space counts as up: one Up and one Space make 2.
    EXPECT_EQ(ups, 2);
    EXPECT_EQ(downs, 2);
}

}  // namespace
}  // namespace vo::app
