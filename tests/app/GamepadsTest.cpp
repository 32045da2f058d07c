// The gamepads on SDL's virtual joysticks: the real events, from attaching a
// controller to pulling it out, into a device pointer and a list of presses.
#include "app/Gamepads.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace vo::app {
namespace {

using Press = Gamepads::Press;

// SDL's own mapping for a virtual controller with every button and axis.
constexpr int kButtonA = 0;
constexpr int kButtonB = 1;
constexpr int kButtonX = 2;
constexpr int kButtonStart = 6;
constexpr int kDpadLeft = 13;
constexpr int kDpadRight = 14;
constexpr int kAxisLeftX = 0;
constexpr int kAxisLeftY = 1;

class GamepadsTest : public ::testing::Test {
protected:
    DevicePointer pointer;
    std::vector<Press> presses;
    Gamepads pads{pointer, [this](Press p) { presses.push_back(p); }};
    std::vector<SDL_Joystick*> opened;

    void SetUp() override { ASSERT_TRUE(pads.started()) << pads.trouble(); }
    void TearDown() override {
        while (!opened.empty()) pullOut(opened.back());
    }

    // A controller plugged in: SDL maps a virtual one by its buttons and axes.
    SDL_Joystick* plugIn(const char* name, int buttons, int axes) {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.nbuttons = static_cast<Uint16>(buttons);
        desc.naxes = static_cast<Uint16>(axes);
        desc.name = name;
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        EXPECT_GE(index, 0) << SDL_GetError();
        SDL_Joystick* j = SDL_JoystickOpen(index);
        EXPECT_TRUE(j) << SDL_GetError();
        if (j) opened.push_back(j);
        pads.poll();
        return j;
    }
    void pullOut(SDL_Joystick* j) {
        const SDL_JoystickID id = SDL_JoystickInstanceID(j);
        std::erase(opened, j);
        SDL_JoystickClose(j);
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
        }
        pads.poll();
    }
    void button(SDL_Joystick* j, int b, bool down) {
        SDL_JoystickSetVirtualButton(j, b, down ? 1 : 0);
        pads.poll();
    }
    void click(SDL_Joystick* j, int b) {
        button(j, b, true);
        button(j, b, false);
    }
    void stick(SDL_Joystick* j, int axis, double at) {
        SDL_JoystickSetVirtualAxis(j, axis, static_cast<Sint16>(at * 32767));
        pads.poll();
    }
    // Where the pointer is after `ms` of play.
    double after(double ms) {
        (void)pointer.advance(ms);
        return pointer.x();
    }
};

TEST_F(GamepadsTest, AControllerPlaysFromPlugToPull) {
    SDL_Joystick* pad = plugIn("Velmora test pad", 15, 6);
    ASSERT_EQ(pads.connected(), 1);
    EXPECT_FALSE(pointer.moving()) << "a controller that comes moves nothing";

    click(pad, kButtonA);
    EXPECT_EQ(presses, (std::vector{Press::Go})) << "A starts the game";

    const double start = pointer.x();
    stick(pad, kAxisLeftX, 1.0);
    const double right = after(200);
    EXPECT_NEAR(right - start, DevicePointer::kFullSpeed * 0.2, 1) << "pushed all the way: full speed";
    stick(pad, kAxisLeftX, -0.6);
    EXPECT_LT(after(200), right) << "pushed left, the pointer comes back";
    stick(pad, kAxisLeftX, 0);
    const double rest = after(200);
    EXPECT_EQ(after(200), rest) << "let go, it stays";
    stick(pad, kAxisLeftY, 1.0);
    EXPECT_EQ(after(200), rest) << "up and down move nothing";
    stick(pad, kAxisLeftY, 0);

    button(pad, kDpadLeft, true);
    EXPECT_TRUE(pointer.moving()) << "the D-pad is a held key";
    EXPECT_LT(after(200), rest);
    button(pad, kDpadLeft, false);
    EXPECT_FALSE(pointer.moving());

    click(pad, kButtonB);
    click(pad, kButtonStart);
    EXPECT_EQ(presses, (std::vector{Press::Go, Press::Pause, Press::Pause})) << "B and Start pause";

    // Pulled out with the stick pushed and the D-pad held: everything lets go.
    presses.clear();
    stick(pad, kAxisLeftX, 1.0);
    button(pad, kDpadRight, true);
    button(pad, kButtonA, true);
    pullOut(pad);
    EXPECT_EQ(pads.connected(), 0);
    EXPECT_EQ(presses, (std::vector{Press::Go, Press::Lost}));
    EXPECT_FALSE(pointer.moving()) << "nothing stays held by a controller that is gone";
}

