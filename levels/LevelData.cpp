/*
 * Converts a level between its flat record and the header plus three cell maps. Both directions
 * share the same chained offsets, so a record that is read and written back keeps its bytes. No
 * value is checked on the way.
 */
#include "levels/LevelData.h"

#include <algorithm>

namespace vo::levels {

namespace {
constexpr int kBrickOffset = kHeaderSize;
constexpr int kBonusOffset = kBrickOffset + kCellCount;
constexpr int kHitOffset = kBonusOffset + kCellCount;
}  // namespace

LevelData LevelData::fromRecord(std::span<const std::uint8_t, kRecordSize> record) {
    LevelData d;
    std::copy_n(record.begin(), kHeaderSize, d.levelHeader.begin());
    std::copy_n(record.begin() + kBrickOffset, kCellCount, d.brickMap.bytes.begin());
    std::copy_n(record.begin() + kBonusOffset, kCellCount, d.bonusMap.bytes.begin());
    std::copy_n(record.begin() + kHitOffset, kCellCount, d.hitMap.bytes.begin());
    return d;
}

// Header and maps together fill the record, 100 + 3 * 1344 = 4132 bytes, so no old byte remains in
// it.
void LevelData::toRecord(std::span<std::uint8_t, kRecordSize> record) const {
    std::copy(levelHeader.begin(), levelHeader.end(), record.begin());
    std::copy(brickMap.bytes.begin(), brickMap.bytes.end(), record.begin() + kBrickOffset);
    std::copy(bonusMap.bytes.begin(), bonusMap.bytes.end(), record.begin() + kBonusOffset);
    std::copy(hitMap.bytes.begin(), hitMap.bytes.end(), record.begin() + kHitOffset);
}

}  // namespace vo::levels
