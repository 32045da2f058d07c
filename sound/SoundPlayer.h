#pragma once

#include "game/Cue.h"

namespace vo::sound {

// What the window and the headless runner need of a sound player. One tick's
// cues go in; nothing comes back into the game. A player never blocks and
// never throws: without a device it plays on silently.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;

    // The cues of one tick, sounded now.
    virtual void play(const game::CueList& cues) = 0;

    // A paused game is silent: what sounds stops, and nothing starts until
    // the game goes on.
    virtual void setPaused(bool paused) = 0;

    // Muted: what sounds stops and nothing starts.
    virtual void setMuted(bool muted) = 0;
    [[nodiscard]] virtual bool muted() const = 0;

    // The player's volume, in per cent (0..100); 0 plays nothing.
    virtual void setVolume(int percent) = 0;

    // A level was set up: the moment to look once more for a sound device
    // that went away or was never there.
    virtual void levelSetUp() = 0;

    // Whether sounds reach a device.
    [[nodiscard]] virtual bool working() const = 0;
};

}  // namespace vo::sound
