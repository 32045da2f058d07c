// Reading and writing the 100 level sources: the build turns data/levels into
// VO.lev on every change of a level, so this has to stay well under a second.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "levels/source/LevelSource.h"

namespace {

// A file that cannot be opened adds an empty string rather than stopping the run, so the result
// has kLevelCount entries in level order either way.
std::vector<std::string> loadSources() {
    std::vector<std::string> texts;
    for (int level = 1; level <= vo::levels::kLevelCount; ++level) {
        char name[64];
        // Levels count from 1 and are padded to three digits: level 7 reads level007.txt.
        std::snprintf(name, sizeof name, "%s/level%03d.txt", VELMORA_LEVELS_DIR, level);
        std::ifstream in(name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        texts.push_back(text.str());
    }
    return texts;
}

void BM_ReadAllLevelSources(benchmark::State& state) {
    const auto texts = loadSources();
    for (auto _ : state) {
        for (const std::string& text : texts) benchmark::DoNotOptimize(vo::levels::parseLevelSource(text, "level"));
    }
    // Counts single sources, not passes over the set: 10 iterations over 100 texts make 10 * 100 =
    // 1000 items, so the reported rate is levels per second.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(BM_ReadAllLevelSources)->Unit(benchmark::kMillisecond);

void BM_WriteAllLevelSources(benchmark::State& state) {
    std::vector<vo::levels::LevelSource> levels;
    // Parsed before the timed loop, so that only the writing is measured.
    for (const std::string& text : loadSources()) levels.push_back(vo::levels::parseLevelSource(text, "level"));
    for (auto _ : state) {
        for (const auto& level : levels) benchmark::DoNotOptimize(vo::levels::writeLevelSource(level, "Level"));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(levels.size()));
}
BENCHMARK(BM_WriteAllLevelSources)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
