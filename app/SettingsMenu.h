#pragma once

#include <QMenu>
#include <QString>
#include <functional>

#include "settings/Settings.h"

namespace vo::app {

// The settings menu of a right click on the side panel (SettingsMenu): the
// sound on or off, its volume in steps, the zoom, full screen and the keys'
// help. It shows the settings as the window holds them when it is built and
// hands every choice to the window, which takes it, shows it and keeps it.
// The window adds the ways to the level sets, the recordings and the level
// editor below (PlayerLibrary).
class SettingsMenu : public QMenu {
    Q_OBJECT
public:
    // What the menu ticks and offers.
    struct Shown {
        bool soundOn = true;
        int volume = settings::kFullVolume;  // per cent, as the settings file gave it
        int zoom = 1;
        bool fullScreen = false;
        int largestZoom = 1;  // the largest zoom whose window fits the screen
    };
    // What the player chose.
    struct Choices {
        std::function<void(bool on)> sound;
        std::function<void(int percent)> volume;
        std::function<void(int zoom)> zoom;
        std::function<void(bool on)> fullScreen;
        std::function<void()> keysHelp;
    };

    SettingsMenu(const Shown& shown, Choices choices, QWidget* parent = nullptr);

    // The volume step ticked for a volume of `percent`: the nearest one, so
    // that a volume written by hand between the steps ticks one of them.
    [[nodiscard]] static int nearestVolumeStep(int percent);
    // The keys and the gamepad's buttons, as the help box shows them (F1,
    // "Keys and gamepad...").
    [[nodiscard]] static QString keysHelpText();

private:
    Choices choices_;
};

}  // namespace vo::app
