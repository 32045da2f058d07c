// The sounds' costs: making every cue's sound at start, working out one
// tick's voices, play() for a tick of 32 balls' cues through SDL's audio, one
// device buffer of a busy game, and rendering ten seconds of one offline.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "game/Cue.h"
#include "sound/CueMixer.h"
#include "sound/Render.h"
#include "sound/SdlSoundPlayer.h"
#include "sound/Synth.h"
#include "sound/Voices.h"

namespace {

using vo::game::Cue;
using vo::game::CueAt;
using vo::game::CueList;

const vo::sound::SoundBank& bank() {
    static const vo::sound::SoundBank b;
    return b;
}

// 32 balls in one tick: bricks, walls and the paddle all over the playfield,
// a bonus or two.
CueList busyTick(std::mt19937& random) {
    constexpr Cue kKinds[] = {Cue::BrickHit,    Cue::BrickBroken, Cue::Wall, Cue::Paddle,
                              Cue::BrickBroken, Cue::BrickHit,    Cue::Wall, Cue::BonusBall};
    std::uniform_int_distribution<int> kind(0, 7);
    std::uniform_real_distribution<float> place(0, 630);
    CueList cues;
    for (int i = 0; i < 32; ++i) cues.push_back(CueAt{kKinds[kind(random)], place(random)});
    return cues;
}

void BM_make_sound_bank(benchmark::State& state) {
    for (auto _ : state) {
        vo::sound::SoundBank b;
        benchmark::DoNotOptimize(b.sound(Cue::Congratulation)[0]);
    }
}
BENCHMARK(BM_make_sound_bank)->Unit(benchmark::kMillisecond);

#if defined(__x86_64__)
// The bank made on a thread whose wide vector registers were left in use, as
// the window program's threads come up: it must cost what it costs on a clean
// one (above), not several times more.
__attribute__((target("avx"))) void leaveUpperVectorHalvesInUse() {
    asm volatile("vpcmpeqd %%ymm15, %%ymm15, %%ymm15" ::: "xmm15");
}

void BM_make_sound_bank_after_wide_vector_code(benchmark::State& state) {
    if (!__builtin_cpu_supports("avx")) {
        state.SkipWithError("no AVX on this processor");
        return;
    }
    for (auto _ : state) {
        leaveUpperVectorHalvesInUse();
        vo::sound::SoundBank b;
        benchmark::DoNotOptimize(b.sound(Cue::Congratulation)[0]);
    }
}
BENCHMARK(BM_make_sound_bank_after_wide_vector_code)->Unit(benchmark::kMillisecond);
#endif

void BM_mixer_tick_32_cues(benchmark::State& state) {
    std::mt19937 random(1);
    const CueList cues = busyTick(random);
    vo::sound::CueMixer mixer(bank());
    std::int64_t now = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(mixer.start(cues, now));
        now += 960;
    }
}
BENCHMARK(BM_mixer_tick_32_cues);

// play() through SDL's audio on SDL's dummy device (another device when
// SDL_AUDIODRIVER says so): what the window's thread pays for a tick of 32
// balls, handing the cues over to the audio thread.
void BM_sdl_play_32_cues(benchmark::State& state) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    vo::sound::SdlSoundPlayer player(bank());
    if (!player.working()) {
        state.SkipWithError("no sound device");
        return;
    }
    std::mt19937 random(2);
    std::vector<CueList> ticks;
    for (int i = 0; i < 64; ++i) ticks.push_back(busyTick(random));
    std::size_t i = 0;
    for (auto _ : state) player.play(ticks[i++ % ticks.size()]);
}
BENCHMARK(BM_sdl_play_32_cues);

// One device buffer (512 frames) as the audio thread mixes it while a busy
// game keeps every voice sounding: a tick's 32 cues taken, eight voices
// mixed, limited and turned to the player's volume. The device asks for
// about 94 buffers a second; a Demo with sound should cost a player no more
// than half a point of a core over a silent one, so one buffer must stay
// well under 50 us.
void BM_device_buffer_8_voices(benchmark::State& state) {
    std::mt19937 random(4);
    std::vector<CueList> ticks;
    for (int i = 0; i < 64; ++i) ticks.push_back(busyTick(random));
    vo::sound::Voices voices(bank());
    voices.setVolume(80);
    std::vector<float> buffer(2 * 512);
    std::size_t i = 0;
    for (auto _ : state) {
        voices.take(ticks[i++ % ticks.size()]);
        voices.mixInto(buffer);
        benchmark::DoNotOptimize(buffer.data());
    }
}
BENCHMARK(BM_device_buffer_8_voices);

void BM_render_10_seconds_of_32_balls(benchmark::State& state) {
    std::mt19937 random(3);
    std::vector<CueList> ticks;
    for (int i = 0; i < 500; ++i) ticks.push_back(busyTick(random));
    const auto timeline = vo::sound::everyTick(ticks, 20);
    for (auto _ : state) {
        const auto mix = vo::sound::render(bank(), timeline);
        benchmark::DoNotOptimize(mix.samples.data());
    }
}
BENCHMARK(BM_render_10_seconds_of_32_balls)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
