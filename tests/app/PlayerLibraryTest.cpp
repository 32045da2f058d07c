// The player's library on its own, over a game started in a folder of its
// own: the links from the high-score rows to the recordings that made them,
// written as the table changes while a run is recorded and followed by a
// click on a row, and the set in play chosen again by another path.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/PlayerLibrary.h"
#include "game/Game.h"
#include "game/SilentHost.h"
#include "replay/RecordingFile.h"
#include "replay/ScoreLinks.h"
#include "scores/HighScores.h"
#include "tests/common/TempFolder.h"

namespace vo::app {
namespace {

namespace fs = std::filesystem;

std::string fileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class PlayerLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::copy_file(VELMORA_TEST_LEVEL_FILE, folder / "VO.lev");
        // Ada's 4120 heads the table.
        std::string table = scores::HighScores::defaultFileContent();
        table.replace(table.find("................00000000"), 24, "Ada             00004120");
        std::ofstream(folder / "score.vo2", std::ios::binary) << table;
        game = std::make_unique<game::Game>(host, folder.withSeparator());
        game->start();
        library = makeLibrary();
        fs::create_directories(folder / replay::kRecordingFolder);
    }

    // A library over the game that has not seen its table yet.
    std::unique_ptr<PlayerLibrary> makeLibrary() {
        auto made = std::make_unique<PlayerLibrary>(
            window, *game,
            PlayerLibrary::Hooks{[this](const QString& text, const QString&) { errors.push_back(text); },
                                 [](const std::function<void()>& dialog) { dialog(); },
                                 [this](const QString& levelFile) { switchedTo.push_back(levelFile); },
                                 [this] { return recording; }});
        made->setLauncher([this](const QString&, const QStringList& arguments) {
            launches.push_back(arguments);
            return true;
        });
        return made;
    }
    // The table before Ada's row came, as if she made it during this run:
    // Bob's row at its foot, which hers pushed out.
    [[nodiscard]] std::vector<replay::ScoreRow> tableWithoutAda() const {
        std::vector<replay::ScoreRow> rows = library->tableRows();
        rows.erase(rows.begin());
        rows.emplace_back("Bob", 100);
        return rows;
    }
    [[nodiscard]] fs::path linksFile() const { return replay::scoreLinksPath(game->scoreFilePath()); }

    vo::test::TempFolder folder{"library"};
    game::SilentHost host{"Tester"};
    std::unique_ptr<game::Game> game;
    QWidget window;
    std::unique_ptr<PlayerLibrary> library;
    std::string recording;  // the run's recording file, "" while none
    std::vector<QString> errors;
    std::vector<QString> switchedTo;
    std::vector<QStringList> launches;
};

TEST_F(PlayerLibraryTest, ARowMadeWhileRecordedIsLinkedAndItsClickShowsTheRecording) {
    const std::string file = replay::recordingFileName(1'700'000'000);
    ASSERT_EQ(library->tableRows()[0], (replay::ScoreRow{"Ada", 4120}));
    recording = (folder / replay::kRecordingFolder / file).string();
    std::ofstream(recording) << "the recording";
    library->tableAtStartUp(tableWithoutAda());
    library->tableShown();
    EXPECT_EQ(replay::readScoreLinks(fileText(linksFile())), (std::vector<replay::ScoreLink>{{4120, "Ada", file}}));

    const QString shown = QString::fromStdString(recording);
    EXPECT_TRUE(library->openRowsRecording(0));
    library->setLevelSet(QString::fromStdString((folder / "VO.lev").string()));
    EXPECT_TRUE(library->openRowsRecording(0));
    ASSERT_EQ(launches.size(), 2u);
    EXPECT_EQ(launches[0], (QStringList{"--replay", shown}));
    EXPECT_EQ(launches[1], (QStringList{"--replay", shown, "--levels", library->levelSet()}))
        << "a replay of the set in play";
    for (const int row : {-1, 10}) EXPECT_FALSE(library->openRowsRecording(row)) << "no row " << row;
    EXPECT_EQ(launches.size(), 2u);
    EXPECT_TRUE(errors.empty());
}

TEST_F(PlayerLibraryTest, NothingIsLinkedOutsideARecordedRunOrWithoutANewRow) {
    struct Case {
        const char* what;
        bool recorded;
        bool startedUp;
        bool newRow;
    };
    const std::vector<Case> cases = {
        {"no recording", false, true, true},
        {"before the start-up", true, false, true},
        {"the table as it was", true, true, false},
    };
    // Bob's row was linked by an earlier run: the link stays while this run
    // links nothing.
    const std::string links = replay::scoreLinksText({{100, "Bob", "earlier.vorec"}});
    for (const Case& c : cases) {
        std::ofstream(linksFile(), std::ios::binary) << links;
        library = makeLibrary();
        recording = c.recorded ? (folder / replay::kRecordingFolder / "run.vorec").string() : std::string();
        if (c.startedUp) library->tableAtStartUp(c.newRow ? tableWithoutAda() : library->tableRows());
        library->tableShown();
        EXPECT_EQ(fileText(linksFile()), links) << c.what;
        EXPECT_FALSE(library->openRowsRecording(0)) << c.what;
    }
    EXPECT_TRUE(launches.empty());
}

// The scores are kept all the same; only the way to their recordings is
// not, and that is said once on standard error.
TEST_F(PlayerLibraryTest, ALinksFileThatCannotBeWrittenIsSaidOnce) {
    fs::create_directories(linksFile());  // a folder where the file goes
    recording = (folder / replay::kRecordingFolder / "run.vorec").string();
    ::testing::internal::CaptureStderr();
    for (int change = 0; change < 2; ++change) {
        library->tableAtStartUp(tableWithoutAda());
        library->tableShown();
    }
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find(linksFile().string()), std::string::npos) << said;
    EXPECT_TRUE(errors.empty()) << "no box: the player loses nothing of the game";
}

// The set in play named by another path is no other set: the game stays.
TEST_F(PlayerLibraryTest, TheSetInPlayByAnotherPathIsNoSwitch) {
    fs::copy_file(VELMORA_TEST_LEVEL_FILE, folder / "castles.lev");
    library->setLevelSet(QString::fromStdString((folder / "castles.lev").string()));
    library->chooseLevelSet(QString::fromStdString((folder / "." / "castles.lev").string()));
    EXPECT_TRUE(launches.empty());
    EXPECT_TRUE(switchedTo.empty());
    library->chooseLevelSet({});
    EXPECT_EQ(launches, std::vector<QStringList>{QStringList()}) << "the game's own levels";
    EXPECT_EQ(switchedTo, std::vector<QString>{QString()});
}

}  // namespace
}  // namespace vo::app
