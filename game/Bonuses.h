#pragma once

#include <cstdint>

#include "game/Rules.h"

namespace vo::game {

// The bonus with code `code` of a brick removed at the cell whose top-left
// corner is (`cellLeft`, `cellTop`) takes effect; codes that name no bonus do
// nothing.
void applyBonus(Rules& r, std::uint8_t code, int cellLeft, int cellTop);

}  // namespace vo::game
