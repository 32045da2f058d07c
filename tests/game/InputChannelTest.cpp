// The one way in: every input value runs the handler the game has for it, the
// observer sees exactly what the game takes, and focus lost pauses as a right
// click does.
#include <gtest/gtest.h>

#include <functional>
#include <variant>
#include <vector>

#include "tests/game/GameFixture.h"

namespace vo::game::testing {
namespace {

class InputChannelTest : public GameFixture {};

struct Case {
    const char* what;
    Input input;
    std::function<void(Game&)> handler;
};

// What an input can change, taken from the state as a whole.
struct Seen {
    bool timer;
    bool cursorHidden;
    float mouseX;
    std::int64_t level;
    std::array<bool, 3> lights;
    bool spinner;
    bool demo;
    std::uint32_t random;
    int interval;
    bool operator==(const Seen&) const = default;
};

Seen seen(const GameState& s) {
    return {s.timerEnabled,   s.cursorHidden, s.mouseX,         s.ssLevel.value(), s.modeLights,
            s.spinnerVisible, s.demoMode,     s.random.state(), s.timerInterval};
}

TEST_F(InputChannelTest, EachInputRunsItsHandler) {
    const Case cases[] = {
        {"pointer", PointerMoved{123}, [](Game& g) { g.Image321MouseMove(123); }},
        {"left", PlayfieldPressed{MouseButton::Left}, [](Game& g) { g.Image321MouseDown(MouseButton::Left); }},
        {"middle", PlayfieldPressed{MouseButton::Middle}, [](Game& g) { g.Image321MouseDown(MouseButton::Middle); }},
        {"right", PlayfieldPressed{MouseButton::Right}, [](Game& g) { g.Image321MouseDown(MouseButton::Right); }},
        {"championship", ModeClicked{Mode::Championship}, [](Game& g) { g.VrPowerButton1Click(); }},
        {"free level", ModeClicked{Mode::FreeLevel}, [](Game& g) { g.VrPowerButton2Click(); }},
        {"demo", ModeClicked{Mode::Demo}, [](Game& g) { g.VrPowerButton3Click(); }},
        {"up", SpinnerClicked{Arrow::Up}, [](Game& g) { g.VrSpinner1UpClick(); }},
        {"down", SpinnerClicked{Arrow::Down}, [](Game& g) { g.VrSpinner1DownClick(); }},
        {"focus lost", FocusLost{}, [](Game& g) { g.Image321MouseDown(MouseButton::Right); }},
    };
    // Each case from two starting points: paused after the start-up, and in play.
    for (const bool playing : {false, true}) {
        for (const Case& c : cases) {
            auto prepare = [&](Game& g) {
                if (playing) g.Image321MouseDown(MouseButton::Left);
            };
            Game& byValue = start();
            prepare(byValue);
            byValue.handle(c.input);
            const Seen a = seen(byValue.state());
            game_.reset();
            Game& byHandler = start();
            prepare(byHandler);
            c.handler(byHandler);
            EXPECT_EQ(a, seen(byHandler.state())) << c.what << (playing ? " in play" : " paused");
            game_.reset();
        }
    }
}

TEST_F(InputChannelTest, ObserverSeesWhatTheGameTakes) {
    writeLevels();
    host_.nameAnswer = std::string("Ann");
    game_.emplace(host_, dir_.string() + "/", 7u);
    std::vector<Input> taken;
    game_->setInputObserver([&](const Input& in) { taken.push_back(in); });
    game_->handle(PointerMoved{5});  // before the start-up: dropped
    game_->FormActivate();
    game_->handle(PointerMoved{20000});  // beyond any screen: held at the reach
    game_->handle(PointerMoved{-20000});
    game_->handle(NameAnswered{"x", std::string("y")});  // no question open
    game_->handle(FocusLost{});
    const std::vector<Input> expected = {
        NameAnswered{"", std::string("Ann")},
        PointerMoved{kPointerReach},
        PointerMoved{-kPointerReach},
        FocusLost{},
    };
    EXPECT_EQ(taken, expected);
    EXPECT_EQ(state().mouseX, static_cast<float>(-kPointerReach));
    EXPECT_EQ(state().highScores.playerName(), "Ann");
}

// Cancel keeps the stored name: the answer names the field as offered, so OK
// on that field gives the same player.
TEST_F(InputChannelTest, CancelAnswersWithTheNameOffered) {
    writeLevels();
    {
        std::ofstream out(scoreFile(), std::ios::binary);
        out << "Greta           00000003\r\n";
        for (int i = 0; i < 10; ++i) out << "................00000000\r\n";
    }
    host_.nameAnswer = std::nullopt;
    game_.emplace(host_, dir_.string() + "/", 7u);
    std::vector<Input> taken;
    game_->setInputObserver([&](const Input& in) { taken.push_back(in); });
    game_->FormActivate();
    ASSERT_EQ(taken.size(), 1u);
    const auto& answer = std::get<NameAnswered>(taken[0]);
    EXPECT_EQ(answer.offered, "Greta");
    EXPECT_FALSE(answer.typed.has_value());
    EXPECT_EQ(answer.field(), "Greta");
    EXPECT_EQ(state().highScores.playerName(), "Greta");
}

}  // namespace
}  // namespace vo::game::testing
