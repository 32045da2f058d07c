#include "editor/EditorWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QStatusBar>
#include <QVBoxLayout>
#include <cstring>

#include "display/BrickPainter.h"
#include "editor/GridView.h"
#include "levels/Bonus.h"
#include "levels/LevelSetup.h"
#include "tools/levels/LevelSet.h"

namespace vo::editor {

namespace {

constexpr int kThumbnailShown = 2;  // the list shows thumbnails at half their size

QImage toImage(const display::Picture& picture) {
    QImage image(picture.width(), picture.height(), QImage::Format_ARGB32);
    const auto rowBytes = static_cast<std::size_t>(picture.width()) * sizeof(display::TColor32);
    for (int y = 0; y < picture.height(); ++y) std::memcpy(image.scanLine(y), picture.row(y), rowBytes);
    return image;
}

QString figuresText(const PlayerFigures& f) {
    if (f.runs == 0) return QStringLiteral("-");
    return QObject::tr("%1 of %2 cleared, %3 ticks, %4 balls lost")
        .arg(f.clears)
        .arg(f.runs)
        .arg(f.medianTicks)
        .arg(f.ballsLost, 0, 'f', 1);
}

}  // namespace

EditorWindow::EditorWindow(LevelSet set, const std::string& gameDir, CheckOptions checks, QWidget* parent)
    : QMainWindow(parent),
      set_(std::move(set)),
      session_(std::make_unique<EditSession>(set_.levels)),
      picture_(gameDir),
      thumbnails_(gameDir),
      checks_(std::make_unique<CheckRunner>(checks)) {
    buildMenus();

    list_ = new QListWidget;
    list_->setIconSize(QSize(kPlayfieldWidth / kThumbnailScale / kThumbnailShown,
                             kPlayfieldHeight / kThumbnailScale / kThumbnailShown));
    list_->setUniformItemSizes(true);
    for (int i = 0; i < session_->levelCount(); ++i) {
        list_->addItem(QString::number(i + 1));
        showThumbnail(i);
    }
    list_->setFixedWidth(list_->iconSize().width() + 80);

    grid_ = new GridView;
    scroll_ = new QScrollArea;
    scroll_->setWidget(grid_);
    scroll_->setAlignment(Qt::AlignCenter);

    auto* centre = new QWidget;
    auto* layout = new QHBoxLayout(centre);
    layout->addWidget(list_);
    layout->addWidget(scroll_, 1);
    layout->addWidget(buildSidePanel());
    setCentralWidget(centre);

    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row != current_) selectLevel(row);
    });
    connect(grid_, &GridView::pressed, this, &EditorWindow::onPressed);
    connect(grid_, &GridView::dragged, this, &EditorWindow::onDragged);
    connect(grid_, &GridView::released, this, &EditorWindow::onReleased);
    connect(grid_, &GridView::hovered, this, [this](Cell cell) { hovered_ = cell; });
    connect(checks_.get(), &CheckRunner::started, this, [this](int index) {
        if (index != current_) return;
        verdictLabel_->setText(tr("Playing the level..."));
    });
    connect(checks_.get(), &CheckRunner::twinsMeasured, this, &EditorWindow::showTwins);
    connect(checks_.get(), &CheckRunner::playtestDone, this, &EditorWindow::showPlaytest);

    list_->setCurrentRow(0);
    showLevel();
    QSize size = sizeHint().expandedTo(QSize(1280, 660));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size());
    resize(size);
}

EditorWindow::~EditorWindow() {
    if (game_ != nullptr) {
        game_->disconnect(this);
        game_->waitForFinished(-1);
    }
}

void EditorWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    QAction* saveAction = file->addAction(tr("&Save"), this, [this] { (void)save(); });
    saveAction->setShortcut(QKeySequence::Save);
    file->addSeparator();
    QAction* quit = file->addAction(tr("&Quit"), this, &QWidget::close);
    quit->setShortcut(QKeySequence::Quit);

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    undoAction_ = edit->addAction(tr("&Undo"), this, &EditorWindow::undo);
    undoAction_->setShortcut(QKeySequence::Undo);
    redoAction_ = edit->addAction(tr("&Redo"), this, &EditorWindow::redo);
    redoAction_->setShortcuts({QKeySequence::Redo, QKeySequence(Qt::CTRL | Qt::Key_Y)});
    edit->addSeparator();
    edit->addAction(tr("&Copy selection"), QKeySequence::Copy, this, &EditorWindow::copySelection);
    edit->addAction(tr("&Paste"), QKeySequence::Paste, this, [this] {
        if (onGrid(hovered_) && grid_->underMouse())
            pasteAt(hovered_);
        else if (selection_)
            pasteAt({selection_->left(), selection_->top()});
        else
            pasteAt({0, 0});
    });
    edit->addSeparator();
    edit->addAction(tr("&Mirror left to right"), QKeySequence(Qt::CTRL | Qt::Key_M), this, &EditorWindow::mirrorLevel);
    edit->addAction(tr("Shift &left"), QKeySequence(Qt::ALT | Qt::Key_Left), this, [this] { shiftLevel(-1, 0); });
    edit->addAction(tr("Shift &right"), QKeySequence(Qt::ALT | Qt::Key_Right), this, [this] { shiftLevel(1, 0); });
    edit->addAction(tr("Shift &up"), QKeySequence(Qt::ALT | Qt::Key_Up), this, [this] { shiftLevel(0, -1); });
    edit->addAction(tr("Shift &down"), QKeySequence(Qt::ALT | Qt::Key_Down), this, [this] { shiftLevel(0, 1); });

    QMenu* toolMenu = menuBar()->addMenu(tr("&Tools"));
    tools_ = new QActionGroup(this);
    const struct {
        Tool tool;
        QString name;
        Qt::Key key;
    } toolList[] = {{Tool::Paint, tr("&Paint"), Qt::Key_P},
                    {Tool::Erase, tr("&Erase"), Qt::Key_E},
                    {Tool::Rectangle, tr("Fill &rectangle"), Qt::Key_R},
                    {Tool::Line, tr("&Line"), Qt::Key_L},
                    {Tool::Select, tr("&Select"), Qt::Key_S}};
    for (const auto& t : toolList) {
        QAction* action = toolMenu->addAction(t.name);
        action->setCheckable(true);
        action->setShortcut(QKeySequence(t.key));
        action->setData(static_cast<int>(t.tool));
        action->setChecked(t.tool == tool_);
        tools_->addAction(action);
        connect(action, &QAction::triggered, this, [this, tool = t.tool] { setTool(tool); });
    }

    QMenu* view = menuBar()->addMenu(tr("&View"));
    view->addAction(tr("Zoom &in"), QKeySequence::ZoomIn, this, [this] { grid_->setZoom(grid_->zoom() + 1); });
    view->addAction(tr("Zoom &out"), QKeySequence::ZoomOut, this, [this] { grid_->setZoom(grid_->zoom() - 1); });
    QAction* marks = view->addAction(tr("Show invisible bricks and &bonuses"));
    marks->setCheckable(true);
    marks->setChecked(true);
    connect(marks, &QAction::toggled, this, [this](bool on) { grid_->setMarksShown(on); });

    QMenu* level = menuBar()->addMenu(tr("&Level"));
    playAction_ = level->addAction(tr("&Play it"), QKeySequence(Qt::Key_F5), this, &EditorWindow::playLevel);
}

