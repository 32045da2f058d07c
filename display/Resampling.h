#pragma once

#include <vector>

namespace vo::display {

// Nearest-neighbour resampling of one dimension: the picture column (or row)
// that destination column i of a destSize-wide rectangle takes from a
// srcSize-wide picture. The scale s = (srcSize - 1) / (destSize - 1) is held in
// single precision, as the playfield has always held it; the product i * s is
// formed exactly in double precision and rounded half to even. This is what
// leaves picture column 5 out of a 12-wide ball drawn 11 wide, and column 314
// out of the 630-wide brick picture drawn 629 wide. A one-wide rectangle takes
// the middle column, (srcSize - 1) div 2.
[[nodiscard]] int nearestSourceIndex(int i, int srcSize, int destSize) noexcept;

// nearestSourceIndex for every i from 0 to destSize - 1.
[[nodiscard]] std::vector<int> resampleMap(int srcSize, int destSize);

}  // namespace vo::display
