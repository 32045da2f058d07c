#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/levels/LevelSource.h"

namespace vo::editor {

// The levels of a set as the author edits them, with the history of the edits.
// Every change goes through edit() or a stroke, so that each can be undone and
// redone; a stroke (a press, a drag, a release) is one step of the history.
// The session also knows which levels differ from what was last saved.
class EditSession {
public:
    explicit EditSession(std::vector<levels::LevelSource> levels);

    [[nodiscard]] int levelCount() const noexcept { return static_cast<int>(levels_.size()); }
    [[nodiscard]] const levels::LevelSource& level(int index) const {
        return levels_.at(static_cast<std::size_t>(index));
    }
    [[nodiscard]] const std::vector<levels::LevelSource>& levels() const noexcept { return levels_; }

    using Change = std::function<void(levels::LevelSource&)>;
    // Applies `change` to level `index` as one step of the history. Returns
    // whether the level changed (a change that changes nothing is not kept).
    bool edit(int index, const Change& change);

    // A stroke: the changes between begin and end make one step.
    void beginStroke(int index);
    bool strokeEdit(const Change& change);
    void endStroke();
    [[nodiscard]] bool inStroke() const noexcept { return strokeLevel_ >= 0; }

    [[nodiscard]] bool canUndo() const noexcept { return !undo_.empty(); }
    [[nodiscard]] bool canRedo() const noexcept { return !redo_.empty(); }
    // Each returns the level it changed back, or -1 when there was nothing to do.
    int undo();
    int redo();

    // Whether any level, or level `index`, differs from the last save.
    [[nodiscard]] bool modified() const;
    [[nodiscard]] bool levelModified(int index) const;
    // The levels that differ from the last save, by index.
    [[nodiscard]] std::vector<int> modifiedLevels() const;
    // The levels as they are now are what the files hold.
    void markSaved();

private:
    struct Step {
        int level;
        levels::LevelSource before;
        levels::LevelSource after;
    };

    std::vector<levels::LevelSource> levels_;
    std::vector<levels::LevelSource> saved_;
    std::vector<Step> undo_;
    std::vector<Step> redo_;
    int strokeLevel_ = -1;
    levels::LevelSource strokeBefore_;
};

}  // namespace vo::editor
