/*
 * Runs the main window of a level-set editor: one level on a grid, with the set's thumbnails and
 * the brick, header and check panels around it. Pointer, menu and panel input becomes edits of
 * session_; levelChanged or setChanged then redraws from the session, and showLevel also asks for
 * new checks and starts the recovery timer. current_ names the level shown, and check results for
 * another index are dropped. set_ names the files, while the edited levels live in the session
 * until writeSet copies them back. game_ is non-null while a game runs, and ending_ marks a
 * session that is shutting down.
 */
#include "editor/EditorWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/PictureImage.h"
#include "common/AtomicFile.h"
#include "display/BrickPainter.h"
#include "editor/GridView.h"
#include "editor/ValueNames.h"
#include "editor/model/RecoveryCopy.h"
#include "levels/Bonus.h"
#include "levels/LevelSetup.h"
#include "levels/source/LevelSet.h"

namespace vo::editor {

namespace {

constexpr int kThumbnailShown = 2;  // the list shows thumbnails at half their size

// How long after a change the recovery copy is written at the latest: the
// copy is never more than these few seconds behind the author.
constexpr int kRecoveryDelay = 5000;  // milliseconds

// A level with no bricks at all: nothing is lost when it drops off the set.
bool emptyGrid(const levels::LevelSource& level) {
    // Only the brick map decides: a level whose cells are all 0 counts as empty whatever its hit
    // map, bonus map or header hold.
    for (const std::uint8_t code : level.data.brickMap.bytes)
        if (code != 0) return false;
    return true;
}

// An empty level with the settings of `like`: its tile, paddle, speed and floor.
levels::LevelSource blankLevel(const levels::LevelSource& like) {
    // Only the four header fields below are copied; everything else stays as a new LevelSource has
    // it, so no brick, hit count or bonus of `like` comes along.
    levels::LevelSource level;
    for (const HeaderField field :
         {HeaderField::Background, HeaderField::PaddleWidth, HeaderField::SpeedClass, HeaderField::Floor})
        setHeaderField(level.data, field, headerField(like.data, field));
    return level;
}

// A file that cannot be opened leaves `in` failed without end-of-file, which throws. An empty file
// gives an empty string: the insertion then marks `text` as failed, not `in`.
std::string readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in && !in.eof()) throw std::runtime_error("cannot read " + path);
    return text.str();
}

}  // namespace

// With no runs there is no median to show, so a dash stands for all the figures. Otherwise 3
// clears in 4 runs, a median of 1500 ticks and 1.5 balls lost read "3 of 4 cleared, 1500 ticks,
// 1.5 spare balls lost".
QString EditorWindow::figuresText(const PlayerFigures& f) {
    if (f.runs == 0) return QStringLiteral("-");
    //: %1 runs that cleared the level of %2 runs; %3 the median ticks (50 a second) of those that cleared;
    //: %4 spare balls lost per run.
    return tr("%1 of %2 cleared, %3 ticks, %4 spare balls lost")
        .arg(f.clears)
        .arg(f.runs)
        .arg(f.medianTicks)
        .arg(f.spareBallsLost, 0, 'f', 1);
}

// The order matters: menus and widgets are made first, then connected, and loadSet runs last
// because showing a level touches the grid, the list, the panel's fields, the undo and redo
// actions and the recovery timer.
EditorWindow::EditorWindow(LevelSet set, const std::string& gameDir, CheckOptions checks, QWidget* parent)
    : QMainWindow(parent), picture_(gameDir), thumbnails_(gameDir), checks_(std::make_unique<CheckRunner>(checks)) {
    buildMenus();

    list_ = new QListWidget;
    list_->setIconSize(QSize(kPlayfieldWidth / kThumbnailScale / kThumbnailShown,
                             kPlayfieldHeight / kThumbnailScale / kThumbnailShown));
    list_->setUniformItemSizes(true);
    // The 80 pixels beside the icon leave room for the item's text, the level number with its " *"
    // when modified.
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
    // The status line is there from the start: made at its first message, it
    // would move the grid up under the author's pointer.
    statusBar();

    // selectLevel sets current_ before it moves the list's row, so the signal caused by that move
    // finds row equal to current_ and stops here instead of selecting the level a second time.
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row != current_) selectLevel(row);
    });
    connect(grid_, &GridView::pressed, this, &EditorWindow::onPressed);
    connect(grid_, &GridView::dragged, this, &EditorWindow::onDragged);
    connect(grid_, &GridView::released, this, &EditorWindow::onReleased);
    connect(grid_, &GridView::hovered, this, [this](Cell cell) { hovered_ = cell; });
    // The checker reports by level index. Another level may have been chosen in the meantime, so a
    // report for an index other than current_ must not reach the labels; showTwins and
    // showPlaytest test the same.
    connect(checks_.get(), &CheckRunner::started, this, [this](int index) {
        if (index != current_) return;
        verdictLabel_->setText(tr("Playing the level..."));
    });
    connect(checks_.get(), &CheckRunner::twinsMeasured, this, &EditorWindow::showTwins);
    connect(checks_.get(), &CheckRunner::playtestDone, this, &EditorWindow::showPlaytest);

    // Single shot, and showLevel starts it only while it is idle: a steady flow of edits therefore
    // cannot keep pushing the write back, as restarting the timer at each change would.
    recoveryTimer_.setSingleShot(true);
    recoveryTimer_.setInterval(kRecoveryDelay);
    connect(&recoveryTimer_, &QTimer::timeout, this, &EditorWindow::writeRecovery);

    loadSet(std::move(set));
    QSize size = sizeHint().expandedTo(QSize(1280, 660));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size());
    resize(size);
}

// The game's signals are cut off first, since the handlers of its end would touch a window that is
// being destroyed. The wait has no time limit: destroying a QProcess kills its running program, so
// the window waits until the game has ended by itself.
EditorWindow::~EditorWindow() {
    if (game_ != nullptr) {
        game_->disconnect(this);
        game_->waitForFinished(-1);
    }
}

