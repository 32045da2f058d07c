// The cost of one game tick with all 32 balls in play on a dense level, with
// and without composing what the tick changed, against a whole-frame memcpy.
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
#include "levels/LevelData.h"

namespace {

namespace fs = std::filesystem;
using vo::game::Game;


// A game folder whose every level is a dense wall of strong bricks.
fs::path denseGameFolder() {
    const fs::path dir = fs::temp_directory_path() / ("vo-bench-tick-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    vo::levels::LevelData d;
    d.levelHeader[vo::levels::kHeaderSpeedClass] = 5;
    for (int cell = 1 + vo::kGridColumns * 2; cell <= vo::kGridColumns * 22; ++cell) {
        d.brickMap[cell] = static_cast<std::uint8_t>(1 + cell % 64);
        d.hitMap[cell] = 250;
    }
    std::array<std::uint8_t, vo::levels::kRecordSize> record{};
    d.toRecord(record);
    std::ofstream out(dir / "VO.lev", std::ios::binary);
    for (int i = 0; i < vo::levels::kLevelCount; ++i) {
        out.write(reinterpret_cast<const char*>(record.data()), static_cast<std::streamsize>(record.size()));
    }
    return dir;
}

// Demo mode with all 32 balls flying and a floor that never ends, so the
// measured ticks keep every ball in play.
std::unique_ptr<Game> busyGame(vo::game::SilentHost& host, const fs::path& dir) {
    auto g = std::make_unique<Game>(host, dir.string() + "/", 1234u);
    g->FormActivate();
    g->handle(vo::game::ModeClicked{vo::game::Mode::Demo});
    auto& s = g->stateForTesting();
    s.floorActive = true;
    s.floorTicks = 1'000'000'000;
    for (int slot = 1; slot <= vo::game::kBallSlots; ++slot) {
        s.balls.ballActive[slot] = true;
        // Kinds that weaken strong bricks rather than crush them, so the wall
        // stands for tens of thousands of ticks.
        constexpr std::int32_t kKinds[] = {vo::game::kNormalBall, vo::game::kSidewaysBall,
                                           vo::game::kWanderingBall};
        s.balls.ballKind[slot] = kKinds[slot % 3];
        const float left = static_cast<float>(20 + (slot * 37) % 580);
        const float top = static_cast<float>(340 + (slot * 13) % 120);
        s.balls.ballRect[slot] = {left, top, left + 11, top + 11};
    }
    s.ballsInPlay = vo::game::kBallSlots;
    for (int i = 0; i < 200; ++i) g->Timer1Timer();  // settle
    g->composeChanges();
    return g;
}

// The scene is set up again, outside the timing, once the wall wears thin.
void keepBusy(benchmark::State& state, std::unique_ptr<Game>& g, vo::game::SilentHost& host, const fs::path& dir) {
    if (g->state().ballsInPlay == vo::game::kBallSlots && g->state().bricksLeft > 400) return;
    state.PauseTiming();
    g = busyGame(host, dir);
    state.ResumeTiming();
}

void BM_tick_32_balls_core_only(benchmark::State& state) {
    vo::game::SilentHost host;
    const fs::path dir = denseGameFolder();
    auto g = busyGame(host, dir);
    for (auto _ : state) {
        g->Timer1Timer();
        keepBusy(state, g, host, dir);
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_tick_32_balls_core_only);

void BM_tick_32_balls_with_incremental_compose(benchmark::State& state) {
    vo::game::SilentHost host;
    const fs::path dir = denseGameFolder();
    auto g = busyGame(host, dir);
    for (auto _ : state) {
        g->Timer1Timer();
        benchmark::DoNotOptimize(g->composeChanges());
        keepBusy(state, g, host, dir);
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_tick_32_balls_with_incremental_compose);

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
