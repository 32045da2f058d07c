#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "common/Geometry.h"
#include "levels/LevelData.h"

namespace vo::levels {

// Which cells of a level hold a brick (any code 1..255), one row a word,
// column c in bit c.
static_assert(kGridColumns <= 64, "a row of the grid fits in one word");
struct Occupancy {
    std::array<std::uint64_t, kGridRows> rows{};
    int count = 0;
};

[[nodiscard]] Occupancy occupancy(const LevelData& level);

// How far a layout may move and still count as the same layout.
inline constexpr int kTwinColumnShift = 6;
inline constexpr int kTwinRowShift = 4;

// The similarity of two brick layouts: the Jaccard index of their occupied
// cells, |A and B| / |A or B|, the best over moving B up to 6 columns and 4 rows
// either way and over B mirrored left to right. Cells moved off the grid still
// count in B, so a layout pushed half out of the grid is not its own twin.
// Two empty layouts are alike (1); an empty and a full one are not (0).
[[nodiscard]] double twinSimilarity(const Occupancy& a, const Occupancy& b);

// Each level's nearest twin: the other level of the set most like it.
struct Twin {
    int twin = -1;          // index into the set; -1 for a set of one
    double similarity = 0;  // 0..1
};
[[nodiscard]] std::vector<Twin> nearestTwins(const std::vector<LevelData>& levels);
// The nearest twin of one level of the set, the same as nearestTwins gives for
// it, measured against the others only.
[[nodiscard]] Twin nearestTwinOf(const std::vector<LevelData>& levels, int index);

// The figures a designer watches over a whole set.
struct TwinFigures {
    int atLeast09 = 0;  // levels whose nearest twin is at 0.9 or more
    int atLeast08 = 0;
    double median = 0;  // of the nearest-twin similarities
};
[[nodiscard]] TwinFigures twinFigures(const std::vector<Twin>& twins);

// The goals of a set of levels: no twin at 0.9 or more, at most 10 levels with
// a twin at 0.8 or more, the median nearest twin at 0.6 or less.
inline constexpr double kTwinLimit = 0.9;
inline constexpr double kCloseTwin = 0.8;
inline constexpr int kMostCloseTwins = 10;
inline constexpr double kMedianTwinGoal = 0.6;

}  // namespace vo::levels
