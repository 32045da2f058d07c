#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "game/BallMotion.h"
#include "game/Bricks.h"
#include "game/Game.h"
#include "game/LevelFlow.h"
#include "levels/LevelData.h"
#include "tests/common/TempFolder.h"
#include "tests/game/RecordingHost.h"

namespace vo::game::testing {

// A level with one brick of colour 1 in the top-left cell, background 0.
inline levels::LevelData oneBrickLevel() {
    levels::LevelData d;
    d.levelHeader[levels::kHeaderSpeedClass] = 4;
    d.brickMap[1] = 1;
    return d;
}

// A temporary game folder with a level file and a game over it.
class GameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = folder_.path();
        levels_.assign(levels::kLevelCount, oneBrickLevel());
    }
    void TearDown() override { game_.reset(); }

    void writeLevels() {
        std::ofstream out(dir_ / levels::kLevelFileName, std::ios::binary | std::ios::trunc);
        std::array<std::uint8_t, levels::kRecordSize> record{};
        for (const auto& level : levels_) {
            level.toRecord(record);
            out.write(reinterpret_cast<const char*>(record.data()), record.size());
        }
    }

    // Writes the level file and runs the start-up sequence.
    Game& start(std::uint32_t seed = 12345) {
        writeLevels();
        game_.emplace(host_, dir_.string() + "/", seed);
        game_->start();
        return *game_;
    }

    GameState& state() { return game_->stateForTesting(); }
    // Single rules of the rooms, run on the game and shown on its playfield.
    void tekenLevel() {
        game_->runRuleForTesting([](Rules& r) { drawLevel(r); });
    }
    void delBrick(int cell, int slot) {
        game_->runRuleForTesting([&](Rules& r) { hitBrick(r, cell, slot); });
    }
    void ballTurn(int slot, float paddleLeft, float paddleRight) {
        game_->runRuleForTesting([&](Rules& r) { game::ballTurn(r, slot, paddleLeft, paddleRight); });
    }
    const display::Playfield& playfield() { return game_->playfield(); }
    display::FloatRect ballRect(int slot) { return playfield().layer(ballLayer(slot)).location(); }
    void putBall(int slot, float left, float top) { state().balls.ballRect[slot] = {left, top, left + 11, top + 11}; }
    std::string scoreFile() const { return (dir_ / "score.vo2").string(); }

    vo::test::TempFolder folder_{"game"};
    std::filesystem::path dir_;
    std::vector<levels::LevelData> levels_;
    RecordingHost host_;
    std::optional<Game> game_;
};

}  // namespace vo::game::testing