// The set in the window: the list of its levels, a new history, level 1.
void EditorWindow::loadSet(LevelSet set) {
    // Checks, thumbnail cache, timer and recovery text all belong to the set that is leaving. They
    // are cleared before set_ changes, so that a pending recovery write cannot put the old state
    // under the new set's path.
    checks_->cancel();
    thumbnailsShown_.clear();
    recoveryTimer_.stop();
    recoveryWritten_.clear();
    set_ = std::move(set);
    session_ = std::make_unique<EditSession>(set_.levels, set_.headings);
    current_ = 0;
    selection_.reset();
    grid_->setSelection(std::nullopt);
    listLevels();
    // current_ is already 0, so the row change does not call selectLevel; showLevel below does the
    // drawing, once, whichever row was current before.
    list_->setCurrentRow(0);
    showLevel();
}

// Redraws the thumbnails of the levels that differ from what they show.
void EditorWindow::listLevels() {
    // Adding and removing rows can move the list's current row. Without the blocker that would
    // call selectLevel while the list and the thumbnail cache do not yet match the session.
    const QSignalBlocker quiet(list_);
    while (list_->count() > session_->levelCount()) delete list_->takeItem(list_->count() - 1);
    while (list_->count() < session_->levelCount()) list_->addItem(QString());
    // New entries hold no level data, which makes showThumbnail draw their icon. Entries that were
    // there keep theirs, so levels that did not change are not drawn again.
    thumbnailsShown_.resize(static_cast<std::size_t>(session_->levelCount()));
    for (int i = 0; i < session_->levelCount(); ++i) showThumbnail(i);
}

// Called before the grid and the list exist. The handlers reach them through `this` when an action
// is triggered, so nothing in here may use those widgets directly.
void EditorWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(tr("&Open..."), QKeySequence::Open, this, [this] {
        const QString path = QFileDialog::getOpenFileName(
            this, tr("Open a level set"), QFileInfo(QString::fromStdString(set_.levelFile)).absolutePath(),
            tr("Level files (*.lev);;Level sources (level001.txt)"));
        if (path.isEmpty()) return;
        // A level source stands for the folder it lies in: choosing /sets/a/level001.txt opens
        // /sets/a, while a .lev file is opened by its own path. openSet shows its own error
        // message, so its result is dropped.
        const QFileInfo chosen(path);
        (void)openSet(chosen.suffix() == QStringLiteral("txt") ? chosen.absolutePath() : path);
    });
    QAction* saveAction = file->addAction(tr("&Save"), this, [this] { (void)save(); });
    saveAction->setShortcut(QKeySequence::Save);
    file->addAction(tr("Save &as..."), QKeySequence::SaveAs, this, [this] {
        QString path = QFileDialog::getSaveFileName(this, tr("Save the level set as"),
                                                    QFileInfo(QString::fromStdString(set_.levelFile)).absolutePath(),
                                                    tr("Level files (*.lev)"));
        if (path.isEmpty()) return;
        // The dialog may return a name without the ending: "mine" becomes "mine.lev". saveAs
        // derives the name of the sources folder from what is left of the ending.
        if (!path.endsWith(QStringLiteral(".lev"))) path += QStringLiteral(".lev");
        (void)saveAs(path);
    });
    file->addSeparator();
    QAction* quit = file->addAction(tr("&Quit"), this, &QWidget::close);
    quit->setShortcut(QKeySequence::Quit);

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    undoAction_ = edit->addAction(tr("&Undo"), this, &EditorWindow::undo);
    undoAction_->setShortcut(QKeySequence::Undo);
    redoAction_ = edit->addAction(tr("&Redo"), this, &EditorWindow::redo);
    // Ctrl+Y works beside whatever keys the platform gives Redo.
    redoAction_->setShortcuts({QKeySequence::Redo, QKeySequence(Qt::CTRL | Qt::Key_Y)});
    edit->addSeparator();
    edit->addAction(tr("&Copy selection"), QKeySequence::Copy, this, &EditorWindow::copySelection);
    edit->addAction(tr("&Paste"), QKeySequence::Paste, this, [this] {
        // hovered_ is the last cell the grid reported, so it counts only while the pointer is
        // still over the grid. Failing that, the paste goes to the selection's top left cell, and
        // with no selection to the grid's top left corner.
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
    // An action group is exclusive by default: checking one tool unchecks the others, which
    // setTool relies on.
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
        // Checking an action from code does not emit triggered, so marking the first tool here
        // does not call setTool.
        action->setChecked(t.tool == tool_);
        tools_->addAction(action);
        connect(action, &QAction::triggered, this, [this, tool = t.tool] { setTool(tool); });
    }

    QMenu* view = menuBar()->addMenu(tr("&View"));
    view->addAction(tr("Zoom &in"), QKeySequence::ZoomIn, this, [this] { grid_->setZoom(grid_->zoom() + 1); });
    view->addAction(tr("Zoom &out"), QKeySequence::ZoomOut, this, [this] { grid_->setZoom(grid_->zoom() - 1); });
    QAction* marks = view->addAction(tr("Show invisible bricks and &bonuses"));
    marks->setCheckable(true);
    // Checked before the connection is made: a toggled signal at this point would reach the
    // handler while grid_ has not been created yet. The hits action below keeps the same order.
    marks->setChecked(true);
    connect(marks, &QAction::toggled, this, [this](bool on) { grid_->setMarksShown(on); });
    QAction* hits = view->addAction(tr("Show &hits"));
    hits->setCheckable(true);
    hits->setChecked(true);
    connect(hits, &QAction::toggled, this, [this](bool on) { grid_->setHitsShown(on); });

    QMenu* level = menuBar()->addMenu(tr("&Level"));
    level->addAction(tr("&New level"), QKeySequence(Qt::CTRL | Qt::Key_N), this, &EditorWindow::newLevel);
    level->addAction(tr("&Clear level"), this, &EditorWindow::clearLevel);
    level->addAction(tr("&Delete level"), this, &EditorWindow::deleteLevel);
    level->addSeparator();
    playAction_ = level->addAction(tr("&Play it"), QKeySequence(Qt::Key_F5), this, &EditorWindow::playLevel);
    level->addAction(tr("Play the &set"), QKeySequence(Qt::SHIFT | Qt::Key_F5), this, &EditorWindow::playSet);

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->addAction(tr("The level editor's &guide"), QKeySequence::HelpContents, this, &EditorWindow::showGuide);
    help->addAction(tr("&About the level editor"), this, [this] {
        QMessageBox::about(this, tr("Velmora Level Editor"),
                           tr("Velmora Level Editor %1\nMakes and changes level sets of Velmora Ostrany.")
                               .arg(QCoreApplication::applicationVersion()));
    });
}

