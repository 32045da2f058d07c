// Opening and saving sets: sources written atomically and only where a level
// changed, the set's level file built from all levels, damaged sources
// refused with their file and line.
#include <gtest/gtest.h>

#include <filesystem>

#include "editor/model/Editing.h"
#include "editor/model/LevelSetFiles.h"
#include "levels/source/LevelSet.h"
#include "tests/editor/EditorTestFolder.h"

namespace vo::editor {
namespace {

namespace fs = std::filesystem;
using test::readFile;
using test::TestFolder;
using test::writeFile;

// Opens, saves and copies level sets in temporary folders, checks what ends up on disk, and works
// out where a player's own set lives. openLevelSet takes either a folder of sources or a single
// level file and gives a LevelSet with the levels, their headings and their places on disk. The
// tests edit those levels in memory, then pass the set to saveLevelSet with the indices of the
// changed ones. Opening the result again shows whether the disk and the memory agree. The game's
// own files are copied first, so edits and damage touch only the copies.
const std::string kSources = VELMORA_TEST_SOURCES_DIR;
const std::string kGameLevelFile = VELMORA_TEST_LEVEL_FILE;

std::string copyOfGameSources(const TestFolder& folder) {
    const std::string dir = folder / "set";
    fs::create_directories(dir);
    // Only the level sources are copied, so the folder starts without a VO.lev and one found there
    // later was built by the code under test.
    for (int level = 1; level <= levels::kLevelCount; ++level)
        fs::copy_file(fs::path(kSources) / levels::sourceFileName(level),
                      fs::path(dir) / levels::sourceFileName(level));
    return dir;
}

levels::LevelData recordOf(const std::string& levelFile, int level) {
    // Levels count from 1 and records from 0, so level 5 is entry 4; at() throws for a level the
    // file lacks.
    return levels::readLevelFile(levelFile).at(static_cast<std::size_t>(level - 1)).source.data;
}

TEST(LevelSetFiles, SavingRewritesOnlyTheChangedSourceAndBuildsTheLevelFile) {
    TestFolder folder;
    const std::string dir = copyOfGameSources(folder);
    LevelSet set = openLevelSet(dir);
    ASSERT_EQ(set.levels.size(), 100u);
    EXPECT_EQ(set.levelFile, dir + "/VO.lev");
    const auto firstLine = [](const std::string& text) { return text.substr(0, text.find('\n')); };
    // Taken before the save, which rewrites this file.
    const std::string heading = firstLine(readFile(fs::path(dir) / "level005.txt"));

    paint(set.levels[4], {0, 31}, Brick{12, 3, 4, false});
    setHeaderField(set.levels[4].data, HeaderField::Background, 9);
    // The list holds indices from 0: 4 is the level kept in level005.txt.
    saveLevelSet(set, {4});

    for (int level = 1; level <= levels::kLevelCount; ++level) {
        const std::string name = levels::sourceFileName(level);
        if (level == 5) continue;
        EXPECT_EQ(readFile(fs::path(dir) / name), readFile(fs::path(kSources) / name)) << name;
    }
    const std::string written = readFile(fs::path(dir) / "level005.txt");
    EXPECT_EQ(firstLine(written), heading) << "the level's heading is kept";
    EXPECT_EQ(levels::parseLevelSource(written, "level005.txt"), set.levels[4]);
    EXPECT_EQ(recordOf(set.levelFile, 5), set.levels[4].data);
    // The level file holds every level as a record of fixed size, not just the one that changed.
    EXPECT_EQ(fs::file_size(set.levelFile), 100u * levels::kRecordSize);
    EXPECT_EQ(openLevelSet(dir).levels, set.levels);
    // Sources are written atomically, so a name with .tmp would be a temporary file that a save
    // left behind.
    for (const auto& entry : fs::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST(LevelSetFiles, ALevelFileGetsItsSourcesBesideItAtTheFirstSave) {
    TestFolder folder;
    const std::string file = folder / "castles.lev";
    fs::copy_file(kGameLevelFile, file);
    LevelSet set = openLevelSet(file);
    EXPECT_EQ(set.sourcesDir, folder / "castles-sources");
    EXPECT_FALSE(set.sourcesWritten);
    // No level is listed as changed, yet all sources must be written because none exist beside the
    // file so far.
    saveLevelSet(set, {});
    EXPECT_EQ(readFile(file), readFile(kGameLevelFile));
    EXPECT_EQ(openLevelSet(set.sourcesDir).levels, set.levels);
    EXPECT_TRUE(set.sourcesWritten);
}

TEST(LevelSetFiles, ADamagedSourceNamesItsFileAndLineAndNothingIsWritten) {
    TestFolder folder;
    const std::string dir = copyOfGameSources(folder);
    const fs::path damaged = fs::path(dir) / "level007.txt";
    std::string text = readFile(damaged);
    // The first line of the brick grid gets a character no legend names.
    const std::size_t grid = text.find("bricks\n");
    ASSERT_NE(grid, std::string::npos);
    // The word "bricks" and its line end are 7 characters, so this is the first character of the
    // line below.
    text[grid + 7] = '?';
    writeFile(damaged, text);
    const int line = static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(grid), '\n')) + 2;
    const auto before = fs::last_write_time(damaged);
    try {
        (void)openLevelSet(dir);
        FAIL() << "a damaged source opened";
    } catch (const levels::LevelSourceError& e) {
        EXPECT_NE(std::string(e.what()).find("level007.txt:" + std::to_string(line) + ":"), std::string::npos)
            << e.what();
    }
    EXPECT_EQ(readFile(damaged), text);
    // Equal text alone would not show a rewrite with the same bytes; the write time would.
    EXPECT_EQ(fs::last_write_time(damaged), before);
    EXPECT_FALSE(fs::exists(fs::path(dir) / "VO.lev"));
}

TEST(LevelSetFiles, AMissingSourceOrAShortLevelFileIsRefused) {
    TestFolder folder;
    const std::string dir = copyOfGameSources(folder);
    fs::remove(fs::path(dir) / "level100.txt");
    EXPECT_THROW((void)openLevelSet(dir), levels::LevelSourceError);
    const std::string shortFile = folder / "short.lev";
    // One whole record and 10 bytes of the next: a readable first level must not be enough for the
    // file to open.
    writeFile(shortFile, readFile(kGameLevelFile).substr(0, levels::kRecordSize + 10));
    EXPECT_THROW((void)openLevelSet(shortFile), std::runtime_error);
    // The refusal has to come before any sources folder is made.
    EXPECT_FALSE(fs::exists(folder / "short-sources"));
    // An empty file: no level to edit (the window would have none to show).
    writeFile(folder / "empty.lev", "");
    EXPECT_THROW((void)openLevelSet(folder / "empty.lev"), std::runtime_error);
}

TEST(LevelSetFiles, ThePlayersSetLivesInThePlayersDataFolder) {
    struct Case {
        std::optional<std::string> xdg, home, expected;
    } cases[] = {
        {"/data", "/home/p", "/data/velmora/levels"},
        {"relative", "/home/p", "/home/p/.local/share/velmora/levels"},
        {std::nullopt, "/home/p", "/home/p/.local/share/velmora/levels"},
        {std::nullopt, std::nullopt, std::nullopt},
    };
    // A relative xdgDataHome counts as unset and the path falls back to the home folder; with
    // neither there is no folder to name.
    for (const Case& c : cases) {
        PlayerEnvironment environment;
        environment.xdgDataHome = c.xdg;
        environment.home = c.home;
        EXPECT_EQ(playerSetFolder(environment), c.expected);
    }
}

TEST(LevelSetFiles, ANewSetStartsAsACopyOfTheGamesLevels) {
    TestFolder folder;
    const std::string dir = folder / "velmora/levels";
    const LevelSet set = startSetFromCopy(dir, kGameLevelFile);
    EXPECT_EQ(readFile(fs::path(dir) / "VO.lev"), readFile(kGameLevelFile));
    // Opening the folder needs every source in it, so this also shows that the sources were
    // written along with the level file.
    const LevelSet reopened = openLevelSet(dir);
    EXPECT_EQ(reopened.levels, set.levels);
    EXPECT_EQ(reopened.headings.front(), "Level 1");
}

}  // namespace
}  // namespace vo::editor
