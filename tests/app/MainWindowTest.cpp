// The window as the game's host: the start-up runs once, the dialogs, the
// pointer kept over the playfield and let go when the player leaves.
#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <array>
#include <variant>
#include <vector>

#include "app/Latin1Text.h"
#include "app/NameDialog.h"
#include "app/PlayfieldView.h"
#include "app/PointerConfinement.h"
#include "app/PowerButton.h"
#include "app/SettingsMenu.h"
#include "app/SidePanel.h"
#include "app/Spinner.h"
#include "app/WindowLook.h"
#include "common/Geometry.h"
#include "levels/LevelData.h"
#include "replay/RecordingFile.h"
#include "scores/HighScores.h"
#include "scores/LevelSetScores.h"
#include "tests/app/AppTestSupport.h"

namespace vo::app {
namespace {

using testing::press;
using testing::release;

class MainWindowTest : public ::testing::Test {
protected:
    testing::WindowFixture f;
    void showAndActivate() {
        f.window->show();
        f.window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.window.get()));
        QTest::qWait(20);
    }
    void clickPlayfield(Qt::MouseButton b) {
        press(f.window->playfield(), {300, 300}, b);
        release(f.window->playfield(), {300, 300}, b);
    }
};

TEST_F(MainWindowTest, StartUpRunsAtTheFirstActivationOnly) {
    EXPECT_EQ(f.window->startUpRuns(), 0) << "nothing before the window is shown";
    showAndActivate();
    EXPECT_EQ(f.window->startUpRuns(), 1);
    EXPECT_EQ(f.prefills.size(), 1u) << "the name is asked once";
    EXPECT_TRUE(QFile::exists(f.dir.filePath("score.vo2")));

    // Leaving for another window and coming back asks nothing again.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    f.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.window.get()));
    QTest::qWait(20);
    EXPECT_FALSE(f.window->runStartUpOnce());
    EXPECT_EQ(f.window->startUpRuns(), 1);
    EXPECT_EQ(f.prefills.size(), 1u);
}

// The sound device and the gamepads wait for the first picture: nothing
// runs before the window is on screen, everything once after, in order.
TEST_F(MainWindowTest, WorkForAfterTheFirstPaintWaitsForItAndRunsOnce) {
    std::vector<int> ran;
    f.window->whenFirstPainted([&] { ran.push_back(1); });
    f.window->whenFirstPainted([&] { ran.push_back(2); });
    QCoreApplication::processEvents();
    EXPECT_TRUE(ran.empty()) << "the window is not shown yet";
    f.window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.window.get()));
    QTest::qWait(20);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    f.window->hide();
    f.window->show();
    QTest::qWait(20);
    EXPECT_EQ(ran, (std::vector<int>{1, 2})) << "a second showing runs nothing again";
    f.window->whenFirstPainted([&] { ran.push_back(3); });
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3})) << "asked once the window is up: at once";
}

