#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/levels/LevelSet.h"

namespace vo::levels {

struct PlaytestOptions {
    int seeds = 5;                // runs per level, seeds firstSeed, firstSeed + 1, ...
    std::uint32_t firstSeed = 1;
    int tickLimit = 60000;        // 20 minutes of play at 20 ms a tick
    int clearsNeeded = 4;         // runs that must clear the level for it to pass
};

// One play of one level.
struct PlaytestRun {
    std::uint32_t seed = 0;
    bool cleared = false;
    int ticks = 0;             // ticks played (to the clearing tick, or the limit)
    int ballsLost = 0;         // balls that left through the bottom, the replaced last balls included
    int bonusesReleased = 0;   // bricks with a bonus 1..17 that were broken
};

struct PlaytestLevel {
    int level = 0;
    std::vector<PlaytestRun> runs;
    int clears = 0;
    bool passed = false;
    int medianTicks = 0;  // over the runs that cleared; 0 when none did
    int worstTicks = 0;
};

// Plays level `level` of the level file in `gameDir` once through the game's own
// core: Championship rules, the paddle steered by the demo paddle's logic in
// place of the mouse, and unlimited balls (a lost last ball is replaced and play
// resumes at once). Stops when the level is cleared or after `tickLimit` ticks.
[[nodiscard]] PlaytestRun playLevel(const std::string& gameDir, int level, std::uint32_t seed, int tickLimit);

// Plays every level of `levels` under `options.seeds` seeds. The levels are
// written as a level file into a fresh folder under the system's temporary
// folder, which is removed afterwards. `onLevel` is called after each level.
[[nodiscard]] std::vector<PlaytestLevel> playtest(
    const std::vector<NamedLevel>& levels, const PlaytestOptions& options,
    const std::function<void(const PlaytestLevel&)>& onLevel = {});

// The verdict and figures of one level from its runs.
[[nodiscard]] PlaytestLevel summarise(int level, std::vector<PlaytestRun> runs, int clearsNeeded);

// The heading of the report lines.
[[nodiscard]] std::string reportHeading();

// One report line: "level 007  5/5 cleared  median  4210  worst  6620  lost  0.4  bonuses  7.0  ok",
// balls lost and bonuses released as averages per run.
[[nodiscard]] std::string reportLine(const PlaytestLevel& result);

// The closing line: levels passed and the slowest level.
[[nodiscard]] std::string summaryLine(const std::vector<PlaytestLevel>& results);

}  // namespace vo::levels
