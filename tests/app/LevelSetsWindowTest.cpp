// The side panel menu's way to the level sets, the recordings and the level
// editor: every path a player can take through it, offscreen, with the
// programs it would start taken in memory.
#include <gtest/gtest.h>

#include <QActionGroup>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QUrl>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/LevelSets.h"
#include "app/PlayerLibrary.h"
#include "app/RecordingsDialog.h"
#include "app/SidePanel.h"
#include "replay/Recording.h"
#include "replay/RecordingFile.h"
#include "replay/ScoreLinks.h"
#include "scores/HighScores.h"
#include "settings/Settings.h"
#include "tests/app/AppTestSupport.h"

namespace vo::app {
namespace {

using testing::WindowFixture;

// A file that cannot be opened reads as empty text, so a missing file and an empty one look alike
// to the caller.
std::string readFileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

// One start the library asked for, kept in place of running it; the tests read back the program
// and its arguments.
struct Launch {
    QString program;
    QStringList arguments;
};

// Gives each test a player's data folder in a temporary directory, with one own set, one good
// extra set and one broken one, and a shown window whose library starts programs through a
// recording launcher. Tests trigger menu actions, then check the launches, the error boxes, the
// window's visibility and the settings file on disk.
class LevelSetsWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This has to stay the "velmora" folder below the xdgDataHome given further down; with the
        // two apart the library would not find the sets written here.
        data_ = home_.path() + "/data/velmora/";
        // Makes the whole chain of folders at once, data_ itself included. It comes before the
        // copies because QFile::copy makes no folders.
        QDir().mkpath(data_ + "levels");
        QFile::copy(VELMORA_TEST_LEVEL_FILE, data_ + "levels/VO.lev");
        QFile::copy(VELMORA_TEST_LEVEL_FILE, data_ + "castles.lev");
        // Broken in content only: the menu still lists this file, and choosing it is what brings
        // the error.
        std::ofstream(QFile::encodeName(data_ + "broken.lev").toStdString()) << "too short to be a level set";
        PlayerEnvironment environment;
        environment.xdgDataHome = home_.path().toStdString() + "/data";
        f.window->library().setPlayerEnvironment(environment);
        // The start is noted before the answer is given, so a refused start is in launches too.
        // launcherWorks is read at each call, which lets a test turn it off after SetUp.
        f.window->library().setLauncher([this](const QString& program, const QStringList& arguments) {
            launches.push_back({program, arguments});
            return launcherWorks;
        });
        settingsFile_ = home_.path().toStdString() + "/settings.ini";
        f.window->useSettings(settingsFile_, true, settings::Settings{}, settings::Settings{true, 0, false});
        f.window->show();
    }

    // The search goes down into submenus, so a level set's action is found from the top menu as
    // well. EXPECT is used because gtest's ASSERT macros cannot stand in a function that returns a
    // value; after a failure the null pointer still goes back to the caller.
    QAction* action(QMenu& menu, const char* name) {
        auto* a = menu.findChild<QAction*>(name);
        EXPECT_TRUE(a) << name;
        return a;
    }
    // Reads the file anew at each call, so it tells what reached the disk and not what the window
    // holds in memory.
    [[nodiscard]] std::string savedLevelSet() const { return settings::loadSettings(settingsFile_).levelSet; }

    // Declared before the window's fixture, so it is destroyed after it: the data folder is there
    // for as long as the window is.
    QTemporaryDir home_;
    QString data_;
    std::string settingsFile_;
    WindowFixture f;
    std::vector<Launch> launches;
    bool launcherWorks = true;
};

