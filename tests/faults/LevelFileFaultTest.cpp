// A level file that is missing, cut off in the middle of a record, or too short
// for level 100: the player is told, the game stays responsive, and clicks on a
// level that could not be set up neither play it nor count it as cleared.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scores/HighScores.h"
#include "tests/faults/FaultFolder.h"

namespace vo::faults {
namespace {

class LevelFileFault : public FaultFolder {
protected:
    void cutLevelFile(std::size_t bytes) {
        writeLevels();
        fs::resize_file(dir_ / levels::kLevelFileName, bytes);
    }
    // A score file that lets the spinner reach every level.
    void allLevelsReached() {
        std::string content = scores::HighScores::defaultFileContent();
        content.replace(16, 8, "00000100");
        writeFile(scorePath(), content);
    }
    void spinnerTo(int level) {
        while (state().levelDisplay.value() < level) game_->handle(game::SpinnerClicked{game::Arrow::Up});
        while (state().levelDisplay.value() > level) game_->handle(game::SpinnerClicked{game::Arrow::Down});
    }
    // Clicks and ticks on a level whose set-up failed change nothing that
    // counts: no level is won, no score is entered, the file stays as it was.
    void expectNothingCountsOnAFailedLevel() {
        const auto level = state().levelDisplay.value();
        const std::string scoresBefore = readFile(scorePath());
        EXPECT_EQ(playfield().updateCount(), 0);
        for (int slot = 1; slot <= game::kBallSlots; ++slot) {
            EXPECT_FALSE(state().balls.ballActive[slot]) << slot;
            EXPECT_FALSE(playfield().layer(game::ballLayer(slot)).visible()) << slot;
        }
        game_->handle(game::PlayfieldPressed{game::MouseButton::Left});
        ticks(100);
        EXPECT_EQ(state().levelDisplay.value(), level);
        EXPECT_EQ(state().scoreDisplay.value(), 0);
        EXPECT_TRUE(host_.messages.empty());
        EXPECT_EQ(readFile(scorePath()), scoresBefore);
        EXPECT_EQ(playfield().updateCount(), 0);
    }
};

TEST_F(LevelFileFault, Missing) {
    start();
    EXPECT_EQ(host_.errors, std::vector<std::string>{"File not found."});
    EXPECT_EQ(host_.nameQuestions, 1);
    EXPECT_EQ(playfield().layerCount(), 35);
    expectNothingCountsOnAFailedLevel();
    // Every mode button still answers, each with the same message.
    game_->handle(game::ModeClicked{game::Mode::Championship});
    game_->handle(game::ModeClicked{game::Mode::Demo});
    game_->handle(game::ModeClicked{game::Mode::FreeLevel});
    EXPECT_EQ(state().modeLights, (std::array<bool, 3>{false, true, false}));
    EXPECT_EQ(host_.errors.size(), 4u);
    for (const auto& e : host_.errors) EXPECT_EQ(e, "File not found.");
    EXPECT_FALSE(state().timerEnabled);
    EXPECT_EQ(playfield().updateCount(), 0);
}

TEST_F(LevelFileFault, CutInTheMiddleOfLevelTwo) {
    cutLevelFile(levels::kRecordSize + 2000);
    allLevelsReached();
    start();
    EXPECT_TRUE(host_.errors.empty());
    spinnerTo(2);
    EXPECT_EQ(host_.errors, std::vector<std::string>{"Read beyond end of file."});
    expectNothingCountsOnAFailedLevel();
    // Level 1 still plays.
    spinnerTo(1);
    EXPECT_EQ(host_.errors.size(), 1u);
    EXPECT_EQ(state().ballsInPlay, 1);
    expectPlayable(false);
    EXPECT_EQ(fs::file_size(dir_ / levels::kLevelFileName), levels::kRecordSize + 2000u);
}

TEST_F(LevelFileFault, CutInTheMiddleOfLevelOne) {
    cutLevelFile(levels::kRecordSize - 1);
    start();
    EXPECT_EQ(host_.errors, std::vector<std::string>{"Read beyond end of file."});
    expectNothingCountsOnAFailedLevel();
}

TEST_F(LevelFileFault, TooShortForLevel100) {
    cutLevelFile(412'000);
    allLevelsReached();
    start();
    spinnerTo(99);
    EXPECT_TRUE(host_.errors.empty());
    EXPECT_EQ(state().ballsInPlay, 1);
    spinnerTo(100);
    EXPECT_EQ(host_.errors, std::vector<std::string>{"Read beyond end of file."});
    expectNothingCountsOnAFailedLevel();
    spinnerTo(99);
    EXPECT_EQ(host_.errors.size(), 1u);
    expectPlayable(false);
    EXPECT_EQ(fs::file_size(dir_ / levels::kLevelFileName), 412'000u);
}

}  // namespace
}  // namespace vo::faults