// Builds the controls and their connections before there is a session, so no control may send a
// change while the panel is being put together. Ranges and items are set first, and the signals
// connected after.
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
    // Items are added in code order from 0, so an item's index is the bonus code itself. setBrick
    // and brickEdited use the index as the code, and adding, sorting or leaving out items would
    // break both.
    for (int code = 0; code <= levels::kBonusKinds; ++code) bonus_->addItem(ValueNames::bonus(code));
    brickForm->addRow(tr("Bonus"), bonus_);
    invisible_ = new QCheckBox(tr("Invisible"));
    brickForm->addRow(QString(), invisible_);
    // Connected only after the ranges and items are in place. Setting a range or adding the first
    // item can already emit a change, and brickEdited reads all four controls, some of which would
    // not exist yet.
    for (QSpinBox* spin : {colour_, hits_}) connect(spin, &QSpinBox::valueChanged, this, &EditorWindow::brickEdited);
    connect(bonus_, &QComboBox::currentIndexChanged, this, &EditorWindow::brickEdited);
    connect(invisible_, &QCheckBox::toggled, this, &EditorWindow::brickEdited);
    column->addWidget(brickBox);

    auto* levelBox = new QGroupBox(tr("Level"));
    auto* levelForm = new QFormLayout(levelBox);
    const auto fieldSpin = [this](HeaderField field) {
        auto* spin = new QSpinBox;
        const FieldRange range = fieldRange(field);
        // The range comes before the connection: a lowest value above 0 moves the spin box from
        // its starting 0 and emits valueChanged, which would call setHeader before a session
        // exists.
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
    // Each item carries its speed class as data. The index differs from the class when the range
    // does not begin at 0, so setHeader gets the data and showHeader looks the item up by it.
    for (int c = speeds.lowest; c <= speeds.highest; ++c) speed_->addItem(ValueNames::speed(c), c);
    // activated comes only from a choice by the user, not from setCurrentIndex, so showing a
    // level's speed does not write it back into the level.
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
    warningLabel_ = new QLabel;
    for (QLabel* label : {twinLabel_, perfectLabel_, humanLabel_, verdictLabel_, warningLabel_})
        label->setWordWrap(true);
    twinLabel_->setObjectName(QStringLiteral("twin"));
    perfectLabel_->setObjectName(QStringLiteral("perfect"));
    humanLabel_->setObjectName(QStringLiteral("human"));
    verdictLabel_->setObjectName(QStringLiteral("verdict"));
    warningLabel_->setObjectName(QStringLiteral("warning"));
    warningLabel_->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold"));
    // What each figure means, where the author reads it.
    const QString twinTip =
        tr("The level of this set whose layout is most like this one, and how alike the two are, from 0 to 1. "
           "Shifting a layout or turning it over does not make it new; at 0.9 or more the two count as the same "
           "level.");
    const QString perfectTip =
        tr("The computer plays the level a few times as the demo's paddle does: it never misses the ball it "
           "follows, but it follows one ball at a time and lets the other balls of a multi-ball fall (they cost "
           "no spare ball). It tells whether the level can be cleared: the runs that cleared it, the median ticks "
           "they took (50 a second) and the spare balls lost per run.");
    const QString humanTip =
        tr("The computer plays the level as a person might: it sees the balls a moment late, moves the pointer "
           "at a limited speed, aims roughly and now and then misjudges a ball. It keeps every ball it can in "
           "play. The runs that cleared the level, the median ticks they took (50 a second) and the spare balls "
           "lost per run: how hard the level is.");
    twinLabel_->setToolTip(twinTip);
    perfectLabel_->setToolTip(perfectTip);
    humanLabel_->setToolTip(humanTip);
    auto* twinName = new QLabel(tr("Nearest twin"));
    auto* perfectName = new QLabel(tr("Perfect player"));
    auto* humanName = new QLabel(tr("Human-like player"));
    twinName->setToolTip(twinTip);
    perfectName->setToolTip(perfectTip);
    humanName->setToolTip(humanTip);
    checkForm->addRow(warningLabel_);
    checkForm->addRow(twinName, twinLabel_);
    checkForm->addRow(perfectName, perfectLabel_);
    checkForm->addRow(humanName, humanLabel_);
    checkForm->addRow(verdictLabel_);
    column->addWidget(checkBox);

    auto* play = new QPushButton(tr("Play it (F5)"));
    connect(play, &QPushButton::clicked, this, &EditorWindow::playLevel);
    column->addWidget(play);
    auto* playAll = new QPushButton(tr("Play the set (Shift+F5)"));
    connect(playAll, &QPushButton::clicked, this, &EditorWindow::playSet);
    column->addWidget(playAll);
    column->addStretch(1);
    panel->setFixedWidth(320);
    // Puts the starting brick into the controls and the swatch, now that all of them exist.
    setBrick(brick_);
    return panel;
}