QWidget* EditorWindow::buildSidePanel() {
    auto* panel = new QWidget;
    auto* column = new QVBoxLayout(panel);

    auto* brickBox = new QGroupBox(tr("Brick"));
    auto* brickForm = new QFormLayout(brickBox);
    colour_ = new QSpinBox;
    colour_->setRange(1, kBrickColours);
    swatch_ = new QLabel;
    swatch_->setFixedSize(30, 15);
    auto* colourRow = new QHBoxLayout;
    colourRow->addWidget(colour_);
    colourRow->addWidget(swatch_);
    brickForm->addRow(tr("Colour"), colourRow);
    hits_ = new QSpinBox;
    hits_->setRange(1, 255);
    brickForm->addRow(tr("Hits"), hits_);
    bonus_ = new QComboBox;
    bonus_->addItem(tr("none"));
    for (int code = 1; code <= levels::kBonusKinds; ++code)
        bonus_->addItem(QString::fromStdString(std::string(levels::bonusName(code))));
    brickForm->addRow(tr("Bonus"), bonus_);
    invisible_ = new QCheckBox(tr("Invisible"));
    brickForm->addRow(QString(), invisible_);
    for (QSpinBox* spin : {colour_, hits_}) connect(spin, &QSpinBox::valueChanged, this, &EditorWindow::brickEdited);
    connect(bonus_, &QComboBox::currentIndexChanged, this, &EditorWindow::brickEdited);
    connect(invisible_, &QCheckBox::toggled, this, &EditorWindow::brickEdited);
    column->addWidget(brickBox);

    auto* levelBox = new QGroupBox(tr("Level"));
    auto* levelForm = new QFormLayout(levelBox);
    const auto fieldSpin = [this](HeaderField field) {
        auto* spin = new QSpinBox;
        const FieldRange range = fieldRange(field);
        spin->setRange(range.lowest, range.highest);
        connect(spin, &QSpinBox::valueChanged, this, [this, field](int value) { setHeader(field, value); });
        return spin;
    };
    background_ = fieldSpin(HeaderField::Background);
    levelForm->addRow(tr("Background"), background_);
    paddle_ = fieldSpin(HeaderField::PaddleWidth);
    levelForm->addRow(tr("Paddle width"), paddle_);
    speed_ = new QComboBox;
    const FieldRange speeds = fieldRange(HeaderField::SpeedClass);
    for (int c = speeds.lowest; c <= speeds.highest; ++c)
        speed_->addItem(QString::fromStdString(std::string(levels::speedClassName(c))), c);
    connect(speed_, &QComboBox::activated, this,
            [this](int i) { setHeader(HeaderField::SpeedClass, speed_->itemData(i).toInt()); });
    levelForm->addRow(tr("Ball speed"), speed_);
    floor_ = fieldSpin(HeaderField::Floor);
    levelForm->addRow(tr("Floor"), floor_);
    column->addWidget(levelBox);

    auto* checkBox = new QGroupBox(tr("Checks"));
    auto* checkForm = new QFormLayout(checkBox);
    checkForm->setRowWrapPolicy(QFormLayout::WrapAllRows);
    twinLabel_ = new QLabel(QStringLiteral("-"));
    perfectLabel_ = new QLabel(QStringLiteral("-"));
    humanLabel_ = new QLabel(QStringLiteral("-"));
    verdictLabel_ = new QLabel;
    for (QLabel* label : {twinLabel_, perfectLabel_, humanLabel_, verdictLabel_}) label->setWordWrap(true);
    twinLabel_->setObjectName(QStringLiteral("twin"));
    perfectLabel_->setObjectName(QStringLiteral("perfect"));
    humanLabel_->setObjectName(QStringLiteral("human"));
    verdictLabel_->setObjectName(QStringLiteral("verdict"));
    checkForm->addRow(tr("Nearest twin"), twinLabel_);
    checkForm->addRow(tr("Perfect player"), perfectLabel_);
    checkForm->addRow(tr("Human-like player"), humanLabel_);
    checkForm->addRow(verdictLabel_);
    column->addWidget(checkBox);

    auto* play = new QPushButton(tr("Play it (F5)"));
    connect(play, &QPushButton::clicked, this, &EditorWindow::playLevel);
    column->addWidget(play);
    column->addStretch(1);
    panel->setFixedWidth(320);
    setBrick(brick_);
    return panel;
}

void EditorWindow::selectLevel(int index) {
    if (index < 0 || index >= session_->levelCount()) return;
    session_->endStroke();
    current_ = index;
    selection_.reset();
    grid_->setSelection(std::nullopt);
    if (list_->currentRow() != index) list_->setCurrentRow(index);
    showLevel();
}

void EditorWindow::setTool(Tool tool) {
    tool_ = tool;
    for (QAction* action : tools_->actions())
        if (action->data().toInt() == static_cast<int>(tool)) action->setChecked(true);
}

