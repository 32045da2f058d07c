#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/Input.h"
#include "replay/Recording.h"

namespace vo::game {
struct GameState;
}

namespace vo::replay {

// How long the recording's text may gather in memory while the game plays
// before it is written out: a run killed on the spot loses no more than that.
inline constexpr long long kWriteOutEveryMs = 2000;

// Keeps the recording of a run as it goes: the header once the start-up has
// asked the name, then each input the game takes in the step it belongs to,
// and after every tick the end values. The text gathers in memory; the window
// writes it out when play stands still (a level change, a game over, the end)
// and every kWriteOutEveryMs while it plays. Each end line follows a mode line
// that names the mode in play, so that a list of recordings reads both from the
// file's last lines.
class Recorder {
public:
    struct Start {
        std::uint32_t seed = 0;
        std::uint32_t levelsCrc = 0;
        std::vector<std::string> scoreLines;  // the score file as the start-up found it
    };
    explicit Recorder(Start start) : start_(std::move(start)) {}

    // An input the game takes (its observer), in the step it belongs to.
    void taken(const game::Input& input, long long step);
    // The name question's answer goes into the header: OK with the field's
    // text, or the name as offered at Cancel, which plays the same.
    void nameAnswered(const game::NameAnswered& answer);
    // The start-up has run: the header is complete, and its state is step 0's end.
    void startUpDone(const game::GameState& state);
    // After the tick of `step`: a check of the game's state at the first tick
    // of every kCheckEvery steps. True when the recording is to be written out
    // now: the tick set up a level or stopped play (a ball lost, the game over,
    // a level's end outside Demo mode).
    bool tickDone(long long step, const game::GameState& state);

    // What is to be added to the file: the lines gathered since the last call,
    // closed by the end line; empty when nothing happened since.
    [[nodiscard]] std::string takeText();
    [[nodiscard]] const EndState& end() const noexcept { return end_; }
    // The mode whose light is on after the last tick, as the mode line names it.
    [[nodiscard]] const std::string& mode() const noexcept { return mode_; }

private:
    void writeHeader();

    Start start_;
    std::string name_;
    bool headerWritten_ = false;
    std::string pending_;
    EndState end_;
    std::string mode_;
    bool endWritten_ = false;
    long long nextCheck_ = kCheckEvery;
};

}  // namespace vo::replay