TEST_F(MainWindowTest, TypedNameIsWrittenToTheScoreFile) {
    f.nameToGive = std::string("Zo\xEB");
    showAndActivate();
    QFile file(f.dir.filePath("score.vo2"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("Zo\xEB")) << "single-byte Latin-1 name";
}

TEST_F(MainWindowTest, LeftClickPlaysRightClickPauses) {
    showAndActivate();
    clickPlayfield(Qt::LeftButton);
    EXPECT_TRUE(f.window->gameTimer().isActive());
    EXPECT_EQ(f.window->gameTimer().interval(), 20);
    EXPECT_EQ(f.window->gameTimer().timerType(), Qt::PreciseTimer);
    EXPECT_EQ(f.window->playfield()->cursor().shape(), Qt::BlankCursor);
    EXPECT_TRUE(f.window->confinement().isConfined());
    clickPlayfield(Qt::RightButton);
    EXPECT_FALSE(f.window->gameTimer().isActive());
    EXPECT_EQ(f.window->playfield()->cursor().shape(), Qt::ArrowCursor);
    EXPECT_FALSE(f.window->confinement().isConfined());
    // A middle click plays like a left click.
    clickPlayfield(Qt::MiddleButton);
    EXPECT_TRUE(f.window->gameTimer().isActive());
}

TEST_F(MainWindowTest, ModeButtonsDriveTheLightsSpinnerAndTimer) {
    showAndActivate();
    SidePanel* side = f.window->sidePanel();
    press(side->modeButton(2), {70, 14});
    release(side->modeButton(2), {70, 14});
    EXPECT_FALSE(side->modeButton(0)->isActive());
    EXPECT_FALSE(side->modeButton(1)->isActive());
    EXPECT_TRUE(side->modeButton(2)->isActive());
    EXPECT_FALSE(side->spinner()->isVisible());
    EXPECT_TRUE(f.window->gameTimer().isActive());
    EXPECT_EQ(f.window->gameTimer().interval(), 15);
    press(side->modeButton(0), {70, 14});
    release(side->modeButton(0), {70, 14});
    EXPECT_TRUE(side->modeButton(0)->isActive());
    EXPECT_FALSE(side->modeButton(2)->isActive());
    EXPECT_FALSE(f.window->gameTimer().isActive());
    EXPECT_EQ(f.window->gameTimer().interval(), 20);
    EXPECT_EQ(side->level()->value(), 1);
    EXPECT_EQ(side->lifes()->value(), 2);
}

TEST_F(MainWindowTest, SidePanelShowsWhatTheGameHolds) {
    showAndActivate();
    const game::GameState& s = f.window->game().state();
    SidePanel* side = f.window->sidePanel();
    for (int row = 0; row < SidePanel::kHighScoreRows; ++row) {
        const auto k = static_cast<std::size_t>(row);
        EXPECT_EQ(side->nameLabel(row)->text(), fromLatin1Text(s.highScores.panel()[k].name));
        EXPECT_EQ(side->highScore(row)->value(), s.highScoreShown(row));
    }
    EXPECT_EQ(side->nameLabel(0)->text(), "................") << "a new score file";
    EXPECT_EQ(side->level()->value(), s.levelDisplay.value());
    EXPECT_EQ(side->score()->value(), s.scoreDisplay.value());
    EXPECT_EQ(side->lifes()->value(), s.livesDisplay.value());
}

TEST_F(MainWindowTest, SpinnerStopsAtTheBestLevelOfTheScoreFile) {
    // A score file whose player reached level 3.
    std::string content = scores::HighScores::defaultFileContent();
    content.replace(16, 8, "00000003");
    QFile file(f.dir.filePath("score.vo2"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content.data(), static_cast<qint64>(content.size()));
    file.close();
    showAndActivate();
    Spinner* spinner = f.window->sidePanel()->spinner();
    SevenSegmentDisplay* level = f.window->sidePanel()->level();
    for (int i = 0; i < 4; ++i) QTest::keyClick(spinner, Qt::Key_Up);
    EXPECT_EQ(level->value(), 3);
    QTest::keyClick(spinner, Qt::Key_Down);
    EXPECT_EQ(level->value(), 2);
    for (int i = 0; i < 3; ++i) QTest::keyClick(spinner, Qt::Key_Down);
    EXPECT_EQ(level->value(), 1);
}

// Trying a level: after the start-up the window goes to it as a player does,
// by the Free Level button and the spinner, and no further than the score
// table or the level file lets it.
struct StartLevelCase {
    const char* name;
    int bestLevel;        // of the score table
    int levelsInTheFile;  // records of the set's level file
    int asked;
    int shown;   // the level display afterwards
    int errors;  // error boxes on the way
};

TEST_F(MainWindowTest, StartOnLevelGoesThereThroughFreeLevelAndTheSpinner) {
    const StartLevelCase cases[] = {
        {"reached", 9, 100, 9, 9, 0},
        {"the first level", 1, 100, 1, 1, 0},
        {"the last level", 100, 100, 100, 100, 0},
        {"stopped by the best level", 4, 100, 9, 4, 0},
        {"stopped by a short set, with one box", 100, 5, 9, 6, 1},
    };
    QFile levels(VELMORA_TEST_LEVEL_FILE);
    ASSERT_TRUE(levels.open(QIODevice::ReadOnly));
    const QByteArray all = levels.readAll();
    for (const StartLevelCase& c : cases) {
        SCOPED_TRACE(c.name);
        testing::WindowFixture g;
        QFile set(g.dir.filePath("set.lev"));
        ASSERT_TRUE(set.open(QIODevice::WriteOnly));
        set.write(all.left(static_cast<qsizetype>(levels::kRecordSize) * c.levelsInTheFile));
        set.close();
        QFile scores(g.dir.filePath("score-set.vo2"));
        ASSERT_TRUE(scores.open(QIODevice::WriteOnly));
        scores.write(QByteArray::fromStdString(scores::trialScoreFileContent(c.bestLevel)));
        scores.close();
        std::vector<game::Input> taken;
        g.window->game().setInputObserver([&taken](const game::Input& input) { taken.push_back(input); });
        g.window->game().playLevelSet(set.fileName().toStdString(), "score-set.vo2");
        g.window->startOnLevel(c.asked);
        g.window->show();
        g.window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(g.window.get()));
        QTest::qWait(20);
        const game::GameState& s = g.window->game().state();
        EXPECT_EQ(g.window->sidePanel()->level()->value(), c.shown);
        EXPECT_EQ(static_cast<int>(g.errors.size()), c.errors);
        EXPECT_EQ(s.modeLights, (std::array<bool, 3>{false, true, false})) << "Free Level";
        EXPECT_TRUE(s.spinnerVisible);
        EXPECT_FALSE(s.timerEnabled) << "paused, as Free Level starts";
        ASSERT_FALSE(taken.empty());
        EXPECT_EQ(taken.front(), game::Input(game::ModeClicked{game::Mode::FreeLevel}));
        EXPECT_TRUE(std::all_of(taken.begin() + 1, taken.end(), [](const game::Input& i) {
            return i == game::Input(game::SpinnerClicked{game::Arrow::Up});
        })) << "the game's own inputs, nothing else";
        EXPECT_FALSE(QFile::exists(g.dir.filePath("score.vo2"))) << "the set's score file only";
    }
}

// Stands in for the desktop's browser.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened.push_back(url); }
};

