/*
 * Reads one level directly at its computed offset, without loading the others, and lets
 * LevelData::fromRecord split the bytes into header and maps.
 */
#include "levels/LevelFile.h"

#include <array>
#include <cstdint>

#include "common/Errors.h"
#include "common/FileReader.h"

namespace vo::levels {

void readLevelRecord(const std::string& path, int level, LevelData& into) {
    const OpenFile file(path);
    std::array<std::uint8_t, kRecordSize> record{};
    if (file.readAt(recordOffset(level), record.data(), record.size()) < record.size())
        throw InOutError(kReadBeyondEnd).about(path);
    into = LevelData::fromRecord(record);
}

}  // namespace vo::levels
