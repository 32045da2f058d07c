/*
 * Measures how alike the brick layouts of levels are, whatever the brick codes. A layout becomes
 * an Occupancy, one bit per cell with a total count, and twinSimilarity slides one over the other,
 * plain and mirrored, to find the best overlap. The nearest-twin functions pick each level's
 * closest partner from these scores, and twinFigures sums up the result.
 */
#include "levels/source/Twins.h"

#include <algorithm>
#include <bit>

#include "common/Geometry.h"

namespace vo::levels {

namespace {

// One set bit per grid column; the shift requires fewer than 64 columns.
constexpr std::uint64_t kRowMask = (std::uint64_t{1} << kGridColumns) - 1;

std::uint64_t mirrored(std::uint64_t row) {
    std::uint64_t out = 0;
    for (int c = 0; c < kGridColumns; ++c)
        if (row >> c & 1) out |= std::uint64_t{1} << (kGridColumns - 1 - c);
    return out;
}

// The cells that `a` and `b` share with b moved dx columns right and dy rows down.
int shared(const Occupancy& a, const Occupancy& b, int dx, int dy) {
    int n = 0;
    for (int r = 0; r < kGridRows; ++r) {
        // Row r of a meets row r - dy of b; rows that would come from outside the grid add
        // nothing.
        const int from = r - dy;
        if (from < 0 || from >= kGridRows) continue;
        // Bit c is column c, so a left shift moves bricks right: with dx 2, column 5 lands on 7.
        // The mask drops bricks pushed past the last column. Negative shift counts are undefined,
        // hence the two cases.
        const std::uint64_t moved = (dx >= 0 ? b.rows[from] << dx : b.rows[from] >> -dx) & kRowMask;
        n += std::popcount(a.rows[r] & moved);
    }
    return n;
}

}  // namespace

Occupancy occupancy(const LevelData& level) {
    Occupancy o;
    for (int i = 0; i < kCellCount; ++i) {
        if (level.brickMap.bytes[i] == 0) continue;
        // In a grid 42 columns wide, cell 45 is row 1, column 3.
        o.rows[i / kGridColumns] |= std::uint64_t{1} << (i % kGridColumns);
        ++o.count;
    }
    return o;
}

double twinSimilarity(const Occupancy& a, const Occupancy& b) {
    // Two empty grids count as identical; the division below would be 0 / 0.
    if (a.count == 0 && b.count == 0) return 1.0;
    Occupancy mirrorImage = b;
    for (auto& row : mirrorImage.rows) row = mirrored(row);
    // The const reference gives both pointers in the loop's list the same type, which the list
    // needs to compile.
    const Occupancy& mirror = mirrorImage;
    int best = 0;
    for (const Occupancy* other : {&b, &mirror})
        for (int dy = -kTwinRowShift; dy <= kTwinRowShift; ++dy)
            for (int dx = -kTwinColumnShift; dx <= kTwinColumnShift; ++dx)
                best = std::max(best, shared(a, *other, dx, dy));
    // Shared cells over the cells in either grid: counts 10 and 12 with 8 shared give 8 / 14,
    // about 0.57. Bricks shifted off the grid still count in the total.
    return static_cast<double>(best) / static_cast<double>(a.count + b.count - best);
}

// Both measure a pair as twinSimilarity(earlier level, later level), and keep
// the first of equally near twins.
Twin nearestTwinOf(const std::vector<LevelData>& levels, int index) {
    const auto self = static_cast<std::size_t>(index);
    // at throws for an index outside the list, a negative one included, as it converts to a huge
    // number.
    const Occupancy grid = occupancy(levels.at(self));
    Twin nearest;
    for (std::size_t other = 0; other < levels.size(); ++other) {
        if (other == self) continue;
        const Occupancy theirs = occupancy(levels[other]);
        const double s = other < self ? twinSimilarity(theirs, grid) : twinSimilarity(grid, theirs);
        if (nearest.twin < 0 || s > nearest.similarity) nearest = {static_cast<int>(other), s};
    }
    return nearest;
}

std::vector<Twin> nearestTwins(const std::vector<LevelData>& levels) {
    std::vector<Occupancy> grids;
    grids.reserve(levels.size());
    for (const LevelData& level : levels) grids.push_back(occupancy(level));
    std::vector<Twin> twins(levels.size());
    // Each pair is scored once and serves both levels, so 4 levels take 6 comparisons. Partners
    // reach every level in rising order, so the strict comparison keeps the lowest index among
    // equals.
    for (std::size_t i = 0; i < grids.size(); ++i)
        for (std::size_t j = i + 1; j < grids.size(); ++j) {
            const double s = twinSimilarity(grids[i], grids[j]);
            for (auto [from, to] : {std::pair{i, j}, std::pair{j, i}})
                if (twins[from].twin < 0 || s > twins[from].similarity) twins[from] = {static_cast<int>(to), s};
        }
    return twins;
}

TwinFigures twinFigures(const std::vector<Twin>& twins) {
    TwinFigures f;
    std::vector<double> values;
    for (const Twin& t : twins) {
        if (t.twin < 0) continue;
        values.push_back(t.similarity);
        if (t.similarity >= kTwinLimit) ++f.atLeast09;
        if (t.similarity >= kCloseTwin) ++f.atLeast08;
    }
    if (values.empty()) return f;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    // An even number of values takes the mean of the middle two: 0.4, 0.5, 0.7, 0.9 gives 0.6.
    f.median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return f;
}

}  // namespace vo::levels
