#include "app/MainWindow.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <variant>

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QUrl>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include "app/BevelPanel.h"
#include "app/CoreTexts.h"
#include "app/Latin1Text.h"
#include "app/NameDialog.h"
#include "app/PlayerLibrary.h"
#include "app/PlayfieldView.h"
#include "app/SettingsMenu.h"
#include "app/SidePanel.h"
#include "app/WaylandCursor.h"
#include "app/WindowLook.h"
#include "assets/StoredPictures.h"
#include "common/Geometry.h"
#include "game/GameFiles.h"
#include "sound/SilentPlayer.h"

namespace vo::app {
namespace {

// Counts the game's open dialogs for as long as one is open, and lets the
// pointer reach them.
class ModalScope {
public:
    ModalScope(int& depth, PointerConfinement& confinement) : depth_(depth), confinement_(confinement) {
        ++depth_;
        confinement_.modalOpened();
    }
    ~ModalScope() {
        confinement_.modalClosed();
        --depth_;
    }
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

private:
    int& depth_;
    PointerConfinement& confinement_;
};

// The game breaks its lines with a carriage return, which a message box shows
// as a new line.
QString boxText(QString shown) {
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QChar('\r'), QChar('\n'));
    return shown;
}

}  // namespace

MainWindow::MainWindow(std::string appDir, QWidget* parent)
    : QWidget(parent),
      game_(std::make_unique<game::Game>(*this, appDir)),
      sound_(std::make_unique<sound::SilentPlayer>()),
      appDir_(std::move(appDir)) {
    setObjectName("mainWindow");
    setWindowTitle(windowCaption());
    setWindowIcon(QPixmap::fromImage(toQImage(assets::windowIcon())));
    setFixedSize(kClientSize);
    // A window of fixed size has nothing to maximise: no maximise button in
    // the desktop's title bar nor in Qt's own (full screen is F11).
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(gameFont(12));
    // The keys play too: the window takes them wherever the focus is in it.
    setFocusPolicy(Qt::StrongFocus);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(game_->state().timerInterval);
    connect(&timer_, &QTimer::timeout, this, [this] { timerFired(); });

    buildLayout();
    stage_ = std::make_unique<ZoomStage>(*this, *content_, *playfield_);
    input_ = std::make_unique<PlayInput>(
        *this, *game_, timer_,
        PlayInput::Hooks{[this](const game::Input& input) { play(input); }, [this] { return modalDepth_ > 0; },
                         [this] { setSoundOn(!soundOn()); }});
    library_ = std::make_unique<PlayerLibrary>(
        *this, *game_,
        PlayerLibrary::Hooks{[this](const QString& text, const QString& detail) { showErrorBox(text, detail, false); },
                             [this](const std::function<void()>& dialog) {
                                 ModalScope scope(modalDepth_, confinement_);
                                 dialog();
                             },
                             [this](const QString& levelFile) {
                                 levelSetChoice_ = QFile::encodeName(levelFile).toStdString();
                                 saveSettings();
                                 close();
                             },
                             [this] { return recorder_ ? recorder_->path() : std::string(); }});
    connectControls();
    appStateConnection_ =
        connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
            if (s != Qt::ApplicationActive) leftByPlayer();
        });
}

// The window's own parts go before its widgets do: nothing may reach them then.
MainWindow::~MainWindow() {
    disconnect(appStateConnection_);
    finishRecording();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    finishRecording();
    QWidget::closeEvent(event);
}

std::string MainWindow::finishRecording() {
    if (!recorder_) return {};
    if (const std::optional<RunRecorder::Trouble> trouble = recorder_->finish()) {
        std::fprintf(stderr, "velmora: %s\n", qPrintable(boxLine(trouble->text, trouble->detail)));
    }
    return recorder_->path();
}

// ---------------------------------------------------------------- recordings

void MainWindow::recordInto(const std::string& scoreDir) {
    recorder_ = std::make_unique<RunRecorder>(*game_, scoreDir);
}

void MainWindow::showRecording(replay::Recording recording, const QString& name) {
    replayName_ = name;
    replay_.emplace(*game_, std::move(recording));
    //: The caption while a recording is shown: %1 is the window's own caption, %2 the recording's file.
    setWindowTitle(tr("%1 - replay of %2").arg(windowCaption(), replayName_));
}

