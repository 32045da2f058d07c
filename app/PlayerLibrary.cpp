#include "app/PlayerLibrary.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QUrl>
#include <cstdint>
#include <cstdio>
#include <exception>

#include "app/LevelSetMenu.h"
#include "app/RecordingsDialog.h"
#include "app/WindowLook.h"
#include "common/AtomicFile.h"
#include "game/Game.h"
#include "replay/RecordingFile.h"

namespace vo::app {

PlayerLibrary::PlayerLibrary(QWidget& window, const game::Game& game, Hooks hooks)
    : window_(window), game_(game), hooks_(std::move(hooks)) {}

QString PlayerLibrary::caption() const {
    //: The caption while another level set than the game's own is played: %1 is the window's own caption, %2 the
    //: set's name.
    return levelSet_.isEmpty() ? windowCaption()
                               : tr("%1 - %2").arg(windowCaption(), levelSetName(levelSet_, environment_));
}

void PlayerLibrary::addMenuItems(QMenu& menu) {
    menu.addSeparator();
    addLevelSetMenu(menu, {levelSet_, playerLevelSets(environment_),
                           [this](const QString& file) { chooseLevelSet(file); }, [this] { openOtherSet(); }});
    QAction* recordings = menu.addAction(tr("Recordings..."));
    recordings->setObjectName("RecordingsAction");
    connect(recordings, &QAction::triggered, this, [this] {
        const std::unique_ptr<RecordingsDialog> dialog = makeRecordingsDialog();
        hooks_.whileDialogOpen([&dialog] { dialog->exec(); });
    });
    QAction* editor = menu.addAction(tr("Make levels..."));
    editor->setObjectName("MakeLevelsAction");
    connect(editor, &QAction::triggered, this, [this] { makeLevels(); });
}

void PlayerLibrary::openOtherSet() {
    QString file;
    if (openSetAnswer_) {
        file = openSetAnswer_();
    } else {
        hooks_.whileDialogOpen([this, &file] {
            //: The file dialog's filter of "Open..." in the level set menu.
            file = QFileDialog::getOpenFileName(&window_, applicationTitle(), playerGameFolder(environment_),
                                                tr("Level sets (*.lev);;All files (*)"));
        });
    }
    if (!file.isEmpty()) chooseLevelSet(QFileInfo(file).absoluteFilePath());
}

void PlayerLibrary::chooseLevelSet(const QString& levelFile) {
    const bool same = levelFile.isEmpty() ? levelSet_.isEmpty()
                                          : !levelSet_.isEmpty() && QFileInfo(levelFile) == QFileInfo(levelSet_);
    if (same) return;
    if (!levelFile.isEmpty()) {
        if (const std::optional<QString> why = whyLevelSetUnplayable(levelFile)) {
            hooks_.showError(*why, {});
            return;
        }
    }
    // The game starts again on the set, as a start with --levels does: the
    // set's own score table, held by that game; this window's recording is
    // finished as it closes.
    const QStringList arguments = levelFile.isEmpty() ? QStringList() : QStringList{"--levels", levelFile};
    if (!launch(QCoreApplication::applicationFilePath(), arguments)) return;
    hooks_.switchedTo(levelFile);
}

std::unique_ptr<RecordingsDialog> PlayerLibrary::makeRecordingsDialog() {
    const QString scoreFile = QFile::decodeName(game_.scoreFilePath().c_str());
    const QString folder = QFileInfo(scoreFile).absolutePath() + "/" + replay::kRecordingFolder + "/";
    std::uint32_t crc = 0;
    try {
        crc = replay::fileCrc(game_.levelFilePath());
    } catch (const std::exception&) {
        // A level file that cannot be read has no recordings to list.
    }
    RecordingsDialog::Hooks hooks;
    hooks.watch = [this](const QString& file) { watch(file); };
    hooks.showInFolder = [this](const QString& file) {
        const QUrl folderUrl = QUrl::fromLocalFile(QFileInfo(file).absolutePath());
        if (launcher_) {
            launcher_("open", {folderUrl.toString()});
        } else {
            QDesktopServices::openUrl(folderUrl);
        }
    };
    const QString running = QFile::decodeName(hooks_.recordingFile().c_str());
    return std::make_unique<RecordingsDialog>(folder, crc, running, std::move(hooks), &window_);
}

void PlayerLibrary::makeLevels() { launch(programBesideThisOne("velmora-editor"), {}); }

bool PlayerLibrary::watch(const QString& file) {
    QStringList arguments{"--replay", file};
    if (!levelSet_.isEmpty()) arguments << "--levels" << levelSet_;
    return launch(QCoreApplication::applicationFilePath(), arguments);
}

bool PlayerLibrary::launch(const QString& program, const QStringList& arguments) {
    if (launcher_ ? launcher_(program, arguments) : QProcess::startDetached(program, arguments)) return true;
    //: %1 is the program that could not be started.
    hooks_.showError(tr("%1 cannot be started.").arg(QFileInfo(program).fileName()), program);
    return false;
}

// ---------------------------------------------------------------- the high-score rows' recordings

std::vector<replay::ScoreRow> PlayerLibrary::tableRows() const {
    std::vector<replay::ScoreRow> rows;
    for (const auto& row : game_.state().highScores.panel()) rows.emplace_back(row.name, row.value);
    return rows;
}

// The table changed while this run was recorded: its new rows are this run's.
void PlayerLibrary::tableShown() {
    const std::string recording = hooks_.recordingFile();
    if (recording.empty() || !linkedRows_) return;
    auto now = tableRows();
    if (now == *linkedRows_) return;
    const std::string links = replay::scoreLinksPath(game_.scoreFilePath());
    QFile file(QFile::decodeName(links.c_str()));
    const std::vector<replay::ScoreLink> before = file.open(QIODevice::ReadOnly)
                                                      ? replay::readScoreLinks(file.read(1 << 20).toStdString())
                                                      : std::vector<replay::ScoreLink>{};
    const std::vector<replay::ScoreLink> after =
        replay::linksAfter(before, *linkedRows_, now, recording.substr(recording.find_last_of('/') + 1));
    linkedRows_ = std::move(now);
    if (after == before) return;
    try {
        replaceFileAtomically(links, replay::scoreLinksText(after));
    } catch (const std::exception& e) {
        // The scores are kept all the same; only the way to their recordings is not.
        if (!std::exchange(linksTroubleTold_, true)) std::fprintf(stderr, "velmora: %s: %s\n", links.c_str(), e.what());
    }
}

bool PlayerLibrary::openRowsRecording(int row) {
    const std::vector<replay::ScoreRow> rows = tableRows();
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) return false;
    QFile file(QFile::decodeName(replay::scoreLinksPath(game_.scoreFilePath()).c_str()));
    if (!file.open(QIODevice::ReadOnly)) return false;
    const std::string recording = replay::recordingOfRow(replay::readScoreLinks(file.read(1 << 20).toStdString()),
                                                         rows[static_cast<std::size_t>(row)]);
    if (recording.empty()) return false;
    const QString folder = QFileInfo(file.fileName()).absolutePath() + "/" + replay::kRecordingFolder + "/";
    const QString path = folder + QFile::decodeName(recording.c_str());
    if (!QFileInfo(path).isFile()) {
        //: A row of the high-score table was clicked whose recording has been deleted (its file is shown below).
        hooks_.showError(tr("The recording of this score is no longer kept."), path);
        return false;
    }
    return watch(path);
}

}  // namespace vo::app
