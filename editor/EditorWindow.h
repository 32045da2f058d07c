#pragma once

#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <memory>
#include <optional>

#include "editor/CheckRunner.h"
#include "editor/model/EditSession.h"
#include "editor/model/Editing.h"
#include "editor/model/LevelPicture.h"
#include "editor/model/LevelSetFiles.h"

class QAction;
class QActionGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QScrollArea;
class QSpinBox;

namespace vo::editor {

class GridView;

// What a press on the grid does.
enum class Tool { Paint, Erase, Rectangle, Line, Select };

// The editor's window: the set's levels as thumbnails on the left, the grid in
// the middle, the brick, the level's header and the checks on the right.
class EditorWindow : public QMainWindow {
    Q_OBJECT
public:
    // `gameDir` holds the background tiles the grid is drawn with.
    EditorWindow(LevelSet set, const std::string& gameDir, CheckOptions checks = {}, QWidget* parent = nullptr);
    ~EditorWindow() override;

    [[nodiscard]] const EditSession& session() const noexcept { return *session_; }
    [[nodiscard]] int currentLevel() const noexcept { return current_; }
    [[nodiscard]] GridView* grid() const noexcept { return grid_; }
    [[nodiscard]] CheckRunner& checks() noexcept { return *checks_; }

    void selectLevel(int index);
    void setTool(Tool tool);
    void setBrick(const Brick& brick);
    [[nodiscard]] const Brick& brick() const noexcept { return brick_; }
    void setSelection(std::optional<CellRect> selection);

    [[nodiscard]] const LevelSet& levelSet() const noexcept { return set_; }

    // The actions of the menus, for the keys and for tests.
    bool save();
    // Saves the set as the level file `levelFile`, its sources in the folder
    // NAME-sources/ beside it; the window then edits that set.
    bool saveAs(const QString& levelFile);
    // Opens another set (a folder of sources or a level file) in place of
    // this one, after asking to save this one's changes.
    bool openSet(const QString& path);
    // A new empty level after the one being edited, with its settings; the
    // set keeps its 100 levels, so the last one drops off the end (after
    // asking, when it holds bricks).
    void newLevel();
    void clearLevel();
    void deleteLevel();
    void undo();
    void redo();
    void copySelection();
    void pasteAt(Cell at);
    void mirrorLevel();
    void shiftLevel(int columns, int rows);
    void setHeader(HeaderField field, int value);
    void playLevel();
    void playSet();
    void showGuide();

    // Offers the recovery copy of the set, when there is one, to be restored
    // or thrown away.
    void offerRecovery();
    // Writes the recovery copy now (or removes it when nothing is unsaved).
    void writeRecovery();
    // How long after a change the recovery copy is written at the latest.
    void setRecoveryDelay(int milliseconds) { recoveryTimer_.setInterval(milliseconds); }
    // The session is ending (SIGTERM, SIGHUP, SIGINT): the unsaved changes go
    // into the recovery copy, offered at the next start, and the editor
    // closes without asking.
    void endForSession();
    [[nodiscard]] bool ending() const noexcept { return ending_; }

    // The program that "Play it" starts: $VELMORA_EDITOR_GAME when set, else
    // velmora beside the editor.
    [[nodiscard]] static QString gameProgram();
    // The player's guide at its part on the editor: the installed guide, or
    // the source tree's for an editor run from its build folder.
    [[nodiscard]] static QUrl guideUrl();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    QWidget* buildSidePanel();
    void loadSet(LevelSet set);
    void listLevels();
    void setChanged(int index);
    void startGame(int level, const QString& what);
    void discardRecovery();
    bool writeSet(LevelSet set, const std::vector<int>& changed);
    [[nodiscard]] static QString figuresText(const PlayerFigures& figures);
    void levelChanged();
    void showLevel();
    void showHeader();
    void showThumbnail(int index);
    void showTitle();
    void onPressed(Cell cell, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void onDragged(Cell cell);
    void onReleased(Cell cell);
    void showTwins(int index, const TwinCheck& twins);
    void showPlaytest(int index, const PlaytestCheck& playtest);
    void brickEdited();
    bool askToSave();

    LevelSet set_;
    std::unique_ptr<EditSession> session_;
    LevelPicture picture_;
    LevelPicture thumbnails_;
    std::vector<std::optional<levels::LevelData>> thumbnailsShown_;  // what each thumbnail shows
    int current_ = 0;
    Tool tool_ = Tool::Paint;
    Brick brick_;
    std::optional<Clip> clip_;
    std::optional<CellRect> selection_;
    Cell anchor_;
    Cell lastCell_;
    Qt::MouseButton button_ = Qt::NoButton;
    Cell hovered_;

    QListWidget* list_ = nullptr;
    GridView* grid_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QSpinBox* colour_ = nullptr;
    QLabel* swatch_ = nullptr;
    QSpinBox* hits_ = nullptr;
    QComboBox* bonus_ = nullptr;
    QCheckBox* invisible_ = nullptr;
    QSpinBox* background_ = nullptr;
    QSpinBox* paddle_ = nullptr;
    QComboBox* speed_ = nullptr;
    QSpinBox* floor_ = nullptr;
    QLabel* twinLabel_ = nullptr;
    QLabel* perfectLabel_ = nullptr;
    QLabel* humanLabel_ = nullptr;
    QLabel* verdictLabel_ = nullptr;
    QLabel* warningLabel_ = nullptr;
    QActionGroup* tools_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    QAction* playAction_ = nullptr;

    std::unique_ptr<CheckRunner> checks_;
    QProcess* game_ = nullptr;
    QTemporaryDir playFolder_;

    QTimer recoveryTimer_;
    std::string recoveryWritten_;  // what the recovery file holds, empty for none
    bool ending_ = false;
    bool offering_ = false;  // the recovery copy is on offer
};

}  // namespace vo::editor
