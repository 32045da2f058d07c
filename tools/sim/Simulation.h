#pragma once

#include <csignal>
#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "replay/InputScript.h"
#include "replay/Recording.h"
#include "replay/ReplayRunner.h"

namespace vo::sim {

struct SimOptions {
    std::string dir;            // the game folder, with or without its trailing '/'
    std::string scoreDir;       // where score.vo2 lives when not in the game folder (installed game)
    std::string levelFile;      // another level set's file in place of the game folder's VO.lev; "" for that
    std::string scoreFileName;  // the score file's name in place of score.vo2 (another set's); "" for that
    std::optional<std::uint32_t> seed;
    std::optional<std::string> name;  // the name question's answer (OK after setting the field)
    long long steps = 0;
    std::vector<replay::ScriptEvent> events;
    std::vector<replay::StateCheck> checks;                // a recording's checks, compared as the run goes
    std::ostream* trace = nullptr;                         // JSON Lines, or none
    std::ostream* cues = nullptr;                          // the sound cues as JSON Lines, or none
    std::map<long long, std::vector<std::string>> frames;  // step -> PNG files
    std::optional<std::string> picturesDir;
    // Set (by a signal handler) when the run is to stop: the step under way
    // ends, and the run ends there as it would after its last step.
    const volatile std::sig_atomic_t* stop = nullptr;
};

struct SimResult {
    replay::EndState end;                // the end values as a recording holds them
    std::optional<replay::Drift> drift;  // the first step that differs from a recorded check
    long long stepsRun = 0;              // the steps asked for, or fewer when the run was stopped
};

// Runs the game without a window: start-up at step 0, then the steps with
// their script events and ticks, writing the trace as it goes.
SimResult runSimulation(const SimOptions& options);

// A single-byte game text as a JSON string, as the trace writes it.
using replay::jsonText;

// A number as the trace writes it: a whole value as an integer, any other with
// the fewest digits that read back as the same single-precision value.
[[nodiscard]] std::string jsonNumber(float value);

}  // namespace vo::sim
