// Replays every input kept for a fuzz target through the same entry that the
// fuzzer runs: the inputs that once crashed it (tests/fuzz/regressions/<target>/)
// and the seeds written by hand (tests/fuzz/corpus/<target>/). An entry stops
// the process on a broken rule, so the file being replayed is printed first.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

extern "C" {
int voFuzz_level_record(const std::uint8_t* data, std::size_t size);
int voFuzz_score_load(const std::uint8_t* data, std::size_t size);
int voFuzz_jpeg_load(const std::uint8_t* data, std::size_t size);
int voFuzz_png_load(const std::uint8_t* data, std::size_t size);
int voFuzz_level_source(const std::uint8_t* data, std::size_t size);
int voFuzz_input_script(const std::uint8_t* data, std::size_t size);
int voFuzz_playtest_curve(const std::uint8_t* data, std::size_t size);
int voFuzz_recording(const std::uint8_t* data, std::size_t size);
int voFuzz_score_links(const std::uint8_t* data, std::size_t size);
int voFuzz_command_lines(const std::uint8_t* data, std::size_t size);
int voFuzz_settings_load(const std::uint8_t* data, std::size_t size);
int voFuzz_locale_environment(const std::uint8_t* data, std::size_t size);
int voFuzz_recovery_copy(const std::uint8_t* data, std::size_t size);
}

namespace {

namespace fs = std::filesystem;
using Entry = int (*)(const std::uint8_t*, std::size_t);

struct Target {
    const char* name;
    Entry entry;
};

// Shown in the test's name by CTest.
void PrintTo(const Target& target, std::ostream* out) { *out << target.name; }

const Target kTargets[] = {
    {"level_record", voFuzz_level_record},     {"score_load", voFuzz_score_load},
    {"jpeg_load", voFuzz_jpeg_load},           {"png_load", voFuzz_png_load},
    {"level_source", voFuzz_level_source},     {"input_script", voFuzz_input_script},
    {"playtest_curve", voFuzz_playtest_curve}, {"recording", voFuzz_recording},
    {"score_links", voFuzz_score_links},       {"command_lines", voFuzz_command_lines},
    {"settings_load", voFuzz_settings_load},   {"locale_environment", voFuzz_locale_environment},
    {"recovery_copy", voFuzz_recovery_copy},
};

std::vector<fs::path> keptInputs(const std::string& target) {
    std::vector<fs::path> files;
    for (const char* kind : {"regressions", "corpus"}) {
        const fs::path dir = fs::path(VELMORA_FUZZ_DIR) / kind / target;
        if (!fs::is_directory(dir)) continue;
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (entry.is_regular_file() && entry.path().filename().string()[0] != '.') files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

class FuzzRegression : public ::testing::TestWithParam<Target> {};

TEST_P(FuzzRegression, EveryKeptInputRunsCleanly) {
    const Target& target = GetParam();
    // The empty input and a single byte are the smallest cases of every format.
    const std::uint8_t one = 0xFF;
    target.entry(&one, 0);
    target.entry(&one, 1);
    for (const fs::path& file : keptInputs(target.name)) {
        std::printf("replaying %s\n", file.string().c_str());
        std::fflush(stdout);
        std::ifstream in(file, std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_EQ(target.entry(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), 0) << file;
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzRegression, ::testing::ValuesIn(kTargets),
                         [](const ::testing::TestParamInfo<Target>& param) { return std::string(param.param.name); });

}  // namespace
