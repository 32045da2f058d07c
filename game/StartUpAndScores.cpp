#include "game/StartUpAndScores.h"

#include "game/BallMotion.h"
#include "game/LevelFlow.h"

namespace vo::game {

void startUp(Rules& r, std::uint32_t seed) {
    GameState& s = r.s;
    r.controls.setTimerInterval(kNormalInterval);
    s.floorActive = false;
    s.floorTicks = 0;
    s.demoMode = false;
    s.tickCount = 0;
    s.spinnerVisible = true;
    s.random.seed(seed);
    // The stored tile is drawn here rather than with the game, so that the
    // window is on the screen before this work is done.
    r.files.useDefaultTile();

    s.paddleWidth = 48;
    s.paddle = {291, kPaddleTop, 291.0f + static_cast<float>(s.paddleWidth), kPaddleBottom};
    resetBallSlots(s);
    s.balls.ballActive[1] = true;
    s.ballsInPlay = 1;

    r.files.createScoreFileIfMissing(r.controls);
    if (r.files.loadWelcomePicture(r.controls)) {
        s.backdrop = Backdrop::Welcome;
        ++s.backdropPaints;
    }
    r.files.loadScores(s.highScores, r.controls);
    s.highScores.answerName(r.controls.askName(s.highScores.playerName()));
    r.files.writeScores(s.highScores, r.controls);
    TekenLevel(r);
}

void HighScore(Rules& r) {
    GameState& s = r.s;
    s.highScores.enterScore(s.ssScore.value(), static_cast<int>(s.ssLevel.value()));
    r.files.writeScores(s.highScores, r.controls);
    s.highScores.refreshPanel();
}

}  // namespace vo::game
