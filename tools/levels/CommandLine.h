#pragma once

// velmora-levels' command line, read into the command it asks for without
// touching a file: the files it names are opened by the command afterwards.
#include <optional>
#include <string>

#include "levels/source/Playtest.h"

namespace vo::levels {

enum class LevelsCommand { Build, Extract, Check, Show, Sheet, Playtest, Plot, Facts };

struct LevelsCommandLine {
    // Set when the program ends at once: 0 after --help or --version, 2 for a
    // command line that cannot be used. `text` is what it prints then (to
    // standard output for 0, to standard error for 2).
    std::optional<int> exitStatus;
    std::string text;

    LevelsCommand command = LevelsCommand::Check;
    std::string input;    // build: the sources' folder; extract: the level file; check, plot: the path
    std::string output;   // build, extract, show, sheet, plot: what is written
    std::string levels;   // show, sheet, playtest: folder of sources or level file ("" the game's VO.lev)
    std::string gameDir;  // show, sheet: the game folder with PixBack/
    int level = 1;        // show: 1..100
    // playtest
    PlaytestOptions playtest;
    int only = 0;  // 0 every level, else this one
    bool json = false;
    // plot
    bool checkGoals = false;
};

// Reads argv[1..argc-1]; argv[0] is the program's name. `gameDir` is the game
// folder used when none is given. Never throws for any arguments.
[[nodiscard]] LevelsCommandLine readLevelsCommandLine(int argc, const char* const* argv, const std::string& gameDir);

}  // namespace vo::levels
