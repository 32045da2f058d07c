#pragma once

#include <string>

#include "levels/LevelData.h"

namespace vo::levels {

// Reads the record of level L (1..100) from the level file into `into`.
// The file is opened for reading only and the record is read whole before
// anything is replaced: on any failure `into` keeps the previous level intact.
// Throws vo::InOutError: "File not found", "File access denied", "Read beyond
// end of file" (the file ends before the record does), or the text of the
// system's error.
void readLevelRecord(const std::string& path, int level, LevelData& into);

}  // namespace vo::levels