void MainWindow::timerFired() {
    if (replay_) return replayStep();
    // Inside a dialog of the game a handler is still running: the game takes
    // no tick then, and the firing is no chance for one.
    if (modalDepth_ > 0 || !game_->state().timerEnabled) return;
    input_->beforeTick();
    const long long step = recorder_ ? recorder_->tickChance() : 0;
    game_->timerTick();
    if (recorder_) tellRecordingTrouble(recorder_->tickDone(step));
    input_->afterTick();
}

// The steps of a replay at one firing, as many as its speed; the game timer
// stops at its end.
void MainWindow::replayStep() {
    if (modalDepth_ > 0 || replayPaused_) return;
    if (replay_->ended()) {
        timer_.stop();
        return;
    }
    for (int k = 0; k < replaySpeed_ && !replay_->ended() && modalDepth_ == 0; ++k) replay_->step();
    if (replay_->ended()) {
        timer_.stop();
        showReplayCaption();
    }
}

void MainWindow::showReplayCaption() {
    if (replay_->ended()) {
        //: The caption once a recording has been shown to its end: %1 is the window's own caption, %2 the recording's
        //: file.
        setWindowTitle(tr("%1 - replay of %2 (ended)").arg(windowCaption(), replayName_));
    } else if (replayPaused_) {
        //: The caption while the viewer has paused a recording: %1 is the window's own caption, %2 the recording's
        //: file.
        setWindowTitle(tr("%1 - replay of %2 (paused)").arg(windowCaption(), replayName_));
    } else if (replaySpeed_ > 1) {
        //: The caption while a recording is shown faster: %1 is the window's own caption, %2 the recording's file, %3
        //: how many times faster (2, 4 or 8).
        setWindowTitle(tr("%1 - replay of %2 (x%3)").arg(windowCaption(), replayName_).arg(replaySpeed_));
    } else {
        setWindowTitle(tr("%1 - replay of %2").arg(windowCaption(), replayName_));
    }
}

// Plus and minus (or Right and Left) show the replay faster or slower, x1 to
// x8; Space or P pauses it and goes on. The steps stay the recording's.
bool MainWindow::replayKey(QKeyEvent* event) {
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    switch (event->key()) {
        case Qt::Key_Plus:
        case Qt::Key_Equal:
        case Qt::Key_Right:
            replaySpeed_ = std::min(replaySpeed_ * 2, 8);
            break;
        case Qt::Key_Minus:
        case Qt::Key_Left:
            replaySpeed_ = std::max(replaySpeed_ / 2, 1);
            break;
        case Qt::Key_Space:
        case Qt::Key_P:
        case Qt::Key_Pause:
            if (replay_->ended()) return true;
            replayPaused_ = !replayPaused_;
            showBanner(replayPaused_ ? Banner::Paused : Banner::None);
            if (replayPaused_) {
                timer_.stop();
            } else if (startUpRuns_ > 0) {
                timer_.start();
            }
            break;
        default:
            return false;
    }
    if (!replay_->ended()) showReplayCaption();
    return true;
}

void MainWindow::tellTrouble(const std::string& text) {
    std::fprintf(stderr, "velmora: %s\n", text.c_str());
    troubles_.push_back(text);
    showTroubles();
}

void MainWindow::showTroubles() {
    if (startUpRuns_ == 0 || modalDepth_ > 0) return;
    // A note answers what the player just did (a zoom key) or says how the
    // window shows the game: it is shown at once.
    while (!notes_.empty()) {
        const QString text = notes_.front();
        notes_.erase(notes_.begin());
        if (messageSink_) {
            messageSink_(text, false);
        } else {
            auto box = makeMessageBox(text);
            showModal(*box);
        }
    }
    if (game_->state().timerEnabled) return;
    while (!troubles_.empty()) {
        const QString text = translatedCoreText(QString::fromStdString(troubles_.front()));
        troubles_.erase(troubles_.begin());
        showErrorBox(text, {}, true);
    }
}

void MainWindow::tellRecordingTrouble(std::optional<RunRecorder::Trouble> trouble) {
    if (trouble && !recordingTroubleTold_) recordingTrouble_ = std::move(trouble);
    if (!recordingTrouble_ || game_->state().timerEnabled || modalDepth_ > 0) return;
    recordingTroubleTold_ = true;
    const RunRecorder::Trouble told = *std::exchange(recordingTrouble_, std::nullopt);
    showErrorBox(told.text, told.detail, false);
}

void MainWindow::showErrorBox(const QString& text, const QString& detail, bool alreadySaid) {
    if (messageSink_) return messageSink_(text, true);
    if (!alreadySaid) std::fprintf(stderr, "velmora: %s\n", qPrintable(boxLine(text, detail)));
    auto box = makeErrorBox(text, detail);
    showModal(*box);
}

