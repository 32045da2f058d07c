#pragma once

#include <string>

#include "replay/Recording.h"
#include "replay/ReplayRunner.h"

namespace vo::game {
class Game;
}

namespace vo::app {

// Shows a recording in the window in place of play: the recorded inputs, one
// step at each firing of the game timer, as velmora-sim runs them, up to the
// recording's end. A drift from what was recorded is said once on standard
// error; the replay goes on.
class ReplayDriver {
public:
    // Seeds `game` as the recording was; the start-up has not run yet.
    ReplayDriver(game::Game& game, replay::Recording recording);

    // The name question's recorded answer: OK on the field as the player left it.
    [[nodiscard]] const std::string& name() const noexcept { return name_; }
    [[nodiscard]] bool ended() const noexcept { return step_ >= endStep_; }
    // One step: its inputs, then a tick while the game timer runs. Nothing
    // once the replay has ended.
    void step();
    // Runs the steps before the game timer first runs (the player reading
    // the side panel, moving the mouse before the first click) at once:
    // the same steps, only not shown one by one.
    void skipToPlay();

private:
    game::Game& game_;
    std::string name_;
    long long endStep_;
    replay::StepRunner runner_;
    long long step_ = 0;
    bool driftTold_ = false;
};

}  // namespace vo::app