void EditorWindow::setBrick(const Brick& brick) {
    brick_ = brick;
    const QSignalBlocker a(colour_), b(hits_), c(bonus_), d(invisible_);
    colour_->setValue(brick.colour);
    hits_->setValue(brick.hits);
    bonus_->setCurrentIndex(brick.bonus);
    invisible_->setChecked(brick.invisible);
    const display::BrickShades shades = display::brickShades(brick.colour);
    swatch_->setStyleSheet(QStringLiteral("background: #%1").arg(shades.face & 0xFFFFFFu, 6, 16, QLatin1Char('0')));
}

void EditorWindow::brickEdited() {
    setBrick({colour_->value(), hits_->value(), bonus_->currentIndex(), invisible_->isChecked()});
}

void EditorWindow::setSelection(std::optional<CellRect> selection) {
    selection_ = selection;
    grid_->setSelection(selection);
}

// Every change of the level being edited ends here: the grid, its thumbnail,
// the header's fields, the title and the checks follow.
void EditorWindow::levelChanged() {
    showLevel();
    showThumbnail(current_);
}

void EditorWindow::showLevel() {
    const levels::LevelSource& level = session_->level(current_);
    grid_->setPicture(picture_.draw(level.data));
    std::vector<Cell> invisible, bonus;
    for (int row = 0; row < kGridRows; ++row)
        for (int column = 0; column < kGridColumns; ++column) {
            Brick b;
            if (!brickAt(level.data, {column, row}, b)) continue;
            if (b.invisible) invisible.push_back({column, row});
            if (b.bonus != 0) bonus.push_back({column, row});
        }
    grid_->setMarks(std::move(invisible), std::move(bonus));
    showHeader();
    showTitle();
    undoAction_->setEnabled(session_->canUndo());
    redoAction_->setEnabled(session_->canRedo());
    if (!session_->inStroke()) checks_->check(session_->levels(), current_);
}

void EditorWindow::showHeader() {
    const levels::LevelData& d = session_->level(current_).data;
    const QSignalBlocker a(background_), b(paddle_), c(speed_), e(floor_);
    background_->setValue(headerField(d, HeaderField::Background));
    paddle_->setValue(headerField(d, HeaderField::PaddleWidth));
    paddle_->setSuffix(
        tr(" (%1 pixels)")
            .arg(levels::paddleWidthFromCode(static_cast<std::uint8_t>(headerField(d, HeaderField::PaddleWidth)))));
    const int speed = levels::normalizedSpeedClass(static_cast<std::uint8_t>(headerField(d, HeaderField::SpeedClass)));
    speed_->setCurrentIndex(speed_->findData(speed));
    floor_->setValue(headerField(d, HeaderField::Floor));
    floor_->setSuffix(
        tr(" (%1 ticks)")
            .arg(levels::floorTicksFromCode(static_cast<std::uint8_t>(headerField(d, HeaderField::Floor)))));
}

void EditorWindow::showThumbnail(int index) {
    const QImage small = toImage(thumbnail(thumbnails_.draw(session_->level(index).data)));
    QListWidgetItem* item = list_->item(index);
    item->setIcon(
        QIcon(QPixmap::fromImage(small.scaled(list_->iconSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation))));
    item->setText(session_->levelModified(index) ? QStringLiteral("%1 *").arg(index + 1) : QString::number(index + 1));
}

void EditorWindow::showTitle() {
    setWindowTitle(tr("%1%2 - level %3 - Velmora Level Editor")
                       .arg(session_->modified() ? QStringLiteral("*") : QString())
                       .arg(QString::fromStdString(set_.sourcesDir))
                       .arg(current_ + 1));
}

