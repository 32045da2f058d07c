#include "game/StartUp.h"

#include "assets/StoredPictures.h"
#include "game/BallMotion.h"
#include "game/LevelFlow.h"

namespace vo::game {

void startUp(Rules& r, std::uint32_t seed) {
    GameState& s = r.s;
    r.window.setTimerInterval(kNormalInterval);
    s.floorActive = false;
    s.floorTicks = 0;
    s.demoMode = false;
    s.tickCount = 0;
    s.spinnerVisible = true;
    s.random.seed(seed);
    // The stored tile is drawn here rather than with the game, so that the
    // window is on the screen before this work is done.
    r.scenery.tile = assets::defaultTile();

    s.paddleWidth = levels::kNarrowestPaddleWidth;
    s.paddle = {kPaddleLeftAtStartUp, kPaddleTop, kPaddleLeftAtStartUp + static_cast<float>(s.paddleWidth),
                kPaddleBottom};
    resetBallSlots(s);
    s.balls.ballActive[1] = true;
    s.ballsInPlay = 1;

    r.files.createScoreFileIfMissing(r.window);
    if (auto welcome = r.files.readWelcomePicture(r.window)) {
        r.scenery.welcome = std::move(welcome);
        s.backdrop = Backdrop::Welcome;
        r.happened.paint.backdrop = true;
    }
    r.files.loadScores(s.highScores, r.window);
    s.highScores.answerName(r.window.askName(s.highScores.playerName()));
    r.files.writeScores(s.highScores, r.window);
    drawLevel(r);
}

}  // namespace vo::game