void MainWindow::buildLayout() {
    auto* panel2 = new BevelPanel(BevelPanel::Edge::Raised, QColor(Qt::black), this);
    content_ = panel2;
    panel2->setObjectName("windowFrame");
    panel2->setGeometry(0, 0, 792, 532);
    auto* panel4 = new BevelPanel(BevelPanel::Edge::Lowered, QColor(Qt::black), panel2);
    playfieldFrame_ = panel4;
    // The pointer is held from one pixel left of the playfield, on this
    // frame: a click there is a click on the playfield.
    panel4->installEventFilter(this);
    panel4->setObjectName("playfieldFrame");
    panel4->setGeometry(1, 1, 632, 530);
    playfield_ = new PlayfieldView(panel4);
    playfield_->setObjectName("playfield");
    playfield_->setGeometry(1, 1, kPlayfieldWidth, kPlayfieldHeight);
    playfield_->setFrame(reinterpret_cast<const uchar*>(game_->frame().data()));
    side_ = new SidePanel(panel2);
    side_->setGeometry(633, 1, 158, 530);
    // A click on a high-score row shows the game that made it.
    for (int row = 0; row < SidePanel::kHighScoreRows; ++row) {
        side_->nameLabel(row)->installEventFilter(this);
        side_->highScore(row)->installEventFilter(this);
    }
}

void MainWindow::playfieldPressed(Qt::MouseButton b) {
    if (b == Qt::RightButton) {
        play(game::PlayfieldPressed{game::MouseButton::Right});
    } else if (b == Qt::LeftButton) {
        play(game::PlayfieldPressed{game::MouseButton::Left});
    } else if (b == Qt::MiddleButton) {
        play(game::PlayfieldPressed{game::MouseButton::Middle});
    }
}

void MainWindow::connectControls() {
    connect(playfield_, &PlayfieldView::mousePressed, this, [this](Qt::MouseButton b, QPoint) { playfieldPressed(b); });
    connect(playfield_, &PlayfieldView::mouseMoved, this, [this](QPoint at) {
        input_->mouseMoved(at.x());  // the mouse takes the pointer back
        play(game::PointerMoved{at.x()});
    });
    const game::Mode modes[] = {game::Mode::Championship, game::Mode::FreeLevel, game::Mode::Demo};
    for (int i = 0; i < 3; ++i) {
        connect(side_->modeButton(i), &PowerButton::clicked, this,
                [this, mode = modes[i]] { play(game::ModeClicked{mode}); });
    }
    connect(side_->spinner(), &Spinner::upClicked, this, [this] { play(game::SpinnerClicked{game::Arrow::Up}); });
    connect(side_->spinner(), &Spinner::downClicked, this, [this] { play(game::SpinnerClicked{game::Arrow::Down}); });
    connect(side_->webButton(), &PictureButton::clicked, this, [this] { play(game::WebSiteClicked{}); });
    connect(side_, &SidePanel::menuAsked, this, [this](QPoint at) {
        const std::unique_ptr<QMenu> menu = makeSettingsMenu();
        {
            ModalScope scope(modalDepth_, confinement_);
            menu->exec(at);
        }
        showTroubles();  // a choice that could not be kept
    });
}

// A replay plays the recording's inputs alone.
void MainWindow::play(const game::Input& input) {
    if (replay_) return;
    if (startUpRuns_ == 0 && !std::holds_alternative<game::PointerMoved>(input) &&
        !std::holds_alternative<game::FocusLost>(input)) {
        beforeStartUp_ = input;  // the game takes no input before its start-up: kept for after it
        return;
    }
    // A mode button throws the game under way away: asked first, and the
    // click reaches the game only after Yes (a recording holds no click the
    // player took back).
    const bool canHandle = game_->state().started && modalDepth_ == 0;
    if (std::holds_alternative<game::ModeClicked>(input) && gameUnderWay_ && canHandle) {
        if (!abandonAsked()) {
            refreshSidePanel();  // the button's light as the game holds it
            return;
        }
    }
    const bool wasRunning = game_->state().timerEnabled;
    game_->handle(input);
    // The player paused: a paused game is silent. (A lost life or the game's
    // end stop the timer too, and their sounds go on.)
    if (canHandle) followPlay(&input, wasRunning);
}

