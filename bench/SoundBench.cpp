// The sounds' costs: making every cue's sound at start, working out one
// tick's voices, play() for a tick of 32 balls' cues through SDL's audio, and
// rendering ten seconds of a busy game offline.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "game/Cue.h"
#include "sound/CueMixer.h"
#include "sound/Render.h"
#include "sound/SdlSoundPlayer.h"
#include "sound/Synth.h"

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
// SDL_AUDIODRIVER says so). `startsAll`: every tick finds all slots free, so
// that each play() starts its full share of voices; otherwise ticks follow
// each other at once and most cues find their slots busy.
void playTicks(benchmark::State& state, bool startsAll) {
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
    for (auto _ : state) {
        if (startsAll) {
            state.PauseTiming();
            player.setMuted(true);
            player.setMuted(false);
            state.ResumeTiming();
        }
        player.play(ticks[i++ % ticks.size()]);
    }
}

void BM_sdl_play_32_cues_slots_free(benchmark::State& state) { playTicks(state, true); }
BENCHMARK(BM_sdl_play_32_cues_slots_free);

void BM_sdl_play_32_cues_slots_busy(benchmark::State& state) { playTicks(state, false); }
BENCHMARK(BM_sdl_play_32_cues_slots_busy);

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
