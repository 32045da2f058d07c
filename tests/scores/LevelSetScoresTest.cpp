// The score file of another level set: its name beside score.vo2, and the
// throwaway table that lets the spinner reach a level being tried.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "scores/HighScores.h"
#include "scores/LevelSetScores.h"
#include "tests/scores/ScoreFolder.h"

namespace vo::scores {
namespace {

struct NameCase {
    const char* levelFile;
    const char* scoreFile;
};

TEST(LevelSetScoreFileName, NamedAfterTheSetsStem) {
    const NameCase cases[] = {
        {"/home/ada/sets/Caves.lev", "score-Caves.vo2"},
        {"Caves.lev", "score-Caves.vo2"},
        {"../my-set_2.v1.lev", "score-my-set_2.v1.vo2"},
        {"/sets/noextension", "score-noextension.vo2"},
        // The game's own level file, played as a set, keeps apart from score.vo2.
        {"/usr/share/velmora/VO.lev", "score-VO.vo2"},
        {".lev", "score-.lev.vo2"},
        {"/sets/", "score-set.vo2"},
        {"", "score-set.vo2"},
    };
    for (const NameCase& c : cases) EXPECT_EQ(levelSetScoreFileName(c.levelFile), c.scoreFile) << c.levelFile;
}

TEST(LevelSetScoreFileName, UnsafeStemsAreMadeSafeAndKeptApart) {
    const std::string spaced = levelSetScoreFileName("/sets/my set.lev");
    const std::string underscored = levelSetScoreFileName("/sets/my_set.lev");
    const std::string accented = levelSetScoreFileName("/sets/my\xc3\xa9set.lev");
    const std::string otherAccent = levelSetScoreFileName("/sets/my\xc3\xa8set.lev");
    EXPECT_EQ(underscored, "score-my_set.vo2");
    EXPECT_EQ(spaced.substr(0, 13), "score-my_set-") << spaced;
    EXPECT_EQ(spaced.size(), std::string("score-my_set-12345678.vo2").size()) << spaced;
    for (const std::string& name : {spaced, accented, otherAccent}) {
        EXPECT_EQ(name.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_."),
                  std::string::npos)
            << name;
        EXPECT_NE(name, kScoreFileName);
    }
    EXPECT_NE(spaced, underscored);
    EXPECT_NE(accented, otherAccent);
    // A backslash is no folder separator here: it is made safe as any other byte.
    EXPECT_EQ(levelSetScoreFileName("a\\b.lev").find('\\'), std::string::npos);
}

TEST(LevelSetScoreFileName, LongStemsAreCutButStayApart) {
    const std::string a = levelSetScoreFileName(std::string(100, 'a') + "x.lev");
    const std::string b = levelSetScoreFileName(std::string(100, 'a') + "y.lev");
    EXPECT_NE(a, b);
    EXPECT_LE(a.size(), std::string("score-").size() + 64 + 9 + 4);
}

// A set's score file follows the set: its place, not its name alone.
using LevelSetPlaces = test::ScoreFolder;

TEST_F(LevelSetPlaces, TwoSetsOfOneNameKeepTwoFilesAndOneSetKeepsOne) {
    const std::filesystem::path a = dir_ / "a";
    const std::filesystem::path b = dir_ / "b";
    std::filesystem::create_directories(a);
    std::filesystem::create_directories(b);
    writeBytes((a / "VO.lev").string(), "one");
    writeBytes((b / "VO.lev").string(), "two");
    std::filesystem::create_symlink(a / "VO.lev", dir_ / "link.lev");
    const std::string nameA = levelSetScoreFileNameOf((a / "VO.lev").string());
    const std::string nameB = levelSetScoreFileNameOf((b / "VO.lev").string());
    EXPECT_NE(nameA, nameB);
    EXPECT_TRUE(std::regex_match(nameA, std::regex("score-VO-[0-9a-f]{16}\\.vo2"))) << nameA;
    // One set, however it is named on the command line.
    const std::string sameSet[] = {(a / "VO.lev").string(), (b / ".." / "a" / "./VO.lev").string(),
                                   (dir_ / "link.lev").string()};
    for (const std::string& path : sameSet) EXPECT_EQ(levelSetScoreFileNameOf(path), nameA) << path;
    // A relative path is the set in the working folder.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(b);
    EXPECT_EQ(levelSetScoreFileNameOf("VO.lev"), nameB);
    std::filesystem::current_path(before);
    // A set's file that is not there (yet) still has its place.
    EXPECT_EQ(levelSetPlace((dir_ / "none" / ".." / "x.lev").string()), (dir_ / "x.lev").string());
    // The old name is kept where it was: the carry-over looks for it.
    EXPECT_EQ(levelSetScoreFileName((a / "VO.lev").string()), "score-VO.vo2");
}

// An older game's score-NAME.vo2 is carried over to the first set of that
// name that starts: renamed, never copied, never written over.
TEST_F(LevelSetPlaces, AnOlderGamesScoreFileIsCarriedOverOnce) {
    const std::string older = (dir_ / "score-VO.vo2").string();
    const std::string first = (dir_ / "score-VO-0000000000000001.vo2").string();
    const std::string second = (dir_ / "score-VO-0000000000000002.vo2").string();
    writeBytes(older, "the player's scores");
    EXPECT_EQ(carryOverOlderScoreFile(older, first, "velmora").outcome, CarryOver::Outcome::Moved);
    EXPECT_EQ(readBytes(first), "the player's scores");
    EXPECT_FALSE(std::filesystem::exists(older));
    EXPECT_EQ(carryOverOlderScoreFile(older, second, "velmora").outcome, CarryOver::Outcome::Nothing);
    EXPECT_FALSE(std::filesystem::exists(second));

    // A set that has its own file already keeps it; the older one stays.
    writeBytes(older, "older");
    EXPECT_EQ(carryOverOlderScoreFile(older, first, "velmora").outcome, CarryOver::Outcome::Nothing);
    EXPECT_EQ(readBytes(first), "the player's scores");
    EXPECT_EQ(readBytes(older), "older");

    // An older game playing on the older file keeps it; the start is told who.
    const ScoreLock olderGame = ScoreLock::take(older, "velmora");
    ASSERT_TRUE(olderGame.held());
    const CarryOver held = carryOverOlderScoreFile(older, second, "velmora");
    EXPECT_EQ(held.outcome, CarryOver::Outcome::InUse);
    EXPECT_EQ(held.holder.program, "velmora");
    EXPECT_EQ(held.holder.pid, ::getpid());
    EXPECT_EQ(readBytes(older), "older");
    EXPECT_FALSE(std::filesystem::exists(second));
}

using TrialScoreFile = test::ScoreFolder;

TEST_F(TrialScoreFile, LoadsAsADefaultTableWithTheBestLevel) {
    for (const int level : {1, 7, 100}) {
        writeBytes(trialScoreFileContent(level));
        HighScores table;
        table.load(path_);
        EXPECT_TRUE(table.loadedCompletely());
        EXPECT_EQ(table.bestLevel(), level);
        EXPECT_EQ(table.playerName(), "");
        for (const std::string& line : table.scoreLines()) EXPECT_EQ(line, "................00000000");
    }
    // The only difference from a new score file is the best level.
    std::string expected = HighScores::defaultFileContent();
    expected.replace(16, 8, "00000042");
    EXPECT_EQ(trialScoreFileContent(42), expected);
    EXPECT_EQ(trialScoreFileContent(0), HighScores::defaultFileContent());
    EXPECT_EQ(trialScoreFileContent(101).substr(16, 8), "00000100");
}

}  // namespace
}  // namespace vo::scores
