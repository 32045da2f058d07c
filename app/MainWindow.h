#pragma once

#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/PlayInput.h"
#include "app/PointerConfinement.h"
#include "app/ReplayDriver.h"
#include "app/RunRecorder.h"
#include "app/ZoomStage.h"
#include "game/Game.h"
#include "game/Host.h"
#include "replay/Recording.h"
#include "settings/Settings.h"
#include "sound/SoundPlayer.h"

class QMenu;
class QMessageBox;

namespace vo::app {

class BevelPanel;
class PlayerLibrary;
class PlayfieldView;
class SidePanel;
class WaylandCursor;

// The game's one window (mainWindow): the playfield on the left, the side panel on
// the right, 792 x 532 and fixed. It owns the game and is its host: it runs the
// game timer, shows the cursor, keeps the pointer over the playfield while the
// player plays, shows the dialogs and draws what the game holds. Its rooms do
// the rest: the zoom stage shows it scaled (ZoomStage), the keys and gamepads
// play beside the mouse (PlayInput), a recording is shown in place of play
// (ReplayDriver), the settings menu offers the player's settings
// (SettingsMenu), and the level sets, the recordings and the level editor are
// reached from it and from the high-score rows (PlayerLibrary).
class MainWindow : public QWidget, public game::Host {
    Q_OBJECT
public:
    static constexpr QSize kClientSize = ZoomStage::kContentSize;

