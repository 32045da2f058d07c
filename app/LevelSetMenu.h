#pragma once

// The side panel menu's "Level set": the game's own levels, the player's
// sets, and "Open..." for any other.
#include <QMenu>
#include <QString>
#include <functional>
#include <vector>

#include "app/LevelSets.h"

namespace vo::app {

struct LevelSetChoices {
    QString current;  // the level file in play; "" for the game's own levels
    std::vector<LevelSetEntry> playerSets;
    std::function<void(const QString& file)> choose;  // "" for the game's own levels
    std::function<void()> openOther;
};

// Adds the "Level set" menu (LevelSetMenu) to `parent`, the set in play
// checked; returns it.
QMenu* addLevelSetMenu(QMenu& parent, const LevelSetChoices& choices);

}  // namespace vo::app