void MainWindow::followPlay(const game::Input* input, bool wasRunning) {
    const game::GameState& s = game_->state();
    if (input != nullptr) {
        if (std::holds_alternative<game::ModeClicked>(*input)) {
            gameUnderWay_ = false;
            showBanner(Banner::None);
        } else if (const auto* press = std::get_if<game::PlayfieldPressed>(input);
                   press && press->button != game::MouseButton::Right) {
            if (!wasRunning && s.timerEnabled && !s.demoMode) gameUnderWay_ = true;
        } else if (press || std::holds_alternative<game::FocusLost>(*input)) {
            if (gameUnderWay_ && !s.timerEnabled) showBanner(Banner::Paused);
        }
    }
    if (s.timerEnabled) {
        showBanner(Banner::None);
    } else {
        showTroubles();  // held while the game ran
    }
}

bool MainWindow::abandonAsked() {
    // The question comes with the game paused, as a right click pauses it.
    if (game_->state().timerEnabled) play(game::PlayfieldPressed{game::MouseButton::Right});
    QMessageBox box(QMessageBox::Question, applicationTitle(), tr("Abandon the game in progress?"),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName("AbandonQuestion");
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    ModalScope scope(modalDepth_, confinement_);
    return box.exec() == QMessageBox::Yes;
}

void MainWindow::showBanner(Banner banner) {
    banner_ = banner;
    switch (banner) {
        case Banner::None:
            playfield_->setBanner({}, true);
            break;
        case Banner::Paused:
            //: Over the playfield while the game is paused; at most 340 pixels in the 20-pixel type.
            playfield_->setBanner(tr("Paused"), true);
            break;
        case Banner::Waiting:
            //: Over the playfield while the paddle waits for the next ball; at most 340 pixels in the 20-pixel type.
            playfield_->setBanner(tr("Click or press Space"), false);
            break;
    }
}

// ---------------------------------------------------------------- zoom

void MainWindow::useSettings(const std::string& path, bool mayWrite, const settings::Settings& saved,
                             const settings::Settings& oneRun) {
    settingsPath_ = mayWrite ? path : std::string();
    settings_ = saved;
    // --mute holds for this run alone: the file keeps the player's choice.
    sound_->setVolume(saved.volume);
    showSoundOn(saved.sound && oneRun.sound);
    const int asked = oneRun.zoom != 0 ? oneRun.zoom : saved.zoom;
    bool fullScreen = oneRun.fullScreen || saved.fullScreen;
    if (!fullScreen && !stage_->windowFits()) {
        fullScreen = true;
        tellNote(
            tr("The game's window does not fit this screen with its title bar: the game plays in full screen. "
               "F11 shows it in a window."));
    }
    showZoomed(asked, fullScreen);
    if (oneRun.zoom != 0 && stage_->zoom() < oneRun.zoom) {
        std::fprintf(stderr, "velmora: %s\n", qPrintable(zoomRefused(oneRun.zoom)));
    }
    // What the command line set for this run is not the player's lasting choice.
    settings_.zoom = saved.zoom;
    settings_.fullScreen = saved.fullScreen;
}

QString MainWindow::zoomRefused(int asked) const {
    //: %1 is the zoom asked for (2 or 3), %2 the zoom the window shows.
    return tr("A zoom of %1 x does not fit this screen: the window shows the game %2 x.")
        .arg(asked)
        .arg(stage_->zoom());
}

void MainWindow::tellNote(const QString& text) {
    std::fprintf(stderr, "velmora: %s\n", qPrintable(boxLine(text)));
    notes_.push_back(text);
    showTroubles();
}

void MainWindow::saveSettings() {
    if (settingsPath_.empty() || replay_) return;
    try {
        settings::saveSettings(settingsPath_, settings_, levelSetChoice_);
    } catch (const std::exception& e) {
        if (settingsTroubleTold_) return;
        settingsTroubleTold_ = true;
        // Told once, in a box when no play is held up by it: the choice holds
        // for this run.
        tellTrouble("The settings file " + settingsPath_ + " cannot be written (" + e.what() +
                    "). Your settings hold until the game ends.");
    }
}

// The pointer's fence is lifted while the window changes, and set again
// around the playfield where it now is.
void MainWindow::showZoomed(int zoom, bool fullScreen) {
    const bool wasConfined = confinement_.isConfined();
    if (wasConfined) confinement_.release();
    stage_->show(zoom, fullScreen);
    if (wasConfined) confinePointer();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!stage_) return;  // the window is being built
    stage_->place();
    if (confinement_.isConfined()) confinePointer();
}

