#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/GameFolders.h"
#include "tests/common/TempFolder.h"
#include "tests/common/WithoutRootRights.h"

namespace vo {
namespace {

namespace fs = std::filesystem;

// A fresh folder per test in which the game's layouts are laid out.
class GameFoldersTest : public ::testing::Test {
protected:
    void SetUp() override { root_ = folder_.path(); }

    // Makes `dir` under the test folder with an (empty) level file; returns it
    // with its trailing '/'.
    std::string withLevelFile(const std::string& dir) const {
        fs::create_directories(root_ / dir);
        std::ofstream(root_ / dir / "VO.lev") << "";
        return dirOf(dir);
    }
    std::string dirOf(const std::string& dir) const {
        fs::create_directories(root_ / dir);
        return (root_ / dir).string() + "/";
    }
    static PlayerEnvironment environment(std::optional<std::string> xdg, std::optional<std::string> home) {
        return PlayerEnvironment{std::move(xdg), std::move(home), std::nullopt};
    }

    vo::test::TempFolder folder_{"folders"};
    fs::path root_;
};

TEST_F(GameFoldersTest, LevelFileBesideTheExecutableKeepsEverythingThere) {
    // The build tree, an unpacked folder: even with share/velmora/ above it and
    // a player's data folder, the folder of the executable wins.
    withLevelFile("prefix/share/velmora");
    const std::string exe = withLevelFile("prefix/bin");
    for (const std::string& given : {exe, exe.substr(0, exe.size() - 1)}) {
        const GameFolders f = findGameFolders(given, environment("/tmp/xdg", "/home/p"));
        EXPECT_EQ(f.layout, GameLayout::Beside);
        EXPECT_EQ(f.dataDir, exe);
        EXPECT_EQ(f.scoreDir, exe);
    }
}

TEST_F(GameFoldersTest, ReadOnlyGameFolderStaysTheScoreFolder) {
    // The layout decides, not the permissions: a read-only unpacked folder
    // keeps its score file there and the game reports what it cannot write.
    const std::string exe = withLevelFile("unpacked");
    ::chmod((root_ / "unpacked").c_str(), 0500);
    const GameFolders f = findGameFolders(exe, environment("/tmp/xdg", "/home/p"));
    EXPECT_EQ(f.layout, GameLayout::Beside);
    EXPECT_EQ(f.scoreDir, exe);
    EXPECT_TRUE(createScoreFolder(f));
}

TEST_F(GameFoldersTest, InstalledUnderAPrefixReadsShareAndScoresInThePlayersFolder) {
    const std::string share = withLevelFile("usr/share/velmora");
    const std::string xdg = (root_ / "xdg").string();
    const std::string home = (root_ / "home").string();
    for (const std::string bin : {"usr/bin", "usr/games"}) {
        const GameFolders f = findGameFolders(dirOf(bin), environment(xdg, home));
        EXPECT_EQ(f.layout, GameLayout::Installed) << bin;
        EXPECT_EQ(f.dataDir, share) << bin;
        EXPECT_EQ(f.scoreDir, xdg + "/velmora/") << bin;
    }
}

TEST_F(GameFoldersTest, PlayersDataFolderFallsBackToHome) {
    withLevelFile("usr/share/velmora");
    const std::string bin = dirOf("usr/bin");
    const std::string home = (root_ / "home").string();
    struct Case {
        std::optional<std::string> xdg;
        std::optional<std::string> home;
        std::string scoreDir;
    };
    const Case cases[] = {
        {std::nullopt, home, home + "/.local/share/velmora/"},
        {"", home, home + "/.local/share/velmora/"},
        // A relative $XDG_DATA_HOME is not a valid setting and is ignored.
        {"relative/data", home, home + "/.local/share/velmora/"},
        {"/data/of/player/", home, "/data/of/player/velmora/"},
        // No home folder at all: the score file stays with the data.
        {std::nullopt, std::nullopt, (root_ / "usr/share/velmora/").string()},
        {std::nullopt, "", (root_ / "usr/share/velmora/").string()},
    };
    for (const Case& c : cases) {
        const GameFolders f = findGameFolders(bin, environment(c.xdg, c.home));
        EXPECT_EQ(f.scoreDir, c.scoreDir) << c.xdg.value_or("(unset)") << " " << c.home.value_or("(unset)");
    }
}

// The settings of an installed game live in the player's configuration
// folder; a game folder keeps them beside its score file.
TEST_F(GameFoldersTest, SettingsFolderFollowsTheConfigurationFolder) {
    withLevelFile("usr/share/velmora");
    const std::string bin = dirOf("usr/bin");
    const std::string home = (root_ / "home").string();
    struct Case {
        std::optional<std::string> xdgConfig;
        std::optional<std::string> home;
        std::string settingsDir;
    };
    const Case cases[] = {
        {std::nullopt, home, home + "/.config/velmora/"},
        {"relative/config", home, home + "/.config/velmora/"},
        {"/config/of/player", home, "/config/of/player/velmora/"},
        {std::nullopt, std::nullopt, (root_ / "usr/share/velmora/").string()},  // beside the score file
    };
    for (const Case& c : cases) {
        const GameFolders f = findGameFolders(bin, PlayerEnvironment{std::nullopt, c.home, c.xdgConfig});
        EXPECT_EQ(f.settingsDir, c.settingsDir) << c.xdgConfig.value_or("(unset)") << " " << c.home.value_or("(unset)");
    }
    const std::string beside = withLevelFile("game");
    EXPECT_EQ(findGameFolders(beside, PlayerEnvironment{std::nullopt, home, "/config"}).settingsDir, beside);
}

TEST_F(GameFoldersTest, NoLevelFileAnywhereKeepsTheExecutablesFolder) {
    dirOf("usr/share/velmora");  // the folder without its level file
    const std::string bin = dirOf("usr/bin");
    const GameFolders f = findGameFolders(bin, environment("/tmp/xdg", "/home/p"));
    EXPECT_EQ(f.layout, GameLayout::Beside);
    EXPECT_EQ(f.dataDir, bin);
    EXPECT_EQ(f.scoreDir, bin);
}

TEST_F(GameFoldersTest, ScoreFolderIsCreatedWithItsParentsForThePlayerAlone) {
    withLevelFile("usr/share/velmora");
    const std::string xdg = (root_ / "fresh/data").string();
    const GameFolders f = findGameFolders(dirOf("usr/bin"), environment(xdg, std::nullopt));
    ASSERT_EQ(f.scoreDir, xdg + "/velmora/");
    const mode_t old = ::umask(022);
    EXPECT_TRUE(createScoreFolder(f));
    ::umask(old);
    struct stat st {};
    ASSERT_EQ(::stat(f.scoreDir.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // Created again on the next start: nothing to do, nothing fails, and what
    // the folder holds stays.
    std::ofstream(f.scoreDir + "score.vo2") << "kept";
    EXPECT_TRUE(createScoreFolder(f));
    EXPECT_TRUE(fs::exists(f.scoreDir + "score.vo2"));
}

TEST_F(GameFoldersTest, ScoreFolderThatCannotBeMadeIsReportedNotThrown) {
    withLevelFile("usr/share/velmora");
    const std::string bin = dirOf("usr/bin");
    // A plain file where a folder should be is no score folder.
    std::ofstream(root_ / "plain") << "";
    EXPECT_FALSE(createScoreFolder(findGameFolders(bin, environment((root_ / "plain").string(), std::nullopt))));
    EXPECT_FALSE(createScoreFolder(findGameFolders(bin, environment((root_ / "plain/data").string(), std::nullopt))));

    // A parent the player may not write into.
    fs::create_directories(root_ / "locked");
    ::chmod((root_ / "locked").c_str(), 0555);
    vo::test::withoutRootRights(root_, [&] {
        EXPECT_FALSE(
            createScoreFolder(findGameFolders(bin, environment((root_ / "locked/data").string(), std::nullopt))));
    });
}

TEST(ExecutableFolder, IsTheFolderOfThisTestProgram) {
    const std::string dir = executableFolder();
    ASSERT_FALSE(dir.empty());
    EXPECT_EQ(dir.back(), '/');
    EXPECT_TRUE(fs::exists(dir + "common_tests"));
}

}  // namespace
}  // namespace vo
