// velmora: the game's window program.
#include <fontconfig/fontconfig.h>
#include <unistd.h>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/CoreTexts.h"
#include "app/DisplayCheck.h"
#include "app/LevelSets.h"
#include "app/MainWindow.h"
#include "app/PlayerLanguages.h"
#include "app/RunningGame.h"
#include "app/SessionEnd.h"
#include "app/WindowLook.h"
#include "app/WindowSystemOptions.h"
#include "app/WindowTranslation.h"
#include "assets/StoredPictures.h"
#include "common/AtomicFile.h"
#include "common/GameFolders.h"
#include "common/ProgramVersion.h"
#include "levels/LevelFile.h"
#include "replay/Recording.h"
#include "replay/RecordingFile.h"
#include "replay/ReplayRunner.h"
#include "scores/HighScores.h"
#include "scores/LevelSetScores.h"
#include "scores/ScoreLock.h"
#include "settings/Settings.h"
#include "sound/SdlSoundPlayer.h"
#include "sound/VectorUnit.h"

namespace {

// The texts of this start in the player's language (the window, its boxes,
// --help), for as long as the program runs. Call once the application exists.
std::unique_ptr<vo::app::WindowTranslation> speakThePlayersLanguage() {
    auto translation = std::make_unique<vo::app::WindowTranslation>(
        vo::app::translationLanguages(vo::app::LocaleEnvironment::current()),
        vo::app::WindowTranslation::folderOfThisProgram());
    for (const QString& problem : translation->problems()) std::fprintf(stderr, "velmora: %s\n", qPrintable(problem));
    return translation;
}

// The pictures our own code draws for the window take a while. The web-site
// button's logo, which the window shows at once, is drawn on a thread of its
// own while Qt starts, after fontconfig has read its configuration and font
// lists there (what the first text measured on the window's thread waited for
// before). Each picture is kept by its own function once made: a window that
// asks for one while it is being drawn waits for it.
std::future<void> drawLogoMeanwhile() {
    return std::async(std::launch::async, [] {
        FcInit();
        vo::sound::readyVectorUnit();
        (void)vo::assets::logoPicture();
    });
}

// Once the window is on screen, the game's sounds (made by the build) go to
// the sound device, and, when asked, the gamepads are looked for. Neither
// holds up the first picture. (The start-up's background tile is drawn by the
// start-up itself, once the window is on screen.)
void startDevicesWhenShown(vo::app::MainWindow& window, bool gamepads) {
    window.whenFirstPainted([&window, gamepads] {
        window.setSoundPlayer(std::make_unique<vo::sound::SdlSoundPlayer>(vo::sound::builtInSoundBank()));
        if (gamepads) window.useGamepads();
    });
}

// The session's end (SIGTERM, SIGHUP, SIGINT) closes the window as the
// player's close does; a display that is lost ends the program with the
// recording written out.
std::unique_ptr<vo::app::SessionEnd> endWithTheSession(vo::app::MainWindow& window) {
    vo::app::endWhenDisplayLost("velmora", [&window] { return window.finishRecording(); });
    return std::make_unique<vo::app::SessionEnd>([&window] {
        window.close();
        QCoreApplication::quit();
    });
}

// Writes the window's client area as drawn, after the start-up with the name
// question answered OK as prefilled; the player's settings file is left alone.
// Returns the exit code.
int takeScreenshot(vo::app::MainWindow& window, const QString& file, const vo::settings::Settings& oneRun) {
    window.useSettings("", false, vo::settings::Settings{}, oneRun);
    window.setNameAnswer([](const std::string& prefill) { return prefill; });
    window.setMessageSink([](const QString& text, bool error) {
        std::fprintf(stderr, "%s: %s\n", error ? "error" : "message", qPrintable(text));
    });
    window.show();
    window.runStartUpOnce();
    QCoreApplication::processEvents();
    if (!window.grab().save(file, "PNG")) {
        //: Said on standard error when --screenshot cannot write its file; %1 is the file.
        std::fprintf(stderr, "velmora: %s\n",
                     qPrintable(QCoreApplication::translate("main", "cannot write %1").arg(file)));
        return 1;
    }
    return 0;
}

// The player's settings file, and what the command line sets for this run.
// Only a play run writes the file.
void applySettings(vo::app::MainWindow& window, const vo::GameFolders& folders, const vo::settings::Settings& oneRun,
                   bool mayWrite) {
    vo::createSettingsFolder(folders);
    const std::string path = folders.settingsDir + vo::settings::kSettingsFileName;
    const vo::settings::LoadedSettings loaded = vo::settings::loadSettings(path);
    if (loaded.trouble) window.tellTrouble(*loaded.trouble);
    window.useSettings(path, mayWrite && loaded.mayWrite, loaded.settings, oneRun);
    window.keepLevelSetChoice(loaded.levelSet);
}

// An error box of a start that ends with it, said on standard error too;
// `detail` is a line under the text (the file it is about).
void tellBeforeEnding(const QString& text, const QString& detail = {}) {
    std::fprintf(stderr, "velmora: %s\n", qPrintable(vo::app::MainWindow::boxLine(text, detail)));
    QMessageBox box(QMessageBox::Critical, vo::app::applicationTitle(), text, QMessageBox::Ok);
    box.setInformativeText(detail);
    box.exec();
}

// Says why the recording `file` cannot be shown, naming it by its full path;
// the exit code of such a start.
int refuseRecording(const QString& why, const QString& file) {
    tellBeforeEnding(why, QFileInfo(file).absoluteFilePath());
    return 2;
}

// Why the recording `file` cannot be read, with the system's reason.
QString recordingUnreadableText(const QString& file, int error) {
    //: %1 is the recording's file, %2 the system's reason.
    return QCoreApplication::translate("main", "The recording %1 cannot be read: %2.")
        .arg(file, QString::fromLocal8Bit(std::strerror(error)));
}

QString levelSetUnreadableText(const QString& file, int error) {
    //: %1 is the level set's file, %2 the system's reason.
    return QCoreApplication::translate("main", "The level set %1 cannot be read: %2.")
        .arg(file, QString::fromLocal8Bit(std::strerror(error)));
}

// The level file of the set `levelFile` names (--levels, `velmora FILE`, the
// set chosen in the menu), by its full path.
std::string levelFileOf(const QString& levelFile) {
    return QFile::encodeName(QFileInfo(levelFile).absoluteFilePath()).toStdString();
}

// The score file's name in the score folder: score.vo2 for the game's own
// levels ("" for `levelFile`), one named after the set and its place for
// another set.
std::string scoreFileNameOf(const QString& levelFile) {
    if (levelFile.isEmpty()) return vo::scores::kScoreFileName;
    return vo::scores::levelSetScoreFileNameOf(levelFileOf(levelFile));
}

// The set a play start plays with no --levels: the one the player chose last
// in the menu, kept in the settings. One that cannot be played any more is
// told, and the game's own levels are played. "" for the game's own levels.
QString chosenLevelSet(const vo::GameFolders& folders, std::vector<QString>& troubles) {
    const vo::settings::LoadedSettings loaded =
        vo::settings::loadSettings(folders.settingsDir + vo::settings::kSettingsFileName);
    const QString chosen = QFile::decodeName(loaded.levelSet.c_str());
    if (chosen.isEmpty()) return {};
    if (const std::optional<QString> why = vo::app::whyLevelSetUnplayable(chosen)) {
        //: Told at a start when the level set chosen last time cannot be played; %1 says why.
        troubles.push_back(QCoreApplication::translate("main", "%1 The game's own levels are played.").arg(*why));
        return {};
    }
    return chosen;
}

// What this start runs, from its command line: which game, on which score
// table, with which of the player's settings, and what it may write.
struct StartPlan {
    enum class Run {
        Play,      // the player's game, on the player's score file, recorded
        Replay,    // a recording shown in place of play: nothing of the player's is written
        TryLevel,  // one level of a set in Free Level mode: nothing of the player's is written
    };
    Run run = Run::Play;
    // A picture of the window after the start-up, written here in place of a
    // run (play or try a level); "" for a run.
    QString screenshotFile;
    vo::GameFolders folders;
    // The score table's folder (with its trailing '/') and file: the
    // player's, or for a replay and a trial a private one that goes with the
    // window.
    std::string scoreFolder;
    std::string scoreFileName;
    std::unique_ptr<QTemporaryDir> privateScores;
    // The level set --levels names, by its full path; "" for the game's own.
    std::string levelSet;
    int startLevel = 0;  // 0: the game starts as the start-up leaves it
    std::optional<vo::replay::Recording> recording;
    QString recordingName;
    // What the command line sets for this run beside the player's settings.
    vo::settings::Settings oneRun;
    // One running game for each score file, held until this program ends.
    std::optional<vo::scores::ScoreLock> lock;
    // What to tell the player once the window is up.
    std::vector<QString> troubles;