TEST_F(LevelSetsWindowTest, TheMenuListsTheGamesLevelsThePlayersSetsAndOpen) {
    const std::unique_ptr<QMenu> menu = f.window->makeSettingsMenu();
    auto* sets = menu->findChild<QMenu*>("LevelSetMenu");
    ASSERT_TRUE(sets);
    QStringList shown;
    for (QAction* a : sets->actions()) {
        if (!a->isSeparator()) shown << a->text();
    }
    // This order also numbers the actions: "My levels" is PlayerSetAction0, "broken"
    // PlayerSetAction1 and "castles" PlayerSetAction2. Another set in the folder could shift the
    // numbers the other tests use.
    EXPECT_EQ(shown, (QStringList{"The game's own levels", "My levels", "broken", "castles", "Open..."}));
    EXPECT_TRUE(action(*sets, "OwnLevelsAction")->isChecked()) << "the game's own levels are in play";
    EXPECT_TRUE(action(*menu, "RecordingsAction"));
    EXPECT_TRUE(action(*menu, "MakeLevelsAction"));

    // Another set in play: it is checked and the caption names it.
    f.window->showLevelSet(data_ + "castles.lev");
    EXPECT_TRUE(f.window->windowTitle().endsWith(" - castles")) << f.window->windowTitle().toStdString();
    // The marks are looked up in a menu made after the change of set; the first menu was built
    // while the game's own levels were in play.
    const std::unique_ptr<QMenu> again = f.window->makeSettingsMenu();
    auto* sets2 = again->findChild<QMenu*>("LevelSetMenu");
    ASSERT_TRUE(sets2);
    EXPECT_FALSE(action(*sets2, "OwnLevelsAction")->isChecked());
    EXPECT_TRUE(action(*sets2, "PlayerSetAction2")->isChecked());
    // The file is called VO.lev, yet the caption takes the menu's name for the player's own set.
    f.window->showLevelSet(data_ + "levels/VO.lev");
    EXPECT_TRUE(f.window->windowTitle().endsWith(" - My levels"));
}

TEST_F(LevelSetsWindowTest, ChoosingASetStartsTheGameOnItAndKeepsTheChoice) {
    const std::unique_ptr<QMenu> menu = f.window->makeSettingsMenu();
    action(*menu, "PlayerSetAction2")->trigger();  // castles
    // Stops the test here if nothing was launched, since the next lines index the first entry.
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_EQ(launches[0].program, QCoreApplication::applicationFilePath());
    EXPECT_EQ(launches[0].arguments, (QStringList{"--levels", data_ + "castles.lev"}));
    EXPECT_EQ(savedLevelSet(), (data_ + "castles.lev").toStdString());
    EXPECT_FALSE(f.window->isVisible()) << "the game goes on in its new start";
    EXPECT_TRUE(f.errors.empty());
}

TEST_F(LevelSetsWindowTest, BackToTheGamesOwnLevels) {
    f.window->showLevelSet(data_ + "castles.lev");
    const std::unique_ptr<QMenu> menu = f.window->makeSettingsMenu();
    action(*menu, "PlayerSetAction2")->trigger();
    EXPECT_TRUE(launches.empty()) << "the set in play is chosen again: nothing happens";
    action(*menu, "OwnLevelsAction")->trigger();
    ASSERT_EQ(launches.size(), 1u);
    // No --levels argument at all is how the game is started on its own levels.
    EXPECT_TRUE(launches[0].arguments.isEmpty());
    EXPECT_EQ(savedLevelSet(), "");
}

TEST_F(LevelSetsWindowTest, ABrokenSetIsToldAndTheGameStaysOnItsSet) {
    struct Case {
        const char* what;
        std::function<void(QMenu&)> choose;
    };
    // Stands in for the file dialog's answer. Only the second case below asks for it.
    f.window->library().setOpenSetAnswer([this] { return home_.path(); });  // a folder
    const std::vector<Case> cases = {
        {"a set too short", [this](QMenu& m) { action(m, "PlayerSetAction1")->trigger(); }},
        {"a folder opened", [this](QMenu& m) { action(m, "OpenLevelSetAction")->trigger(); }},
    };
    for (const Case& c : cases) {
        // Leaves just this case's box to count. launches is not cleared, so its check covers the
        // cases before as well.
        f.errors.clear();
        const std::unique_ptr<QMenu> menu = f.window->makeSettingsMenu();
        c.choose(*menu);
        EXPECT_TRUE(launches.empty()) << c.what;
        ASSERT_EQ(f.errors.size(), 1u) << c.what;
        EXPECT_TRUE(f.errors[0].contains("cannot be played") || f.errors[0].contains("is a folder")) << c.what;
        EXPECT_TRUE(f.window->isVisible()) << c.what;
        EXPECT_EQ(savedLevelSet(), "") << c.what;
    }
    // The loop's last pass was the folder, so this is its box, and it has to name the path.
    EXPECT_TRUE(f.errors[0].contains(home_.path()));
}