// An index outside the set is ignored. An open stroke belongs to the level it began on, so it is
// ended before current_ moves on, and the selection goes because its cells were marked on the old
// level.
void EditorWindow::selectLevel(int index) {
    if (index < 0 || index >= session_->levelCount()) return;
    session_->endStroke();
    current_ = index;
    selection_.reset();
    grid_->setSelection(std::nullopt);
    if (list_->currentRow() != index) list_->setCurrentRow(index);
    showLevel();
}

// For callers other than the menu as well: the action whose data matches is checked, and the group
// unchecks the rest.
void EditorWindow::setTool(Tool tool) {
    tool_ = tool;
    for (QAction* action : tools_->actions())
        if (action->data().toInt() == static_cast<int>(tool)) action->setChecked(true);
}

void EditorWindow::setBrick(const Brick& brick) {
    brick_ = brick;
    // Without the blockers the first setValue would call brickEdited, which reads the controls
    // while only the colour is new and would put the old hits, bonus and visibility back into
    // brick_.
    const QSignalBlocker a(colour_), b(hits_), c(bonus_), d(invisible_);
    colour_->setValue(brick.colour);
    hits_->setValue(brick.hits);
    bonus_->setCurrentIndex(brick.bonus);
    invisible_->setChecked(brick.invisible);
    const display::BrickShades shades = display::brickShades(brick.colour);
    // The mask drops the byte above the three colour bytes, and the value is padded to six hex
    // digits as a style sheet needs: 0xFF00102A becomes "#00102a".
    swatch_->setStyleSheet(QStringLiteral("background: #%1").arg(shades.face & 0xFFFFFFu, 6, 16, QLatin1Char('0')));
}

// A change of one control builds the whole brick anew from all four and passes it through
// setBrick, so the swatch follows the colour.
void EditorWindow::brickEdited() {
    setBrick({colour_->value(), hits_->value(), bonus_->currentIndex(), invisible_->isChecked()});
}

// The window's copy serves copying and pasting, the grid's copy the drawing; both are set here so
// that they agree.
void EditorWindow::setSelection(std::optional<CellRect> selection) {
    selection_ = selection;
    grid_->setSelection(selection);
}

// Every change of the level being edited ends here: the grid, its thumbnail,
// the header's fields, the title and the checks follow.
void EditorWindow::levelChanged() {
    // A stroke in progress calls only showLevel, so the thumbnail and the list's " *" mark wait
    // for the release, which comes here.
    showLevel();
    showThumbnail(current_);
}

// Draws everything that depends on the current level from the session's state and keeps no picture
// of its own, so it may be called at any time after a change, also in the middle of a stroke. The
// list's thumbnail is left to showThumbnail.
void EditorWindow::showLevel() {
    const levels::LevelSource& level = session_->level(current_);
    grid_->setPicture(picture_.draw(level.data));
    std::vector<CellMark> marks;
    for (int row = 0; row < kGridRows; ++row)
        for (int column = 0; column < kGridColumns; ++column) {
            Brick b;
            if (!brickAt(level.data, {column, row}, b)) continue;
            // Only what a plain brick does not have gets a mark. A visible brick with 1 hit and no
            // bonus adds none; the same brick with 3 hits adds one, and so does an invisible brick
            // with 1 hit.
            if (b.invisible || b.bonus != 0 || b.hits >= 2)
                marks.push_back({{column, row}, b.invisible, b.bonus, b.hits});
        }
    grid_->setMarks(std::move(marks));
    showHeader();
    showTitle();
    undoAction_->setEnabled(session_->canUndo());
    redoAction_->setEnabled(session_->canRedo());
    // Known before any playtest: a level with nothing to break is over at once.
    warningLabel_->setText(endsAtOnce(level.data)
                               ? tr("No brick to break: the game counts this level cleared at its first tick.")
                               : QString());
    warningLabel_->setVisible(!warningLabel_->text().isEmpty());
    // A drag changes the level cell by cell, and a check for each step would be wasted. onReleased
    // ends the stroke before it calls levelChanged, so the check is then asked for once on the
    // finished level.
    if (!session_->inStroke()) checks_->check(session_->levels(), current_);
    // The recovery copy follows within its delay: written while changes are
    // unsaved, removed once none are.
    if ((session_->modified() || !recoveryWritten_.empty()) && !recoveryTimer_.isActive()) recoveryTimer_.start();
}

void EditorWindow::showHeader() {
    const levels::LevelData& d = session_->level(current_).data;
    // Setting a spin box emits valueChanged, which would call setHeader: merely showing a level
    // would then try to edit it and come back here through levelChanged.
    const QSignalBlocker a(background_), b(paddle_), c(speed_), e(floor_);
    background_->setValue(headerField(d, HeaderField::Background));
    paddle_->setValue(headerField(d, HeaderField::PaddleWidth));
    paddle_->setSuffix(
        tr(" (%1 pixels)")
            .arg(levels::paddleWidthFromCode(static_cast<std::uint8_t>(headerField(d, HeaderField::PaddleWidth)))));
    // The combo box has an item only for each class in the field's range, so the raw code is
    // normalised before the lookup. Only the display uses the result; the level keeps its own
    // code.
    const int speed = levels::normalizedSpeedClass(static_cast<std::uint8_t>(headerField(d, HeaderField::SpeedClass)));
    speed_->setCurrentIndex(speed_->findData(speed));
    floor_->setValue(headerField(d, HeaderField::Floor));
    floor_->setSuffix(
        tr(" (%1 ticks)")
            .arg(levels::floorTicksFromCode(static_cast<std::uint8_t>(headerField(d, HeaderField::Floor)))));
}