TEST_F(MainWindowTest, WebSiteButtonOpensTheMakersAddress) {
    UrlCatcher browser;
    const QString scheme = QUrl(webSite()).scheme();
    QDesktopServices::setUrlHandler(scheme, &browser, "open");
    showAndActivate();
    PictureButton* web = f.window->sidePanel()->webButton();
    press(web, {30, 30});
    release(web, {30, 30});
    QDesktopServices::unsetUrlHandler(scheme);
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_EQ(browser.opened.front(), QUrl(webSite()));
}

TEST(ConfinementRectTest, SitsOverThePlayfieldAsThePlayerExpects) {
    const QPoint playfield(100, 200);
    const QRect r = confinementRect(playfield);
    EXPECT_EQ(r.size(), QSize(621, 492));
    EXPECT_EQ(r.left(), playfield.x() - 1);                                  // one pixel left of it
    EXPECT_EQ(r.left() + r.width(), playfield.x() + kPlayfieldWidth - 10);   // ten short of its right edge
    EXPECT_EQ(r.top(), playfield.y() + 25);                                  // 25 below its top
    EXPECT_EQ(r.top() + r.height(), playfield.y() + kPlayfieldHeight - 11);  // 11 above its bottom
}

// The rectangle is held in the window's own coordinates: it goes where the
// window goes, and needs no screen coordinates, which Wayland does not give.
TEST_F(MainWindowTest, EveryLeftClickConfinesOverThePlayfieldWhereverTheWindowStands) {
    showAndActivate();
    clickPlayfield(Qt::LeftButton);
    const QRect overPlayfield = confinementRect(f.window->playfield()->mapTo(f.window.get(), QPoint(0, 0)));
    EXPECT_EQ(overPlayfield, QRect(1, 27, 621, 492));
    EXPECT_EQ(f.window->confinement().rect(), overPlayfield);
    f.window->move(f.window->pos() + QPoint(37, 11));
    QTest::qWait(20);
    clickPlayfield(Qt::LeftButton);
    EXPECT_TRUE(f.window->confinement().isConfined());
    EXPECT_EQ(f.window->confinement().rect(), overPlayfield);
}

TEST_F(MainWindowTest, LosingTheFocusWhilePlayingPausesAndLetsThePointerGo) {
    showAndActivate();
    clickPlayfield(Qt::LeftButton);
    ASSERT_TRUE(f.window->confinement().isConfined());
    QApplication::setActiveWindow(nullptr);
    QTest::qWait(20);
    EXPECT_FALSE(f.window->confinement().isConfined());
    EXPECT_FALSE(f.window->gameTimer().isActive());
    EXPECT_EQ(f.window->playfield()->cursor().shape(), Qt::ArrowCursor);
    // The next left click resumes.
    f.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.window.get()));
    clickPlayfield(Qt::LeftButton);
    EXPECT_TRUE(f.window->gameTimer().isActive());
    EXPECT_TRUE(f.window->confinement().isConfined());
}

TEST_F(MainWindowTest, MinimisingWhilePlayingPauses) {
    showAndActivate();
    clickPlayfield(Qt::LeftButton);
    ASSERT_TRUE(f.window->confinement().isConfined());
    f.window->showMinimized();
    QTest::qWait(20);
    EXPECT_FALSE(f.window->confinement().isConfined());
    EXPECT_FALSE(f.window->gameTimer().isActive());
}

