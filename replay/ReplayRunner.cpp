/*
 * Loads a recording for replay and drives a game through it step by step. Opening reports an
 * unreadable file, a damaged recording or a different level file through one exception type that
 * carries the facts of the refusal. The runner then walks its events and checks with one
 * forward-only cursor each, so both lists must be sorted by step and steps must be run in rising
 * order.
 */
#include "replay/ReplayRunner.h"

#include <fstream>
#include <sstream>

#include "game/Game.h"
#include "replay/RecordingFile.h"

namespace vo::replay {

Recording openRecording(const std::string& path, const std::string& levelFile) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    if (in) text << in.rdbuf();
    if (!in || in.bad()) throw ReplayRefused(ReplayRefused::Reason::Unreadable, "cannot read '" + path + "'");
    Recording r;
    try {
        r = readRecording(text.str());
    } catch (const RecordingError& e) {
        ReplayRefused refused(ReplayRefused::Reason::Damaged, path + ": " + e.what());
        refused.cutShortAtLine = e.cutShortAtLine();
        throw refused;
    }
    std::uint32_t crc = 0;
    try {
        crc = fileCrc(levelFile);
    } catch (const std::exception& e) {
        throw ReplayRefused(ReplayRefused::Reason::Damaged, levelFile + ": " + e.what());
    }
    if (crc != r.levelsCrc) {
        ReplayRefused refused(ReplayRefused::Reason::OtherLevels,
                              "the level file " + levelFile + " is not the one of the recording (CRC " +
                                  std::to_string(crc) + ", recorded " + std::to_string(r.levelsCrc) + ")");
        refused.levelsCrc = crc;
        refused.recordedLevelsCrc = r.levelsCrc;
        throw refused;
    }
    return r;
}

bool StepRunner::runStep(game::Game& game, long long step) {
    // Events at steps 3, 3 and 5: step 3 handles the first two and leaves the cursor at the third.
    // An event older than `step` is passed over unhandled.
    for (; nextEvent_ < events_.size() && events_[nextEvent_].step <= step; ++nextEvent_) {
        if (events_[nextEvent_].step == step) game.handle(inputOf(events_[nextEvent_]));
    }
    bool ticked = false;
    // Read after the events, so an input that starts the timer gets its tick in this same step.
    if (game.state().timerEnabled) {
        game.timerTick();
        ticked = true;
    }
    for (; nextCheck_ < checks_.size() && checks_[nextCheck_].step <= step; ++nextCheck_) {
        const StateCheck& check = checks_[nextCheck_];
        // After the first drift, later checks are consumed without comparing, so `drift_` keeps
        // the earliest one.
        if (check.step != step || drift_) continue;
        const std::uint32_t now = stateCrc(game.state());
        if (now != check.crc) drift_ = Drift{step, check.crc, now};
    }
    return ticked;
}

std::string StepRunner::driftText(const Drift& d) {
    return "the replay drifts from the recording at step " + std::to_string(d.step) + ": the game's state there is " +
           std::to_string(d.replayed) + ", recorded " + std::to_string(d.recorded);
}

}  // namespace vo::replay
