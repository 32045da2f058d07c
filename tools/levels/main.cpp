// velmora-levels: the level sources in data/levels/ to and from VO.lev, their
// lints, a picture of a level for reviews, and the playtest of every level.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <unistd.h>

#include "common/GameFolders.h"
#include "common/ProgramVersion.h"
#include "display/ImageFiles.h"
#include "tools/levels/CurvePlot.h"
#include "tools/levels/LevelCheck.h"
#include "tools/levels/LevelSet.h"
#include "tools/levels/LevelShow.h"
#include "tools/levels/Playtest.h"

namespace {

using namespace vo::levels;
namespace fs = std::filesystem;

// The game's data folder, where VO.lev and PixBack/ live: the folder of this
// executable, or share/velmora/ of an installed game.
std::string gameDataDir() {
    return vo::findGameFolders(vo::executableFolder(), vo::PlayerEnvironment::current()).dataDir;
}

int build(const std::string& dir, const std::string& out) {
    const auto levels = readSourceDir(dir);
    writeLevelFile(out, levels);
    std::cout << "built " << out << ": " << levels.size() << " levels, " << levels.size() * kRecordSize
              << " bytes\n";
    return 0;
}

int extract(const std::string& file, const std::string& dir) {
    const auto levels = readLevelFile(file);
    writeSourceDir(dir, levels);
    std::cout << "extracted " << levels.size() << " levels into " << dir << "\n";
    return 0;
}

int check(const std::string& path) {
    const auto levels = readLevels(path);
    const auto problems = checkLevels(levels);
    if (levels.size() > 1)
        for (const std::string& line : twinReport(levels)) std::cout << line << "\n";
    for (const std::string& p : problems) std::cout << p << "\n";
    std::cout << "check: " << levels.size() << " levels, " << problems.size() << " problem(s)\n";
    return problems.empty() ? 0 : 1;
}

int show(const std::string& path, int level, const std::string& out, const std::string& gameDir) {
    const auto levels = readLevels(path);
    if (level < 1 || level > static_cast<int>(levels.size()))
        throw std::runtime_error("level " + std::to_string(level) + " is not in " + path);
    showLevel(levels[static_cast<std::size_t>(level - 1)].source.data, gameDir, out);
    std::cout << "level " << level << " drawn into " << out << "\n";
    return 0;
}

int sheet(const std::string& path, const std::string& out, const std::string& gameDir) {
    const auto levels = readLevels(path);
    std::vector<vo::levels::LevelData> data;
    for (const auto& level : levels) data.push_back(level.source.data);
    showSheet(data, gameDir, out);
    std::cout << levels.size() << " levels drawn into " << out << "\n";
    return 0;
}

int playtestCommand(const std::string& path, const PlaytestOptions& options, int only, bool json) {
    const auto levels = readLevels(path);
    const auto started = std::chrono::steady_clock::now();
    if (!json) std::cout << reportHeading() << "\n";
    const auto results = playtest(
        levels, options,
        [json](const PlaytestLevel& r) { std::cout << (json ? jsonLine(r) : reportLine(r)) << std::endl; }, only);
    const bool allPassed =
        std::all_of(results.begin(), results.end(), [](const PlaytestLevel& r) { return r.passed; });
    if (json) return allPassed ? 0 : 1;
    std::vector<const PlaytestLevel*> slow;
    for (const auto& r : results) slow.push_back(&r);
    std::sort(slow.begin(), slow.end(), [](auto* a, auto* b) { return a->worstTicks > b->worstTicks; });
    std::cout << "slowest:";
    for (std::size_t i = 0; i < slow.size() && i < 10; ++i)
        std::cout << " " << slow[i]->level << " (" << slow[i]->worstTicks << ")";
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << "\nplayed in " << static_cast<int>(seconds + 0.5) << " s\n";
    std::cout << summaryLine(results) << std::endl;
    return allPassed ? 0 : 1;
}

int plot(const std::string& curvePath, const std::string& out, bool checkGoals) {
    std::ifstream in(curvePath, std::ios::binary);
    if (!in) throw std::runtime_error(curvePath + ": cannot open the playtest results");
    std::ostringstream text;
    text << in.rdbuf();
    std::vector<CurvePoint> points;
    try {
        points = readCurve(text.str());
    } catch (const CurveError& e) {
        throw std::runtime_error(curvePath + ": " + e.what());
    }
    vo::display::savePngRgb(out, drawCurve(points));
    const CurveFigures f = curveFigures(points);
    std::printf("curve of %d levels drawn into %s\n", f.levels, out.c_str());
    std::printf("spearman(level, losses) %.2f; losses per run: levels 1-10 %.2f, levels 91-100 %.2f; "
                "cleared by the perfect player in 4 of 5 seeds: %d of %d\n",
                f.spearman, f.firstTen, f.lastTen, f.clearedEnough, f.levels);
    if (!checkGoals) return 0;
    const auto problems = curveProblems(f);
    for (const std::string& p : problems) std::cout << "curve: " << p << "\n";
    return problems.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Velmora Ostrany level sources and level file"};
    app.set_version_flag("--version", vo::versionText("velmora-levels", VELMORA_VERSION));
    app.require_subcommand(1);

    std::string buildDir, buildOut = "VO.lev";
    auto* cmdBuild = app.add_subcommand("build", "Build VO.lev from level001.txt .. level100.txt");
    cmdBuild->add_option("dir", buildDir, "Folder of the level sources")->required();
    cmdBuild->add_option("-o,--output", buildOut, "Level file to write");

    std::string extractFile, extractDir;
    auto* cmdExtract = app.add_subcommand("extract", "Write the levels of a level file as sources");
    cmdExtract->add_option("file", extractFile, "Level file to read")->required();
    cmdExtract->add_option("-o,--output", extractDir, "Folder for the sources")->required();

    std::string checkPath;
    auto* cmdCheck = app.add_subcommand("check", "Lint a folder of sources or a level file");
    cmdCheck->add_option("path", checkPath, "Folder of sources or level file")->required();

    std::string showPath, showOut, gameDir = gameDataDir();
    int showLevelNumber = 1;
    auto* cmdShow = app.add_subcommand("show", "Draw a level as a PNG picture");
    cmdShow->add_option("level", showLevelNumber, "Level number 1..100")->required();
    cmdShow->add_option("-o,--output", showOut, "PNG to write")->required();
    cmdShow->add_option("--levels", showPath, "Folder of sources or level file (default: the game's VO.lev)");
    cmdShow->add_option("--game-dir", gameDir, "Game folder with PixBack/ tiles");

    std::string sheetPath, sheetOut;
    auto* cmdSheet = app.add_subcommand("sheet", "Draw every level, small, on one PNG page");
    cmdSheet->add_option("-o,--output", sheetOut, "PNG to write")->required();
    cmdSheet->add_option("--levels", sheetPath, "Folder of sources or level file (default: the game's VO.lev)");
    cmdSheet->add_option("--game-dir", gameDir, "Game folder with PixBack/ tiles");

    std::string playPath;
    PlaytestOptions options;
    int only = 0;
    bool json = false;
    bool perfectOnly = false;
    auto* cmdPlay = app.add_subcommand("playtest", "Play every level through the game's core");
    cmdPlay->add_option("path", playPath, "Folder of sources or level file (default: the game's VO.lev)");
    cmdPlay->add_option("--seeds", options.seeds, "Runs per level")->check(CLI::Range(1, 100));
    cmdPlay->add_option("--first-seed", options.firstSeed, "Seed of the first run");
    cmdPlay->add_option("--ticks", options.tickLimit, "Tick limit per run")->check(CLI::Range(1, 10'000'000));
    cmdPlay->add_option("--clears", options.clearsNeeded, "Runs that must clear a level")->check(CLI::Range(0, 100));
    cmdPlay->add_option("--level", only, "Play this level only")->check(CLI::Range(1, 100));
    cmdPlay->add_flag("--json", json, "One JSON object a line per level: level, cleared, ticks, losses");
    cmdPlay->add_flag("--perfect-only", perfectOnly, "Leave out the human-like player (losses read 0)");
    cmdPlay->add_option("--reaction", options.style.reactionTicks, "Human-like player: reaction time in ticks")
        ->check(CLI::Range(0, 500));
    cmdPlay->add_option("--pointer-speed", options.style.pointerSpeed,
                        "Human-like player: pointer pixels per tick at most")
        ->check(CLI::Range(1, 1000));
    cmdPlay->add_option("--aim-error", options.style.aimError, "Human-like player: aim error in pixels")
        ->check(CLI::Range(0.0, 1000.0));
    cmdPlay->add_option("--miss-chance", options.style.missChance, "Human-like player: share of falls misjudged")
        ->check(CLI::Range(0.0, 1.0));

    std::string curvePath, plotOut;
    bool plotCheck = false;
    auto* cmdPlot = app.add_subcommand("plot", "Draw the difficulty curve of a playtest --json result as a PNG");
    cmdPlot->add_option("results", curvePath, "File of playtest --json lines")->required();
    cmdPlot->add_option("-o,--output", plotOut, "PNG to write")->required();
    cmdPlot->add_flag("--check", plotCheck, "Fail when the curve misses its goals");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help and --version end here with 0; a bad command line is an error (2).
        return app.exit(e) == 0 ? 0 : 2;
    }
    try {
        if (*cmdBuild) return build(buildDir, buildOut);
        if (*cmdExtract) return extract(extractFile, extractDir);
        if (*cmdCheck) return check(checkPath);
        if (*cmdPlot) return plot(curvePath, plotOut, plotCheck);
        const std::string defaultFile = (fs::path(gameDataDir()) / kLevelFileName).string();
        if (*cmdShow) return show(showPath.empty() ? defaultFile : showPath, showLevelNumber, showOut, gameDir);
        if (*cmdSheet) return sheet(sheetPath.empty() ? defaultFile : sheetPath, sheetOut, gameDir);
        if (*cmdPlay) {
            if (options.clearsNeeded > options.seeds) options.clearsNeeded = options.seeds;
            options.human = !perfectOnly;
            return playtestCommand(playPath.empty() ? defaultFile : playPath, options, only, json);
        }
    } catch (const std::exception& e) {
        std::cerr << "velmora-levels: " << e.what() << "\n";
        return 2;
    }
    return 0;
}