    [[nodiscard]] bool screenshot() const { return !screenshotFile.isEmpty(); }
    [[nodiscard]] QString scoreFile() const { return QString::fromStdString(scoreFolder + scoreFileName); }
};

StartPlan planOf(const vo::GameFolders& folders, const vo::app::WindowCommandLine& cmd) {
    using Action = vo::app::WindowCommandLine::Action;
    StartPlan plan;
    plan.folders = folders;
    // A replay writes nothing of the player's: it takes no score file and
    // runs beside a game that is being played. Neither does trying a level.
    if (cmd.action == Action::Replay) {
        plan.run = StartPlan::Run::Replay;
    } else if (cmd.tryLevel > 0) {
        plan.run = StartPlan::Run::TryLevel;
        plan.startLevel = cmd.tryLevel;
    }
    if (cmd.action == Action::Screenshot) plan.screenshotFile = cmd.file;
    // Without --levels the player's game plays the set chosen in the menu.
    QString levelFile = cmd.levelFile;
    if (levelFile.isEmpty() && plan.run == StartPlan::Run::Play && !plan.screenshot()) {
        levelFile = chosenLevelSet(folders, plan.troubles);
    }
    plan.scoreFolder = folders.scoreDir;
    plan.scoreFileName = plan.run == StartPlan::Run::Play ? scoreFileNameOf(levelFile) : vo::scores::kScoreFileName;
    if (!levelFile.isEmpty()) plan.levelSet = levelFileOf(levelFile);
    // The screenshot shows the window as it comes, with the sound on.
    plan.oneRun = {plan.screenshot() || !cmd.mute, cmd.zoom, cmd.fullScreen};
    return plan;
}

// A score folder of this start's own in the runtime folder, with its score
// file laid by `lay` (given the file's path); it is removed with the folder
// when the window ends. Throws with the reason when none can be made.
std::unique_ptr<QTemporaryDir> privateScoreFolder(const QString& pattern,
                                                  const std::function<void(const std::string&)>& lay) {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    auto folder = std::make_unique<QTemporaryDir>(runtime.isEmpty() ? QString() : runtime + "/" + pattern);
    if (!folder->isValid()) throw std::runtime_error(folder->errorString().toStdString());
    lay(folder->filePath(vo::scores::kScoreFileName).toStdString());
    return folder;
}

// Reads the recording a replay shows and lays its recorded score table in a
// private folder. Nothing when it can be shown; else the exit code, once the
// player has been told why not.
std::optional<int> prepareReplay(StartPlan& plan, const QString& file) {
    const QString name = QFileInfo(file).fileName();
    const std::string levelFile =
        plan.levelSet.empty() ? plan.folders.dataDir + vo::levels::kLevelFileName : plan.levelSet;
    try {
        plan.recording = vo::replay::openRecording(file.toStdString(), levelFile);
    } catch (const vo::replay::ReplayRefused& e) {
        switch (e.reason()) {
            case vo::replay::ReplayRefused::Reason::Unreadable:
                return refuseRecording(recordingUnreadableText(file, errno), file);
            case vo::replay::ReplayRefused::Reason::OtherLevels:
                //: %1 is the recording's file, %2 this game's level file.
                return refuseRecording(
                    QCoreApplication::translate(
                        "main", "%1 was recorded with other levels than this game's %2: it cannot be shown.")
                        .arg(name, QString::fromStdString(levelFile)),
                    file);
            case vo::replay::ReplayRefused::Reason::Damaged:
                // A copy or a write that stopped before the first input.
                if (e.cutShortAtLine != 0) {
                    //: %1 is the recording's file, %2 the number of its first line that is not whole.
                    return refuseRecording(
                        QCoreApplication::translate("main", "%1 cannot be shown: it was cut short at line %2.")
                            .arg(name)
                            .arg(e.cutShortAtLine),
                        file);
                }
                break;
        }
        //: %1 is the recording's file, %2 what is wrong with it.
        return refuseRecording(QCoreApplication::translate("main", "%1 cannot be shown: %2.")
                                   .arg(name, vo::app::translatedCoreText(QString::fromLocal8Bit(e.what()))),
                               file);
    }
    plan.recordingName = name;
    try {
        plan.privateScores = privateScoreFolder("velmora-replay-XXXXXX", [&plan](const std::string& scoreFile) {
            vo::replay::layRecordedScoreFile(scoreFile, plan.recording->scoreLines);
        });
    } catch (const std::exception& e) {
        //: %1 is the recording's file, %2 why no room could be made.
        return refuseRecording(
            QCoreApplication::translate("main", "%1 cannot be shown: no room for its score table (%2).")
                .arg(name, vo::app::translatedCoreText(QString::fromLocal8Bit(e.what()))),
            file);
    }
    plan.scoreFolder = plan.privateScores->path().toStdString() + "/";
    return std::nullopt;
}

// Lays the score table a trial plays with, which lets the spinner reach the
// level, in a private folder. Nothing when it could; else the exit code, once
// the player has been told why not.
std::optional<int> prepareTrial(StartPlan& plan) {
    try {
        plan.privateScores = privateScoreFolder("velmora-try-XXXXXX", [&plan](const std::string& scoreFile) {
            vo::replaceFileAtomically(scoreFile, vo::scores::trialScoreFileContent(plan.startLevel));
        });
    } catch (const std::exception& e) {
        //: %1 is the level number, %2 why no room could be made.
        const QString why =
            QCoreApplication::translate("main", "Level %1 cannot be tried: no room for a score table (%2).")
                .arg(plan.startLevel)
                .arg(vo::app::translatedCoreText(QString::fromLocal8Bit(e.what())));
        tellBeforeEnding(why);
        return 1;
    }
    plan.scoreFolder = plan.privateScores->path().toStdString() + "/";
    return std::nullopt;
}

void printVersion() { std::printf("%s\n", vo::versionText("velmora", VELMORA_VERSION).c_str()); }

// Another game holds the score file. A running window is brought to the front
// and this start ends there, as if it had brought the game up itself; anything
// else is said (velmora-sim playing on the same folder). Returns the exit code.
int answerSecondStart(const vo::scores::LockHolder& holder, const QString& scoreFile, bool quiet) {
    if (!quiet && holder.program == "velmora" &&
        vo::app::askRunningGameToFront(scoreFile, 5000, vo::app::activationFromEnvironment()))
        return 0;
    //: %1 is the score file, %2 who holds it: "another game", or a program and its process number.
    const QString text =
        QCoreApplication::translate("main",
                                    "The score file %1 is in use by %2. Start the game again when that has ended.")
            .arg(scoreFile, vo::app::translatedCoreText(QString::fromStdString(vo::scores::describeHolder(holder))));
    if (quiet) {
        std::fprintf(stderr, "velmora: %s\n", qPrintable(text));
    } else {
        tellBeforeEnding(text);
    }
    return 1;
}

// The score file's folder takes no lock file (it is full, or read-only): the
// score file is held through a stand-in lock in the runtime folder, and a game
// that does not get it says why and does not start. Nothing when this start
// now holds the score file (`lock`); else the exit code.
std::optional<int> holdWithoutLockFile(vo::scores::ScoreLock& lock, const QString& scoreFile, bool quiet) {
    vo::scores::ScoreLock standIn = vo::app::takeStandInLock(scoreFile);
    if (standIn.state() == vo::scores::ScoreLock::State::HeldByOther) {
        return answerSecondStart(standIn.holder(), scoreFile, quiet);
    }
    if (standIn.state() == vo::scores::ScoreLock::State::Unavailable) {
        //: %1 is the score file; %2 and %4 the lock files tried, %3 and %5 the system's reasons.
        const QString text =
            QCoreApplication::translate("main",
                                        "The score file %1 cannot be kept for this game alone: no lock file can be "
                                        "made as %2 (%3) nor as %4 (%5). The game does not start, so that two "
                                        "games never write over each other's scores.")
                .arg(scoreFile, QString::fromStdString(lock.lockFile()), QString::fromStdString(lock.problem()),
                     QString::fromStdString(standIn.lockFile()), QString::fromStdString(standIn.problem()));
        if (quiet) {
            std::fprintf(stderr, "velmora: %s\n", qPrintable(text));
        } else {
            tellBeforeEnding(text);
        }
        return 1;
    }
    // A game that took its lock file before the folder filled up or became
    // read-only holds no stand-in: it still answers on its socket.
    if (!quiet && vo::app::askRunningGameToFront(scoreFile, 300, vo::app::activationFromEnvironment())) return 0;
    lock = std::move(standIn);
    return std::nullopt;
}

void nameTheProgram() {
    QCoreApplication::setApplicationName("velmora");
    QCoreApplication::setApplicationVersion(VELMORA_VERSION);
}

// Answers a start that asks for text alone: --help, --version, or a command
// line that cannot be used. Returns the exit code.
int answerInText(const vo::app::WindowCommandLine& cmd) {
    using Action = vo::app::WindowCommandLine::Action;
    switch (cmd.action) {
        case Action::Help:
            std::printf("%s", qPrintable(vo::app::windowHelpText()));
            return 0;
        case Action::Version:
            printVersion();
            return 0;
        default:
            std::fprintf(stderr, "velmora: %s\n%s\n", qPrintable(cmd.error), qPrintable(vo::app::runWithHelpText()));
            return 2;
    }
}

// The game's own options, read before the window system is opened: Qt's own
// options are taken out as QApplication would take them.
vo::app::WindowCommandLine readBeforeWindow(const QStringList& raw) {
    return vo::app::readWindowCommandLine(vo::app::withoutWindowSystemOptions(raw));
}

// Answers in text what needs no window: --help, --version, a command line
// that cannot be used, a recording that cannot be read. These answer the same
// with a display or without one. Nothing when the start goes on.
std::optional<int> answerBeforeWindow(int argc, char* argv[]) {
    using Action = vo::app::WindowCommandLine::Action;
    const vo::app::WindowCommandLine first = readBeforeWindow(vo::app::rawArguments(argc, argv));
    int replayError = 0;
    if (first.action == Action::Replay && ::access(first.file.toLocal8Bit().constData(), R_OK) != 0) {
        replayError = errno;
    }
    // A level set that cannot be read ends the start as a recording that
    // cannot: before the name is asked or a score file is made for it.
    int levelsError = 0;
    if (!first.levelFile.isEmpty() && replayError == 0 &&
        ::access(QFile::encodeName(first.levelFile).constData(), R_OK) != 0) {
        levelsError = errno;
    }
    const bool textOnly =
        first.action == Action::Help || first.action == Action::Version || first.action == Action::Unusable;
    if (!textOnly && replayError == 0 && levelsError == 0) return std::nullopt;
    QCoreApplication app(argc, argv);
    nameTheProgram();
    const auto translation = speakThePlayersLanguage();
    // Read again, to be told in the player's language.
    const vo::app::WindowCommandLine cmd = readBeforeWindow(QCoreApplication::arguments());
    if (textOnly) return answerInText(cmd);
    const QString why = replayError != 0 ? recordingUnreadableText(cmd.file, replayError)
                                         : levelSetUnreadableText(cmd.levelFile, levelsError);
    std::fprintf(stderr, "velmora: %s\n", qPrintable(why));
    return 2;
}

// Says in one line that no window can be opened, where Qt would abort.
// Nothing when a display is there (or none is needed).
std::optional<int> answerWithoutDisplay(int argc, char* argv[]) {
    const QStringList raw = vo::app::rawArguments(argc, argv);
    if (!vo::app::whyNoDisplay(vo::app::displayWantedNow(raw), vo::app::quickDisplayProbes())) return std::nullopt;
    QCoreApplication app(argc, argv);
    nameTheProgram();
    const auto translation = speakThePlayersLanguage();
    const std::optional<QString> why =
        vo::app::whyNoDisplay(vo::app::displayWantedNow(raw), vo::app::realDisplayProbes());
    std::fprintf(stderr, "velmora: %s\n", qPrintable(why.value_or(QString())));
    return 1;
}

// The display found there, but turned the player away (an X server that lets
// only another user in): Qt ends the program with an abort as it connects. It
// ends as a start without a display does instead, with the line that says
// why (in English: the player's language is not loaded yet) and status 1.
QStringList rawArgumentsAtStart;
QtMessageHandler qtsOwnHandler = nullptr;

void endWhenTurnedAway(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        if (qtsOwnHandler != nullptr) qtsOwnHandler(type, context, message);
        return;
    }
    const std::optional<QString> why =
        vo::app::whyNoDisplay(vo::app::displayWantedNow(rawArgumentsAtStart), vo::app::realDisplayProbes());
    std::fprintf(stderr, "velmora: %s\n", qPrintable(why.value_or(message)));
    std::fflush(stderr);
    std::_Exit(1);
}