// The level data last drawn is kept for each index, and the icon is made anew only when the level
// differs from it. The text is set each time, since the modified mark can change while the picture
// stays the same.
void EditorWindow::showThumbnail(int index) {
    QListWidgetItem* item = list_->item(index);
    std::optional<levels::LevelData>& shown = thumbnailsShown_.at(static_cast<std::size_t>(index));
    if (!shown || !(*shown == session_->level(index).data)) {
        const QImage small = app::toQImage(thumbnail(thumbnails_.draw(session_->level(index).data)));
        item->setIcon(QIcon(
            QPixmap::fromImage(small.scaled(list_->iconSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation))));
        // Stored only after the icon is set, so the cache tells what the list really shows.
        shown = session_->level(index).data;
    }
    // Levels count from 0 in the session and from 1 on screen: index 4 reads "5", or "5 *" with
    // unsaved changes.
    item->setText(session_->levelModified(index) ? QStringLiteral("%1 *").arg(index + 1) : QString::number(index + 1));
}

void EditorWindow::showTitle() {
    setWindowTitle(tr("%1%2 - level %3 - Velmora Level Editor")
                       .arg(session_->modified() ? QStringLiteral("*") : QString())
                       .arg(QString::fromStdString(set_.sourcesDir))
                       .arg(current_ + 1));
}

