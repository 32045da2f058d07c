#pragma once

// velmora-sim's command line, read into what the run needs without touching a
// file: the files it names are opened by the program afterwards.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vo::sim {

struct SimCommandLine {
    // Set when the program ends at once: 0 after --help or --version, 2 for a
    // command line that cannot be used. `text` is what it prints then (to
    // standard output for 0, to standard error for 2).
    std::optional<int> exitStatus;
    std::string text;

    std::string dir;  // --dir, or the default given
    bool dirGiven = false;
    std::string levelFile;  // --levels: another level set in place of DIR's VO.lev; "" when none
    std::optional<std::uint32_t> seed;
    std::optional<std::string> name;
    long long steps = 0;
    std::string inputFile;                                 // "" when none
    std::string replayFile;                                // "" when none
    std::string traceFile;                                 // "" none, "-" standard output
    std::string cuesFile;                                  // "" none, "-" standard output
    std::map<long long, std::vector<std::string>> frames;  // step -> PNG files
    std::optional<std::string> picturesDir;
};

// Reads argv[1..argc-1]; argv[0] is the program's name. `defaultDir` is the
// game folder used without --dir. Never throws for any arguments.
[[nodiscard]] SimCommandLine readSimCommandLine(int argc, const char* const* argv, const std::string& defaultDir);

}  // namespace vo::sim
