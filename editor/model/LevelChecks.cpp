/*
 * Judges levels by measurement and hands the results back as plain structs. checkTwins() compares
 * one level with the whole set; checkPlaytest() plays a level seed by seed, gathers each player's
 * runs and has figuresOf() sum them up before it draws its verdicts. Nothing is kept between
 * calls, and the cancel flag belongs to the caller, who may set it from another thread.
 */
#include "editor/model/LevelChecks.h"

#include "editor/model/Editing.h"

namespace vo::editor {

TwinCheck checkTwins(const std::vector<levels::LevelSource>& set, int index) {
    std::vector<levels::LevelData> layouts;
    layouts.reserve(set.size());
    for (const levels::LevelSource& level : set) layouts.push_back(level.data);
    TwinCheck check;
    check.nearest = levels::nearestTwinOf(layouts, index);
    // A negative twin counts as none, whatever its similarity says.
    check.tooClose = check.nearest.twin >= 0 && check.nearest.similarity >= levels::kTwinLimit;
    return check;
}

// Clears and the median ticks as the playtest's report counts them.
PlayerFigures figuresOf(const std::vector<levels::PlaytestRun>& runs) {
    const levels::PlaytestLevel summary = levels::summarise(0, runs, 0);
    PlayerFigures figures;
    figures.runs = static_cast<int>(runs.size());
    figures.clears = summary.clears;
    figures.medianTicks = summary.medianTicks;
    int lost = 0;
    int spare = 0;
    for (const levels::PlaytestRun& run : runs) {
        lost += run.ballsLost;
        spare += run.lastBallsLost;
    }
    // Without runs the averages stay 0 and nothing is divided by zero. Losses of 1, 0 and 1 over
    // three runs give about 0.67.
    if (!runs.empty()) {
        figures.ballsLost = static_cast<double>(lost) / static_cast<double>(runs.size());
        figures.spareBallsLost = static_cast<double>(spare) / static_cast<double>(runs.size());
    }
    return figures;
}

// A grid with codes 0 and 70 alone ends at once; a single brick of code 64 is enough for a game.
bool endsAtOnce(const levels::LevelData& level) noexcept {
    // The game counts bricks of a colour (codes 1..64) alone.
    for (const std::uint8_t code : level.brickMap.bytes)
        if (code >= 1 && code <= kBrickColours) return false;
    return true;
}

PlaytestCheck checkPlaytest(const levels::LevelSource& level, const CheckOptions& options,
                            const std::atomic<bool>& cancel) {
    std::vector<levels::PlaytestRun> perfect;
    std::vector<levels::PlaytestRun> human;
    PlaytestCheck check;
    if (endsAtOnce(level.data)) {
        check.endsAtOnce = true;
        return check;
    }
    const std::vector<levels::NamedLevel> one{{"edited level", level}};
    for (int k = 0; k < options.seeds; ++k) {
        if (cancel.load()) {
            check.cancelled = true;
            break;
        }
        levels::PlaytestOptions run;
        // One seed per call, so that the cancel flag is looked at between seeds; three seeds make
        // calls with 1, 2 and 3.
        run.seeds = 1;
        run.firstSeed = static_cast<std::uint32_t>(1 + k);
        run.tickLimit = options.tickLimit;
        const std::vector<levels::PlaytestLevel> played = levels::playtest(one, run);
        perfect.insert(perfect.end(), played.front().runs.begin(), played.front().runs.end());
        human.insert(human.end(), played.front().humanRuns.begin(), played.front().humanRuns.end());
    }
    check.perfect = figuresOf(perfect);
    check.human = figuresOf(human);
    // Neither a cancelled check nor one without runs gives this verdict, as too little was played
    // to support it.
    check.unclearable = !check.cancelled && check.perfect.runs > 0 && check.perfect.clears == 0;
    // The median is 0 when no run cleared, which would pass as quick without the test on clears.
    check.quick = !check.cancelled && check.perfect.clears > 0 && check.perfect.medianTicks <= kQuickClearTicks;
    return check;
}

}  // namespace vo::editor
