/*
 * Lints a level set and returns its findings as plain lines; nothing here stops at the first
 * problem. Level faults are gathered first, then layouts that are too alike, then identical brick
 * maps, and all of these run on a set of any size. Coverage of colours, bonuses, backgrounds,
 * paddle widths and speed classes is judged only once the set has kLevelCount levels. The separate
 * twin report uses the same similarity figures but applies no limits to them.
 */
#include "tools/levels/LevelCheck.h"

#include <cstdio>
#include <map>
#include <set>

#include "common/Geometry.h"
#include "levels/source/Twins.h"

namespace vo::levels {

namespace {

// Column first, then row, both counted from 0: with 42 columns, cell 45 reads "3,1".
std::string cellText(int i) { return std::to_string(i % kGridColumns) + "," + std::to_string(i / kGridColumns); }

// Faults tied to one cell get a line each, while painted and unpainted bricks are only counted in
// the loop and judged after it. A level made solely of codes above 64 therefore fails the colour
// test even when it is marked solid-invisible.
void checkOne(const NamedLevel& level, std::vector<std::string>& problems) {
    const LevelData& d = level.source.data;
    const auto report = [&](const std::string& what) { problems.push_back(level.name + ": " + what); };
    int painted = 0;
    int unpainted = 0;
    for (int i = 0; i < kCellCount; ++i) {
        const int code = d.brickMap.bytes[i];
        if (code >= 1 && code <= 64) ++painted;
        if (code > 64) ++unpainted;
        if (code == 0 && d.hitMap.bytes[i] != 0)
            report("cell " + cellText(i) + " has hits " + std::to_string(d.hitMap.bytes[i]) + " but no brick");
        if (code == 0 && d.bonusMap.bytes[i] != 0)
            report("cell " + cellText(i) + " has bonus " + std::to_string(d.bonusMap.bytes[i]) + " but no brick");
    }
    if (painted == 0) report("no brick of colour 1 to 64");
    if (unpainted > 0 && !level.source.solidInvisible)
        report(
            std::to_string(unpainted) +
            " brick(s) with codes above 64 (solid but not painted); mark the level 'solid-invisible = yes' if meant");
    if (d.levelHeader[kHeaderBackground] > 63)
        report("background " + std::to_string(d.levelHeader[kHeaderBackground]) + " is not 0 to 63");
    if (d.levelHeader[kHeaderPaddleWidth] > 36)
        report("paddle code " + std::to_string(d.levelHeader[kHeaderPaddleWidth]) + " is not 0 to 36");
    const int speed = d.levelHeader[kHeaderSpeedClass];
    if (speed < 3 || speed > 5) report("speed class " + std::to_string(speed) + " is not 3 to 5");
}

// Keeps the order of the levels, because callers use a position in the twin results as an index
// into the same set.
std::vector<LevelData> layouts(const std::vector<NamedLevel>& levels) {
    std::vector<LevelData> out;
    out.reserve(levels.size());
    for (const NamedLevel& level : levels) out.push_back(level.source.data);
    return out;
}

// Only for display: limits are compared with the unrounded value, so 0.896 prints as "0.90" yet
// counts as less than 0.9.
std::string twoPlaces(double v) {
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}

// A negative twin index means the level has no twin to name, so it must be tested before the index
// is used. Two levels that are each other's nearest twin give two lines, one under each name.
void checkTwins(const std::vector<NamedLevel>& levels, std::vector<std::string>& problems) {
    const std::vector<Twin> twins = nearestTwins(layouts(levels));
    for (std::size_t i = 0; i < twins.size(); ++i)
        if (twins[i].twin >= 0 && twins[i].similarity >= kTwinLimit)
            problems.push_back(levels[i].name + ": layout " + twoPlaces(twins[i].similarity) + " like " +
                               levels[static_cast<std::size_t>(twins[i].twin)].name + " (0.9 or more is a twin)");
    // The two limits below are set for a full set, so a partial one gets only the lines per level.
    if (static_cast<int>(levels.size()) != kLevelCount) return;
    const TwinFigures f = twinFigures(twins);
    if (f.atLeast08 > kMostCloseTwins)
        problems.push_back("set: " + std::to_string(f.atLeast08) + " levels have a twin at 0.8 or more; at most " +
                           std::to_string(kMostCloseTwins));
    if (f.median > kMedianTwinGoal)
        problems.push_back("set: the median nearest twin is " + twoPlaces(f.median) + "; keep it at 0.6 or less");
}

// Lists the values of low..high, both included, that are absent: with 1, 2 and 4 used, the range 1
// to 5 gives "3 5". An empty result means full coverage, which is what the callers test for.
template <typename Set>
std::string missing(const Set& used, int low, int high) {
    std::string out;
    for (int v = low; v <= high; ++v) {
        if (used.count(v)) continue;
        if (!out.empty()) out += ' ';
        out += std::to_string(v);
    }
    return out;
}

}  // namespace

std::vector<std::string> checkLevels(const std::vector<NamedLevel>& levels) {
    std::vector<std::string> problems;
    for (const NamedLevel& level : levels) checkOne(level, problems);
    checkTwins(levels, problems);

    std::map<std::array<std::uint8_t, kCellCount>, std::string> seen;
    std::set<int> colours, bonuses, backgrounds, paddles, speeds;
    for (const NamedLevel& level : levels) {
        const LevelData& d = level.source.data;
        // emplace leaves an existing entry alone, so the first level with a brick map stays its
        // owner and a third copy is reported against the first, not the second.
        const auto [it, fresh] = seen.emplace(d.brickMap.bytes, level.name);
        if (!fresh) problems.push_back(level.name + ": same brick map as " + it->second);
        for (int i = 0; i < kCellCount; ++i) {
            const int code = d.brickMap.bytes[i];
            if (code >= 1 && code <= 64) colours.insert(code);
            // A bonus counts as used only where a brick carries it; one on an empty cell is
            // already a problem of its own.
            if (code != 0 && d.bonusMap.bytes[i] >= 1 && d.bonusMap.bytes[i] <= kBonusKinds)
                bonuses.insert(d.bonusMap.bytes[i]);
        }
        backgrounds.insert(d.levelHeader[kHeaderBackground]);
        paddles.insert(d.levelHeader[kHeaderPaddleWidth]);
        speeds.insert(d.levelHeader[kHeaderSpeedClass]);
    }
    // A set of 10 would leave many values unused by its size alone, so it gets this one line
    // instead of the coverage lists.
    if (static_cast<int>(levels.size()) != kLevelCount) {
        problems.push_back("the set has " + std::to_string(levels.size()) + " levels, not 100");
        return problems;
    }
    if (auto m = missing(colours, 1, 64); !m.empty()) problems.push_back("set: colours never used: " + m);
    if (auto m = missing(bonuses, 1, kBonusKinds); !m.empty()) problems.push_back("set: bonuses never used: " + m);
    if (auto m = missing(backgrounds, 0, 63); !m.empty()) problems.push_back("set: backgrounds never used: " + m);
    if (paddles.size() < 3)
        problems.push_back("set: only " + std::to_string(paddles.size()) + " paddle width(s); use at least 3");
    if (auto m = missing(speeds, 3, 5); !m.empty()) problems.push_back("set: speed classes never used: " + m);
    return problems;
}

// Levels without a twin are passed over, but the closing line of figures is added for a set of any
// size.
std::vector<std::string> twinReport(const std::vector<NamedLevel>& levels) {
    const std::vector<Twin> twins = nearestTwins(layouts(levels));
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < twins.size(); ++i) {
        if (twins[i].twin < 0) continue;
        lines.push_back(levels[i].name + "  nearest twin " + levels[static_cast<std::size_t>(twins[i].twin)].name +
                        "  " + twoPlaces(twins[i].similarity));
    }
    const TwinFigures f = twinFigures(twins);
    lines.push_back("twins: median nearest twin " + twoPlaces(f.median) + ", " + std::to_string(f.atLeast08) +
                    " level(s) with a twin at 0.8 or more, " + std::to_string(f.atLeast09) + " at 0.9 or more");
    return lines;
}

}  // namespace vo::levels
