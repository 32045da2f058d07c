#pragma once

// A real game folder for fault tests: the fixture level file, optional score
// file and pictures, a game over it driven through its handlers by a host that
// records what the player would see, and the means to make the folder
// read-only or full for real (a small tmpfs mounted by the test).
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game/Game.h"
#include "tests/common/TempFolder.h"
#include "tests/sim/FixtureLevels.h"

namespace vo::faults {

namespace fs = std::filesystem;

inline std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Every regular file under a folder with its bytes, by relative path.
inline std::map<std::string, std::string> folderContents(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        if (entry.is_regular_file()) files[fs::relative(entry.path(), dir).string()] = readFile(entry.path());
    }
    return files;
}

// What the game asked of its window, and a hook into the name question (the
// moment the welcome picture is on the playfield).
class FaultHost final : public game::Host {
public:
    void timerChanged(bool enabled, int) override { timerEnabled = enabled; }
    void cursorChanged(bool hidden) override { cursorHidden = hidden; }
    void confinePointer() override {}
    void releasePointer() override {}
    void showMessage(const std::string& text) override { messages.push_back(text); }
    void showError(const std::string& text) override { errors.push_back(text); }
    void showErrorWithDetail(const std::string& text, const std::string& detail) override {
        errors.push_back(text);
        details.push_back(detail);
    }
    std::optional<std::string> askName(const std::string&) override {
        ++nameQuestions;
        if (onNameQuestion) onNameQuestion();
        return std::string("Kim");
    }
    void openWebSite() override {}
    void refresh() override {}

    bool timerEnabled = false;
    bool cursorHidden = false;
    int nameQuestions = 0;
    std::vector<std::string> messages;
    std::vector<std::string> errors;
    std::vector<std::string> details;  // of the errors that came with one
    std::function<void()> onNameQuestion;
};

// A tmpfs of `bytes` mounted over an empty folder for the life of the object.
// Needs CAP_SYS_ADMIN; ok() tells whether the mount worked.
class TmpfsMount {
public:
    TmpfsMount(const fs::path& where, std::size_t bytes) : where_(where) {
        fs::create_directories(where_);
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
        if (::mount("tmpfs", where_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0) {
            mounted_ = true;
        } else {
            why_ = std::strerror(errno);
        }
    }
    ~TmpfsMount() {
        if (mounted_) ::umount2(where_.c_str(), MNT_DETACH);
    }
    TmpfsMount(const TmpfsMount&) = delete;
    TmpfsMount& operator=(const TmpfsMount&) = delete;

    [[nodiscard]] bool ok() const noexcept { return mounted_; }
    [[nodiscard]] const std::string& why() const noexcept { return why_; }
    // From here on nothing in the folder can be created, changed or removed,
    // not even by root.
    [[nodiscard]] bool makeReadOnly() {
        if (::mount(nullptr, where_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) != 0) {
            why_ = std::strerror(errno);
            return false;
        }
        return true;
    }

private:
    fs::path where_;
    bool mounted_ = false;
    std::string why_;
};

// Fills the file system of `dir` to the last byte.
inline void fillDisk(const fs::path& dir) {
    std::FILE* f = std::fopen((dir / "filler").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    const std::string block(4096, 'x');
    while (std::fwrite(block.data(), 1, block.size(), f) == block.size()) {
    }
    std::fclose(f);
    // What a partly written block left: fill byte by byte.
    f = std::fopen((dir / "filler2").c_str(), "wb");
    if (f != nullptr) {
        while (std::fputc('x', f) != EOF && std::fflush(f) == 0) {
        }
        std::fclose(f);
    }
}

class FaultFolder : public ::testing::Test {
protected:
    void SetUp() override {
        base_ = folder_.path();
        dir_ = base_ / "game";
        fs::create_directories(dir_);
    }
    void TearDown() override {
        game_.reset();
        mount_.reset();
    }

    // The game folder on a tmpfs of `bytes` (skips the test where mounting is
    // not allowed).
    bool mountGameFolder(std::size_t bytes) {
        mount_.emplace(dir_, bytes);
        if (!mount_->ok()) {
            mount_.reset();
            return false;
        }
        return true;
    }

    void writeLevels() { sim::testing::writeFixtureLevels((dir_ / levels::kLevelFileName).string()); }
    fs::path scorePath() const { return dir_ / scores::kScoreFileName; }

    game::Game& start(std::uint32_t seed = 4242) {
        game_.emplace(host_, dir_.string() + "/", seed);
        game_->start();
        return *game_;
    }

    game::GameState& state() { return game_->stateForTesting(); }
    const display::Playfield& playfield() { return game_->playfield(); }
    display::FloatRect ballRect(int slot) { return playfield().layer(game::ballLayer(slot)).location(); }

    void ticks(int n) {
        for (int i = 0; i < n; ++i) game_->timerTick();
    }

    // The game goes on after the fault: a new game starts and plays (the ball
    // flies after a left click, the timer runs), every mode button works, and
    // no update bracket is left open.
    // With a damaged level file Demo mode may draw a level that cannot be
    // read: `everyLevelReads` false leaves Demo mode's own play unchecked.
    void expectPlayable(bool everyLevelReads = true) {
        game::Game& g = *game_;
        EXPECT_EQ(playfield().updateCount(), 0);
        g.handle(game::ModeClicked{game::Mode::FreeLevel});
        EXPECT_EQ(state().modeLights, (std::array<bool, 3>{false, true, false}));
        EXPECT_EQ(state().ballsInPlay, 1);
        g.handle(game::PointerMoved{310});
        g.handle(game::PlayfieldPressed{game::MouseButton::Left});
        EXPECT_TRUE(state().timerEnabled);
        EXPECT_TRUE(host_.timerEnabled);
        const display::FloatRect before = ballRect(1);
        ticks(30);
        EXPECT_GT(state().tickCount, 0);
        EXPECT_FALSE(ballRect(1) == before) << "the ball flies";
        g.handle(game::PlayfieldPressed{game::MouseButton::Right});
        EXPECT_FALSE(state().timerEnabled);

        g.handle(game::ModeClicked{game::Mode::Championship});
        EXPECT_EQ(state().modeLights, (std::array<bool, 3>{true, false, false}));
        EXPECT_FALSE(state().spinnerVisible);
        EXPECT_EQ(state().levelDisplay.value(), 1);
        g.handle(game::ModeClicked{game::Mode::Demo});
        EXPECT_EQ(state().modeLights, (std::array<bool, 3>{false, false, true}));
        if (everyLevelReads) {
            EXPECT_TRUE(state().demoMode);
            EXPECT_TRUE(state().timerEnabled);
        }
        ticks(200);
        g.handle(game::ModeClicked{game::Mode::FreeLevel});
        EXPECT_EQ(state().modeLights, (std::array<bool, 3>{false, true, false}));
        EXPECT_FALSE(state().timerEnabled);
        EXPECT_EQ(playfield().updateCount(), 0);
    }

    vo::test::TempFolder folder_{"faults"};
    fs::path base_;
    fs::path dir_;
    FaultHost host_;
    std::optional<TmpfsMount> mount_;
    std::optional<game::Game> game_;
};

}  // namespace vo::faults
