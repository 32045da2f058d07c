/*
 * Declares the options of velmora-sim, lets CLI11 parse them into a SimCommandLine, and settles
 * what the parser alone cannot. Options whose absence matters are parsed into locals and copied
 * into the result only once parsing has succeeded. The --frame texts are split last, by a helper
 * that refuses malformed ones. A caller must look at exitStatus first: when it is set, the other
 * fields may be only partly filled.
 */
#include "tools/sim/CommandLine.h"

#include <exception>

#include "common/ProgramVersion.h"
#include "tools/ParseCommandLine.h"

namespace vo::sim {
namespace {

constexpr int kUnusable = 2;

// STEP:FILE, with STEP a whole number of at least 0.
bool readFrame(const std::string& f, long long& step, std::string& file) {
    // The first colon divides the text, so the file name may hold further ones: "12:a:b.png" gives
    // step 12 and file "a:b.png". An empty step or an empty file name is refused.
    const auto colon = f.find(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 >= f.size()) return false;
    try {
        std::size_t used = 0;
        step = std::stoll(f.substr(0, colon), &used);
        // stoll stops at the first character that is no digit, so `used` has to reach the colon:
        // "12x:a.png" gives used 2 against colon 3 and is refused.
        if (used != colon || step < 0) return false;
    } catch (const std::exception&) {
        return false;  // no number, or beyond a long long
    }
    file = f.substr(colon + 1);
    return true;
}

}  // namespace

SimCommandLine readSimCommandLine(int argc, const char* const* argv, const std::string& defaultDir) {
    SimCommandLine c;
    CLI::App app{"velmora-sim: runs Velmora Ostrany without a window and writes down what happened", "velmora-sim"};
    app.set_version_flag("--version", vo::versionText("velmora-sim", VELMORA_VERSION));
    c.dir = defaultDir;
    // Wider than the 32-bit seed, so that a negative or too large number reaches the range check
    // unwrapped. The -1 is not passed on, since the value is copied only when --seed was given.
    long long seed = -1;
    std::string name;
    std::vector<std::string> frames;
    std::string picturesDir;
    auto* dirOpt = app.add_option("--dir", c.dir, "the game folder (VO.lev, score.vo2, Welcome.jpg, PixBack/)");
    app.add_option("--levels", c.levelFile,
                   "play the level set FILE in place of DIR's VO.lev, with its own score file in DIR "
                   "(score-<set>.vo2)")
        ->check([](const std::string& v) { return v.empty() ? std::string("needs a file name") : std::string(); });
    auto* seedOpt = app.add_option("--seed", seed, "seed of the random generator, 0 to 4294967295")
                        ->check(CLI::Range(0LL, 4294967295LL));
    auto* nameOpt = app.add_option("--name", name, "answer the name question with OK after typing TEXT");
    auto* stepsOpt =
        app.add_option("--steps", c.steps, "how many steps run after start-up")->check(CLI::NonNegativeNumber);
    auto* inputOpt = app.add_option("--input", c.inputFile, "the input script");
    // A recording brings its own seed, name, input and number of steps, so giving any of those
    // options beside it is an error.
    app.add_option("--replay", c.replayFile,
                   "run a recording of the window program: its seed, name and input, "
                   "steps up to its end")
        ->excludes(seedOpt)
        ->excludes(nameOpt)
        ->excludes(stepsOpt)
        ->excludes(inputOpt);
    app.add_option("--trace", c.traceFile, "where the JSON Lines trace goes ('-' for standard output)");
    app.add_option("--cues", c.cuesFile, "where the sound cues go as JSON lines ('-' for standard output)");
    app.add_option("--frame", frames, "STEP:FILE, write the playfield after step STEP as a PNG");
    app.add_option("--pictures", picturesDir, "write the stored pictures as PNG files into DIR");
    if (const auto end = vo::tools::parseCommandLine(app, argc, argv, "velmora-sim")) {
        c.exitStatus = end->status;
        c.text = end->text;
        return c;
    }
    // The count tells a folder that was given from the default, even when both are the same path.
    c.dirGiven = dirOpt->count() > 0;
    if (seedOpt->count() > 0) c.seed = static_cast<std::uint32_t>(seed);
    // Asking the count and not the text lets an empty TEXT stand as a real answer.
    if (nameOpt->count() > 0) c.name = name;
    if (!picturesDir.empty()) c.picturesDir = picturesDir;
    for (const std::string& f : frames) {
        long long step = 0;
        std::string file;
        if (!readFrame(f, step, file)) {
            c.exitStatus = kUnusable;
            c.text = "--frame: expected STEP:FILE with STEP a whole number of at least 0, got '" + f + "'\n";
            return c;
        }
        // The option may be repeated for one step; its files then gather in the order given.
        c.frames[step].push_back(file);
    }
    return c;
}

}  // namespace vo::sim
