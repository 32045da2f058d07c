#include "game/ScoreEntry.h"

namespace vo::game {

void HighScore(Rules& r) {
    GameState& s = r.s;
    s.highScores.enterScore(s.ssScore.value(), static_cast<int>(s.ssLevel.value()));
    r.files.writeScores(s.highScores, r.window);
    s.highScores.refreshPanel();
}

}  // namespace vo::game
