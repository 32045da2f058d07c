/*
 * Plays levels in the game's own core with simulated players and turns the runs into figures. The
 * function playtest puts one level at a time into a scratch folder and calls playLevel for each
 * seed; summarise condenses those runs into a verdict, and the line functions format it as text.
 * During a run the player reads the live game state, its pointer move goes in, and then the game
 * ticks. Errors gathered by the host become exceptions, to which playtest adds the level number.
 */
#include "levels/source/Playtest.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <variant>

#include "game/Game.h"
#include "game/SilentHost.h"

namespace vo::levels {

namespace {

namespace fs = std::filesystem;

// A folder of its own under the system's temporary folder, removed at the end.
class ScratchFolder {
public:
    // A folder of its own for each playtest, so that playtests on several
    // threads (the editor's checks beside a test) never share a level file.
    ScratchFolder() {
        // mkdtemp replaces the six X in place and creates the folder, so it needs a writable
        // string, and name holds the real path only after the call.
        std::string name = (fs::temp_directory_path() / "velmora-playtest-XXXXXX").string();
        if (::mkdtemp(name.data()) == nullptr)
            throw std::runtime_error("cannot make a folder for the playtest in " + fs::temp_directory_path().string());
        path_ = name;
    }
    ~ScratchFolder() {
        // With an error code, remove_all reports file system failures there instead of throwing;
        // an exception leaving a destructor would end the program.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    // A copy would remove the same folder a second time, perhaps while the first object is still
    // in use.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    [[nodiscard]] const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

void throwOnError(const game::SilentHost& host) {
    if (!host.errors.empty()) throw std::runtime_error(host.errors.front());
}

}  // namespace

PlaytestRun playLevel(const std::string& gameDir, std::uint32_t seed, int tickLimit, PlayerKind kind,
                      const HumanStyle& style) {
    game::SilentHost host("Playtest");
    std::string dir = gameDir;
    // An empty folder name stays empty, since a slash added to it would mean the root folder.
    if (!dir.empty() && dir.back() != '/') dir += '/';
    game::Game g(host, dir, seed);
    std::variant<PerfectPlayer, HumanPlayer> player = PerfectPlayer{};
    if (kind == PlayerKind::Human) player = HumanPlayer(style, seed);
    const auto pointer = [&] { return std::visit([&](auto& p) { return p.pointerX(g); }, player); };
    const game::GameState& s = g.state();

    const auto championship = [&] { g.handle(game::ModeClicked{game::Mode::Championship}); };  // level 1
    const auto click = [&] { g.handle(game::PlayfieldPressed{game::MouseButton::Left}); };
    const auto movePointer = [&] { g.handle(game::PointerMoved{pointer()}); };

    g.start();
    championship();
    // Checked before the level is copied, so a failed start is reported at once; errors during
    // play surface after the loop.
    throwOnError(host);
    // A copy by value, taken before the first tick: s.level loses its bricks during play, and the
    // bonus count at the end compares the two.
    const LevelData start = s.level;

    PlaytestRun run;
    run.seed = seed;
    movePointer();
    click();
    for (int tick = 1; tick <= std::min(tickLimit, kMostTicks); ++tick) {
        movePointer();
        // The slots as they stand before the tick: one that is active here and inactive afterwards
        // has lost its ball.
        const auto before = s.balls.ballActive;
        g.timerTick();
        run.ticks = tick;
        // A ball in play leaves it only through the bottom.
        for (int slot = 1; slot <= game::kBallSlots; ++slot)
            if (before[slot] && !s.balls.ballActive[slot]) ++run.ballsLost;
        // Tested before the stopped timer, so a tick that leaves no bricks ends the run without
        // costing a spare ball or starting another.
        if (s.bricksLeft < 1) {
            run.cleared = true;
            break;
        }
        if (!s.timerEnabled) {  // the last ball was lost
            ++run.lastBallsLost;
            if (s.ballsInPlay == 0) {  // and no spare ball was left: the game is over
                ++run.gamesOver;
                championship();
            } else {
                // The slot comparison above misses this loss, because the slot is active both
                // before and after the tick.
                ++run.ballsLost;  // its replacement took its slot at once
            }
            // Both branches need this click to get play going again; a timer still off after the
            // next tick would count as another lost last ball.
            click();
        }
    }
    throwOnError(host);
    // A bonus counts when its cell held a brick at the start and holds none at the end; codes
    // outside 1 to kBonusKinds are left out.
    for (int i = 0; i < kCellCount; ++i) {
        const int bonus = start.bonusMap.bytes[i];
        if (start.brickMap.bytes[i] != 0 && s.level.brickMap.bytes[i] == 0 && bonus >= 1 && bonus <= kBonusKinds)
            ++run.bonusesReleased;
    }
    return run;
}

PlaytestLevel summarise(int level, std::vector<PlaytestRun> runs, int clearsNeeded,
                        std::vector<PlaytestRun> humanRuns) {
    PlaytestLevel out;
    out.level = level;
    std::vector<int> ticks;
    for (const PlaytestRun& r : runs)
        if (r.cleared) ticks.push_back(r.ticks);
    out.clears = static_cast<int>(ticks.size());
    // A fixed number, not a share of the runs: 3 runs that all clear still fail when 4 clears are
    // needed.
    out.passed = out.clears >= clearsNeeded;
    std::sort(ticks.begin(), ticks.end());
    if (!ticks.empty()) {
        // With an even number of clears this is the upper of the two middle values: 100, 200, 300,
        // 400 gives index 2, so 300.
        out.medianTicks = ticks[ticks.size() / 2];
        out.worstTicks = ticks.back();
    }
    int lost = 0;
    for (const PlaytestRun& r : humanRuns) lost += r.lastBallsLost;
    if (!humanRuns.empty()) out.losses = static_cast<double>(lost) / static_cast<double>(humanRuns.size());
    // Moved only now, since the loops above still read both vectors.
    out.runs = std::move(runs);
    out.humanRuns = std::move(humanRuns);
    return out;
}

std::vector<PlaytestLevel> playtest(const std::vector<NamedLevel>& levels, const PlaytestOptions& options,
                                    const std::function<void(const PlaytestLevel&)>& onLevel, int only) {
    if (only < 0 || only > static_cast<int>(levels.size()))
        throw std::runtime_error("no level " + std::to_string(only) + " in a set of " + std::to_string(levels.size()));
    // Lives until the function returns or throws, so the level file stays in place through all
    // runs and then goes with the folder.
    const ScratchFolder scratch;
    const std::string file = (scratch.path() / kLevelFileName).string();
    std::vector<PlaytestLevel> results;
    for (int level = 1; level <= static_cast<int>(levels.size()); ++level) {
        if (only != 0 && level != only) continue;
        // Each level is played as level 1 of a file of its own: the game starts
        // a Championship there, and the level number changes nothing in play.
        writeLevelFile(file, {levels[static_cast<std::size_t>(level - 1)]});
        std::vector<PlaytestRun> runs;
        std::vector<PlaytestRun> humanRuns;
        for (int k = 0; k < options.seeds; ++k) {
            // Five runs from firstSeed 1 use seeds 1 to 5. Both players get the same seed, so
            // their runs can be set side by side.
            const std::uint32_t seed = options.firstSeed + static_cast<std::uint32_t>(k);
            try {
                runs.push_back(playLevel(scratch.path().string(), seed, options.tickLimit, PlayerKind::Perfect));
                if (options.human)
                    humanRuns.push_back(
                        playLevel(scratch.path().string(), seed, options.tickLimit, PlayerKind::Human, options.style));
            } catch (const std::runtime_error& e) {
                // The number has to be added here, because the game itself sees each level as
                // level 1.
                throw std::runtime_error("level " + std::to_string(level) + ": " + e.what());
            }
        }
        results.push_back(summarise(level, std::move(runs), options.clearsNeeded, std::move(humanRuns)));
        // The reference points into results, and a later push_back may move the elements, so
        // onLevel must copy what it wants to keep.
        if (onLevel) onLevel(results.back());
    }
    return results;
}

std::string reportHeading() {
    return "per level: runs that cleared it, ticks to clear (median, worst), balls lost and bonuses released per run;"
           " spare balls the human-like player lost per run";
}

std::string reportLine(const PlaytestLevel& r) {
    int lost = 0;
    int bonuses = 0;
    for (const PlaytestRun& run : r.runs) {
        lost += run.ballsLost;
        bonuses += run.bonusesReleased;
    }
    // At least 1, so a level without runs shows averages of 0 instead of a division by zero.
    const int n = std::max<int>(1, static_cast<int>(r.runs.size()));
    char line[200];
    std::snprintf(line, sizeof line,
                  "level %03d  %d/%zu cleared  median %5d  worst %5d  lost %4.1f  bonuses %4.1f  human lost %5.1f  %s",
                  r.level, r.clears, r.runs.size(), r.medianTicks, r.worstTicks, static_cast<double>(lost) / n,
                  static_cast<double>(bonuses) / n, r.losses, r.passed ? "ok" : "FAILED");
    return line;
}

std::string jsonLine(const PlaytestLevel& r) {
    char line[120];
    std::snprintf(line, sizeof line, "{\"level\":%d,\"cleared\":%d,\"ticks\":%d,\"losses\":%.2f}", r.level, r.clears,
                  r.medianTicks, r.losses);
    return line;
}

std::string summaryLine(const std::vector<PlaytestLevel>& results) {
    int passed = 0;
    const PlaytestLevel* slowest = nullptr;
    for (const PlaytestLevel& r : results) {
        if (r.passed) ++passed;
        // The strict comparison keeps the first of equally slow levels. A level that no run
        // cleared has worstTicks 0 from summarise, so it does not displace a cleared one.
        if (!slowest || r.worstTicks > slowest->worstTicks) slowest = &r;
    }
    std::string out =
        "playtest: " + std::to_string(passed) + " of " + std::to_string(results.size()) + " levels cleared";
    if (slowest)
        out += "; slowest level " + std::to_string(slowest->level) + " (worst " + std::to_string(slowest->worstTicks) +
               " ticks, median " + std::to_string(slowest->medianTicks) + ")";
    return out;
}

}  // namespace vo::levels
