// The cost of one game tick with all 32 balls in play on a dense level, with
// and without composing what the tick changed, against a whole-frame memcpy;
// and with the window's recording: kept in memory after each tick, and the
// tick that writes out what gathered over two seconds of play.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "common/Geometry.h"
#include "game/Game.h"
#include "game/SilentHost.h"
#include "levels/Bonus.h"
#include "levels/LevelData.h"
#include "replay/Recorder.h"
#include "replay/RecordingFile.h"

namespace {

namespace fs = std::filesystem;
using vo::game::Game;

// A game folder whose every level is a dense wall of strong bricks over three
// rows of weak bricks that each give a ball, with a floor that lasts the
// longest a level can give it. Kinds that weaken strong bricks rather than
// crush them, so the wall stands for tens of thousands of ticks.
fs::path denseGameFolder() {
    const fs::path dir = fs::temp_directory_path() / ("vo-bench-tick-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    vo::levels::LevelData d;
    d.levelHeader[vo::levels::kHeaderSpeedClass] = 5;
    d.levelHeader[vo::levels::kHeaderFloor] = 255;
    constexpr int kFirstWeakCell = 1 + vo::kGridColumns * 19;
    constexpr vo::levels::Bonus kBalls[] = {vo::levels::Bonus::ExtraBall, vo::levels::Bonus::ExtraSideways,
                                            vo::levels::Bonus::ExtraWandering};
    for (int cell = 1 + vo::kGridColumns * 2; cell <= vo::kGridColumns * 22; ++cell) {
        d.brickMap[cell] = static_cast<std::uint8_t>(1 + cell % 64);
        const bool weak = cell >= kFirstWeakCell;
        d.hitMap[cell] = weak ? 1 : 250;
        if (weak) d.bonusMap[cell] = static_cast<std::uint8_t>(kBalls[cell % 3]);
    }
    std::array<std::uint8_t, vo::levels::kRecordSize> record{};
    d.toRecord(record);
    std::ofstream out(dir / "VO.lev", std::ios::binary);
    for (int i = 0; i < vo::levels::kLevelCount; ++i) {
        out.write(reinterpret_cast<const char*>(record.data()), static_cast<std::streamsize>(record.size()));
    }
    return dir;
}

// Whether the scene is as measured: all 32 balls flying over the floor and
// the wall still standing.
bool busy(const Game& g) {
    const auto& s = g.state();
    return s.ballsInPlay == vo::game::kBallSlots && s.floorActive && s.floorTicks > 100 && s.bricksLeft > 400;
}

// Demo mode played by the game's own rules until the weak rows have given
// all 32 balls; nullptr when they never do.
std::unique_ptr<Game> busyGame(vo::game::SilentHost& host, const fs::path& dir) {
    auto g = std::make_unique<Game>(host, dir.string() + "/", 1234u);
    g->start();
    g->handle(vo::game::ModeClicked{vo::game::Mode::Demo});
    for (int i = 0; i < 20'000 && !busy(*g); ++i) g->timerTick();
    if (!busy(*g)) return nullptr;
    g->composeChanges();
    return g;
}

// The scene is set up again, outside the timing, once it is no longer busy.
void keepBusy(benchmark::State& state, std::unique_ptr<Game>& g, vo::game::SilentHost& host, const fs::path& dir) {
    if (busy(*g)) return;
    state.PauseTiming();
    g = busyGame(host, dir);
    if (!g) state.SkipWithError("the weak rows never gave 32 balls");
    state.ResumeTiming();
}

void BM_tick_32_balls_core_only(benchmark::State& state) {
    vo::game::SilentHost host;
    const fs::path dir = denseGameFolder();
    auto g = busyGame(host, dir);
    if (!g) state.SkipWithError("the weak rows never gave 32 balls");
    for (auto _ : state) {
        if (!g) break;
        g->timerTick();
        keepBusy(state, g, host, dir);
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_tick_32_balls_core_only);

void BM_tick_32_balls_with_incremental_compose(benchmark::State& state) {
    vo::game::SilentHost host;
    const fs::path dir = denseGameFolder();
    auto g = busyGame(host, dir);
    if (!g) state.SkipWithError("the weak rows never gave 32 balls");
    for (auto _ : state) {
        if (!g) break;
        g->timerTick();
        benchmark::DoNotOptimize(g->composeChanges());
        keepBusy(state, g, host, dir);
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_tick_32_balls_with_incremental_compose);

// The recorder after each tick: the end values, and a check of the game's
// state every 100 steps. The text stays in memory.
void BM_tick_32_balls_recorded_in_memory(benchmark::State& state) {
    vo::game::SilentHost host;
    const fs::path dir = denseGameFolder();
    auto g = busyGame(host, dir);
    if (!g) state.SkipWithError("the weak rows never gave 32 balls");
    vo::replay::Recorder recorder({});
    recorder.startUpDone(g->state());
    long long step = 0;
    for (auto _ : state) {
        if (!g) break;
        g->timerTick();
        benchmark::DoNotOptimize(recorder.tickDone(++step, g->state()));
        keepBusy(state, g, host, dir);
        // What gathers is taken now and then, outside the timing.
        if (step % 1000 == 0) {
            state.PauseTiming();
            benchmark::DoNotOptimize(recorder.takeText());
            state.ResumeTiming();
        }
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_tick_32_balls_recorded_in_memory);

// The tick that writes the recording out, every tick: what gathered over
// the window's write-out pace of Demo play (a step each 15 ms, a pointer
// move each, a check) goes to the end of the run's file in one write. This
// is the worst tick the writes make; the others are the one above.
void BM_tick_32_balls_writing_the_recording_out(benchmark::State& state) {
    vo::game::SilentHost host;
    const fs::path dir = denseGameFolder();
    auto g = busyGame(host, dir);
    if (!g) state.SkipWithError("the weak rows never gave 32 balls");
    vo::replay::Recorder recorder({});
    recorder.startUpDone(g->state());
    auto file = std::make_unique<vo::replay::RecordingFile>(dir.string() + "/", 0);
    constexpr long long kStepsPerPiece = vo::replay::kWriteOutEveryMs / 15;
    long long step = 0;
    std::size_t written = 0;
    double allBytes = 0;
    double pieces = 0;
    for (auto _ : state) {
        if (!g) break;
        state.PauseTiming();
        for (long long k = 0; k < kStepsPerPiece; ++k) {
            recorder.taken(vo::game::PointerMoved{static_cast<int>((step + k) % 600)}, step + k + 1);
        }
        // The file is started again now and then, so that it stays small.
        if (written > (64u << 20)) {
            file.reset();
            for (const std::string& name : vo::replay::recordingsIn(dir.string() + "/replays/")) {
                fs::remove(dir / "replays" / name);
            }
            file = std::make_unique<vo::replay::RecordingFile>(dir.string() + "/", 0);
            written = 0;
        }
        state.ResumeTiming();
        g->timerTick();
        step += kStepsPerPiece;
        (void)recorder.tickDone(step, g->state());
        const std::string piece = recorder.takeText();
        file->append(piece);
        written += piece.size();
        allBytes += static_cast<double>(piece.size());
        pieces += 1;
        keepBusy(state, g, host, dir);
    }
    state.counters["piece_bytes"] = pieces > 0 ? allBytes / pieces : 0;
    file.reset();
    fs::remove_all(dir);
}
BENCHMARK(BM_tick_32_balls_writing_the_recording_out);

void BM_tick_reference_whole_frame_memcpy(benchmark::State& state) {
    std::vector<std::uint32_t> src(vo::kPlayfieldWidth * vo::kPlayfieldHeight, 0xFF102030u);
    std::vector<std::uint32_t> dst(vo::kPlayfieldWidth * vo::kPlayfieldHeight);
    for (auto _ : state) {
        std::memcpy(dst.data(), src.data(), src.size() * sizeof(std::uint32_t));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_tick_reference_whole_frame_memcpy);

}  // namespace

BENCHMARK_MAIN();
