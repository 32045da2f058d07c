#pragma once

#include "game/GameState.h"

namespace vo::replay {

// Counts a window's chances for a tick the way velmora-sim counts its steps,
// so that every input can be stamped with the step it belongs to: what the
// player did between tick k-1 and tick k belongs to step k.
//
// While the game timer runs, each of its firings that reaches the game is one
// step, and an input belongs to the step of the coming firing. While it is
// stopped, no tick can run, so the steps go on by the clock alone, one for
// each timer interval that passes: a pause keeps its length in a recording,
// and an input that starts the timer belongs to the step whose tick the first
// firing runs.
class StepClock {
public:
    // The game timer as the game has just set it; `nowMs` from a steady clock.
    void timerChanged(bool running, int intervalMs, long long nowMs);
    // The step of an input that happens now.
    [[nodiscard]] long long inputStep(long long nowMs);
    // A firing of the running timer reached the game: the step of its tick.
    long long tickChance();
    // The step the next firing would run.
    [[nodiscard]] long long nextStep() const noexcept { return next_; }

private:
    [[nodiscard]] long long stepByTheClock(long long nowMs) const;

    bool running_ = false;
    int intervalMs_ = game::kNormalInterval;
    long long next_ = 1;
    long long stoppedAtMs_ = 0;
    long long stoppedNext_ = 1;  // next_ when the timer stopped
};

}  // namespace vo::replay