TEST_F(LevelSetsWindowTest, OpenAnyOtherSetAndTheEditor) {
    QTemporaryDir elsewhere;
    QFile::copy(VELMORA_TEST_LEVEL_FILE, elsewhere.filePath("caves.lev"));
    // An empty path is what a cancelled dialog gives back.
    f.window->library().setOpenSetAnswer([] { return QString(); });
    // One menu serves all three choices. The answer is asked for at each trigger, so replacing it
    // between them is enough.
    const std::unique_ptr<QMenu> menu = f.window->makeSettingsMenu();
    action(*menu, "OpenLevelSetAction")->trigger();
    EXPECT_TRUE(launches.empty()) << "the dialog was cancelled";
    action(*menu, "MakeLevelsAction")->trigger();
    ASSERT_EQ(launches.size(), 1u);
    // The editor is looked for in the folder of the game's own program.
    EXPECT_EQ(launches[0].program, QCoreApplication::applicationDirPath() + "/velmora-editor");
    EXPECT_TRUE(launches[0].arguments.isEmpty()) << "the editor opens the player's own set";
    f.window->library().setOpenSetAnswer([&] { return elsewhere.filePath("caves.lev"); });
    action(*menu, "OpenLevelSetAction")->trigger();
    // The count runs on through the test: none after the cancel, one after the editor, two now.
    ASSERT_EQ(launches.size(), 2u);
    EXPECT_EQ(launches[1].arguments, (QStringList{"--levels", elsewhere.filePath("caves.lev")}));
}

TEST_F(LevelSetsWindowTest, AProgramThatCannotStartIsToldAndNothingChanges) {
    // Set before the choice, so the launcher refuses. The start has to be tried before the choice
    // is saved or the window hidden; in the other order the checks on both would fail.
    launcherWorks = false;
    const std::unique_ptr<QMenu> menu = f.window->makeSettingsMenu();
    action(*menu, "PlayerSetAction2")->trigger();
    ASSERT_EQ(f.errors.size(), 1u);
    EXPECT_TRUE(f.errors[0].contains("cannot be started"));
    EXPECT_EQ(savedLevelSet(), "") << "the choice is kept once the game runs on it";
    EXPECT_TRUE(f.window->isVisible());
}

// The recordings in the folder beside the score file: those of the set in
// play, each watched, shown or deleted after the question.
class RecordingsWindowTest : public LevelSetsWindowTest {
protected:
    // The base has to run first, as it sets up the window and its library. The folder's closing
    // slash matters, because file names are appended to it directly. The checksum is that of the
    // level file in play, by which recordings are told apart.
    void SetUp() override {
        LevelSetsWindowTest::SetUp();
        folder_ = f.dir.path() + "/replays/";
        QDir().mkpath(folder_);
        crc_ = replay::fileCrc(QFile::encodeName(f.dir.filePath("VO.lev")).toStdString());
    }
    // Writes a small but complete recording: header, start line, mode and end. The file name comes
    // from the start time alone, so two records with the same start would overwrite each other.
    // The end state begins with the steps, the score and the level, which the list shows as time,
    // score and level.
    void record(std::time_t start, std::uint32_t crc, const std::string& mode, const replay::EndState& end) const {
        std::ofstream(QFile::encodeName(folder_).toStdString() + replay::recordingFileName(start))
            << replay::headerText(1, "Kim", crc, {}) << "1 " << mode << "\n"
            << replay::modeLine(mode) << replay::endLine(end);
    }
    QString folder_;
    std::uint32_t crc_ = 0;
};

