#pragma once

#include <cstdint>
#include <optional>

#include "game/BallTable.h"
#include "game/Random.h"
#include "game/Rules.h"

namespace vo::game {

// Which way a ball is launched: up from the paddle, or down from a brick.
enum class Launch { Up, Down };

// A new random launch for the ball in `slot`: its vertical direction, a speed
// class and an angle (one draw of 255), and a side (one draw of 10).
void launchBallAtRandom(BallTable& balls, Random& random, int slot, Launch direction);

// Sets every ball slot to a normal ball waiting above the paddle, out of play,
// with a new launch upward.
void resetBallSlots(GameState& s);

// The paddle rebound: the zone of the paddle the ball met turns its angle (and
// may turn it back). Returns the new vertical direction, always up.
float paddleBounceAngle(GameState& s, int slot, float ballLeft, float paddleLeft);

// Where the demo paddle goes in a tick whose tickCount is `tick`: the left
// edge under the highest-numbered ball in play that has come low enough, or
// nullopt when the paddle stays where it stands.
[[nodiscard]] std::optional<float> demoPaddleLeft(const GameState& s, std::int32_t tick);

// One ball's turn within a tick, with the paddle edges the tick placed: its
// steps, the walls, the paddle, the floor, the bricks in its way, the move.
void ballTurn(Rules& r, int slot, float paddleLeft, float paddleRight);

}  // namespace vo::game
