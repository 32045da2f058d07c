#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/DevicePointer.h"
#include "app/PointerConfinement.h"
#include "app/RunRecorder.h"
#include "game/Game.h"
#include "game/Host.h"
#include "replay/Recording.h"
#include "replay/ReplayRunner.h"

class QMessageBox;

namespace vo::app {

class PlayfieldView;
class SidePanel;

// The game's one window (Form1): the playfield on the left, the side panel on
// the right, 792 x 532 and fixed. It owns the game and is its host: it runs the
// game timer, shows the cursor, keeps the pointer over the playfield while the
// player plays, shows the dialogs and draws what the game holds.
class MainWindow : public QWidget, public game::Host {
    Q_OBJECT
public:
    static constexpr QSize kClientSize{792, 532};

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
    [[nodiscard]] const RunRecorder* recorder() const noexcept { return recorder_.get(); }
    // Shows `recording` (named `name` in the caption) in place of play: the
    // recorded name answer and inputs, at the game's speed, up to its end. The
    // player's clicks do nothing and the pointer is never held. Call before the
    // window shows.
    void showRecording(replay::Recording recording, const QString& name);
    [[nodiscard]] bool replayEnded() const noexcept { return replay_ && replayStep_ >= replay_->end.step; }

    // The window stopped being the active window of the desktop, or was
    // minimised: a game in play pauses as a right click pauses it, so that the
    // pointer never stays fenced in while the player is elsewhere.
    void leftByPlayer();

    [[nodiscard]] game::Game& game() noexcept { return *game_; }
    [[nodiscard]] SidePanel* sidePanel() const noexcept { return side_; }
    [[nodiscard]] PlayfieldView* playfield() const noexcept { return playfield_; }
    [[nodiscard]] const PointerConfinement& confinement() const noexcept { return confinement_; }
    [[nodiscard]] const QTimer& gameTimer() const noexcept { return timer_; }

    // The dialogs, built as the window shows them.
    [[nodiscard]] std::unique_ptr<QMessageBox> makeMessageBox(const QString& text);
    [[nodiscard]] std::unique_ptr<QMessageBox> makeErrorBox(const QString& text);

    // --- game::Host ---
    void timerChanged(bool enabled, int intervalMs) override;
    void cursorChanged(bool hidden) override;
    void confinePointer() override;
    void releasePointer() override;
    void showMessage(const std::string& text) override;
    void showError(const std::string& text) override;
    std::optional<std::string> askName(const std::string& prefill) override;
    void openWebSite() override;
    void refresh() override;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildLayout();
    void connectControls();
    // Every input of the player reaches the game here.
    void play(const game::Input& input);
    void refreshSidePanel();
    void showModal(QMessageBox& box);
    // A firing of the game timer: one chance for a tick (in a replay, one step).
    void timerFired();
    void replayStep();
    // The keys' and gamepad's pointer moved since the last firing: the game
    // takes it as a pointer move before this firing's tick.
    void sendDevicePointer();
    // Says once that the games cannot be recorded, when no tick is held up by it.
    void tellRecordingTrouble(std::optional<std::string> trouble);

    std::unique_ptr<game::Game> game_;
    SidePanel* side_ = nullptr;
    PlayfieldView* playfield_ = nullptr;
    QTimer timer_;
    PointerConfinement confinement_{*this};
    QMetaObject::Connection appStateConnection_;
    NameAnswer nameAnswer_;
    MessageSink messageSink_;
    bool shownOnce_ = false;
    int startUpRuns_ = 0;
    int modalDepth_ = 0;  // dialogs of the game open right now
    std::string appDir_;
    std::unique_ptr<RunRecorder> recorder_;
    std::optional<std::string> recordingTrouble_;  // not told yet
    bool recordingTroubleTold_ = false;
    std::optional<replay::Recording> replay_;
    QString replayName_;
    DevicePointer devicePointer_;
    QElapsedTimer sinceDevicePointer_;
    std::optional<replay::StepRunner> replayRunner_;
    long long replayStep_ = 0;
    bool driftTold_ = false;
};

}  // namespace vo::app
