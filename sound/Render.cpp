#include "sound/Render.h"

#include <algorithm>

#include "sound/Voices.h"

namespace vo::sound {

StereoBuffer render(const SoundBank& bank, std::span<const TimedCues> timeline) {
    Voices voices(bank);
    // Ticks are taken in order of frame, those at the same frame as given.
    std::vector<const TimedCues*> ticks;
    for (const TimedCues& tick : timeline) ticks.push_back(&tick);
    std::stable_sort(ticks.begin(), ticks.end(),
                     [](const TimedCues* a, const TimedCues* b) { return a->frame < b->frame; });
    StereoBuffer out;
    const auto mixUntil = [&](std::int64_t frame) {
        const std::size_t from = out.samples.size();
        if (2 * frame <= static_cast<std::int64_t>(from)) return;
        out.samples.resize(static_cast<std::size_t>(2 * frame), 0.0f);
        voices.mixInto(std::span<float>(out.samples).subspan(from));
    };
    for (const TimedCues* tick : ticks) {
        mixUntil(tick->frame);
        voices.take(tick->cues);
    }
    mixUntil(voices.now() + voices.framesLeft());
    // The buffer ends where the last voice does: ticks after the last sound
    // add nothing to it.
    out.samples.resize(static_cast<std::size_t>(2 * voices.heardUntil()));
    return out;
}

std::vector<TimedCues> everyTick(std::span<const game::CueList> ticks, int intervalMs) {
    std::vector<TimedCues> timeline;
    timeline.reserve(ticks.size());
    std::int64_t frame = 0;
    for (const game::CueList& cues : ticks) {
        timeline.push_back(TimedCues{frame, cues});
        frame += static_cast<std::int64_t>(intervalMs) * kSampleRate / 1000;
    }
    return timeline;
}

}  // namespace vo::sound
