// The settings file: read exactly, written whole, and kept aside when it is
// damaged so that nothing the player wrote is lost.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/Errors.h"
#include "settings/Settings.h"
#include "tests/common/TempFolder.h"
#include "tests/common/WithoutRootRights.h"

namespace vo::settings {
namespace {

namespace fs = std::filesystem;

TEST(SettingsText, ReadsWhatAPlayerOrTheGameWrites) {
    struct Case {
        const char* text;
        // The values stand for sound, zoom, fullscreen and volume. A list of three leaves the
        // volume at its default, which is 100, as the case with "volume = 100" giving Settings{}
        // shows.
        Settings expected;
    } const cases[] = {
        {"", Settings{}},
        {"[velmora]\nsound = off\nzoom = 3\nfullscreen = on\n", Settings{false, 3, true}},
        {"# mine\r\n; also mine\r\n[velmora]\r\n  zoom=2  \r\n", Settings{true, 2, false}},
        {"[velmora]\nlanguage = nl\nzoom = 2\n", Settings{true, 2, false}},  // a later version's key
        {"[velmora]\nvolume = 40\n", Settings{true, 1, false, 40}},
        {"[velmora]\nvolume = 0\nsound = off\n", Settings{false, 1, false, 0}},
        {"[velmora]\nvolume = 100\n", Settings{}},
        {"[other]\nzoom = 9\n[velmora]\nsound = off\n", Settings{false, 1, false}},  // another section's keys
        {"sound = maybe\n", Settings{}},  // outside the game's section: not the game's business
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readSettings(c.text), c.expected) << c.text;
    }
    // What is written must read back equal, for the defaults as well as for values that differ
    // from them.
    for (const Settings& s : {Settings{}, Settings{false, 2, true}, Settings{true, 3, false, 60}}) {
        EXPECT_EQ(readSettings(settingsText(s)), s);
    }
}

// The level set the player chose in the menu, kept beside the other choices.
TEST(SettingsText, KeepsTheLevelSetChosen) {
    // "untouched" is the value put in before reading, so it tells a file without the key, which
    // leaves the string alone, from "levels =", which sets it to empty. In the castles case the
    // blank at the end is dropped, while the inner blanks and the # stay part of the path.
    struct Case {
        const char* text;
        const char* levelSet;
    } const cases[] = {
        {"[velmora]\nzoom = 2\n", "untouched"},
        {"[velmora]\nlevels = /home/k/my sets/castles #2.lev \n", "/home/k/my sets/castles #2.lev"},
        {"[velmora]\nlevels =\n", ""},
        {"[other]\nlevels = /x.lev\n", "untouched"},  // another section's
    };
    for (const Case& c : cases) {
        // Set anew for each case, or a path read by one case would pass for the result of the
        // next.
        std::string levelSet = "untouched";
        (void)readSettings(c.text, &levelSet);
        EXPECT_EQ(levelSet, c.levelSet) << c.text;
    }
    const Settings s{false, 2, true};
    std::string back;
    EXPECT_EQ(readSettings(settingsText(s, "/a b/c.lev"), &back), s);
    EXPECT_EQ(back, "/a b/c.lev");
    EXPECT_EQ(settingsText(s, ""), settingsText(s)) << "the game's own levels: no line";
    // A path the file cannot keep is left out, never written half.
    for (const char* path : {"/a\nzoom = 3.lev", " /a.lev", "/a.lev\t"}) {
        // A line break in the path would end its line and let "zoom = 3.lev" be read as a key of
        // its own. Blanks at either end would be trimmed on reading, so another path would come
        // back.
        EXPECT_EQ(settingsText(s, path), settingsText(s)) << path;
    }
}

TEST(SettingsText, RefusesDamageNamingTheLine) {
    // Each text is paired with a part of the message it must cause, sometimes only its start. The
    // oversized text is all # signs, which would be a harmless comment line if it were shorter, so
    // only its size can be the reason for refusing it.
    const std::pair<std::string, std::string> cases[] = {
        {"[velmora]\nsound = loud\n", "line 2: sound is 'on' or 'off'"},
        {"[velmora]\nzoom = 4\n", "line 2: zoom is a whole number from 1 to 3"},
        {"[velmora]\nzoom = 0\n", "line 2: zoom"},
        {"[velmora]\nzoom = 2x\n", "line 2: zoom"},
        {"[velmora]\nfullscreen = yes\n", "line 2: fullscreen"},
        {"[velmora]\nvolume = 101\n", "line 2: volume is a whole number from 0 to 100"},
        {"[velmora]\nvolume = -5\n", "line 2: volume"},
        {"[velmora]\nvolume = 50%\n", "line 2: volume"},
        {"[velmora]\nvolume = 99999999999\n", "line 2: volume"},
        {"[velmora]\nvolume =\n", "line 2: volume"},
        {"[velmora]\njust words\n", "line 2: not 'key = value'"},
        {"[velmora\n", "line 1: a section is '[name]'"},
        {"\x89PNG\r\n\x1a\n", "line 1"},
        {"= on\n", "line 1: not 'key = value'"},
        {std::string(kLargestSettingsFile + 1, '#'), "too large"},
    };
    for (const auto& [text, expected] : cases) {
        try {
            (void)readSettings(text);
            // Reached only when nothing was thrown. The cut to 40 characters keeps the oversized
            // case from filling the output.
            ADD_FAILURE() << "accepted: " << text.substr(0, 40);
        } catch (const SettingsError& e) {
            EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
        }
    }
}

class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = folder_.path();
        // Opens the folder to every user, so that a test that gives up root's rights can still get
        // at the file in it.
        fs::permissions(dir_, fs::perms::all);
    }
    std::string path() const { return (dir_ / kSettingsFileName).string(); }
    // The stream is a temporary, so the text is flushed and the file closed before the caller's
    // next statement reads it.
    void write(const std::string& text) const { std::ofstream(path(), std::ios::binary) << text; }
    // Takes a path rather than using path(), so that the .bak copy can be read as well.
    static std::string read(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    vo::test::TempFolder folder_{"settings"};
    fs::path dir_;
};