void MainWindow::chooseZoom(int zoom) {
    if (zoom < 1 || zoom > ZoomStage::kWidestZoom) return;
    if (zoom > largestZoom()) {
        // Said once a run: the window stays as it is.
        if (!zoomRefusalTold_) {
            zoomRefusalTold_ = true;
            tellNote(zoomRefused(zoom));
        }
        return;
    }
    showZoomed(zoom, false);
    settings_.zoom = stage_->zoom();
    settings_.fullScreen = false;
    saveSettings();
}

void MainWindow::chooseFullScreen(bool on) {
    showZoomed(stage_->zoom(), on);
    // The zoom stays the player's lasting one: a zoom given for one run is
    // not written with it.
    settings_.fullScreen = stage_->fullScreen();
    saveSettings();
}

bool MainWindow::windowKey(QKeyEvent* event) {
    const auto mods = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    const int key = event->key();
    if (key == Qt::Key_F1 && mods == Qt::NoModifier) {
        showKeysHelp();
        return true;
    }
    if (key == Qt::Key_F11 || (mods == Qt::AltModifier && (key == Qt::Key_Return || key == Qt::Key_Enter))) {
        chooseFullScreen(!stage_->fullScreen());
        return true;
    }
    if (!(mods & Qt::ControlModifier)) return false;
    switch (key) {
        case Qt::Key_1:
        case Qt::Key_2:
        case Qt::Key_3:
            chooseZoom(key - Qt::Key_0);
            return true;
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            chooseZoom(stage_->zoom() + 1);
            return true;
        case Qt::Key_Minus:
            chooseZoom(std::max(1, stage_->zoom() - 1));
            return true;
        default:
            return false;
    }
}

// ---------------------------------------------------------------- sound

void MainWindow::setSoundOn(bool on) {
    showSoundOn(on);
    settings_.sound = on;
    saveSettings();
}

void MainWindow::showSoundOn(bool on) {
    sound_->setMuted(!on);
    side_->mutedMark()->setVisible(!on);
}

void MainWindow::setVolume(int percent) {
    settings_.volume = std::clamp(percent, 0, settings::kFullVolume);
    sound_->setVolume(settings_.volume);
    saveSettings();
}

void MainWindow::setSoundPlayer(std::unique_ptr<sound::SoundPlayer> player) {
    const bool muted = sound_->muted();
    sound_ = player ? std::move(player) : std::make_unique<sound::SilentPlayer>();
    sound_->setMuted(muted);
    sound_->setVolume(settings_.volume);
}

void MainWindow::cuesHappened(const game::CueList& cues) {
    sound_->play(cues);
    for (const game::CueAt& c : cues) {
        if (c.cue == game::Cue::GameOver) {
            // Play is over: the pointer goes free before the box, and stays
            // free once it is closed, for the mode buttons.
            gameUnderWay_ = false;
            showBanner(Banner::None);
            if (!replay_) confinement_.release();
        } else if (c.cue == game::Cue::LifeLost && gameUnderWay_) {
            showBanner(Banner::Waiting);
        }
    }
}

// ---------------------------------------------------------------- the settings menu and its rooms

void MainWindow::showKeysHelp() {
    // Help in the middle of play would cost the ball: the game pauses first.
    if (!replay_ && game_->state().timerEnabled && modalDepth_ == 0) {
        play(game::PlayfieldPressed{game::MouseButton::Right});
    }
    QMessageBox box(QMessageBox::Information, applicationTitle(), SettingsMenu::keysHelpText(), QMessageBox::Ok, this);
    box.setObjectName("KeysHelpBox");
    ModalScope scope(modalDepth_, confinement_);
    box.exec();
}

// The menu shows the settings as the window holds them; what the player
// chooses comes back to the window, which takes it and keeps it.
std::unique_ptr<QMenu> MainWindow::makeSettingsMenu() {
    const SettingsMenu::Shown shown{soundOn(), settings_.volume, stage_->zoom(), stage_->fullScreen(), largestZoom()};
    auto menu = std::make_unique<SettingsMenu>(
        shown,
        SettingsMenu::Choices{[this](bool on) { setSoundOn(on); }, [this](int percent) { setVolume(percent); },
                              [this](int zoom) { chooseZoom(zoom); }, [this](bool on) { chooseFullScreen(on); },
                              [this] { showKeysHelp(); }},
        this);
    // A replay is for watching: it switches to nothing.
    if (!replay_) library_->addMenuItems(*menu);
    return menu;
}

void MainWindow::showLevelSet(const QString& levelFile) {
    library_->setLevelSet(levelFile);
    setWindowTitle(library_->caption());
}

// ---------------------------------------------------------------- keys

