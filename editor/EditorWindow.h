#pragma once

#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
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

    // The actions of the menus, for the keys and for tests.
    bool save();
    void undo();
    void redo();
    void copySelection();
    void pasteAt(Cell at);
    void mirrorLevel();
    void shiftLevel(int columns, int rows);
    void setHeader(HeaderField field, int value);
    void playLevel();

    // The program that "Play it" starts: $VELMORA_EDITOR_GAME when set, else
    // velmora beside the editor.
    [[nodiscard]] static QString gameProgram();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    QWidget* buildSidePanel();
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
    QActionGroup* tools_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    QAction* playAction_ = nullptr;

    std::unique_ptr<CheckRunner> checks_;
    QProcess* game_ = nullptr;
    QTemporaryDir playFolder_;
};

}  // namespace vo::editor
