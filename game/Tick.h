#pragma once

#include "game/Rules.h"

namespace vo::game {

// One game tick: time and the points per brick, the paddle, the floor, every
// ball in play, the end of a level, the banner.
void tick(Rules& r);

// The tickCount that the coming tick runs with: one more, until the count stops.
[[nodiscard]] std::int32_t comingTickCount(const GameState& s) noexcept;

}  // namespace vo::game
