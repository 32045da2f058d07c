#pragma once

#include <atomic>
#include <vector>

#include "levels/source/LevelSource.h"
#include "levels/source/Playtest.h"
#include "levels/source/Twins.h"

namespace vo::editor {

// The checks the editor runs on the level being edited, off the window's
// thread: the twin measure against the rest of the set, and the machine
// playtest with both players.

// The level's nearest twin in the set, as the set's check measures it.
struct TwinCheck {
    levels::Twin nearest;
    bool tooClose = false;  // at the twin limit or over it: the check refuses the set
};
[[nodiscard]] TwinCheck checkTwins(const std::vector<levels::LevelSource>& set, int index);

// A level the perfect player clears within this many ticks (5 seconds) is
// over almost before it begins.
inline constexpr int kQuickClearTicks = 250;

// One player's figures over its runs.
struct PlayerFigures {
    int runs = 0;
    int clears = 0;
    int medianTicks = 0;   // over the runs that cleared; 0 when none did
    double ballsLost = 0;  // per run, the balls of a multi-ball that fell beside others included
    // Per run: the last ball in play lost, each costing a spare ball. The
    // perfect player keeps one ball at a time, as the demo's paddle does, and
    // lets the others of a multi-ball fall: those cost it nothing.
    double spareBallsLost = 0;
};

struct PlaytestCheck {
    PlayerFigures perfect;
    PlayerFigures human;
    // The perfect player cleared the level in none of its runs.
    bool unclearable = false;
    // No brick to break: the level is over at its first tick (not played).
    bool endsAtOnce = false;
    // The perfect player's median clear is within kQuickClearTicks.
    bool quick = false;
    bool cancelled = false;
};

struct CheckOptions {
    int seeds = 3;
    int tickLimit = 30000;  // ten minutes of play
};

// Plays the level with the perfect and the human-like player, seeds 1, 2, ...
// Stops between runs once `cancel` is set, the figures then marked cancelled.
// A level that ends at once is not played.
[[nodiscard]] PlaytestCheck checkPlaytest(const levels::LevelSource& level, const CheckOptions& options,
                                          const std::atomic<bool>& cancel);

[[nodiscard]] PlayerFigures figuresOf(const std::vector<levels::PlaytestRun>& runs);

// Whether the level has no brick the game counts: with none to break (an
// empty grid, or invisible bricks alone) the game takes it as cleared at its
// first tick.
[[nodiscard]] bool endsAtOnce(const levels::LevelData& level) noexcept;

}  // namespace vo::editor
