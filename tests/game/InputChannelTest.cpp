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

// What an input can change, taken from the state as a whole.
struct Seen {
    bool timer;
    bool playing;
    float mouseX;
    std::int64_t level;
    std::array<bool, 3> lights;
    bool spinner;
    bool demo;
    int interval;
    bool operator==(const Seen&) const = default;
};

Seen seen(const GameState& s) {
    return {s.timerEnabled, s.playing,        s.mouseX,   s.levelDisplay.value(),
            s.modeLights,   s.spinnerVisible, s.demoMode, s.timerInterval};
}

struct Case {
    const char* what;
    Input input;
    // What the input does to the state as it stood before it.
    std::function<void(Seen&)> change;
};

void pause(Seen& s) { s.timer = s.playing = false; }
void play(Seen& s) { s.timer = s.playing = true; }

TEST_F(InputChannelTest, EachInputRunsItsHandler) {
    const Case cases[] = {
        {"pointer", PointerMoved{123}, [](Seen& s) { s.mouseX = 123; }},
        {"left", PlayfieldPressed{MouseButton::Left}, play},
        {"middle", PlayfieldPressed{MouseButton::Middle}, play},  // any button but the right one plays
        {"right", PlayfieldPressed{MouseButton::Right}, pause},
        {"championship", ModeClicked{Mode::Championship},
         [](Seen& s) {
             pause(s);
             s.lights = {true, false, false};
             s.spinner = false;
         }},
        {"free level", ModeClicked{Mode::FreeLevel},
         [](Seen& s) {
             pause(s);
             s.lights = {false, true, false};
             s.spinner = true;
         }},
        {"demo", ModeClicked{Mode::Demo},
         [](Seen& s) {
             s.playing = false;  // the level is set up anew: nobody plays, the computer does
             s.timer = true;
             s.lights = {false, false, true};
             s.spinner = false;
             s.demo = true;
             s.interval = kDemoInterval;
         }},
        {"up", SpinnerClicked{Arrow::Up}, pause},  // no level reached beyond 1: the level is set up again
        {"down", SpinnerClicked{Arrow::Down}, pause},
        {"focus lost", FocusLost{}, pause},
        {"web site", WebSiteClicked{}, [](Seen&) {}},
    };
    // Each case from two starting points: paused after the start-up, and in play.
    for (const bool playing : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.what << (playing ? " in play" : " paused"));
            Game& g = start();
            if (playing) g.handle(PlayfieldPressed{MouseButton::Left});
            Seen expected = seen(g.state());
            c.change(expected);
            g.handle(c.input);
            Seen after = seen(g.state());
            if (std::holds_alternative<ModeClicked>(c.input) && std::get<ModeClicked>(c.input).mode == Mode::Demo) {
                EXPECT_GE(after.level, 1);  // a level drawn at random
                after.level = expected.level;
            }
            EXPECT_EQ(after, expected);
            EXPECT_EQ(host_.webSiteOpened, std::holds_alternative<WebSiteClicked>(c.input) ? 1 : 0);
            game_.reset();
            host_ = RecordingHost{};
        }
    }
}

TEST_F(InputChannelTest, ObserverSeesWhatTheGameTakes) {
    writeLevels();
    host_.nameAnswer = std::string("Ann");
    game_.emplace(host_, dir_.string() + "/", 7u);
    std::vector<Input> taken;
    std::vector<NameAnswered> answers;
    game_->setInputObserver([&](const Input& in) { taken.push_back(in); });
    game_->setNameObserver([&](const NameAnswered& a) { answers.push_back(a); });
    game_->handle(PointerMoved{5});  // before the start-up: dropped
    game_->start();
    game_->handle(PointerMoved{20000});  // beyond any screen: held at the reach
    game_->handle(PointerMoved{-20000});
    game_->handle(FocusLost{});
    const std::vector<Input> expected = {
        PointerMoved{kPointerReach},
        PointerMoved{-kPointerReach},
        FocusLost{},
    };
    EXPECT_EQ(taken, expected);
    const std::vector<NameAnswered> expectedAnswers{NameAnswered{"", std::string("Ann")}};
    EXPECT_EQ(answers, expectedAnswers);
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
    std::vector<NameAnswered> taken;
    game_->setNameObserver([&](const NameAnswered& a) { taken.push_back(a); });
    game_->start();
    ASSERT_EQ(taken.size(), 1u);
    const NameAnswered& answer = taken[0];
    EXPECT_EQ(answer.offered, "Greta");
    EXPECT_FALSE(answer.typed.has_value());
    EXPECT_EQ(answer.field(), "Greta");
    EXPECT_EQ(state().highScores.playerName(), "Greta");
}

}  // namespace
}  // namespace vo::game::testing
