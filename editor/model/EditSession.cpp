#include "editor/model/EditSession.h"

#include <utility>

namespace vo::editor {

using levels::LevelSource;

EditSession::EditSession(std::vector<LevelSource> levels) : levels_(std::move(levels)), saved_(levels_) {}

bool EditSession::edit(int index, const Change& change) {
    LevelSource& level = levels_.at(static_cast<std::size_t>(index));
    LevelSource before = level;
    change(level);
    if (level == before) return false;
    undo_.push_back({index, std::move(before), level});
    redo_.clear();
    return true;
}

void EditSession::beginStroke(int index) {
    if (inStroke()) endStroke();
    strokeLevel_ = index;
    strokeBefore_ = levels_.at(static_cast<std::size_t>(index));
}

bool EditSession::strokeEdit(const Change& change) {
    if (!inStroke()) return false;
    LevelSource& level = levels_[static_cast<std::size_t>(strokeLevel_)];
    const LevelSource before = level;
    change(level);
    return !(level == before);
}

void EditSession::endStroke() {
    if (!inStroke()) return;
    const LevelSource& level = levels_[static_cast<std::size_t>(strokeLevel_)];
    if (!(level == strokeBefore_)) {
        undo_.push_back({strokeLevel_, std::move(strokeBefore_), level});
        redo_.clear();
    }
    strokeLevel_ = -1;
}

int EditSession::undo() {
    endStroke();
    if (undo_.empty()) return -1;
    Step step = std::move(undo_.back());
    undo_.pop_back();
    levels_[static_cast<std::size_t>(step.level)] = step.before;
    const int level = step.level;
    redo_.push_back(std::move(step));
    return level;
}

int EditSession::redo() {
    endStroke();
    if (redo_.empty()) return -1;
    Step step = std::move(redo_.back());
    redo_.pop_back();
    levels_[static_cast<std::size_t>(step.level)] = step.after;
    const int level = step.level;
    undo_.push_back(std::move(step));
    return level;
}

bool EditSession::modified() const { return levels_ != saved_; }

bool EditSession::levelModified(int index) const {
    const auto i = static_cast<std::size_t>(index);
    return !(levels_.at(i) == saved_.at(i));
}

std::vector<int> EditSession::modifiedLevels() const {
    std::vector<int> changed;
    for (int i = 0; i < levelCount(); ++i)
        if (levelModified(i)) changed.push_back(i);
    return changed;
}

void EditSession::markSaved() { saved_ = levels_; }

}  // namespace vo::editor
