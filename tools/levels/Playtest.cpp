/*
 * Plays levels through the real game code without a display, steering the paddle as the demo
 * would, and turns the runs into figures and report lines. The set is first written to a level
 * file in a temporary directory, which each run then opens as its game directory. Every run uses a
 * fresh game and its own seed; the runs of a level are then summarised together. A level passes on
 * the number of runs that cleared it, not on its speed.
 */
#include "tools/levels/Playtest.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "game/Game.h"
#include "game/SilentHost.h"

namespace vo::levels {

namespace {

namespace fs = std::filesystem;


// Put back whenever the last ball is lost, so a run ends by clearing the level or reaching the
// tick limit, not by running out of lives.
constexpr int kLives = 99;
constexpr std::int32_t kTickCountLimit = 111111111;  // where the game stops counting ticks

// The mouse x under which the coming tick places the paddle where the demo
// paddle would go: under the highest-numbered ball in play that has come low
// enough, with the demo paddle's wobble; otherwise where the paddle stands.
float demoMouseX(const game::Game& g) {
    // Half the paddle's width turns a left edge into a mouse position. It is added in both cases,
    // so with no ball to follow the paddle is asked to stay where it is.
    const game::GameState& s = g.state();
    const std::int32_t tick = s.tickCount < kTickCountLimit ? s.tickCount + 1 : s.tickCount;
    const float half = static_cast<float>(s.paddleWidth / 2);
    if (const auto left = g.demoPaddleLeft(tick)) return *left + half;
    return s.paddle.left + half;
}

}  // namespace

// The order of the set-up matters: the championship is started first, then the level and lives are
// overwritten, and only then is the level drawn. Errors collected by the host are turned into an
// exception after loading and again after play, naming the first one.
PlaytestRun playLevel(const std::string& gameDir, int level, std::uint32_t seed, int tickLimit) {
    game::SilentHost host("Playtest");
    std::string dir = gameDir;
    if (!dir.empty() && dir.back() != '/') dir += '/';
    game::Game g(host, dir, seed);
    g.FormActivate();
    g.VrPowerButton1Click();  // Championship
    game::GameState& s = g.stateForTesting();
    s.ssLevel.set(level);
    s.ssLifes.set(kLives);
    g.TekenLevel();
    if (!host.errors.empty()) throw std::runtime_error("level " + std::to_string(level) + ": " + host.errors.front());
    // A copy from before the first tick, needed at the end to tell which bricks have gone.
    const LevelData start = s.level;

    PlaytestRun run;
    run.seed = seed;
    s.mouseX = demoMouseX(g);
    g.Image321MouseDown(game::MouseButton::Left);
    for (int tick = 1; tick <= tickLimit; ++tick) {
        // Worked out afresh before each tick, since the balls have moved since the last one.
        s.mouseX = demoMouseX(g);
        // Taken before the tick so that slots which were active and no longer are can be counted
        // as lost balls.
        const auto before = s.balls.ballActive;
        g.Timer1Timer();
        run.ticks = tick;
        // A ball in play leaves it only through the bottom.
        for (int slot = 1; slot <= game::kBallSlots; ++slot)
            if (before[slot] && !s.balls.ballActive[slot]) ++run.ballsLost;
        // Tested before the restart below, so a run that clears the level ends without serving
        // another ball.
        if (s.bricksLeft < 1) {
            run.cleared = true;
            break;
        }
        if (!s.timerEnabled) {  // the last ball was lost and replaced: play resumes at once
            ++run.ballsLost;
            s.ssLifes.set(kLives);
            g.Image321MouseDown(game::MouseButton::Left);
        }
    }
    if (!host.errors.empty()) throw std::runtime_error("level " + std::to_string(level) + ": " + host.errors.front());
    // Counts cells that held a brick with a valid bonus at the start and are empty now; whether
    // the bonus was caught plays no part.
    for (int i = 0; i < kCellCount; ++i) {
        const int bonus = start.bonusMap.bytes[i];
        if (start.brickMap.bytes[i] != 0 && s.level.brickMap.bytes[i] == 0 && bonus >= 1 && bonus <= kBonusKinds)
            ++run.bonusesReleased;
    }
    return run;
}

// Runs that did not clear the level stay out of the median and worst, as their ticks show only the
// limit. With an even number of clears the upper middle is taken: 900, 1000, 1200 and 1500 give
// 1200.
PlaytestLevel summarise(int level, std::vector<PlaytestRun> runs, int clearsNeeded) {
    PlaytestLevel out;
    out.level = level;
    std::vector<int> ticks;
    for (const PlaytestRun& r : runs)
        if (r.cleared) ticks.push_back(r.ticks);
    out.clears = static_cast<int>(ticks.size());
    out.passed = out.clears >= clearsNeeded;
    std::sort(ticks.begin(), ticks.end());
    if (!ticks.empty()) {
        out.medianTicks = ticks[ticks.size() / 2];
        out.worstTicks = ticks.back();
    }
    out.runs = std::move(runs);
    return out;
}

std::vector<PlaytestLevel> playtest(const std::vector<NamedLevel>& levels, const PlaytestOptions& options,
                                    const std::function<void(const PlaytestLevel&)>& onLevel) {
    // The process id keeps two playtests running at once from sharing a directory.
    const fs::path dir = fs::temp_directory_path() / ("velmora-playtest-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::vector<PlaytestLevel> results;
    try {
        writeLevelFile((dir / kLevelFileName).string(), levels);
        for (int level = 1; level <= static_cast<int>(levels.size()); ++level) {
            std::vector<PlaytestRun> runs;
            // Each level gets the same seeds: a first seed of 7 with 3 seeds plays 7, 8 and 9.
            for (int k = 0; k < options.seeds; ++k)
                runs.push_back(playLevel(dir.string(), level, options.firstSeed + static_cast<std::uint32_t>(k),
                                         options.tickLimit));
            results.push_back(summarise(level, std::move(runs), options.clearsNeeded));
            if (onLevel) onLevel(results.back());
        }
    } catch (...) {
        // Also reached when the callback throws, so the directory is removed before the error goes
        // on to the caller.
        fs::remove_all(dir);
        throw;
    }
    fs::remove_all(dir);
    return results;
}

std::string reportHeading() {
    return "per level: runs that cleared it, ticks to clear (median, worst), balls lost and bonuses released per run";
}

std::string reportLine(const PlaytestLevel& r) {
    int lost = 0;
    int bonuses = 0;
    for (const PlaytestRun& run : r.runs) {
        lost += run.ballsLost;
        bonuses += run.bonusesReleased;
    }
    // At least 1, so a level without runs does not divide by zero. The averages cover all runs,
    // cleared or not: 7 balls lost in 5 runs print as 1.4.
    const int n = std::max<int>(1, static_cast<int>(r.runs.size()));
    char line[160];
    std::snprintf(line, sizeof line,
                  "level %03d  %d/%zu cleared  median %5d  worst %5d  lost %4.1f  bonuses %4.1f  %s", r.level,
                  r.clears, r.runs.size(), r.medianTicks, r.worstTicks, static_cast<double>(lost) / n,
                  static_cast<double>(bonuses) / n, r.passed ? "ok" : "FAILED");
    return line;
}

std::string summaryLine(const std::vector<PlaytestLevel>& results) {
    int passed = 0;
    const PlaytestLevel* slowest = nullptr;
    for (const PlaytestLevel& r : results) {
        if (r.passed) ++passed;
        // The strict comparison keeps the earlier level on a tie. With no results the pointer
        // stays null and the slowest part is left out.
        if (!slowest || r.worstTicks > slowest->worstTicks) slowest = &r;
    }
    std::string out = "playtest: " + std::to_string(passed) + " of " + std::to_string(results.size()) +
                      " levels cleared";
    if (slowest)
        out += "; slowest level " + std::to_string(slowest->level) + " (worst " + std::to_string(slowest->worstTicks) +
               " ticks, median " + std::to_string(slowest->medianTicks) + ")";
    return out;
}

}  // namespace vo::levels
