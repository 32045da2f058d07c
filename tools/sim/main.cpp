// velmora-sim: the game without a window, one step at a time.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "common/GameFolders.h"
#include "common/ProgramVersion.h"
#include "scores/ScoreLock.h"
#include "replay/InputScript.h"
#include "tools/sim/Simulation.h"

namespace {

constexpr int kUnusable = 2;
constexpr int kScoreFileInUse = 3;

// The score file of the game folder `dir` ("" is the working folder).
std::string scoreFileIn(const std::string& dir) {
    std::string path = dir.empty() ? std::string("./") : dir;
    if (path.back() != '/') path += '/';
    path += "score.vo2";
    return path;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"velmora-sim: runs Velmora Ostrany without a window and writes down what happened"};
    app.set_version_flag("--version", vo::versionText("velmora-sim", VELMORA_VERSION));
    // Without --dir, the game's own folders: beside the executable, or those of
    // an installed game (data in share/velmora/, scores in the player's folder).
    const vo::GameFolders folders = vo::findGameFolders(vo::executableFolder(), vo::PlayerEnvironment::current());
    std::string dir = folders.dataDir;
    long long seed = -1;
    std::string name;
    long long steps = 0;
    std::string inputFile;
    std::string traceFile;
    std::vector<std::string> frames;
    std::string picturesDir;
    auto* dirOpt = app.add_option("--dir", dir, "the game folder (VO.lev, score.vo2, Welcome.jpg, PixBack/)");
    app.add_option("--seed", seed, "seed of the random generator, 0 to 4294967295")->check(CLI::Range(0LL, 4294967295LL));
    auto* nameOpt = app.add_option("--name", name, "answer the name question with OK after typing TEXT");
    app.add_option("--steps", steps, "how many steps run after start-up")->check(CLI::NonNegativeNumber);
    app.add_option("--input", inputFile, "the input script");
    app.add_option("--trace", traceFile, "where the JSON Lines trace goes ('-' for standard output)");
    app.add_option("--frame", frames, "STEP:FILE, write the playfield after step STEP as a PNG");
    app.add_option("--pictures", picturesDir, "write the stored pictures as PNG files into DIR");
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        return kUnusable;
    }

    vo::sim::SimOptions options;
    options.dir = dir;
    if (dirOpt->count() == 0 && folders.layout == vo::GameLayout::Installed) {
        vo::createScoreFolder(folders);
        options.scoreDir = folders.scoreDir;
    }
    // One running game for each score file: while another game plays on this
    // one, nothing runs and no file is touched.
    const std::string scoreFile = scoreFileIn(options.scoreDir.empty() ? dir : options.scoreDir);
    const vo::scores::ScoreLock lock = vo::scores::ScoreLock::take(scoreFile, "velmora-sim");
    if (lock.state() == vo::scores::ScoreLock::State::HeldByOther) {
        std::cerr << "velmora-sim: the score file " << scoreFile << " is in use by "
                  << vo::scores::describeHolder(lock.holder()) << "; nothing was run\n";
        return kScoreFileInUse;
    }
    if (seed >= 0) options.seed = static_cast<std::uint32_t>(seed);
    if (nameOpt->count() > 0) options.name = name;
    options.steps = steps;
    if (!picturesDir.empty()) options.picturesDir = picturesDir;

    for (const std::string& f : frames) {
        const auto colon = f.find(':');
        long long step = -1;
        bool ok = colon != std::string::npos && colon > 0 && colon + 1 < f.size();
        if (ok) {
            try {
                std::size_t used = 0;
                step = std::stoll(f.substr(0, colon), &used);
                ok = used == colon && step >= 0;
            } catch (const std::exception&) {
                ok = false;
            }
        }
        if (!ok) {
            std::cerr << "--frame: expected STEP:FILE with STEP a whole number of at least 0, got '" << f << "'\n";
            return kUnusable;
        }
        options.frames[step].push_back(f.substr(colon + 1));
    }

    if (!inputFile.empty()) {
        std::ifstream in(inputFile, std::ios::binary);
        if (!in) {
            std::cerr << "--input: cannot read '" << inputFile << "'\n";
            return kUnusable;
        }
        std::stringstream text;
        text << in.rdbuf();
        try {
            options.events = vo::replay::parseInputScript(text.str());
        } catch (const vo::replay::ScriptError& e) {
            std::cerr << e.what() << '\n';
            return kUnusable;
        }
    }

    std::ofstream traceOut;
    if (traceFile == "-") {
        options.trace = &std::cout;
    } else if (!traceFile.empty()) {
        traceOut.open(traceFile, std::ios::binary | std::ios::trunc);
        if (!traceOut) {
            std::cerr << "--trace: cannot write '" << traceFile << "'\n";
            return kUnusable;
        }
        options.trace = &traceOut;
    }

    try {
        vo::sim::runSimulation(options);
    } catch (const std::exception& e) {
        std::cerr << "velmora-sim: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
