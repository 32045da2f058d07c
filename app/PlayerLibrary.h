#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/LevelSets.h"
#include "replay/ScoreLinks.h"

class QMenu;
class QWidget;

namespace vo::game {
class Game;
}

namespace vo::app {

class RecordingsDialog;

// The player's level sets and recordings, and the ways from the game to its
// other programs: the settings menu's "Level set", "Recordings..." and "Make
// levels...", and a click on a high-score row, which shows the game that
// made it. Another set, a recording watched and the level editor each start
// a program of the game's on its own (this one on the set, a replay, the
// editor). It also keeps the links from the high-score rows to the
// recordings that made them, in a file beside the score file.
class PlayerLibrary : public QObject {
    Q_OBJECT
public:
    // What the library needs of its window.
    struct Hooks {
        // Tells the player in an error box, said on standard error too; the
        // detail ("" for none) is a line under the text.
        std::function<void(const QString& text, const QString& detail)> showError;
        // Runs `dialog`, a dialog of the game's, counted open while it runs:
        // the pointer goes free and the game takes no tick meanwhile.
        std::function<void(const std::function<void()>& dialog)> whileDialogOpen;
        // The game has started on the set `levelFile` ("" for the game's own
        // levels) in place of this one: the window keeps the choice and closes.
        std::function<void(const QString& levelFile)> switchedTo;
        // The file this run is recorded into; "" while none is.
        std::function<std::string()> recordingFile;
    };

    // `window` is the game's window, the parent of the dialogs; `game` the
    // game in play, whose score and level files say where the recordings are.
    PlayerLibrary(QWidget& window, const game::Game& game, Hooks hooks);

    // Starts another of the game's programs (the game on another set, a
    // replay, the level editor) on its own; false when it cannot be started.
    // Tests take the call in memory.
    using Launcher = std::function<bool(const QString& program, const QStringList& arguments)>;
    void setLauncher(Launcher launcher) { launcher_ = std::move(launcher); }
    // Answers "Open..." of the level set menu without a file dialog (tests):
    // the file chosen, "" for none.
    using FileAnswer = std::function<QString()>;
    void setOpenSetAnswer(FileAnswer answer) { openSetAnswer_ = std::move(answer); }
    // Where the player's sets are looked for (the player's data folder).
    void setPlayerEnvironment(PlayerEnvironment environment) { environment_ = std::move(environment); }

    // The level set in play: its level file by its full path ("" for the
    // game's own levels).
    void setLevelSet(const QString& levelFile) { levelSet_ = levelFile; }
    [[nodiscard]] const QString& levelSet() const noexcept { return levelSet_; }
    // The window's caption, with the set in play named when it is not the
    // game's own levels.
    [[nodiscard]] QString caption() const;

    // Adds the level set menu, "Recordings..." and "Make levels..." to `menu`.
    void addMenuItems(QMenu& menu);
    // Switches to the set `levelFile` ("" the game's own levels) as --levels
    // does: the game starts again on it, with its own score table, in place
    // of this window. A set that cannot be played is told in a box and the
    // game stays on its set; so does the set in play chosen again.
    void chooseLevelSet(const QString& levelFile);
    // The recordings of the set in play, in the folder beside its score file.
    [[nodiscard]] std::unique_ptr<RecordingsDialog> makeRecordingsDialog();
    // Starts the level editor on the player's own set.
    void makeLevels();

    // The high-score table's rows as the side panel shows them.
    [[nodiscard]] std::vector<replay::ScoreRow> tableRows() const;
    // The table once the start-up has read it (tableRows()): its rows were
    // made before this run.
    void tableAtStartUp(std::vector<replay::ScoreRow> rows) { linkedRows_ = std::move(rows); }
    // The side panel shows the table again: while this run is recorded, the
    // rows new since the last look are linked to its recording.
    void tableShown();
    // A click on row `row` of the table: shows the recording that made it
    // (the links beside the score file say which); false when no recording
    // is known for it. One that has been deleted is told in a box.
    bool openRowsRecording(int row);

private:
    // Starts `program` with `arguments`, or tells in a box why it could not.
    bool launch(const QString& program, const QStringList& arguments);
    // Shows the recording `file` in a replay, on the set in play.
    bool watch(const QString& file);
    // "Open...": any level file, from a file dialog.
    void openOtherSet();

    QWidget& window_;
    const game::Game& game_;
    Hooks hooks_;
    Launcher launcher_;
    FileAnswer openSetAnswer_;
    PlayerEnvironment environment_ = PlayerEnvironment::current();
    QString levelSet_;                                         // "" for the game's own levels
    std::optional<std::vector<replay::ScoreRow>> linkedRows_;  // once the start-up has run
    bool linksTroubleTold_ = false;
};

}  // namespace vo::app
