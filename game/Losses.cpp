#include "game/Losses.h"

#include "game/ScoreEntry.h"

namespace vo::game {

namespace {

constexpr const char* kGameOver = "GAME OVER";

// A replacement ball waits above the paddle. It climbs 4 pixels a tick until
// its first paddle rebound gives it steps from its class.
void replacementBall(GameState& s, int slot) {
    BallTable& b = s.balls;
    b.ballRect[slot] = kReplacementBall;
    b.ballDirY[slot] = -1.0f;
    b.ballStepX[slot] = 1.0f;
    b.ballStepY[slot] = 4.0f;
    b.ballAngle[slot] = 1;
    b.ballKind[slot] = NormalBall;
    b.ballSpeedClass[slot] = 4;
    b.ballActive[slot] = true;
    s.ballsInPlay = 1;
}

}  // namespace

void lossProcedure(Rules& r, int slot, display::FloatRect& copy) {
    GameState& s = r.s;
    s.balls.ballActive[slot] = false;
    --s.ballsInPlay;
    const float x = copy.left + 6.0f;
    if (s.ballsInPlay >= 1) {
        r.happened.cue(Cue::BallLost, x);
        return;
    }

    const std::int64_t lives = s.livesDisplay.value();
    s.livesDisplay.set(lives - 1);
    r.window.setTimer(false);
    r.window.setPlaying(false);
    if (lives < 1) {
        r.happened.cue(Cue::GameOver, x);
        r.window.showMessage(kGameOver);
        if (!s.demoMode) enterHighScore(r);
        return;
    }
    r.happened.cue(Cue::LifeLost, x);
    replacementBall(s, slot);
    s.resetPaddle();
    copy.top = kReplacementBall.top;
    copy.left = kReplacementBall.left;
}

}  // namespace vo::game
