#include "game/BallTable.h"

namespace vo::game {

namespace {

// stepTable: for each class, the step x row and the step y row, by angle 1..9.
// Class 3's step y rises from 5 at angle 3 to 6 at angle 4 on purpose: that
// angle is steeper than the one before it.
constexpr float kStepTable[3][2][9] = {
    {{1, 2, 3, 3, 4, 5, 5, 6, 6}, {7, 6, 5, 6, 5, 4, 3, 3, 2}},
    {{1, 2, 3, 4, 4, 5, 6, 7, 7}, {8, 7, 7, 6, 6, 5, 4, 3, 2}},
    {{1, 2, 3, 4, 5, 6, 7, 8, 8}, {9, 8, 8, 7, 6, 5, 4, 3, 2}},
};

}  // namespace

StepPair stepLookup(std::int32_t speedClass, std::int32_t angle) noexcept {
    const int row = speedClass < 4 ? 0 : (speedClass == 4 ? 1 : 2);
    const int col = angle - 1;
    return {kStepTable[row][0][col], kStepTable[row][1][col]};
}

}  // namespace vo::game
