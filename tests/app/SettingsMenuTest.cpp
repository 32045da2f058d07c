// The settings menu on its own: what it ticks and offers for what the window
// holds, and which choice each of its entries hands back, with which value.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <string>
#include <vector>

#include "app/SettingsMenu.h"

namespace vo::app {
namespace {

// Every choice the menu handed back, as "what value".
struct Taken {
    std::vector<std::string> choices;
    SettingsMenu::Choices hooks() {
        return {[this](bool on) { choices.push_back(on ? "sound on" : "sound off"); },
                [this](int percent) { choices.push_back("volume " + std::to_string(percent)); },
                [this](int zoom) { choices.push_back("zoom " + std::to_string(zoom)); },
                [this](bool on) { choices.push_back(on ? "full screen" : "window"); },
                [this] { choices.emplace_back("keys help"); }};
    }
};

QAction* action(const QMenu& menu, const QString& name) {
    auto* a = menu.findChild<QAction*>(name);
    EXPECT_TRUE(a) << name.toStdString();
    return a;
}

// The names of the ticked entries of the menu, in its order.
std::vector<std::string> ticked(const QMenu& menu) {
    std::vector<std::string> names;
    for (const QAction* a : menu.findChildren<QAction*>()) {
        if (a->isChecked()) names.push_back(a->objectName().toStdString());
    }
    return names;
}

TEST(SettingsMenuTest, TicksWhatTheWindowHoldsAndOffersTheZoomsThatFit) {
    struct Case {
        const char* what;
        SettingsMenu::Shown shown;
        std::vector<std::string> ticked;
        int zoomsOffered;
    };
    const std::vector<Case> cases = {
        {"as the game starts", {true, 100, 1, false, 3}, {"SoundAction", "Volume100Action", "Zoom1Action"}, 3},
        {"muted, quieter, 2 x", {false, 40, 2, false, 2}, {"Volume40Action", "Zoom2Action"}, 2},
        // Full screen shows the game at its own zoom: no window zoom is ticked.
        {"full screen", {true, 60, 2, true, 1}, {"SoundAction", "Volume60Action", "FullScreenAction"}, 1},
        {"a screen where only 1 x fits", {true, 20, 1, false, 1}, {"SoundAction", "Volume20Action", "Zoom1Action"}, 1},
    };
    for (const Case& c : cases) {
        Taken taken;
        const SettingsMenu menu(c.shown, taken.hooks());
        EXPECT_EQ(ticked(menu), c.ticked) << c.what;
        int offered = 0;
        for (int k = 1; k <= 3; ++k) offered += action(menu, QString("Zoom%1Action").arg(k))->isEnabled() ? 1 : 0;
        EXPECT_EQ(offered, c.zoomsOffered) << c.what;
        EXPECT_TRUE(taken.choices.empty()) << c.what << ": showing the menu chooses nothing";
    }
}

TEST(SettingsMenuTest, EachEntryHandsBackItsChoice) {
    struct Case {
        const char* entry;
        std::string choice;
    };
    const std::vector<Case> cases = {
        {"SoundAction", "sound off"},    {"Volume100Action", "volume 100"}, {"Volume20Action", "volume 20"},
        {"Zoom1Action", "zoom 1"},       {"Zoom3Action", "zoom 3"},         {"FullScreenAction", "full screen"},
        {"KeysHelpAction", "keys help"},
    };
    for (const Case& c : cases) {
        Taken taken;
        const SettingsMenu menu({true, 80, 2, false, 3}, taken.hooks());
        action(menu, c.entry)->trigger();
        EXPECT_EQ(taken.choices, std::vector<std::string>{c.choice}) << c.entry;
    }
    // Out of full screen, and the sound back on.
    Taken taken;
    const SettingsMenu menu({false, 80, 1, true, 3}, taken.hooks());
    action(menu, "FullScreenAction")->trigger();
    action(menu, "SoundAction")->trigger();
    EXPECT_EQ(taken.choices, (std::vector<std::string>{"window", "sound on"}));
}

// A volume written by hand between the steps (the file takes 0 to 100) ticks
// the nearest step; below the lowest step, the lowest.
TEST(SettingsMenuTest, TheNearestVolumeStepIsTicked) {
    const std::vector<std::pair<int, int>> cases = {{0, 20},  {9, 20},  {29, 20},  {30, 40},  {51, 60},
                                                    {69, 60}, {70, 80}, {91, 100}, {100, 100}};
    for (const auto& [percent, step] : cases) {
        EXPECT_EQ(SettingsMenu::nearestVolumeStep(percent), step) << percent << " %";
    }
    Taken taken;
    const SettingsMenu menu({true, 9, 1, false, 1}, taken.hooks());
    EXPECT_TRUE(action(menu, "Volume20Action")->isChecked());
}

}  // namespace
}  // namespace vo::app
