#pragma once

#include <array>
#include <cstdint>
#include <fstream>
#include <string>

#include "common/Geometry.h"
#include "levels/LevelData.h"

namespace vo::sim::testing {

// A fixed set of 100 test levels made from a small generator of our own: rows
// of bricks with hits and every bonus, so that replays exercise the rules. The
// real levels change as they are designed; these never do.
inline void writeFixtureLevels(const std::string& path) {
    std::uint32_t s = 20261215;
    auto next = [&s](std::uint32_t n) {
        s = s * 1103515245u + 12345u;
        return (s >> 8) % n;
    };
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    std::array<std::uint8_t, levels::kRecordSize> record{};
    for (int level = 1; level <= levels::kLevelCount; ++level) {
        levels::LevelData d;
        d.levelHeader[levels::kHeaderBackground] = static_cast<std::uint8_t>(level % 64);
        d.levelHeader[levels::kHeaderPaddleWidth] = static_cast<std::uint8_t>(level % 5);
        d.levelHeader[levels::kHeaderSpeedClass] = static_cast<std::uint8_t>(3 + level % 3);
        d.levelHeader[levels::kHeaderFloor] = static_cast<std::uint8_t>(level % 4 == 0 ? 2 : 0);
        const int rows = 2 + level % 6;
        for (int r = 2; r < 2 + rows; ++r) {
            for (int c = 0; c < kGridColumns; ++c) {
                if (next(5) == 0) continue;
                const int cell = c + r * kGridColumns + 1;
                d.brickMap[cell] = static_cast<std::uint8_t>(1 + next(64));
                d.hitMap[cell] = static_cast<std::uint8_t>(next(4) == 0 ? 2 + next(3) : 0);
                if (next(6) == 0) d.bonusMap[cell] = static_cast<std::uint8_t>(1 + next(17));
            }
        }
        d.toRecord(record);
        out.write(reinterpret_cast<const char*>(record.data()), static_cast<std::streamsize>(record.size()));
    }
}

}  // namespace vo::sim::testing
