// Recorded games: a seed, an input script and, for every trace line, the
// checksum it must have. One parameterised test plays them all on the fixture
// levels and names the first step whose line differs. To record a new replay
// (or to accept a deliberate change of the rules), run the test with
// VELMORA_RECORD_REPLAYS=1: it writes the .expected files beside the replays.
#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "replay/InputScript.h"
#include "tests/common/TempFolder.h"
#include "tests/sim/FixtureLevels.h"
#include "tools/sim/Simulation.h"

namespace vo::sim {
namespace {

using replay::parseInputScript;
namespace fs = std::filesystem;

// playerName stays unset when the file has no name line, which is not the same as a name line with
// nothing after it.
struct Replay {
    std::string name;
    std::uint32_t seed = 0;
    long long steps = 0;
    std::optional<std::string> playerName;
    std::string script;
};

// Reads "key value" lines up to "script:", then takes the rest as the input script. Unknown keys
// are ignored and a repeated key overwrites the earlier value.
Replay readReplay(const fs::path& path) {
    Replay r;
    r.name = path.stem().string();
    std::ifstream in(path);
    std::string line;
    bool inScript = false;
    while (std::getline(in, line)) {
        // Tested before the header keys, so a script line that looks like a header stays script.
        // getline drops the line end, so it is put back.
        if (inScript) {
            r.script += line + "\n";
            continue;
        }
        std::istringstream f(line);
        std::string key;
        f >> key;
        if (key == "seed") f >> r.seed;
        if (key == "steps") f >> r.steps;
        if (key == "name") {
            std::string n;
            // Takes the rest of the line, so a name may hold spaces; a bare "name" gives an empty
            // name that is set.
            std::getline(f >> std::ws, n);
            r.playerName = n;
        }
        if (key == "script:") inScript = true;
    }
    return r;
}

std::vector<std::string> replayFiles() {
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(VELMORA_REPLAY_DIR)) {
        if (e.path().extension() == ".replay") files.push_back(e.path().string());
    }
    // The directory gives its entries in no fixed order; sorting keeps the order of the tests
    // stable.
    std::sort(files.begin(), files.end());
    return files;
}

// CRC-32 of the line without its line end, zero-padded to eight hex digits. The comparison below
// cuts the recording at that width.
std::string lineChecksum(const std::string& line) {
    const auto crc = ::crc32(0L, reinterpret_cast<const Bytef*>(line.data()), static_cast<uInt>(line.size()));
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08lx", static_cast<unsigned long>(crc));
    return buf;
}

// For {"step": 12, ...} the key is found at 1, the number starts at 1 + 8 = 9 and the comma is at
// 11, so two characters, "12", are returned.
std::string stepOf(const std::string& line) {
    const auto at = line.find("\"step\": ");
    if (at == std::string::npos) return "?";
    const auto end = line.find_first_of(",}", at);
    return line.substr(at + 8, end - at - 8);
}

class ReplayTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ReplayTest, PlaysAsRecorded) {
    const fs::path file = GetParam();
    const Replay replay = readReplay(file);
    vo::test::TempFolder folder("replay");
    const fs::path dir = folder.path();
    testing::writeFixtureLevels((dir / "VO.lev").string());

    std::ostringstream trace;
    SimOptions o;
    o.dir = dir.string();
    o.seed = replay.seed;
    o.steps = replay.steps;
    o.name = replay.playerName;
    o.events = parseInputScript(replay.script);
    o.trace = &trace;
    runSimulation(o);
    folder.remove();

    std::vector<std::string> lines;
    std::istringstream t(trace.str());
    for (std::string line; std::getline(t, line);) lines.push_back(line);

    fs::path expectedPath = file;
    expectedPath.replace_extension(".expected");
    // Being set is enough, even to an empty value. The test then counts as skipped, since nothing
    // was compared.
    if (std::getenv("VELMORA_RECORD_REPLAYS") != nullptr) {
        std::ofstream out(expectedPath);
        for (const auto& line : lines) out << lineChecksum(line) << ' ' << stepOf(line) << '\n';
        GTEST_SKIP() << "recorded " << expectedPath;
    }
    std::ifstream in(expectedPath);
    ASSERT_TRUE(in) << "no recording " << expectedPath << " (run with VELMORA_RECORD_REPLAYS=1)";
    std::size_t i = 0;
    for (std::string expected; std::getline(in, expected); ++i) {
        // Must come before lines[i] is read. Offset 9 skips the eight digits and the blank,
        // leaving the step.
        ASSERT_LT(i, lines.size()) << "the trace ends early, before step " << expected.substr(9);
        if (lineChecksum(lines[i]) != expected.substr(0, 8)) {
            FAIL() << "first difference at step " << stepOf(lines[i]) << " (trace line " << i + 1 << "): " << lines[i];
        }
    }
    // Here i is the number of recorded lines, so extra trace lines show up as a difference.
    EXPECT_EQ(i, lines.size()) << "the trace goes on past the recording";
}

INSTANTIATE_TEST_SUITE_P(Recorded, ReplayTest, ::testing::ValuesIn(replayFiles()),
                         [](const ::testing::TestParamInfo<std::string>& param) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, and no duplicates: "a-b" and "a_b" would clash.
                             std::string n = fs::path(param.param).stem().string();
                             for (char& c : n) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return n;
                         });

}  // namespace
}  // namespace vo::sim