void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (!event->isAutoRepeat() && windowKey(event)) return;
    if (replay_ && replayKey(event)) return;
    if (!input_->keyPressed(*event)) QWidget::keyPressEvent(event);
}

void MainWindow::keyReleaseEvent(QKeyEvent* event) {
    if (!input_->keyReleased(*event)) QWidget::keyReleaseEvent(event);
}

// ---------------------------------------------------------------- life cycle

void MainWindow::showEvent(QShowEvent* event) {
    if (!shownOnce_) {
        shownOnce_ = true;
        if (windowHandle() != nullptr) {
            windowHandle()->installEventFilter(this);
            waylandCursor_ = WaylandCursor::create(*windowHandle());
        }
        if (const QScreen* s = screen(); s && !stage_->fullScreen()) {
            const QRect desk = s->availableGeometry();
            move(desk.center() - QPoint(width() / 2, height() / 2));
        }
    }
    QWidget::showEvent(event);
}

void MainWindow::whenFirstPainted(std::function<void()> work) {
    if (paintedOnce_) {
        work();
        return;
    }
    afterFirstPaint_.push_back(std::move(work));
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // While the pointer is held, the one column of the frame it reaches
    // (left of the playfield) is the playfield's: a right click there pauses.
    if (watched == playfieldFrame_ && event->type() == QEvent::MouseButtonPress && confinement_.isConfined()) {
        playfieldPressed(static_cast<QMouseEvent*>(event)->button());
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (int row = 0; row < SidePanel::kHighScoreRows; ++row) {
            if ((watched == side_->nameLabel(row) || watched == side_->highScore(row)) && !replay_ &&
                library_->openRowsRecording(row)) {
                return true;
            }
        }
    }
    // The window system shows the window: it is painted and put on screen
    // while this event is handled, and the work waiting for that runs after.
    if (watched == windowHandle() && event->type() == QEvent::Expose && !paintedOnce_ && windowHandle()->isExposed()) {
        paintedOnce_ = true;
        windowHandle()->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] {
            for (auto& work : std::exchange(afterFirstPaint_, {})) work();
        });
    }
    return QWidget::eventFilter(watched, event);
}

bool MainWindow::event(QEvent* event) {
    // No key-up comes to a window that has lost the focus: no key stays held.
    if (event->type() == QEvent::WindowDeactivate) input_->windowDeactivated();
    if (event->type() == QEvent::WindowActivate && shownOnce_ && startUpRuns_ == 0) {
        // The start-up asks the name in a modal dialog: let the activation finish first.
        QTimer::singleShot(0, this, [this] { runStartUpOnce(); });
    }
    if (event->type() == QEvent::WindowDeactivate && confinement_.isConfined()) {
        // Once the focus has settled: gone to another program, not to a dialog of ours.
        QTimer::singleShot(0, this, [this] {
            if (!QApplication::activeWindow()) leftByPlayer();
        });
    }
    return QWidget::event(event);
}

bool MainWindow::runStartUpOnce() {
    if (startUpRuns_ > 0) return false;
    ++startUpRuns_;
    game_->start();
    library_->tableAtStartUp(library_->tableRows());
    showTroubles();
    if (recorder_) tellRecordingTrouble(recorder_->startUpDone());
    if (startLevel_ > 0) goToStartLevel();
    // The click that brought the window up (and with it the start-up's
    // questions and boxes) still does what the player clicked for.
    if (const std::optional<game::Input> first = std::exchange(beforeStartUp_, std::nullopt)) play(*first);
    if (replay_) {
        // The viewer need not watch the time the player took before playing.
        replay_->skipToPlay();
        timer_.setInterval(game_->state().timerInterval);
        timer_.start();
    }
    return true;
}

void MainWindow::goToStartLevel() {
    const auto shown = [this] { return game_->state().levelDisplay.value(); };
    // A level that could not be read leaves levelReady false: its error box
    // has been shown, and every further arrow would only show it again.
    play(game::ModeClicked{game::Mode::FreeLevel});
    while (game_->state().levelReady && shown() < startLevel_) {
        const auto before = shown();
        play(game::SpinnerClicked{game::Arrow::Up});
        if (shown() == before) break;  // the spinner is at the best level
    }
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized)) {
        leftByPlayer();
    }
    // A desktop that maximises the window all the same (a double click on
    // its title bar) gets full screen, the one larger window the game has.
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized) &&
        !(windowState() & Qt::WindowFullScreen) && !stage_->fullScreen()) {
        QTimer::singleShot(0, this, [this] {
            if (!stage_->fullScreen()) chooseFullScreen(true);
        });
    }
    QWidget::changeEvent(event);
}

