#pragma once

#include <string>
#include <vector>

#include "levels/source/LevelSet.h"

namespace vo::levels {

// The lints of a level set. Each problem is one line naming the level.
// Per level: at least one brick of colour 1..64; no brick code above 64 unless
// the level is marked solid-invisible; no hits or bonus on a cell without a
// brick; background 0..63, paddle code 0..36 and speed class 3..5 as the game
// reads them. Across a full set of 100: no two levels with the same brick map,
// all 64 colours, all 17 bonuses and all 64 backgrounds used, at least three
// paddle widths and all three speed classes. Twins: no level whose layout is
// 0.9 or more like another's (twinSimilarity); and across a full set, at most
// 10 levels with a twin at 0.8 or more and the median nearest twin at 0.6 or less.
[[nodiscard]] std::vector<std::string> checkLevels(const std::vector<NamedLevel>& levels);

// One line per level naming its nearest twin and how alike the two layouts
// are, then a line of the set's figures: what a designer reads to see which
// levels repeat one another.
[[nodiscard]] std::vector<std::string> twinReport(const std::vector<NamedLevel>& levels);

}  // namespace vo::levels
