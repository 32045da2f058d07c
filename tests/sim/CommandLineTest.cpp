// velmora-sim's command line, read without running anything: the values a run
// takes, and exit 2 with the argument named for one that cannot be used.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/sim/CommandLine.h"

namespace vo::sim {
namespace {

// Puts the program's name in front, where argv[0] belongs, and gives "/default/" as the folder to
// use when --dir is absent. The list is taken by value, so the insertion leaves the caller's own
// list as it was.
SimCommandLine read(std::vector<const char*> args) {
    args.insert(args.begin(), "velmora-sim");
    return readSimCommandLine(static_cast<int>(args.size()), args.data(), "/default/");
}

TEST(SimCommandLine, ReadsEveryOption) {
    const SimCommandLine c = read({"--dir",   "g",       "--seed",  "4294967295", "--name",     "",        "--steps",
                                   "12",      "--input", "in.txt",  "--trace",    "-",          "--frame", "0:a.png",
                                   "--frame", "7:b.png", "--frame", "7:c:d.png",  "--pictures", "pics"});
    // An empty exitStatus means that the run may go ahead. Once it holds a value, even 0, the
    // answer is just the text.
    ASSERT_FALSE(c.exitStatus) << c.text;
    EXPECT_EQ(c.dir, "g");
    EXPECT_TRUE(c.dirGiven);
    // The largest value that 32 bits hold. One more, 4294967296, is among the refused arguments
    // below.
    EXPECT_EQ(c.seed, 4294967295u);
    EXPECT_EQ(c.name, std::string());  // an empty name is an answer too
    EXPECT_EQ(c.steps, 12);
    EXPECT_EQ(c.inputFile, "in.txt");
    EXPECT_EQ(c.traceFile, "-");
    // Only the first colon splits step from file, so "7:c:d.png" is step 7 and "c:d.png". A step
    // given twice keeps both files, in the order given.
    EXPECT_EQ(c.frames, (std::map<long long, std::vector<std::string>>{{0, {"a.png"}}, {7, {"b.png", "c:d.png"}}}));
    EXPECT_EQ(c.picturesDir, "pics");
    EXPECT_EQ(c.levelFile, "") << "the game folder's own levels";
    // Read on its own, because --replay cannot stand beside the --seed and --input used above.
    const SimCommandLine set = read({"--levels", "my set.lev", "--replay", "r.vorec"});
    ASSERT_FALSE(set.exitStatus) << set.text;
    EXPECT_EQ(set.levelFile, "my set.lev");
    EXPECT_EQ(set.replayFile, "r.vorec");
}

TEST(SimCommandLine, DefaultsAndTheTextOnlyAnswers) {
    const SimCommandLine plain = read({});
    ASSERT_FALSE(plain.exitStatus);
    EXPECT_EQ(plain.dir, "/default/");
    EXPECT_FALSE(plain.dirGiven);
    // Seed and name are optional values, so one not given can be told from a seed of 0 or an empty
    // name.
    EXPECT_FALSE(plain.seed);
    EXPECT_FALSE(plain.name);
    EXPECT_EQ(plain.steps, 0);
    const SimCommandLine replay = read({"--replay", "r.vorec", "--trace", "t"});
    ASSERT_FALSE(replay.exitStatus);
    EXPECT_EQ(replay.replayFile, "r.vorec");

    const SimCommandLine help = read({"--help"});
    EXPECT_EQ(help.exitStatus, 0);
    EXPECT_NE(help.text.find("--replay"), std::string::npos) << help.text;
    const SimCommandLine version = read({"--version"});
    EXPECT_EQ(version.exitStatus, 0);
    // rfind with start 0 can only match at the very beginning, so this checks how the text starts.
    EXPECT_EQ(version.text.rfind("velmora-sim ", 0), 0u) << version.text;
}

TEST(SimCommandLine, UnusableArgumentsAreNamed) {
    // Each argument list is paired with a word that the error text must contain: the option at
    // fault, the stray word itself, or "excludes" for two options that cannot go together.
    const std::pair<std::vector<const char*>, std::string> cases[] = {
        {{"--seed", "4294967296"}, "--seed"},
        {{"--seed", "-1"}, "--seed"},
        {{"--seed", "x"}, "--seed"},
        {{"--steps", "-1"}, "--steps"},
        {{"--frame", "x:y.png"}, "--frame"},
        {{"--frame", "-1:y.png"}, "--frame"},
        {{"--frame", "5"}, "--frame"},
        {{"--frame", "5:"}, "--frame"},
        {{"--frame", ":y.png"}, "--frame"},
        {{"--frame", "99999999999999999999:y.png"}, "--frame"},
        {{"--replay", "r", "--seed", "1"}, "excludes"},
        {{"--replay", "r", "--input", "i"}, "excludes"},
        {{"--dir"}, "--dir"},
        {{"--levels"}, "--levels"},
        {{"--levels="}, "--levels"},
        {{"--bogus"}, "bogus"},
        {{"stray"}, "stray"},
    };
    for (const auto& [args, named] : cases) {
        const SimCommandLine c = read(args);
        EXPECT_EQ(c.exitStatus, 2) << args.front();
        EXPECT_NE(c.text.find(named), std::string::npos) << args.front() << ": " << c.text;
    }
}

}  // namespace
}  // namespace vo::sim