void MainWindow::leftByPlayer() {
    if (!confinement_.isConfined()) return;
    // Inside a dialog of the game a handler is still running: the game cannot
    // pause now, but the pointer must go free all the same.
    if (modalDepth_ == 0) play(game::FocusLost{});
    confinement_.release();
}

// ---------------------------------------------------------------- Host

void MainWindow::timerChanged(bool enabled, int intervalMs) {
    if (timer_.interval() != intervalMs) timer_.setInterval(intervalMs);
    if (enabled) showBanner(Banner::None);
    if (recorder_) recorder_->timerChanged(enabled, intervalMs);
    // A replay's steps go on at the game's speed, whether the game timer runs or not.
    if (replay_) return;
    if (!enabled) {
        timer_.stop();
    } else if (!timer_.isActive()) {
        timer_.start();
    }
}

// A paused game is silent; a lost life or the game's end are no pause, and
// what they sound goes on.
void MainWindow::playPaused() { sound_->setPaused(true); }

void MainWindow::playResumed() { sound_->setPaused(false); }

// A sound device that went away, or was never there, is looked for once more.
void MainWindow::levelSetUp() { sound_->levelSetUp(); }

// Hidden over the playfield's frame as well: the pointer is held from one
// pixel left of the playfield, and that pixel is the frame's.
void MainWindow::cursorChanged(bool hidden) {
    if (replay_) return;  // the pointer is the viewer's
    playfield_->setCursor(hidden ? Qt::BlankCursor : Qt::ArrowCursor);
    if (hidden) {
        playfieldFrame_->setCursor(Qt::BlankCursor);
    } else {
        playfieldFrame_->unsetCursor();
    }
    stage_->hideCursor(hidden);
    if (waylandCursor_) waylandCursor_->setHidden(hidden);
}

void MainWindow::confinePointer() {
    if (replay_) return;
    confinement_.confine(confinementRect(playfieldOrigin(), stage_->shownZoom()));
}

void MainWindow::releasePointer() { confinement_.release(); }

std::unique_ptr<QMessageBox> MainWindow::makeMessageBox(const QString& text) {
    auto box =
        std::make_unique<QMessageBox>(QMessageBox::NoIcon, applicationTitle(), boxText(text), QMessageBox::Ok, this);
    box->setObjectName("MessageBox");
    return box;
}

std::unique_ptr<QMessageBox> MainWindow::makeErrorBox(const QString& text, const QString& detail) {
    auto box =
        std::make_unique<QMessageBox>(QMessageBox::Critical, applicationTitle(), boxText(text), QMessageBox::Ok, this);
    box->setObjectName("ErrorBox");
    if (!detail.isEmpty()) box->setInformativeText(detail);
    return box;
}

QString MainWindow::boxLine(const QString& text, const QString& detail) {
    const QString line = boxText(text).simplified();
    return detail.isEmpty() ? line : line + " (" + detail.simplified() + ")";
}

void MainWindow::showModal(QMessageBox& box) {
    ModalScope scope(modalDepth_, confinement_);
    box.exec();
}

// The game's messages and errors come in its own English: the player reads
// them in the window's language.
void MainWindow::showMessage(const std::string& text) {
    QString shown = translatedCoreText(fromLatin1Text(text));
    if (text.starts_with(game::kDamagedScoreKeptPrefix)) {
        heldScoreError_.reset();  // this box says it all
        scoreFileDamaged_ = true;
        if (replay_) {
            // A replay lays the recorded score file in a folder of its own that
            // goes with the window: the copy the game made there is no copy of
            // the player's.
            shown = tr("The recorded score file was damaged. A replay keeps nothing: no copy of it was kept.");
        } else {
            // The copy as the game names it, in the score file's folder.
            QString kept = fromLatin1Text(text.substr(std::char_traits<char>::length(game::kDamagedScoreKeptPrefix)));
            if (kept.endsWith(QChar('.'))) kept.chop(1);
            const QString scoreFile = QString::fromLocal8Bit(game_->scoreFilePath().c_str());
            if (!kept.startsWith(QChar('/'))) kept = QFileInfo(scoreFile).absolutePath() + "/" + kept;
            //: %1 is the score file, %2 the copy of it that was kept.
            shown = tr("The score file %1 was damaged and could not be read. It was kept as %2, and a new table "
                       "of the best scores starts.")
                        .arg(scoreFile, kept);
        }
    }
    showHeldScoreError();
    if (messageSink_) return messageSink_(shown, false);
    std::fprintf(stderr, "velmora: %s\n", qPrintable(boxLine(shown)));
    auto box = makeMessageBox(shown);
    showModal(*box);
}

