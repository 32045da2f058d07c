#pragma once

#include <functional>
#include <string>
#include <vector>

#include "levels/source/LevelSource.h"

namespace vo::editor {

// The levels of a set as the author edits them, with the history of the edits.
// Every change goes through edit(), a stroke or one of the set's own changes
// (a level inserted, deleted, the whole set replaced), so that each can be
// undone and redone; a stroke (a press, a drag, a release) is one step of the
// history. The session also knows which levels differ from what was last saved.
//
// Each level keeps its heading (the opening comment of its source) beside it:
// a level that moves to another place takes its heading along, renumbered.
class EditSession {
public:
    explicit EditSession(std::vector<levels::LevelSource> levels, std::vector<std::string> headings = {});

    [[nodiscard]] int levelCount() const noexcept { return static_cast<int>(levels_.size()); }
    [[nodiscard]] const levels::LevelSource& level(int index) const {
        return levels_.at(static_cast<std::size_t>(index));
    }
    [[nodiscard]] const std::vector<levels::LevelSource>& levels() const noexcept { return levels_; }
    [[nodiscard]] const std::vector<std::string>& headings() const noexcept { return headings_; }

    using Change = std::function<void(levels::LevelSource&)>;
    // Applies `change` to level `index` as one step of the history. Returns
    // whether the level changed (a change that changes nothing is not kept).
    bool edit(int index, const Change& change);

    // A stroke: the changes between begin and end make one step.
    void beginStroke(int index);
    bool strokeEdit(const Change& change);
    void endStroke();
    [[nodiscard]] bool inStroke() const noexcept { return strokeLevel_ >= 0; }

    // The set keeps its number of levels. Inserting puts `level` at `index`
    // and moves the levels from there on one place down: the last level drops
    // off the end. Deleting moves the levels after `index` one place up and
    // puts `empty` last. Each is one step of the history.
    void insertLevel(int index, const levels::LevelSource& level);
    void deleteLevel(int index, const levels::LevelSource& empty);
    // Puts `levels` (with their headings, by index) in place of the set's, as
    // one step; the step's place is `index`. Returns whether anything changed.
    bool replaceLevels(std::vector<levels::LevelSource> levels, std::vector<std::string> headings, int index);

    [[nodiscard]] bool canUndo() const noexcept { return !undo_.empty(); }
    [[nodiscard]] bool canRedo() const noexcept { return !redo_.empty(); }
    // Each returns the level it changed back, or -1 when there was nothing to do.
    int undo();
    int redo();

    // Whether any level, or level `index`, differs from the last save (its
    // heading included).
    [[nodiscard]] bool modified() const;
    [[nodiscard]] bool levelModified(int index) const;
    // The levels that differ from the last save, by index.
    [[nodiscard]] std::vector<int> modifiedLevels() const;
    // The levels as they are now are what the files hold.
    void markSaved();

private:
    // One step: a single level's before and after, or the whole set's.
    struct Step {
        int level;
        bool wholeSet;
        std::vector<levels::LevelSource> before, after;
        std::vector<std::string> headingsBefore, headingsAfter;
    };
    void push(Step step);
    void apply(const Step& step, bool forward);

    std::vector<levels::LevelSource> levels_;
    std::vector<std::string> headings_;
    std::vector<levels::LevelSource> saved_;
    std::vector<std::string> savedHeadings_;
    std::vector<Step> undo_;
    std::vector<Step> redo_;
    int strokeLevel_ = -1;
    levels::LevelSource strokeBefore_;
};

// The heading "Level N" a level gets when it has none of its own.
[[nodiscard]] std::string defaultHeading(int index);
// A heading that names its level's number at its start ("Level 12" or
// "Level 12: the castle") names `index`'s instead; any other is kept.
[[nodiscard]] std::string renumberedHeading(const std::string& heading, int index);

}  // namespace vo::editor