void EditorWindow::onPressed(Cell cell, Qt::MouseButton button, Qt::KeyboardModifiers) {
    button_ = button;
    anchor_ = cell;
    lastCell_ = cell;
    if (button == Qt::MiddleButton) {  // picks the brick under the pointer
        Brick picked;
        if (brickAt(session_->level(current_).data, cell, picked)) setBrick(picked);
        button_ = Qt::NoButton;
        return;
    }
    switch (tool_) {
        case Tool::Paint:
        case Tool::Erase: {
            const bool erasing = tool_ == Tool::Erase || button == Qt::RightButton;
            session_->beginStroke(current_);
            const Brick b = brick_;
            if (session_->strokeEdit([&](auto& level) { erasing ? erase(level, cell) : paint(level, cell, b); }))
                showLevel();
            break;
        }
        case Tool::Rectangle:
        case Tool::Select:
            setSelection(CellRect{cell, cell});
            break;
        case Tool::Line:
            grid_->setPreview({cell});
            break;
    }
}

void EditorWindow::onDragged(Cell cell) {
    if (button_ == Qt::NoButton || cell == lastCell_) return;
    switch (tool_) {
        case Tool::Paint:
        case Tool::Erase: {
            const bool erasing = tool_ == Tool::Erase || button_ == Qt::RightButton;
            const Cell from = lastCell_;
            const Brick b = brick_;
            // A fast drag skips cells: the stroke fills them in as a line.
            if (session_->strokeEdit([&](auto& level) {
                    for (const Cell c : lineCells(from, cell)) erasing ? erase(level, c) : paint(level, c, b);
                }))
                showLevel();
            break;
        }
        case Tool::Rectangle:
        case Tool::Select:
            setSelection(CellRect{anchor_, cell});
            break;
        case Tool::Line:
            grid_->setPreview(lineCells(anchor_, cell));
            break;
    }
    lastCell_ = cell;
}

void EditorWindow::onReleased(Cell cell) {
    if (button_ == Qt::NoButton) return;
    const bool erasing = button_ == Qt::RightButton;
    const Brick b = brick_;
    const Cell from = anchor_;
    button_ = Qt::NoButton;
    switch (tool_) {
        case Tool::Paint:
        case Tool::Erase:
            session_->endStroke();
            levelChanged();
            return;
        case Tool::Rectangle:
            setSelection(std::nullopt);
            if (session_->edit(current_, [&](auto& level) {
                    const CellRect rect{from, cell};
                    erasing ? eraseRect(level, rect) : fillRect(level, rect, b);
                }))
                levelChanged();
            return;
        case Tool::Line:
            grid_->setPreview({});
            if (session_->edit(current_, [&](auto& level) {
                    if (erasing) {
                        for (const Cell c : lineCells(from, cell)) erase(level, c);
                    } else {
                        line(level, from, cell, b);
                    }
                }))
                levelChanged();
            return;
        case Tool::Select:
            setSelection(CellRect{from, cell});
            return;
    }
}

bool EditorWindow::save() {
    session_->endStroke();
    set_.levels = session_->levels();
    try {
        saveLevelSet(set_, session_->modifiedLevels());
    } catch (const std::exception& e) {
        QMessageBox::critical(this, tr("Velmora Level Editor"),
                              tr("The level set could not be saved:\n%1").arg(QString::fromLocal8Bit(e.what())));
        return false;
    }
    session_->markSaved();
    for (int i = 0; i < session_->levelCount(); ++i) list_->item(i)->setText(QString::number(i + 1));
    showTitle();
    statusBar()->showMessage(tr("Saved the sources in %1 and built %2")
                                 .arg(QString::fromStdString(set_.sourcesDir), QString::fromStdString(set_.levelFile)),
                             5000);
    return true;
}

void EditorWindow::undo() {
    const int level = session_->undo();
    if (level < 0) return;
    if (level != current_) selectLevel(level);
    levelChanged();
}

void EditorWindow::redo() {
    const int level = session_->redo();
    if (level < 0) return;
    if (level != current_) selectLevel(level);
    levelChanged();
}

void EditorWindow::copySelection() {
    if (!selection_) return;
    clip_ = copy(session_->level(current_), *selection_);
    statusBar()->showMessage(tr("Copied %1 x %2 cells").arg(clip_->columns).arg(clip_->rows), 3000);
}

void EditorWindow::pasteAt(Cell at) {
    if (!clip_) return;
    if (session_->edit(current_, [&](auto& level) { paste(level, *clip_, at); })) levelChanged();
}