void MainWindow::showError(const std::string& text) { showErrorWithDetail(text, {}); }

void MainWindow::showErrorWithDetail(const std::string& text, const std::string& detail) {
    const QString shownDetail = QString::fromLocal8Bit(detail.c_str());
    const QString shown = translatedCoreText(fromLatin1Text(text));
    if (holdsScoreReadError(shownDetail)) {
        heldScoreError_.emplace(shown, shownDetail);
        return;
    }
    showHeldScoreError();
    showErrorBox(withScoresForThisSession(shown, shownDetail), shownDetail, false);
}

// The start-up reads the score file before it asks the name: an error about
// the file itself with no reason of the system's is its content.
bool MainWindow::holdsScoreReadError(const QString& detail) const {
    return !nameAsked_ && startUpRuns_ > 0 && !detail.isEmpty() &&
           detail == QString::fromLocal8Bit(game_->scoreFilePath().c_str());
}

void MainWindow::showHeldScoreError() {
    if (!heldScoreError_) return;
    const auto [text, detail] = *std::exchange(heldScoreError_, std::nullopt);
    scoreFileDamaged_ = true;
    (void)text;  // the file's own bytes: never shown
    showErrorBox(tr("The score file was damaged and could not be read."), detail, false);
}

QString MainWindow::withScoresForThisSession(const QString& text, const QString& detail) const {
    if (replay_ || detail.isEmpty()) return text;
    const QString scoreFile = QString::fromLocal8Bit(game_->scoreFilePath().c_str());
    const QString about = detail.section(QStringLiteral(": "), 0, 0);
    // The score file itself, or a folder on the way to it that cannot be written.
    const bool scorePath = about == scoreFile || scoreFile.startsWith(about + "/") || about == QLatin1String("/");
    const bool reading = detail == scoreFile;
    if (!scorePath || reading) return text;
    return text + QLatin1Char('\n') + tr("The best scores are kept for this session only.");
}

std::optional<std::string> MainWindow::askName(const std::string& prefill) {
    if (replay_) return replay_->name();  // OK on the field as the player left it
    showHeldScoreError();
    nameAsked_ = true;
    // A damaged score file's bytes never reach the field.
    const std::string offered = scoreFileDamaged_ ? std::string() : prefill;
    if (nameAnswer_) return nameAnswer_(offered);
    ModalScope scope(modalDepth_, confinement_);
    NameDialog dialog(fromLatin1Text(offered), this);
    // Cancel keeps the name offered: after a damaged file, the empty field.
    if (dialog.exec() != QDialog::Accepted) return scoreFileDamaged_ ? std::optional(offered) : std::nullopt;
    return toLatin1Text(dialog.text());
}

void MainWindow::openWebSite() { QDesktopServices::openUrl(QUrl(webSite())); }

void MainWindow::refresh() {
    refreshSidePanel();
    // The view shows the game's frame in place; should the frame ever move in
    // memory, follow it (and repaint it whole).
    const auto* frame = reinterpret_cast<const uchar*>(game_->frame().data());
    if (playfield_->image().constBits() != frame) playfield_->setFrame(frame);
    std::vector<QRect> changed;
    for (const display::IntRect& r : game_->composeChanges()) {
        changed.emplace_back(r.left, r.top, r.width(), r.height());
    }
    playfield_->showChanges(changed);
}

void MainWindow::refreshSidePanel() {
    library_->tableShown();
    const game::GameState& s = game_->state();
    side_->level()->setValue(s.levelDisplay.value());
    side_->score()->setValue(s.scoreDisplay.value());
    side_->lifes()->setValue(s.livesDisplay.value());
    for (int i = 0; i < 3; ++i) side_->modeButton(i)->setActive(s.modeLights[static_cast<std::size_t>(i)]);
    side_->spinner()->setVisible(s.spinnerVisible);
    const auto& rows = s.highScores.panel();
    for (int row = 0; row < SidePanel::kHighScoreRows; ++row) {
        const auto k = static_cast<std::size_t>(row);
        const QString name = fromLatin1Text(rows[k].name);
        if (side_->nameLabel(row)->text() != name) side_->nameLabel(row)->setText(name);
        side_->highScore(row)->setValue(rows[k].value);
    }
}

}  // namespace vo::app
