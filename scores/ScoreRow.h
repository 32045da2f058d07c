#pragma once

#include <cstdint>
#include <string>

#include "scores/HighScores.h"

// The columns of one line of the score file, shared by the load, the panel
// refresh and the rank search.
namespace vo::scores::row {

// The row every new table starts with: 16 full stops and a score of 0.
inline constexpr const char* kDefaultRow = "................00000000";
inline constexpr const char* kDefaultName = "................";
inline constexpr std::size_t kNumberColumn = 16;  // column 17, counted from 0
inline constexpr std::size_t kNumberWidth = 8;

// Columns 1..16 (fewer when the line is shorter).
[[nodiscard]] inline std::string nameField(const std::string& line) {
    return line.substr(0, static_cast<std::size_t>(kNameWidth));
}

// Columns 17..24; empty when the line ends before column 17.
[[nodiscard]] inline std::string numberField(const std::string& line) {
    if (line.size() <= kNumberColumn) return {};
    return line.substr(kNumberColumn, kNumberWidth);
}

// A name padded with spaces or cut to exactly 16 characters.
[[nodiscard]] std::string paddedName(const std::string& name);

// A value as 8 decimal digits with leading zeros, clamped to 0..99,999,999 so
// that it always fits its field and reads back.
[[nodiscard]] std::string eightDigits(std::int64_t value);

// Shows a line in a panel row: the name first, then the value. A bad number
// field throws vo::ConvertError with the name already shown and the value
// left as it was.
void showLine(PanelRow& panelRow, const std::string& line);

}  // namespace vo::scores::row
