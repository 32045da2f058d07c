#pragma once

#include <QElapsedTimer>
#include <QString>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "replay/Recorder.h"
#include "replay/RecordingFile.h"
#include "replay/StepClock.h"

namespace vo::game {
class Game;
}

namespace vo::app {

// The window's recording of the run it plays: the seed and the files as the
// start-up will find them, every input the game takes stamped with its step,
// the end values after each tick. The text is held in memory and written out
// when play stands still (a level change, a game over), at the end, and every
// couple of seconds while the game plays, a piece at a time at the end of the
// file: a run that is killed loses the last seconds at most. A piece is one
// write of a few kilobytes at most, which costs the tick a few microseconds
// (bench/TickBench.cpp).
class RunRecorder {
public:
    // What to tell the player once: the game's text, and the file or folder
    // with the system's reason as its detail line.
    struct Trouble {
        QString text;
        QString detail;
    };

    // Seeds `game` and reads its score and level files before the start-up
    // runs. `scoreDir`: the folder of the score file, with its trailing '/';
    // the recordings go into its replays/ folder.
    RunRecorder(game::Game& game, std::string scoreDir);

    // The game timer as the game set it.
    void timerChanged(bool enabled, int intervalMs);
    // The start-up has run: the file is made and the header written. A folder
    // that cannot take recordings gives the text to tell the player once.
    [[nodiscard]] std::optional<Trouble> startUpDone();
    // A firing of the running timer is about to reach the game: its step.
    long long tickChance() { return clock_.tickChance(); }
    // The tick of `step` has run; what gathered goes out when play stopped or
    // it is kWriteOutEveryMs old. A write that failed gives the text to tell.
    [[nodiscard]] std::optional<Trouble> tickDone(long long step);
    // The window closes: the rest goes out. A failed write gives the text.
    [[nodiscard]] std::optional<Trouble> finish();

    [[nodiscard]] bool recording() const noexcept { return file_ != nullptr; }
    [[nodiscard]] std::string path() const { return file_ ? file_->path() : std::string(); }

private:
    std::optional<Trouble> writeOut();
    // The recorder, made when the game first runs.
    [[nodiscard]] replay::Recorder& recorder();
    [[nodiscard]] long long now() const { return elapsed_.elapsed(); }

    game::Game& game_;
    std::string scoreDir_;
    std::time_t start_;
    QElapsedTimer elapsed_;
    replay::StepClock clock_;
    replay::Recorder::Start opening_;  // until the game first runs: then the recorder holds it
    std::optional<replay::Recorder> recorder_;
    std::unique_ptr<replay::RecordingFile> file_;
    long long lastWriteOut_ = 0;  // when the last piece went out, on the run's clock
    bool started_ = false;
    bool finished_ = false;
};

}  // namespace vo::app
