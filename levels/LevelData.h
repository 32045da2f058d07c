#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "common/Geometry.h"

namespace vo::levels {

inline constexpr int kHeaderSize = 100;
inline constexpr int kRecordSize = kHeaderSize + 3 * kCellCount;  // 4132
inline constexpr int kLevelCount = 100;
inline constexpr const char* kLevelFileName = "VO.lev";

// Header bytes the game reads.
inline constexpr int kHeaderBackground = 0;
inline constexpr int kHeaderPaddleWidth = 1;
inline constexpr int kHeaderSpeedClass = 3;
inline constexpr int kHeaderFloor = 5;

// One byte per cell of the brick grid, indexed by cell number 1..kCellCount
// (column c, row r is c + r * kGridColumns + 1), stored row by row from the top.
struct CellMap {
    std::array<std::uint8_t, kCellCount> bytes{};

    std::uint8_t& operator[](int cellNumber) noexcept { return bytes[cellNumber - 1]; }
    std::uint8_t operator[](int cellNumber) const noexcept { return bytes[cellNumber - 1]; }
    bool operator==(const CellMap&) const = default;
};

// The level data in memory: header and the three maps of one level record.
struct LevelData {
    std::array<std::uint8_t, kHeaderSize> levelHeader{};
    CellMap brickMap;  // 0 empty, 1..64 colour code, 65..255 unpainted but solid
    CellMap bonusMap;  // 0 none, 1..17 bonus
    CellMap hitMap;    // hits left; 0 and 1 both mean one more hit

    bool operator==(const LevelData&) const = default;

    // Record layout: header at 0, brick map at 100, bonus map at 1444, hit map at 2788.
    [[nodiscard]] static LevelData fromRecord(std::span<const std::uint8_t, kRecordSize> record);
    void toRecord(std::span<std::uint8_t, kRecordSize> record) const;
};

// Byte offset of level L's record in the level file.
[[nodiscard]] constexpr long long recordOffset(int level) noexcept {
    return static_cast<long long>(level - 1) * kRecordSize;
}

}  // namespace vo::levels
