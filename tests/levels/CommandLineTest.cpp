// velmora-levels' command line, read without running anything: each command
// with its values, and exit 2 with the problem named for one that cannot be used.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/levels/CommandLine.h"

namespace vo::levels {
namespace {

// Puts the program's name in front, as argv[0] is in a real call, so the tests list only what a
// user types after it. The last argument is the game folder that comes back in gameDir when no
// --game-dir is given.
LevelsCommandLine read(std::vector<const char*> args) {
    args.insert(args.begin(), "velmora-levels");
    return readLevelsCommandLine(static_cast<int>(args.size()), args.data(), "/game/");
}

TEST(LevelsCommandLine, ReadsEachCommand) {
    const LevelsCommandLine build = read({"build", "src"});
    ASSERT_FALSE(build.exitStatus) << build.text;
    EXPECT_EQ(build.command, LevelsCommand::Build);
    EXPECT_EQ(build.input, "src");
    // No -o was given, so this is the output name build falls back on.
    EXPECT_EQ(build.output, "VO.lev");

    const LevelsCommandLine show = read({"show", "42", "-o", "l.png", "--game-dir", "g"});
    ASSERT_FALSE(show.exitStatus) << show.text;
    EXPECT_EQ(show.command, LevelsCommand::Show);
    EXPECT_EQ(show.level, 42);
    EXPECT_EQ(show.output, "l.png");
    EXPECT_EQ(show.gameDir, "g");
    // Without a level file on the command line the field stays empty, and choosing one is left to
    // the caller.
    EXPECT_EQ(show.levels, "");

    const LevelsCommandLine sheet = read({"sheet", "-o", "s.png"});
    ASSERT_FALSE(sheet.exitStatus) << sheet.text;
    EXPECT_EQ(sheet.gameDir, "/game/");

    const LevelsCommandLine play = read({"playtest", "VO.lev", "--seeds", "3", "--clears", "9", "--level", "7",
                                         "--json", "--perfect-only", "--miss-chance", "0.5"});
    ASSERT_FALSE(play.exitStatus) << play.text;
    EXPECT_EQ(play.command, LevelsCommand::Playtest);
    EXPECT_EQ(play.levels, "VO.lev");
    EXPECT_EQ(play.playtest.seeds, 3);
    // Asked for 9 clears with 3 seeds, the reader lowers the 9 to 3.
    EXPECT_EQ(play.playtest.clearsNeeded, 3);  // never more runs to clear than are played
    EXPECT_FALSE(play.playtest.human);
    EXPECT_EQ(play.playtest.style.missChance, 0.5);
    EXPECT_EQ(play.only, 7);
    EXPECT_TRUE(play.json);

    const LevelsCommandLine plot = read({"plot", "r.jsonl", "-o", "c.png", "--check"});
    ASSERT_FALSE(plot.exitStatus) << plot.text;
    EXPECT_EQ(plot.command, LevelsCommand::Plot);
    EXPECT_TRUE(plot.checkGoals);

    const LevelsCommandLine facts = read({"facts"});
    ASSERT_FALSE(facts.exitStatus) << facts.text;
    EXPECT_EQ(facts.command, LevelsCommand::Facts);

    EXPECT_EQ(read({"--help"}).exitStatus, 0);
    // rfind with position 0 can match only at the start of the text, so 0 means the text begins
    // with the program's name; the version behind it is left open.
    EXPECT_EQ(read({"--version"}).text.rfind("velmora-levels ", 0), 0u);
}

TEST(LevelsCommandLine, UnusableCommandLinesAreNamed) {
    // Each pair is a command line and a word its error text has to contain. The word is the
    // argument at fault or the name of what is missing, so the rest of the wording can change
    // freely.
    const std::pair<std::vector<const char*>, std::string> cases[] = {
        {{}, "subcommand"},
        {{"fly"}, "fly"},
        {{"build"}, "dir"},
        {{"extract", "VO.lev"}, "--output"},
        {{"show", "x", "-o", "a.png"}, "level"},
        {{"playtest", "--seeds", "0"}, "--seeds"},
        {{"playtest", "--ticks", "10000001"}, "--ticks"},
        {{"playtest", "--miss-chance", "2"}, "--miss-chance"},
        {{"plot", "r.jsonl"}, "--output"},
        {{"facts", "more"}, "more"},
    };
    for (const auto& [args, named] : cases) {
        const LevelsCommandLine c = read(args);
        // The first case has no arguments, and front() on an empty vector is undefined, so it gets
        // a label of its own.
        EXPECT_EQ(c.exitStatus, 2) << (args.empty() ? "(none)" : args.front());
        EXPECT_NE(c.text.find(named), std::string::npos) << c.text;
    }
}

}  // namespace
}  // namespace vo::levels
