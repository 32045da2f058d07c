#include "replay/StepClock.h"

#include <algorithm>

namespace vo::replay {

long long StepClock::stepByTheClock(long long nowMs) const {
    const long long elapsed = std::max(0LL, nowMs - stoppedAtMs_);
    return std::max(next_, stoppedNext_ + elapsed / std::max(1, intervalMs_));
}

void StepClock::timerChanged(bool running, int intervalMs, long long nowMs) {
    if (running_ && !running) {
        stoppedAtMs_ = nowMs;
        stoppedNext_ = next_;
    } else if (!running_ && !running && intervalMs != intervalMs_) {
        // The steps that passed at the old interval stay counted.
        stoppedNext_ = stepByTheClock(nowMs);
        stoppedAtMs_ = nowMs;
    }
    // A timer that starts runs its first tick in the step of the input that
    // started it: the count stays where that input left it.
    running_ = running;
    intervalMs_ = intervalMs;
}

long long StepClock::inputStep(long long nowMs) {
    if (!running_) next_ = stepByTheClock(nowMs);
    return next_;
}

long long StepClock::tickChance() { return next_++; }

}  // namespace vo::replay
