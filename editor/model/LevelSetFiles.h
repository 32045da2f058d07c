#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/GameFolders.h"
#include "levels/source/LevelSet.h"

namespace vo::editor {

// A level set as the editor holds it: the levels, where their sources are
// written and where the set's level file is built.
//  - Opened from a sources folder: the sources are that folder's
//    level001.txt .. level100.txt, and the level file is VO.lev in it.
//  - Opened from a level file (NAME.lev): the level file is rewritten in its
//    place, and the sources go to the folder NAME-sources/ beside it.
struct LevelSet {
    std::string sourcesDir;
    std::string levelFile;
    std::vector<levels::LevelSource> levels;
    // Each level's opening comment without its "# ", kept when the level is
    // written again ("Level 12: the castle").
    std::vector<std::string> headings;
    // Whether the sources folder holds every level's source; when it does not,
    // the first save writes them all.
    bool sourcesWritten = false;
};

// Reads a sources folder or a level file. Throws levels::LevelSourceError for
// a damaged source (its text names the file and the line) and
// std::runtime_error for a level file that cannot be read whole.
[[nodiscard]] LevelSet openLevelSet(const std::string& path);

// Writes the sources of the levels named by `changed` (indices; every level
// when the sources folder is not yet complete), each one atomically, then
// builds the level file from all levels, atomically too. A source that is not
// changed keeps its file byte for byte, comments included. Throws on failure;
// files not yet replaced keep what they held.
void saveLevelSet(LevelSet& set, const std::vector<int>& changed);

// The player's own set: the folder levels/ in the game's folder of the
// player's data ($XDG_DATA_HOME/velmora/levels, else
// ~/.local/share/velmora/levels); none without a home folder.
[[nodiscard]] std::optional<std::string> playerSetFolder(const PlayerEnvironment& environment);

// Starts a set in `folder` as a copy of the game's level file `gameLevelFile`:
// its sources and its own VO.lev.
[[nodiscard]] LevelSet startSetFromCopy(const std::string& folder, const std::string& gameLevelFile);

}  // namespace vo::editor
