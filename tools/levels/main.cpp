// velmora-levels: the level sources in data/levels/ to and from VO.lev, their
// lints, a picture of a level for reviews, the playtest of every level, and
// the game's facts for the level drafting script.
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "common/GameFolders.h"
#include "display/ImageFiles.h"
#include "levels/source/LevelSet.h"
#include "levels/source/Playtest.h"
#include "tools/levels/CommandLine.h"
#include "tools/levels/CurvePlot.h"
#include "tools/levels/LevelCheck.h"
#include "tools/levels/LevelFacts.h"
#include "tools/levels/LevelShow.h"

namespace {

using namespace vo::levels;
namespace fs = std::filesystem;

// The game's data folder, where VO.lev and PixBack/ live: the folder of this
// executable, or share/velmora/ of an installed game.
std::string gameDataDir() {
    return vo::findGameFolders(vo::executableFolder(), vo::PlayerEnvironment::current()).dataDir;
}

// Reads the whole source folder before writing, so when readSourceDir throws, `out` has not been
// touched. The byte figure is worked out as levels times kRecordSize, not measured from the
// finished file.
int build(const std::string& dir, const std::string& out) {
    const auto levels = readSourceDir(dir);
    writeLevelFile(out, levels);
    std::cout << "built " << out << ": " << levels.size() << " levels, " << levels.size() * kRecordSize << " bytes\n";
    return 0;
}

int extract(const std::string& file, const std::string& dir) {
    const auto levels = readLevelFile(file);
    writeSourceDir(dir, levels);
    std::cout << "extracted " << levels.size() << " levels into " << dir << "\n";
    return 0;
}

// Exit status 0 means no problems and 1 means at least one was printed. An exception from reading
// the levels passes through to main, which turns it into 2, so a caller can tell a bad level from
// an unusable path.
int check(const std::string& path) {
    const auto levels = readLevels(path);
    const auto problems = checkLevels(levels);
    // Twins are looked for only when there are two levels or more. These lines are for
    // information: they are not counted in `problems` and do not change the exit status.
    if (levels.size() > 1)
        for (const std::string& line : twinReport(levels)) std::cout << line << "\n";
    for (const std::string& p : problems) std::cout << p << "\n";
    std::cout << "check: " << levels.size() << " levels, " << problems.size() << " problem(s)\n";
    return problems.empty() ? 0 : 1;
}

int show(const std::string& path, int level, const std::string& out, const std::string& gameDir) {
    const auto levels = readLevels(path);
    // Levels are numbered from 1 while the vector starts at 0: in a set of 100, level 100 is
    // element 99, and 0 or 101 is refused here. The cast and the index below rely on this test.
    if (level < 1 || level > static_cast<int>(levels.size()))
        throw std::runtime_error("level " + std::to_string(level) + " is not in " + path);
    showLevel(levels[static_cast<std::size_t>(level - 1)].source.data, gameDir, out);
    std::cout << "level " << level << " drawn into " << out << "\n";
    return 0;
}

int sheet(const std::string& path, const std::string& out, const std::string& gameDir) {
    const auto levels = readLevels(path);
    std::vector<vo::levels::LevelData> data;
    // The sheet needs only the level data, so it is copied out of the named levels in file order.
    for (const auto& level : levels) data.push_back(level.source.data);
    showSheet(data, gameDir, out);
    std::cout << levels.size() << " levels drawn into " << out << "\n";
    return 0;
}

// Plays the levels and prints each result as it arrives. With `json`, standard output gets just
// the result lines, without heading or closing figures, so that a program can read it line by
// line. Both forms return 0 when each result passed and 1 otherwise.
int playtestCommand(const std::string& path, const PlaytestOptions& options, int only, bool json) {
    const auto levels = readLevels(path);
    const auto started = std::chrono::steady_clock::now();
    if (!json) std::cout << reportHeading() << "\n";
    // The callback ends its line with std::endl, so each level's result is flushed at once and a
    // long run shows its progress even through a pipe.
    const auto results = playtest(
        levels, options,
        [json](const PlaytestLevel& r) { std::cout << (json ? jsonLine(r) : reportLine(r)) << std::endl; }, only);
    const bool allPassed = std::all_of(results.begin(), results.end(), [](const PlaytestLevel& r) { return r.passed; });
    if (json) return allPassed ? 0 : 1;
    std::vector<const PlaytestLevel*> slow;
    // Pointers are sorted in place of the results, which keep their order for summaryLine below.
    // They stay valid because `results` is not changed after this.
    for (const auto& r : results) slow.push_back(&r);
    std::sort(slow.begin(), slow.end(), [](auto* a, auto* b) { return a->worstTicks > b->worstTicks; });
    std::cout << "slowest:";
    // At most ten levels are listed, the one with the highest worstTicks first; a shorter run
    // lists all it has.
    for (std::size_t i = 0; i < slow.size() && i < 10; ++i)
        std::cout << " " << slow[i]->level << " (" << slow[i]->worstTicks << ")";
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // Adding 0.5 before the cast rounds to the nearest second: 12.6 becomes 13.1 and prints as 13.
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
        // readCurve sees only the text, so its error is thrown again with the file's path in
        // front.
        points = readCurve(text.str());
    } catch (const CurveError& e) {
        throw std::runtime_error(curvePath + ": " + e.what());
    }
    // The picture is saved before the goals are looked at, so a curve that misses them can still
    // be viewed.
    vo::display::savePngRgb(out, drawCurve(points));
    const CurveFigures f = curveFigures(points);
    std::printf("curve of %d levels drawn into %s\n", f.levels, out.c_str());
    std::printf(
        "spearman(level, losses) %.2f; losses per run: levels 1-10 %.2f, levels 91-100 %.2f; "
        "cleared by the perfect player in 4 of 5 seeds: %d of %d\n",
        f.spearman, f.firstTen, f.lastTen, f.clearedEnough, f.levels);
    // Without `checkGoals` the figures are only printed, and the status is 0 whatever they are.
    if (!checkGoals) return 0;
    const auto problems = curveProblems(f);
    for (const std::string& p : problems) std::cout << "curve: " << p << "\n";
    return problems.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Found before the arguments are read, because the command line reader takes this folder as
    // its default.
    const std::string dataDir = gameDataDir();
    const LevelsCommandLine cmd = readLevelsCommandLine(argc, argv, dataDir);
    if (cmd.exitStatus) {
        (*cmd.exitStatus == 0 ? std::cout : std::cerr) << cmd.text;
        return *cmd.exitStatus;
    }
    try {
        // Show, Sheet and Playtest fall back on the game's own level file when no other is named;
        // the remaining cases use cmd.input or need no file.
        const std::string levels = cmd.levels.empty() ? (fs::path(dataDir) / kLevelFileName).string() : cmd.levels;
        switch (cmd.command) {
            case LevelsCommand::Build:
                return build(cmd.input, cmd.output);
            case LevelsCommand::Extract:
                return extract(cmd.input, cmd.output);
            case LevelsCommand::Check:
                return check(cmd.input);
            case LevelsCommand::Plot:
                return plot(cmd.input, cmd.output, cmd.checkGoals);
            case LevelsCommand::Facts:
                std::cout << levelFactsJson();
                return 0;
            case LevelsCommand::Show:
                return show(levels, cmd.level, cmd.output, cmd.gameDir);
            case LevelsCommand::Sheet:
                return sheet(levels, cmd.output, cmd.gameDir);
            case LevelsCommand::Playtest:
                return playtestCommand(levels, cmd.playtest, cmd.only, cmd.json);
        }
    } catch (const std::exception& e) {
        // Status 2 is for a command that broke off with an exception, apart from the 1 with which
        // check, plot and playtest report a finding.
        std::cerr << "velmora-levels: " << e.what() << "\n";
        return 2;
    }
    return 0;
}