TEST_F(MainWindowTest, MessageAndErrorBoxesCarryTheTitleIconAndOk) {
    // The application's title alone, not the window's long caption that
    // window managers would cut off.
    auto message = f.window->makeMessageBox("GAME OVER");
    EXPECT_EQ(message->windowTitle(), "Velmora Ostrany");
    EXPECT_EQ(message->text(), "GAME OVER");
    EXPECT_EQ(message->icon(), QMessageBox::NoIcon);
    EXPECT_EQ(message->standardButtons(), QMessageBox::Ok);
    auto error = f.window->makeErrorBox("File not found.");
    EXPECT_EQ(error->windowTitle(), "Velmora Ostrany");
    EXPECT_EQ(error->text(), "File not found.");
    EXPECT_EQ(error->icon(), QMessageBox::Critical);
    EXPECT_EQ(error->standardButtons(), QMessageBox::Ok);
    // The congratulation's two lines are joined by a carriage return.
    auto congratulation =
        f.window->makeMessageBox("Congratulations from the Brumfeld team!!!\rYou are wonderfull !!! :-)");
    EXPECT_EQ(congratulation->text(), "Congratulations from the Brumfeld team!!!\nYou are wonderfull !!! :-)");
}

// A detail line under an error's text, and the one line on standard error that
// goes with every box.
TEST_F(MainWindowTest, ErrorBoxesCarryTheirDetailUnderTheText) {
    auto error = f.window->makeErrorBox("Disk full.", "/data/score.vo2: No space left on device");
    EXPECT_EQ(error->text(), "Disk full.");
    EXPECT_EQ(error->informativeText(), "/data/score.vo2: No space left on device");
    EXPECT_EQ(f.window->makeErrorBox("Disk full.")->informativeText(), "");
    EXPECT_EQ(MainWindow::boxLine("Disk full.", "/data/score.vo2: No space left on device"),
              "Disk full. (/data/score.vo2: No space left on device)");
    EXPECT_EQ(MainWindow::boxLine("Congratulations from the Brumfeld team!!!\rYou are wonderfull !!! :-)"),
              "Congratulations from the Brumfeld team!!! You are wonderfull !!! :-)")
        << "one line, whatever the box's lines";
}

// A game that began on a damaged score file: played, the copy kept aside is
// told; replayed, the game's copy is made in the replay's own folder, and the
// window says that the replay keeps nothing in its place.
TEST_F(MainWindowTest, AReplayOfADamagedScoreFileSaysItKeepsNothing) {
    const std::vector<std::string> damaged{"Anna            00000003", "Bob             0000x100"};
    QFile file(f.dir.filePath("score.vo2"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(replay::scoreFileText(damaged)));
    file.close();
    replay::Recording recording;
    recording.seed = 7;
    recording.name = "Anna";
    recording.scoreLines = damaged;
    f.window->showRecording(std::move(recording), "game.vorec");
    showAndActivate();
    EXPECT_TRUE(f.errors.empty()) << "the file's bytes are never shown: " << f.errors.front().toStdString();
    EXPECT_EQ(f.messages, std::vector<QString>{
                              "The recorded score file was damaged. A replay keeps nothing: no copy of it was kept."});
}

// A damaged score file met at the start: one plain box that names the file,
// the copy kept and the new table; none of the file's bytes reach a box or
// the name question.
TEST_F(MainWindowTest, ADamagedScoreFileIsToldPlainlyAndItsBytesShowNowhere) {
    struct Damage {
        const char* what;
        QByteArray content;
    };
    const Damage damages[] = {
        {"a row's number is letters", "Anna            00000003\r\nBob             0000x100\r\n"},
        {"random bytes", QByteArray("\x01\xfe\x9c garbage \x7f\x02\r\n\x05\x06", 18)},
        {"an empty number", "Zed\x01\x02         \r\n"},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        testing::WindowFixture w;
        QFile file(w.dir.filePath("score.vo2"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(d.content);
        file.close();
        w.window->show();
        w.window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.window.get()));
        QTest::qWait(20);
        const QString scoreFile = w.dir.filePath("score.vo2");
        EXPECT_TRUE(w.errors.empty()) << w.errors.front().toStdString();
        ASSERT_EQ(w.messages.size(), 1u);
        EXPECT_EQ(w.messages[0], "The score file " + scoreFile + " was damaged and could not be read. It was kept as " +
                                     scoreFile + ".bak, and a new table of the best scores starts.");
        EXPECT_TRUE(QFile::exists(scoreFile + ".bak"));
        ASSERT_EQ(w.prefills.size(), 1u);
        EXPECT_EQ(w.prefills[0], "") << "the name question comes empty";
    }
}

// A score folder that cannot be made (a file stands where it would be): the
// box says the scores last for this session, and the click that brought the
// window up (and the box with it) still does what it was for.
TEST_F(MainWindowTest, AScoreFolderThatCannotBeWrittenKeepsScoresForTheSession) {
    QFile blocker(f.dir.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    f.window->game().setScoreFolder(f.dir.filePath("blocker").toStdString() + "/");
    f.window->show();
    QTest::mouseClick(f.window->sidePanel()->modeButton(2), Qt::LeftButton);  // Demo, before the start-up
    EXPECT_EQ(f.window->startUpRuns(), 0);
    f.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.window.get()));
    QTest::qWait(50);
    ASSERT_EQ(f.window->startUpRuns(), 1);
    ASSERT_GE(f.errors.size(), 1u);
    EXPECT_TRUE(f.errors[0].endsWith("\nThe best scores are kept for this session only.")) << f.errors[0].toStdString();
    EXPECT_EQ(f.prefills.size(), 1u) << "the game goes on to the name question";
    EXPECT_TRUE(f.window->game().state().demoMode) << "the click is not lost";
    EXPECT_EQ(f.window->game().state().modeLights, (std::array<bool, 3>{false, false, true}));
}

