// The list of recordings with a thousand long games in the folder: each
// summarized from its first and last lines, against reading every one whole.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "replay/Recording.h"
#include "replay/RecordingFile.h"
#include "replay/RecordingSummary.h"

namespace {

namespace fs = std::filesystem;
using namespace vo::replay;

constexpr int kRecordings = 1000;

// A thousand recordings of some ten minutes' play each (about 200 KB), made once.
const fs::path& thousandRecordings() {
    // Built on the first call and kept, so both benchmarks and main's clean-up get the same
    // folder; the process id keeps simultaneous runs apart.
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / ("vo-bench-recordings-" + std::to_string(::getpid()));
        fs::create_directories(d);
        std::string play;
        for (long long step = 1; step <= 30000; ++step) {
            // The pointer place cycles through 100 to 499: step 399 gives 499, step 400 gives 100
            // again.
            play += std::to_string(step) + " mouse " + std::to_string(100 + step % 400) + "\n";
            if (step % kCheckEvery == 0) play += checkLine({step, 12345});
        }
        for (int i = 0; i < kRecordings; ++i) {
            // The number passed grows by 3600 per recording, since two equal names would overwrite
            // one file and leave fewer than kRecordings to list.
            std::ofstream(d / recordingFileName(1'700'000'000 + i * 3600), std::ios::binary)
                << headerText(1, "Kim", 42, {"Kim             00000002"}) << "1 championship\n"
                << play << modeLine("championship") << endLine({30000, 1000 + i, 12, 0, 0, 0});
        }
        return d;
    }();
    return dir;
}

void listThousand(benchmark::State& state) {
    // The first call writes all the files, so it stays ahead of the timed loop.
    const std::string dir = thousandRecordings().string();
    for (auto _ : state) {
        const auto listed = recordingsOfLevels(dir, 42);
        // A list cut short would take less time and pass for a fast one.
        if (listed.size() != kRecordings) state.SkipWithError("not every recording listed");
        benchmark::DoNotOptimize(listed.data());
    }
}
BENCHMARK(listThousand)->Unit(benchmark::kMillisecond);

// What the list would cost reading each recording whole.
void readThousandWhole(benchmark::State& state) {
    const fs::path& dir = thousandRecordings();
    for (auto _ : state) {
        for (const std::string& name : recordingsIn(dir.string() + "/")) {
            std::ifstream in(dir / name, std::ios::binary);
            const Recording r = readRecording({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
            benchmark::DoNotOptimize(r.end.score);
        }
    }
}
// One pass only, as it already reads about 1000 * 200 KB = 200 MB.
BENCHMARK(readThousandWhole)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    // The error code overload does not throw, so a folder that cannot be removed leaves the exit
    // status at 0.
    fs::remove_all(thousandRecordings(), ec);
    return 0;
}
