// velmora-sim and the signals that end a session: SIGTERM, SIGHUP and SIGINT
// stop the run after the step under way; the trace gets its end line at that
// step, standard error says where the run stopped, and the status is 0.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "tests/sim/FixtureLevels.h"

extern char** environ;

namespace vo::sim {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Whether process `pid` catches `signal` (its handler is in place).
bool catches(pid_t pid, int signal) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("SigCgt:", 0) != 0) continue;
        const unsigned long long mask = std::stoull(line.substr(7), nullptr, 16);
        return ((mask >> (signal - 1)) & 1u) != 0;
    }
    return false;
}

struct Stopped {
    int status = -1;  // the exit status; -1 when it did not exit by itself
    std::string errors;
};

// Starts velmora-sim with `args` (signals at their defaults, standard error
// into `errors`), sends `signal` once it catches it, and waits for the end.
Stopped runAndSignal(const std::vector<std::string>& args, int signal, const fs::path& errors, const fs::path& trace) {
    std::vector<std::string> all = {VELMORA_SIM_PATH};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (const int s : {SIGTERM, SIGHUP, SIGINT}) sigaddset(&defaults, s);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    pid_t pid = 0;
    Stopped result;
    const int spawned = ::posix_spawn(&pid, argv[0], &files, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    if (spawned != 0) return result;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!catches(pid, signal) && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Some way into the run: its trace has grown.
    std::error_code ec;
    while (fs::file_size(trace, ec) < 100'000 && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::kill(pid, signal);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
    result.errors = readFile(errors);
    return result;
}

TEST(SimSignals, EachStopsTheRunAfterItsStepWithStatusZero) {
    const fs::path dir = fs::temp_directory_path() / ("vo-sim-signals-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    sim::testing::writeFixtureLevels((dir / "VO.lev").string());
    {
        std::ofstream script(dir / "script.txt");
        script << "1 demo\n";
    }
    const std::pair<int, const char*> signals[] = {{SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}, {SIGINT, "SIGINT"}};
    for (const auto& [signal, name] : signals) {
        SCOPED_TRACE(name);
        const fs::path trace = dir / "trace.jsonl";
        const Stopped stopped = runAndSignal({"--dir", dir.string(), "--seed", "4", "--steps", "2000000000", "--input",
                                              (dir / "script.txt").string(), "--trace", trace.string()},
                                             signal, dir / "errors.txt", trace);
        ASSERT_EQ(stopped.status, 0) << stopped.errors;
        std::smatch said;
        const std::string expected =
            std::string("velmora-sim: stopped by ") + name + " after step ([0-9]+) of 2000000000\n";
        ASSERT_TRUE(std::regex_search(stopped.errors, said, std::regex(expected))) << stopped.errors;
        const long long step = std::stoll(said[1]);
        EXPECT_GT(step, 0);
        // The trace holds every step's tick up to there, then its end line.
        const std::string text = readFile(trace);
        ASSERT_GT(text.size(), 2u);
        const std::size_t lastStart = text.rfind('\n', text.size() - 2) + 1;
        ASSERT_GT(lastStart, 1u);
        const std::size_t beforeStart = text.rfind('\n', lastStart - 2) + 1;
        const std::string last = text.substr(lastStart);
        const std::string before = text.substr(beforeStart, lastStart - beforeStart);
        EXPECT_EQ(last.rfind("{\"end\": true, \"step\": " + std::to_string(step) + ",", 0), 0u) << last;
        EXPECT_EQ(before.rfind("{\"step\": " + std::to_string(step) + ",", 0), 0u) << before;
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace vo::sim