// The score file an older game kept for a set of that name (named after the
// set's file name alone), carried over to the set's own once its lock is
// held. Nothing when the start goes on; else the exit code (an older game
// plays on that file).
std::optional<int> carryOverOlderScores(const StartPlan& plan, bool quiet) {
    if (plan.levelSet.empty()) return std::nullopt;
    const std::string older = plan.scoreFolder + vo::scores::levelSetScoreFileName(plan.levelSet);
    const vo::scores::CarryOver done =
        vo::scores::carryOverOlderScoreFile(older, plan.scoreFolder + plan.scoreFileName, "velmora");
    if (done.outcome == vo::scores::CarryOver::Outcome::InUse) {
        return answerSecondStart(done.holder, QString::fromStdString(older), quiet);
    }
    if (done.outcome == vo::scores::CarryOver::Outcome::Failed) {
        // The set starts with a table of its own; the older file stays for another try.
        std::fprintf(stderr, "velmora: %s: %s\n", older.c_str(), done.problem.c_str());
    }
    return std::nullopt;
}

// Holds the player's score file for this start alone. Nothing when it does;
// else the exit code, once the player has been told (or the game already
// running has been brought to the front).
std::optional<int> holdScoreFile(StartPlan& plan) {
    const QString scoreFile = plan.scoreFile();
    vo::scores::ScoreLock lock = vo::scores::ScoreLock::take(scoreFile.toStdString(), "velmora");
    // A screenshot is taken quietly: it says why on standard error alone.
    const bool quiet = plan.screenshot();
    if (lock.state() == vo::scores::ScoreLock::State::HeldByOther) {
        return answerSecondStart(lock.holder(), scoreFile, quiet);
    }
    if (lock.state() == vo::scores::ScoreLock::State::Unavailable) {
        if (const std::optional<int> answered = holdWithoutLockFile(lock, scoreFile, quiet)) return *answered;
    }
    plan.lock.emplace(std::move(lock));
    return carryOverOlderScores(plan, quiet);
}

