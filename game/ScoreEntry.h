#pragma once

#include "game/Rules.h"

namespace vo::game {

// Enters the score of the game that ended into the high-score table, rewrites
// the score file and refreshes what the side panel shows of the rows.
void enterHighScore(Rules& r);

}  // namespace vo::game
