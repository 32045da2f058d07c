// The score file of another level set: its name beside score.vo2, and the
// throwaway table that lets the spinner reach a level being tried.
#include <gtest/gtest.h>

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