// Settings that cannot be written are told in the window once, not on
// standard error alone; the choice holds for the run.
TEST_F(MainWindowTest, SettingsThatCannotBeWrittenAreToldOnce) {
    QFile blocker(f.dir.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    f.window->useSettings(f.dir.filePath("blocker/settings.ini").toStdString(), true, settings::Settings{},
                          settings::Settings{});
    showAndActivate();
    ASSERT_TRUE(f.errors.empty());
    QTest::keyClick(f.window.get(), Qt::Key_M);
    EXPECT_FALSE(f.window->settings().sound) << "the choice holds for the run";
    ASSERT_EQ(f.errors.size(), 1u);
    EXPECT_TRUE(
        f.errors[0].startsWith("The settings file " + f.dir.filePath("blocker/settings.ini") + " cannot be written ("))
        << f.errors[0].toStdString();
    EXPECT_TRUE(f.errors[0].endsWith("). Your settings hold until the game ends.")) << f.errors[0].toStdString();
    QTest::keyClick(f.window.get(), Qt::Key_M);
    EXPECT_EQ(f.errors.size(), 1u) << "once";
}

TEST(NameDialogTest, AsksWithPromptPrefillSelectedAndBothButtons) {
    NameDialog dialog("Mister X");
    EXPECT_EQ(dialog.windowTitle(), "Name");
    const auto labels = dialog.findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.front()->text(), "Your name:");
    EXPECT_EQ(dialog.field()->text(), "Mister X");
    EXPECT_EQ(dialog.field()->selectedText(), "Mister X");
    EXPECT_EQ(dialog.field()->maxLength(), 16);
    EXPECT_EQ(dialog.buttons()->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // The buttons look as the desktop's other dialogs do (icons where its look puts them).
    EXPECT_EQ(dialog.buttons()->style(), QApplication::style());
    EXPECT_EQ(dialog.buttons()->button(QDialogButtonBox::Ok)->text(), "OK");
    dialog.field()->setText(QString(300, 'a'));
    EXPECT_EQ(dialog.field()->text().size(), 16);
}

// Types `text` into `field` a key at a time, as a keyboard layout that has
// the letters would (QTest's key clicks know ASCII alone).
void typeInto(QLineEdit* field, const QString& text) {
    for (const uint c : text.toUcs4()) {
        const char32_t one = c;
        const QString typed = QString::fromUcs4(&one, 1);
        QKeyEvent down(QEvent::KeyPress, 0, Qt::NoModifier, typed);
        QApplication::sendEvent(field, &down);
        QKeyEvent up(QEvent::KeyRelease, 0, Qt::NoModifier, typed);
        QApplication::sendEvent(field, &up);
    }
}

// What the player types is shown as the score file will keep it: Latin-1,
// other letters as their closest Latin ones, and 16 characters at most.
TEST(NameDialogTest, TypedNamesAreShownAsTheyWillBeKept) {
    struct Typed {
        const char* typed;
        const char* shown;
    };
    const Typed cases[] = {
        {"Łukasz Čech", "Lukasz Cech"},
        {"Zoë Ørsted", "Zoë Ørsted"},
        {"Œdipe Šťastný", "OEdipe Stastný"},  // ý is Latin-1
        {"Anna-Maria Kowalczyk", "Anna-Maria Kowal"},
        {"Ævar 🙂", "Ævar ?"},
    };
    for (const Typed& c : cases) {
        SCOPED_TRACE(c.typed);
        NameDialog dialog("");
        dialog.show();
        typeInto(dialog.field(), QString::fromUtf8(c.typed));
        EXPECT_EQ(dialog.text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(fromLatin1Text(toLatin1Text(dialog.text())), dialog.text()) << "kept as shown";
    }
    // A letter typed in the middle leaves the cursor after it.
    NameDialog dialog("");
    dialog.show();
    QTest::keyClicks(dialog.field(), "Lukasz");
    dialog.field()->setCursorPosition(0);
    typeInto(dialog.field(), QString::fromUtf8("Ł"));
    EXPECT_EQ(dialog.text(), "LLukasz");
    EXPECT_EQ(dialog.field()->cursorPosition(), 1);
}

TEST_F(MainWindowTest, RealNameDialogAnswersOkAsLatin1AndCancelAsNothing) {
    f.window->setNameAnswer(nullptr);
    const auto answerWith = [](const QString& text, QDialogButtonBox::StandardButton which) {
        QTimer::singleShot(50, [text, which] {
            auto* dialog = qobject_cast<NameDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->field()->setText(text);
            dialog->buttons()->button(which)->click();
        });
    };
    answerWith(QString::fromUtf8("Zoë 雪🙂"), QDialogButtonBox::Ok);
    EXPECT_EQ(f.window->askName("old"), std::optional<std::string>("Zo\xEB ??"));
    answerWith("ignored", QDialogButtonBox::Cancel);
    EXPECT_EQ(f.window->askName("old"), std::nullopt);
}

TEST(Latin1TextTest, LatinLettersForWhatLatin1LacksAndAQuestionMarkWhereThereAreNone) {
    EXPECT_EQ(toLatin1Text(QString::fromUtf8("Åke")), "\xC5ke");
    EXPECT_EQ(toLatin1Text(QString::fromUtf8("Łukasz Čech")), "Lukasz Cech");
    EXPECT_EQ(toLatin1Text(QString::fromUtf8("e\u0301t\u00e9")), "\xE9t\xE9") << "a letter and its mark are one";
    EXPECT_EQ(toLatin1Text(QString::fromUtf8("€1")), "EUR1");
    EXPECT_EQ(toLatin1Text(QString::fromUtf8("a🙂b")), "a?b");
    EXPECT_EQ(toLatin1Text(QString::fromUtf8("雪")), "?");
    EXPECT_EQ(fromLatin1Text("\xC5ke"), QString::fromUtf8("Åke"));
}

}  // namespace
}  // namespace vo::app

