#pragma once

#include <string>
#include <vector>

#include "levels/source/LevelSource.h"

namespace vo::levels {

// One level of a set, with the name of the file it came from (for messages).
struct NamedLevel {
    std::string name;  // "level007.txt", or "VO.lev level 7"
    LevelSource source;
};

// The name of level L's source: "level001.txt" .. "level100.txt".
[[nodiscard]] std::string sourceFileName(int level);

// Reads the 100 sources level001.txt .. level100.txt of `dir`. Throws
// LevelSourceError (file, line, column) for bad input or a missing file.
[[nodiscard]] std::vector<NamedLevel> readSourceDir(const std::string& dir);

// Reads a whole level file: 4132 bytes per level, any whole number of records.
// Throws std::runtime_error when the file cannot be read or is not a whole
// number of records. A level file carries no marks: a level with brick codes
// above 64 is not taken as meaning them until its source says so.
[[nodiscard]] std::vector<NamedLevel> readLevelFile(const std::string& path);

// Writes the records of `levels` in order. The file is written beside its final
// name and moved into place, so a failed build never leaves half a level file.
void writeLevelFile(const std::string& path, const std::vector<NamedLevel>& levels);

// Writes one source per level into `dir` (created when missing), each one
// atomically: a failed write leaves that source as it was.
void writeSourceDir(const std::string& dir, const std::vector<NamedLevel>& levels);

// Reads `path` as a source folder when it is a folder, as one level when it is
// a single source (.txt), else as a level file.
[[nodiscard]] std::vector<NamedLevel> readLevels(const std::string& path);

}  // namespace vo::levels
