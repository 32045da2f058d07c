#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "editor/model/LevelSetFiles.h"
#include "levels/source/LevelSource.h"

namespace vo::editor {

// The editor's recovery copy: the levels of a set that differ from its files,
// written beside the set while the author works, so that a killed editor or a
// lost session costs at most the last few seconds. A saved set has none.
//
// The file is text: a first line naming the form, then for each level that
// differs its place and the length of its source, and the source itself as
// the level's source file would hold it:
//
//   velmora-editor recovery 1
//   level 12 3170
//   # Level 12: the castle
//   background = 12
//   ...
struct RecoveredLevel {
    int index = 0;  // 0-based place in the set
    std::string heading;
    levels::LevelSource source;

    bool operator==(const RecoveredLevel&) const = default;
};

// A recovery copy that cannot be read: the text says where and why.
class RecoveryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where the recovery copy of `set` is kept: beside its level file, named
// after it ("VO.recovery" beside "VO.lev", "castles.recovery" beside
// "castles.lev").
[[nodiscard]] std::string recoveryPath(const LevelSet& set);

[[nodiscard]] std::string writeRecovery(const std::vector<RecoveredLevel>& levels);
// Reads a recovery copy of a set of `levelCount` levels. Throws RecoveryError
// for anything but a whole, well-formed copy (places in the set, in order and
// each once, and sources that read).
[[nodiscard]] std::vector<RecoveredLevel> readRecovery(std::string_view text, int levelCount);

// The levels and headings of a set with the recovered ones put in their places.
void applyRecovery(const std::vector<RecoveredLevel>& recovered, std::vector<levels::LevelSource>& levels,
                   std::vector<std::string>& headings);

}  // namespace vo::editor