#include "MainWindowTest.moc"

namespace vo::app {
namespace {

// The keys play through the game's one way in: the modes, the start, the
// paddle's pointer at the tick, the pause; keys held with Ctrl are not play.
class KeysTest : public ::testing::Test {
protected:
    testing::WindowFixture f;
    void SetUp() override {
        f.window->show();
        f.window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.window.get()));
        QTest::qWait(50);
        ASSERT_EQ(f.window->startUpRuns(), 1);
    }
    const game::GameState& state() { return f.window->game().state(); }
};

TEST_F(KeysTest, PlayALevelWithKeysAlone) {
    std::vector<game::Input> taken;
    f.window->game().setInputObserver([&](const game::Input& in) { taken.push_back(in); });
    QTest::keyClick(f.window.get(), Qt::Key_F2);  // Championship
    EXPECT_EQ(state().modeLights, (std::array<bool, 3>{true, false, false}));
    QTest::keyClick(f.window.get(), Qt::Key_1, Qt::ControlModifier);  // a window command, not play
    QTest::keyClick(f.window.get(), Qt::Key_Space);
    ASSERT_TRUE(state().timerEnabled);
    ASSERT_TRUE(state().playing);

    const float start = state().mouseX;
    QTest::keyPress(f.window.get(), Qt::Key_Right);
    QTest::qWait(400);
    QTest::keyRelease(f.window.get(), Qt::Key_Right);
    const float right = state().mouseX;
    EXPECT_GT(right, start + 100) << "about 200 pixels in 400 ms";
    EXPECT_LT(right, start + 400);
    QTest::qWait(100);
    EXPECT_EQ(state().mouseX, right) << "let go, the pointer stays";

    QTest::keyPress(f.window.get(), Qt::Key_A);
    QTest::qWait(200);
    QTest::keyRelease(f.window.get(), Qt::Key_A);
    EXPECT_LT(state().mouseX, right);

    QTest::keyClick(f.window.get(), Qt::Key_P);
    EXPECT_FALSE(state().timerEnabled);
    EXPECT_FALSE(f.window->confinement().isConfined());
    QTest::keyClick(f.window.get(), Qt::Key_Return);
    EXPECT_TRUE(state().timerEnabled);
    QTest::keyClick(f.window.get(), Qt::Key_Escape);
    EXPECT_FALSE(state().timerEnabled);

    // Everything reached the game as the mouse would have: moves and clicks.
    int moves = 0;
    for (const game::Input& in : taken) moves += std::holds_alternative<game::PointerMoved>(in);
    EXPECT_GT(moves, 10);
    EXPECT_EQ(std::count(taken.begin(), taken.end(), game::Input{game::PlayfieldPressed{game::MouseButton::Left}}), 2);
}