// Makes ready what the plan's run needs before its window: the recording, a
// private score table, or the hold on the player's score file. Nothing when
// the start goes on; else its exit code.
std::optional<int> prepare(StartPlan& plan, const vo::app::WindowCommandLine& cmd) {
    switch (plan.run) {
        case StartPlan::Run::Replay:
            return prepareReplay(plan, cmd.file);
        case StartPlan::Run::TryLevel:
            return prepareTrial(plan);
        case StartPlan::Run::Play:
            return holdScoreFile(plan);
    }
    return std::nullopt;
}

// Builds the window the plan asks for and runs it to its end. Returns the
// exit code.
int runWindow(StartPlan& plan) {
    using Run = StartPlan::Run;
    vo::app::MainWindow window(plan.folders.dataDir);
    window.game().setScoreFolder(plan.scoreFolder);
    if (!plan.levelSet.empty()) window.game().playLevelSet(plan.levelSet, plan.scoreFileName);
    if (!plan.recording) window.showLevelSet(QFile::decodeName(plan.levelSet.c_str()));
    if (plan.startLevel > 0) window.startOnLevel(plan.startLevel);
    if (plan.screenshot()) return takeScreenshot(window, plan.screenshotFile, plan.oneRun);
    if (plan.run == Run::Play) window.recordInto(plan.scoreFolder);
    if (plan.run == Run::TryLevel) window.setNameAnswer([](const std::string& prefill) { return prefill; });
    startDevicesWhenShown(window, plan.run != Run::Replay);
    applySettings(window, plan.folders, plan.oneRun, plan.run == Run::Play);
    for (const QString& trouble : plan.troubles) window.tellTrouble(trouble.toStdString());
    if (plan.recording) window.showRecording(std::move(*plan.recording), plan.recordingName);
    // A second start of the game on this score file brings this window to the front.
    std::optional<vo::app::RunningGame> running;
    if (plan.run == Run::Play) {
        running.emplace(plan.scoreFile());
        QObject::connect(
            &*running, &vo::app::RunningGame::frontAsked, &window,
            [&window](const vo::app::Activation& activation) { vo::app::bringToFront(window, activation); });
    }
    const auto sessionEnd = endWithTheSession(window);
    window.show();
    return QApplication::exec();
}

}  // namespace