TEST_F(GamepadsTest, JitterRepeatsAndStrangeButtonsMoveNothing) {
    SDL_Joystick* pad = plugIn("Velmora worn pad", 15, 6);
    const double start = pointer.x();
    // A worn stick rests a little off its middle and trembles there.
    for (const double at : {0.05, -0.1, 0.2, -0.24, 0.24, 0.0, 0.15}) {
        stick(pad, kAxisLeftX, at);
        EXPECT_EQ(after(50), start) << "the stick at " << at << " is in its dead zone";
    }
    // X, Y, Back, Guide, the stick buttons, the shoulders, up and down.
    for (const int b : {kButtonX, 3, 4, 5, 7, 8, 9, 10, 11, 12}) click(pad, b);
    EXPECT_TRUE(presses.empty());

    // The same press told twice is one press; a release never pressed is none.
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.which = SDL_JoystickInstanceID(pad);
    e.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    e.cbutton.button = 200;  // a button no SDL knows
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    e.type = SDL_CONTROLLERBUTTONUP;
    e.cbutton.button = SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    e.cbutton.which = 99999;  // a controller that never came
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = SDL_CONTROLLER_BUTTON_B;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    pads.poll();
    EXPECT_EQ(presses, (std::vector{Press::Go}));
    EXPECT_EQ(after(200), start);
}

// SDL lets go of a controller's buttons and stick as it goes; when it does not
// (a controller gone before its last events were read), ours are let go all the same.
TEST_F(GamepadsTest, WhatAControllerHeldIsLetGoWhenItGoes) {
    SDL_Joystick* pad = plugIn("Velmora lost pad", 15, 6);
    const SDL_JoystickID id = SDL_JoystickInstanceID(pad);
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.which = id;
    e.cbutton.button = SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    pads.poll();
    ASSERT_TRUE(pointer.moving());
    e = SDL_Event{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = id;
    e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    e.caxis.value = -32768;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    e = SDL_Event{};
    e.type = SDL_CONTROLLERDEVICEREMOVED;
    e.cdevice.which = id;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    pads.poll();
    EXPECT_EQ(pads.connected(), 0);
    EXPECT_EQ(presses, (std::vector{Press::Lost}));
    EXPECT_FALSE(pointer.moving()) << "neither the D-pad nor the stick stays held";
}

TEST_F(GamepadsTest, AControllerWithNothingMappedDoesNothing) {
    SDL_Joystick* bare = plugIn("Velmora bare pad", 0, 0);
    EXPECT_EQ(pads.connected(), 1) << "a controller all the same";
    const double start = pointer.x();
    EXPECT_EQ(after(500), start);
    EXPECT_TRUE(presses.empty());
    pullOut(bare);
    EXPECT_EQ(presses, (std::vector{Press::Lost}));
    EXPECT_EQ(after(500), start);
}

TEST_F(GamepadsTest, TwoControllersAndTheSoundBesideThem) {
    // The sound player starts SDL's audio on its own: quitting the gamepads
    // leaves it running.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    {
        DevicePointer other;
        Gamepads second(other, [](Press) {});
        ASSERT_TRUE(second.started());
    }
    EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    EXPECT_NE(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u) << "ours still runs";
    SDL_QuitSubSystem(SDL_INIT_AUDIO);

    SDL_Joystick* one = plugIn("Velmora pad one", 15, 6);
    SDL_Joystick* two = plugIn("Velmora pad two", 15, 6);
    EXPECT_EQ(pads.connected(), 2);
    click(two, kButtonA);
    click(one, kButtonStart);
    EXPECT_EQ(presses, (std::vector{Press::Go, Press::Pause}));
}

}  // namespace
}  // namespace vo::app
