// velmora-soak: the long soak. Demo games for --steps steps (default
// 1,000,000) with every invariant checked after every step; prints the figures
// and exits 1 when an invariant broke, an error box appeared, or the peak
// memory grew after the first 10,000 steps by more than --slack-kib.
//
//   velmora-soak [--steps N] [--levels VO.lev] [--seed N] [--slack-kib N]
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/common/TempFolder.h"
#include "tests/faults/Soak.h"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    vo::faults::SoakOptions options;
    options.steps = 1'000'000;
    std::string levelFile;
    long slackKb = 4096;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        const std::string value = argv[i + 1];
        if (arg == "--steps") {
            options.steps = std::stoll(value);
        } else if (arg == "--levels") {
            levelFile = value;
        } else if (arg == "--seed") {
            options.seed = static_cast<std::uint32_t>(std::stoul(value));
        } else if (arg == "--slack-kib") {
            slackKb = std::stol(value);
        } else {
            std::fprintf(stderr, "velmora-soak: unknown option %s\n", arg.c_str());
            return 2;
        }
    }
    vo::test::TempFolder folder("soak");
    const fs::path dir = folder.path();
    if (!levelFile.empty()) {
        fs::copy_file(levelFile, dir / vo::levels::kLevelFileName);
        std::printf("soak: levels from %s\n", levelFile.c_str());
    } else {
        vo::sim::testing::writeFixtureLevels((dir / vo::levels::kLevelFileName).string());
        std::printf("soak: the fixture levels\n");
    }
    options.dir = dir.string() + "/";
    const vo::faults::SoakReport report = vo::faults::SoakRun(options).run();
    folder.remove();
    vo::faults::printSoakReport(report, stdout);
    const long growth = report.maxRssAtMarkKb > 0 ? report.maxRssAtEndKb - report.maxRssAtMarkKb : 0;
    const bool ok = report.violationCount == 0 && report.errors.empty() && growth <= slackKb;
    std::printf("soak: %s\n", ok ? "passed" : "FAILED");
    return ok ? 0 : 1;
}
