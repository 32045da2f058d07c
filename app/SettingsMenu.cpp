/*
 * Builds a context menu from one snapshot of the settings and hands each choice back through the
 * caller's callbacks. The constructor sets the ticks and limits from `shown` and connects the
 * actions to the functions moved into choices_. Nothing here stores a setting or follows a later
 * change made elsewhere. Each callback must be set before its entry is used, since calling an
 * empty std::function throws.
 */
#include "app/SettingsMenu.h"

#include <QActionGroup>
#include <algorithm>
#include <utility>

#include "app/ZoomStage.h"

namespace vo::app {

SettingsMenu::SettingsMenu(const Shown& shown, Choices choices, QWidget* parent)
    : QMenu(parent), choices_(std::move(choices)) {
    setObjectName("SettingsMenu");
    QAction* sound = addAction(tr("Sound"));
    sound->setObjectName("SoundAction");
    sound->setCheckable(true);
    sound->setChecked(shown.soundOn);
    // Connected after setChecked, because toggled is also emitted for changes made in code: the
    // other order could report the starting state as a choice.
    connect(sound, &QAction::toggled, this, [this](bool on) { choices_.sound(on); });

    //: The settings menu's submenu of the sound's loudness, in steps.
    QMenu* volume = addMenu(tr("Volume"));
    volume->setObjectName("VolumeMenu");
    auto* volumes = new QActionGroup(volume);
    const int nearest = nearestVolumeStep(shown.volume);
    for (int percent = settings::kFullVolume; percent >= settings::kVolumeStep; percent -= settings::kVolumeStep) {
        //: A step of the sound's volume in the settings menu; %1 is a whole number of per cent (20 to 100).
        QAction* a = volume->addAction(tr("%1 %").arg(percent));
        a->setObjectName(QString("Volume%1Action").arg(percent));
        a->setCheckable(true);
        a->setChecked(percent == nearest);
        volumes->addAction(a);
        // The group is exclusive, so the step that loses its tick toggles too; triggered comes
        // only from the step that was picked.
        connect(a, &QAction::triggered, this, [this, percent] { choices_.volume(percent); });
    }

    QMenu* zoom = addMenu(tr("Zoom"));
    zoom->setObjectName("ZoomMenu");
    // In full screen no zoom is ticked, yet those that fit can still be chosen.
    auto* zooms = new QActionGroup(zoom);
    for (int k = 1; k <= ZoomStage::kWidestZoom; ++k) {
        QAction* a = zoom->addAction(tr("%1 x").arg(k));
        a->setObjectName(QString("Zoom%1Action").arg(k));
        a->setCheckable(true);
        // The zoom in force is marked; one that does not fit is not offered.
        a->setChecked(k == shown.zoom && !shown.fullScreen);
        a->setEnabled(k <= shown.largestZoom);
        zooms->addAction(a);
        connect(a, &QAction::triggered, this, [this, k] { choices_.zoom(k); });
    }
    QAction* full = addAction(tr("Full screen"));
    full->setObjectName("FullScreenAction");
    full->setCheckable(true);
    full->setChecked(shown.fullScreen);
    connect(full, &QAction::toggled, this, [this](bool on) { choices_.fullScreen(on); });
    addSeparator();
    QAction* keys = addAction(tr("Keys and gamepad..."));
    keys->setObjectName("KeysHelpAction");
    // F1 is the window's own key; the menu only shows it (and takes it while open).
    keys->setShortcut(QKeySequence(Qt::Key_F1));
    keys->setShortcutContext(Qt::WidgetShortcut);
    connect(keys, &QAction::triggered, this, [this] { choices_.keysHelp(); });
}

// Adding half a step before the whole-number division rounds to the nearest step. With steps of 20
// up to 100, 49 gives 59 / 20 = 2 and so 40, while 50 gives 3 and so 60. The clamp lifts 5, which
// rounds to 0, to the lowest step, 20.
int SettingsMenu::nearestVolumeStep(int percent) {
    return std::clamp((percent + settings::kVolumeStep / 2) / settings::kVolumeStep * settings::kVolumeStep,
                      settings::kVolumeStep, settings::kFullVolume);
}

// This text is tied to no key handling, so a key changed elsewhere must be changed here by hand.
QString SettingsMenu::keysHelpText() {
    return tr(
        "Left, Right (or A, D): move the paddle\n"
        "Space, Return: start, go on\n"
        "P, Pause, Escape: pause\n"
        "F2, F3, F4: Championship, Free Level, Demo mode\n"
        "Up, Down: choose the level (Free Level)\n"
        "M: sound on or off\n"
        "Ctrl+1, Ctrl+2, Ctrl+3, Ctrl+plus, Ctrl+minus: zoom\n"
        "F11, Alt+Return: full screen\n"
        "F1: this help\n"
        "\n"
        "Gamepad: left stick or D-pad moves the paddle,\n"
        "A starts and goes on, B or Start pauses.\n"
        "\n"
        "In a replay: plus or Right faster, minus or Left slower\n"
        "(x1, x2, x4, x8), Space or P pauses.");
}

}  // namespace vo::app