// Going full screen and back (and every zoom the screen allows) keeps the
// game where it was: the same ticks, score and level, no second start-up.
TEST_F(KeysTest, FullScreenAndZoomKeepTheGameGoing) {
    QTest::keyClick(f.window.get(), Qt::Key_F4);  // Demo: the game plays by itself
    QTest::qWait(300);
    ASSERT_GT(state().tickCount, 3);
    f.window->game().setInputObserver([](const game::Input&) { ADD_FAILURE() << "a window key reached the game"; });
    const int ticks = state().tickCount;
    QTest::keyClick(f.window.get(), Qt::Key_F11);
    EXPECT_TRUE(f.window->fullScreen());
    EXPECT_GE(state().tickCount, ticks) << "no new game";
    EXPECT_TRUE(state().demoMode);
    QTest::qWait(200);
    EXPECT_GT(state().tickCount, ticks) << "it goes on";
    QTest::keyClick(f.window.get(), Qt::Key_Return, Qt::AltModifier);
    EXPECT_FALSE(f.window->fullScreen());
    QTest::keyClick(f.window.get(), Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(f.window->zoom(), f.window->largestZoom()) << "no larger than the screen allows";
    EXPECT_EQ(f.window->size(), MainWindow::kClientSize * f.window->shownZoom());
    QTest::keyClick(f.window.get(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(f.window->zoom(), 1);
    EXPECT_EQ(f.window->startUpRuns(), 1);
    EXPECT_TRUE(state().demoMode);
    EXPECT_EQ(f.window->settings().zoom, 1);
}

// A right click on the side panel asks for the settings menu (on the
// playfield it pauses); the menu's choices are the window's settings and M
// turns the sound off and on.
TEST_F(KeysTest, SettingsMenuAndTheSoundKey) {
    QSignalSpy asked(f.window->sidePanel(), &SidePanel::menuAsked);
    // The window opens its menu there; it is closed as soon as it shows.
    bool menuShown = false;
    QTimer::singleShot(200, [&] {
        if (auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            menuShown = m->objectName() == "SettingsMenu";
            m->close();
        }
    });
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(20, 300),
                                 f.window->sidePanel()->mapToGlobal(QPoint(20, 300)));
    QApplication::sendEvent(f.window->sidePanel(), &rightClick);
    EXPECT_EQ(asked.count(), 1);
    EXPECT_TRUE(menuShown);

    const std::unique_ptr<QMenu> menu = f.window->makeSettingsMenu();
    auto* sound = menu->findChild<QAction*>("SoundAction");
    ASSERT_TRUE(sound);
    EXPECT_TRUE(sound->isChecked()) << "sound is on by default";
    sound->toggle();
    EXPECT_FALSE(f.window->settings().sound);
    QTest::keyClick(f.window.get(), Qt::Key_M);
    EXPECT_TRUE(f.window->settings().sound);
    auto* zoom1 = menu->findChild<QAction*>("Zoom1Action");
    ASSERT_TRUE(zoom1);
    EXPECT_TRUE(zoom1->isChecked());
    auto* zoom3 = menu->findChild<QAction*>("Zoom3Action");
    ASSERT_TRUE(zoom3);
    EXPECT_EQ(zoom3->isEnabled(), f.window->largestZoom() >= 3) << "only the zooms the screen allows";
    ASSERT_TRUE(menu->findChild<QAction*>("FullScreenAction"));
    ASSERT_TRUE(menu->findChild<QAction*>("KeysHelpAction"));
    EXPECT_TRUE(SettingsMenu::keysHelpText().contains("F11"));
}

// The mouse and the keys mixed, in both orders, as a new player plays: the
// events go through the window system to whichever widget has the focus, as
// the player's do. A clicked side-panel control never takes the keys: Space
// after a click on Championship starts play once and starts no new game.
TEST_F(KeysTest, MouseAndKeysMixedInBothOrders) {
    std::vector<game::Input> taken;
    f.window->game().setInputObserver([&](const game::Input& in) { taken.push_back(in); });
    QWindow* handle = f.window->windowHandle();
    ASSERT_TRUE(handle);
    const auto count = [&](const game::Input& in) { return std::count(taken.begin(), taken.end(), in); };
    const game::Input left{game::PlayfieldPressed{game::MouseButton::Left}};
    const game::Input championship{game::ModeClicked{game::Mode::Championship}};
    // A mode key while a game is under way asks first: the game is given up.
    const auto giveUpAtTheQuestion = [] {
        QTimer::singleShot(50, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->button(QMessageBox::Yes)->click();
        });
    };

    // The mouse, then the keys.
    PowerButton* button = f.window->sidePanel()->modeButton(0);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    EXPECT_EQ(count(championship), 1);
    QTest::keyClick(handle, Qt::Key_Space);
    EXPECT_EQ(count(left), 1) << "Space starts play";
    EXPECT_EQ(count(championship), 1) << "Space does not click the button again";
    EXPECT_TRUE(state().timerEnabled);
    QTest::keyClick(handle, Qt::Key_Escape);
    EXPECT_FALSE(state().timerEnabled);
    // The spinner clicked, then the arrows: the window plays them, once each.
    giveUpAtTheQuestion();
    QTest::keyClick(handle, Qt::Key_F3);
    Spinner* spinner = f.window->sidePanel()->spinner();
    const game::Input up{game::SpinnerClicked{game::Arrow::Up}};
    QTest::mouseClick(spinner, Qt::LeftButton, Qt::NoModifier, QPoint(spinner->width() / 2, 3));
    const auto ups = count(up);
    QTest::keyClick(handle, Qt::Key_Up);
    EXPECT_EQ(count(up), ups + 1);
    QTest::keyClick(handle, Qt::Key_Space);
    EXPECT_EQ(count(up), ups + 1) << "Space is no arrow of the spinner";
    EXPECT_TRUE(state().timerEnabled);
    QTest::keyClick(handle, Qt::Key_P);
    EXPECT_FALSE(state().timerEnabled);

    // The keys, then the mouse.
    taken.clear();
    giveUpAtTheQuestion();
    QTest::keyClick(handle, Qt::Key_F2);
    QTest::keyClick(handle, Qt::Key_Return);
    ASSERT_TRUE(state().timerEnabled);
    PlayfieldView* field = f.window->playfield();
    QTest::mouseMove(field, QPoint(100, 300));
    QTest::mouseClick(field, Qt::RightButton, Qt::NoModifier, QPoint(100, 300));
    EXPECT_FALSE(state().timerEnabled) << "a right click pauses";
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(100, 300));
    EXPECT_TRUE(state().timerEnabled);
    QTest::keyClick(handle, Qt::Key_Escape);
    EXPECT_FALSE(state().timerEnabled);
    EXPECT_EQ(count(championship), 1);
    EXPECT_FALSE(f.window->sidePanel()->isAncestorOf(QApplication::focusWidget())) << "the keys stay with the window";
}

TEST_F(KeysTest, TheSpinnerAndTheModesByKeys) {
    QTest::keyClick(f.window.get(), Qt::Key_F4);
    EXPECT_TRUE(state().demoMode);
    QTest::keyClick(f.window.get(), Qt::Key_F3);
    EXPECT_FALSE(state().demoMode);
    EXPECT_TRUE(state().spinnerVisible);
    QTest::keyClick(f.window.get(), Qt::Key_Up);  // no level beyond 1 reached yet
    EXPECT_EQ(state().levelDisplay.value(), 1);
    QTest::keyClick(f.window.get(), Qt::Key_Down);
    EXPECT_EQ(state().levelDisplay.value(), 1);
    // Keys the game has no use for change nothing.
    const float x = state().mouseX;
    for (const Qt::Key k : {Qt::Key_Q, Qt::Key_Z, Qt::Key_F9, Qt::Key_Tab}) QTest::keyClick(f.window.get(), k);
    EXPECT_EQ(state().mouseX, x);
    EXPECT_FALSE(state().timerEnabled);
}

}  // namespace
}  // namespace vo::app
