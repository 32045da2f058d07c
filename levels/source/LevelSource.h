#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "levels/Bonus.h"
#include "levels/LevelData.h"

namespace vo::levels {

// A level source: one level as text, for people who edit levels by hand and
// review them in diffs. Every byte of a level record can be written in it, so a
// level file converts to sources and back byte for byte.
//
//   # Level 12: the castle            comments start with '#', also after a setting
//   background = 12                   header byte 0 (background tile)
//   paddle = 4                        header byte 1 (paddle width code: 4 x 16 + 48 pixels)
//   speed = 3                         header byte 3 (ball speed class, 3 to 5)
//   floor = 0                         header byte 5 (safety floor for floor x 100 ticks)
//   byte 17 = 200                     any other header byte (2, 4, 6..99), 0 when not set
//   solid-invisible = yes             the level means its brick codes above 64
//
//   legend R = 4                      grid character R is brick code 4 (any code 0..255)
//   bricks                            32 rows of 42 characters follow; '.' is an empty cell
//   hits                              32 rows of 42 characters: '0'..'9', 'a'..'z' are 0..35,
//   bonus                               '.' keeps the cell's default
//   brick 40,3 = 70                   one cell (column,row), or a range: 3-7,0-2
//   hits 12,3 = 4
//   bonus 20,5 = extra-life           a bonus by name or by code (0..255)
//
// The four named settings are required. Settings, legend entries and grids may
// each appear once; list entries are applied after the grids, in file order.
// A cell's hits default to 1 under a brick and 0 under an empty cell; bonuses
// default to 0.
struct LevelSource {
    LevelData data;
    bool solidInvisible = false;  // brick codes above 64 are meant, not a slip

    bool operator==(const LevelSource&) const = default;
};

// Bad input in a level source: the text names the file, line and column
// ("level007.txt:12:5: unknown brick character 'Q'").
class LevelSourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads one level source. `fileName` is used in error messages only.
[[nodiscard]] LevelSource parseLevelSource(std::string_view text, std::string_view fileName);

// Writes a level source that parses back to exactly `level`. `heading` becomes
// the opening comment line (empty for none).
[[nodiscard]] std::string writeLevelSource(const LevelSource& level, std::string_view heading);

// The name of bonus code 1..17 ("paddle-grows", ..., "wandering-to-normal");
// empty for any other code.
[[nodiscard]] std::string_view bonusName(int code) noexcept;

// The name of ball speed class 3..5 ("slow", "middle", "fast"); empty for any
// other class (the game takes those as 4).
[[nodiscard]] std::string_view speedClassName(int speedClass) noexcept;

}  // namespace vo::levels
