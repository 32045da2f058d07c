// The sound as the player sets it: --mute, M, the settings menu's Sound and
// Volume, the side panel's mark, the settings file, and what the window
// tells the sound player as the game pauses, goes on and sets up levels.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>

#include "app/MainWindow.h"
#include "app/PlayfieldView.h"
#include "app/SidePanel.h"
#include "settings/Settings.h"
#include "sound/SilentPlayer.h"
#include "tests/app/AppTestSupport.h"

namespace vo::app {
namespace {

// One start of the game on a settings file: the file as the player left it,
// and what the command line says for this run.
class SoundStart {
public:
    SoundStart(const QString& settingsFile, bool muteThisRun) : path_(settingsFile.toStdString()) {
        auto silent = std::make_unique<sound::SilentPlayer>();
        player = silent.get();
        f.window->setSoundPlayer(std::move(silent));
        const settings::LoadedSettings loaded = settings::loadSettings(path_);
        f.window->useSettings(path_, loaded.mayWrite, loaded.settings, {!muteThisRun, 0, false});
        f.window->show();
        f.window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f.window.get()));
        QTest::qWait(50);
    }

    // What the settings menu shows now.
    bool menuSoundTicked() {
        const std::unique_ptr<QMenu> menu = f.window->makeSettingsMenu();
        return menu->findChild<QAction*>("SoundAction")->isChecked();
    }
    QString menuVolumeTicked() {
        const std::unique_ptr<QMenu> menu = f.window->makeSettingsMenu();
        for (QAction* a : menu->findChildren<QAction*>()) {
            if (a->objectName().startsWith("Volume") && a->isChecked()) return a->objectName();
        }
        return {};
    }
    void chooseInMenu(const char* action) {
        const std::unique_ptr<QMenu> menu = f.window->makeSettingsMenu();
        menu->findChild<QAction*>(action)->trigger();
    }
    bool markShown() { return f.window->sidePanel()->mutedMark()->isVisible(); }
    void pressM() { QTest::keyClick(f.window.get(), Qt::Key_M); }
    // The settings file's text ("" when there is none).
    std::string file() const {
        QFile in(QString::fromStdString(path_));
        return in.open(QIODevice::ReadOnly) ? in.readAll().toStdString() : std::string();
    }

    testing::WindowFixture f;
    sound::SilentPlayer* player = nullptr;

private:
    std::string path_;
};

class SoundSettingsTest : public ::testing::Test {
protected:
    QTemporaryDir home;
    QString settingsFile() const { return home.filePath("settings.ini"); }
};

TEST_F(SoundSettingsTest, MuteHoldsForOneRunAndMTurnsTheSoundOn) {
    {
        SoundStart run(settingsFile(), true);  // velmora --mute, no settings file yet
        EXPECT_TRUE(run.player->muted());
        EXPECT_FALSE(run.menuSoundTicked()) << "the menu shows what is heard";
        EXPECT_TRUE(run.markShown());
        EXPECT_EQ(run.f.window->sidePanel()->mutedMark()->toolTip(), "Sound off: press M to turn it on");
        EXPECT_EQ(run.file(), "") << "--mute is no choice of the player's";
        run.pressM();
        EXPECT_FALSE(run.player->muted()) << "M turns the sound on";
        EXPECT_TRUE(run.menuSoundTicked());
        EXPECT_FALSE(run.markShown());
        EXPECT_NE(run.file().find("sound = on"), std::string::npos) << run.file();
    }
    {
        SoundStart next(settingsFile(), false);
        EXPECT_FALSE(next.player->muted()) << "the next start is heard";
        EXPECT_FALSE(next.markShown());
    }
    {
        // --mute again, and nothing pressed: the file keeps the sound on.
        SoundStart muted(settingsFile(), true);
        EXPECT_TRUE(muted.player->muted());
    }
    SoundStart after(settingsFile(), false);
    EXPECT_FALSE(after.player->muted());
    EXPECT_NE(after.file().find("sound = on"), std::string::npos);
}