TEST_F(RecordingsWindowTest, ListsTheSetsRecordingsNewestFirst) {
    record(1'700'000'000, crc_, "championship", {3000, 1200, 4, 0, 10, 0});
    record(1'700'000'100, crc_ + 1, "demo", {50, 0, 1, 2, 0, 0});  // another set's
    record(1'700'000'200, crc_, "demo", {4000, 50, 2, 2, 0, 0});
    const std::unique_ptr<RecordingsDialog> dialog = f.window->library().makeRecordingsDialog();
    QTreeWidget* list = dialog->list();
    // Three files were written, but the second carries another checksum and is left out.
    ASSERT_EQ(list->topLevelItemCount(), 2);
    // The start ending in 200 is later than the one ending in 000, so the demo comes first
    // although it was written last.
    const QTreeWidgetItem* newest = list->topLevelItem(0);
    EXPECT_EQ(newest->text(1), "Demo");
    EXPECT_EQ(newest->text(2), "2");
    EXPECT_EQ(newest->text(3), "50");
    EXPECT_EQ(newest->text(4), "1:00") << "4000 steps of 15 ms";
    EXPECT_EQ(list->topLevelItem(1)->text(1), "Championship");
    EXPECT_EQ(list->topLevelItem(1)->text(3), "1200");
    // Both games last 60,000 ms, at a step length that depends on the mode. With one length for
    // both, this row would show 0:45 at 15 ms, or the demo 1:20 at 20 ms.
    EXPECT_EQ(list->topLevelItem(1)->text(4), "1:00") << "3000 steps of 20 ms";
}

TEST_F(RecordingsWindowTest, WatchShowAndDeleteAfterAsking) {
    record(1'700'000'000, crc_, "free", {100, 10, 5, 2, 0, 0});
    record(1'700'000'200, crc_, "free", {100, 20, 6, 2, 0, 0});
    f.window->showLevelSet(f.dir.filePath("VO.lev"));  // played as a set: the replay needs it too
    std::unique_ptr<RecordingsDialog> dialog = f.window->library().makeRecordingsDialog();
    const QString newest = folder_ + QString::fromStdString(replay::recordingFileName(1'700'000'200));
    // No row is picked first: the dialog opens with the newest one chosen.
    dialog->findChild<QPushButton*>("WatchButton")->click();
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_EQ(launches[0].arguments, (QStringList{"--replay", newest, "--levels", f.dir.filePath("VO.lev")}));
    dialog->findChild<QPushButton*>("ShowInFolderButton")->click();
    ASSERT_EQ(launches.size(), 2u);
    // The folder goes through the same launcher, as a file URL without the closing slash.
    EXPECT_EQ(launches[1].arguments, QStringList{QUrl::fromLocalFile(f.dir.path() + "/replays").toString()});

    // Asked, and answered no: nothing goes.
    dialog = std::make_unique<RecordingsDialog>(folder_, crc_, QString(),
                                                RecordingsDialog::Hooks{{}, {}, [](const QString&) { return false; }});
    dialog->findChild<QPushButton*>("DeleteButton")->click();
    EXPECT_TRUE(QFile::exists(newest));
    EXPECT_EQ(dialog->list()->topLevelItemCount(), 2);
    // Answered yes: the file and its row go, the next row is chosen.
    QString asked;
    dialog = std::make_unique<RecordingsDialog>(folder_, crc_, QString(),
                                                RecordingsDialog::Hooks{{}, {}, [&](const QString& file) {
                                                                            // Keeps what the question was asked about: the bare
                                                                            // file name, which is why the folder is put before
                                                                            // it below.
                                                                            asked = file;
                                                                            return true;
                                                                        }});
    dialog->findChild<QPushButton*>("DeleteButton")->click();
    EXPECT_EQ(folder_ + asked, newest);
    EXPECT_FALSE(QFile::exists(newest));
    ASSERT_EQ(dialog->list()->topLevelItemCount(), 1);
    // A row stays current after the deletion, so the buttons still have a recording to act on.
    EXPECT_EQ(dialog->list()->currentItem(), dialog->list()->topLevelItem(0));
}

TEST_F(RecordingsWindowTest, TheRunsOwnRecordingCannotBeDeleted) {
    record(1'700'000'000, crc_, "free", {100, 10, 5, 2, 0, 0});
    const QString running = folder_ + QString::fromStdString(replay::recordingFileName(1'700'000'000));
    // The third argument names the recording being written now. The question would be answered
    // yes, so it is the disabled button alone that guards the file.
    RecordingsDialog dialog(folder_, crc_, running, {{}, {}, [](const QString&) { return true; }});
    ASSERT_EQ(dialog.list()->topLevelItemCount(), 1);
    EXPECT_FALSE(dialog.findChild<QPushButton*>("DeleteButton")->isEnabled());
    EXPECT_TRUE(dialog.findChild<QPushButton*>("WatchButton")->isEnabled());
}

TEST_F(RecordingsWindowTest, AThousandRecordingsListed) {
    // Starts a minute apart give each recording its own file name, and the score equals the index,
    // so the order can be read from it: the newest, 999, is on top and 0 at the bottom.
    for (int i = 0; i < 1000; ++i) record(1'700'000'000 + i * 60, crc_, "championship", {100 + i, i, 1, 2, 0, 0});
    const std::unique_ptr<RecordingsDialog> dialog = f.window->library().makeRecordingsDialog();
    ASSERT_EQ(dialog->list()->topLevelItemCount(), 1000);
    EXPECT_EQ(dialog->list()->topLevelItem(0)->text(3), "999");
    EXPECT_EQ(dialog->list()->topLevelItem(999)->text(3), "0");
}

}  // namespace
}  // namespace vo::app

namespace vo::app {
namespace {

// A row of the high-score table made by a recorded game opens that recording;
// the links live beside the score file, which keeps its form.
TEST_F(RecordingsWindowTest, AHighScoreRowOpensTheRecordingThatMadeIt) {
    std::string table = scores::HighScores::defaultFileContent();
    // A row is 16 characters of name and 8 digits. The new text is 24 long as well, so the rows
    // after it keep their places.
    table.replace(table.find("................00000000"), 24, "Ada             00004120");
    std::ofstream(QFile::encodeName(f.dir.filePath("score.vo2")).toStdString(), std::ios::binary) << table;
    // The start-up reads the score file, so the table has to be on disk before this.
    f.window->runStartUpOnce();
    // Taken after the start-up, so that later changes are measured against the file as the
    // start-up left it.
    const std::string started = readFileText(f.dir.filePath("score.vo2"));
    const scores::PanelRow ada = f.window->game().state().highScores.panel()[0];
    ASSERT_EQ(ada.value, 4120);
    record(1'700'000'000, crc_, "championship", {100, 4120, 3, 0, 0, 0});
    const std::string recording = replay::recordingFileName(1'700'000'000);
    // A link holds the row's value and name beside the recording's file name; value and name are
    // taken from the panel so that they match the row shown.
    std::ofstream(QFile::encodeName(f.dir.filePath("score.vo2.recordings")).toStdString())
        << replay::scoreLinksText({{ada.value, ada.name, recording}});

    // This row has no link, which is no error: the answer is false and no box comes, as the single
    // error counted at the end confirms.
    EXPECT_FALSE(f.window->library().openRowsRecording(1)) << "a row no recording made";
    EXPECT_TRUE(launches.empty());
    testing::press(f.window->sidePanel()->nameLabel(0), QPoint(3, 3));
    ASSERT_EQ(launches.size(), 1u) << "a click on the row's name";
    // No --levels here, unlike the replay of a chosen set: the game's own levels are in play.
    EXPECT_EQ(launches[0].arguments, (QStringList{"--replay", folder_ + QString::fromStdString(recording)}));
    testing::press(f.window->sidePanel()->highScore(0), QPoint(3, 3));
    EXPECT_EQ(launches.size(), 2u) << "and on its score";
    EXPECT_EQ(readFileText(f.dir.filePath("score.vo2")), started) << "the score file keeps its form";

    // The link stays while its file goes. Unlike a row without a link, this one is told to the
    // player, and nothing is launched.
    QFile::remove(folder_ + QString::fromStdString(recording));
    EXPECT_FALSE(f.window->library().openRowsRecording(0));
    ASSERT_EQ(f.errors.size(), 1u);
    EXPECT_TRUE(f.errors[0].contains("no longer kept"));
    EXPECT_EQ(launches.size(), 2u);
}

}  // namespace
}  // namespace vo::app