int main(int argc, char* argv[]) {
    using Action = vo::app::WindowCommandLine::Action;
    if (const std::optional<int> answered = answerBeforeWindow(argc, argv)) return *answered;
    if (const std::optional<int> answered = answerWithoutDisplay(argc, argv)) return *answered;

    const std::future<void> logo = drawLogoMeanwhile();

    // A desktop scaled by 1.25 or 1.5 shows the game at the whole scale below,
    // so that its pixels stay sharp; the player's own rounding rule wins.
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR_ROUNDING_POLICY")) {
        QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
    }
    rawArgumentsAtStart = vo::app::rawArguments(argc, argv);
    qtsOwnHandler = qInstallMessageHandler(endWhenTurnedAway);
    QApplication app(argc, argv);
    qInstallMessageHandler(qtsOwnHandler);
    nameTheProgram();
    const auto translation = speakThePlayersLanguage();
    // No application display name: the window system would append it to the
    // caption, which must read exactly as the game sets it.
    QGuiApplication::setDesktopFileName(VELMORA_APP_ID);
    // The dialogs speak in the game's typeface too: one typeface loaded, not two.
    QApplication::setFont(vo::app::gameFont(12));
    // Read once Qt has taken its own options (-platform, -display...) out.
    const vo::app::WindowCommandLine cmd = vo::app::readWindowCommandLine(QCoreApplication::arguments());
    if (cmd.action == Action::Help || cmd.action == Action::Version || cmd.action == Action::Unusable) {
        return answerInText(cmd);
    }

    // The game folder beside the executable (build tree, unpacked folder), or an
    // installed game's share/velmora/ with the score file in the player's data folder.
    const vo::GameFolders folders = vo::gameFoldersOfThisProgram();
    StartPlan plan = planOf(folders, cmd);
    if (const std::optional<int> ended = prepare(plan, cmd)) return *ended;
    return runWindow(plan);
}