TEST_F(SoundSettingsTest, SoundTurnedOffIsKeptAndShown) {
    {
        SoundStart run(settingsFile(), false);
        EXPECT_TRUE(run.menuSoundTicked());
        EXPECT_FALSE(run.markShown());
        run.pressM();
        EXPECT_TRUE(run.player->muted());
        EXPECT_FALSE(run.menuSoundTicked());
        EXPECT_TRUE(run.markShown());
        EXPECT_NE(run.file().find("sound = off"), std::string::npos) << run.file();
    }
    {
        SoundStart next(settingsFile(), false);
        EXPECT_TRUE(next.player->muted());
        EXPECT_FALSE(next.menuSoundTicked());
        EXPECT_TRUE(next.markShown());
        next.chooseInMenu("SoundAction");  // the menu turns it on again
        EXPECT_FALSE(next.player->muted());
        EXPECT_FALSE(next.markShown());
    }
    SoundStart last(settingsFile(), false);
    EXPECT_FALSE(last.player->muted());
}

TEST_F(SoundSettingsTest, VolumeInStepsKeptInTheSettingsFile) {
    {
        SoundStart run(settingsFile(), false);
        EXPECT_EQ(run.menuVolumeTicked(), "Volume100Action");
        EXPECT_EQ(run.player->volume(), 100);
        run.chooseInMenu("Volume40Action");
        EXPECT_EQ(run.player->volume(), 40);
        EXPECT_NE(run.file().find("volume = 40"), std::string::npos) << run.file();
        const std::unique_ptr<QMenu> menu = run.f.window->makeSettingsMenu();
        EXPECT_EQ(menu->findChild<QAction*>("Volume60Action")->text(), "60 %");
        EXPECT_EQ(menu->findChildren<QAction*>(QRegularExpression("^Volume\\d+Action$")).size(), 5);
    }
    {
        SoundStart next(settingsFile(), false);
        EXPECT_EQ(next.player->volume(), 40);
        EXPECT_EQ(next.menuVolumeTicked(), "Volume40Action");
    }
    // A volume written by hand between the steps: heard as written, the
    // nearest step ticked.
    {
        QFile out(settingsFile());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("[velmora]\nvolume = 67\n");
    }
    SoundStart hand(settingsFile(), false);
    EXPECT_EQ(hand.player->volume(), 67);
    EXPECT_EQ(hand.menuVolumeTicked(), "Volume60Action");
}

// The game says when play pauses and goes on, and when a level is set up; the
// window passes it on to the sound, which no longer guesses it from the timer.
TEST_F(SoundSettingsTest, PauseResumeAndLevelSetUpReachTheSound) {
    SoundStart run(settingsFile(), false);
    const game::GameState& s = run.f.window->game().state();
    const int setUpBefore = run.player->levelsSetUp();
    QTest::keyClick(run.f.window.get(), Qt::Key_F2);  // Championship: level 1 is set up
    EXPECT_EQ(run.player->levelsSetUp(), setUpBefore + 1);
    QTest::keyClick(run.f.window.get(), Qt::Key_Space);
    ASSERT_TRUE(s.timerEnabled);
    EXPECT_FALSE(run.player->paused());
    QTest::keyClick(run.f.window.get(), Qt::Key_P);
    EXPECT_TRUE(run.player->paused()) << "the player paused";
    QTest::keyClick(run.f.window.get(), Qt::Key_Space);
    EXPECT_FALSE(run.player->paused()) << "play goes on";
    EXPECT_EQ(run.player->levelsSetUp(), setUpBefore + 1) << "a resume looks for no sound device";
    // A right click on the playfield pauses as well.
    QTest::mouseClick(run.f.window->playfield(), Qt::RightButton, Qt::KeyboardModifiers(), QPoint(300, 300));
    EXPECT_TRUE(run.player->paused());
    // Demo mode starts playing at once: play runs, its level set up. The game
    // under way is given up first, at the question that asks it.
    QTimer::singleShot(50, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Yes)->click();
    });
    QTest::keyClick(run.f.window.get(), Qt::Key_F4);
    EXPECT_FALSE(run.player->paused());
    EXPECT_EQ(run.player->levelsSetUp(), setUpBefore + 2);
}

}  // namespace
}  // namespace vo::app
