#pragma once

#include <QFuture>
#include <QObject>
#include <QThreadPool>
#include <QTimer>
#include <atomic>
#include <memory>
#include <vector>

#include "editor/model/LevelChecks.h"

namespace vo::editor {

// Runs the checks of the level being edited on a thread of its own, so that
// the window answers while they run. A new request waits a moment for the
// author's next change, then cancels the checks still running (they stop at
// the end of their current run) and starts again; figures of a level that has
// changed since are never shown.
class CheckRunner : public QObject {
    Q_OBJECT
public:
    explicit CheckRunner(CheckOptions options, QObject* parent = nullptr);
    ~CheckRunner() override;

    // Checks level `index` of `set` after the pause.
    void check(std::vector<levels::LevelSource> set, int index);
    // Stops what runs and forgets what was asked.
    void cancel();
    void setPause(int milliseconds) { pause_.setInterval(milliseconds); }
    [[nodiscard]] bool busy() const;

signals:
    void started(int index);
    void twinsMeasured(int index, const vo::editor::TwinCheck& twins);
    void playtestDone(int index, const vo::editor::PlaytestCheck& playtest);

private:
    void start();

    CheckOptions options_;
    QThreadPool pool_;
    QTimer pause_;
    std::vector<levels::LevelSource> set_;
    int index_ = -1;
    unsigned generation_ = 0;
    std::shared_ptr<std::atomic<bool>> cancel_;
};

}  // namespace vo::editor
