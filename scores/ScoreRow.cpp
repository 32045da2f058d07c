/*
 * Fits names and values into the fixed-width fields of a score line, cutting or clamping what is
 * too long, and reads a line back into a panel row.
 */
#include "scores/ScoreRow.h"

#include <algorithm>
#include <cstdio>

#include "common/TextBlanks.h"

namespace vo::scores::row {

std::string paddedName(const std::string& name) {
    // Padding comes before the cut, so even an empty name fills the field.
    return (name + std::string(static_cast<std::size_t>(kNameWidth), ' '))
        .substr(0, static_cast<std::size_t>(kNameWidth));
}

std::string eightDigits(std::int64_t value) {
    const long long clamped = std::clamp<std::int64_t>(value, 0, kLargestScoreField);
    char digits[16];
    std::snprintf(digits, sizeof digits, "%08lld", clamped);
    return digits;
}

void showLine(PanelRow& panelRow, const std::string& line) {
    panelRow.name = std::string(trimBlanks(nameField(line)));
    panelRow.value = strToInt(numberField(line));
}

}  // namespace vo::scores::row
