// A game folder that cannot be written and a disk that is full, for real: the
// folder is a small tmpfs that the test mounts (read-only after it has been
// filled, or filled to the last byte), so that even root cannot write there.
// Without the right to mount, the tests are skipped with a message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scores/HighScores.h"
#include "tests/faults/FaultFolder.h"

namespace vo::faults {
namespace {

constexpr std::size_t kFolderBytes = 1024 * 1024;  // VO.lev takes 413,200 bytes

#define VO_NEED_MOUNT()                                                                       \
    do {                                                                                      \
        if (!mountGameFolder(kFolderBytes)) {                                                 \
            GTEST_SKIP() << "cannot mount a tmpfs here (needs CAP_SYS_ADMIN): the read-only " \
                            "and full-disk cases are not run";                                \
        }                                                                                     \
    } while (false)

class ReadOnlyFolder : public FaultFolder {
protected:
    void makeReadOnly() { ASSERT_TRUE(mount_->makeReadOnly()) << mount_->why(); }

    // Plays to a game over: the score is entered in memory and the file write
    // fails (quietly: the folder was reported once already).
    void playToGameOver() {
        game_->handle(game::ModeClicked{game::Mode::Championship});
        game_->handle(game::PointerMoved{-1000});  // the paddle stays far from the ball
        for (int i = 0; i < 5000 && host_.messages.empty(); ++i) {
            if (!state().timerEnabled) game_->handle(game::PlayfieldPressed{game::MouseButton::Left});
            game_->timerTick();
        }
        ASSERT_EQ(host_.messages, std::vector<std::string>{"GAME OVER"});
    }
};

TEST_F(ReadOnlyFolder, NoScoreFileCanBeCreated) {
    VO_NEED_MOUNT();
    writeLevels();
    makeReadOnly();
    const auto before = folderContents(dir_);
    start();
    // One box for the folder; the scores then live in memory.
    EXPECT_EQ(host_.errors, std::vector<std::string>{"File access denied."});
    EXPECT_EQ(host_.details, std::vector<std::string>{scorePath().string() + ": Read-only file system"});
    EXPECT_EQ(host_.nameQuestions, 1);
    EXPECT_EQ(state().highScores.playerName(), "Kim");
    EXPECT_EQ(state().highScores.panel()[0].name, "................");
    expectPlayable();
    playToGameOver();
    EXPECT_EQ(host_.errors.size(), 1u);
    EXPECT_EQ(state().highScores.panel()[0].name, "Kim");
    EXPECT_EQ(folderContents(dir_), before);
}

TEST_F(ReadOnlyFolder, ScoreFileCannotBeRewritten) {
    VO_NEED_MOUNT();
    writeLevels();
    const std::string content = scores::HighScores::defaultFileContent();
    writeFile(scorePath(), content);
    makeReadOnly();
    const auto before = folderContents(dir_);
    start();
    EXPECT_EQ(host_.errors, std::vector<std::string>{"File access denied."});
    EXPECT_EQ(state().bricksLeft > 0, true);
    expectPlayable();
    playToGameOver();
    EXPECT_EQ(host_.errors.size(), 1u);
    EXPECT_EQ(folderContents(dir_), before);
}

TEST_F(ReadOnlyFolder, DamagedScoreFileIsLeftAsItWas) {
    VO_NEED_MOUNT();
    writeLevels();
    const std::string damaged = "Anna            00000003\r\nBob             0000x100\r\n";
    writeFile(scorePath(), damaged);
    makeReadOnly();
    const auto before = folderContents(dir_);
    start();
    ASSERT_GE(host_.errors.size(), 2u);
    EXPECT_EQ(host_.errors[0], "'0000x100' is not a valid integer value.");
    EXPECT_EQ(host_.errors[1], "File access denied.");  // no copy can be kept aside
    EXPECT_EQ(host_.details,
              (std::vector<std::string>{scorePath().string(), scorePath().string() + ".bak: Read-only file system"}));
    expectPlayable();
    EXPECT_EQ(folderContents(dir_), before);
}

class FullDisk : public ReadOnlyFolder {};

TEST_F(FullDisk, ScoreFileRewriteLeavesTheOldFileWhole) {
    VO_NEED_MOUNT();
    writeLevels();
    std::string content = scores::HighScores::defaultFileContent();
    content.replace(0, 4, "Anso");
    writeFile(scorePath(), content);
    fillDisk(dir_);
    start();
    EXPECT_EQ(host_.errors, std::vector<std::string>{"Disk full."});
    EXPECT_EQ(host_.details, std::vector<std::string>{scorePath().string() + ": No space left on device"});
    EXPECT_EQ(readFile(scorePath()), content);
    expectPlayable();
    playToGameOver();
    EXPECT_EQ(host_.errors.size(), 1u);
    EXPECT_EQ(readFile(scorePath()), content);
    // No temporary file is left behind to take the space for good.
    for (const auto& [name, bytes] : folderContents(dir_)) {
        EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
    }
    // With room again the next write goes through whole.
    fs::remove(dir_ / "filler");
    game_->handle(game::ModeClicked{game::Mode::FreeLevel});
    game_.reset();
    host_ = FaultHost{};
    start();
    EXPECT_TRUE(host_.errors.empty());
    EXPECT_EQ(readFile(scorePath()).substr(0, 4), "Kim ");
}

TEST_F(FullDisk, NoRoomForANewScoreFile) {
    VO_NEED_MOUNT();
    writeLevels();
    fillDisk(dir_);
    start();
    EXPECT_EQ(host_.errors, std::vector<std::string>{"Disk full."});
    EXPECT_EQ(host_.details, std::vector<std::string>{scorePath().string() + ": No space left on device"});
    EXPECT_EQ(readFile(dir_ / levels::kLevelFileName).size(), 100u * levels::kRecordSize);
    expectPlayable();
}

}  // namespace
}  // namespace vo::faults
