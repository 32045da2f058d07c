#pragma once

// The level sets the game's menu offers, and what the window needs to know of
// one before it switches to it: its name, whether it can be played, and the
// programs started on it.
#include <QString>
#include <optional>
#include <vector>

#include "common/GameFolders.h"

namespace vo::app {

struct LevelSetEntry {
    QString file;  // the level file, by its full path
    QString name;  // as the menu and the title show it
};

// The player's game folder in the player's data folder, with its trailing
// '/' ($XDG_DATA_HOME/velmora/, else ~/.local/share/velmora/); "" without a
// home folder.
[[nodiscard]] QString playerGameFolder(const PlayerEnvironment& environment);

// The player's sets: the level editor's own (levels/VO.lev in the player's
// game folder), then every .lev file in that folder, by name.
[[nodiscard]] std::vector<LevelSetEntry> playerLevelSets(const PlayerEnvironment& environment);

// The name of the set whose level file is `file`: the editor's set is "My
// levels", any other the file's name without its .lev.
[[nodiscard]] QString levelSetName(const QString& file, const PlayerEnvironment& environment);

// Why the set cannot be played, as a box tells it (a level that cannot be
// read, with the system's reason); nothing when all its levels read.
[[nodiscard]] std::optional<QString> whyLevelSetUnplayable(const QString& file);

// A program of the game's beside the running one (velmora-editor), by its full path.
[[nodiscard]] QString programBesideThisOne(const QString& name);

}  // namespace vo::app
