/*
 * Enters the score before writing the file, so that the file holds the new entry.
 */
#include "game/ScoreEntry.h"

namespace vo::game {

void enterHighScore(Rules& r) {
    GameState& s = r.s;
    s.highScores.enterScore(s.scoreDisplay.value(), static_cast<int>(s.levelDisplay.value()));
    r.files.writeScores(s.highScores, r.window);
    s.highScores.refreshPanel();
}

}  // namespace vo::game
