// A game played in the window with a gamepad: the virtual controller's events
// reach the game as the mouse's would, through the window's own timers.
#include <SDL.h>
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <variant>
#include <vector>

#include "app/MainWindow.h"
#include "app/PointerConfinement.h"
#include "tests/app/AppTestSupport.h"

namespace vo::app {
namespace {

constexpr int kButtonA = 0;  // SDL's mapping of a virtual controller
constexpr int kAxisLeftX = 0;

TEST(GamepadWindowTest, StartMoveAndPullOutWhilePlaying) {
    testing::WindowFixture f;
    f.window->useGamepads();
    ASSERT_TRUE(f.window->gamepads());
    f.window->show();
    f.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.window.get()));
    QTest::qWait(50);
    const game::GameState& state = f.window->game().state();
    std::vector<game::Input> taken;
    f.window->game().setInputObserver([&](const game::Input& in) { taken.push_back(in); });

    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.nbuttons = 15;
    desc.naxes = 6;
    desc.name = "Velmora window pad";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index, 0) << SDL_GetError();
    SDL_Joystick* pad = SDL_JoystickOpen(index);
    ASSERT_TRUE(pad);
    QTest::qWait(120);  // the window's own look at the gamepads, the game timer standing still
    EXPECT_TRUE(taken.empty()) << "a controller that comes plays nothing";

    QTest::keyClick(f.window.get(), Qt::Key_F2);  // Championship
    SDL_JoystickSetVirtualButton(pad, kButtonA, 1);
    QTest::qWait(120);
    SDL_JoystickSetVirtualButton(pad, kButtonA, 0);
    ASSERT_TRUE(state.playing) << "A starts the game";
    ASSERT_TRUE(state.timerEnabled);

    const float start = state.mouseX;
    SDL_JoystickSetVirtualAxis(pad, kAxisLeftX, 32767);
    QTest::qWait(300);
    SDL_JoystickSetVirtualAxis(pad, kAxisLeftX, 0);
    QTest::qWait(60);
    const float right = state.mouseX;
    EXPECT_GT(right, start + 60) << "about 230 pixels in 300 ms";
    QTest::qWait(100);
    EXPECT_EQ(state.mouseX, right) << "let go, the pointer stays";

    // Pulled out while the stick is pushed: the game pauses and lets the pointer go.
    SDL_JoystickSetVirtualAxis(pad, kAxisLeftX, 32767);
    QTest::qWait(60);
    SDL_JoystickClose(pad);
    SDL_JoystickDetachVirtual(index);
    QTest::qWait(120);
    EXPECT_FALSE(state.timerEnabled) << "pulled out while playing: the game pauses";
    EXPECT_FALSE(f.window->confinement().isConfined());
    EXPECT_EQ(f.window->gamepads()->connected(), 0);
    const float paused = state.mouseX;
    QTest::keyClick(f.window.get(), Qt::Key_Return);  // play goes on, and nothing moves by itself
    QTest::qWait(150);
    EXPECT_EQ(state.mouseX, paused);

    EXPECT_EQ(std::count(taken.begin(), taken.end(), game::Input{game::PlayfieldPressed{game::MouseButton::Left}}), 2);
    EXPECT_EQ(std::count(taken.begin(), taken.end(), game::Input{game::PlayfieldPressed{game::MouseButton::Right}}), 1);
}

}  // namespace
}  // namespace vo::app
