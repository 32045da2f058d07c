// The level editor's figures, on Qt's offscreen platform:
//  - opening a set of 100 levels, window and thumbnails included: at most 1 s;
//  - a stroke (one brick painted) on the grid: within one frame, 16.7 ms;
//  - while a playtest runs in the background, a click on the grid is handled
//    and drawn within 50 ms (reported as the counters max_ms and mean_ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <filesystem>

#include "editor/EditorWindow.h"
#include "editor/GridView.h"
#include "editor/model/Editing.h"
#include "editor/model/LevelPicture.h"
#include "editor/model/LevelSetFiles.h"

namespace {

using vo::editor::Brick;
using vo::editor::Cell;
using vo::editor::EditorWindow;
using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The game's level sources, copied once into a folder of the benchmark's own:
// the windows below edit the set, and an editor with unsaved changes keeps a
// recovery copy beside it, which must never land among the sources.
std::string levelSources() {
    static const QTemporaryDir folder;
    static const std::string copy = [] {
        const std::filesystem::path to = std::filesystem::path(folder.path().toStdString()) / "levels";
        std::filesystem::copy(VELMORA_LEVELS_DIR, to, std::filesystem::copy_options::recursive);
        return to.string();
    }();
    return copy;
}

void BM_OpenSetOf100Levels(benchmark::State& state) {
    for (auto _ : state) {
        EditorWindow window(vo::editor::openLevelSet(levelSources()), VELMORA_GAME_DIR);
        window.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.session().levelCount());
    }
}
BENCHMARK(BM_OpenSetOf100Levels)->Unit(benchmark::kMillisecond);

// The model's part of a stroke: the brick painted, the playfield composed again.
void BM_StrokeComposed(benchmark::State& state) {
    vo::levels::LevelSource level = vo::editor::openLevelSet(levelSources()).levels[20];
    vo::editor::LevelPicture picture(VELMORA_GAME_DIR);
    (void)picture.draw(level.data);
    // Each stroke changes its cell: the colour steps through all 64 while the
    // cell steps through the 42 of a row.
    int i = 0;
    for (auto _ : state) {
        vo::editor::paint(level, {i % vo::kGridColumns, 30}, Brick{(i % 64) + 1});
        ++i;
        benchmark::DoNotOptimize(picture.draw(level.data).data());
    }
}
BENCHMARK(BM_StrokeComposed)->Unit(benchmark::kMicrosecond);

// A stroke as the author makes it: a press on the grid, the edit, the grid
// shown again, painted into the window's backing store.
void BM_StrokeOnScreen(benchmark::State& state) {
    EditorWindow window(vo::editor::openLevelSet(levelSources()), VELMORA_GAME_DIR);
    window.checks().cancel();
    window.show();
    vo::editor::GridView* grid = window.grid();
    int i = 0;
    for (auto _ : state) {
        window.setBrick(Brick{(i % 64) + 1});
        QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, grid->cellCentre({i % vo::kGridColumns, 30}));
        grid->repaint();
        ++i;
    }
}
BENCHMARK(BM_StrokeOnScreen)->Unit(benchmark::kMicrosecond);

// Clicks on the grid while the checks play a level that keeps the players busy
// (a wall of bricks of 255 hits): each click's time to be handled and drawn.
void BM_ClickDuringPlaytest(benchmark::State& state) {
    EditorWindow window(vo::editor::openLevelSet(levelSources()), VELMORA_GAME_DIR, {.seeds = 50, .tickLimit = 200000});
    window.checks().setPause(0);
    window.show();
    window.setTool(vo::editor::Tool::Rectangle);
    window.setBrick(Brick{12, 255, 0, false});
    vo::editor::GridView* grid = window.grid();
    QTest::mousePress(grid, Qt::LeftButton, Qt::NoModifier, grid->cellCentre({0, 0}));
    QTest::mouseRelease(grid, Qt::LeftButton, Qt::NoModifier, grid->cellCentre({41, 20}));
    QTest::qWait(50);  // the playtest has started
    window.setTool(vo::editor::Tool::Paint);
    double worst = 0, total = 0;
    int clicks = 0;
    for (auto _ : state) {
        if (!window.checks().busy()) {
            state.SkipWithError("the playtest ended before the clicks did");
            break;
        }
        const Clock::time_point start = Clock::now();
        window.setBrick(Brick{(clicks % 64) + 1});
        QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, grid->cellCentre({clicks % 42, 25}));
        grid->repaint();
        QApplication::processEvents();
        const double ms = millisecondsSince(start);
        worst = std::max(worst, ms);
        total += ms;
        ++clicks;
    }
    state.counters["max_ms"] = worst;
    state.counters["mean_ms"] = clicks > 0 ? total / clicks : 0;
    window.checks().cancel();
}
BENCHMARK(BM_ClickDuringPlaytest)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