void EditorWindow::onPressed(Cell cell, Qt::MouseButton button, Qt::KeyboardModifiers) {
    // The button, the first cell and the last cell are kept for onDragged and onReleased. button_
    // stays set for as long as the gesture runs; NoButton makes both of them ignore what follows.
    button_ = button;
    anchor_ = cell;
    lastCell_ = cell;
    if (button == Qt::MiddleButton) {  // picks the brick under the pointer
        Brick picked;
        if (brickAt(session_->level(current_).data, cell, picked)) setBrick(picked);
        // Picking is finished at the press, so the drag and release of the middle button must not
        // reach the current tool.
        button_ = Qt::NoButton;
        return;
    }
    switch (tool_) {
        case Tool::Paint:
        case Tool::Erase: {
            // The right button erases with the painting tool too. For rectangles and lines the
            // button makes no difference until onReleased reads it.
            const bool erasing = tool_ == Tool::Erase || button == Qt::RightButton;
            // The stroke stays open over the whole drag, and onDragged adds its cells with
            // strokeEdit. It is closed by onReleased, or sooner by whatever must see a finished
            // edit, such as saving, starting the game or changing the level.
            session_->beginStroke(current_);
            const Brick b = brick_;
            // Nothing is drawn again when the edit reports no change, for instance when a cell
            // already holds this brick.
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
    // The pointer can move many times within one cell; only a step to another cell counts.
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
            // Rectangles and lines run from the first cell pressed to the present one, so each
            // move replaces the shape before it. Painting instead goes on from lastCell_, because
            // its earlier cells are already in the level.
            setSelection(CellRect{anchor_, cell});
            break;
        case Tool::Line:
            grid_->setPreview(lineCells(anchor_, cell));
            break;
    }
    lastCell_ = cell;
}

// Finishes the gesture. The button and the anchor are copied before button_ is cleared, because
// the clearing ends the gesture for onDragged while the edits below still need to know whether to
// erase and where the shape began.
void EditorWindow::onReleased(Cell cell) {
    if (button_ == Qt::NoButton) return;
    const bool erasing = button_ == Qt::RightButton;
    const Brick b = brick_;
    const Cell from = anchor_;
    button_ = Qt::NoButton;
    switch (tool_) {
        case Tool::Paint:
        case Tool::Erase:
            // The stroke's cells are already in the level. What is left is to close it and then
            // refresh the thumbnail and the checks that waited, in that order, because showLevel
            // skips the checks while a stroke is open.
            session_->endStroke();
            levelChanged();
            return;
        case Tool::Rectangle:
            // For this tool the selection only outlined the rectangle during the drag. It goes
            // even when the edit changes nothing, just as the line's preview does below.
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

// An open stroke is closed first so that its cells are part of the save. set_ goes in as a copy,
// so it still describes the old state if writing fails.
bool EditorWindow::save() {
    session_->endStroke();
    return writeSet(set_, session_->modifiedLevels());
}

bool EditorWindow::saveAs(const QString& levelFile) {
    session_->endStroke();
    const QFileInfo file(levelFile);
    LevelSet other;
    other.levelFile = file.absoluteFilePath().toStdString();
    // The sources go beside the level file, in a folder named after it: /a/mine.lev gets
    // /a/mine-sources, and /a/v1.2.lev gets /a/v1.2-sources, because only the last ending is
    // dropped.
    other.sourcesDir =
        QDir(file.absolutePath()).filePath(file.completeBaseName() + QStringLiteral("-sources")).toStdString();
    return writeSet(std::move(other), {});  // a new place: every source is written
}

// Writes the levels as they stand into `set`'s files, which the window then
// edits. The recovery copy of the set edited so far goes: its files now hold
// the changes, or they live on in the set just written.
bool EditorWindow::writeSet(LevelSet set, const std::vector<int>& changed) {
    // The session holds the edited levels; `set` came in with the places to write to, so its
    // levels and headings are replaced before saving.
    set.levels = session_->levels();
    set.headings = session_->headings();
    try {
        saveLevelSet(set, changed);
    } catch (const std::exception& e) {
        QMessageBox::critical(this, tr("Velmora Level Editor"),
                              tr("The level set could not be saved:\n%1").arg(QString::fromLocal8Bit(e.what())));
        // Leaves before anything in the window changes: the session stays modified and the
        // recovery copy stays on disk, so the user can try again or save elsewhere.
        return false;
    }
    // Must come before set_ is replaced: discardRecovery finds the file through set_, and after
    // Save as the new set has another path.
    discardRecovery();
    set_ = std::move(set);
    session_->markSaved();
    // Every " *" goes. Only the texts change, since saving does not alter how a level looks.
    for (int i = 0; i < session_->levelCount(); ++i) list_->item(i)->setText(QString::number(i + 1));
    showTitle();
    statusBar()->showMessage(tr("Saved the sources in %1 and built %2")
                                 .arg(QString::fromStdString(set_.sourcesDir), QString::fromStdString(set_.levelFile)),
                             5000);
    return true;
}

// Refused while a game runs or when the user cancels. openLevelSet finishes before loadSet begins,
// so a set that cannot be read leaves the present one in the window.
bool EditorWindow::openSet(const QString& path) {
    if (game_ != nullptr || !askToSave()) return false;
    try {
        loadSet(openLevelSet(path.toStdString()));
    } catch (const std::exception& e) {
        QMessageBox::critical(this, tr("Velmora Level Editor"),
                              tr("The level set cannot be opened:\n%1").arg(QString::fromLocal8Bit(e.what())));
        return false;
    }
    // Comes after loading, because the recovered levels are compared with the session's and put
    // into it. The constructor loads its set without making this offer.
    offerRecovery();
    return true;
}

// A change of the set's order or of several levels at once: every thumbnail
// follows, and level `index` is shown.
void EditorWindow::setChanged(int index) {
    listLevels();
    // The index may come from undo, redo, insertion or deletion, so it is kept within the set. If
    // it is already the current one, showLevel is enough and the selection stays; otherwise
    // selectLevel drops the selection.
    index = std::clamp(index, 0, session_->levelCount() - 1);
    if (index != current_)
        selectLevel(index);
    else
        showLevel();
}

void EditorWindow::newLevel() {
    session_->endStroke();
    const int last = session_->levelCount() - 1;
    // The new level goes after the current one, but not past the last place. In a set of 50, with
    // level 5 shown (index 4) it goes to index 5; with level 50 shown (index 49) it goes to index
    // 49.
    const int at = std::min(current_ + 1, last);
    // Asked only if the last level has bricks; an empty one may drop off without a question.
    // Cancel is the default button, so a hasty Enter changes nothing.
    if (!emptyGrid(session_->level(last))) {
        const auto answer = QMessageBox::question(
            this, tr("Velmora Level Editor"),
            tr("A set holds %1 levels: a new level pushes level %1 off its end. Insert a new level anyway? (Undo "
               "brings level %1 back.)")
                .arg(session_->levelCount()),
            QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel);
        if (answer != QMessageBox::Yes) return;
    }
    session_->insertLevel(at, blankLevel(session_->level(current_)));
    setChanged(at);
}

// Empties the three cell maps and clears the solidInvisible flag in a single edit. The header
// stays, so the background, paddle, speed and floor survive.
void EditorWindow::clearLevel() {
    if (session_->edit(current_, [](levels::LevelSource& level) {
            level.data.brickMap = {};
            level.data.hitMap = {};
            level.data.bonusMap = {};
            level.solidInvisible = false;
        }))
        levelChanged();
}

void EditorWindow::deleteLevel() {
    // The blank level takes its settings from the level being deleted and is built before the
    // session changes. setChanged then shows whatever stands at the same place.
    session_->deleteLevel(current_, blankLevel(session_->level(current_)));
    setChanged(current_);
}

// The session tells which level the step belonged to, or a negative number when there is nothing
// to undo. A step may have moved several levels, so setChanged goes over the whole list, and the
// window turns to that level.
void EditorWindow::undo() {
    const int level = session_->undo();
    if (level < 0) return;
    setChanged(level);
}

void EditorWindow::redo() {
    const int level = session_->redo();
    if (level < 0) return;
    setChanged(level);
}

// The copied cells stay in clip_ when another level or set is shown, so a pattern can be carried
// from one to the other.
void EditorWindow::copySelection() {
    if (!selection_) return;
    clip_ = copy(session_->level(current_), *selection_);
    statusBar()->showMessage(tr("Copied %1 x %2 cells").arg(clip_->columns).arg(clip_->rows), 3000);
}

// Does nothing until something has been copied. The grid, thumbnail and checks are refreshed only
// if the paste changed the level.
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

// Serves the panel's spin boxes and the speed list. On a change levelChanged leads back to
// showHeader, which updates the pixel and tick suffixes with its signals blocked, so the round
// ends there.
void EditorWindow::setHeader(HeaderField field, int value) {
    if (session_->edit(current_, [&](auto& level) { setHeaderField(level.data, field, value); })) levelChanged();
}

QString EditorWindow::gameProgram() {
    // The environment variable names another game program; unset or empty, the game is the
    // "velmora" beside the editor's own program.
    const QByteArray chosen = qgetenv("VELMORA_EDITOR_GAME");
    if (!chosen.isEmpty()) return QString::fromLocal8Bit(chosen);
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("velmora"));
}

// The game plays the set as it stands in the editor, saved or not, from a
// level file of its own; it keeps a throwaway score table, so the player's
// scores are never touched. The editor waits until the game's window closes.
void EditorWindow::playLevel() {
    // The game counts levels from 1: current_ 0 is passed as level 1.
    startGame(current_ + 1, tr("Playing level %1; close the game to come back").arg(current_ + 1));
}

// The whole set from level 1, as "Play it" plays one level: clearing a level
// goes on to the next.
void EditorWindow::playSet() { startGame(1, tr("Playing the set from level 1; close the game to come back")); }

void EditorWindow::startGame(int level, const QString& what) {
    // game_ doubles as the sign that a game runs. It must be null again before another can start,
    // and openSet and closeEvent refuse to go on while it is set.
    if (game_ != nullptr) return;
    session_->endStroke();
    if (!playFolder_.isValid()) return;
    const std::string file = QDir(playFolder_.path()).filePath(QStringLiteral("play.lev")).toStdString();
    try {
        std::vector<levels::NamedLevel> named;
        // Taken from the session, not from the set's files, so unsaved edits are played too.
        for (const levels::LevelSource& source : session_->levels()) named.push_back({"", source});
        levels::writeLevelFile(file, named);
    } catch (const std::exception& e) {
        QMessageBox::critical(this, tr("Velmora Level Editor"),
                              tr("The level could not be handed to the game:\n%1").arg(e.what()));
        return;
    }
    game_ = new QProcess(this);
    game_->setProcessChannelMode(QProcess::ForwardedChannels);
    connect(game_, &QProcess::finished, this, [this] {
        // The handler runs inside a signal of this very object, so deletion is left to the event
        // loop; a direct delete would destroy the sender while it is still emitting.
        game_->deleteLater();
        game_ = nullptr;
        centralWidget()->setEnabled(true);
        menuBar()->setEnabled(true);
        statusBar()->showMessage(tr("Back from the game"), 3000);
    });
    // A program that fails to start emits no finished signal, so the window is made usable again
    // here. Other errors, such as a crash, are still followed by finished, and cleaning up for
    // them here as well would do it twice.
    connect(game_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart) return;
        QMessageBox::critical(this, tr("Velmora Level Editor"),
                              tr("The game could not be started: %1").arg(game_->program()));
        game_->deleteLater();
        game_ = nullptr;
        centralWidget()->setEnabled(true);
        menuBar()->setEnabled(true);
    });
    // Done before start(), because a failure may be reported while start() still runs; its handler
    // enables the window again, and disabling it afterwards would leave it locked.
    centralWidget()->setEnabled(false);
    menuBar()->setEnabled(false);
    statusBar()->showMessage(what);
    // The arguments go as a list without a shell, so spaces in the path need no quotes. Level 3 is
    // started with --levels, the file's path, --try-level and 3.
    game_->start(gameProgram(), {QStringLiteral("--levels"), QString::fromStdString(file),
                                 QStringLiteral("--try-level"), QString::number(level)});
}