    // `appDir`: the game folder with its trailing separator.
    explicit MainWindow(std::string appDir, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Answers the name question without a dialog (the screenshot run, tests).
    using NameAnswer = std::function<std::optional<std::string>(const std::string& prefill)>;
    void setNameAnswer(NameAnswer answer) { nameAnswer_ = std::move(answer); }
    // Shows message and error boxes through this instead of a dialog (tests).
    using MessageSink = std::function<void(const QString& text, bool error)>;
    void setMessageSink(MessageSink sink) { messageSink_ = std::move(sink); }

    // The start-up sequence, run at the first activation after the window is
    // shown and never again. Returns whether this call ran it.
    bool runStartUpOnce();
    [[nodiscard]] int startUpRuns() const noexcept { return startUpRuns_; }

    // Records this run into `scoreDir`/replays/ (with its trailing '/'): the
    // window program does, the tests and the screenshot do not. Call before the
    // window shows.
    void recordInto(const std::string& scoreDir);
    // Writes out the rest of the recording, as a window close does; its
    // file, "" when nothing is recorded. Later calls write nothing more.
    std::string finishRecording();
    [[nodiscard]] const RunRecorder* recorder() const noexcept { return recorder_.get(); }
    // Shows `recording` (named `name` in the caption) in place of play: the
    // recorded name answer and inputs, at the game's speed, up to its end. The
    // player's clicks do nothing and the pointer is never held. Call before the
    // window shows.
    void showRecording(replay::Recording recording, const QString& name);
    [[nodiscard]] bool replayEnded() const noexcept { return replay_ && replay_->ended(); }
    // How fast the replay is shown: steps of the game at each firing of the
    // game timer (1, 2, 4, 8), and whether the viewer paused it. The steps
    // are the recording's whatever the speed.
    [[nodiscard]] int replaySpeed() const noexcept { return replaySpeed_; }
    [[nodiscard]] bool replayPaused() const noexcept { return replayPaused_; }
    // Once the start-up has run, goes to level `level` in Free Level mode the
    // way a player does: the Free Level button, then the spinner's up arrow
    // until the level display shows it. The score table must let the spinner
    // get there. An error on the way (a damaged level file) stops it where the
    // error box was shown. Call before the window shows.
    void startOnLevel(int level) { startLevel_ = level; }

    // --- the player's settings ---
    // Takes the settings file at `path` (made with its folder when first
    // written; "" keeps the settings in memory) and shows the window as it
    // says, with `oneRun` beside it for this run only (a zoom of 0 and false
    // leave the file's). A damaged or unreadable file is told once.
    void useSettings(const std::string& path, bool mayWrite, const settings::Settings& saved,
                     const settings::Settings& oneRun);
    [[nodiscard]] const settings::Settings& settings() const noexcept { return settings_; }
    // The level set chosen in the menu as the settings file keeps it ("" for
    // the game's own levels): written back with every other choice.
    void keepLevelSetChoice(std::string levelFile) { levelSetChoice_ = std::move(levelFile); }
    [[nodiscard]] const std::string& levelSetChoice() const noexcept { return levelSetChoice_; }
    // Tells the player of something that went wrong beside the game (a
    // settings file): on standard error now, and in a box once the start-up
    // has run and no play is held up by it.
    void tellTrouble(const std::string& text);

    // Sound on or off, the player's choice (M, the settings menu): heard at
    // once and kept in the settings file. A run muted by --mute is turned on
    // this way too.
    void setSoundOn(bool on);
    // Whether the sound is heard now: the menu ticks it, M turns it over.
    [[nodiscard]] bool soundOn() const { return !sound_->muted(); }
    // The volume in per cent (0..100), the player's choice, kept in the settings file.
    void setVolume(int percent);
    // Plays the game's cues through `player` (the window program's SDL
    // player); without one the window is silent.
    void setSoundPlayer(std::unique_ptr<sound::SoundPlayer> player);
    [[nodiscard]] sound::SoundPlayer& soundPlayer() noexcept { return *sound_; }
    // The settings menu of a right click on the side panel (SettingsMenu),
    // with the ways to the level sets, the recordings and the level editor
    // below unless a recording is shown. Returns it built, for the caller to show.
    [[nodiscard]] std::unique_ptr<QMenu> makeSettingsMenu();
    // --- level sets, recordings and the editor ---
    // The level set in play: its level file by its full path ("" for the
    // game's own levels), named in the caption. Call before the window shows.
    void showLevelSet(const QString& levelFile);
    // The level sets, the recordings and the level editor (the menu's lower part).
    [[nodiscard]] PlayerLibrary& library() noexcept { return *library_; }
    // The help box of the keys (F1, the settings menu); a game in play
    // pauses first.
    void showKeysHelp();

    // --- what the player is told over the playfield ---
    // A game the player has started and not lost yet (Championship or Free
    // Level): a mode button asks before it throws it away.
    [[nodiscard]] bool gameUnderWay() const noexcept { return gameUnderWay_; }
    // The banner over the playfield: none, the game paused, or the paddle
    // waiting for the next ball after a lost one.
    enum class Banner { None, Paused, Waiting };
    [[nodiscard]] Banner banner() const noexcept { return banner_; }

    // --- how large the window shows the game ---
    // Every pixel of the game k x k times (1..largestZoom()); full screen
    // shows it at the largest whole zoom that fits, centred on black. The
    // game goes on where it was.
    void showZoomed(int zoom, bool fullScreen);
    [[nodiscard]] int zoom() const noexcept { return stage_->zoom(); }
    [[nodiscard]] bool fullScreen() const noexcept { return stage_->fullScreen(); }
    // The largest zoom whose window fits the screen's available area.
    [[nodiscard]] int largestZoom() const { return stage_->largestZoom(); }
    // Where the playfield's top-left pixel is in the window, and its zoom.
    [[nodiscard]] QPoint playfieldOrigin() const { return stage_->playfieldOrigin(); }
    [[nodiscard]] int shownZoom() const noexcept { return stage_->shownZoom(); }

    // The window stopped being the active window of the desktop, or was
    // minimised: a game in play pauses as a right click pauses it, so that the
    // pointer never stays fenced in while the player is elsewhere.
    void leftByPlayer();

    // Lets the gamepads play beside the keys and the mouse (the window program
    // does; the tests that need it ask). Without SDL's game controllers the
    // game plays on without them and says so on standard error.
    void useGamepads() { input_->useGamepads(); }
    [[nodiscard]] const Gamepads* gamepads() const noexcept { return input_->gamepads(); }

    // Runs `work` once the window has been painted for the first time (at
    // once if it has been): what the player needs only later (the sound
    // device, the gamepads) waits until the game is on screen.
    void whenFirstPainted(std::function<void()> work);

    [[nodiscard]] game::Game& game() noexcept { return *game_; }
    [[nodiscard]] SidePanel* sidePanel() const noexcept { return side_; }
    [[nodiscard]] PlayfieldView* playfield() const noexcept { return playfield_; }
    [[nodiscard]] const PointerConfinement& confinement() const noexcept { return confinement_; }
    [[nodiscard]] const QTimer& gameTimer() const noexcept { return timer_; }

    // The dialogs, built as the window shows them.
    [[nodiscard]] std::unique_ptr<QMessageBox> makeMessageBox(const QString& text);
    // `detail`, when given, is a line under the text: the file or folder and
    // the system's reason.
    [[nodiscard]] std::unique_ptr<QMessageBox> makeErrorBox(const QString& text, const QString& detail = {});
    // The one line on standard error that goes with every box the window
    // shows, so that a terminal or the desktop's journal keeps it.
    [[nodiscard]] static QString boxLine(const QString& text, const QString& detail = {});

    // --- game::Host ---
    void timerChanged(bool enabled, int intervalMs) override;
    void playPaused() override;
    void playResumed() override;
    void levelSetUp() override;
    void cursorChanged(bool hidden) override;
    void confinePointer() override;
    void releasePointer() override;
    void showMessage(const std::string& text) override;
    void showError(const std::string& text) override;
    void showErrorWithDetail(const std::string& text, const std::string& detail) override;
    std::optional<std::string> askName(const std::string& prefill) override;
    void openWebSite() override;
    void refresh() override;
    void cuesHappened(const game::CueList& cues) override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildLayout();
    // The window's own keys: zoom and full screen.
    bool windowKey(QKeyEvent* event);
    // The player chose a zoom (a key, the menu): taken and kept in the
    // settings when it fits the screen, else said once and nothing changes.
    void chooseZoom(int zoom);
    // The player chose full screen or the window: kept in the settings.
    void chooseFullScreen(bool on);
    // What the player is told of a zoom `asked` that does not fit.
    [[nodiscard]] QString zoomRefused(int asked) const;
    // Tells the player how the window shows the game: on standard error now,
    // in a box once the start-up has run.
    void tellNote(const QString& text);
    // The player chose: remembered in the settings file.
    void saveSettings();
    // The sound heard or not, with the side panel's mark, for this run only.
    void showSoundOn(bool on);
    void connectControls();
    // A mouse button went down on the playfield (or the held pointer's column beside it).
    void playfieldPressed(Qt::MouseButton button);
    // Every input of the player reaches the game here.
    void play(const game::Input& input);
    void refreshSidePanel();
    void showModal(QMessageBox& box);
    // A firing of the game timer: one chance for a tick (in a replay, one step).
    void timerFired();
    void replayStep();
    // The Free Level button and the spinner's arrows up to startLevel_.
    void goToStartLevel();
    // Says once that the games cannot be recorded, when no tick is held up by it.
    void tellRecordingTrouble(std::optional<RunRecorder::Trouble> trouble);
    // Shows an error box, said on standard error too unless it was already.
    void showErrorBox(const QString& text, const QString& detail, bool alreadySaid);
    void showTroubles();
    // A mode chosen while a game is under way: asks whether to abandon it,
    // the game paused meanwhile. True when the player said Yes.
    bool abandonAsked();
    void showBanner(Banner banner);
    // The score file's read error, held while the start-up reads it: a
    // damaged file is then told in one plain box (the copy kept), its bytes
    // never shown. Shows it as it came when no copy was kept.
    [[nodiscard]] bool holdsScoreReadError(const QString& detail) const;
    void showHeldScoreError();
    // A box about the score file that cannot be written says what that means.
    [[nodiscard]] QString withScoresForThisSession(const QString& text, const QString& detail) const;
    // The keys of a shown recording: faster, slower, pause.
    bool replayKey(QKeyEvent* event);
    void showReplayCaption();
    // The player's play in the window's eyes, after an input or a tick.
    void followPlay(const game::Input* input, bool wasRunning);

    std::unique_ptr<game::Game> game_;
    SidePanel* side_ = nullptr;
    BevelPanel* content_ = nullptr;  // everything the window shows, 792 x 532
    std::unique_ptr<ZoomStage> stage_;
    settings::Settings settings_;
    std::unique_ptr<sound::SoundPlayer> sound_;
    std::string settingsPath_;  // "" when the settings live in memory only
    bool settingsTroubleTold_ = false;
    std::vector<std::string> troubles_;  // to be shown in a box
    std::vector<QString> notes_;         // to be shown in a box, at once
    bool zoomRefusalTold_ = false;
    PlayfieldView* playfield_ = nullptr;
    QWidget* playfieldFrame_ = nullptr;  // the playfield's sunken frame
    QTimer timer_;
    PointerConfinement confinement_{*this};
    QMetaObject::Connection appStateConnection_;
    NameAnswer nameAnswer_;
    MessageSink messageSink_;
    bool shownOnce_ = false;
    bool paintedOnce_ = false;
    std::vector<std::function<void()>> afterFirstPaint_;
    int startUpRuns_ = 0;
    int modalDepth_ = 0;  // dialogs of the game open right now
    std::string appDir_;
    int startLevel_ = 0;  // 0: the game starts as the start-up leaves it
    std::unique_ptr<RunRecorder> recorder_;
    std::optional<RunRecorder::Trouble> recordingTrouble_;  // not told yet
    bool recordingTroubleTold_ = false;
    std::optional<ReplayDriver> replay_;  // a recording shown in place of play
    QString replayName_;
    int replaySpeed_ = 1;
    bool replayPaused_ = false;
    bool gameUnderWay_ = false;
    Banner banner_ = Banner::None;
    std::optional<std::pair<QString, QString>> heldScoreError_;  // text and detail
    bool scoreFileDamaged_ = false;
    bool nameAsked_ = false;
    // A click that came before the start-up (the one that brought the window
    // up): played once the start-up and its boxes are done.
    std::optional<game::Input> beforeStartUp_;
    std::unique_ptr<PlayInput> input_;
    std::string levelSetChoice_;
    std::unique_ptr<PlayerLibrary> library_;
    std::unique_ptr<WaylandCursor> waylandCursor_;  // a native Wayland session's pointer kept hidden
};

}  // namespace vo::app
