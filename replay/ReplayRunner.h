#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "replay/InputScript.h"
#include "replay/Recording.h"

namespace vo::game {
class Game;
}

namespace vo::replay {

// Why a recording cannot be replayed here. The text says it for a terminal;
// the window says it in its own words from the same facts.
class ReplayRefused : public std::runtime_error {
public:
    enum class Reason {
        Unreadable,   // the file cannot be read
        Damaged,      // not a recording, or damaged (the text names the line)
        OtherLevels,  // recorded with another level file
    };
    ReplayRefused(Reason reason, const std::string& text) : std::runtime_error(text), reason_(reason) {}
    [[nodiscard]] Reason reason() const noexcept { return reason_; }
    // For OtherLevels: the level file's CRC here and in the recording.
    std::uint32_t levelsCrc = 0;
    std::uint32_t recordedLevelsCrc = 0;
    // For Damaged: the line a recording was cut short at, within its header
    // (see RecordingError); 0 for any other damage.
    std::size_t cutShortAtLine = 0;

private:
    Reason reason_;
};

// Reads the recording at `path` and checks that the level file at
// `levelFile` is the one it was recorded with. Throws ReplayRefused.
[[nodiscard]] Recording openRecording(const std::string& path, const std::string& levelFile);

// Where a replay drifts from its recording: the first step whose state
// differs from the recorded check.
struct Drift {
    long long step = 0;
    std::uint32_t recorded = 0;
    std::uint32_t replayed = 0;
};

// Runs a run step by step, as velmora-sim and the window's replay both do: at
// step k the events of step k in their order, then one tick while the game
// timer runs; after the step, its recorded check (if any) is compared.
class StepRunner {
public:
    explicit StepRunner(std::vector<ScriptEvent> events, std::vector<StateCheck> checks = {})
        : events_(std::move(events)), checks_(std::move(checks)) {}

    // Runs `step` (steps go 1, 2, 3...). Returns whether a tick ran.
    bool runStep(game::Game& game, long long step);
    // The first drift found so far, if any.
    [[nodiscard]] const std::optional<Drift>& drift() const noexcept { return drift_; }
    // A line that says where the drift is, for standard error.
    [[nodiscard]] static std::string driftText(const Drift& d);

private:
    std::vector<ScriptEvent> events_;
    std::vector<StateCheck> checks_;
    std::size_t nextEvent_ = 0;
    std::size_t nextCheck_ = 0;
    std::optional<Drift> drift_;
};

}  // namespace vo::replay
