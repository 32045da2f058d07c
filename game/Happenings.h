#pragma once

#include <optional>

#include "display/Picture.h"
#include "game/Cue.h"

namespace vo::game {

// What the rules ask the playfield's pictures to do beyond following the
// model: paint the bricks anew from the brick map, the backdrop that
// GameState::backdrop names, the floor line lit or dark as GameState::floorLit
// says. The presenter reads them and clears them.
struct PaintRequests {
    bool bricks = false;
    bool backdrop = false;
    bool floor = false;
};

// The pictures that the backdrop is painted from, as the game folder gave
// them: the welcome picture (when there is one, until the presenter has taken
// it into the playfield: it is shown once, at the start) and the background
// tile that the last level set up (the stored tile until a tile file is read).
struct Scenery {
    std::optional<display::Picture> welcome;
    display::Picture tile;
};

// What happened in a handler besides the changes of the model: the paint
// requests for the presenter and the cues for the sound, in order. Nothing in
// the rules reads them back.
struct Happenings {
    PaintRequests paint;
    CueList cues;

    void cue(Cue c, float x) { cues.push_back({c, x}); }
};

}  // namespace vo::game