void EditorWindow::mirrorLevel() {
    if (session_->edit(current_, [](auto& level) { mirror(level); })) levelChanged();
}

void EditorWindow::shiftLevel(int columns, int rows) {
    if (session_->edit(current_, [&](auto& level) { shift(level, columns, rows); })) levelChanged();
}

void EditorWindow::setHeader(HeaderField field, int value) {
    if (session_->edit(current_, [&](auto& level) { setHeaderField(level.data, field, value); })) levelChanged();
}

QString EditorWindow::gameProgram() {
    const QByteArray chosen = qgetenv("VELMORA_EDITOR_GAME");
    if (!chosen.isEmpty()) return QString::fromLocal8Bit(chosen);
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("velmora"));
}

// The game plays the set as it stands in the editor, saved or not, from a
// level file of its own; it keeps a throwaway score table, so the player's
// scores are never touched. The editor waits until the game's window closes.
void EditorWindow::playLevel() {
    if (game_ != nullptr) return;
    session_->endStroke();
    if (!playFolder_.isValid()) return;
    const std::string file = QDir(playFolder_.path()).filePath(QStringLiteral("play.lev")).toStdString();
    try {
        std::vector<levels::NamedLevel> named;
        for (const levels::LevelSource& level : session_->levels()) named.push_back({"", level});
        levels::writeLevelFile(file, named);
    } catch (const std::exception& e) {
        QMessageBox::critical(this, tr("Velmora Level Editor"),
                              tr("The level could not be handed to the game:\n%1").arg(e.what()));
        return;
    }
    game_ = new QProcess(this);
    game_->setProcessChannelMode(QProcess::ForwardedChannels);
    connect(game_, &QProcess::finished, this, [this] {
        game_->deleteLater();
        game_ = nullptr;
        centralWidget()->setEnabled(true);
        menuBar()->setEnabled(true);
        statusBar()->showMessage(tr("Back from the game"), 3000);
    });
    connect(game_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart) return;
        QMessageBox::critical(this, tr("Velmora Level Editor"),
                              tr("The game could not be started: %1").arg(game_->program()));
        game_->deleteLater();
        game_ = nullptr;
        centralWidget()->setEnabled(true);
        menuBar()->setEnabled(true);
    });
    centralWidget()->setEnabled(false);
    menuBar()->setEnabled(false);
    statusBar()->showMessage(tr("Playing level %1; close the game to come back").arg(current_ + 1));
    game_->start(gameProgram(), {QStringLiteral("--levels"), QString::fromStdString(file),
                                 QStringLiteral("--try-level"), QString::number(current_ + 1)});
}

void EditorWindow::showTwins(int index, const TwinCheck& twins) {
    if (index != current_) return;
    if (twins.nearest.twin < 0) {
        twinLabel_->setText(QStringLiteral("-"));
        return;
    }
    twinLabel_->setText(tr("level %1, %2 alike%3")
                            .arg(twins.nearest.twin + 1)
                            .arg(twins.nearest.similarity, 0, 'f', 2)
                            .arg(twins.tooClose ? tr(" (too close)") : QString()));
}

void EditorWindow::showPlaytest(int index, const PlaytestCheck& playtest) {
    if (index != current_) return;
    perfectLabel_->setText(figuresText(playtest.perfect));
    humanLabel_->setText(figuresText(playtest.human));
    if (playtest.unclearable) {
        verdictLabel_->setText(tr("The perfect player cannot clear this level."));
        verdictLabel_->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold"));
    } else {
        verdictLabel_->setText(tr("The perfect player clears this level."));
        verdictLabel_->setStyleSheet(QString());
    }
}

bool EditorWindow::askToSave() {
    session_->endStroke();
    if (!session_->modified()) return true;
    const auto answer = QMessageBox::question(
        this, tr("Velmora Level Editor"), tr("The level set has changes that are not saved. Save them?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Cancel) return false;
    if (answer == QMessageBox::Save) return save();
    return true;
}

void EditorWindow::closeEvent(QCloseEvent* event) {
    if (game_ != nullptr || !askToSave()) {
        event->ignore();
        return;
    }
    checks_->cancel();
    event->accept();
}

}  // namespace vo::editor
