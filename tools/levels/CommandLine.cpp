/*
 * Turns the arguments of velmora-levels into one LevelsCommandLine value. The parser's options are
 * bound to fields of that value, or to a few locals, so parsing fills them in directly and an
 * option left out keeps its default. A first word that names no command is refused before the
 * parser runs; otherwise parseCommandLine either supplies a status and text to end with, or lets
 * the code go on to record which subcommand was met. Settings that depend on one another are
 * settled last, once the whole line is known.
 */
#include "tools/levels/CommandLine.h"

#include <algorithm>
#include <iterator>

#include "common/ProgramVersion.h"
#include "tools/ParseCommandLine.h"

namespace vo::levels {

// The parser keeps references to c, buildOut and perfectOnly, so these must stay in place until
// the parse is done. On an early end the fields other than exitStatus and text are not meant to be
// used: command may still hold its default.
LevelsCommandLine readLevelsCommandLine(int argc, const char* const* argv, const std::string& gameDir) {
    LevelsCommandLine c;
    c.gameDir = gameDir;
    CLI::App app{"Velmora Ostrany level sources and level file", "velmora-levels"};
    app.set_version_flag("--version", vo::versionText("velmora-levels", VELMORA_VERSION));
    // Exactly one subcommand must be given; the choice at the end of this function counts on it.
    app.require_subcommand(1);

    // Kept apart from c.output so that this default belongs to build alone; it is copied over once
    // build is known to be the command.
    std::string buildOut = "VO.lev";
    auto* cmdBuild = app.add_subcommand("build", "Build VO.lev from level001.txt .. level100.txt");
    cmdBuild->add_option("dir", c.input, "Folder of the level sources")->required();
    cmdBuild->add_option("-o,--output", buildOut, "Level file to write");

    // Several subcommands bind the same fields, here c.input and c.output. They cannot clash, as
    // one run accepts a single subcommand.
    auto* cmdExtract = app.add_subcommand("extract", "Write the levels of a level file as sources");
    cmdExtract->add_option("file", c.input, "Level file to read")->required();
    cmdExtract->add_option("-o,--output", c.output, "Folder for the sources")->required();

    auto* cmdCheck = app.add_subcommand("check", "Lint a folder of sources or a level file");
    cmdCheck->add_option("path", c.input, "Folder of sources or level file")->required();

    auto* cmdShow = app.add_subcommand("show", "Draw a level as a PNG picture");
    cmdShow->add_option("level", c.level, "Level number 1..100")->required();
    cmdShow->add_option("-o,--output", c.output, "PNG to write")->required();
    cmdShow->add_option("--levels", c.levels, "Folder of sources or level file (default: the game's VO.lev)");
    // c.gameDir already holds the caller's folder, which stays when this option is left out.
    cmdShow->add_option("--game-dir", c.gameDir, "Game folder with PixBack/ tiles");

    auto* cmdSheet = app.add_subcommand("sheet", "Draw every level, small, on one PNG page");
    cmdSheet->add_option("-o,--output", c.output, "PNG to write")->required();
    cmdSheet->add_option("--levels", c.levels, "Folder of sources or level file (default: the game's VO.lev)");
    cmdSheet->add_option("--game-dir", c.gameDir, "Game folder with PixBack/ tiles");

    PlaytestOptions& options = c.playtest;
    // The option says the opposite of options.human, so it is read into a local and turned round
    // after the parse.
    bool perfectOnly = false;
    auto* cmdPlay = app.add_subcommand("playtest", "Play every level through the game's core");
    cmdPlay->add_option("path", c.levels, "Folder of sources or level file (default: the game's VO.lev)");
    // Range includes both ends; a value outside makes the parse fail, which ends with status 2
    // rather than a silently corrected number.
    cmdPlay->add_option("--seeds", options.seeds, "Runs per level")->check(CLI::Range(1, 100));
    cmdPlay->add_option("--first-seed", options.firstSeed, "Seed of the first run");
    cmdPlay->add_option("--ticks", options.tickLimit, "Tick limit per run")->check(CLI::Range(1, kMostTicks));
    cmdPlay->add_option("--clears", options.clearsNeeded, "Runs that must clear a level")->check(CLI::Range(0, 100));
    // The check applies to a value that is given, so the default 0, meaning every level, stays
    // possible though 0 cannot be typed.
    cmdPlay->add_option("--level", c.only, "Play this level only")->check(CLI::Range(1, 100));
    cmdPlay->add_flag("--json", c.json, "One JSON object a line per level: level, cleared, ticks, losses");
    cmdPlay->add_flag("--perfect-only", perfectOnly, "Leave out the human-like player (losses read 0)");
    cmdPlay->add_option("--reaction", options.style.reactionTicks, "Human-like player: reaction time in ticks")
        ->check(CLI::Range(0, 500));
    cmdPlay
        ->add_option("--pointer-speed", options.style.pointerSpeed,
                     "Human-like player: pointer pixels per tick at most")
        ->check(CLI::Range(1, 1000));
    cmdPlay->add_option("--aim-error", options.style.aimError, "Human-like player: aim error in pixels")
        ->check(CLI::Range(0.0, 1000.0));
    cmdPlay->add_option("--miss-chance", options.style.missChance, "Human-like player: share of falls misjudged")
        ->check(CLI::Range(0.0, 1.0));

    auto* cmdPlot = app.add_subcommand("plot", "Draw the difficulty curve of a playtest --json result as a PNG");
    cmdPlot->add_option("results", c.input, "File of playtest --json lines")->required();
    cmdPlot->add_option("-o,--output", c.output, "PNG to write")->required();
    cmdPlot->add_flag("--check", c.checkGoals, "Fail when the curve misses its goals");

    auto* cmdFacts = app.add_subcommand(
        "facts", "Print what a level script needs to know of the game (colours, bonuses, tiles) as JSON");

    // A word in the place of the command that names none: said as such, where
    // the parser would only ask for a command.
    const CLI::App* const commands[] = {cmdBuild, cmdExtract, cmdCheck, cmdShow, cmdSheet, cmdPlay, cmdPlot, cmdFacts};
    // Words starting with a dash, such as --help, are left to the parser. This has to follow the
    // subcommands' set-up, as it asks them for their names.
    if (argc > 1 && argv[1][0] != '-' &&
        std::none_of(std::begin(commands), std::end(commands),
                     [&](const CLI::App* command) { return command->check_name(argv[1]); })) {
        std::string names;
        // Joins the names as a sentence would: no separator before the first, " and " before the
        // last, commas between the others.
        for (const CLI::App* command : commands) {
            names += (names.empty()                                  ? ""
                      : command == commands[std::size(commands) - 1] ? " and "
                                                                     : ", ") +
                     command->get_name();
        }
        c.exitStatus = 2;
        c.text = std::string("velmora-levels: unknown command '") + argv[1] + "'; the commands are " + names + "\n";
        return c;
    }
    // The bound fields are filled during this call; a result here means there is no command to
    // run.
    if (const auto end = vo::tools::parseCommandLine(app, argc, argv, "velmora-levels")) {
        c.exitStatus = end->status;
        c.text = end->text;
        return c;
    }
    // A subcommand converts to true when it was met in the parse. Just one was, so the last branch
    // can only be facts.
    if (*cmdBuild) {
        c.command = LevelsCommand::Build;
        c.output = buildOut;
    } else if (*cmdExtract) {
        c.command = LevelsCommand::Extract;
    } else if (*cmdCheck) {
        c.command = LevelsCommand::Check;
    } else if (*cmdShow) {
        c.command = LevelsCommand::Show;
    } else if (*cmdSheet) {
        c.command = LevelsCommand::Sheet;
    } else if (*cmdPlay) {
        c.command = LevelsCommand::Playtest;
        // More clears than runs could never be reached: --seeds 3 --clears 5 becomes 3 of 3.
        if (options.clearsNeeded > options.seeds) options.clearsNeeded = options.seeds;
        options.human = !perfectOnly;
    } else if (*cmdPlot) {
        c.command = LevelsCommand::Plot;
    } else {
        c.command = LevelsCommand::Facts;
    }
    return c;
}

}  // namespace vo::levels
