// A short soak in the test suite: 50,000 steps of Demo games with every
// invariant checked after every step (scripts/soak.sh runs the long one).
#include <gtest/gtest.h>

#include "tests/faults/Soak.h"

// Under AddressSanitizer freed memory waits in a quarantine (256 MiB) before
// it is used again, so the process grows for reasons of its own: memory is
// measured in the plain build, and by scripts/soak.sh with a small quarantine.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

namespace vo::faults {
namespace {

class Soak : public FaultFolder {};

TEST_F(Soak, DemoGamesKeepEveryInvariantAndFlatMemory) {
    // The game's own levels when the build has made them, else the fixture levels.
    const fs::path built = fs::path(VELMORA_GAME_DIR) / levels::kLevelFileName;
    if (fs::exists(built) && fs::file_size(built) == 100u * levels::kRecordSize) {
        fs::copy_file(built, dir_ / levels::kLevelFileName);
    } else {
        writeLevels();
    }
    SoakOptions options;
    options.dir = dir_.string() + "/";
    options.steps = 50'000;
    options.gameSteps = 2'500;  // twenty games: levels 1 to 20 and the levels they lead to
    const SoakReport report = SoakRun(options).run();
    printSoakReport(report, stdout);
    EXPECT_EQ(report.violationCount, 0);
    EXPECT_TRUE(report.errors.empty());
    EXPECT_GT(report.ticks, 45'000);
    EXPECT_GT(report.levelSetUps, 20);
    EXPECT_GE(report.levelsPlayed.size(), 20u);
    // Nothing grows with the steps: the memory after 10,000 steps holds to the
    // end (a little slack for the allocator's own bookkeeping). The peak of
    // the process may come from the tests before this one.
    if (!kAddressSanitizer) {
        EXPECT_LE(report.maxRssAtEndKb - report.maxRssAtMarkKb, 4096);
        EXPECT_LE(report.rssAtEndKb - report.rssAtMarkKb, 4096);
    }
}

}  // namespace
}  // namespace vo::faults
