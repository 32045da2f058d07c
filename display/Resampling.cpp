#include "display/Resampling.h"

#include <algorithm>

#include "display/Layer.h"

namespace vo::display {

int nearestSourceIndex(int i, int srcSize, int destSize) noexcept {
    if (destSize == srcSize) return i;
    if (destSize == 1) return (srcSize - 1) / 2;
    const float scale = static_cast<float>(srcSize - 1) / static_cast<float>(destSize - 1);
    const int index = roundHalfEven(static_cast<double>(i) * static_cast<double>(scale));
    // The float scale can only move the last column by far less than a half;
    // the clamp keeps memory safe whatever the sizes.
    return std::clamp(index, 0, srcSize - 1);
}

std::vector<int> resampleMap(int srcSize, int destSize) {
    std::vector<int> map(static_cast<std::size_t>(std::max(destSize, 0)));
    for (int i = 0; i < destSize; ++i) map[static_cast<std::size_t>(i)] = nearestSourceIndex(i, srcSize, destSize);
    return map;
}

}  // namespace vo::display