// Gives the first place that exists, as a file URL pointing at the part on making levels, or an
// empty URL if there is none, which showGuide takes as "not installed".
QUrl EditorWindow::guideUrl() {
    const QString program = QCoreApplication::applicationDirPath();
    QStringList places;
    // An editor run from its build folder reads the guide of its own sources.
    if (QFileInfo(program) == QFileInfo(QStringLiteral(VELMORA_EDITOR_BUILD_FOLDER)))
        places << QStringLiteral(VELMORA_EDITOR_SOURCE_GUIDE);
    // Relative to the program, so a moved installation still finds its guide: from /usr/bin this
    // leads to /usr/share/doc/velmora/PLAYING.md once the path is made canonical.
    places << QDir(program).filePath(QStringLiteral("../share/doc/velmora/PLAYING.md"))
           << QStringLiteral(VELMORA_EDITOR_INSTALLED_GUIDE) << QStringLiteral(VELMORA_EDITOR_SOURCE_GUIDE);
    for (const QString& place : places) {
        if (!QFileInfo::exists(place)) continue;
        QUrl url = QUrl::fromLocalFile(QFileInfo(place).canonicalFilePath());
        url.setFragment(QStringLiteral("making-your-own-levels"));
        return url;
    }
    return {};
}

void EditorWindow::showGuide() {
    const QUrl url = guideUrl();
    // Two failures share this box: an empty URL means that no guide was found, otherwise no
    // program took it, and the text then gives the path so that the user can open it by hand.
    if (url.isEmpty() || !QDesktopServices::openUrl(url))
        QMessageBox::information(
            this, tr("Velmora Level Editor"),
            url.isEmpty() ? tr("The player's guide is not installed. Its part \"Making your own levels\" tells how "
                               "the editor works.")
                          : tr("No program opens the player's guide here. It is %1, part \"Making your own levels\".")
                                .arg(url.toLocalFile()));
}

void EditorWindow::showTwins(int index, const TwinCheck& twins) {
    if (index != current_) return;
    // A negative index means that there is no twin to name.
    if (twins.nearest.twin < 0) {
        twinLabel_->setText(QStringLiteral("-"));
        return;
    }
    // Twin index 11 with likeness 0.934 that is too close reads "level 12, 0.93 alike (too
    // close)".
    twinLabel_->setText(tr("level %1, %2 alike%3")
                            .arg(twins.nearest.twin + 1)
                            .arg(twins.nearest.similarity, 0, 'f', 2)
                            .arg(twins.tooClose ? tr(" (too close)") : QString()));
}

void EditorWindow::showPlaytest(int index, const PlaytestCheck& playtest) {
    if (index != current_) return;
    perfectLabel_->setText(figuresText(playtest.perfect));
    humanLabel_->setText(figuresText(playtest.human));
    const QString alarm = QStringLiteral("color: #c00000; font-weight: bold");
    // The cases are tried from the most serious down, and the first that holds gives the verdict:
    // a level that ends at once was not played, so nothing is said about clearing it.
    if (playtest.endsAtOnce) {
        verdictLabel_->setText(tr("Not played: the level is over before it begins."));
        verdictLabel_->setStyleSheet(alarm);
    } else if (playtest.unclearable) {
        verdictLabel_->setText(tr("The perfect player cannot clear this level."));
        verdictLabel_->setStyleSheet(alarm);
    } else if (playtest.quick) {
        // The limit is kept in ticks, and dividing by the 50 ticks of a second gives the seconds
        // shown.
        verdictLabel_->setText(tr("The perfect player clears this level within %1 seconds: it is over almost at once.")
                                   .arg(kQuickClearTicks / 50));
        verdictLabel_->setStyleSheet(alarm);
    } else {
        verdictLabel_->setText(tr("The perfect player clears this level."));
        // Takes back the red that an earlier verdict may have left on the label.
        verdictLabel_->setStyleSheet(QString());
    }
}