TEST_F(SettingsFileTest, MissingGivesTheUsualSettingsAndSavingWritesThemWhole) {
    const LoadedSettings none = loadSettings(path());
    EXPECT_EQ(none.settings, Settings{});
    // A missing file is the normal first start: no trouble to report, and saving is allowed.
    EXPECT_FALSE(none.trouble);
    EXPECT_TRUE(none.mayWrite);
    saveSettings(path(), Settings{false, 2, true});
    // The brackets around the braces are needed, since the macro would otherwise split its
    // arguments at the commas.
    EXPECT_EQ(loadSettings(path()).settings, (Settings{false, 2, true}));
    EXPECT_EQ(read(path()), settingsText(Settings{false, 2, true}));
}

TEST_F(SettingsFileTest, DamagedIsKeptAsideAndTheUsualSettingsAreUsed) {
    const std::string damaged = "[velmora]\nsound = off\nzoom = 7\n";
    write(damaged);
    const LoadedSettings loaded = loadSettings(path());
    EXPECT_EQ(loaded.settings, Settings{});
    ASSERT_TRUE(loaded.trouble);
    EXPECT_NE(loaded.trouble->find("line 3"), std::string::npos) << *loaded.trouble;
    EXPECT_NE(loaded.trouble->find(path() + ".bak"), std::string::npos) << *loaded.trouble;
    EXPECT_TRUE(loaded.mayWrite);
    EXPECT_EQ(read(path() + ".bak"), damaged);
    // The .bak file is therefore a copy, not the damaged file renamed. With the copy in place a
    // later save loses nothing, which is why mayWrite is true above.
    EXPECT_EQ(read(path()), damaged) << "untouched until the game saves";
}

TEST_F(SettingsFileTest, UnreadableIsLeftAsItIs) {
    write("[velmora]\nsound = off\n");
    fs::permissions(path(), fs::perms::none);
    // Root reads a file whatever its permission bits say, so the refusal only shows without root's
    // rights.
    vo::test::withoutRootRights(dir_, [&] {
        const LoadedSettings loaded = loadSettings(path());
        EXPECT_EQ(loaded.settings, Settings{});
        ASSERT_TRUE(loaded.trouble);
        EXPECT_NE(loaded.trouble->find("Permission denied"), std::string::npos) << *loaded.trouble;
        // Unlike damaged text, this text could not be read and so not copied aside, and a save
        // would overwrite the only one there is.
        EXPECT_FALSE(loaded.mayWrite);
    });
}

TEST_F(SettingsFileTest, AFolderAsTheFileIsUnreadable) {
    // Makes a folder under the settings file's own name, so the path exists but holds no text to
    // read.
    fs::create_directories(path());
    const LoadedSettings loaded = loadSettings(path());
    ASSERT_TRUE(loaded.trouble);
    EXPECT_FALSE(loaded.mayWrite);
}

TEST_F(SettingsFileTest, ReadOnlyFolderRefusesTheSaveAndKeepsTheOldFile) {
    const std::string old = settingsText(Settings{false, 1, false});
    write(old);
    // Read and enter for owner, group and others, write for nobody (0555). Loading needs no more
    // than that, while the save must throw and leave the old text whole.
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_exec |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::group_read);
    vo::test::withoutRootRights(dir_, [&] {
        EXPECT_EQ(loadSettings(path()).settings, (Settings{false, 1, false}));
        EXPECT_THROW(saveSettings(path(), Settings{true, 3, true}), InOutError);
        EXPECT_EQ(read(path()), old);
    });
}

}  // namespace
}  // namespace vo::settings
