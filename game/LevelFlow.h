#pragma once

#include "game/Rules.h"

namespace vo::game {

// Sets up the level shown in levelDisplay: the ball slots, the level record, the
// paddle width, the floor, the ball speed, the bricks and the background. The
// timer stops; a level whose record cannot be read is not ready to play.
void drawLevel(Rules& r);
// Background `n` (0..63, anything else is 0) under the bricks, with the floor
// line when the floor is active.
void showBackground(Rules& r, int n);
// The floor line lit or dark.
void drawFloor(Rules& r, bool on);

// The last brick is gone while the player plays: the next level, or after
// level 100 the congratulation.
void levelCleared(Rules& r);
// A short pause after the last brick: spare lives count, the score is entered
// and the next level is set up (in Demo mode a random one, played at once).
void levelChange(Rules& r);

// The mode buttons and the spinner.
void startNewGame(Rules& r, bool championship);
void startDemo(Rules& r);
void levelUp(Rules& r);
void levelDown(Rules& r);

}  // namespace vo::game
