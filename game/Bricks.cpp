/*
 * Removes bricks and keeps the count of those left; hitBrick applies the bonus last, so that it
 * acts on the map, score and count as they stand without the brick.
 */
#include "game/Bricks.h"

#include <algorithm>
#include <cmath>

#include "common/Geometry.h"
#include "game/Bonuses.h"

namespace vo::game {

void redrawBricks(Rules& r) {
    GameState& s = r.s;
    s.bricksLeft += static_cast<std::int32_t>(
        std::count_if(s.level.brickMap.bytes.begin(), s.level.brickMap.bytes.end(), paintedBrick));
    r.happened.paint.bricks = true;
}

void hitBrick(Rules& r, int cell, int slot) {
    GameState& s = r.s;
    const std::uint8_t code = s.level.brickMap[cell];
    if (code == 0) return;
    const int x = (cell - 1) % kGridColumns * kCellSize;
    const int y = (cell - 1) / kGridColumns * kCellSize;
    if (std::fabs(static_cast<float>(x) - s.balls.ballRect[slot].left) > 400.0f) return;

    s.level.brickMap[cell] = 0;
    --s.bricksLeft;
    s.scoreDisplay.set(s.scoreDisplay.value() + s.brickBonus + s.ballsInPlay / 10);
    r.happened.cue(paintedBrick(code) ? Cue::BrickBroken : Cue::InvisibleFound,
                   static_cast<float>(x) + static_cast<float>(kCellSize) / 2);

    // Invisible bricks lower the count without having been added by redrawBricks, so it can run
    // out early. With 3 painted and 2 invisible bricks, removing the painted ones gives 0 and the
    // recount gives 2.
    if (s.bricksLeft < 1) {
        s.bricksLeft = 0;
        for (const std::uint8_t c : s.level.brickMap.bytes) {
            if (c != 0) ++s.bricksLeft;
        }
    }
    // collide weakens only bricks with 2 or more hits, so from here one hit removes each.
    if (s.bricksLeft == 6) s.level.hitMap.bytes.fill(1);

    applyBonus(r, s.level.bonusMap[cell], x, y);
}

}  // namespace vo::game
