#pragma once

// What a level designer's script needs to know of the game, told by the level
// tool that owns it rather than copied into the script: the brick grid, the
// 64 brick colours, the bonus names a source may write, the background tiles'
// mean colours and what the four settings mean.
#include <string>

namespace vo::levels {

// One JSON document on one line, ending in a newline:
//   grid         {"columns": 42, "rows": 32}
//   colours      for codes 1..64: {"code", "levels": [r, g, b] each 0..3,
//                "face": [r, g, b] the brick face's colour}
//   bonuses      for codes 1..17: {"code", "name"} as a level source writes it
//   backgrounds  for tiles 0..63: {"tile", "mean": [r, g, b]}, the mean colour
//                of the tile as the game draws it (PixBack/back0NNN.jpg)
//   paddles      for codes 0..36: {"code", "pixels"} the paddle's width
//   speeds       for classes 3..5: {"code", "name"} ("slow", "middle", "fast")
//   floor        {"ticks_per_code": 100}: a floor code f lasts f x 100 ticks
[[nodiscard]] std::string levelFactsJson();

}  // namespace vo::levels
