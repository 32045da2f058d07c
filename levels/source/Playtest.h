#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "levels/source/LevelSet.h"
#include "levels/source/Players.h"

namespace vo::levels {

struct PlaytestOptions {
    int seeds = 5;  // runs per level, seeds firstSeed, firstSeed + 1, ...
    std::uint32_t firstSeed = 1;
    int tickLimit = 60000;  // 20 minutes of play at 20 ms a tick
    int clearsNeeded = 4;   // runs of the perfect player that must clear the level for it to pass
    bool human = true;      // also play every seed with the human-like player
    HumanStyle style;
};

// The longest run the playtest plays.
inline constexpr int kMostTicks = 10'000'000;

// One play of one level.
struct PlaytestRun {
    std::uint32_t seed = 0;
    bool cleared = false;
    int ticks = 0;            // ticks played (to the clearing tick, or the limit)
    int ballsLost = 0;        // balls that left through the bottom, the replaced last balls included
    int lastBallsLost = 0;    // of those, the last ball in play: each costs the player a spare ball
    int gamesOver = 0;        // times the spare balls ran out and the level was started again
    int bonusesReleased = 0;  // bricks with a bonus 1..17 that were broken
};

struct PlaytestLevel {
    int level = 0;
    std::vector<PlaytestRun> runs;       // the perfect player
    std::vector<PlaytestRun> humanRuns;  // the human-like player, same seeds; empty when not played
    int clears = 0;
    bool passed = false;
    int medianTicks = 0;  // over the runs that cleared; 0 when none did
    int worstTicks = 0;
    double losses = 0;  // the human-like player's spare balls lost per run
};

enum class PlayerKind { Perfect, Human };

// Plays level 1 of the level file in `gameDir` once through the game's own
// core, as a person would: Championship, a left click on the playfield to start
// each ball, the paddle steered by the pointer. When the spare balls run out the
// game is over, and the player starts the level again with the Championship
// button and plays on. Stops when the level is cleared or after `tickLimit` ticks.
[[nodiscard]] PlaytestRun playLevel(const std::string& gameDir, std::uint32_t seed, int tickLimit, PlayerKind player,
                                    const HumanStyle& style = {});

// Plays every level of `levels` (or only level `only`, 1-based, when it is not
// 0) under `options.seeds` seeds. Each level is written as a level file of its
// own into a fresh folder under the system's temporary folder, which is removed
// afterwards. `onLevel` is called after each level.
[[nodiscard]] std::vector<PlaytestLevel> playtest(const std::vector<NamedLevel>& levels, const PlaytestOptions& options,
                                                  const std::function<void(const PlaytestLevel&)>& onLevel = {},
                                                  int only = 0);

// The verdict and figures of one level from its runs.
[[nodiscard]] PlaytestLevel summarise(int level, std::vector<PlaytestRun> runs, int clearsNeeded,
                                      std::vector<PlaytestRun> humanRuns = {});

// The heading of the report lines.
[[nodiscard]] std::string reportHeading();

// One report line: "level 007  5/5 cleared  median  4210  worst  6620  lost  0.4  bonuses  7.0  human lost  1.2  ok",
// balls lost, bonuses released and the human-like player's spare balls lost
// as averages per run.
[[nodiscard]] std::string reportLine(const PlaytestLevel& result);

// The same as one JSON object: {"level":7,"cleared":5,"ticks":4210,"losses":1.2}.
[[nodiscard]] std::string jsonLine(const PlaytestLevel& result);

// The closing line: levels passed and the slowest level.
[[nodiscard]] std::string summaryLine(const std::vector<PlaytestLevel>& results);

}  // namespace vo::levels