// Returns true when the caller may drop the present set: nothing was unsaved, the save worked, or
// the user gave the changes up. A failed save counts as no, so the window and its changes stay.
bool EditorWindow::askToSave() {
    session_->endStroke();
    if (!session_->modified()) return true;
    const auto answer = QMessageBox::question(
        this, tr("Velmora Level Editor"), tr("The level set has changes that are not saved. Save them?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (ending_ || answer == QMessageBox::Cancel) return false;  // a session that ends keeps its recovery copy
    if (answer == QMessageBox::Save) return save();
    // The user gave the changes up, so the copy must go too, or it would be offered again the next
    // time this set is opened.
    discardRecovery();
    return true;
}

void EditorWindow::closeEvent(QCloseEvent* event) {
    // A session that ends closes without a question, even while a game runs. Otherwise a running
    // game or a cancelled question keeps the window open.
    if (!ending_ && (game_ != nullptr || !askToSave())) {
        event->ignore();
        return;
    }
    checks_->cancel();
    // After Discard the session still counts as modified, so a write by the timer would bring back
    // the copy just removed.
    recoveryTimer_.stop();
    event->accept();
}

void EditorWindow::endForSession() {
    if (ending_) return;
    // Set before the event loops are left: a question box that is open then returns, and askToSave
    // and offerRecovery look at this flag to see that nobody answered it.
    ending_ = true;
    session_->endStroke();
    // While the copy is on offer the session is freshly loaded and unmodified, and writeRecovery
    // would take that as a reason to delete the file.
    if (!offering_) writeRecovery();  // a copy still on offer stays as it is
    checks_->cancel();
    if (game_ != nullptr) game_->terminate();  // the game writes out its own state on SIGTERM
    // Leaves every event loop, an open question box's too: nothing is asked.
    QCoreApplication::exit(0);
}

void EditorWindow::writeRecovery() {
    recoveryTimer_.stop();
    const std::string path = recoveryPath(set_);
    // Undoing back to the saved state ends here as well: showLevel starts the timer while
    // recoveryWritten_ is not empty, and the outdated copy is then removed.
    if (!session_->modified()) {
        discardRecovery();
        return;
    }
    std::vector<RecoveredLevel> changed;
    for (const int i : session_->modifiedLevels())
        changed.push_back({i, session_->headings().at(static_cast<std::size_t>(i)), session_->level(i)});
    // The qualified name is needed: inside this method the plain name finds the member, which
    // hides the free function that makes the text.
    std::string text = vo::editor::writeRecovery(changed);
    // The same text is already on disk, so the file is left alone.
    if (text == recoveryWritten_) return;
    try {
        replaceFileAtomically(path, text);
        // Kept only after the file is in place. Had it been set earlier, a failed write would look
        // finished and the same text would not be tried again.
        recoveryWritten_ = std::move(text);
    } catch (const std::exception& e) {
        // The work goes on; the next change tries again.
        statusBar()->showMessage(tr("The recovery copy could not be written: %1").arg(QString::fromLocal8Bit(e.what())),
                                 5000);
    }
}

void EditorWindow::discardRecovery() {
    recoveryTimer_.stop();
    // With an error code, remove does not throw, and a copy that does not exist is no error.
    std::error_code ignored;
    std::filesystem::remove(recoveryPath(set_), ignored);
    // If the old text stayed here, making the same changes again would look already written, and
    // no new file would appear.
    recoveryWritten_.clear();
}

void EditorWindow::offerRecovery() {
    const std::string path = recoveryPath(set_);
    if (!std::filesystem::exists(path)) return;
    std::vector<RecoveredLevel> recovered;
    try {
        recovered = readRecovery(readWhole(path), session_->levelCount());
    } catch (const std::exception& e) {
        // Kept aside rather than thrown away: it may hold the author's work.
        const std::string aside = path + ".damaged";
        // The move may fail too; the error code keeps that from throwing out of this handler, and
        // the warning is shown either way.
        std::error_code ignored;
        std::filesystem::rename(path, aside, ignored);
        QMessageBox::warning(this, tr("Velmora Level Editor"),
                             tr("The recovery copy of this set cannot be read (%1). It is kept as %2.")
                                 .arg(QString::fromLocal8Bit(e.what()), QString::fromStdString(aside)));
        return;
    }
    // The copy is applied to duplicates, so the session stays untouched until the user agrees and
    // the result can be compared with what the files hold.
    std::vector<levels::LevelSource> levels = session_->levels();
    std::vector<std::string> headings = session_->headings();
    applyRecovery(recovered, levels, headings);
    if (levels == session_->levels() && headings == session_->headings()) {
        discardRecovery();  // the set's files already hold what it kept
        return;
    }
    const QDateTime when = QFileInfo(QString::fromStdString(path)).lastModified();
    QStringList numbers;
    // Stored indexes 0 and 4 are shown as "1, 5".
    for (const RecoveredLevel& level : recovered) numbers << QString::number(level.index + 1);
    QMessageBox ask(QMessageBox::Question, tr("Velmora Level Editor"),
                    //: %1 the date and time the recovery copy was written; %2 the numbers of the levels it keeps.
                    tr("The editor stopped on %1 with changes to this set that were not saved (levels %2). "
                       "Restore them?")
                        .arg(QLocale().toString(when, QLocale::ShortFormat), numbers.join(QStringLiteral(", "))),
                    QMessageBox::NoButton, this);
    QPushButton* restore = ask.addButton(tr("&Restore"), QMessageBox::AcceptRole);
    QPushButton* throwAway = ask.addButton(tr("&Throw away"), QMessageBox::DestructiveRole);
    ask.setDefaultButton(restore);
    // Set just for the time the box is open, so that endForSession knows to leave the copy as it
    // is.
    offering_ = true;
    ask.exec();
    offering_ = false;
    if (ending_) return;  // unanswered: the copy stays for the next start
    // Only the button throws the changes away; a box closed otherwise
    // restores them, which Undo takes back.
    if (ask.clickedButton() == throwAway) {
        discardRecovery();
        return;
    }
    // The window turns to the first level the copy lists, or to level 1 if it lists none.
    const int first = recovered.empty() ? 0 : recovered.front().index;
    (void)session_->replaceLevels(std::move(levels), std::move(headings), first);
    setChanged(first);
    // Writes at once instead of waiting for the timer that setChanged has started.
    // recoveryWritten_ was emptied on loading, so this also records what the file now holds.
    writeRecovery();
}

}  // namespace vo::editor
