#include "sound/Render.h"

#include <algorithm>
#include <array>

#include "sound/CueMixer.h"

namespace vo::sound {

namespace {

// A voice as it will sound: from `start` to `stop`, frames of the timeline.
struct Placed {
    Voice voice;
    std::int64_t start = 0;
    std::int64_t stop = 0;
};

}  // namespace

StereoBuffer render(const SoundBank& bank, std::span<const TimedCues> timeline) {
    CueMixer mixer(bank);
    std::vector<Placed> placed;
    std::array<int, kVoiceCap> inSlot;
    inSlot.fill(-1);
    // Ticks are taken in order of frame, those at the same frame as given.
    std::vector<const TimedCues*> ticks;
    for (const TimedCues& tick : timeline) ticks.push_back(&tick);
    std::stable_sort(ticks.begin(), ticks.end(),
                     [](const TimedCues* a, const TimedCues* b) { return a->frame < b->frame; });
    for (const TimedCues* tick : ticks) {
        for (const Voice& v : mixer.start(tick->cues, tick->frame)) {
            auto& previous = inSlot[static_cast<std::size_t>(v.slot)];
            if (previous >= 0) {
                auto& cut = placed[static_cast<std::size_t>(previous)];
                cut.stop = std::min(cut.stop, tick->frame);
            }
            previous = static_cast<int>(placed.size());
            placed.push_back(Placed{v, tick->frame, tick->frame + bank.frames(v.cue)});
        }
    }

    std::int64_t frames = 0;
    for (const Placed& p : placed) frames = std::max(frames, p.stop);
    StereoBuffer out;
    out.samples.assign(static_cast<std::size_t>(2 * frames), 0.0f);
    const float gain = voiceGain(bank);
    for (const Placed& p : placed) {
        const Sound& s = bank.sound(p.voice.cue);
        const float left = gain * p.voice.pan.leftGain();
        const float right = gain * p.voice.pan.rightGain();
        for (std::int64_t f = p.start; f < p.stop; ++f) {
            const float x = s[static_cast<std::size_t>(f - p.start)];
            out.samples[static_cast<std::size_t>(2 * f)] += x * left;
            out.samples[static_cast<std::size_t>(2 * f + 1)] += x * right;
        }
    }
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
