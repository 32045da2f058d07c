/*
 * Feeds a recording back into a game: the constructor sets the recorded seed, then step() hands
 * the runner one step number after another up to the end step.
 */
#include "app/ReplayDriver.h"

#include <cstdio>
#include <utility>

#include "game/Game.h"

namespace vo::app {

ReplayDriver::ReplayDriver(game::Game& game, replay::Recording recording)
    : game_(game),
      name_(std::move(recording.name)),
      endStep_(recording.end.step),
      runner_(std::move(recording.events), std::move(recording.checks)) {
    game_.setSeed(recording.seed);
}

void ReplayDriver::step() {
    if (ended()) return;
    ++step_;
    runner_.runStep(game_, step_);
    if (runner_.drift() && !driftTold_) {
        driftTold_ = true;
        std::fprintf(stderr, "velmora: %s\n", replay::StepRunner::driftText(*runner_.drift()).c_str());
    }
}

// The ended() test stops the loop when the timer never starts.
void ReplayDriver::skipToPlay() {
    while (!ended() && !game_.state().timerEnabled) step();
}

}  // namespace vo::app
